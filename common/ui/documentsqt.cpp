/*
 * Opens a local file with the desktop's default program for its type.
 */
#include "documentsqt.h"

#include <QDesktopServices>
#include <QUrl>

namespace kav {

bool DocumentsQt::ouvre(const QString &chemin)
{
    // The path becomes a file URL; returns whether the desktop accepted it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
}

} // namespace kav

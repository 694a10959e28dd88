#pragma once

// For the targets whose readers reach Qt's HTML reader (they link QtGui).

#include <QByteArray>
#include <QGuiApplication>

namespace kav::fuzz {

// Qt's HTML reader (QTextDocument) reaches the application's fonts and
// palette: without a GUI application some markup dereferences none. The
// programs that read HTML always have one; so has the target, on the
// offscreen platform (no display).
inline void application_graphique()
{
    static int argc = 1;
    static char nom[] = "fuzz";
    static char *argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

} // namespace kav::fuzz

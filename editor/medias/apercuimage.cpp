/*
 * Scales the picture to the label's content area, keeps its proportions and centres it. A null
 * picture clears the label.
 */
#include "medias/apercuimage.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace kav {

void montre_en_proportion(QLabel *cadre, const QImage &image)
{
    if (image.isNull()) {
        cadre->clear();
        return;
    }
    // With scaled contents on, the label would stretch the already fitted pixmap to its whole size
    // again.
    cadre->setScaledContents(false);
    cadre->setAlignment(Qt::AlignCenter);
    cadre->setPixmap(QPixmap::fromImage(
        image.scaled(cadre->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace kav

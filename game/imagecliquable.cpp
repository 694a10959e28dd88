/*
 * Turns left-button clicks on a label into signals: enfonce on press, relache on the matching
 * release, and clique too when that release lands inside.
 */
#include "imagecliquable.h"

#include <QMouseEvent>

namespace kav {

ImageCliquable::ImageCliquable(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void ImageCliquable::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mEnfonce = true;
    Q_EMIT enfonce();
}

void ImageCliquable::mouseReleaseEvent(QMouseEvent *event)
{
    // A release with no press recorded here, such as one begun outside the widget, is ignored.
    if (event->button() != Qt::LeftButton || !mEnfonce)
        return;
    mEnfonce = false;
    Q_EMIT relache();
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clique();
}

} // namespace kav

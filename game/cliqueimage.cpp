#include "cliqueimage.h"

#include <QMouseEvent>
#include <QPointer>

namespace kav {

CliqueImage::CliqueImage(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CliqueImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    mEnfonce = true;
    Q_EMIT presse();
}

void CliqueImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !mEnfonce) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    mEnfonce = false;
    // The handlers of a click may close the window that holds this area.
    QPointer<CliqueImage> garde(this);
    Q_EMIT relache();
    if (garde && rect().contains(event->position().toPoint()))
        Q_EMIT clic();
}

} // namespace kav

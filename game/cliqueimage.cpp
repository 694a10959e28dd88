#include "cliqueimage.h"

#include <QMouseEvent>

namespace kav {

CliqueImage::CliqueImage(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void CliqueImage::setImages(const QPixmap &normale, const QPixmap &enfoncee)
{
    mNormale = normale;
    mEnfoncee = enfoncee;
    setPixmap(mNormale);
}

void CliqueImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    mEnfonce = true;
    if (!mEnfoncee.isNull())
        setPixmap(mEnfoncee);
}

void CliqueImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !mEnfonce) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    mEnfonce = false;
    if (!mNormale.isNull())
        setPixmap(mNormale);
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clic();
}

} // namespace kav

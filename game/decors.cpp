#include "decors.h"

namespace kav {

Decors::Decors(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Decors"));
    setWindowTitle(QStringLiteral("Kavrilo"));
    resize(640, 480);
}

} // namespace kav

#include "editeur.h"

namespace kav {

Editeur::Editeur(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("editeur"));
    setWindowTitle(QStringLiteral("Editeur"));
    resize(640, 480);
}

} // namespace kav

#include "base/fenetres.h"

#include "ui/application.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace kav::look {

QFont sansSerif(bool gras, double taille)
{
    // The designed captions were measured in MS Sans Serif, whose widths are
    // close to Arial's; the wider default substitute would cut them off.
    QFont f = police(QStringLiteral("Arial"), taille, gras);
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")});
    return f;
}

void fondGris(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, gris);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void fenetre(QWidget *w)
{
    fondGris(w);
    w->setFont(sansSerif());
}

void couleurTexte(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

void centre(QWidget *w)
{
    const QScreen *ecran = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect g = ecran->geometry();
    w->move(g.x() + (g.width() - w->width()) / 2, g.y() + (g.height() - w->height()) / 2);
}

QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, int g, int h, int l, int ht)
{
    auto *e = new QLabel(parent);
    // Labels show names and texts the teacher typed: never read as markup.
    e->setTextFormat(Qt::PlainText);
    e->setText(texte);
    e->setObjectName(nom);
    e->setGeometry(px(g), px(h), px(l), px(ht));
    return e;
}

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, int g, int h, int l, int ht)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(px(g), px(h), px(l), px(ht));
    b->setAutoDefault(false);
    return b;
}

} // namespace kav::look

namespace kav {

Sablier::Sablier()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Shows the hourglass at once; a click meanwhile waits for the work's end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Sablier::~Sablier()
{
    fin();
}

void Sablier::fin()
{
    if (mActif)
        QGuiApplication::restoreOverrideCursor();
    mActif = false;
}

} // namespace kav

/*
 * Geste keeps its state in a shared Etat, so the copy a test holds sees the outcome of a delivery
 * that runs later from a timer. fait() picks the target and records the window aimed at, then
 * calls livre() at once or queues it on the event loop. livre() checks the target again before
 * sending a press and a release.
 */
#include "gestes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace kav {

namespace {

QWidget *fenetre_active()
{
    if (QWidget *modale = QApplication::activeModalWidget())
        return modale;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QList<QWidget *> fenetres = QApplication::topLevelWidgets();
    for (QWidget *w : fenetres)
        if (w->isVisible())
            return w;
    return nullptr;
}

// Children of the active window come first, so a visible control there wins over one of the same
// name elsewhere; the first visible match is returned.
QWidget *controle_visible(const QString &nom)
{
    QList<QWidget *> candidats;
    if (QWidget *active = fenetre_active())
        candidats << active->findChildren<QWidget *>(nom);
    const QList<QWidget *> fenetres = QApplication::topLevelWidgets();
    for (QWidget *w : fenetres)
        candidats << w->findChildren<QWidget *>(nom);
    for (QWidget *c : std::as_const(candidats))
        if (c->isVisible())
            return c;
    return nullptr;
}

// A modal window lets events reach itself alone.
bool couverte(const QWidget *cible)
{
    const QWidget *modale = QApplication::activeModalWidget();
    return modale && cible->window() != modale;
}

} // namespace

Geste Geste::touche(Qt::Key touche, const QString &nom)
{
    Geste g;
    g.d->nom = nom;
    g.d->touche = touche;
    return g;
}

Geste Geste::clic(const QString &nom, std::function<QWidget *()> trouve)
{
    Geste g;
    g.d->nom = nom;
    g.d->trouve = std::move(trouve);
    return g;
}

void Geste::fait(bool toutDeSuite)
{
    QWidget *cible = nullptr;
    if (d->touche)
        cible = fenetre_active();
    else
        cible = d->trouve ? d->trouve() : controle_visible(d->nom);
    // With no target, the outcome is "rien" at once and `visee` stays empty.
    if (!cible) {
        d->sort = kRien;
        return;
    }
    d->visee = cible->window()->objectName();
    if (toutDeSuite) {
        livre(d, cible);
        return;
    }
    // The QPointer turns null if the widget is destroyed before the loop runs, and the captured
    // Etat outlives the Geste.
    QTimer::singleShot(0, qApp, [etat = d, pointeur = QPointer<QWidget>(cible)] {
        livre(etat, pointeur);
    });
}

void Geste::livre(const std::shared_ptr<Etat> &etat, QPointer<QWidget> cible)
{
    if (!cible || !cible->isVisible() || couverte(cible)) {
        // `couvert` is set only when the widget still exists and is visible, so a hidden or
        // destroyed target counts as lost, not covered.
        etat->couvert = cible && cible->isVisible();
        etat->sort = kPerdu;
        return;
    }
    etat->sort = cible->window()->objectName();
    if (etat->reception)
        etat->reception(cible->window());
    if (etat->touche) {
        QKeyEvent appui(QEvent::KeyPress, etat->touche, Qt::NoModifier);
        QApplication::sendEvent(cible, &appui);
        // Handling the press may destroy the target, in which case the release is not sent.
        if (!cible)
            return;
        QKeyEvent relache(QEvent::KeyRelease, etat->touche, Qt::NoModifier);
        QApplication::sendEvent(cible, &relache);
        return;
    }
    const QPointF centre = QRectF(cible->rect()).center();
    const QPointF global = cible->mapToGlobal(centre);
    QMouseEvent appui(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(cible, &appui);
    if (!cible)
        return;
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(cible, &relache);
}

} // namespace kav

#pragma once

// A key or a click that the user makes while the game plays a sound or
// pauses, delivered as the window system delivers it. The target is found
// when the gesture is made: a key goes to the window that has the keyboard,
// a click to the visible control under the pointer. During a pause window
// events run, so the gesture is handled at once; during a sound that is
// waited for they wait, and it is handled where events next run. By then a
// window that is hidden, or covered by another modal window, never gets it.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace kav {

class Geste
{
public:
    // A key, to the active window.
    static Geste touche(Qt::Key touche, const QString &nom);
    // A click on the visible control of that name; `trouve`, when given,
    // picks the control instead (nullptr: nothing there).
    static Geste clic(const QString &nom, std::function<QWidget *()> trouve = {});

    // Makes the gesture now; tout_de_suite when window events run now.
    void fait(bool toutDeSuite);

    const QString &nom() const { return d->nom; }
    // What became of it: empty before it is made; the objectName of the
    // window that received it; "rien" when nothing was under it; "perdu"
    // when its window was hidden or covered by the time events ran.
    const QString &sort() const { return d->sort; }
    bool recu() const { return !d->sort.isEmpty() && d->sort != kRien && d->sort != kPerdu; }
    // The objectName of the window aimed at, when there was one.
    const QString &visee() const { return d->visee; }
    // Lost because another modal window covered its window, not because
    // its window had closed.
    bool couvert() const { return d->couvert; }

    // Called as the window receives the gesture, before it handles it.
    void setALaReception(std::function<void(QWidget *fenetre)> f) { d->reception = std::move(f); }

    static inline const QString kRien = QStringLiteral("rien");
    static inline const QString kPerdu = QStringLiteral("perdu");

private:
    struct Etat
    {
        QString nom;
        int touche = 0; // 0 for a click
        std::function<QWidget *()> trouve;
        std::function<void(QWidget *)> reception;
        QString sort;
        QString visee;
        bool couvert = false;
    };
    static void livre(const std::shared_ptr<Etat> &etat, QPointer<QWidget> cible);

    std::shared_ptr<Etat> d = std::make_shared<Etat>();
};

} // namespace kav

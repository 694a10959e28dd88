#pragma once

// A whole run of the game on a temporary program folder, with fakes, and a
// scenario that acts on its modal windows as they open: shared by the race
// tests.

#include "fakes.h"
#include "fixtures.h"

#include "contextejeu.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/son.h"
#include "decors.h"
#include "etatjeu.h"
#include "lanceur.h"
#include "service.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QQueue>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace kav::partie {

using namespace Qt::Literals::StringLiterals;

// Acts on the modal windows as they open, in order: each step waits until
// the active modal window bears its name.
class Scenario : public QObject
{
public:
    Scenario()
    {
        connect(&mMinuterie, &QTimer::timeout, this, &Scenario::regarde);
        mMinuterie.start(5);
    }
    void quand(const QString &nom, std::function<void(QWidget *)> action)
    {
        mEtapes.enqueue({nom, std::move(action)});
    }
    bool fini() const { return mEtapes.isEmpty(); }
    QStringList vus;

private:
    struct Etape
    {
        QString nom;
        std::function<void(QWidget *)> action;
    };
    void regarde()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (vus.isEmpty() || vus.last() != modal->objectName() || mDernier != modal) {
            vus << modal->objectName();
            mDernier = modal;
        }
        if (mEtapes.isEmpty() || modal->objectName() != mEtapes.head().nom)
            return;
        // A window acted on may still be up for a moment, even after a later
        // step acted on another (the title screen finishing its click once
        // its chooser has closed): a step waits for a window not acted on.
        if (std::any_of(mAgis.cbegin(), mAgis.cend(), [modal](const QPointer<QWidget> &w) { return w == modal; }))
            return;
        Etape etape = mEtapes.dequeue();
        mAgis.append(modal);
        QPointer<QWidget> cible(modal);
        // Run outside this timer's slot: the action may open a nested loop.
        // A window gone before that leaves its step to the next one.
        QTimer::singleShot(0, this, [this, cible, etape] {
            if (cible)
                etape.action(cible);
            else
                mEtapes.prepend(etape);
        });
    }
    QQueue<Etape> mEtapes;
    QTimer mMinuterie;
    QPointer<QWidget> mDernier;
    QList<QPointer<QWidget>> mAgis;
};

inline void clique(QWidget *fenetre, const QString &nom)
{
    auto *w = fenetre->findChild<QWidget *>(nom);
    QVERIFY2(w, qPrintable(nom));
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

inline void choisit(QWidget *chooser, const QString &debut)
{
    auto *liste = chooser->findChild<QListWidget *>(u"liste_fichiers"_s);
    QVERIFY(liste);
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->text().startsWith(debut)) {
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                              liste->visualItemRect(liste->item(i)).center());
            return;
        }
    }
    QFAIL(qPrintable(u"pas de ligne "_s + debut));
}

inline void touche_echap(QWidget *fenetre)
{
    QTest::keyClick(fenetre, Qt::Key_Escape);
}

// One run of the game program on a temporary program folder, with fakes.
struct Jeu
{
    Jeu()
        : sons(fakes.lecteur, fakes.hasard)
        , service(fakes.messages, sons)
        , lanceur(fakes.messages)
    {
        programme = ecrit_programme(dossier.path());
        Dossiers &d = dossiers();
        d = Dossiers();
        d.programme = programme;
        d.ressources = programme + u"ressources/"_s;
        d.themes = programme + u"themes/"_s;
        sons.setDossierRessources(d.ressources);
        contexte = ContexteJeu{fakes.services(), &sons, &service, &etat};
    }

    QString theme(const QString &nom, const QString &description, const QString &auteur,
                  std::initializer_list<int> comptes)
    {
        return ecrit_theme(programme + u"themes"_s, nom, description, auteur, comptes);
    }

    void ouvre()
    {
        decors = std::make_unique<Decors>(contexte, lanceur);
        decors->setEnchaine(enchaine);
        decors->setIntervalles(1, 5, 1);
        decors->setPoseQuestion([this] {
            const int joueur = etat.joueur_actif;
            posees << QStringLiteral("%1:%2:%3").arg(joueur).arg(etat.num_questionnaire).arg(etat.num_question);
            if (pendantQuestion)
                pendantQuestion();
            etat.reponse_juste = reponses[joueur].isEmpty() ? false : reponses[joueur].dequeue();
        });
        QObject::connect(decors.get(), &Decors::termine, decors.get(), [this] { ++fins; });
        decors->show();
    }

    // Opens the game, presses btn_joueur(bouton) on the title screen and waits
    // for the board: the way in when a single theme leaves nothing to choose.
    bool ouvre_jusqu_au_plateau(Scenario &scenario, int bouton)
    {
        scenario.quand(u"choix_Elève"_s, [bouton](QWidget *w) {
            clique(w, QStringLiteral("btn_joueur(%1)").arg(bouton));
        });
        ouvre();
        return QTest::qWaitFor([this] { return panneau_visible(); });
    }

    // An update reminder that fell due before today's date.
    void rappel_echu()
    {
        ecrit_lignes(programme + u"ressources/Rappel.dat"_s, {u"[NOTIFICATION_MAJ]21-03-2026"_s});
        fakes.horloge.instant = QDateTime(QDate(2026, 4, 2), QTime(9, 0));
    }

    QWidget *panneau() const { return decors->findChild<QWidget *>(u"support_piste"_s); }
    // The board's panel is made just after its window shows.
    bool panneau_visible() const
    {
        const QWidget *p = panneau();
        return p && p->isVisible();
    }
    QLabel *etiquette(int k) const
    {
        return decors->findChild<QLabel *>(QStringLiteral("Etiq_theme(%1)").arg(k));
    }

    // Clicks a stake once the active player may choose.
    bool mise(int m)
    {
        auto *zone = decors->findChild<QWidget *>(QStringLiteral("btn_avance%1").arg(m));
        if (!QTest::qWaitFor([&] { return zone->isVisible() || fins > 0; }, 5000) || fins > 0)
            return false;
        QTest::mouseClick(zone, Qt::LeftButton, {}, zone->rect().center());
        return true;
    }

    QTemporaryDir dossier;
    QString programme;
    FakeServices fakes;
    Sonorisation sons;
    Service service;
    EtatJeu etat;
    ContexteJeu contexte;
    LanceurEnregistreur lanceur;
    std::unique_ptr<Decors> decors;
    std::array<QQueue<bool>, 3> reponses;
    QStringList posees;
    std::function<void()> pendantQuestion;
    int fins = 0;
    bool enchaine = false; // game after game, as the program runs by default
};


} // namespace kav::partie

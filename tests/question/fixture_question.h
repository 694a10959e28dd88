/*
 * Builds, under a QTemporaryDir, a resources folder and a theme folder that hold plain BMP
 * pictures, sound files containing only the four bytes RIFF, and questionnaire 01 written from the
 * given records. It then wires a Sonorisation and a Service over the fake services into a
 * ContexteJeu that points at the fixture's own EtatJeu. Tests change etat and fakes after
 * construction, and the windows read them through contexte. images_de_l_interface swaps in the
 * build's interface pictures for the previews, fiche_simple gives a stock record, and Guetteur
 * polls every 5 ms for a named modal window, which it inspects and then rejects.
 */
#pragma once

// A small theme and resources folder in a temporary folder, and the game
// context that the question window and the viewer read, with fake services.

#include "contextejeu.h"
#include "etatjeu.h"
#include "fakes.h"
#include "service.h"

#include "core/son.h"
#include "core/fichiers.h"
#include "core/theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace kav {

inline bool ecrit_image(const QString &chemin, int l, int h, const QColor &couleur)
{
    QImage image(l, h, QImage::Format_RGB32);
    image.fill(couleur);
    return image.save(chemin, "BMP");
}

struct FixtureQuestion
{
    // Declared first, so it is destroyed last; the folder and every file written below are removed
    // with it.
    QTemporaryDir dossier;
    QString ressources;
    QString theme;
    FakeServices fakes;
    // sons is declared before service, and Service is built on *sons, so reverse destruction
    // destroys service first.
    std::unique_ptr<Sonorisation> sons;
    std::unique_ptr<Service> service;
    EtatJeu etat;
    // Holds raw pointers into sons, service and etat; a test that replaces sons or service must
    // update contexte as well.
    ContexteJeu contexte;

    // fiches: the questions of questionnaire 01, media as bare names of
    // the theme's IMAGES/ and SON/ folders.
    explicit FixtureQuestion(const QList<FicheQuestion> &fiches)
    {
        ressources = dossier.path() + QStringLiteral("/ressources/");
        theme = dossier.path() + QStringLiteral("/themes/Calcul/");
        QDir().mkpath(ressources);
        QDir().mkpath(theme + QStringLiteral("QUESTION"));
        QDir().mkpath(theme + QStringLiteral("IMAGES"));
        QDir().mkpath(theme + QStringLiteral("SON"));
        // PAL16.BMP is written here, and images_de_l_interface never deletes it, even when the
        // build has no copy.
        ecrit_image(ressources + QStringLiteral("PAL16.BMP"), 16, 16, QColor(0, 128, 128));
        ecrit_image(ressources + QStringLiteral("btnch1.BMP"), 63, 38, Qt::yellow);
        ecrit_image(ressources + QStringLiteral("btnch2.bmp"), 63, 38, Qt::darkYellow);
        for (const char *nom : {"gagn_1.wav", "perd_1.wav", "clic_04.wav"})
            ecrit_octets(ressources + QLatin1String(nom), "RIFF");
        ecrit_image(theme + QStringLiteral("IMAGES/chat.bmp"), 200, 150, Qt::blue);
        ecrit_image(theme + QStringLiteral("IMAGES/aide.bmp"), 90, 60, Qt::magenta);
        ecrit_image(theme + QStringLiteral("IMAGES/expli.bmp"), 120, 80, Qt::green);
        // 3000 by 2000 pixels, for the case of a picture larger than the screen.
        ecrit_image(theme + QStringLiteral("IMAGES/geante.bmp"), 3000, 2000, Qt::darkCyan);
        for (const char *nom : {"miaou.wav", "aide.wav", "expli.wav"})
            ecrit_octets(theme + QStringLiteral("SON/") + QLatin1String(nom), "RIFF");
        // The title stored in the file matches titres_questionnaires[1][1] below, which carries
        // the 01 prefix.
        ecrit_questionnaire(nom_questionnaire(theme, 1), QStringLiteral("Calcul mental"), fiches);

        sons = std::make_unique<Sonorisation>(fakes.lecteur, fakes.hasard);
        sons->setDossierRessources(ressources);
        service = std::make_unique<Service>(fakes.messages, *sons);

        // One player, player 1, is active on questionnaire 1, question 1, with a stake of 3; each
        // test overrides what it needs.
        etat.nb_joueurs = 1;
        etat.dossier_theme[1] = theme;
        etat.titres_questionnaires[1][1] = QStringLiteral("01Calcul mental");
        etat.joueur_actif = 1;
        etat.mise = 3;
        etat.num_questionnaire = 1;
        etat.num_question = 1;
        contexte.services = fakes.services();
        contexte.sons = sons.get();
        contexte.service = service.get();
        contexte.etat = &etat;
    }

    // Full paths into the theme; for example, image("chat.bmp") gives the temporary folder
    // followed by /themes/Calcul/IMAGES/chat.bmp.
    QString image(const char *nom) const { return theme + QStringLiteral("IMAGES/") + QLatin1String(nom); }
    QString son(const char *nom) const { return theme + QStringLiteral("SON/") + QLatin1String(nom); }
};

// For the preview programs: the interface pictures of the build's resources
// folder when it has them, else buttons drawn in their place, so that a
// window looks as in the game.
inline void images_de_l_interface(const QString &ressources)
{
    // The resources folder that sits beside the running executable.
    const QString reelles = QCoreApplication::applicationDirPath() + QStringLiteral("/ressources/");
    for (const char *nom : {"PAL16.BMP", "btnch1.BMP", "btnch2.bmp"}) {
        const QString source = reelles + QLatin1String(nom);
        const QString cible = ressources + QLatin1String(nom);
        // A picture the build has overwrites the fixture's copy. When the build lacks a button
        // picture, the fixture's file is deleted so that the drawn button below takes its place;
        // PAL16.BMP keeps the fixture's teal square.
        if (QFileInfo::exists(source)) {
            QFile::remove(cible);
            QFile::copy(source, cible);
        } else if (!QLatin1String(nom).startsWith(QLatin1String("PAL"))) {
            QFile::remove(cible);
        }
    }
    const auto bouton = [](const QString &chemin, const QColor &couleur) {
        // An existing file is left alone, so a picture copied from the build is kept.
        if (QFileInfo::exists(chemin))
            return;
        QImage image(63, 38, QImage::Format_RGB32);
        image.fill(QColor(0, 128, 128));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(couleur);
        p.setPen(QPen(Qt::black, 2));
        p.drawRoundedRect(QRectF(4, 4, 55, 30), 10, 10);
        p.end();
        image.save(chemin, "BMP");
    };
    bouton(ressources + QStringLiteral("btnch1.BMP"), QColor(255, 255, 0));
    bouton(ressources + QStringLiteral("btnch2.bmp"), QColor(128, 128, 0));
}

inline FicheQuestion fiche_simple(const QString &question = QStringLiteral("Combien font 2 + 2 ?"))
{
    FicheQuestion f;
    f.question = question;
    f.reponses = {QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("5"),
                  QStringLiteral("22"), QStringLiteral("8")};
    return f;
}

// Watches for a modal window of a given name and lets a test look at it
// while it is open, then closes it (reject by default).
class Guetteur : public QObject
{
public:
    // The timer starts at once, so watching begins as soon as any event loop runs, including the
    // one inside a modal exec.
    explicit Guetteur(const QString &nom, std::function<void(QWidget *)> regarde = {})
        : mNom(nom)
        , mRegarde(std::move(regarde))
    {
        mMinuterie.setInterval(5);
        QObject::connect(&mMinuterie, &QTimer::timeout, this, [this] { guette(); });
        mMinuterie.start();
    }
    // Counts the distinct windows handled; a test compares it to 0 to show that no viewer opened.
    int vus = 0;

private:
    void guette()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // mDernier keeps a window from being handled twice while its queued reject is pending;
        // QPointer resets itself when that window is destroyed.
        if (!modal || modal->objectName() != mNom || !modal->isVisible() || modal == mDernier)
            return;
        mDernier = modal;
        ++vus;
        if (mRegarde)
            mRegarde(modal);
        // Queued, so the reject runs after the callback has returned, from the modal window's own
        // event loop.
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    }

    QString mNom;
    std::function<void(QWidget *)> mRegarde;
    QPointer<QWidget> mDernier;
    QTimer mMinuterie;
};

} // namespace kav

// Not a test: shows the title screen on the shipped pictures of a data tree
// and saves the screen with the reading switch on, then off after a click,
// then as it stands when no voice can speak, for a person to look at.
// Run under Xvfb: captures_titre DATA_FOLDER OUTPUT_FOLDER

#include "fakes.h"

#include "choixeleve.h"
#include "cliqueimage.h"
#include "contextejeu.h"
#include "core/dossiers.h"
#include "core/son.h"
#include "etatjeu.h"
#include "lanceur.h"
#include "lecturevoix.h"
#include "service.h"
#include "ui/application.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace kav;

namespace {

void ecran(const QString &chemin)
{
    QGuiApplication::primaryScreen()->grabWindow(0).save(chemin);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepare_application(application);
    if (argc < 3)
        return 2;
    const QString donnees = avec_separateur(QString::fromLocal8Bit(argv[1]));
    const QString sortie = avec_separateur(QString::fromLocal8Bit(argv[2]));
    dossiers().programme = donnees;
    dossiers().ressources = donnees + QStringLiteral("ressources/");

    FakeServices fakes;
    Sonorisation sons(fakes.lecteur, fakes.hasard);
    sons.setDossierRessources(dossiers().ressources);
    Service service(fakes.messages, sons);
    EtatJeu etat;
    Lanceur lanceur(fakes.messages);
    ContexteJeu contexte{fakes.services(), &sons, &service, &etat};
    std::array<QString, 4> credits;

    const auto montre = [&](const QString &nom, bool cliquer) {
        ChoixEleve titre(contexte, lanceur, credits);
        titre.show();
        (void)QTest::qWaitForWindowExposed(&titre);
        if (cliquer) {
            auto *b = titre.findChild<CliqueImage *>(QStringLiteral("btn_lecture"));
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        }
        QTest::qWait(300);
        ecran(sortie + nom);
    };

    LectureVoix lecture(nullptr, true);
    contexte.lecture = &lecture;
    montre(QStringLiteral("titre_lecture.png"), false);
    montre(QStringLiteral("titre_lecture_arretee.png"), true);
    fakes.voix.raisonAbsence = QStringLiteral("les données de la voix française manquent.");
    montre(QStringLiteral("titre_lecture_sans_voix.png"), false);
    return 0;
}

#include "contextejeu.h"
#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/hasard.h"
#include "core/lignecommande.h"
#include "core/modulesonore.h"
#include "core/journalresultats.h"
#include "core/son.h"
#include "core/traductions.h"
#include "decors.h"
#include "echellejeu.h"
#include "etatjeu.h"
#include "lanceur.h"
#include "lecturevoix.h"
#include "optionsjeu.h"
#include "service.h"
#include "ui/application.h"
#include "ui/messagesqt.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTextStream>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The game's options; its usage is made from this table, in the interface
// language.
kav::LigneCommande ligne_commande(const QString &programme)
{
    return kav::LigneCommande(
        programme,
        QCoreApplication::translate("Kavrilo",
                                    "Le jeu Kavrilo : une course de questions pour un ou deux joueurs, "
                                    "sur les thèmes du dossier du programme.\n\n")
            + kav::ordre_des_dossiers(),
        {
            {QStringLiteral("dossier"), QStringLiteral("DOSSIER"),
             QCoreApplication::translate("Kavrilo",
                                         "le dossier du programme (thèmes, circuits, images et sons du jeu) "
                                         "pour cette fois")},
            {QStringLiteral("echelle"), QStringLiteral("F"),
             QCoreApplication::translate("Kavrilo",
                                         "l'échelle des fenêtres, de 0,5 à 8, au lieu de celle choisie pour "
                                         "l'écran (aussi : variable KAVRILO_ECHELLE)")},
            {QStringLiteral("une-partie"), QString(),
             QCoreApplication::translate("Kavrilo",
                                         "le programme s'arrête après une partie, au lieu de revenir à l'écran "
                                         "titre pour les joueurs suivants")},
            {QStringLiteral("sans-resultats"), QString(),
             QCoreApplication::translate("Kavrilo",
                                         "les réponses ne sont pas enregistrées dans le journal de la classe")},
            {QStringLiteral("lecture"), QString(),
             QCoreApplication::translate("Kavrilo",
                                         "les questions et les réponses sont lues à voix haute pour cette fois, "
                                         "quel que soit l'interrupteur de l'écran titre")},
            {QStringLiteral("sans-lecture"), QString(),
             QCoreApplication::translate("Kavrilo",
                                         "rien n'est lu à voix haute pour cette fois, même pour un thème qui "
                                         "le demande")},
            kav::option_langue(),
        });
}

} // namespace

int main(int argc, char *argv[])
{
#if defined(__GLIBC__)
    // The pictures are read, decoded and scaled through buffers of about a
    // megabyte that live for a moment. glibc raises its threshold for giving
    // such blocks their own mapping to the size of the first one freed; the
    // next ones then come from the heap and stay there as holes once freed,
    // about a megabyte the game would hold for its whole life. A fixed
    // threshold gives each one back as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // The command line is read before any window: --help, --version and a bad
    // command line need no display.
    // Its texts are in the interface language, --langue included: a bare
    // application object holds the translators until the real one.
    const QStringList arguments = kav::arguments_programme(argc, argv);
    auto avant = std::make_unique<kav::LangueAvantApplication>(arguments);
    kav::LigneCommande ligne = ligne_commande(kav::nom_programme(arguments, QStringLiteral("Kavrilo")));
    QStringList echelle;
    {
        QTextStream sortie(stdout);
        QTextStream erreurs(stderr);
        if (const std::optional<int> fin = ligne.analyse(arguments, sortie, erreurs))
            return *fin;
        if (ligne.present(QStringLiteral("lecture")) && ligne.present(QStringLiteral("sans-lecture")))
            return ligne.refuse(QCoreApplication::translate("Kavrilo",
                                                            "--lecture et --sans-lecture ne vont pas ensemble."),
                                erreurs);
        if (ligne.present(QStringLiteral("echelle"))) {
            echelle = QStringList{QStringLiteral("--echelle"), ligne.valeur(QStringLiteral("echelle"))};
            if (!kav::EchelleJeu::demandee(echelle, QString()))
                return ligne.refuse(QCoreApplication::translate("Kavrilo",
                                                                "« %1 » n'est pas une échelle de 0,5 à 8.")
                                        .arg(echelle.constLast()),
                                    erreurs);
        }
    }
    avant.reset();

    QApplication application(argc, argv);
    kav::prepare_application(application);
    QApplication::setQuitOnLastWindowClosed(false);
    // The board opens on the primary screen: the scale is chosen for it.
    const QScreen *ecran = QGuiApplication::primaryScreen();
    kav::EchelleJeu::applique(
        application, kav::EchelleJeu::choisit(ecran ? ecran->geometry().size() : QSize(), echelle,
                                              qEnvironmentVariable("KAVRILO_ECHELLE")));

    kav::MessagesQt messages;
    kav::HasardStandard hasard;
    // The player and the voice load their module at the first sound, after
    // the board window is on the screen.
    kav::ModuleSonore sonore(kav::ModuleSonore::chemin_par_defaut());
    kav::LecteurSon &lecteur = sonore.lecteur();
    kav::Voix &voix = sonore.voix();
    kav::Horloge horloge;
    kav::dossier_executables() = QCoreApplication::applicationDirPath();
    const kav::ChoixDossier dossier =
        kav::dossier_au_lancement(kav::dossier_executables(), QCoreApplication::arguments(),
                                  ligne.valeur(QStringLiteral("dossier")), messages,
                                  QCoreApplication::translate("Kavrilo", "Problème !"));
    if (!dossier.existe)
        return 1;
    kav::initialise_dossiers_jeu(dossier.dossier, messages);

    kav::Sonorisation sons(lecteur, hasard);
    sons.setDossierRessources(kav::dossiers().ressources);
    kav::Service service(messages, sons);
    kav::EtatJeu etat;
    kav::ContexteJeu contexte{{&messages, &hasard, &lecteur, &horloge, &voix}, &sons, &service, &etat};
    kav::Lanceur lanceur(messages);

    QSettings reglages(kav::OptionsJeu::organisation(), kav::OptionsJeu::application());
    const kav::OptionsJeu options = kav::OptionsJeu::lit(QCoreApplication::arguments(), &reglages);
    kav::LectureVoix lecture(&reglages, options.lecture);
    contexte.lecture = &lecture;

    kav::JournalResultats journal(kav::dossier_resultats_courant());
    if (options.resultats)
        contexte.journal = &journal;

    kav::Decors decors(contexte, lanceur);
    decors.setEnchaine(!options.unePartie);
    messages.setParent(&decors);
    QObject::connect(&decors, &kav::Decors::termine, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    decors.show();
    return application.exec();
}

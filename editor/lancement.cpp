#include "lancement.h"

#include "commande/commandeediteur.h"
#include "editeur.h"
#include "recuperationediteur.h"

#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/hasard.h"
#include "core/lignecommande.h"
#include "core/services.h"
#include "core/traductions.h"
#include "ui/documentsqt.h"
#include "ui/application.h"
#include "ui/conversionson.h"
#include "ui/lecteurqt.h"
#include "ui/messagesqt.h"
#include "voix/voixespeak.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>
#include <QCoreApplication>

#include <memory>

namespace {

QtMessageHandler gTraitementQt = nullptr;

// A command started from a script or a service has no desktop session: Qt's
// note that it has no runtime folder is not the command's to report, and its
// standard error stays for its own reasons.
void sansNoteDeSession(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (gTraitementQt)
        gTraitementQt(type, contexte, message);
}

// The editor's voice: it writes the sounds of a theme, which needs the
// French speech data but no sound output, so that a machine without
// speakers and a command on a server can still make them.
kav::VoixEspeak::Options voixSansSortie()
{
    kav::VoixEspeak::Options options;
    options.sortieExigee = false;
    return options;
}

} // namespace

namespace kav {

int lance_editeur(int &argc, char **argv, const std::function<void(Editeur &)> &fenetreOuverte)
{
    // Before anything starts GStreamer: the sounds brought in are decoded here.
    kav::prepare_decodage_sons();

    // The command line is read before any window: the commands, --help,
    // --version and a bad command line run with no display at all.
    // Its texts are in the interface language, --langue included: a bare
    // application object holds the translators until the real one.
    const QStringList arguments = kav::arguments_programme(argc, argv);
    auto avant = std::make_unique<kav::LangueAvantApplication>(arguments);
    kav::LigneCommande ligne =
        kav::ligne_commande_editeur(kav::nom_programme(arguments, QStringLiteral("Editeur")));
    {
        QTextStream sortie(stdout);
        QTextStream erreurs(stderr);
        if (const std::optional<int> fin = ligne.analyse(arguments, sortie, erreurs))
            return *fin;
        if (!kav::ouvre_la_fenetre(ligne)) {
            avant.reset();
            gTraitementQt = qInstallMessageHandler(sansNoteDeSession);
            std::unique_ptr<QCoreApplication> application;
            if (kav::commande_mesure_du_texte(ligne)) {
                // Fonts measure the board's labels; no window opens and no
                // display is needed.
                qputenv("QT_QPA_PLATFORM", "offscreen");
                auto widgets = std::make_unique<QApplication>(argc, argv);
                kav::prepare_application(*widgets);
                application = std::move(widgets);
            } else if (kav::commande_dessine(ligne)) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
                application = std::make_unique<QGuiApplication>(argc, argv);
            } else {
                application = std::make_unique<QCoreApplication>(argc, argv);
            }
            kav::installe_traductions();
            // The speech engine starts only for the command that makes
            // sounds, and for the check, which says which languages of the
            // theme it lacks; it writes files and needs no sound output.
            kav::LecteurQt muet;
            std::unique_ptr<kav::VoixEspeak> voix;
            if (ligne.commande() == QLatin1String("voix") || ligne.commande() == QLatin1String("verifier"))
                voix = std::make_unique<kav::VoixEspeak>(muet, voixSansSortie());
            return kav::execute_commande_editeur(arguments.mid(1), sortie, erreurs, voix.get());
        }
    }

    avant.reset();
    QApplication application(argc, argv);
    kav::prepare_application(application);

    kav::MessagesQt messages;
    kav::dossier_executables() = QCoreApplication::applicationDirPath();
    const kav::ChoixDossier dossier =
        kav::dossier_au_lancement(kav::dossier_executables(), QCoreApplication::arguments(),
                                  ligne.valeur(QStringLiteral("dossier")), messages, QCoreApplication::translate("Lancement", "KAVRILO - Editeur de questions"));
    if (!dossier.existe)
        return 1;
    kav::initialise_dossiers_editeur(dossier.dossier);

    kav::HasardStandard hasard;
    kav::LecteurQt lecteur;
    // The editor's voice only makes sound files: no sound output needed.
    kav::VoixEspeak voix(lecteur, voixSansSortie());
    kav::Horloge horloge;
    kav::EtatEditeur etat;
    etat.dossierRecuperation = kav::DossierRecuperation::dossier_utilisateur();
    kav::DocumentsQt documents;
    kav::ContexteEditeur contexte{{&messages, &hasard, &lecteur, &horloge, &voix, &documents}, &etat};

    kav::Editeur editeur(contexte);
    messages.setParent(&editeur);
    editeur.show();
    if (!dossier.modifiable)
        editeur.passeEnLectureSeule(dossier.dossier);
    // A theme file opened from the desktop: its import, in the window.
    const QString aImporter = kav::theme_a_importer_en_fenetre(ligne);
    if (!aImporter.isEmpty())
        QTimer::singleShot(0, &editeur, [&editeur, aImporter] { editeur.importerThemeDe(aImporter); });
    // Unsaved work kept aside while the editor runs; what an editor that
    // ended without a clean quit left is offered back once the window shows.
    kav::RecuperationEditeur recuperation(editeur, etat.dossierRecuperation, horloge);
    if (fenetreOuverte)
        fenetreOuverte(editeur);
    QTimer::singleShot(0, &editeur, [&recuperation, &messages] { recuperation.proposeAuDemarrage(messages); });
    const int fin = application.exec();
    recuperation.termine();
    return fin;
}

} // namespace kav

#include "arbre.h"

#include "core/circuit.h"
#include "circuits.h"
#include "core/dossiers.h"
#include "ecrans.h"
#include "peinture.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "plateau.h"
#include "sons.h"
#include "themes.h"

#include <QDir>
#include <QFileInfo>

namespace kavgen {

namespace {

// The loop walk reports a refusal as a message: here it is a fault of the
// generator, kept to be reported on the command line.
class MessagesGenerateur : public kav::Messages
{
public:
    Reponse affiche(const QString &texte, Icone, Boutons, const QString &) override
    {
        dernier = texte;
        return Reponse::Ok;
    }
    QString saisie(const QString &, const QString &, const QString &) override { return {}; }
    void bip() override {}
    QString dernier;
};

bool ecrit_circuits(const QString &dossier, QString *erreur)
{
    const QString circuits = dossier + QStringLiteral("/circuits/");
    QDir().mkpath(circuits);
    const QList<TraceCircuit> traces = traces_circuits();
    for (int i = 0; i < traces.size(); ++i) {
        const QString nom = QStringLiteral("C%1.TXT").arg(i + 1, 3, 10, QLatin1Char('0'));
        if (QFileInfo::exists(kav::dans_dossier(circuits, nom)))
            continue;
        MessagesGenerateur messages;
        const kav::ResultatCircuit resultat =
            kav::construit_circuit(pieces_du_trace(traces.at(i)), messages, QStringLiteral("kavgen"));
        if (!resultat.accepte) {
            *erreur = nom + QStringLiteral(": ") + messages.dernier;
            return false;
        }
        if (!kav::ecrit_lignes(kav::dans_dossier(circuits, nom), resultat.tags, erreur))
            return false;
    }
    return true;
}

bool ecrit_sons(const QString &dossier, const QMap<QString, Signal> &sons, QString *erreur)
{
    QDir().mkpath(dossier);
    for (auto it = sons.cbegin(); it != sons.cend(); ++it)
        if (!kav::ecrit_octets(dossier + QLatin1Char('/') + it.key(), wav(it.value()), erreur))
            return false;
    return true;
}

} // namespace

bool ecrit_images(const QString &dossier, const QMap<QString, QImage> &images, QString *erreur)
{
    for (auto it = images.cbegin(); it != images.cend(); ++it) {
        const QString chemin = dossier + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        if (!it.value().save(chemin, "BMP")) {
            *erreur = QStringLiteral("cannot write ") + chemin;
            return false;
        }
    }
    return true;
}

bool ecrit_arbre(const QString &dossier, QString *erreur)
{
    const QString ressources = dossier + QStringLiteral("/ressources");
    const auto interface = [] {
        QMap<QString, QImage> images = images_plateau();
        images.insert(images_ecrans());
        return images;
    };
    // The designed pictures, then the same with 2, 3 and 4 pixels per
    // designed one in x2/, x3/ and x4/: a game shown larger takes its
    // pictures from the finer set (4x for a 4K screen, where the game is
    // shown about 4.6 times larger). The pictures with words are drawn again
    // in English into en/, with its own x2/, x3/ and x4/; the French ones
    // stay where they are, and serve an English game for a picture without
    // words.
    for (int facteur : {1, 2, 3, 4}) {
        fixe_finesse(facteur);
        const QString sousDossier = facteur == 1 ? QString() : QStringLiteral("/x%1").arg(facteur);
        const bool ok = ecrit_images(ressources + sousDossier, interface(), erreur)
                        && ecrit_images(ressources + QStringLiteral("/en") + sousDossier,
                                        en_anglais(interface), erreur);
        fixe_finesse(1);
        if (!ok)
            return false;
    }
    const QMap<QString, Signal> sons = sons_interface(erreur);
    if (sons.isEmpty())
        return false;
    if (!ecrit_sons(ressources, sons, erreur))
        return false;
    const QString themes = dossier + QStringLiteral("/themes");
    for (auto fabrique : {theme_calcul, theme_monde}) {
        const ThemeModele theme = fabrique(erreur);
        if (theme.questionnaires.isEmpty() || !ecrit_theme(themes, theme, erreur))
            return false;
    }
    return ecrit_circuits(dossier, erreur);
}

} // namespace kavgen

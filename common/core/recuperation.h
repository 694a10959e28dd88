#pragma once

#include "empreintefichier.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kav {

// The process that keeps a recovery copy, told apart from a later process
// that the system gave the same number.
struct Processus
{
    qint64 pid = 0;
    QString hote;
    // The system's start (its boot id): a number of an earlier start is
    // never a running process, whatever runs under that number now.
    QString demarrage;
    // The name the system lists the process under, to see a number reused
    // by another program.
    QString programme;
    // When the process started, in the system's ticks since its start: a
    // number given again, even to another editor, started later.
    QString lancement;

    static Processus courant();
    // Whether the process still runs. One of another machine counts as
    // running: nothing here can look at it (its copies are judged by their
    // files' age instead, see DossierRecuperation::delaissees).
    bool enCours() const;
    // Whether it ran on this computer.
    bool ici() const;
};

// A recovery copy: the unsaved work of one open file, with where it belongs.
struct CopieRecuperation
{
    enum class Genre { Questionnaire, Circuit };

    Genre genre = Genre::Questionnaire;
    QString original;    // the file the work belongs to
    QDateTime moment;    // when the copy was taken
    Processus auteur;
    QString titre;       // as the teacher knows it: "SERIE_03 — Les animaux"
    EmpreinteFichier origine; // the file when it was opened
    // Exactly what a save would write (a circuit: its 35 squares' codes).
    QByteArray contenu;
    // The same lines as typed, kept only when the code page cannot hold one
    // of them: the copy never turns a character into "?".
    QStringList lignesTapees;

    // The lines to open again: as typed when they were kept, else the content's.
    QStringList lignes() const;

    QByteArray serialise() const;
    // Any bytes: a copy, or nothing for what is not one.
    static std::optional<CopieRecuperation> depuis(const QByteArray &octets);
};

// The question put at start for a copy found.
QString question_recuperation(const CopieRecuperation &copie);

// The folder of the recovery copies: each running editor writes its own
// copies there; those of editors that no longer run are offered at start,
// and those refused wait in "anciennes" before being deleted.
class DossierRecuperation
{
public:
    struct Trouvee
    {
        QString fichier;
        CopieRecuperation copie;
    };

    static constexpr int kJoursGardes = 30;
    // A running editor touches its copies this often, so that an editor of
    // another computer sharing the folder (a roaming home folder) sees they
    // are still kept; one untouched for longer than kAbandonMs was left by
    // an editor that ended there.
    static constexpr int kRafraichissementMs = 5 * 60 * 1000;
    static constexpr qint64 kAbandonMs = 30LL * 60 * 1000;
    // Larger files are not read.
    static constexpr qint64 kTailleMax = 64 * 1024 * 1024;

    explicit DossierRecuperation(const QString &dossier);
    // The user's own: the program's local data folder + "/recuperation".
    static QString dossier_utilisateur();

    const QString &chemin() const { return mDossier; }
    QString anciennes() const;

    // The file that holds the copy of `original` kept by process `auteur`.
    QString fichierPour(CopieRecuperation::Genre genre, const QString &original,
                        const Processus &auteur) const;
    // Written whole through a temporary file, so a copy is never half there.
    bool ecrit(const CopieRecuperation &copie, QString *erreur = nullptr) const;

    // The copies left by processes that no longer run, oldest first: on this
    // computer, by their process; from another computer, by their file not
    // touched for kAbandonMs before maintenant. A file of the folder that is
    // not a copy is set aside with the refused ones.
    QList<Trouvee> delaissees(const QDateTime &maintenant) const;
    // Marks a copy still kept, at maintenant (see kRafraichissementMs).
    static bool rafraichit(const QString &fichier, const QDateTime &maintenant);
    // A copy refused: moved to "anciennes", dated maintenant.
    bool metDeCote(const QString &fichier, const QDateTime &maintenant) const;
    // Deletes from "anciennes" what was set aside more than kJoursGardes
    // days before maintenant; gives how many.
    int purge(const QDateTime &maintenant) const;

private:
    QString mDossier;
};

} // namespace kav

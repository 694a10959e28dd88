#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kav {

// One thing the game would not do with a theme as it stands on disk, in plain
// French for the teacher. A reason that hides the theme keeps the game from
// offering it at all; the others leave it playable but skip or weaken part of
// it (a question that a stake of 3 cannot ask in full, a picture that does
// not show).
struct Constat
{
    enum class Portee { CacheLeTheme, AffaiblitLeTheme };
    Portee portee = Portee::AffaiblitLeTheme;
    int questionnaire = 0; // 0 for the theme as a whole
    int question = 0;      // 0 for the questionnaire as a whole
    QString texte;
};

struct VerificationTheme
{
    QList<Constat> constats;

    // The game offers the theme: no reason hides it.
    bool offert() const;
    // Nothing at all to report.
    bool pret() const { return constats.isEmpty(); }
    // Every reason, one line each, or the one line that says the theme is
    // ready.
    QStringList lignes() const;
};

// The line of a theme with nothing to report.
QString theme_pret();

struct OptionsVerification
{
    // Look at the pictures and sounds the questions name. The game's listing
    // leaves them out: no media ever hides a theme.
    bool medias = true;
    // Whether a picture file can be shown; without it, a picture is only
    // looked for. (Pictures need the GUI library, which this core does not
    // link.)
    std::function<bool(const QString &chemin)> imageLisible;
    // A questionnaire read from these bytes rather than from its file (which
    // may not exist yet): the theme as it will be once the editor has saved
    // an import into it. 0 for none.
    int questionnaireEnCours = 0;
    QByteArray octetsEnCours;
    // What the board's squares show of a questionnaire's title; with it,
    // two questionnaires whose titles would look the same there are
    // reported. (Text layout needs the GUI library too.)
    std::function<QString(const QString &titre)> titreSurPlateau;
    // Why this machine cannot read a language aloud (a code of langues.h),
    // empty when it can; with it, a theme written in a language other than
    // French that no voice here speaks is reported: the game reads nothing
    // in that language. (The voices are not part of this core.)
    std::function<QString(const QString &langue)> absenceVoix;
};

// What the check says of a theme whose languages a voice of this machine
// lacks; nothing when it has them all (or the theme is in French).
QList<Constat> constats_langues(const struct Descripteur &descripteur,
                                const std::function<QString(const QString &langue)> &absenceVoix);

// The one check of a theme folder, shared by the game's listing and the
// editor's "Vérifier le thème...". It reports, in this order: the descriptor
// (and its languages without a voice, when asked);
// questionnaire 01 and, among 01 to 10, every number missing or unreadable
// below the last one read (the game takes an unreadable file for a missing
// one, so only those below the last one hide the theme); then for each
// questionnaire read its count line, its complete blocks, and each question
// the game asks (empty question, empty right answer, fewer than four wrong
// answers, media named but unsafe, missing or unreadable); then the
// questionnaires whose titles look the same on the board; last, the
// questionnaires past 10 that the game never reads. Any bytes may be read:
// damaged files give reasons, never a failure.
VerificationTheme verifie_theme(const QString &dossierTheme,
                                const OptionsVerification &options = OptionsVerification());

} // namespace kav

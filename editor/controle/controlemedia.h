#pragma once

#include "core/hachagetexte.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace kav {

// The four lists of the media check of a theme, each in French order (see
// trie_francais). Names are compared whole and without regard to case; the
// first spelling met is the one kept.
struct ListesMedia
{
    QStringList presents;    // files of the media folder matching the filter, by name
    QStringList necessaires; // names the questionnaires mention, sorted
    QStringList inutiles;    // present files no questionnaire mentions or takes as its subject picture
    QStringList manquants;   // mentioned names with no file
    QStringList illisibles;  // needed files present that cannot be shown or played
};

// Whether a present file can be shown (a picture) or played (a sound): a
// picture must decode whole; a sound needs a sound header in a format the
// player decodes.
bool media_lisible(const QString &chemin, bool son);

// Builds the lists for the pictures ("*.BMP", marker '@') or the sounds
// ("*.WAV", marker '#') of one theme.
class ControleMedia
{
public:
    ControleMedia(const QString &dossierQuestions, const QString &dossierMedia,
                  const QString &filtre);

    static QChar marqueur_du_filtre(const QString &filtre);
    // The name a questionnaire line mentions when its first or second
    // character (once trimmed) is the marker: the rest after the first
    // marker. Empty otherwise.
    static QString nom_cite(const QString &ligne, QChar marqueur);
    // nom_cite of each line of a questionnaire's bytes (see decoupe_lignes),
    // in order, the empty ones left out.
    static QStringList noms_cites(const QByteArray &octets, QChar marqueur);

    // Every list afresh, from every ".TXT" file of the questionnaire folder.
    void construit();
    // The same lists without opening any media file (the unreadable list
    // stays empty): what an export of the theme needs.
    void construit_sans_lecture();
    // After files moved: the present and unused lists again; the needed and
    // missing lists stay as they were.
    void relit_presents();

    const ListesMedia &listes() const { return mListes; }
    // What could not be read, in words for the teacher; emptied by each
    // construit() or relit_presents().
    const QStringList &problemes() const { return mProblemes; }

    // The questionnaire files (or the missing questionnaire folder) that
    // could not be read by the last construit(): the names they cite are
    // unknown, so the unused list may hold files they use.
    const QStringList &nonLus() const { return mNonLus; }

    QString dossierMedia() const { return mDossierMedia; }
    QString filtre() const { return mFiltre; }

private:
    // Every list, the unreadable one when lireMedias.
    void construit_listes(bool lireMedias);
    void litNecessaires();
    // Lists the media folder; what went wrong goes to `problemes`, since it
    // runs beside litNecessaires on a thread of its own.
    void litPresents(QStringList &problemes);
    // The unused files, which present files are needed and which needed
    // names (in the order met) have a file.
    void calculeInutiles();
    void calculeManquants();
    void calculeIllisibles();

    QString mDossierQuestions;
    QString mDossierMedia;
    QString mFiltre;
    QChar mMarqueur;
    ListesMedia mListes;
    QStringList mProblemes;
    QStringList mNonLus;
    // The names without case (cle_sans_casse) of the needed names, with their
    // place in the order they were met, and of the present ones in the order
    // of the list, made once per reading; whether each present file is
    // needed, and whether each needed name (in the order met) has a file.
    TableTextes<qsizetype> mClesNecessaires;
    QStringList mClesPresents;
    std::vector<bool> mPresentNecessaire;
    std::vector<bool> mNecessaireTrouve;
    // The same for the questionnaires' subject pictures, which no line names
    // but the game shows: never unused, never missing (a questionnaire may go
    // without one).
    EnsembleTextes mClesSujets;
};

} // namespace kav

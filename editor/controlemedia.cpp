/*
 * Compares the media files that a theme's questionnaires cite with the files found in its picture
 * or sound folder. The filter picks the kind: "*.WAV" gives the sound marker '#' and any other
 * filter gives '@'. A cited name is whatever follows that marker near the start of a questionnaire
 * line. construit fills the needed list, then the present list, then the unneeded, missing and
 * unreadable lists derived from both; relit_presents redoes only the folder side. Names are
 * matched without case through cle_sans_casse. Problems with a folder or a file gather in
 * mProblemes and do not stop the check.
 */
#include "controlemedia.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/formatwav.h"
#include "ui/imagebmp.h"
#include "core/tri.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace kav {

namespace {

// The names of a list as keys without case, so that each "is it there?" is
// one set access and the check stays linear in the number of names.
QSet<QString> cles(const QStringList &liste)
{
    QSet<QString> ensemble;
    ensemble.reserve(liste.size());
    for (const QString &nom : liste)
        ensemble.insert(cle_sans_casse(nom));
    return ensemble;
}

// The names of `liste` whose key is not in `autres`, in the order of `liste`.
QStringList absents_de(const QStringList &liste, const QSet<QString> &autres)
{
    QStringList resultat;
    for (const QString &nom : liste) {
        if (!autres.contains(cle_sans_casse(nom)))
            resultat.append(nom);
    }
    return resultat;
}

// French order replaces the directory's own sorting, so the needed and present lists follow the
// same order whatever the file system returns.
void trie(QStringList &liste)
{
    trie_francais(liste);
}

} // namespace

ControleMedia::ControleMedia(const QString &dossierQuestions, const QString &dossierMedia,
                             const QString &filtre)
    : mDossierQuestions(dossierQuestions)
    , mDossierMedia(dossierMedia)
    , mFiltre(filtre)
    , mMarqueur(marqueur_du_filtre(filtre))
{
}

QChar ControleMedia::marqueur_du_filtre(const QString &filtre)
{
    // Any case of "*.wav" counts as sound; every other filter means pictures.
    return filtre.compare(QLatin1String("*.WAV"), Qt::CaseInsensitive) == 0 ? QLatin1Char('#')
                                                                           : QLatin1Char('@');
}

QString ControleMedia::nom_cite(const QString &ligne, QChar marqueur)
{
    const QString t = ligne.trimmed();
    const int position = t.indexOf(marqueur);
    if (position != 0 && position != 1)
        return QString();
    return t.mid(position + 1);
}

void ControleMedia::construit()
{
    // Everything is reset first, so running construit a second time does not add to the lists of
    // the first run. Both source lists are read before the three derived ones, which need them.
    mProblemes.clear();
    mListes = ListesMedia();
    litNecessaires();
    litPresents();
    calculeInutiles();
    calculeManquants();
    calculeIllisibles();
}

void ControleMedia::relit_presents()
{
    // The needed list is kept from the last construit. illisibles is cleared before it is computed
    // again because calculeIllisibles only appends to it.
    mProblemes.clear();
    mListes.presents.clear();
    mListes.inutiles.clear();
    litPresents();
    calculeInutiles();
    mListes.illisibles.clear();
    calculeIllisibles();
}

void ControleMedia::litNecessaires()
{
    const QString dossier = resoudre_chemin(mDossierQuestions);
    if (!dossier_existe(dossier)) {
        mProblemes.append(QStringLiteral("Le dossier des questionnaires ")
                          + QDir::toNativeSeparators(dossier) + QStringLiteral(" n'existe pas."));
        return;
    }
    // A dangling link is listed too, so that a questionnaire that cannot be
    // read is reported rather than silently left out.
    const QFileInfoList fichiers = QDir(dossier).entryInfoList(
        {QStringLiteral("*.TXT")}, QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    QSet<QString> vus; // keys of the names met, the first spelling kept
    for (const QFileInfo &fichier : fichiers) {
        // QDir::System lists a dangling link, which is not a file. isSymLink keeps it, so
        // lit_lignes fails on it and the questionnaire is reported as unreadable.
        if (!fichier.isFile() && !fichier.isSymLink())
            continue;
        bool lu = false;
        const QStringList lignes = lit_lignes(fichier.absoluteFilePath(), &lu);
        // An unreadable questionnaire does not stop the check, but the names it cites are missing
        // from the needed list. A file cited only there is then counted as unneeded.
        if (!lu) {
            mProblemes.append(QStringLiteral("Le fichier ") + fichier.fileName()
                              + QStringLiteral(" n'a pas pu être lu : les fichiers qu'il cite "
                                               "ne sont pas comptés."));
            continue;
        }
        for (const QString &ligne : lignes) {
            const QString nom = nom_cite(ligne, mMarqueur);
            // A name cited in several questionnaires, or with a different case, is listed once.
            if (!nom.isEmpty() && !vus.contains(cle_sans_casse(nom))) {
                vus.insert(cle_sans_casse(nom));
                mListes.necessaires.append(nom);
            }
        }
    }
    trie(mListes.necessaires);
}

void ControleMedia::litPresents()
{
    const QString dossier = resoudre_chemin(mDossierMedia);
    if (!dossier_existe(dossier)) {
        mProblemes.append(QStringLiteral("Le dossier ") + QDir::toNativeSeparators(dossier)
                          + QStringLiteral(" n'existe pas."));
        return;
    }
    // Only names matching the filter are listed, so a check of the pictures ignores the sounds
    // that share their folder.
    mListes.presents =
        QDir(dossier).entryList({mFiltre}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    trie(mListes.presents);
}

void ControleMedia::calculeInutiles()
{
    mListes.inutiles = absents_de(mListes.presents, cles(mListes.necessaires));
}

void ControleMedia::calculeManquants()
{
    mListes.manquants = absents_de(mListes.necessaires, cles(mListes.presents));
}

void ControleMedia::calculeIllisibles()
{
    // The marker, not the text of the filter, decides whether a file is tested as a sound or as a
    // picture.
    const bool son = mMarqueur == QLatin1Char('#');
    const QString dossier = avec_separateur(resoudre_chemin(mDossierMedia));
    const QSet<QString> necessaires = cles(mListes.necessaires);
    for (const QString &nom : std::as_const(mListes.presents)) {
        // Only files that are both present and needed are tested. An unneeded file is never
        // reported as unreadable, and a missing one is already counted as missing.
        if (necessaires.contains(cle_sans_casse(nom)) && !media_lisible(dossier + nom, son))
            mListes.illisibles.append(nom);
    }
}

bool media_lisible(const QString &chemin, bool son)
{
    if (!son)
        return !charge_image_fichier(chemin).isNull();
    QFile fichier(resoudre_chemin(chemin));
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const EnteteWav e = lit_entete_wav(fichier);
    // A header that was not read, or that has no channel, no frequency or no data, fails before
    // its format is looked at.
    if (!e.lu || e.canaux == 0 || e.frequence == 0 || e.octetsDonnees <= 0)
        return false;
    switch (e.format) {
    case EnteteWav::Pcm:
    case EnteteWav::Flottant:
    case EnteteWav::ALaw:
    case EnteteWav::MuLaw:
    case EnteteWav::ImaAdpcm:
    case EnteteWav::MsAdpcm:
    case EnteteWav::Gsm610:
        // A known format still fails when duree_entete_wav gives a negative duration. Any format
        // not listed here falls to the default case and is unreadable.
        return duree_entete_wav(e) >= 0;
    default:
        return false;
    }
}

} // namespace kav

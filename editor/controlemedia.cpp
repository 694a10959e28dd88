#include "controlemedia.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/formatwav.h"
#include "ui/imagebmp.h"
#include "core/tri.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kav {

namespace {

bool trouve(const QStringList &liste, const QString &nom)
{
    return cherche_dans_liste(&liste, nom, false, -1) >= 0;
}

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
    for (const QFileInfo &fichier : fichiers) {
        if (!fichier.isFile() && !fichier.isSymLink())
            continue;
        bool lu = false;
        const QStringList lignes = lit_lignes(fichier.absoluteFilePath(), &lu);
        if (!lu) {
            mProblemes.append(QStringLiteral("Le fichier ") + fichier.fileName()
                              + QStringLiteral(" n'a pas pu être lu : les fichiers qu'il cite "
                                               "ne sont pas comptés."));
            continue;
        }
        for (const QString &ligne : lignes) {
            const QString nom = nom_cite(ligne, mMarqueur);
            if (!nom.isEmpty() && !trouve(mListes.necessaires, nom))
                mListes.necessaires.append(nom);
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
    mListes.presents =
        QDir(dossier).entryList({mFiltre}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    trie(mListes.presents);
}

void ControleMedia::calculeInutiles()
{
    for (const QString &nom : std::as_const(mListes.presents)) {
        if (!trouve(mListes.necessaires, nom))
            mListes.inutiles.append(nom);
    }
}

void ControleMedia::calculeManquants()
{
    for (const QString &nom : std::as_const(mListes.necessaires)) {
        if (!trouve(mListes.presents, nom))
            mListes.manquants.append(nom);
    }
}

void ControleMedia::calculeIllisibles()
{
    const bool son = mMarqueur == QLatin1Char('#');
    const QString dossier = avec_separateur(resoudre_chemin(mDossierMedia));
    for (const QString &nom : std::as_const(mListes.presents)) {
        if (trouve(mListes.necessaires, nom) && !media_lisible(dossier + nom, son))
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
        return duree_entete_wav(e) >= 0;
    default:
        return false;
    }
}

} // namespace kav

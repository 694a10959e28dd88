#include "controle/controlemedia.h"

#include "core/codage1252.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/formatwav.h"
#include "core/theme.h"
#include "ui/imagebmp.h"
#include "core/tri.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_set>

namespace kav {

namespace {

// media_lisible for a path already resolved: the folder listing gives the
// files' exact names, so nothing is looked up again.
bool lisible_exact(const QString &chemin, bool son)
{
    if (!son)
        return fichier_image_lisible(chemin);
    QFile fichier(chemin);
    if (!ouvre_fichier_ordinaire(fichier))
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

namespace {

// The bytes of each name that a line of `octets` cites with the ASCII
// marker, in order: what nom_cite gives on each decoded line, before its
// decoding. Most lines name no file, and a name is met several times, so
// the lines are cut, trimmed and searched as bytes. A character below 128
// is one byte in Windows-1252 that no other byte stands for, and the bytes
// that decode to a space are known. Lines end as decoupe_lignes ends them.
template <typename Fonction>
void pour_chaque_nom_cite(const QByteArray &octets, char octetMarqueur, Fonction &&fonction)
{
    static const std::array<bool, 256> espaces = [] {
        std::array<bool, 256> e{};
        for (int b = 0; b < 256; ++b)
            e[size_t(b)] = decode1252(QByteArray(1, char(b))).at(0).isSpace();
        return e;
    }();
    const char *p = octets.constData();
    const char *const fin = p + octets.size();
    while (p < fin) {
        const char *cr = p;
        while (cr < fin && *cr != '\r' && *cr != '\n')
            ++cr;
        if (cr == fin)
            cr = nullptr;
        const char *debut = p;
        const char *finLigne = cr ? cr : fin;
        while (debut < finLigne && espaces[static_cast<unsigned char>(*debut)])
            ++debut;
        while (finLigne > debut && espaces[static_cast<unsigned char>(finLigne[-1])])
            --finLigne;
        const char *m = nullptr; // the first marker, if first or second
        if (debut < finLigne && debut[0] == octetMarqueur)
            m = debut;
        else if (finLigne - debut >= 2 && debut[1] == octetMarqueur)
            m = debut + 1;
        if (m && m + 1 < finLigne)
            fonction(std::string_view(m + 1, size_t(finLigne - m - 1)));
        if (!cr)
            break;
        p = cr + 1;
        if (*cr == '\r' && p < fin && *p == '\n')
            ++p;
    }
}

QString decode_nom(std::string_view octets)
{
    return decode1252(QByteArray::fromRawData(octets.data(), qsizetype(octets.size())));
}

} // namespace

QStringList ControleMedia::noms_cites(const QByteArray &octets, QChar marqueur)
{
    QStringList noms;
    if (marqueur.unicode() >= 0x80) {
        for (const QString &ligne : decoupe_lignes(octets)) {
            const QString nom = nom_cite(ligne, marqueur);
            if (!nom.isEmpty())
                noms.append(nom);
        }
        return noms;
    }
    pour_chaque_nom_cite(octets, char(marqueur.unicode()),
                         [&noms](std::string_view nom) { noms.append(decode_nom(nom)); });
    return noms;
}

void ControleMedia::construit()
{
    construit_listes(true);
}

void ControleMedia::construit_sans_lecture()
{
    construit_listes(false);
}

void ControleMedia::construit_listes(bool lireMedias)
{
    mProblemes.clear();
    mNonLus.clear();
    mListes = ListesMedia();
    mClesNecessaires.clear();
    mClesPresents.clear();
    mClesSujets.clear();
    // The two lists have nothing in common until they are compared, and on
    // thousands of names each takes its own milliseconds (the folder listing
    // and its sort, the questionnaires): the media folder is listed on a
    // second thread meanwhile.
    QStringList problemesPresents;
    std::unique_ptr<QThread> liste(
        QThread::create([this, &problemesPresents] { litPresents(problemesPresents); }));
    liste->start();
    litNecessaires();
    // From here on the needed names are sorted on a thread of their own, a
    // copy of the list, while the rest works on them in the order met.
    QStringList tries = mListes.necessaires;
    std::unique_ptr<QThread> tri(QThread::create([&tries] { trie_francais(tries); }));
    tri->start();
    liste->wait();
    mProblemes += problemesPresents;
    calculeInutiles();
    calculeManquants();
    if (lireMedias)
        calculeIllisibles();
    tri->wait();
    mListes.necessaires = std::move(tries);
}

void ControleMedia::relit_presents()
{
    mProblemes.clear();
    mListes.presents.clear();
    mListes.inutiles.clear();
    mClesPresents.clear();
    litPresents(mProblemes);
    calculeInutiles();
    mListes.illisibles.clear();
    calculeIllisibles();
}

void ControleMedia::litNecessaires()
{
    const QString dossier = resoudre_chemin(mDossierQuestions);
    if (!dossier_existe(dossier)) {
        mProblemes.append(QCoreApplication::translate("kav::ControleMedia", "Le dossier des questionnaires ")
                          + QDir::toNativeSeparators(dossier) + QCoreApplication::translate("kav::ControleMedia", " n'existe pas."));
        mNonLus.append(QDir::toNativeSeparators(dossier));
        return;
    }
    // A dangling link is listed too, so that a questionnaire that cannot be
    // read is reported rather than silently left out.
    const QFileInfoList fichiers = QDir(dossier).entryInfoList(
        {QStringLiteral("*.TXT")}, QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    // Each name is met several times, mostly in the same spelling: the exact
    // spellings already met are skipped before any decoding or folding, on
    // the bytes of the files, which are kept until the end. The marker of
    // either filter is ASCII (marqueur_du_filtre), so the bytes are cut as
    // noms_cites cuts them.
    std::unordered_set<std::string_view, HachageOctets> vus;
    QList<QByteArray> lus;
    for (const QFileInfo &fichier : fichiers) {
        // Special files (a FIFO, a device) are listed too: lit_octets refuses
        // them without waiting, and they are reported like any file that
        // cannot be read.
        if (fichier.isDir())
            continue;
        bool lu = false;
        const QByteArray octets = lit_octets(fichier.absoluteFilePath(), &lu);
        if (!lu) {
            mProblemes.append(QCoreApplication::translate("kav::ControleMedia", "Le fichier ") + fichier.fileName()
                              + QCoreApplication::translate("kav::ControleMedia", " n'a pas pu être lu : les fichiers qu'il cite "
                                               "ne sont pas comptés."));
            mNonLus.append(fichier.fileName());
            continue;
        }
        if (mMarqueur == QLatin1Char('@'))
            mClesSujets.insert(cle_sans_casse(nom_image_sujet(entete_depuis_octets(octets).intitule)));
        lus.append(octets);
        pour_chaque_nom_cite(octets, char(mMarqueur.unicode()), [this, &vus](std::string_view octetsNom) {
            if (!vus.insert(octetsNom).second)
                return;
            QString nom = decode_nom(octetsNom);
            if (!mClesNecessaires.emplace(cle_sans_casse(nom), mListes.necessaires.size()).second)
                return; // the first spelling met is kept
            mListes.necessaires.append(std::move(nom));
        });
    }
}

void ControleMedia::litPresents(QStringList &problemes)
{
    const QString dossier = resoudre_chemin(mDossierMedia);
    if (!dossier_existe(dossier)) {
        problemes.append(QCoreApplication::translate("kav::ControleMedia", "Le dossier ") + QDir::toNativeSeparators(dossier)
                          + QCoreApplication::translate("kav::ControleMedia", " n'existe pas."));
        return;
    }
    mListes.presents = fichiers_du_dossier(dossier, mFiltre);
    if (!trie_francais_sans_egaux(mListes.presents)) {
        // Names equal in French order ("chat.bmp" beside "CHAT.BMP") keep the
        // order of the folder listing sorted by name without case, whatever
        // order the folder gives its entries in.
        mListes.presents =
            QDir(dossier).entryList({mFiltre}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        trie_francais(mListes.presents);
    }
    mClesPresents.reserve(mListes.presents.size());
    for (const QString &nom : std::as_const(mListes.presents))
        mClesPresents.append(cle_sans_casse(nom));
}

void ControleMedia::calculeInutiles()
{
    mNecessaireTrouve.assign(size_t(mListes.necessaires.size()), false);
    mPresentNecessaire.assign(size_t(mListes.presents.size()), false);
    for (qsizetype i = 0; i < mListes.presents.size(); ++i) {
        const QString &cle = mClesPresents.at(i);
        const auto necessaire = mClesNecessaires.find(cle);
        if (necessaire != mClesNecessaires.end()) {
            mPresentNecessaire[size_t(i)] = true;
            mNecessaireTrouve[size_t(necessaire->second)] = true;
        } else if (!mClesSujets.count(cle)) {
            mListes.inutiles.append(mListes.presents.at(i));
        }
    }
}

// The needed names with no file, in French order: the order of the needed
// list once sorted, which sorts the same keys the same stable way. Called
// while that list is still in the order met.
void ControleMedia::calculeManquants()
{
    for (qsizetype i = 0; i < mListes.necessaires.size(); ++i) {
        if (!mNecessaireTrouve[size_t(i)])
            mListes.manquants.append(mListes.necessaires.at(i));
    }
    trie_francais(mListes.manquants);
}

void ControleMedia::calculeIllisibles()
{
    const bool son = mMarqueur == QLatin1Char('#');
    const QString dossier = resoudre_chemin(mDossierMedia);
    QStringList aOuvrir;
    for (qsizetype i = 0; i < mListes.presents.size(); ++i) {
        if (mPresentNecessaire[size_t(i)])
            aOuvrir.append(mListes.presents.at(i));
    }
    if (son) {
        const QString prefixe = avec_separateur(dossier);
        for (const QString &nom : std::as_const(aOuvrir)) {
            if (!lisible_exact(prefixe + nom, true))
                mListes.illisibles.append(nom);
        }
        return;
    }
    const QList<bool> lisibles = images_lisibles(dossier, aOuvrir);
    for (qsizetype i = 0; i < aOuvrir.size(); ++i) {
        if (!lisibles.at(i))
            mListes.illisibles.append(aOuvrir.at(i));
    }
}

bool media_lisible(const QString &chemin, bool son)
{
    return !chemin.isEmpty() && lisible_exact(resoudre_chemin(chemin), son);
}

} // namespace kav

#include "theme.h"

#include "langues.h"

#include "codage1252.h"
#include "dossiers.h"
#include "fichiers.h"
#include "horscodage.h"
#include "melange.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <limits>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Theme)
};

} // namespace

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool blanc(const QString &texte)
{
    return texte.trimmed().isEmpty();
}

// A one-line field as written: a CR or LF pasted into it would split the block
// and shift every line after it, so each line break becomes a space.
QString uneLigne(QString texte)
{
    texte.replace(kCrLf, QStringLiteral(" "));
    texte.replace(QLatin1Char('\r'), QLatin1Char(' '));
    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texte;
}

// Text that the readers would take for a marker of the format is stored with
// one backslash before it, which both programs' readers take off again: a
// help or explanation line whose text begins with "@" or "#" (else read as
// the help's or explanation's picture or sound), and an answer beginning with
// "@", "#", "&", "*" or "----" (else read by the game as a picture, a sound,
// a text line or the end of the block). Backslashes already standing before
// such a start get one more, so that every text reads back as typed. Files
// written before keep reading as they did, but for a text line or an answer
// that itself began with a backslash followed by one of those starts.
const QChar kEchappe = QLatin1Char('\\');

// The length of the run of backslashes at the start, when a marker follows
// it (for a text line "@" or "#"; for an answer also "&", "*" or "----");
// -1 when no marker follows.
qsizetype avantMarqueur(const QString &texte, bool reponse)
{
    qsizetype i = 0;
    while (i < texte.size() && texte.at(i) == kEchappe)
        ++i;
    if (i >= texte.size())
        return -1;
    const QChar c = texte.at(i);
    if (c == QLatin1Char('@') || c == QLatin1Char('#'))
        return i;
    if (reponse && (c == QLatin1Char('&') || c == QLatin1Char('*')
                    || QStringView(texte).mid(i).startsWith(QLatin1String("----"))))
        return i;
    return -1;
}

QString protege(const QString &texte, bool reponse)
{
    return avantMarqueur(texte, reponse) >= 0 ? kEchappe + texte : texte;
}

QString deprotege(const QString &texte, bool reponse)
{
    return avantMarqueur(texte, reponse) > 0 ? texte.mid(1) : texte;
}

// A text of lines separated by CR LF, written one file line per text line. A
// lone CR or LF (a text typed in a box that ends lines with LF only) also ends
// a line, so that no line of the text is ever written without its prefix.
void ajouteTexte(QStringList &lignes, const QString &prefixe, QString texte)
{
    texte.replace(kCrLf, QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texte.replace(QStringLiteral("\n"), kCrLf);
    if (!texte.endsWith(kCrLf))
        texte += kCrLf;
    qsizetype debut = 0;
    while (debut < texte.size()) {
        const qsizetype fin = texte.indexOf(kCrLf, debut);
        lignes.append(prefixe + protege(texte.mid(debut, fin - debut), false));
        debut = fin + 2;
    }
}

// Lines of the game's reading of the blocks after the head: the block ends at
// "----" or at the last line of the file, which is then not interpreted.
// Calls `ligne` for each interpreted line of block b (from 1); stops after
// block `dernier`. Gives the number of blocks started and, in *fermes, the
// number of those that a "----" line closed.
template<typename Appel>
int parcourtBlocsJeu(const QStringList &lignes, int dernier, Appel ligne, int *fermes = nullptr)
{
    int i = 2;
    const int n = lignes.size();
    int bloc = 0;
    int clos = 0;
    while (bloc < dernier && i < n) {
        ++bloc;
        ligne(bloc, lignes.at(i), true);
        ++i;
        while (i < n) {
            const QString &l = lignes.at(i);
            ++i;
            if (l.startsWith(QLatin1String("----"))) {
                ++clos;
                break;
            }
            if (i == n)
                break;
            ligne(bloc, l, false);
        }
    }
    if (fermes)
        *fermes = clos;
    return bloc;
}

} // namespace

bool FicheQuestion::operator==(const FicheQuestion &a) const
{
    return question == a.question && reponses == a.reponses && image == a.image
           && son == a.son && texteAide == a.texteAide && imageAide == a.imageAide
           && sonAide == a.sonAide && texteExplication == a.texteExplication
           && imageExplication == a.imageExplication && sonExplication == a.sonExplication;
}

bool nom_media_sur(const QString &nom)
{
    const QString n = nom.trimmed();
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        return false;
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')))
        return false;
    if (n.size() >= 2 && n.at(1) == QLatin1Char(':'))
        return false;
    return true;
}

QString chemin_media(const QString &dossierTheme, const QString &sous, const QString &nom)
{
    if (!nom_media_sur(nom))
        return QString();
    return dans_dossier(avec_separateur(dossierTheme) + sous, nom);
}

QString nom_questionnaire(const QString &dossierTheme, int n)
{
    return dans_dossier(avec_separateur(dossierTheme),
                        dossierQuestion() + QStringLiteral("SERIE_")
                            + QString::number(n).rightJustified(2, QLatin1Char('0'))
                            + QStringLiteral(".TXT"));
}

std::optional<Descripteur> lit_descripteur(const QString &dossierTheme)
{
    const QString chemin = dans_dossier(avec_separateur(dossierTheme), QStringLiteral("DESCR.TXT"));
    bool ok = false;
    const QByteArray octets = lit_octets(chemin, &ok);
    if (!ok)
        return std::nullopt;
    return descripteur_depuis_octets(octets);
}

Descripteur descripteur_depuis_octets(const QByteArray &octets)
{
    const QStringList lignes = decoupe_lignes(octets);
    Descripteur d;
    d.description = lignes.value(0);
    d.auteur = lignes.value(1);
    d.explications = valeur_numerique(lignes.value(2));
    for (qsizetype i = 3; i < lignes.size(); ++i) {
        const QString ligne = lignes.at(i).trimmed();
        if (ligne.compare(ligneLectureVoix(), Qt::CaseInsensitive) == 0) {
            d.lectureVoix = true;
            continue;
        }
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (egal < 0)
            continue;
        const QString cle = ligne.left(egal).trimmed();
        if (cle.compare(cleLangueQuestions(), Qt::CaseInsensitive) == 0)
            d.langueQuestions = code_langue(ligne.mid(egal + 1));
        else if (cle.compare(cleLangueReponses(), Qt::CaseInsensitive) == 0)
            d.langueReponses = code_langue(ligne.mid(egal + 1));
    }
    return d;
}

bool ecrit_descripteur(const QString &dossierTheme, const Descripteur &d, QString *erreur)
{
    const QString chemin = dans_dossier(avec_separateur(dossierTheme), QStringLiteral("DESCR.TXT"));
    QStringList lignes{uneLigne(d.description).trimmed(), uneLigne(d.auteur).trimmed(),
                       d.explications == 1 ? QStringLiteral("1") : QStringLiteral("0")};
    if (d.lectureVoix)
        lignes.append(ligneLectureVoix());
    // French needs no line: a descriptor without one reads as French.
    const QString questions = code_langue(d.langueQuestions);
    const QString reponses = code_langue(d.langueReponses);
    if (questions != langueFrancaise())
        lignes.append(cleLangueQuestions() + QLatin1Char('=') + questions);
    if (reponses != langueFrancaise())
        lignes.append(cleLangueReponses() + QLatin1Char('=') + reponses);
    return ecrit_lignes(chemin, lignes, erreur);
}

QList<ThemeTrouve> liste_themes(const QString &dossierThemes)
{
    QList<ThemeTrouve> themes;
    const QString racine = resoudre_chemin(avec_separateur(dossierThemes));
    const QDir dossier(racine);
    const QStringList noms =
        dossier.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &nom : noms) {
        const QString chemin = avec_separateur(racine) + nom + QLatin1Char('/');
        if (const auto d = lit_descripteur(chemin))
            themes.append({chemin, *d});
    }
    return themes;
}

Entete lit_entete(const QString &fichier)
{
    bool ok = false;
    const QByteArray octets = lit_octets(fichier, &ok);
    if (!ok)
        return Entete();
    return entete_depuis_octets(octets);
}

Entete entete_depuis_octets(const QByteArray &octets)
{
    Entete e;
    const QStringList lignes = decoupe_lignes(octets);
    e.lu = true;
    e.nombre = valeur_numerique(lignes.value(0));
    e.intitule = lignes.value(1);
    return e;
}

bool ecrit_nouveau_questionnaire(const QString &fichier, const QString &titre, QString *erreur)
{
    return ecrit_lignes(fichier, {QStringLiteral("000"), uneLigne(titre)}, erreur);
}

LectureQuestionnaire lit_questionnaire(const QString &fichier)
{
    bool ok = false;
    const QByteArray octets = lit_octets(fichier, &ok);
    if (!ok)
        return LectureQuestionnaire();
    return questionnaire_depuis_octets(octets);
}

LectureQuestionnaire questionnaire_depuis_octets(const QByteArray &octets)
{
    return questionnaire_depuis_lignes(decoupe_lignes(octets));
}

LectureQuestionnaire questionnaire_depuis_lignes(const QStringList &lignes)
{
    LectureQuestionnaire lecture;
    lecture.lu = true;
    lecture.intitule = lignes.value(1);

    int i = 2;
    const int n = lignes.size();
    while (i < n) {
        FicheQuestion f;
        f.question = lignes.at(i++);
        for (int r = 0; r < 5; ++r)
            f.reponses[r] = deprotege(lignes.value(i++), true);
        while (i < n) {
            const QString l = lignes.at(i++);
            if (l.startsWith(QLatin1String("-----")))
                break;
            if (l.isEmpty())
                continue;
            const QChar c = l.at(0);
            if (c == QLatin1Char('@')) {
                f.image = l.mid(1);
            } else if (c == QLatin1Char('#')) {
                f.son = l.mid(1);
            } else if (c == QLatin1Char('&') || c == QLatin1Char('*')) {
                const bool aide = c == QLatin1Char('*');
                QString &texte = aide ? f.texteAide : f.texteExplication;
                QString &image = aide ? f.imageAide : f.imageExplication;
                QString &son = aide ? f.sonAide : f.sonExplication;
                if (l.size() > 1 && l.at(1) == QLatin1Char('@'))
                    image = l.mid(2);
                else if (l.size() > 1 && l.at(1) == QLatin1Char('#'))
                    son = l.mid(2);
                else
                    texte += deprotege(l.mid(1), false) + kCrLf;
            }
        }
        lecture.fiches.append(f);
    }
    return lecture;
}

QStringList lignes_fiche(const FicheQuestion &f)
{
    QStringList lignes;
    lignes.append(uneLigne(f.question));
    for (const QString &r : f.reponses)
        lignes.append(protege(uneLigne(r), true));
    if (!blanc(f.image))
        lignes.append(QLatin1Char('@') + uneLigne(f.image));
    if (!blanc(f.son))
        lignes.append(QLatin1Char('#') + uneLigne(f.son));
    if (!blanc(f.texteExplication))
        ajouteTexte(lignes, QStringLiteral("&"), f.texteExplication);
    if (!blanc(f.imageExplication))
        lignes.append(QStringLiteral("&@") + uneLigne(f.imageExplication));
    if (!blanc(f.sonExplication))
        lignes.append(QStringLiteral("&#") + uneLigne(f.sonExplication));
    if (!blanc(f.texteAide))
        ajouteTexte(lignes, QStringLiteral("*"), f.texteAide);
    if (!blanc(f.imageAide))
        lignes.append(QStringLiteral("*@") + uneLigne(f.imageAide));
    if (!blanc(f.sonAide))
        lignes.append(QStringLiteral("*#") + uneLigne(f.sonAide));
    lignes.append(QStringLiteral("-----"));
    return lignes;
}

QStringList textes_comme_marqueurs(const FicheQuestion &f)
{
    QStringList avis;
    auto cite = [](const QString &texte) {
        return Textes::tr("« ") + texte + Textes::tr(" »");
    };
    auto debut = [](const QString &texte, qsizetype i) {
        return texte.mid(i).startsWith(QLatin1String("----")) ? QStringLiteral("----") : texte.mid(i, 1);
    };
    for (size_t r = 0; r < f.reponses.size(); ++r) {
        const QString reponse = uneLigne(f.reponses[r]);
        const qsizetype i = avantMarqueur(reponse, true);
        if (i < 0)
            continue;
        const QString quelle = r == 0 ? Textes::tr("la réponse juste")
                                      : Textes::tr("la réponse fausse n° %1").arg(r);
        avis << Textes::tr("%1 %2 commence par %3 : elle reste une réponse, mais une version "
                               "plus ancienne du jeu la lirait comme une marque du fichier")
                    .arg(quelle, cite(reponse), cite(debut(reponse, i)));
    }
    const std::pair<const QString *, QString> textes[] = {
        {&f.texteExplication, Textes::tr("la ligne d'explication")},
        {&f.texteAide, Textes::tr("la ligne d'aide")}};
    for (const auto &[texte, nom] : textes) {
        if (blanc(*texte))
            continue;
        QString t = *texte;
        t.replace(kCrLf, QStringLiteral("\n"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString &ligne : t.split(QLatin1Char('\n'))) {
            const qsizetype i = avantMarqueur(ligne, false);
            if (i < 0)
                continue;
            avis << Textes::tr("%1 %2 commence par %3 : elle reste du texte, mais une version "
                                   "plus ancienne du jeu la lirait comme une image ou un son")
                        .arg(nom, cite(ligne), cite(ligne.mid(i, 1)));
        }
    }
    return avis;
}

bool texte_commence_comme_marqueur(const QString &texte)
{
    QString t = texte;
    t.replace(kCrLf, QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &ligne : t.split(QLatin1Char('\n'))) {
        if (avantMarqueur(ligne, false) >= 0)
            return true;
    }
    return false;
}

QStringList lignes_questionnaire(const QString &intitule, const QList<FicheQuestion> &fiches)
{
    QStringList lignes;
    lignes.append(QString::number(fiches.size()).rightJustified(3, QLatin1Char('0')));
    lignes.append(uneLigne(intitule).trimmed());
    for (const FicheQuestion &f : fiches)
        lignes += lignes_fiche(f);
    return lignes;
}

bool ecrit_questionnaire(const QString &fichier, const QString &intitule,
                         const QList<FicheQuestion> &fiches, QString *erreur)
{
    return ecrit_lignes(fichier, lignes_questionnaire(intitule, fiches), erreur);
}

bool ajoute_fiche(const QString &fichier, const FicheQuestion &fiche, QString *erreur)
{
    // A block without a question is a question with no text in the game, and
    // a run of them ends the editor's walk through the slots: the questions
    // appended after it would be hidden, then dropped by the next save.
    if (blanc(fiche.question)) {
        if (erreur)
            *erreur = Textes::tr("la question est vide : un bloc sans question n'est jamais ajouté");
        return false;
    }
    // Rewritten whole with the block added, so a failure leaves the old file.
    const QString reel = resoudre_chemin(fichier);
    QByteArray octets;
    {
        QFile f(reel);
        if (f.exists()) {
            if (!ouvre_fichier_ordinaire(f, erreur))
                return false;
            octets = f.readAll();
        }
    }
    // A file whose last line lacks its CR LF gets one, so the block starts on
    // a line of its own.
    if (!octets.isEmpty() && !octets.endsWith('\r') && !octets.endsWith('\n'))
        octets += "\r\n";
    const QStringList lignes = lignes_fiche(fiche);
    const QString refus = refus_1252(lignes);
    if (!refus.isEmpty()) {
        if (erreur)
            *erreur = refus;
        return false;
    }
    octets += assemble_lignes(lignes);
    return ecrit_octets(reel, octets, erreur);
}

ListeJeu liste_questionnaires_jeu(const QString &dossierTheme, Hasard &hasard)
{
    ListeJeu liste;
    for (int numero = 1; numero <= 10; ++numero) {
        const QString fichier = nom_questionnaire(dossierTheme, numero);
        if (!fichier_existe(fichier))
            continue;
        const Entete e = lit_entete(fichier);
        EntreeJeu &entree = liste.entrees[numero - 1];
        entree.nombre = e.nombre;
        entree.titre = QString::number(numero).rightJustified(2, QLatin1Char('0')) + e.intitule;
        entree.ordre = liste_melangee(e.nombre, 1, hasard);
        ++liste.presents;
    }
    return liste;
}

namespace {

// One block as the game reads it. Media names go through `media` (the
// sub-folder and the name written), which gives what the fiche holds: a full
// path for the game, the name itself for the check.
struct BlocEnLecture
{
    FicheQuestion fiche;
    int nb = 0;
    bool ligneImage = false; // an "@" line, even one naming a missing or unsafe file

    template<typename Media>
    void lit(const QString &l, bool premiere, Media media)
    {
        if (premiere) {
            fiche.question = l;
            return;
        }
        const QChar c = l.isEmpty() ? QChar() : l.at(0);
        if (c == QLatin1Char('@')) {
            fiche.image = media(dossierImages(), l.mid(1));
            ligneImage = true;
        } else if (c == QLatin1Char('#')) {
            fiche.son = media(dossierSon(), l.mid(1));
        } else if (c == QLatin1Char('*') || c == QLatin1Char('&')) {
            const bool aide = c == QLatin1Char('*');
            QString &texte = aide ? fiche.texteAide : fiche.texteExplication;
            QString &image = aide ? fiche.imageAide : fiche.imageExplication;
            QString &son = aide ? fiche.sonAide : fiche.sonExplication;
            if (l.size() > 1 && l.at(1) == QLatin1Char('@'))
                image = media(dossierImages(), l.mid(2));
            else if (l.size() > 1 && l.at(1) == QLatin1Char('#'))
                son = media(dossierSon(), l.mid(2));
            else
                texte += deprotege(l.mid(1), false) + kCrLf;
        } else if (nb < 5) {
            fiche.reponses[static_cast<size_t>(nb++)] = deprotege(l, true);
        }
    }
};

QString nomSeul(const QString &, const QString &nom)
{
    return nom;
}

} // namespace

QuestionJeu lit_question_jeu(const QString &fichier, int k, const QString &dossierTheme)
{
    QuestionJeu resultat;
    bool ok = false;
    const QByteArray octets = lit_octets(fichier, &ok);
    if (!ok)
        return resultat;
    resultat.lu = true;
    const QuestionJeuBrute brute = question_jeu_depuis_octets(octets, k);
    const QString theme = avec_separateur(dossierTheme);

    // The media names are kept as read and resolved once, for the returned
    // block only: resolving every block passed over would look up names the
    // game never shows.
    FicheQuestion f = brute.fiche;
    f.image = chemin_media(theme, dossierImages(), f.image);
    f.son = chemin_media(theme, dossierSon(), f.son);
    f.imageAide = chemin_media(theme, dossierImages(), f.imageAide);
    f.sonAide = chemin_media(theme, dossierSon(), f.sonAide);
    f.imageExplication = chemin_media(theme, dossierImages(), f.imageExplication);
    f.sonExplication = chemin_media(theme, dossierSon(), f.sonExplication);

    if (!brute.ligneImage) {
        // The subject picture: the title's first eight characters in capitals.
        // A block that names its own picture never gets it, even when that
        // picture is missing or its name unsafe: it then has no picture.
        const QString chemin = chemin_media(theme, dossierImages(), nom_image_sujet(brute.intitule));
        if (!chemin.isEmpty() && fichier_existe(chemin))
            f.image = chemin;
    }
    resultat.fiche = f;
    resultat.nbReponses = brute.nbReponses;
    return resultat;
}

QString nom_image_sujet(const QString &intitule)
{
    return intitule.left(8).toUpper() + QStringLiteral(".BMP");
}

QuestionJeuBrute question_jeu_depuis_octets(const QByteArray &octets, int k)
{
    const QStringList lignes = decoupe_lignes(octets);
    QuestionJeuBrute resultat;
    resultat.intitule = lignes.value(1);
    BlocEnLecture b;
    int blocCourant = 0;
    parcourtBlocsJeu(lignes, std::max(k, 1), [&](int bloc, const QString &l, bool premiere) {
        if (bloc != blocCourant) {
            blocCourant = bloc;
            b = BlocEnLecture();
        }
        b.lit(l, premiere, nomSeul);
    });
    resultat.fiche = b.fiche;
    resultat.nbReponses = b.nb;
    resultat.ligneImage = b.ligneImage;
    return resultat;
}

LectureJeu lit_blocs_jeu(const QString &fichier)
{
    bool ok = false;
    const QByteArray octets = lit_octets(fichier, &ok);
    if (!ok)
        return LectureJeu();
    return blocs_jeu_depuis_octets(octets);
}

LectureJeu blocs_jeu_depuis_octets(const QByteArray &octets)
{
    LectureJeu lecture;
    const QStringList lignes = decoupe_lignes(octets);
    lecture.lu = true;
    lecture.ligneNombre = lignes.value(0);
    lecture.nombre = valeur_numerique(lecture.ligneNombre);
    lecture.intitule = lignes.value(1);
    BlocEnLecture b;
    int blocCourant = 0;
    auto range = [&] {
        if (blocCourant > 0)
            lecture.blocs.append({b.fiche, b.nb, false});
    };
    int fermes = 0;
    parcourtBlocsJeu(
        lignes, std::numeric_limits<int>::max(),
        [&](int bloc, const QString &l, bool premiere) {
            if (bloc != blocCourant) {
                range();
                blocCourant = bloc;
                b = BlocEnLecture();
            }
            b.lit(l, premiere, nomSeul);
        },
        &fermes);
    range();
    // Only the last block can end with the file instead of a "----" line.
    for (int i = 0; i < lecture.blocs.size(); ++i)
        lecture.blocs[i].ferme = i < fermes;
    return lecture;
}

} // namespace kav

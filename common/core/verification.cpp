/*
 * Checks a theme folder the way the game will use it and gathers each fault as a Constat, which
 * either hides the theme or only weakens it. verifie_theme builds a Verificateur for one call, and
 * its verifie() runs the steps in a fixed order, from the descriptor through questionnaires 01 to
 * 10, their questions and media, board labels and numbers past 10. Each step appends to the one
 * result, so faults come out in the order they are checked. The options are held by reference and
 * must outlive the call. theme_jouable runs the same check without media and keeps only whether
 * the theme is offered.
 */
#include "verification.h"

#include "dossiers.h"
#include "fichiers.h"
#include "commentairewav.h"
#include "langues.h"
#include "son.h"
#include "theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    // Gives Textes::tr the context "Verification", the same context the QT_TRANSLATE_NOOP labels
    // in verifieQuestion use, so Textes::tr(m.quoi) finds their translations.
    Q_DECLARE_TR_FUNCTIONS(Verification)
};

} // namespace

namespace {

constexpr int kJeuMax = 10;      // the game reads questionnaires 01 to 10
constexpr int kQuestionsMax = 99; // and draws at most 99 questions from each

// Pads to two digits without cutting longer numbers: 3 gives "03", 10 gives "10", 123 gives "123".
QString deuxChiffres(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// nomSerie(7) gives "SERIE_07.TXT"; it names files in messages and tells canonical file names from
// others that carry the same number.
QString nomSerie(int n)
{
    return QStringLiteral("SERIE_") + deuxChiffres(n) + QStringLiteral(".TXT");
}

// What ends every fault that hides the theme.
QString cache_le_theme()
{
    // The leading " ; " follows the French spacing before a semicolon, because this is appended
    // directly to a fault's sentence.
    return Textes::tr(" ; le jeu ne propose pas ce thème.");
}

// The questionnaires of the folder whose number is past `depuis`, by number.
QList<int> numerosAuDela(const QString &dossierTheme, int depuis)
{
    QList<int> numeros;
    const QString dossier = resoudre_chemin(avec_separateur(dossierTheme) + dossierQuestion());
    static const QRegularExpression motif(QStringLiteral("^SERIE_([0-9]+)\\.TXT$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QStringList noms = QDir(dossier).entryList(QDir::Files);
    for (const QString &nom : noms) {
        const QRegularExpressionMatch m = motif.match(nom);
        // At most four digits are taken, so toInt always fits; longer runs are never canonical
        // names anyway.
        if (!m.hasMatch() || m.captured(1).size() > 4)
            continue;
        // Worked case: "serie_12.txt" gives 12, and nomSerie(12) matches it case-insensitively, so
        // 12 is kept; "SERIE_011.TXT" gives 11, but nomSerie(11) is "SERIE_11.TXT", so it is
        // dropped.
        const int n = m.captured(1).toInt();
        // Only the name the programs would give that number ("SERIE_011.TXT"
        // is no questionnaire of theirs).
        if (n > depuis && nom.compare(nomSerie(n), Qt::CaseInsensitive) == 0)
            numeros.append(n);
    }
    // The listing comes in name order, which puts "SERIE_100" before "SERIE_11"; this sort
    // restores number order.
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

} // namespace

QList<Constat> constats_langues(const Descripteur &descripteur,
                                const std::function<QString(const QString &langue)> &absenceVoix)
{
    QList<Constat> constats;
    // Without a way to ask about voices, no language is reported.
    if (!absenceVoix)
        return constats;
    // French is never reported, even when absenceVoix would say no voice reads it.
    auto sans_voix = [&absenceVoix](const QString &code) {
        return code != langueFrancaise() && !absenceVoix(code).isEmpty();
    };
    const QString questions = code_langue(descripteur.langueQuestions);
    const QString reponses = code_langue(descripteur.langueReponses);
    auto constat = [&constats](const QString &quoi, const QString &code) {
        const Langue *l = langue(code);
        constats.append({Constat::Portee::AffaiblitLeTheme, 0, 0,
                         //: %1: "Les questions sont" or the like, %2 the language's name
                         //: in small letters, %3 its adjective ("anglaise").
                         Textes::tr("%1 en %2, mais cet ordinateur n'a pas de voix %3 : le jeu ne "
                                    "les lira pas à voix haute.")
                             .arg(quoi, nom_de_langue_dans_phrase(l->nom), l->adjectif)});
    };
    // With the same language on both sides, one combined sentence is given instead of two
    // identical ones.
    if (questions == reponses) {
        if (sans_voix(questions))
            constat(Textes::tr("Les questions et les réponses sont"), questions);
        return constats;
    }
    if (sans_voix(questions))
        constat(Textes::tr("Les questions sont"), questions);
    if (sans_voix(reponses))
        constat(Textes::tr("Les réponses sont"), reponses);
    return constats;
}

namespace {

class Verificateur
{
public:
    Verificateur(const QString &dossierTheme, const OptionsVerification &options)
        : mTheme(avec_separateur(dossierTheme))
        , mOptions(options)
    {
    }

    VerificationTheme verifie()
    {
        // A missing descriptor hides the theme, but the check goes on so the teacher sees every
        // other fault in the same pass.
        const std::optional<Descripteur> descripteur = lit_descripteur(mTheme);
        if (!descripteur)
            cache(0, 0, Textes::tr("Le thème n'a pas de fichier DESCR.TXT") + cache_le_theme());
        else {
            if (mOptions.absenceVoix)
                mResultat.constats << constats_langues(*descripteur, mOptions.absenceVoix);
            if (mOptions.descriptionsVoisines)
                compareDescription(*descripteur);
        }

        // The game takes a questionnaire it cannot read for a missing one, and
        // numbers the squares 1 to the count of those it can: any number
        // missing below the last one read would send a square nowhere.
        std::array<LectureJeu, kJeuMax + 1> lectures;
        // Both arrays are indexed by questionnaire number; index 0 stays unused.
        std::array<bool, kJeuMax + 1> existe{};
        int dernier = 0;
        for (int n = 1; n <= kJeuMax; ++n) {
            const QString fichier = nom_questionnaire(mTheme, n);
            const size_t i = static_cast<size_t>(n);
            // The questionnaire being imported counts as existing and is read from the editor's
            // bytes, whatever is on disk.
            if (n == mOptions.questionnaireEnCours) {
                existe[i] = true;
                lectures[i] = blocs_jeu_depuis_octets(mOptions.octetsEnCours);
            } else {
                existe[i] = QFileInfo::exists(resoudre_chemin(fichier));
                if (existe[i])
                    lectures[i] = lit_blocs_jeu(fichier);
            }
            // After the loop, dernier is the highest number that could be read, or 0.
            if (lectures[i].lu)
                dernier = n;
        }
        for (int n = 1; n <= kJeuMax; ++n) {
            const size_t i = static_cast<size_t>(n);
            if (lectures[i].lu)
                continue;
            const QString nom = deuxChiffres(n) + QStringLiteral(" (") + nomSerie(n) + QLatin1Char(')');
            // Worked case: 01, 02 and 04 read, 03 missing and 05 present but unreadable gives
            // dernier 4. 03 then hides the theme, 05 only weakens it, and a missing 06 is not
            // reported at all.
            if (n == 1 && !existe[i])
                cache(n, 0, Textes::tr("Il n'y a pas de questionnaire %1").arg(nom) + cache_le_theme());
            else if (n == 1)
                cache(n, 0, Textes::tr("Le questionnaire %1 ne peut pas être lu").arg(nom) + cache_le_theme());
            else if (n < dernier && !existe[i])
                cache(n, 0, Textes::tr("Il manque le questionnaire %1 avant le %2")
                                    .arg(nom, deuxChiffres(dernier))
                                + cache_le_theme());
            else if (n < dernier)
                cache(n, 0, Textes::tr("Le questionnaire %1 ne peut pas être lu alors que le %2 existe")
                                    .arg(nom, deuxChiffres(dernier))
                                + cache_le_theme());
            else if (existe[i])
                affaiblit(n, 0, Textes::tr("Le questionnaire %1 ne peut pas être lu : le jeu ne le pose "
                                           "jamais.")
                                    .arg(nom));
        }
        // Only questionnaires that were read get their count and questions checked.
        for (int n = 1; n <= kJeuMax; ++n) {
            if (lectures[static_cast<size_t>(n)].lu)
                verifieQuestionnaire(n, lectures[static_cast<size_t>(n)]);
        }
        if (mOptions.titreSurPlateau) {
            // The pupils tell the questionnaires apart by their squares'
            // labels only.
            QList<QPair<int, QString>> vus;
            // Each label is compared with the earlier ones and reported once, against the first
            // match. It is still appended, so with 01, 03 and 05 alike the faults are 01/03 and
            // 01/05.
            for (int n = 1; n <= kJeuMax; ++n) {
                const LectureJeu &l = lectures[static_cast<size_t>(n)];
                if (!l.lu)
                    continue;
                const QString affiche = mOptions.titreSurPlateau(l.intitule);
                for (const auto &[autre, texte] : std::as_const(vus)) {
                    if (texte != affiche)
                        continue;
                    affaiblit(n, 0, Textes::tr("Les questionnaires %1 et %2 paraissent identiques sur le "
                                               "plateau (« %3 ») : les élèves ne peuvent pas les "
                                               "distinguer. Faites commencer leurs titres différemment.")
                                        .arg(deuxChiffres(autre), deuxChiffres(n),
                                             QString(affiche).replace(QLatin1Char('\n'), QLatin1Char(' '))));
                    break;
                }
                vus.append({n, affiche});
            }
        }
        // A questionnaire past 10 being imported is not on disk yet, so it is added here to be
        // reported like the others, and the list is sorted again.
        QList<int> auDela = numerosAuDela(mTheme, kJeuMax);
        if (mOptions.questionnaireEnCours > kJeuMax && !auDela.contains(mOptions.questionnaireEnCours)) {
            auDela.append(mOptions.questionnaireEnCours);
            std::sort(auDela.begin(), auDela.end());
        }
        for (int n : std::as_const(auDela))
            affaiblit(n, 0, Textes::tr("Questionnaire %1 : le jeu ne lit que les questionnaires 01 à 10, "
                                       "celui-ci n'est jamais posé.")
                                .arg(deuxChiffres(n)));
        return mResultat;
    }

private:
    void ajoute(Constat::Portee portee, int questionnaire, int question, const QString &texte)
    {
        // Faults are kept in the order they are found, which is the order lignes() shows them in.
        mResultat.constats.append({portee, questionnaire, question, texte});
    }
    void cache(int questionnaire, int question, const QString &texte)
    {
        ajoute(Constat::Portee::CacheLeTheme, questionnaire, question, texte);
    }
    void affaiblit(int questionnaire, int question, const QString &texte)
    {
        ajoute(Constat::Portee::AffaiblitLeTheme, questionnaire, question, texte);
    }

    // The game lists the themes by the first 50 characters of their
    // description.
    static QString commeListee(const QString &description)
    {
        // Worked case: "  Les animaux  " is listed as "Les animaux"; two descriptions that match
        // in their first 50 trimmed characters look the same in the game's list.
        return description.trimmed().left(50);
    }

    void compareDescription(const Descripteur &descripteur)
    {
        const QString liste = commeListee(descripteur.description);
        // absolutePath() of the cleaned folder is its parent, so liste_themes scans this theme's
        // sibling themes.
        const QFileInfo ici(QDir::cleanPath(mTheme));
        for (const ThemeTrouve &autre : liste_themes(ici.absolutePath())) {
            const QFileInfo la(QDir::cleanPath(autre.dossier));
            // Canonical paths skip this very theme even when it is listed under another spelling
            // of its path.
            if (la.canonicalFilePath() == ici.canonicalFilePath()
                || commeListee(autre.descripteur.description) != liste)
                continue;
            affaiblit(0, 0, Textes::tr("Le thème « %1 » a la même description (« %2 ») : le jeu les "
                                       "montre comme deux thèmes identiques. Changez la description "
                                       "de l'un des deux.")
                                .arg(la.fileName(), liste));
        }
    }

    static QString nomQuestionnaire(int n, const QString &intitule)
    {
        // Worked case: nomQuestionnaire(3, " Animaux ") gives "Questionnaire 03 (Animaux)"; a
        // blank title leaves just "Questionnaire 03".
        QString nom = Textes::tr("Questionnaire %1").arg(deuxChiffres(n));
        if (!intitule.trimmed().isEmpty())
            nom += QStringLiteral(" (") + intitule.trimmed() + QLatin1Char(')');
        return nom;
    }

    void verifieQuestionnaire(int n, const LectureJeu &lecture)
    {
        const QString nom = nomQuestionnaire(n, lecture.intitule);
        // The count as the game takes it: the line's leading number.
        static const QRegularExpression nombreEnTete(QStringLiteral("^\\s*[+-]?[0-9]"));
        // A count below 1 is split by its line: "abc" gets the not-a-number message, while "0" or
        // "-2", which start with a number, get the message that quotes the value.
        if (lecture.nombre < 1 && !nombreEnTete.match(lecture.ligneNombre).hasMatch()) {
            cache(n, 0, Textes::tr("%1 : la première ligne, « %2 », n'est pas un nombre de questions")
                                .arg(nom, lecture.ligneNombre)
                            + cache_le_theme());
        } else if (lecture.nombre < 1) {
            cache(n, 0, Textes::tr("%1 : le nombre de questions vaut %2 (ouvrez-le et enregistrez-le "
                                   "dans l'éditeur)")
                                .arg(nom, QString::number(lecture.nombre))
                            + cache_le_theme());
        } else if (lecture.nombre > kQuestionsMax) {
            cache(n, 0, Textes::tr("%1 : il annonce %2 questions, le jeu n'en tire que 99 au plus")
                                .arg(nom, QString::number(lecture.nombre))
                            + cache_le_theme());
        }
        // Only blocks marked ferme count as questions the game can ask.
        int fermes = 0;
        for (const BlocJeu &b : lecture.blocs)
            fermes += b.ferme ? 1 : 0;
        const bool nombreLu = lecture.nombre >= 1;
        if (nombreLu && lecture.nombre <= kQuestionsMax && fermes < lecture.nombre) {
            // French puts a count of 0 or 1 in the singular, so only more than 1 takes the plural
            // sentence.
            cache(n, 0, (fermes > 1 ? Textes::tr("%1 : il annonce %2 questions mais n'en contient que %3 "
                                                 "complètes")
                                    : Textes::tr("%1 : il annonce %2 questions mais n'en contient que %3 "
                                                 "complète"))
                                .arg(nom, QString::number(lecture.nombre), QString::number(fermes))
                            + cache_le_theme());
        }
        // The questions the game asks: 1 to the count; with a count it cannot
        // use, every block, so the teacher sees them all at once. A block cut
        // by the end of the file was reported above with the count.
        const int posees = nombreLu ? std::min<int>({lecture.nombre, kQuestionsMax, fermes}) : fermes;
        for (int k = 1; k <= posees; ++k)
            verifieQuestion(n, k, nom, lecture.blocs.at(k - 1));
    }

    void verifieQuestion(int n, int k, const QString &nomQ, const BlocJeu &b)
    {
        //: The start of a fault of one question: "Questionnaire 01, question 3 : ".
        const QString debut = Textes::tr("%1, question %2 : ").arg(nomQ, QString::number(k));
        const FicheQuestion &f = b.fiche;
        if (f.question.trimmed().isEmpty())
            affaiblit(n, k, debut + Textes::tr("la question est vide."));
        // The game offers only the answers that are not blank, and none at
        // all without a right one.
        if (b.nbReponses < 1 || f.reponses[0].trimmed().isEmpty()) {
            // A question without a usable right answer gets no answer-count check, since the game
            // offers it no answers at all.
            affaiblit(n, k, debut + Textes::tr("la bonne réponse est vide."));
        } else {
            int fausses = 0;
            // Reads answer slots 1 to 4, and only those within nbReponses, so at most four wrong
            // answers are counted.
            for (int i = 1; i < std::min(b.nbReponses, 5); ++i)
                fausses += f.reponses[static_cast<size_t>(i)].trimmed().isEmpty() ? 0 : 1;
            // A stake of 1 offers 2 answers, 2 offers 3 and 3 offers 5.
            const QString combien = fausses == 0   ? Textes::tr("aucune mauvaise réponse")
                                    : fausses == 1 ? Textes::tr("1 seule mauvaise réponse")
                                                   : Textes::tr("%1 mauvaises réponses").arg(fausses);
            const QString mises = fausses == 0   ? Textes::tr("aucune mise ne peut la poser en entier.")
                                  : fausses == 1 ? Textes::tr("une mise de 2 ou de 3 ne peut pas la poser en entier.")
                                                 : Textes::tr("une mise de 3 ne peut pas la poser en entier.");
            // Worked case: 1 wrong answer gives "1 seule mauvaise réponse au lieu de 4" and names
            // stakes 2 and 3; four wrong answers give no fault.
            if (fausses < 4)
                affaiblit(n, k, debut + Textes::tr("%1 au lieu de 4 ; %2").arg(combien, mises));
        }
        // The media checks below read files, which the game's listing leaves out.
        if (!mOptions.medias)
            return;
        struct Media
        {
            const QString *nom;
            const char *quoi;
            bool image;
            const QString *texte; // what a voice in that field says
        };
        // Only sounds carry a text, the field a generated voice would have spoken, so only they
        // are checked for a stale voice.
        const Media medias[] = {
            {&f.image, QT_TRANSLATE_NOOP("Verification", "l'image"), true, nullptr},
            {&f.son, QT_TRANSLATE_NOOP("Verification", "le son"), false, &f.question},
            {&f.imageAide, QT_TRANSLATE_NOOP("Verification", "l'image d'aide"), true, nullptr},
            {&f.sonAide, QT_TRANSLATE_NOOP("Verification", "le son d'aide"), false, &f.texteAide},
            {&f.imageExplication, QT_TRANSLATE_NOOP("Verification", "l'image d'explication"), true,
             nullptr},
            {&f.sonExplication, QT_TRANSLATE_NOOP("Verification", "le son d'explication"), false,
             &f.texteExplication},
        };
        for (const Media &m : medias) {
            const QString &nomMedia = *m.nom;
            if (nomMedia.trimmed().isEmpty())
                continue;
            //: What names a picture or a sound of a question: "l'image « chat.bmp »".
            const QString cite = Textes::tr("%1 « %2 »").arg(Textes::tr(m.quoi), nomMedia);
            // A name that is not a plain file name of the theme is reported and not looked up.
            if (!nom_media_sur(nomMedia)) {
                affaiblit(n, k, debut + cite
                                    + Textes::tr(" n'est pas un simple nom de fichier du thème, le jeu l'ignore."));
                continue;
            }
            const QString sous = m.image ? dossierImages() : dossierSon();
            const QString chemin = chemin_media(mTheme, sous, nomMedia);
            if (!fichier_existe(chemin)) {
                affaiblit(n, k, debut + cite + Textes::tr(" manque dans le dossier ")
                                    + sous.chopped(1) + QLatin1Char('.'));
                continue;
            }
            // Readability of pictures is checked only when the caller gives a way to load them;
            // otherwise a picture is only looked for.
            if (m.image && mOptions.imageLisible && !mOptions.imageLisible(chemin))
                affaiblit(n, k, debut + cite + Textes::tr(" ne peut pas être lue."));
            // A sound that cannot be played is not also checked for a stale voice, because of the
            // else.
            if (!m.image && duree_wav(chemin) < 0)
                affaiblit(n, k, debut + cite + Textes::tr(" ne peut pas être joué."));
            else if (m.texte && voix_perimee(chemin, *m.texte))
                affaiblit(n, k, debut + cite
                                    + Textes::tr(" est une voix qui dit encore l'ancien texte : refaites-la "
                                                     "(« Faire parler le questionnaire »)."));
        }
    }

    QString mTheme;
    const OptionsVerification &mOptions;
    VerificationTheme mResultat;
};

} // namespace

bool VerificationTheme::offert() const
{
    // True when no fault hides the theme, which includes an empty list.
    return std::none_of(constats.begin(), constats.end(), [](const Constat &c) {
        return c.portee == Constat::Portee::CacheLeTheme;
    });
}

QString theme_pret()
{
    return Textes::tr("Ce thème est prêt pour le jeu.");
}

QStringList VerificationTheme::lignes() const
{
    // An empty list gives the single ready line instead of no lines.
    if (constats.isEmpty())
        return {theme_pret()};
    QStringList l;
    for (const Constat &c : constats)
        l.append(c.texte);
    return l;
}

VerificationTheme verifie_theme(const QString &dossierTheme, const OptionsVerification &options)
{
    // The Verificateur lives only for this call, which is why holding the options by reference is
    // enough.
    return Verificateur(dossierTheme, options).verifie();
}

bool theme_jouable(const QString &dossierTheme)
{
    OptionsVerification options;
    // Without media and with every callback left empty, only the faults the game's listing depends
    // on are checked.
    options.medias = false;
    return verifie_theme(dossierTheme, options).offert();
}

} // namespace kav

/*
 * Turns a question bank, as bytes or a file, into questions written into an open questionnaire,
 * plus a report of what was kept, cut or left aside. Input that looks like XML goes to lit_moodle.
 * Other input is decoded by decode_texte_importe, its format is guessed by detecte_format, and
 * lit_gift, lit_aiken or lit_csv turn it into drafts. importe_lecture runs each draft through
 * adapte, which keeps one right answer and at most four wrong ones, and stores each kept card in
 * the next free place. RapportImport::texte then renders the record as lines of text, warnings
 * included.
 */
#include "formats/importquestions.h"

#include "controle/controlemedia.h"
#include "questionnaire/questionnaireouvert.h"
#include "formats/textesimport.h"

#include "core/codage1252.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/horscodage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QCoreApplication>

#include <algorithm>

namespace kav {

namespace {

using Genre = BrouillonQuestion::Genre;

// A question bank is a few hundred kilobytes; anything far bigger is not one,
// and is refused before it is read into memory.
constexpr qint64 kTailleMax = 16 * 1024 * 1024;

// ---- Detection ----

int lignes_avec(const QStringList &lignes, QChar c)
{
    // Counts lines that hold c at least once, not how many times it appears: "a;b;c" adds 1.
    // detecte_format compares this count with half the non-blank lines.
    int n = 0;
    for (const QString &l : lignes)
        n += l.contains(c) ? 1 : 0;
    return n;
}

} // namespace

// Returns the text with every line end made '\n', and writes the encoding's name to encodage when
// it is not null. A UTF-8 BOM is stripped. Either UTF-16 BOM selects the UTF-16 decoder. Otherwise
// the whole input is tried as UTF-8, and if any sequence is invalid each line is decoded on its
// own.
QString decode_texte_importe(const QByteArray &octets, QString *encodage)
{
    QString texte;
    QString nom;
    if (octets.startsWith("\xEF\xBB\xBF")) {
        texte = QString::fromUtf8(octets.mid(3));
        nom = QStringLiteral("UTF-8");
    } else if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF")) {
        // Both byte orders go to the same decoder, which is handed the whole input with its BOM.
        QStringDecoder d(QStringDecoder::Utf16);
        texte = d.decode(octets);
        nom = QStringLiteral("UTF-16");
    } else {
        QStringDecoder d(QStringDecoder::Utf8);
        texte = d.decode(octets);
        nom = QStringLiteral("UTF-8");
        if (d.hasError()) {
            // Banks pasted together from several sources mix the two: each
            // line is decoded by itself, UTF-8 when it reads as such.
            texte.clear();
            bool utf8 = false;
            bool windows = false;
            // Splitting on '\n' leaves any '\r' at the end of each piece, and the '\n' is put back
            // between pieces, so line structure survives until the '\r' is dealt with after the
            // decoding.
            const QList<QByteArray> lignes = octets.split('\n');
            for (qsizetype i = 0; i < lignes.size(); ++i) {
                const QByteArray &ligne = lignes.at(i);
                if (i > 0)
                    texte += QLatin1Char('\n');
                QStringDecoder u(QStringDecoder::Utf8);
                const QString lue = u.decode(ligne);
                // Pure ASCII lines read the same in both encodings, so only a non-ASCII line that
                // decodes cleanly counts as evidence of UTF-8.
                const bool ascii = std::all_of(ligne.begin(), ligne.end(), [](char c) { return (c & 0x80) == 0; });
                if (!u.hasError()) {
                    texte += lue;
                    utf8 = utf8 || !ascii;
                } else {
                    texte += decode1252(ligne);
                    windows = true;
                }
            }
            // The mixed name is reported only when at least one non-ASCII line read as UTF-8 and
            // at least one line did not.
            nom = utf8 && windows ? QCoreApplication::translate("ImportQuestions", "UTF-8 et Windows-1252 selon les lignes")
                                  : QStringLiteral("Windows-1252");
        }
    }
    // "\r\n" must go before lone '\r': in the other order "a\r\nb" would become "a\n\nb", adding a
    // blank line.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (encodage)
        *encodage = nom;
    return texte;
}

// Guesses the format from the non-blank lines, and uses the file's extension only to break a tie
// or when no cue is found. Aiken needs at least one ANSWER line and at least as many lettered
// choices as ANSWER lines. GIFT needs a $CATEGORY or "::" line, or a '}' after some '{'. CSV needs
// at least half the lines to hold a tab, or half a ';', or half a ','.
FormatImport detecte_format(const QString &texte, const QString &nomFichier)
{
    static const QRegularExpression reponseAiken(QStringLiteral("^\\s*ANSWER\\s*:\\s*[A-Za-z]"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression choixAiken(QStringLiteral("^\\s*[A-Za-z]\\s*[.)]\\s"));
    // Blank lines are dropped so they do not weigh in the half-of-lines count for CSV.
    QStringList lignes;
    for (const QString &l : texte.split(QLatin1Char('\n'))) {
        if (!l.trimmed().isEmpty())
            lignes.append(l);
    }
    int reponses = 0;
    int choix = 0;
    bool gift = false;
    bool ouverte = false;
    for (const QString &l : std::as_const(lignes)) {
        // A line matching ANSWER is not also counted as a choice.
        if (reponseAiken.match(l).hasMatch())
            ++reponses;
        else if (choixAiken.match(l).hasMatch())
            ++choix;
        const QString t = l.trimmed();
        // Lines starting with "//" still count toward the Aiken tally above, but they give no GIFT
        // cue.
        if (t.startsWith(QLatin1String("//")))
            continue;
        if (t.startsWith(QLatin1String("$CATEGORY"), Qt::CaseInsensitive)
            || t.startsWith(QLatin1String("::")))
            gift = true;
        // ouverte is never reset, so a '{' on one line and a '}' on a later line are enough for
        // GIFT. Only the characters returned by protege_gift for the line are scanned.
        for (const QChar c : protege_gift(l)) {
            if (c == QLatin1Char('{'))
                ouverte = true;
            else if (c == QLatin1Char('}') && ouverte)
                gift = true;
        }
    }
    // For example, 3 ANSWER lines with 12 choice lines give Aiken, while 3 ANSWER lines with 2
    // choice lines do not. Text with no ANSWER line is never Aiken.
    const bool aiken = reponses > 0 && choix >= reponses;
    // Rounds up: 7 lines give 4 and 8 lines give 4. Each separator is tried on its own, and one
    // reaching half is enough.
    const int moitie = (lignes.size() + 1) / 2;
    const bool csv = !lignes.isEmpty()
        && (lignes_avec(lignes, QLatin1Char('\t')) >= moitie
            || lignes_avec(lignes, QLatin1Char(';')) >= moitie
            || lignes_avec(lignes, QLatin1Char(',')) >= moitie);

    const QString extension = QFileInfo(nomFichier).suffix().toLower();
    FormatImport indice = FormatImport::Inconnu;
    if (extension == QLatin1String("gift"))
        indice = FormatImport::Gift;
    else if (extension == QLatin1String("csv") || extension == QLatin1String("tsv")
             || extension == QLatin1String("tab"))
        indice = FormatImport::Csv;
    else if (extension == QLatin1String("aiken"))
        indice = FormatImport::Aiken;

    // The extension wins only when several formats fit and it names one of them. Otherwise the
    // fixed order Aiken, GIFT, CSV applies. For example, comma-separated lines with braces fit
    // both GIFT and CSV: a .csv name gives Csv, and any other name gives Gift.
    const int candidats = (aiken ? 1 : 0) + (gift ? 1 : 0) + (csv ? 1 : 0);
    if (candidats > 1 && indice != FormatImport::Inconnu) {
        if ((indice == FormatImport::Aiken && aiken) || (indice == FormatImport::Gift && gift)
            || (indice == FormatImport::Csv && csv))
            return indice;
    }
    if (aiken)
        return FormatImport::Aiken;
    if (gift)
        return FormatImport::Gift;
    if (csv)
        return FormatImport::Csv;
    // With no cue, a non-empty text takes the extension's format, and the chosen reader then
    // decides whether it holds anything. An empty text is Inconnu whatever the name.
    return lignes.isEmpty() ? FormatImport::Inconnu : indice;
}

// XML is sniffed from the first 4096 bytes before any decoding. lit_moodle's result is returned as
// it is, so the empty-result check below applies only to the text formats.
LectureImport lit_import(const QByteArray &octets, const QString &nomFichier)
{
    if (ressemble_xml(octets.left(4096)))
        return lit_moodle(octets);
    LectureImport l;
    const QString texte = decode_texte_importe(octets, &l.encodage);
    l.format = detecte_format(texte, nomFichier);
    switch (l.format) {
    case FormatImport::Gift:
        l.brouillons = lit_gift(texte);
        break;
    case FormatImport::Aiken:
        l.brouillons = lit_aiken(texte);
        break;
    case FormatImport::Csv:
        l.brouillons = lit_csv(texte, &l.entete);
        break;
    // detecte_format never returns Moodle. The case sits with Inconnu so that the switch covers
    // every value.
    case FormatImport::Moodle:
    case FormatImport::Inconnu:
        l.erreur = texte.trimmed().isEmpty()
            ? QCoreApplication::translate("ImportQuestions", "le fichier est vide")
            : QCoreApplication::translate("ImportQuestions", "ce n'est ni du GIFT, ni de l'Aiken, ni une liste CSV ou à tabulations");
        break;
    }
    // On this path, an empty erreur guarantees at least one draft.
    if (l.erreur.isEmpty() && l.brouillons.isEmpty())
        l.erreur = QCoreApplication::translate("ImportQuestions", "aucune question n'y a été trouvée");
    return l;
}

// Decides whether a draft fits a card of one right answer and up to four wrong ones, and builds
// that card. Only Choix drafts can be kept. Each refusal records raison and returns before prise
// is set. A kept card starts from the draft's complements. The question, the first right answer
// and the first four non-blank wrong answers are then written over it. Cuts are noted in
// raccourcie, and feedback with no field goes to retoursSansPlace.
QuestionAdaptee adapte(const BrouillonQuestion &b)
{
    QuestionAdaptee a;
    // Returns a copy of a, so each refusal ends adapte with the reason set and nothing else filled
    // in.
    auto refuse = [&a](const QString &raison) {
        a.raison = raison;
        return a;
    };
    switch (b.genre) {
    case Genre::Description:
        return refuse(QCoreApplication::translate("ImportQuestions", "texte sans réponses : rien à choisir"));
    case Genre::Ouverte:
        return refuse(QCoreApplication::translate("ImportQuestions", "question ouverte : pas de réponse à choisir"));
    case Genre::Numerique:
        return refuse(QCoreApplication::translate("ImportQuestions", "question numérique : un nombre à taper, pas de réponse à choisir"));
    case Genre::ReponseCourte:
        return refuse(QCoreApplication::translate("ImportQuestions", "réponse courte à taper : pas de réponse fausse à proposer"));
    case Genre::Appariement:
        return refuse(QCoreApplication::translate("ImportQuestions", "question d'appariement : des paires à relier, pas une réponse à choisir"));
    case Genre::Illisible:
    case Genre::NonPris:
        // These two kinds carry their own reason, taken from motif.
        return refuse(b.motif);
    case Genre::Choix:
        break;
    }
    if (b.question.trimmed().isEmpty())
        return refuse(QCoreApplication::translate("ImportQuestions", "question sans texte"));
    // Only the first right answer is checked. Partial-credit answers never count as right: when
    // some exist, the refusal says so.
    if (b.justes.isEmpty() || b.justes.first().trimmed().isEmpty()) {
        if (b.partielles > 0)
            return refuse(QCoreApplication::translate("ImportQuestions", "plusieurs réponses justes en partie seulement : "
                                         "aucune n'est entièrement juste"));
        return refuse(QCoreApplication::translate("ImportQuestions", "pas de réponse juste"));
    }
    // A blank wrong answer (an Aiken choice with no text after its letter) is
    // no answer: kept, it would stand as an empty answer in the block.
    QStringList fausses;
    // Blank wrong answers are dropped before the count, so "A. text" followed by a bare "B." is
    // refused for having no wrong answer.
    for (const QString &r : b.fausses) {
        if (!r.trimmed().isEmpty())
            fausses.append(r);
    }
    if (fausses.isEmpty())
        return refuse(QCoreApplication::translate("ImportQuestions", "pas de réponse fausse : il en faut au moins une"));

    a.prise = true;
    FicheQuestion &f = a.fiche;
    // complements goes in first so the assignments below override its question and answers, while
    // its other fields, such as media names, stay.
    f = b.complements;
    f.question = b.question;
    f.reponses[0] = b.justes.first();
    // reponses[0] holds the right answer and slots 1 to 4 the wrong ones. For example, 6 non-blank
    // wrong answers give gardees 4 and nbReponses 5, and the report notes 2 too many. A single
    // wrong answer gives nbReponses 2.
    const qsizetype gardees = std::min<qsizetype>(fausses.size(), 4);
    for (qsizetype i = 0; i < gardees; ++i)
        f.reponses[static_cast<size_t>(i + 1)] = fausses.at(i);
    a.nbReponses = static_cast<int>(1 + gardees);

    // The explanation is shown after a wrong answer: never the right
    // answer's feedback.
    using Retour = BrouillonQuestion::Retour;
    // Marks each feedback used in the explanation, so it is not listed again as having no place.
    QList<bool> place(b.retours.size(), false);
    QString explication;
    // Order of choice: the general feedback first. For true/false, the feedback on the wrong side
    // comes next. Otherwise, one text shared by every wrong answer.
    if (!b.retourGeneral.trimmed().isEmpty()) {
        explication = b.retourGeneral;
    } else if (b.vraiFaux) {
        // When several feedbacks are Fausse, the last one's text is kept, and every one of them is
        // marked as placed.
        for (qsizetype i = 0; i < b.retours.size(); ++i) {
            if (b.retours.at(i).sorte == Retour::Sorte::Fausse) {
                explication = b.retours.at(i).texte;
                place[i] = true;
            }
        }
    } else {
        // The same feedback on every wrong answer, blank ones aside.
        QList<qsizetype> desFausses;
        for (qsizetype i = 0; i < b.retours.size(); ++i) {
            if (b.retours.at(i).sorte == Retour::Sorte::Fausse && !b.retours.at(i).reponse.trimmed().isEmpty())
                desFausses.append(i);
        }
        // The count is compared with every wrong answer in the draft, blank ones included. For
        // example, 3 wrong answers that each carry the same text give that text. If one lacks
        // feedback or has a different text, none is used and all three are listed as having no
        // place.
        bool commun = !desFausses.isEmpty() && desFausses.size() == b.fausses.size();
        for (const qsizetype i : std::as_const(desFausses))
            commun = commun && b.retours.at(i).texte == b.retours.at(desFausses.first()).texte;
        if (commun) {
            explication = b.retours.at(desFausses.first()).texte;
            for (const qsizetype i : std::as_const(desFausses))
                place[i] = true;
        }
    }
    // The complements' explanation is appended straight after the chosen feedback, with no
    // separator.
    if (!b.complements.texteExplication.trimmed().isEmpty())
        explication += b.complements.texteExplication;
    f.texteExplication = explication;
    // Each feedback not used becomes one report line naming its kind, its answer and its text, the
    // text passed through sur_une_ligne.
    for (qsizetype i = 0; i < b.retours.size(); ++i) {
        if (place.at(i))
            continue;
        const Retour &r = b.retours.at(i);
        const QString sorte = r.sorte == Retour::Sorte::Juste       ? QCoreApplication::translate("ImportQuestions", "réponse juste")
                              : r.sorte == Retour::Sorte::Partielle ? QCoreApplication::translate("ImportQuestions", "réponse juste en partie")
                                                                    : QCoreApplication::translate("ImportQuestions", "réponse fausse");
        a.retoursSansPlace.append(QCoreApplication::translate("ImportQuestions", "%1 « %2 » : « %3 »")
                                      .arg(sorte, r.reponse, sur_une_ligne(r.texte)));
    }

    // Feedback the reader could not tie to an answer is passed on as it is.
    a.retoursSansPlace += b.autresRetours;

    // For example, 3 right answers give n = 2, which reads "2 autres réponses justes".
    if (b.justes.size() > 1) {
        const qsizetype n = b.justes.size() - 1;
        a.raccourcie.append(
            (n == 1 ? QCoreApplication::translate("ImportQuestions", "1 autre réponse juste : gardée la première seulement")
                    : QCoreApplication::translate("ImportQuestions", "%1 autres réponses justes : gardée la première seulement").arg(n)));
    }
    if (b.partielles > 0) {
        a.raccourcie.append(b.partielles == 1
                                ? QCoreApplication::translate("ImportQuestions", "1 réponse juste en partie : laissée de côté")
                                : QCoreApplication::translate("ImportQuestions", "%1 réponses justes en partie : laissées de côté")
                                      .arg(b.partielles));
    }
    // Counts only non-blank wrong answers: 6 of them give n = 2.
    if (fausses.size() > 4) {
        const qsizetype n = fausses.size() - 4;
        a.raccourcie.append(n == 1
                                ? QCoreApplication::translate("ImportQuestions", "1 réponse fausse de trop : gardées les 4 premières")
                                : QCoreApplication::translate("ImportQuestions", "%1 réponses fausses de trop : gardées les 4 premières")
                                      .arg(n));
    }
    if (!b.horsColonnes.isEmpty()) {
        a.raccourcie.append(QCoreApplication::translate("ImportQuestions", "cellules au-delà de la colonne de l'explication, "
                                           "sans place dans le questionnaire : « %1 »")
                                .arg(b.horsColonnes.join(QCoreApplication::translate("ImportQuestions", " » ; « "))));
    }
    // Questionnaires are Windows-1252 files: a character it has no byte for
    // cannot be saved, so the teacher is told here, and the save names it
    // again with its replacement, if any.
    bool horsCodage = false;
    // Only the eight text fields of the card are checked, not media names. One or more offending
    // characters add a single note.
    for (const QString *t : {&f.question, &f.reponses[0], &f.reponses[1], &f.reponses[2], &f.reponses[3],
                             &f.reponses[4], &f.texteAide, &f.texteExplication})
        horsCodage = horsCodage || !hors_1252(*t).isEmpty();
    if (horsCodage)
        a.raccourcie.append(QCoreApplication::translate("ImportQuestions", "des caractères que le questionnaire ne peut pas garder : "
                                           "l'enregistrement les nommera, à remplacer ou à reformuler"));
    return a;
}

// Gives the format's name for the report. Only the CSV label goes through translation.
QString nom_format(FormatImport format)
{
    switch (format) {
    case FormatImport::Gift:
        return QStringLiteral("GIFT");
    case FormatImport::Aiken:
        return QStringLiteral("Aiken");
    case FormatImport::Csv:
        return QCoreApplication::translate("ImportQuestions", "liste CSV ou à tabulations");
    case FormatImport::Moodle:
        return QStringLiteral("Moodle XML");
    case FormatImport::Inconnu:
        break;
    }
    return QStringLiteral("inconnu");
}

// Builds the report as one text ending in '\n'. With an error, only the file line and the error
// are written. Otherwise the lines are, in order: format and encoding, the header row if any, the
// counts, the questionnaire and media lists, each kept question with its notes, and the questions
// left aside with their reasons. Warnings follow about places the game never reads and about cards
// too short for a stake of 3 or 2, then the theme check.
QString RapportImport::texte() const
{
    // Quotes the start of a question, with a placeholder when it has no text.
    auto debutCite = [](const Entree &e) {
        QString d = e.debut;
        if (d.isEmpty())
            d = QCoreApplication::translate("kav::RapportImport", "(sans texte)");
        return QCoreApplication::translate("kav::RapportImport", "« %1 »").arg(d);
    };
    QStringList l;
    l << QCoreApplication::translate("kav::RapportImport", "Importation du fichier « %1 »").arg(nomFichier);
    if (!erreur.isEmpty()) {
        l << QCoreApplication::translate("kav::RapportImport", "Rien n'a été importé : %1.").arg(erreur);
        return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    l << QCoreApplication::translate("kav::RapportImport", "Format : %1, texte en %2.").arg(nom_format(format), encodage);
    // A row of 0 means no header row was taken. Blank cells are left out of the quote.
    if (entete.ligne > 0) {
        QStringList cellules;
        for (const QString &c : entete.cellules) {
            if (!c.trimmed().isEmpty())
                cellules << sur_une_ligne(c);
        }
        l << QCoreApplication::translate("kav::RapportImport", "Ligne %1 prise pour l'en-tête des colonnes, non importée : « %2 ».")
                 .arg(entete.ligne)
                 .arg(cellules.join(QStringLiteral(" ; ")));
    }
    l << QCoreApplication::translate("kav::RapportImport", "%1 question(s) prise(s), %2 laissée(s) de côté.")
             .arg(prises.size())
             .arg(laissees.size());
    if (!questionnaires.isEmpty())
        l << QString() << QCoreApplication::translate("kav::RapportImport", "Un questionnaire par catégorie :") << questionnaires;
    if (!mediasEcrits.isEmpty())
        l << QString() << QCoreApplication::translate("kav::RapportImport", "Images et sons rangés dans le thème :") << mediasEcrits;
    l << QString() << QCoreApplication::translate("kav::RapportImport", "Questions prises :");
    if (prises.isEmpty())
        l << QCoreApplication::translate("kav::RapportImport", "  aucune");
    // "place 3", or "questionnaire 04, place 3" when the import filled several.
    auto placeDe = [](const Entree &e) {
        const QString place = QCoreApplication::translate("kav::RapportImport", "place %1").arg(e.place);
        // A questionnaire number above 0 is padded to two digits: questionnaire 4, place 3 gives
        // "questionnaire 04, place 3".
        return e.questionnaire > 0
            ? QCoreApplication::translate("kav::RapportImport", "questionnaire %1, ").arg(e.questionnaire, 2, 10, QLatin1Char('0')) + place
            : place;
    };
    for (const Entree &e : prises) {
        l << QCoreApplication::translate("kav::RapportImport", "  %1 (ligne %2) : %3").arg(placeDe(e)).arg(e.ligne).arg(debutCite(e));
        for (const QString &r : e.raccourcie)
            l << QCoreApplication::translate("kav::RapportImport", "      raccourcie : ") + r;
        for (const QString &m : e.medias)
            l << QCoreApplication::translate("kav::RapportImport", "      média : ") + m;
        for (const QString &m : e.marqueurs)
            l << QCoreApplication::translate("kav::RapportImport", "      texte : ") + m;
        for (const QString &r : e.retoursSansPlace)
            l << QCoreApplication::translate("kav::RapportImport", "      commentaire sans place (à recopier si besoin) : ") + r;
    }
    if (!laissees.isEmpty()) {
        l << QString() << QCoreApplication::translate("kav::RapportImport", "Questions laissées de côté :");
        for (const Entree &e : laissees)
            l << QCoreApplication::translate("kav::RapportImport", "  ligne %1 : %2 : %3").arg(e.ligne).arg(debutCite(e), e.raison);
    }
    // Finds the lowest and highest place past kQuestionsLuesParLeJeu among kept questions, with 0
    // meaning none. The sentence then gives a range, which can span places not filled by this
    // import.
    int premiereNonLue = 0;
    int derniereNonLue = 0;
    for (const Entree &e : prises) {
        if (e.place > kQuestionsLuesParLeJeu) {
            premiereNonLue = premiereNonLue == 0 ? e.place : std::min(premiereNonLue, e.place);
            derniereNonLue = std::max(derniereNonLue, e.place);
        }
    }
    if (premiereNonLue > 0) {
        const QString places = premiereNonLue == derniereNonLue
            ? QCoreApplication::translate("kav::RapportImport", "la question importée à la place %1").arg(premiereNonLue)
            : QCoreApplication::translate("kav::RapportImport", "les questions importées aux places %1 à %2").arg(premiereNonLue).arg(derniereNonLue);
        l << QString()
          << QCoreApplication::translate("kav::RapportImport", "Attention : le jeu ne lit que les %1 premières questions d'un questionnaire ; "
                            "il ne posera jamais %2.")
                 .arg(kQuestionsLuesParLeJeu)
                 .arg(places);
    }
    QStringList incompletes;
    for (const Entree &e : prises) {
        // Kept cards hold 2 to 5 answers, so every card under 5 is listed here. A card with
        // exactly 2 is listed again below.
        if (e.nbReponses < 5)
            incompletes << QCoreApplication::translate("kav::RapportImport", "  %1 : %2 : %3 réponses")
                               .arg(placeDe(e))
                               .arg(debutCite(e))
                               .arg(e.nbReponses);
    }
    if (!incompletes.isEmpty()) {
        l << QString()
          << QCoreApplication::translate("kav::RapportImport", "Questions qu'une mise de 3 ne peut pas poser en entier "
                            "(il lui faut cinq réponses) :");
        l << incompletes;
    }
    // Two answers only (a typed answer with one wrong answer to offer): a
    // stake of 2 shows three.
    QStringList deuxSeules;
    for (const Entree &e : prises) {
        if (e.nbReponses < 3)
            deuxSeules << QStringLiteral("  %1 : %2").arg(placeDe(e), debutCite(e));
    }
    if (!deuxSeules.isEmpty()) {
        l << QString()
          << QCoreApplication::translate("kav::RapportImport", "Questions qu'une mise de 2 ne peut pas poser en entier non plus "
                            "(il lui faut trois réponses) :");
        l << deuxSeules;
    }
    if (!verification.isEmpty())
        l << QString() << verification;
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Heads the theme check according to whether the questionnaire is already saved. A ready theme
// gets a single line. Otherwise a line says whether the game still offers the theme, followed by
// each finding indented.
QStringList lignes_verification_import(const VerificationTheme &v, bool enregistre)
{
    QStringList l;
    l << (enregistre ? QCoreApplication::translate("ImportQuestions", "Vérification du thème, le questionnaire enregistré :")
                     : QCoreApplication::translate("ImportQuestions", "Vérification du thème, une fois le questionnaire enregistré :"));
    if (v.pret())
        l << QStringLiteral("  ") + theme_pret();
    else if (v.offert())
        l << QCoreApplication::translate("ImportQuestions", "  Le jeu propose ce thème, mais ces points l'affaiblissent :");
    else
        l << QCoreApplication::translate("ImportQuestions", "  Le jeu ne propose pas ce thème tant que ces points demeurent :");
    if (!v.pret()) {
        for (const Constat &c : v.constats)
            l << QStringLiteral("    ") + c.texte;
    }
    return l;
}

// For each of the card's six media names that is not blank, gives at most one line. The checks run
// in order and the first failure wins: not a plain name according to nom_media_sur, missing from
// the sound or image folder, or refused by media_lisible.
QStringList medias_inutilisables(const FicheQuestion &f, const QString &dossierTheme)
{
    struct Media
    {
        const QString *nom;
        const char *quoi;
        bool son;
    };
    // QT_TRANSLATE_NOOP only marks these strings for translation. The lookup happens when each one
    // is quoted, under the same context.
    const Media medias[] = {{&f.image, QT_TRANSLATE_NOOP("ImportQuestions", "l'image"), false},
                            {&f.son, QT_TRANSLATE_NOOP("ImportQuestions", "le son"), true},
                            {&f.imageAide, QT_TRANSLATE_NOOP("ImportQuestions", "l'image d'aide"), false},
                            {&f.sonAide, QT_TRANSLATE_NOOP("ImportQuestions", "le son d'aide"), true},
                            {&f.imageExplication, QT_TRANSLATE_NOOP("ImportQuestions", "l'image d'explication"), false},
                            {&f.sonExplication, QT_TRANSLATE_NOOP("ImportQuestions", "le son d'explication"), true}};
    QStringList l;
    for (const Media &m : medias) {
        if (m.nom->trimmed().isEmpty())
            continue;
        const QString cite = QCoreApplication::translate("ImportQuestions", "%1 « %2 »")
                                 .arg(QCoreApplication::translate("ImportQuestions", m.quoi), *m.nom);
        const QString sous = m.son ? dossierSon() : dossierImages();
        if (!nom_media_sur(*m.nom)) {
            l << cite + QCoreApplication::translate("ImportQuestions", " n'est pas un simple nom de fichier du thème");
            continue;
        }
        const QString chemin = chemin_media(dossierTheme, sous, *m.nom);
        if (!fichier_existe(chemin))
            l << cite + QCoreApplication::translate("ImportQuestions", " manque dans le dossier ") + sous.chopped(1);
        else if (!media_lisible(chemin, m.son))
            l << cite + (m.son ? QCoreApplication::translate("ImportQuestions", " ne peut pas être joué") : QCoreApplication::translate("ImportQuestions", " ne peut pas être lue"));
    }
    return l;
}

// Reads the bytes and imports them in one call, passing no PlaceurMedias to importe_lecture.
RapportImport importe_questions(const QByteArray &octets, const QString &nomFichier,
                                QuestionnaireOuvert &questionnaire, const QString &dossierTheme)
{
    return importe_lecture(lit_import(octets, nomFichier), nomFichier, questionnaire, dossierTheme);
}

// Copies the reading's format, encoding, error and header into the report, then adapts each draft.
// A refused draft is left aside with its reason. A kept one goes to the first free place at or
// after the last place used. place is not advanced after a write, so the next search starts there
// and moves on only if occupee reports that place taken.
RapportImport importe_lecture(const LectureImport &lecture, const QString &nomFichier,
                              QuestionnaireOuvert &questionnaire, const QString &dossierTheme,
                              PlaceurMedias *medias)
{
    RapportImport rapport;
    rapport.nomFichier = nomFichier;
    rapport.format = lecture.format;
    rapport.encodage = lecture.encodage;
    rapport.erreur = lecture.erreur;
    rapport.entete = lecture.entete;
    int place = 1;
    for (const BrouillonQuestion &b : lecture.brouillons) {
        const QuestionAdaptee a = adapte(b);
        RapportImport::Entree e;
        e.ligne = b.ligne;
        // Long questions are cut to 57 characters plus "...", so a quote is never longer than 60.
        e.debut = b.question.size() > 60 ? b.question.left(57) + QStringLiteral("...") : b.question;
        e.raccourcie = a.raccourcie;
        e.nbReponses = a.nbReponses;
        e.retoursSansPlace = a.retoursSansPlace;
        if (!a.prise) {
            e.raison = a.raison;
            rapport.laissees.append(e);
            continue;
        }
        while (place <= QuestionnaireOuvert::kPlaces && questionnaire.occupee(place))
            ++place;
        // Once every place is taken, each remaining kept draft is still listed, with this reason.
        if (place > QuestionnaireOuvert::kPlaces) {
            e.raison = QCoreApplication::translate("ImportQuestions", "plus de place : les %1 places du questionnaire sont prises")
                           .arg(QuestionnaireOuvert::kPlaces);
            rapport.laissees.append(e);
            continue;
        }
        FicheQuestion fiche = a.fiche;
        e.medias = b.notesMedias;
        // The carried files are stored under names of the import's making,
        // written once the whole bank is read: they are not looked for yet.
        const bool joints = !b.joints.isEmpty() || lecture.format == FormatImport::Moodle;
        // The placer is called only when one is given and the draft carries files. It receives the
        // card and the media notes before the card is stored.
        if (medias && !b.joints.isEmpty())
            medias->place(b, fiche, e.medias);
        questionnaire.modifiable(place) = fiche;
        e.place = place;
        // The markers are computed from the local card, which holds the same content as the one
        // just stored.
        e.marqueurs = textes_comme_marqueurs(fiche);
        // Media are checked against the theme folder only when a folder is given.
        if (!dossierTheme.isEmpty() && !joints)
            e.medias += medias_inutilisables(fiche, dossierTheme);
        rapport.prises.append(e);
    }
    return rapport;
}

// Opens the file, sniffs XML from its first 4096 bytes and picks the size limit for that kind.
// peek leaves the read position at the start of the file.
LectureImport lit_fichier_import(const QString &chemin)
{
    LectureImport lecture;
    // The resolved path is used to open the file, while the name given to lit_import comes from
    // the path as passed in.
    QFile fichier(resoudre_chemin(chemin));
    if (!fichier.open(QIODevice::ReadOnly)) {
        lecture.erreur = QCoreApplication::translate("ImportQuestions", "le fichier ne peut pas être lu");
        return lecture;
    }
    const bool xml = ressemble_xml(fichier.peek(4096));
    const qint64 limite = xml ? kTailleMaxMoodle : kTailleMax;
    const QString tropGros = xml
        ? QCoreApplication::translate("ImportQuestions", "le fichier dépasse %1 Mo : bien trop gros pour une banque de questions, "
                         "même avec ses images et ses sons")
              .arg(kTailleMaxMoodle / (1024 * 1024))
        : QCoreApplication::translate("ImportQuestions", "le fichier est bien trop gros pour être une liste de questions");
    // Set before the size checks so that an oversized XML file's error still reports the Moodle
    // format. On success, lit_import's result replaces this reading.
    if (xml)
        lecture.format = FormatImport::Moodle;
    if (fichier.size() > limite) {
        lecture.erreur = tropGros;
        return lecture;
    }
    // Reading one byte past the limit catches a file that grew, or whose reported size was too
    // small. With the 16 MiB limit, getting 16 MiB + 1 bytes means the file is too big.
    const QByteArray octets = fichier.read(limite + 1);
    if (octets.size() > limite) {
        lecture.erreur = tropGros;
        return lecture;
    }
    return lit_import(octets, QFileInfo(chemin).fileName());
}

// Reads the file, then imports it under its bare file name, with no media placer.
RapportImport importe_fichier(const QString &chemin, QuestionnaireOuvert &questionnaire,
                              const QString &dossierTheme)
{
    return importe_lecture(lit_fichier_import(chemin), QFileInfo(chemin).fileName(), questionnaire,
                           dossierTheme);
}

} // namespace kav

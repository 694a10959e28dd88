/*
 * Imports a question bank file into a questionnaire. importe_fichier checks the size and reads the
 * bytes. importe_questions calls lit_import, which decodes the text, guesses the format, and
 * parses it into BrouillonQuestion drafts with lit_gift, lit_aiken or lit_csv. adapte then turns
 * each draft into a FicheQuestion with one right and up to four wrong answers, or into a reason
 * for refusal. Accepted questions fill the free places of the questionnaire in file order, and
 * every draft gets an entry in a RapportImport whose texte is the report shown to the teacher.
 */
#include "importquestions.h"

#include "controlemedia.h"
#include "exportgift.h"
#include "questionnaireouvert.h"

#include "core/codage1252.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/horscodage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace kav {

namespace {

using Genre = BrouillonQuestion::Genre;

// The line ending of every multi-line text stored in a question sheet; en_texte and
// lit_commentaire both end lines with it.
const QString kCrLf = QStringLiteral("\r\n");

// A question bank is a few hundred kilobytes; anything far bigger is not one,
// and is refused before it is read into memory.
constexpr qint64 kTailleMax = 16 * 1024 * 1024;

// ---- Text shapes ----

bool espace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r');
}

// One line: runs of spaces, tabs and line breaks become one space, and none
// is left at either end. Other spaces (the non-breaking one of French
// typography) are kept.
QString sur_une_ligne(const QString &texte)
{
    QString r;
    r.reserve(texte.size());
    bool blanc = false;
    for (const QChar c : texte) {
        if (espace(c)) {
            blanc = true;
            continue;
        }
        // A run of blanks becomes a space only when text comes before it and another character
        // follows, so runs at either end vanish: "  a \n b " gives "a b".
        if (blanc && !r.isEmpty())
            r += QLatin1Char(' ');
        blanc = false;
        r += c;
    }
    return r;
}

// A text of several lines in the block's form: every line ended by CR LF,
// blank lines at either end dropped, nothing at all for a blank text.
QString en_texte(const QString &texte)
{
    QStringList lignes = texte.split(QLatin1Char('\n'));
    for (QString &l : lignes) {
        // Trailing blanks, including a stray '\r', are cut from each line; leading ones are kept,
        // so indentation survives.
        while (!l.isEmpty() && espace(l.back()))
            l.chop(1);
    }
    while (!lignes.isEmpty() && lignes.first().trimmed().isEmpty())
        lignes.removeFirst();
    while (!lignes.isEmpty() && lignes.last().trimmed().isEmpty())
        lignes.removeLast();
    QString r;
    for (const QString &l : lignes)
        r += l + kCrLf;
    return r;
}

QString normalise_mot(const QString &texte)
{
    QString r;
    // NFD splits each accented letter into a base letter and a combining mark, and the marks are
    // dropped: " Réponse" gives "reponse".
    for (const QChar c : texte.trimmed().toLower().normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    }
    return r;
}

// ---- Markup ----

enum class Balisage { Brut, Html, Markdown };

QString depuis_html(QString s)
{
    // Line breaks, and the closing tags of paragraphs, blocks, list items, headings and table
    // rows, become newlines before all the other tags are removed, so that separate paragraphs
    // stay on separate lines.
    static const QRegularExpression fins(
        QStringLiteral("<\\s*br\\s*/?\\s*>|<\\s*/\\s*(p|div|li|h[1-6]|tr)\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression balises(QStringLiteral("<[^<>]*>"));
    s.replace(fins, QStringLiteral("\n"));
    s.remove(balises);
    // Entities are decoded only after the tags are gone, so a decoded "&lt;b&gt;" stays as text
    // and is not removed as a tag.
    static const QRegularExpression entites(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,8});"));
    QString r;
    qsizetype depuis = 0;
    auto it = entites.globalMatch(s);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        r += s.mid(depuis, m.capturedStart() - depuis);
        depuis = m.capturedEnd();
        const QString nom = m.captured(1);
        char32_t code = 0;
        // Numeric entities are read as hexadecimal or decimal; a named entity outside the six
        // listed leaves code at 0.
        if (nom.startsWith(QLatin1String("#x")) || nom.startsWith(QLatin1String("#X")))
            code = nom.mid(2).toUInt(nullptr, 16);
        else if (nom.startsWith(QLatin1Char('#')))
            code = nom.mid(1).toUInt();
        else if (nom == QLatin1String("amp"))
            code = '&';
        else if (nom == QLatin1String("lt"))
            code = '<';
        else if (nom == QLatin1String("gt"))
            code = '>';
        else if (nom == QLatin1String("quot"))
            code = '"';
        else if (nom == QLatin1String("apos"))
            code = '\'';
        else if (nom == QLatin1String("nbsp"))
            code = 0xA0;
        // Zero, codes past U+10FFFF and surrogate codes keep the entity as written: "&copy;" and
        // "&#0;" pass through unchanged.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            r += m.captured(0);
        else
            r += QString::fromUcs4(&code, 1);
    }
    r += s.mid(depuis);
    return r;
}

QString depuis_markdown(QString s)
{
    // Links and images keep only their label: "[voir](a.png)" gives "voir".
    static const QRegularExpression liens(QStringLiteral("!?\\[([^\\]\\n]*)\\]\\([^)\\n]*\\)"));
    static const QRegularExpression titres(QStringLiteral("(^|\\n)[ \\t]*#{1,6}[ \\t]+"));
    // Bold is handled before italics, so "**mot**" is not read as two single-star italics; the
    // content must start and end with a non-space.
    static const QRegularExpression gras(QStringLiteral("(\\*\\*|__)(\\S(?:.*?\\S)?)\\1"));
    // A single * or _ counts only when no letter, digit or star touches it from outside, so that a
    // name like un_deux_trois is left alone.
    static const QRegularExpression italique(QStringLiteral("(?<![\\w*])([*_])(\\S(?:[^\\n]*?\\S)?)\\1(?![\\w*])"));
    static const QRegularExpression code(QStringLiteral("`([^`\\n]*)`"));
    // Bullets and heading marks are removed only at the start of a line, keeping the line break
    // before them.
    static const QRegularExpression puces(QStringLiteral("(^|\\n)[ \\t]*[*+-][ \\t]+"));
    s.replace(liens, QStringLiteral("\\1"));
    s.replace(titres, QStringLiteral("\\1"));
    s.replace(gras, QStringLiteral("\\2"));
    s.replace(italique, QStringLiteral("\\2"));
    s.replace(code, QStringLiteral("\\1"));
    s.replace(puces, QStringLiteral("\\1"));
    return s;
}

QString en_clair(const QString &texte, Balisage balisage)
{
    switch (balisage) {
    case Balisage::Html:
        return depuis_html(texte);
    case Balisage::Markdown:
        return depuis_markdown(texte);
    case Balisage::Brut:
        break;
    }
    return texte;
}

// ---- GIFT ----

// The escaped characters stand in the private use area while the text is cut
// up, so that "\=" is never taken for the start of an answer.
const QString kEchappables = QStringLiteral("\\~=#{}:");
constexpr char16_t kReserve = 0xE000;

// Replaces each backslash escape with a reserved character chosen by its index in kEchappables, so
// "\=" becomes U+E002. A "\n" becomes a real line break, and any other backslash, or one at the
// end, is kept as it is.
QString protege(const QString &texte)
{
    QString r;
    r.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == QLatin1Char('\\') && i + 1 < texte.size()) {
            const QChar suivant = texte.at(i + 1);
            const qsizetype k = kEchappables.indexOf(suivant);
            if (k >= 0) {
                r += QChar(char16_t(kReserve + k));
                ++i;
                continue;
            }
            if (suivant == QLatin1Char('n')) {
                r += QLatin1Char('\n');
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}

// Turns each reserved character back into its bare character, without the backslash.
QString restaure(QString texte)
{
    for (qsizetype k = 0; k < kEchappables.size(); ++k)
        texte.replace(QChar(char16_t(kReserve + k)), kEchappables.at(k));
    return texte;
}

// Whether a line of the file (escapes protected) leaves an answer part open.
bool reste_ouverte(const QString &ligne, bool ouverte)
{
    // The last brace on the line decides: "{=a}" leaves it closed, while a lone "{" leaves it open
    // until a later line closes it.
    for (const QChar c : ligne) {
        if (c == QLatin1Char('{'))
            ouverte = true;
        else if (c == QLatin1Char('}'))
            ouverte = false;
    }
    return ouverte;
}

// Our own comments, written by the export: help text and media names.
bool lit_commentaire(const QString &ligne, FicheQuestion &complements)
{
    // Drops the "//" and a single following space before the tag is looked for.
    QString t = ligne.trimmed().mid(2);
    if (t.startsWith(QLatin1Char(' ')))
        t.remove(0, 1);
    // Tags are compared case-insensitively, followed by " :". A text field gathers one CR LF line
    // per comment; any other field is replaced, so the last such comment wins.
    for (const CommentaireGift &c : commentaires_gift()) {
        const QString tete = c.etiquette + QStringLiteral(" :");
        if (!t.startsWith(tete, Qt::CaseInsensitive))
            continue;
        QString valeur = t.mid(tete.size());
        if (valeur.startsWith(QLatin1Char(' ')))
            valeur.remove(0, 1);
        if (c.texte)
            complements.*(c.champ) += valeur + kCrLf;
        else
            complements.*(c.champ) = valeur.trimmed();
        return true;
    }
    return false;
}

struct ReponseGift
{
    double poids = 0;
    QString texte;
    QString retour;
};

QList<ReponseGift> decoupe_reponses(const QString &partie)
{
    // A leading weight such as "%50%" or "%-33,3%" replaces the default; a decimal comma is read
    // as a point.
    static const QRegularExpression poids(QStringLiteral("^\\s*%(-?[0-9]+(?:[.,][0-9]*)?)%"));
    QList<ReponseGift> reponses;
    qsizetype debut = -1;
    // Each answer runs from its marker up to the next '=' or '~'. Text before the first marker is
    // dropped, because debut is still -1 when it ends.
    auto termine = [&](qsizetype fin) {
        if (debut < 0)
            return;
        ReponseGift r;
        // An '=' marker gives 100 and a '~' gives 0, unless a weight follows.
        r.poids = partie.at(debut) == QLatin1Char('=') ? 100 : 0;
        QString t = partie.mid(debut + 1, fin - debut - 1);
        const QRegularExpressionMatch m = poids.match(t);
        if (m.hasMatch()) {
            r.poids = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            t.remove(0, m.capturedLength());
        }
        // The first '#' separates the answer text from its feedback.
        const qsizetype diese = t.indexOf(QLatin1Char('#'));
        if (diese >= 0) {
            r.retour = t.mid(diese + 1);
            t.truncate(diese);
        }
        r.texte = t;
        reponses.append(r);
    };
    for (qsizetype i = 0; i < partie.size(); ++i) {
        const QChar c = partie.at(i);
        if (c == QLatin1Char('=') || c == QLatin1Char('~')) {
            termine(i);
            debut = i;
        }
    }
    termine(partie.size());
    return reponses;
}

BrouillonQuestion lit_question_gift(const QString &bloc, int ligne)
{
    BrouillonQuestion b;
    b.ligne = ligne;
    // Escapes are protected before anything is cut, so that "\{" or "\~" is never taken for GIFT
    // syntax.
    QString p = protege(bloc).trimmed();
    if (p.startsWith(QLatin1String("::"))) {
        // A "::title::" at the start is dropped; without a closing "::" the text is kept whole.
        const qsizetype fin = p.indexOf(QLatin1String("::"), 2);
        if (fin >= 0)
            p = p.mid(fin + 2).trimmed();
    }
    Balisage balisage = Balisage::Brut;
    static const QRegularExpression format(QStringLiteral("^\\[(html|markdown|plain|moodle)\\]"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch f = format.match(p);
    if (f.hasMatch()) {
        const QString nom = f.captured(1).toLower();
        // Any tag other than html or markdown (plain, moodle) leaves the text as it is.
        balisage = nom == QLatin1String("html")       ? Balisage::Html
                   : nom == QLatin1String("markdown") ? Balisage::Markdown
                                                      : Balisage::Brut;
        p = p.mid(f.capturedLength());
    }
    auto ligne_claire = [balisage](const QString &t) {
        return sur_une_ligne(restaure(en_clair(t, balisage)));
    };
    auto texte_clair = [balisage](const QString &t) {
        return en_texte(restaure(en_clair(t, balisage)));
    };

    const qsizetype ouvre = p.indexOf(QLatin1Char('{'));
    // Text with no opening brace has no answers, so it is taken as a description.
    if (ouvre < 0) {
        b.genre = Genre::Description;
        b.question = ligne_claire(p);
        return b;
    }
    // The first '}' after the '{' closes the answers; anything after it is the rest of the
    // sentence.
    const qsizetype ferme = p.indexOf(QLatin1Char('}'), ouvre + 1);
    if (ferme < 0) {
        b.genre = Genre::Illisible;
        b.question = ligne_claire(p.left(ouvre));
        b.motif = QStringLiteral("l'accolade « { » des réponses n'est pas refermée");
        return b;
    }
    const QString avant = p.left(ouvre);
    const QString apres = p.mid(ferme + 1);
    // Answers in the middle of the sentence leave a gap to fill.
    b.question = apres.trimmed().isEmpty()
        ? ligne_claire(avant)
        : sur_une_ligne(restaure(en_clair(avant, balisage)) + QStringLiteral("_____")
                        + restaure(en_clair(apres, balisage)));

    QString partie = p.mid(ouvre + 1, ferme - ouvre - 1);
    // The "####" general feedback is cut off before the answers are looked at, so its '#'
    // characters do not split them.
    const qsizetype general = partie.indexOf(QLatin1String("####"));
    if (general >= 0) {
        b.retourGeneral = texte_clair(partie.mid(general + 4));
        partie.truncate(general);
    }
    const QString nette = partie.trimmed();
    // Empty braces "{}" make an open question.
    if (nette.isEmpty()) {
        b.genre = Genre::Ouverte;
        return b;
    }
    // "{#...}" makes a numeric question; its answers are not read.
    if (nette.startsWith(QLatin1Char('#'))) {
        b.genre = Genre::Numerique;
        return b;
    }
    const QStringList morceaux = nette.split(QLatin1Char('#'));
    const QString mot = morceaux.first().trimmed().toUpper();
    // "T", "TRUE", "F" and "FALSE" in any case build the "Vrai"/"Faux" pair, with the given value
    // as the right answer. Feedback parts are separated by '#'.
    if (mot == QLatin1String("T") || mot == QLatin1String("TRUE") || mot == QLatin1String("F")
        || mot == QLatin1String("FALSE")) {
        const bool vrai = mot.startsWith(QLatin1Char('T'));
        const QString v = QStringLiteral("Vrai");
        const QString fx = QStringLiteral("Faux");
        b.justes = {vrai ? v : fx};
        b.fausses = {vrai ? fx : v};
        // The first feedback is for a wrong answer, the second for the right one.
        if (morceaux.size() > 1 && !morceaux.at(1).trimmed().isEmpty())
            b.retoursFaux = 1;
        // The third part, when present, is the feedback for the right answer.
        if (morceaux.size() > 2)
            b.retourJuste = texte_clair(morceaux.at(2));
        return b;
    }
    // An '=' together with "->" means pairs to match.
    if (nette.contains(QLatin1Char('=')) && nette.contains(QLatin1String("->"))) {
        b.genre = Genre::Appariement;
        return b;
    }
    if (!nette.contains(QLatin1Char('~')) && !nette.contains(QLatin1Char('='))) {
        b.genre = Genre::Illisible;
        b.motif = QStringLiteral("les réponses ne commencent ni par « = » ni par « ~ »");
        return b;
    }
    const QList<ReponseGift> reponses = decoupe_reponses(nette);
    // Answers that are all marked '=' with no '~' make a short answer to type.
    if (!nette.contains(QLatin1Char('~'))) {
        b.genre = Genre::ReponseCourte;
        return b;
    }
    // A weight of 100 or more is right, and only the first right answer's feedback is kept. A
    // weight strictly between 0 and 100 is counted as partial. Zero or a negative weight is wrong,
    // unless its text is empty, in which case it is skipped.
    for (const ReponseGift &r : reponses) {
        const QString texte = ligne_claire(r.texte);
        if (r.poids >= 100) {
            if (b.justes.isEmpty())
                b.retourJuste = texte_clair(r.retour);
            b.justes.append(texte);
        } else if (r.poids > 0) {
            ++b.partielles;
        } else if (!texte.isEmpty()) {
            b.fausses.append(texte);
            if (!r.retour.trimmed().isEmpty())
                ++b.retoursFaux;
        }
    }
    return b;
}

// ---- CSV ----

QList<QStringList> enregistrements_csv(const QString &texte, QChar separateur, QList<int> &lignes)
{
    QList<QStringList> enregistrements;
    QStringList courant;
    QString champ;
    bool entreGuillemets = false;
    bool vide = true;
    int ligne = 1;
    int debut = 1;
    auto finChamp = [&] {
        courant.append(champ);
        champ.clear();
    };
    auto finEnregistrement = [&] {
        finChamp();
        enregistrements.append(courant);
        lignes.append(debut);
        courant.clear();
        vide = true;
    };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (vide) {
            debut = ligne;
            vide = false;
        }
        if (entreGuillemets) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < texte.size() && texte.at(i + 1) == QLatin1Char('"')) {
                    champ += c;
                    ++i;
                } else {
                    entreGuillemets = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++ligne;
                champ += c;
            }
        } else if (c == QLatin1Char('"') && champ.trimmed().isEmpty()) {
            champ.clear();
            entreGuillemets = true;
        } else if (c == separateur) {
            finChamp();
        } else if (c == QLatin1Char('\n')) {
            finEnregistrement();
            ++ligne;
        } else {
            champ += c;
        }
    }
    if (!vide)
        finEnregistrement();
    return enregistrements;
}

// Picks the separator found on the most of the first 50 non-blank lines; ties go to tab, then
// semicolon, then comma.
QChar separateur_csv(const QString &texte)
{
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    int compte[3] = {0, 0, 0};
    const QChar candidats[3] = {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')};
    int vues = 0;
    for (const QString &l : lignes) {
        if (l.trimmed().isEmpty())
            continue;
        for (int k = 0; k < 3; ++k) {
            if (l.contains(candidats[k]))
                ++compte[k];
        }
        if (++vues == 50)
            break;
    }
    int meilleur = 0;
    for (int k = 1; k < 3; ++k) {
        if (compte[k] > compte[meilleur])
            meilleur = k;
    }
    return candidats[meilleur];
}

// A first record is a heading when its first cell, lower-cased and without accents, is one of
// these words, or when its second cell mentions "reponse" or "answer".
bool est_entete(const QStringList &cellules)
{
    static const QStringList premiers{QStringLiteral("question"), QStringLiteral("questions"),
                                      QStringLiteral("enonce"), QStringLiteral("intitule")};
    const QString premier = normalise_mot(cellules.value(0));
    const QString second = normalise_mot(cellules.value(1));
    return premiers.contains(premier) || second.contains(QLatin1String("reponse"))
        || second.contains(QLatin1String("answer"));
}

// ---- Detection ----

int lignes_avec(const QStringList &lignes, QChar c)
{
    // Counts the lines that contain c at least once.
    int n = 0;
    for (const QString &l : lignes)
        n += l.contains(c) ? 1 : 0;
    return n;
}

} // namespace

QString decode_texte_importe(const QByteArray &octets, QString *encodage)
{
    QString texte;
    QString nom;
    // A UTF-8 byte order mark is stripped before the text is decoded.
    if (octets.startsWith("\xEF\xBB\xBF")) {
        texte = QString::fromUtf8(octets.mid(3));
        nom = QStringLiteral("UTF-8");
    } else if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16);
        texte = d.decode(octets);
        nom = QStringLiteral("UTF-16");
    } else {
        QStringDecoder d(QStringDecoder::Utf8);
        texte = d.decode(octets);
        nom = QStringLiteral("UTF-8");
        // Any byte sequence that is not valid UTF-8 makes the whole text be decoded again as
        // Windows-1252.
        if (d.hasError()) {
            texte = decode1252(octets);
            nom = QStringLiteral("Windows-1252");
        }
    }
    // CR LF is replaced first and a lone CR after it, so a CR LF pair becomes one line break, not
    // two.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (encodage)
        *encodage = nom;
    return texte;
}

FormatImport detecte_format(const QString &texte, const QString &nomFichier)
{
    static const QRegularExpression reponseAiken(QStringLiteral("^\\s*ANSWER\\s*:\\s*[A-Za-z]"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression choixAiken(QStringLiteral("^\\s*[A-Za-z]\\s*[.)]\\s"));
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
        if (reponseAiken.match(l).hasMatch())
            ++reponses;
        else if (choixAiken.match(l).hasMatch())
            ++choix;
        const QString t = l.trimmed();
        // Comment lines still count towards Aiken above, but give no GIFT clue.
        if (t.startsWith(QLatin1String("//")))
            continue;
        if (t.startsWith(QLatin1String("$CATEGORY"), Qt::CaseInsensitive)
            || t.startsWith(QLatin1String("::")))
            gift = true;
        // A '}' anywhere after an earlier '{' marks GIFT; ouverte is never reset, and escaped
        // braces are protected so they are not counted.
        for (const QChar c : protege(l)) {
            if (c == QLatin1Char('{'))
                ouverte = true;
            else if (c == QLatin1Char('}') && ouverte)
                gift = true;
        }
    }
    // Aiken needs at least one answer line and at least as many choice lines: 10 answer lines need
    // 10 or more choice lines.
    const bool aiken = reponses > 0 && choix >= reponses;
    // Half of the lines, rounded up: 7 non-blank lines need 4 containing the separator.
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

    const int candidats = (aiken ? 1 : 0) + (gift ? 1 : 0) + (csv ? 1 : 0);
    // When more than one format fits, the extension decides, but only if it names one of the
    // formats that fit; otherwise the order is Aiken, then GIFT, then CSV.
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
    // When no format fits, non-empty text takes the format named by its extension, so a ".gift"
    // file is still read as GIFT.
    return lignes.isEmpty() ? FormatImport::Inconnu : indice;
}

QList<BrouillonQuestion> lit_gift(const QString &texte)
{
    QList<BrouillonQuestion> brouillons;
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    QString bloc;
    // The 1-based line number of the current block's first line.
    int debut = 0;
    bool ouverte = false;
    FicheQuestion complements;
    auto termine = [&] {
        if (!bloc.trimmed().isEmpty()) {
            BrouillonQuestion b = lit_question_gift(bloc, debut);
            // Comments read before a question attach to it and are reset after it; comments after
            // the last question are not used.
            b.complements = complements;
            brouillons.append(b);
            complements = FicheQuestion();
        }
        bloc.clear();
        ouverte = false;
    };
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString &ligne = lignes.at(i);
        const QString t = ligne.trimmed();
        // Comment lines are skipped even inside open answers, and they do not end the block.
        if (t.startsWith(QLatin1String("//"))) {
            lit_commentaire(ligne, complements);
            continue;
        }
        if (t.startsWith(QLatin1String("$CATEGORY"), Qt::CaseInsensitive))
            continue;
        if (t.isEmpty()) {
            // A blank line ends a question, unless its answers are still open.
            if (ouverte)
                bloc += QLatin1Char('\n');
            else
                termine();
            continue;
        }
        if (bloc.isEmpty())
            debut = static_cast<int>(i + 1);
        bloc += ligne + QLatin1Char('\n');
        // Openness is tracked on protected text, so escaped braces do not count.
        ouverte = reste_ouverte(protege(ligne), ouverte);
    }
    termine();
    return brouillons;
}

// Reads Aiken text: question lines, then lettered choices, then an "ANSWER:" line. A question with
// no valid answer line becomes Illisible with its reason.
QList<BrouillonQuestion> lit_aiken(const QString &texte)
{
    static const QRegularExpression reponse(QStringLiteral("^\\s*ANSWER\\s*:\\s*(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression choix(QStringLiteral("^\\s*([A-Za-z])\\s*[.)]\\s+(.*)$"));
    QList<BrouillonQuestion> brouillons;
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    BrouillonQuestion b;
    QStringList question;
    QList<QPair<QChar, QString>> choixLus;
    auto oublie = [&] {
        b = BrouillonQuestion();
        question.clear();
        choixLus.clear();
    };
    auto sansReponse = [&] {
        b.genre = Genre::Illisible;
        b.question = sur_une_ligne(question.join(QLatin1Char(' ')));
        b.motif = QStringLiteral("pas de ligne « ANSWER: » qui désigne la réponse juste");
        brouillons.append(b);
        oublie();
    };
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString &ligne = lignes.at(i);
        if (ligne.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch r = reponse.match(ligne);
        if (r.hasMatch() && !question.isEmpty()) {
            b.question = sur_une_ligne(question.join(QLatin1Char(' ')));
            const QString lettres = r.captured(1).trimmed().toUpper();
            // Only the first letter of the answer field is used; an empty field matches no choice.
            const QChar lettre = lettres.isEmpty() ? QChar() : lettres.at(0);
            int trouvee = -1;
            for (int k = 0; k < choixLus.size(); ++k) {
                if (choixLus.at(k).first == lettre)
                    trouvee = k;
            }
            if (trouvee < 0) {
                b.genre = Genre::Illisible;
                b.motif = QStringLiteral("la lettre de la réponse juste (« %1 ») ne désigne aucun choix")
                              .arg(lettres);
            } else {
                for (int k = 0; k < choixLus.size(); ++k)
                    (k == trouvee ? b.justes : b.fausses).append(choixLus.at(k).second);
            }
            brouillons.append(b);
            oublie();
            continue;
        }
        const QRegularExpressionMatch c = choix.match(ligne);
        if (c.hasMatch() && !question.isEmpty()) {
            choixLus.append({c.captured(1).toUpper().at(0), sur_une_ligne(c.captured(2))});
            continue;
        }
        // A plain line after choices closes the question before it as having no answer line.
        if (!choixLus.isEmpty())
            sansReponse();
        if (question.isEmpty())
            b.ligne = static_cast<int>(i + 1);
        question.append(ligne);
    }
    if (!question.isEmpty())
        sansReponse();
    return brouillons;
}

// Turns each CSV record into a draft: question, right answer, up to four wrong answers, help text
// and explanation, skipping blank records and a first heading row.
QList<BrouillonQuestion> lit_csv(const QString &texte)
{
    QList<BrouillonQuestion> brouillons;
    QList<int> lignes;
    const QList<QStringList> enregistrements = enregistrements_csv(texte, separateur_csv(texte), lignes);
    bool premier = true;
    for (int k = 0; k < enregistrements.size(); ++k) {
        const QStringList &c = enregistrements.at(k);
        bool blanc = true;
        for (const QString &x : c)
            blanc = blanc && x.trimmed().isEmpty();
        if (blanc)
            continue;
        if (premier) {
            premier = false;
            if (est_entete(c))
                continue;
        }
        BrouillonQuestion b;
        b.ligne = lignes.at(k);
        b.question = sur_une_ligne(c.value(0));
        if (!c.value(1).trimmed().isEmpty())
            b.justes.append(sur_une_ligne(c.value(1)));
        // Columns 2 to 5 give the wrong answers, and blank cells are skipped.
        for (int i = 2; i <= 5; ++i) {
            if (!c.value(i).trimmed().isEmpty())
                b.fausses.append(sur_une_ligne(c.value(i)));
        }
        b.complements.texteAide = en_texte(c.value(6));
        b.complements.texteExplication = en_texte(c.value(7));
        brouillons.append(b);
    }
    return brouillons;
}

// An unrecognised format gives an error; a recognised format that yields no draft gives "none
// found".
LectureImport lit_import(const QByteArray &octets, const QString &nomFichier)
{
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
        l.brouillons = lit_csv(texte);
        break;
    case FormatImport::Inconnu:
        l.erreur = texte.trimmed().isEmpty()
            ? QStringLiteral("le fichier est vide")
            : QStringLiteral("ce n'est ni du GIFT, ni de l'Aiken, ni une liste CSV ou à tabulations");
        break;
    }
    if (l.erreur.isEmpty() && l.brouillons.isEmpty())
        l.erreur = QStringLiteral("aucune question n'y a été trouvée");
    return l;
}

QuestionAdaptee adapte(const BrouillonQuestion &b)
{
    QuestionAdaptee a;
    // refuse sets the reason and returns a as it stands; only the accepted path further down sets
    // prise.
    auto refuse = [&a](const QString &raison) {
        a.raison = raison;
        return a;
    };
    switch (b.genre) {
    case Genre::Description:
        return refuse(QStringLiteral("texte sans réponses : rien à choisir"));
    case Genre::Ouverte:
        return refuse(QStringLiteral("question ouverte : pas de réponse à choisir"));
    case Genre::Numerique:
        return refuse(QStringLiteral("question numérique : un nombre à taper, pas de réponse à choisir"));
    case Genre::ReponseCourte:
        return refuse(QStringLiteral("réponse courte à taper : pas de réponse fausse à proposer"));
    case Genre::Appariement:
        return refuse(QStringLiteral("question d'appariement : des paires à relier, pas une réponse à choisir"));
    case Genre::Illisible:
        return refuse(b.motif);
    case Genre::Choix:
        break;
    }
    if (b.question.trimmed().isEmpty())
        return refuse(QStringLiteral("question sans texte"));
    // A question with only partly right answers gets its own reason, so the teacher sees why none
    // was taken.
    if (b.justes.isEmpty() || b.justes.first().trimmed().isEmpty()) {
        if (b.partielles > 0)
            return refuse(QStringLiteral("plusieurs réponses justes en partie seulement : "
                                         "aucune n'est entièrement juste"));
        return refuse(QStringLiteral("pas de réponse juste"));
    }
    // A blank wrong answer (an Aiken choice with no text after its letter) is
    // no answer: kept, it would stand as an empty answer in the block.
    QStringList fausses;
    // Wrong answers that are blank are dropped before both the count and the check for at least
    // one.
    for (const QString &r : b.fausses) {
        if (!r.trimmed().isEmpty())
            fausses.append(r);
    }
    if (fausses.isEmpty())
        return refuse(QStringLiteral("pas de réponse fausse : il en faut au moins une"));

    a.prise = true;
    FicheQuestion &f = a.fiche;
    f = b.complements;
    f.question = b.question;
    f.reponses[0] = b.justes.first();
    // At most four wrong answers fill places 1 to 4 after the right one: with 6 wrong answers, 4
    // are kept and nbReponses is 5.
    const qsizetype gardees = std::min<qsizetype>(fausses.size(), 4);
    for (qsizetype i = 0; i < gardees; ++i)
        f.reponses[static_cast<size_t>(i + 1)] = fausses.at(i);
    a.nbReponses = static_cast<int>(1 + gardees);

    // The explanation is made of the right-answer feedback, then the general feedback, then any
    // explanation read from comments, in that order.
    QString explication = b.retourJuste + b.retourGeneral;
    if (!b.complements.texteExplication.trimmed().isEmpty())
        explication += b.complements.texteExplication;
    f.texteExplication = explication;

    // Every shortening is reported: two extra right answers give "2 autres réponses justes".
    if (b.justes.size() > 1) {
        const qsizetype n = b.justes.size() - 1;
        a.raccourcie.append(
            (n == 1 ? QStringLiteral("1 autre réponse juste : gardée la première seulement")
                    : QStringLiteral("%1 autres réponses justes : gardée la première seulement").arg(n)));
    }
    if (b.partielles > 0) {
        a.raccourcie.append(b.partielles == 1
                                ? QStringLiteral("1 réponse juste en partie : laissée de côté")
                                : QStringLiteral("%1 réponses justes en partie : laissées de côté")
                                      .arg(b.partielles));
    }
    if (fausses.size() > 4) {
        const qsizetype n = fausses.size() - 4;
        a.raccourcie.append(n == 1
                                ? QStringLiteral("1 réponse fausse de trop : gardées les 4 premières")
                                : QStringLiteral("%1 réponses fausses de trop : gardées les 4 premières")
                                      .arg(n));
    }
    // Questionnaires are Windows-1252 files: a character it has no byte for
    // cannot be saved, so the teacher is told here, and the save names it
    // again with its replacement, if any.
    bool horsCodage = false;
    // hors_1252 giving a non-empty result for any text field means it holds a character with no
    // Windows-1252 byte.
    for (const QString *t : {&f.question, &f.reponses[0], &f.reponses[1], &f.reponses[2], &f.reponses[3],
                             &f.reponses[4], &f.texteAide, &f.texteExplication})
        horsCodage = horsCodage || !hors_1252(*t).isEmpty();
    if (horsCodage)
        a.raccourcie.append(QStringLiteral("des caractères que le questionnaire ne peut pas garder : "
                                           "l'enregistrement les nommera, à remplacer ou à reformuler"));
    if (b.retoursFaux > 0) {
        a.raccourcie.append(b.retoursFaux == 1
                                ? QStringLiteral("le commentaire d'une réponse fausse n'est pas repris")
                                : QStringLiteral("les commentaires de %1 réponses fausses ne sont pas repris")
                                      .arg(b.retoursFaux));
    }
    return a;
}

QString nom_format(FormatImport format)
{
    switch (format) {
    case FormatImport::Gift:
        return QStringLiteral("GIFT");
    case FormatImport::Aiken:
        return QStringLiteral("Aiken");
    case FormatImport::Csv:
        return QStringLiteral("liste CSV ou à tabulations");
    case FormatImport::Inconnu:
        break;
    }
    return QStringLiteral("inconnu");
}

QString RapportImport::texte() const
{
    auto debutCite = [](const Entree &e) {
        QString d = e.debut;
        if (d.isEmpty())
            d = QStringLiteral("(sans texte)");
        return QStringLiteral("« ") + d + QStringLiteral(" »");
    };
    QStringList l;
    l << QStringLiteral("Importation du fichier « %1 »").arg(nomFichier);
    // On error the report holds only the file name and the reason.
    if (!erreur.isEmpty()) {
        l << QStringLiteral("Rien n'a été importé : %1.").arg(erreur);
        return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    l << QStringLiteral("Format : %1, texte en %2.").arg(nom_format(format), encodage);
    l << QStringLiteral("%1 question(s) prise(s), %2 laissée(s) de côté.")
             .arg(prises.size())
             .arg(laissees.size());
    l << QString() << QStringLiteral("Questions prises :");
    if (prises.isEmpty())
        l << QStringLiteral("  aucune");
    for (const Entree &e : prises) {
        l << QStringLiteral("  place %1 (ligne %2) : %3").arg(e.place).arg(e.ligne).arg(debutCite(e));
        for (const QString &r : e.raccourcie)
            l << QStringLiteral("      raccourcie : ") + r;
        for (const QString &m : e.medias)
            l << QStringLiteral("      média : ") + m;
    }
    if (!laissees.isEmpty()) {
        l << QString() << QStringLiteral("Questions laissées de côté :");
        for (const Entree &e : laissees)
            l << QStringLiteral("  ligne %1 : %2 : %3").arg(e.ligne).arg(debutCite(e), e.raison);
    }
    QStringList incompletes;
    for (const Entree &e : prises) {
        // Questions with fewer than five answers are listed again in a separate section.
        if (e.nbReponses < 5)
            incompletes << QStringLiteral("  place %1 : %2 : %3 réponses")
                               .arg(e.place)
                               .arg(debutCite(e))
                               .arg(e.nbReponses);
    }
    if (!incompletes.isEmpty()) {
        l << QString()
          << QStringLiteral("Questions qu'une mise de 3 ne peut pas poser en entier "
                            "(il lui faut cinq réponses) :");
        l << incompletes;
    }
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Checks each media name in the sheet against the theme folder. A name that is not a plain file
// name, a missing file, and a file that cannot be read each add one line.
QStringList medias_inutilisables(const FicheQuestion &f, const QString &dossierTheme)
{
    struct Media
    {
        const QString *nom;
        const char *quoi;
        bool son;
    };
    const Media medias[] = {{&f.image, "l'image", false},
                            {&f.son, "le son", true},
                            {&f.imageAide, "l'image d'aide", false},
                            {&f.sonAide, "le son d'aide", true},
                            {&f.imageExplication, "l'image d'explication", false},
                            {&f.sonExplication, "le son d'explication", true}};
    QStringList l;
    for (const Media &m : medias) {
        // Blank media names are skipped.
        if (m.nom->trimmed().isEmpty())
            continue;
        const QString cite = QString::fromUtf8(m.quoi) + QStringLiteral(" « ") + *m.nom + QStringLiteral(" »");
        const QString sous = m.son ? dossierSon() : dossierImages();
        if (!nom_media_sur(*m.nom)) {
            l << cite + QStringLiteral(" n'est pas un simple nom de fichier du thème");
            continue;
        }
        const QString chemin = chemin_media(dossierTheme, sous, *m.nom);
        if (!fichier_existe(chemin))
            l << cite + QStringLiteral(" manque dans le dossier ") + sous.chopped(1);
        else if (!media_lisible(chemin, m.son))
            l << cite + (m.son ? QStringLiteral(" ne peut pas être joué") : QStringLiteral(" ne peut pas être lue"));
    }
    return l;
}

RapportImport importe_questions(const QByteArray &octets, const QString &nomFichier,
                                QuestionnaireOuvert &questionnaire, const QString &dossierTheme)
{
    RapportImport rapport;
    rapport.nomFichier = nomFichier;
    const LectureImport lecture = lit_import(octets, nomFichier);
    rapport.format = lecture.format;
    rapport.encodage = lecture.encodage;
    rapport.erreur = lecture.erreur;
    int place = 1;
    for (const BrouillonQuestion &b : lecture.brouillons) {
        const QuestionAdaptee a = adapte(b);
        RapportImport::Entree e;
        e.ligne = b.ligne;
        // A long question is cut for the report: over 60 characters, it keeps 57 plus "...",
        // making 60.
        e.debut = b.question.size() > 60 ? b.question.left(57) + QStringLiteral("...") : b.question;
        e.raccourcie = a.raccourcie;
        e.nbReponses = a.nbReponses;
        if (!a.prise) {
            e.raison = a.raison;
            rapport.laissees.append(e);
            continue;
        }
        // place only moves forward, so accepted questions take the free places in file order: if
        // places 1 and 2 are filled, the first accepted question goes to 3.
        while (place <= QuestionnaireOuvert::kPlaces && questionnaire.remplie(place))
            ++place;
        // Once every place is taken, each further accepted question is reported as left out.
        if (place > QuestionnaireOuvert::kPlaces) {
            e.raison = QStringLiteral("plus de place : les %1 places du questionnaire sont prises")
                           .arg(QuestionnaireOuvert::kPlaces);
            rapport.laissees.append(e);
            continue;
        }
        questionnaire.modifiable(place) = a.fiche;
        e.place = place;
        // The media check runs only when a theme folder is given.
        if (!dossierTheme.isEmpty())
            e.medias = medias_inutilisables(a.fiche, dossierTheme);
        rapport.prises.append(e);
    }
    return rapport;
}

RapportImport importe_fichier(const QString &chemin, QuestionnaireOuvert &questionnaire,
                              const QString &dossierTheme)
{
    const QString nom = QFileInfo(chemin).fileName();
    QFile fichier(resoudre_chemin(chemin));
    RapportImport rapport;
    rapport.nomFichier = nom;
    if (!fichier.open(QIODevice::ReadOnly)) {
        rapport.erreur = QStringLiteral("le fichier ne peut pas être lu");
        return rapport;
    }
    // The size is checked before reading. The read is then capped at one byte over the limit and
    // checked again, so a file whose reported size was low still cannot bring more than the limit
    // into memory.
    if (fichier.size() > kTailleMax) {
        rapport.erreur = QStringLiteral("le fichier est bien trop gros pour être une liste de questions");
        return rapport;
    }
    const QByteArray octets = fichier.read(kTailleMax + 1);
    if (octets.size() > kTailleMax) {
        rapport.erreur = QStringLiteral("le fichier est bien trop gros pour être une liste de questions");
        return rapport;
    }
    return importe_questions(octets, nom, questionnaire, dossierTheme);
}

} // namespace kav

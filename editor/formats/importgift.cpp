#include "formats/importquestions.h"

#include "formats/exportgift.h"
#include "formats/textesimport.h"

#include <QRegularExpression>
#include <QCoreApplication>

#include <algorithm>

namespace kav {

namespace {

using Genre = BrouillonQuestion::Genre;

const QString kCrLf = QStringLiteral("\r\n");

// The escaped characters stand in the private use area while the text is cut
// up, so that "\=" is never taken for the start of an answer.
const QString kEchappables = QStringLiteral("\\~=#{}:");
constexpr char16_t kReserve = 0xE000;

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

QString restaure(QString texte)
{
    for (qsizetype k = 0; k < kEchappables.size(); ++k)
        texte.replace(QChar(char16_t(kReserve + k)), kEchappables.at(k));
    return texte;
}

// Whether a line of the file (escapes protected) leaves an answer part open.
bool reste_ouverte(const QString &ligne, bool ouverte)
{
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
    QString t = ligne.trimmed().mid(2);
    if (t.startsWith(QLatin1Char(' ')))
        t.remove(0, 1);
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
    QChar signe; // "=" or "~"
    double poids = 0;
    QString texte;
    QString retour;
};

QList<ReponseGift> decoupe_reponses(const QString &partie)
{
    static const QRegularExpression poids(QStringLiteral("^\\s*%(-?[0-9]+(?:[.,][0-9]*)?)%"));
    QList<ReponseGift> reponses;
    // Text before the first sign is a wrong answer whose "~" was forgotten,
    // as Moodle reads it: kept, not dropped.
    qsizetype debut = -1;
    auto termine = [&](qsizetype fin) {
        if (debut < 0 && partie.left(fin).trimmed().isEmpty())
            return;
        ReponseGift r;
        r.signe = debut < 0 ? QLatin1Char('~') : partie.at(debut);
        r.poids = r.signe == QLatin1Char('=') ? 100 : 0;
        QString t = partie.mid(debut + 1, fin - debut - 1);
        const QRegularExpressionMatch m = poids.match(t);
        if (m.hasMatch()) {
            r.poids = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            t.remove(0, m.capturedLength());
        }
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

// coupee: the line of the blank line that ended the question while its
// answer part was still open, 0 when none did.
BrouillonQuestion lit_question_gift(const QString &bloc, int ligne, int coupee)
{
    BrouillonQuestion b;
    b.ligne = ligne;
    QString p = protege(bloc).trimmed();
    if (p.startsWith(QLatin1String("::"))) {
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
        balisage = nom == QLatin1String("html")       ? Balisage::Html
                   : nom == QLatin1String("markdown") ? Balisage::Markdown
                   : nom == QLatin1String("plain")    ? Balisage::Texte
                                                      : Balisage::Brut;
        p = p.mid(f.capturedLength());
    }
    // Markup goes first, then the file's escapes come back, and last the
    // entities, so that "&\#39;" is an apostrophe and "&lt;b&gt;" stays text.
    // Plain text keeps every character as typed.
    auto clair = [balisage](const QString &t) {
        const QString r = restaure(en_clair(t, balisage));
        return balisage == Balisage::Texte ? r : decode_entites(r);
    };
    auto ligne_claire = [clair](const QString &t) { return sur_une_ligne(clair(t)); };
    auto texte_clair = [clair](const QString &t) { return en_texte(clair(t)); };

    const qsizetype ouvre = p.indexOf(QLatin1Char('{'));
    if (ouvre < 0) {
        // The end of an answer part cut off from its question by a blank
        // line (Moodle reads it so too): its own damaged piece.
        const qsizetype seule = p.indexOf(QLatin1Char('}'));
        if (seule >= 0) {
            b.genre = Genre::Illisible;
            b.question = ligne_claire(p.left(seule));
            b.motif = QCoreApplication::translate("ImportQuestions", "l'accolade « } » ferme des réponses qui n'ont pas été ouvertes "
                                     "(la question qui précède est sans doute coupée par une ligne vide)");
            return b;
        }
        b.genre = Genre::Description;
        b.question = ligne_claire(p);
        return b;
    }
    const qsizetype ferme = p.indexOf(QLatin1Char('}'), ouvre + 1);
    const qsizetype rouvre = p.indexOf(QLatin1Char('{'), ouvre + 1);
    if (ferme < 0 || (rouvre >= 0 && rouvre < ferme)) {
        b.genre = Genre::Illisible;
        b.question = ligne_claire(p.left(ouvre));
        if (rouvre >= 0 && (ferme < 0 || rouvre < ferme))
            b.motif = QCoreApplication::translate("ImportQuestions", "une autre accolade « { » s'ouvre avant la fin des réponses : "
                                     "il manque sans doute « } » et une ligne vide avant la question suivante");
        else if (coupee > 0)
            b.motif = QCoreApplication::translate("ImportQuestions", "l'accolade « { » des réponses n'est pas refermée avant la ligne vide "
                                     "de la ligne %1")
                          .arg(coupee);
        else
            b.motif = QCoreApplication::translate("ImportQuestions", "l'accolade « { » des réponses n'est pas refermée");
        return b;
    }
    const QString avant = p.left(ouvre);
    const QString apres = p.mid(ferme + 1);
    if (apres.contains(QLatin1Char('{'))) {
        b.genre = Genre::Illisible;
        b.question = ligne_claire(avant);
        b.motif = QCoreApplication::translate("ImportQuestions", "d'autres réponses « { » suivent les premières : "
                                 "il manque sans doute une ligne vide avant la question suivante");
        return b;
    }
    // Answers in the middle of the sentence leave a gap to fill.
    b.question = apres.trimmed().isEmpty()
        ? ligne_claire(avant)
        : sur_une_ligne(clair(avant) + QStringLiteral("_____") + clair(apres));

    QString partie = p.mid(ouvre + 1, ferme - ouvre - 1);
    const qsizetype general = partie.indexOf(QLatin1String("####"));
    if (general >= 0) {
        b.retourGeneral = texte_clair(partie.mid(general + 4));
        partie.truncate(general);
    }
    const QString nette = partie.trimmed();
    if (nette.isEmpty()) {
        b.genre = Genre::Ouverte;
        return b;
    }
    if (nette.startsWith(QLatin1Char('#'))) {
        b.genre = Genre::Numerique;
        return b;
    }
    const QStringList morceaux = nette.split(QLatin1Char('#'));
    const QString mot = morceaux.first().trimmed().toUpper();
    if (mot == QLatin1String("T") || mot == QLatin1String("TRUE") || mot == QLatin1String("F")
        || mot == QLatin1String("FALSE")) {
        const bool vrai = mot.startsWith(QLatin1Char('T'));
        const QString v = QStringLiteral("Vrai");
        const QString fx = QStringLiteral("Faux");
        b.vraiFaux = true;
        b.justes = {vrai ? v : fx};
        b.fausses = {vrai ? fx : v};
        // The first feedback is shown after the wrong answer, the second
        // (the rest of the part, any further "#" kept) after the right one.
        using Sorte = BrouillonQuestion::Retour::Sorte;
        if (morceaux.size() > 1 && !morceaux.at(1).trimmed().isEmpty())
            b.retours.append({Sorte::Fausse, b.fausses.first(), texte_clair(morceaux.at(1))});
        if (morceaux.size() > 2) {
            const QString juste = texte_clair(morceaux.mid(2).join(QLatin1Char('#')));
            if (!juste.isEmpty())
                b.retours.append({Sorte::Juste, b.justes.first(), juste});
        }
        return b;
    }
    if (!nette.contains(QLatin1Char('~')) && !nette.contains(QLatin1Char('='))) {
        b.genre = Genre::Illisible;
        b.motif = QCoreApplication::translate("ImportQuestions", "les réponses ne commencent ni par « = » ni par « ~ »");
        return b;
    }
    const QList<ReponseGift> reponses = decoupe_reponses(nette);
    // Pairs to match: every answer starts with "=" and holds "->". An arrow
    // in the text of a choice ("=a -> b ~c") is only text.
    const bool paires = !reponses.isEmpty()
        && std::all_of(reponses.begin(), reponses.end(), [](const ReponseGift &r) {
               return r.signe == QLatin1Char('=') && r.texte.contains(QLatin1String("->"));
           });
    if (paires) {
        b.genre = Genre::Appariement;
        return b;
    }
    if (!nette.contains(QLatin1Char('~'))) {
        b.genre = Genre::ReponseCourte;
        return b;
    }
    using Sorte = BrouillonQuestion::Retour::Sorte;
    for (const ReponseGift &r : reponses) {
        const QString texte = ligne_claire(r.texte);
        const Sorte sorte = r.poids >= 100 ? Sorte::Juste : r.poids > 0 ? Sorte::Partielle : Sorte::Fausse;
        if (sorte == Sorte::Juste)
            b.justes.append(texte);
        else if (sorte == Sorte::Partielle)
            ++b.partielles;
        else if (!texte.isEmpty())
            b.fausses.append(texte);
        const QString retour = texte_clair(r.retour);
        if (!retour.isEmpty())
            b.retours.append({sorte, texte, retour});
    }
    return b;
}


} // namespace

QString protege_gift(const QString &texte)
{
    return protege(texte);
}

QList<BrouillonQuestion> lit_gift(const QString &texte)
{
    QList<BrouillonQuestion> brouillons;
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    QString bloc;
    int debut = 0;
    bool ouverte = false;
    bool reponsesLues = false; // the block holds an answer part
    FicheQuestion complements;
    auto termine = [&](int coupee) {
        if (!bloc.trimmed().isEmpty()) {
            BrouillonQuestion b = lit_question_gift(bloc, debut, ouverte ? coupee : 0);
            b.complements = complements;
            brouillons.append(b);
            complements = FicheQuestion();
        }
        bloc.clear();
        ouverte = false;
        reponsesLues = false;
    };
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString &ligne = lignes.at(i);
        const QString t = ligne.trimmed();
        if (t.startsWith(QLatin1String("//"))) {
            lit_commentaire(ligne, complements);
            continue;
        }
        if (t.startsWith(QLatin1String("$CATEGORY"), Qt::CaseInsensitive))
            continue;
        if (t.isEmpty()) {
            // A blank line ends a question whatever it holds, as Moodle reads
            // the format: a question whose "}" is missing is damaged, and the
            // next one is still read on its own.
            // (What follows the file's last line end is no line.)
            termine(i + 1 < lignes.size() ? static_cast<int>(i + 1) : 0);
            continue;
        }
        const QString protegee = protege(ligne);
        // A line with answers of its own after a question whose answers are
        // closed is the next question, its blank line forgotten: a question
        // holds one answer part.
        if (reponsesLues && !ouverte && protegee.contains(QLatin1Char('{')))
            termine(0);
        if (bloc.isEmpty())
            debut = static_cast<int>(i + 1);
        bloc += ligne + QLatin1Char('\n');
        ouverte = reste_ouverte(protegee, ouverte);
        reponsesLues = reponsesLues || protegee.contains(QLatin1Char('{'));
    }
    termine(0);
    return brouillons;
}

} // namespace kav

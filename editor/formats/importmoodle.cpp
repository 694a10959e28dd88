/*
 * Reads a Moodle XML question bank from raw bytes into question drafts. lit_moodle drives a
 * Lecteur, which feeds the bytes to a QXmlStreamReader in slices and reads each element under
 * <quiz> whole into a tree of Noeud. Category entries set the path given to the questions that
 * follow. Each question tree goes through lit_question, which keeps multiple-choice, true/false
 * and short-answer questions and turns their texts, answers, feedback and carried files into draft
 * fields. Any reading error, DTD or stray entity empties the result and leaves only the error
 * text.
 */
#include "formats/importquestions.h"

#include "formats/textesimport.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>
#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <vector>

namespace kav {

namespace {

using Genre = BrouillonQuestion::Genre;
using Sorte = BrouillonQuestion::Retour::Sorte;
using Zone = FichierJoint::Zone;

// Moodle nests a question five levels deep at most (quiz, question, answer,
// feedback, text); anything far deeper is no bank.
constexpr int kProfondeurMax = 64;

// One element of a question, read whole: its text (character data and
// CDATA together) and its child elements. A carried file's base64 text is
// decoded as soon as its element ends, so that it is held once.
struct Noeud
{
    QString nom;
    QXmlStreamAttributes attributs;
    QString texte;
    QByteArray octets; // a <file> or <image_base64>, decoded
    bool fichier = false;
    // Line of the start tag as the reader counted it there; drafts report it.
    int ligne = 0;
    // Children in document order, owned by their parent, so a whole question tree is freed with
    // its root.
    std::vector<std::unique_ptr<Noeud>> enfants;

    // The first child of that name, or null; later namesakes are reached only through tous.
    const Noeud *enfant(QStringView n) const
    {
        for (const auto &e : enfants) {
            if (e->nom == n)
                return e.get();
        }
        return nullptr;
    }
    QList<const Noeud *> tous(QStringView n) const
    {
        QList<const Noeud *> l;
        for (const auto &e : enfants) {
            if (e->nom == n)
                l.append(e.get());
        }
        return l;
    }
    // A field's text: its <text> child, or its own text (the 1.9 format
    // writes some fields bare).
    QString valeur() const
    {
        if (const Noeud *t = enfant(u"text"))
            return t->texte;
        return texte;
    }
    // Empty when the attribute is absent, so a missing attribute and an empty one read the same.
    QString attribut(const char *n) const { return attributs.value(QLatin1String(n)).toString(); }
};

struct Erreur
{
    QString texte;
};

bool est_base64(const QString &nom, const Noeud &n)
{
    return (nom == QLatin1String("file") && n.attribut("encoding").compare(QLatin1String("base64"),
                                                                           Qt::CaseInsensitive) == 0)
        || nom == QLatin1String("image_base64");
}

// The base64 text without its blanks (line ends that some writers insert),
// decoded strictly: any other character outside the alphabet is damage.
bool decode_base64(const QString &texte, QByteArray &octets)
{
    QByteArray propre;
    propre.reserve(texte.size());
    for (const QChar c : texte) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            continue;
        // A character past ASCII cannot belong to base64 and cannot be narrowed to one byte, so it
        // fails the whole decoding.
        if (c.unicode() > 0x7F)
            return false;
        propre.append(static_cast<char>(c.unicode()));
    }
    // The result tests false on any decoding error, and octets is then left as it was.
    const auto r = QByteArray::fromBase64Encoding(propre, QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return false;
    octets = *r;
    return true;
}

// Holds the XML reader and the first error met. lit_moodle reads and sets its members directly,
// including errors of its own in mErreur; once mErreur is set, both element and the main loop stop
// reading.
class Lecteur
{
public:
    explicit Lecteur(const QByteArray &octets) : mOctets(octets) {}

    // The next token. The bytes are handed to the reader a slice at a time,
    // so that it never holds the whole file decoded at once.
    QXmlStreamReader::TokenType suivant()
    {
        for (;;) {
            const QXmlStreamReader::TokenType jeton = mXml.readNext();
            // Only an end of data with bytes still undelivered is answered by feeding the next
            // slice and reading again. Any other token, a real error, or running out of bytes goes
            // back to the caller. The first call meets this case at once, since the reader starts
            // with no data.
            if (jeton != QXmlStreamReader::Invalid || mXml.error() != QXmlStreamReader::PrematureEndOfDocumentError
                || mDonne >= mOctets.size())
                return jeton;
            mXml.addData(mOctets.mid(mDonne, kTranche));
            // Advances by a full slice even when the last one is shorter; the >= test above then
            // stops the feeding.
            mDonne += kTranche;
        }
    }

    // Reads the element just started, whole.
    std::unique_ptr<Noeud> element(int profondeur)
    {
        // Must be called just after a StartElement token. It reads through the matching
        // EndElement, so the caller next sees the token that follows the element.
        auto n = std::make_unique<Noeud>();
        n->nom = mXml.name().toString();
        n->attributs = mXml.attributes();
        n->ligne = static_cast<int>(mXml.lineNumber());
        // Past the limit the node comes back childless with the error set. Each enclosing call
        // loops only while mErreur is empty, so all of them stop, and recursion goes one level
        // past the limit at most.
        if (profondeur > kProfondeurMax) {
            mErreur = QCoreApplication::translate("ImportQuestions", "des éléments imbriqués sur plus de %1 niveaux (ligne %2)")
                          .arg(kProfondeurMax)
                          .arg(n->ligne);
            return n;
        }
        const bool base64 = est_base64(n->nom, *n);
        // Ends on the element's own end tag, on an error, or when the reader is at its end. In the
        // last case the partial node is returned, and lit_moodle reports the reader's error.
        while (!mXml.atEnd() && mErreur.isEmpty()) {
            switch (suivant()) {
            case QXmlStreamReader::StartElement:
                n->enfants.push_back(element(profondeur + 1));
                break;
            case QXmlStreamReader::Characters:
                // Character data and CDATA sections both arrive as Characters and are joined,
                // along with the whitespace between children.
                n->texte += mXml.text();
                break;
            case QXmlStreamReader::EndElement:
                if (base64) {
                    n->fichier = true;
                    // On failure the file is named by its name attribute, or as image_base64, with
                    // its start line.
                    if (!decode_base64(n->texte, n->octets)) {
                        const QString nom = n->nom == QLatin1String("file") ? n->attribut("name")
                                                                             : QStringLiteral("image_base64");
                        mErreur = QCoreApplication::translate("ImportQuestions", "le fichier joint « %1 » (ligne %2) n'est pas du base64 "
                                                 "valide : il ne peut pas être décodé")
                                      .arg(nom)
                                      .arg(n->ligne);
                    }
                    n->texte.clear();
                }
                return n;
            // An entity reference left as a token stops the read, with its name and line.
            case QXmlStreamReader::EntityReference:
                mErreur = QCoreApplication::translate("ImportQuestions", "une entité « &%1; » que le fichier ne définit pas (ligne %2)")
                              .arg(mXml.name().toString())
                              .arg(mXml.lineNumber());
                return n;
            // Comments, processing instructions and other tokens inside an element are skipped.
            default:
                break;
            }
        }
        return n;
    }

    // Bytes handed to the reader per slice: 1 MiB.
    static constexpr qsizetype kTranche = 1024 * 1024;
    QByteArray mOctets;
    qsizetype mDonne = 0;
    QXmlStreamReader mXml;
    QString mErreur;
};

// ---- Texts and the files they name ----

// The files a text names through "@@PLUGINFILE@@/", in the order it names
// them, as their names in the bank.
QStringList noms_cites(const QString &html)
{
    // Captures the name after @@PLUGINFILE@@/ in a src, href or data attribute, quoted or not, up
    // to a quote, blank, '>', '?' or '#'. Example:
    // src="@@PLUGINFILE@@/dossier/mon%20image.png?x=1" gives mon image.png once percent-decoded
    // and cut to its last path part.
    static const QRegularExpression cite(
        QStringLiteral("\\b(?:src|href|data)\\s*=\\s*[\"']?@@PLUGINFILE@@/([^\"'\\s>?#]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList l;
    auto it = cite.globalMatch(html);
    while (it.hasNext()) {
        QString nom = QUrl::fromPercentEncoding(it.next().captured(1).toUtf8());
        // A file in a sub-folder of the text's area keeps its own name.
        nom = nom.section(QLatin1Char('/'), -1);
        if (!nom.isEmpty() && !l.contains(nom))
            l.append(nom);
    }
    return l;
}

// A text field made plain, as its format says.
QString texte_du_champ(const Noeud *champ)
{
    if (!champ)
        return QString();
    const QString brut = champ->valeur();
    // The format attribute picks the conversion case-insensitively. html, any unknown value and a
    // missing attribute all take the HTML path at the end.
    const QString format = champ->attribut("format").toLower();
    if (format == QLatin1String("plain_text"))
        return brut;
    if (format == QLatin1String("markdown"))
        return en_clair(brut, Balisage::Markdown);
    if (format == QLatin1String("moodle_auto_format")) {
        // Line ends are line ends there, HTML or not.
        QString s = brut;
        s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        return html_en_texte(s);
    }
    return html_en_texte(brut);
}

QString une_ligne_de(const Noeud *champ)
{
    return sur_une_ligne(texte_du_champ(champ));
}

QString lignes_de(const Noeud *champ)
{
    return en_texte(texte_du_champ(champ));
}

// The files of a field, in the order its text names them, the others after;
// a name the text gives with no file is noted.
void joints_du_champ(const Noeud *champ, Zone zone, const QString &ou, BrouillonQuestion &b)
{
    if (!champ)
        return;
    const QStringList cites = noms_cites(champ->valeur());
    QList<const Noeud *> fichiers = champ->tous(u"file");
    QList<FichierJoint> joints;
    for (const QString &nom : cites) {
        const auto it = std::find_if(fichiers.begin(), fichiers.end(),
                                     [&nom](const Noeud *f) { return f->attribut("name") == nom; });
        if (it == fichiers.end()) {
            b.notesMedias << QCoreApplication::translate("ImportQuestions", "« %1 » (%2) est cité mais n'est pas dans le fichier").arg(nom, ou);
            continue;
        }
        joints.append({zone, ou, nom, (*it)->octets});
        fichiers.erase(it);
    }
    for (const Noeud *f : std::as_const(fichiers))
        joints.append({zone, ou, f->attribut("name"), f->octets});
    b.joints += joints;
}

// Read with either decimal mark: "33,33333" gives 33.33333, while absent or unreadable gives 0.
// Callers treat 99.9 and above as wholly right, so 99.99 counts as right.
double fraction(const Noeud *reponse)
{
    QString f = reponse->attribut("fraction").trimmed();
    f.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = f.toDouble(&ok);
    return ok ? v : 0;
}

// true or 1, false or 0, in any case and with blanks around; anything else, or no field at all,
// gives sinon.
bool vrai(const Noeud *champ, bool sinon)
{
    if (!champ)
        return sinon;
    const QString t = champ->valeur().trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    return sinon;
}

// Why a kind of question is not taken, after its name.
QString motif_type(const QString &type)
{
    // Built once, at the first call, so its texts are translated in the language active then. A
    // type not listed gets the general reason.
    static const QHash<QString, QString> motifs{
        {QStringLiteral("description"), QCoreApplication::translate("ImportQuestions", "texte sans réponses : rien à choisir")},
        {QStringLiteral("essay"), QCoreApplication::translate("ImportQuestions", "question ouverte : pas de réponse à choisir")},
        {QStringLiteral("cloze"), QCoreApplication::translate("ImportQuestions", "texte à trous avec des réponses dans le texte")},
        {QStringLiteral("multianswer"), QCoreApplication::translate("ImportQuestions", "texte à trous avec des réponses dans le texte")},
        {QStringLiteral("numerical"), QCoreApplication::translate("ImportQuestions", "question numérique : un nombre à taper, pas de réponse à choisir")},
        {QStringLiteral("calculated"), QCoreApplication::translate("ImportQuestions", "question calculée : des nombres tirés à chaque essai")},
        {QStringLiteral("calculatedsimple"), QCoreApplication::translate("ImportQuestions", "question calculée : des nombres tirés à chaque essai")},
        {QStringLiteral("calculatedmulti"), QCoreApplication::translate("ImportQuestions", "question calculée : des nombres tirés à chaque essai")},
        {QStringLiteral("ddwtos"), QCoreApplication::translate("ImportQuestions", "mots à glisser dans le texte")},
        {QStringLiteral("gapselect"), QCoreApplication::translate("ImportQuestions", "mots manquants à choisir dans le texte")},
        {QStringLiteral("matching"), QCoreApplication::translate("ImportQuestions", "question d'appariement : des paires à relier, pas une réponse à choisir")},
        {QStringLiteral("randomsamatch"), QCoreApplication::translate("ImportQuestions", "appariement tiré de questions à réponse courte")},
        {QStringLiteral("random"), QCoreApplication::translate("ImportQuestions", "question tirée au hasard d'une catégorie au moment du test")},
    };
    return motifs.value(type, QCoreApplication::translate("ImportQuestions", "type de question que le jeu ne sait pas poser"));
}

// The category's path as the teacher named it: Moodle's context ("$course$")
// and its "top" left out, the levels joined by " / ".
QString chemin_categorie(const QString &brut)
{
    // Example: $course$/top/Chapitre 1/Partie A//B keeps the levels Chapitre 1 and Partie A/B.
    // Empty levels and levels wrapped in $ are dropped wherever they stand; top is dropped only as
    // the first level kept.
    QStringList niveaux;
    // "//" is a slash within a level's name.
    const QChar barre(0xE000);
    for (const QString &n : QString(brut).replace(QStringLiteral("//"), barre).split(QLatin1Char('/'))) {
        const QString t = sur_une_ligne(QString(n).replace(barre, QLatin1Char('/')));
        if (t.isEmpty() || (t.startsWith(QLatin1Char('$')) && t.endsWith(QLatin1Char('$'))))
            continue;
        if (niveaux.isEmpty() && t == QLatin1String("top"))
            continue;
        niveaux << t;
    }
    return niveaux.join(QStringLiteral(" / "));
}

QString cite_court(const QString &t)
{
    // Never more than 40 characters: 37 kept and three dots added.
    return t.size() > 40 ? t.left(37) + QStringLiteral("...") : t;
}

// The question text falls back on the name when blank. Types other than multichoice, truefalse and
// shortanswer return at once, with only line, category and text set. For the three kept types,
// files and feedback are gathered first, then the type decides how the answers become right,
// partial and wrong ones.
BrouillonQuestion lit_question(const Noeud &q, const QString &categorie)
{
    BrouillonQuestion b;
    b.ligne = q.ligne;
    b.categorie = categorie;
    const QString type = q.attribut("type").trimmed().toLower();
    const Noeud *texte = q.enfant(u"questiontext");
    b.question = une_ligne_de(texte);
    if (b.question.isEmpty())
        b.question = une_ligne_de(q.enfant(u"name"));

    // Returns a copy of b as it stands, so a multichoice refused late still carries the files and
    // feedback gathered before.
    auto nonPris = [&](const QString &motif) {
        b.genre = Genre::NonPris;
        b.motif = QCoreApplication::translate("ImportQuestions", "type « %1 » non pris : %2").arg(type, motif);
        return b;
    };
    if (type != QLatin1String("multichoice") && type != QLatin1String("truefalse")
        && type != QLatin1String("shortanswer"))
        return nonPris(motif_type(type));

    // The question's files: those of its text, then the 1.9 format's picture.
    joints_du_champ(texte, Zone::Question, QCoreApplication::translate("ImportQuestions", "texte de la question"), b);
    // A 1.9 picture: its name is the last path part of <image>, or image when that is blank.
    if (const Noeud *image64 = q.enfant(u"image_base64")) {
        QString nom = q.enfant(u"image") ? q.enfant(u"image")->valeur().trimmed() : QString();
        nom = nom.section(QLatin1Char('/'), -1);
        if (nom.isEmpty())
            nom = QStringLiteral("image");
        b.joints.append({Zone::Question, QCoreApplication::translate("ImportQuestions", "image de la question"), nom, image64->octets});
    } else if (const Noeud *image = q.enfant(u"image")) {
        if (!image->valeur().trimmed().isEmpty())
            b.notesMedias << QCoreApplication::translate("ImportQuestions", "l'image « %1 » est un fichier du cours, pas du fichier importé")
                                 .arg(image->valeur().trimmed());
    }
    const Noeud *general = q.enfant(u"generalfeedback");
    b.retourGeneral = lignes_de(general);
    joints_du_champ(general, Zone::Explication, QCoreApplication::translate("ImportQuestions", "commentaire général"), b);

    // The first hint is the help; the others have no place.
    const QList<const Noeud *> indices = q.tous(u"hint");
    // The first hint becomes the help even when its text is empty. Later hints are listed only
    // when they hold text, but their files are kept either way.
    for (qsizetype i = 0; i < indices.size(); ++i) {
        const QString t = lignes_de(indices.at(i));
        if (i == 0) {
            b.complements.texteAide = t;
            joints_du_champ(indices.at(i), Zone::Aide, QStringLiteral("indice"), b);
        } else {
            if (!t.isEmpty())
                b.autresRetours << QCoreApplication::translate("ImportQuestions", "indice %1 : « %2 »").arg(i + 1).arg(sur_une_ligne(t));
            joints_du_champ(indices.at(i), Zone::Autre, QCoreApplication::translate("ImportQuestions", "indice %1").arg(i + 1), b);
        }
    }

    // The answers.
    struct Reponse
    {
        QString texte;
        double fraction;
        QString retour;
        const Noeud *noeud;
    };
    QList<Reponse> reponses;
    for (const Noeud *r : q.tous(u"answer")) {
        // Each answer's files and its feedback's files go to Zone::Autre, labelled with the
        // answer's text shortened by cite_court.
        Reponse x{une_ligne_de(r), fraction(r), lignes_de(r->enfant(u"feedback")), r};
        reponses.append(x);
        const QString ou = QCoreApplication::translate("ImportQuestions", "réponse « %1 »").arg(cite_court(x.texte));
        joints_du_champ(r, Zone::Autre, ou, b);
        joints_du_champ(r->enfant(u"feedback"), Zone::Autre, QCoreApplication::translate("ImportQuestions", "commentaire de la ") + ou, b);
    }

    // The feedback shown after any wrong answer stands in for a missing
    // general feedback; the others are named.
    const Noeud *incorrect = q.enfant(u"incorrectfeedback");
    const QString texteIncorrect = lignes_de(incorrect);
    // The files of incorrectfeedback are kept only when its text is not blank. Those of
    // correctfeedback and partiallycorrectfeedback are kept whatever their text.
    if (b.retourGeneral.trimmed().isEmpty() && !texteIncorrect.trimmed().isEmpty()) {
        b.retourGeneral = texteIncorrect;
        joints_du_champ(incorrect, Zone::Autre, QCoreApplication::translate("ImportQuestions", "commentaire d'une réponse fausse"), b);
    } else if (!texteIncorrect.trimmed().isEmpty()) {
        b.autresRetours << QCoreApplication::translate("ImportQuestions", "pour toute réponse fausse : « %1 »").arg(sur_une_ligne(texteIncorrect));
        joints_du_champ(incorrect, Zone::Autre, QCoreApplication::translate("ImportQuestions", "commentaire d'une réponse fausse"), b);
    }
    const Noeud *correct = q.enfant(u"correctfeedback");
    if (!lignes_de(correct).trimmed().isEmpty())
        b.autresRetours << QCoreApplication::translate("ImportQuestions", "pour la réponse juste : « %1 »").arg(une_ligne_de(correct));
    joints_du_champ(correct, Zone::Autre, QCoreApplication::translate("ImportQuestions", "commentaire de la réponse juste"), b);
    const Noeud *partiel = q.enfant(u"partiallycorrectfeedback");
    if (!lignes_de(partiel).trimmed().isEmpty())
        b.autresRetours << QCoreApplication::translate("ImportQuestions", "pour une réponse juste en partie : « %1 »").arg(une_ligne_de(partiel));
    joints_du_champ(partiel, Zone::Autre, QCoreApplication::translate("ImportQuestions", "commentaire d'une réponse juste en partie"), b);

    if (type == QLatin1String("truefalse")) {
        // The answers are "true" and "false" whatever the language; the one
        // at 100 is right.
        const QString v = QStringLiteral("Vrai");
        const QString f = QStringLiteral("Faux");
        bool juste = true;
        bool trouve = false;
        for (const Reponse &r : std::as_const(reponses)) {
            // Only the first answer at 99.9 or more counts. Any text other than false or faux,
            // true included, makes Vrai the right side.
            if (r.fraction >= 99.9) {
                const QString t = r.texte.trimmed().toLower();
                juste = !(t == QLatin1String("false") || t == QLatin1String("faux"));
                trouve = true;
                break;
            }
        }
        if (!trouve) {
            b.genre = Genre::Illisible;
            b.motif = QCoreApplication::translate("ImportQuestions", "vrai ou faux sans réponse à 100 %");
            return b;
        }
        b.vraiFaux = true;
        b.justes = {juste ? v : f};
        b.fausses = {juste ? f : v};
        // Feedback goes to the right side only for answers at 99.9 or more; every other answer's
        // feedback is tied to the wrong side.
        for (const Reponse &r : std::as_const(reponses)) {
            if (r.retour.trimmed().isEmpty())
                continue;
            const bool celleJuste = r.fraction >= 99.9;
            b.retours.append({celleJuste ? Sorte::Juste : Sorte::Fausse,
                              celleJuste ? b.justes.first() : b.fausses.first(), r.retour});
        }
        return b;
    }

    if (type == QLatin1String("shortanswer")) {
        // Typed answers: the first wholly right one is the right answer; the
        // other right ones are spellings of it, and only the answers worth
        // nothing that differ from it are real wrong answers to offer. A
        // catch-all pattern ("*") is none.
        QString juste;
        for (const Reponse &r : std::as_const(reponses)) {
            if (r.fraction >= 99.9 && !r.texte.isEmpty()) {
                juste = r.texte;
                break;
            }
        }
        if (juste.isEmpty()) {
            b.genre = Genre::NonPris;
            b.motif = QCoreApplication::translate("ImportQuestions", "réponse courte sans réponse entièrement juste");
            return b;
        }
        b.justes = {juste};
        int autresJustes = 0;
        // Example: Paris at 100, paris at 100, Lyon at 0 and * at 0 give the right answer Paris,
        // one other spelling counted, and Lyon as the only wrong answer. A zero-rated answer equal
        // to the right one after normalise_mot is dropped as well.
        for (const Reponse &r : std::as_const(reponses)) {
            if (r.texte == juste)
                continue;
            if (r.fraction >= 99.9) {
                ++autresJustes;
            } else if (r.fraction > 0) {
                ++b.partielles;
            } else if (!r.texte.contains(QLatin1Char('*')) && normalise_mot(r.texte) != normalise_mot(juste)
                       && !b.fausses.contains(r.texte)) {
                b.fausses.append(r.texte);
                if (!r.retour.isEmpty())
                    b.retours.append({Sorte::Fausse, r.texte, r.retour});
            }
        }
        if (b.fausses.isEmpty()) {
            b.genre = Genre::NonPris;
            b.motif = QCoreApplication::translate("ImportQuestions", "réponse courte à taper : aucune réponse fausse à proposer");
            return b;
        }
        if (autresJustes > 0)
            b.autresRetours << QCoreApplication::translate("ImportQuestions", "%1 autre(s) façon(s) d'écrire la réponse juste, non gardée(s)")
                                   .arg(autresJustes);
        return b;
    }

    // multichoice
    const bool single = vrai(q.enfant(u"single"), true);
    int justes = 0;
    int positives = 0;
    for (const Reponse &r : std::as_const(reponses)) {
        justes += r.fraction >= 99.9 ? 1 : 0;
        positives += r.fraction > 0 ? 1 : 0;
    }
    // Example: single false with fractions 50, 50 and -100 gives positives 2, and the reason shows
    // 2. Single true with 100, 50 and 50 is kept, with one right answer and two partial ones.
    if (justes > 1 || (!single && positives > 1))
        return nonPris(QCoreApplication::translate("ImportQuestions", "plusieurs réponses justes (%1) à cocher ensemble : "
                                      "le jeu n'en pose qu'une")
                           .arg(std::max(justes, positives)));
    // A multichoice with no answer at 99.9 or more is still returned, with justes empty. A wrong
    // answer with empty text is dropped, though its feedback is still kept under Sorte::Fausse.
    for (const Reponse &r : std::as_const(reponses)) {
        const Sorte sorte = r.fraction >= 99.9 ? Sorte::Juste : r.fraction > 0 ? Sorte::Partielle : Sorte::Fausse;
        if (sorte == Sorte::Juste)
            b.justes.append(r.texte);
        else if (sorte == Sorte::Partielle)
            ++b.partielles;
        else if (!r.texte.isEmpty())
            b.fausses.append(r.texte);
        if (!r.retour.trimmed().isEmpty())
            b.retours.append({sorte, r.texte, r.retour});
    }
    return b;
}

} // namespace

// Looks only at the first 1024 bytes, decoded and trimmed: an XML declaration, a <quiz> tag, or a
// leading comment followed by <quiz> within those bytes.
bool ressemble_xml(const QByteArray &debut)
{
    const QString t = decode_texte_importe(debut.left(1024)).trimmed();
    return t.startsWith(QLatin1String("<?xml")) || t.startsWith(QLatin1String("<quiz"))
        || (t.startsWith(QLatin1String("<!--")) && t.contains(QLatin1String("<quiz")));
}

LectureImport lit_moodle(const QByteArray &octets)
{
    LectureImport l;
    l.format = FormatImport::Moodle;
    l.encodage = QStringLiteral("UTF-8");
    // The limit is shown in whole megabytes, rounded down by integer division.
    if (octets.size() > kTailleMaxMoodle) {
        l.erreur = QCoreApplication::translate("ImportQuestions", "le fichier dépasse %1 Mo").arg(kTailleMaxMoodle / (1024 * 1024));
        return l;
    }
    Lecteur lecteur(octets);
    QXmlStreamReader &xml = lecteur.mXml;
    // Only the entities XML itself defines: a declared one could expand a
    // few bytes into gigabytes, or name a file of this computer.
    xml.setEntityExpansionLimit(0);
    QString categorie;
    bool quiz = false;
    // Once <quiz> has started, each StartElement seen here is a direct child of it, since element
    // reads every child through its own end tag.
    while (!xml.atEnd() && lecteur.mErreur.isEmpty()) {
        const QXmlStreamReader::TokenType jeton = lecteur.suivant();
        if (jeton == QXmlStreamReader::StartDocument) {
            if (!xml.documentEncoding().isEmpty())
                l.encodage = xml.documentEncoding().toString();
        } else if (jeton == QXmlStreamReader::DTD) {
            bool externe = false;
            for (const QXmlStreamEntityDeclaration &e : xml.entityDeclarations())
                externe = externe || !e.systemId().isEmpty() || !e.publicId().isEmpty();
            if (!xml.dtdSystemId().isEmpty() || !xml.dtdPublicId().isEmpty())
                externe = true;
            if (externe)
                lecteur.mErreur = QCoreApplication::translate("ImportQuestions", "il déclare une entité ou une DTD externe, qui ferait lire "
                                                 "un autre fichier : refusé");
            else if (!xml.entityDeclarations().isEmpty())
                lecteur.mErreur = QCoreApplication::translate("ImportQuestions", "il déclare des entités, qui peuvent se développer à "
                                                 "l'infini : refusé");
            else
                lecteur.mErreur = QCoreApplication::translate("ImportQuestions", "il déclare une DTD, ce que Moodle n'écrit jamais : refusé");
        } else if (jeton == QXmlStreamReader::EntityReference) {
            lecteur.mErreur = QCoreApplication::translate("ImportQuestions", "une entité « &%1; » que le fichier ne définit pas (ligne %2)")
                                  .arg(xml.name().toString())
                                  .arg(xml.lineNumber());
        } else if (jeton == QXmlStreamReader::StartElement) {
            if (!quiz) {
                // The first element decides: anything but quiz stops the read.
                if (xml.name() != QLatin1String("quiz")) {
                    lecteur.mErreur = QCoreApplication::translate("ImportQuestions", "du XML, mais pas une banque de questions Moodle "
                                                     "(l'élément principal est « %1 », pas « quiz »)")
                                          .arg(xml.name().toString());
                    break;
                }
                quiz = true;
                continue;
            }
            const std::unique_ptr<Noeud> n = lecteur.element(1);
            // Elements under quiz other than question are read whole and dropped.
            if (!lecteur.mErreur.isEmpty() || n->nom != QLatin1String("question"))
                continue;
            // A category entry sets the path for each question after it until the next one;
            // without a <category> child it clears the path. Questions before any category get an
            // empty path.
            if (n->attribut("type").trimmed().toLower() == QLatin1String("category")) {
                const Noeud *c = n->enfant(u"category");
                categorie = c ? chemin_categorie(c->valeur()) : QString();
                continue;
            }
            l.brouillons.append(lit_question(*n, categorie));
        }
    }
    // A truncated or malformed file leaves the reader in error even though the loop ended
    // normally, because no bytes were left to feed.
    if (lecteur.mErreur.isEmpty() && xml.hasError()) {
        lecteur.mErreur = QCoreApplication::translate("ImportQuestions", "ce n'est pas du XML bien formé : ligne %1, colonne %2 : %3")
                              .arg(xml.lineNumber())
                              .arg(xml.columnNumber())
                              .arg(xml.errorString());
    }
    // Any error discards every draft already read, so a damaged file yields none.
    if (!lecteur.mErreur.isEmpty()) {
        l.brouillons.clear();
        l.erreur = lecteur.mErreur;
        return l;
    }
    // With no error but no <quiz> or no question, the error is set beside an empty list.
    if (!quiz)
        l.erreur = QCoreApplication::translate("ImportQuestions", "du XML, mais pas une banque de questions Moodle (pas d'élément « quiz »)");
    else if (l.brouillons.isEmpty())
        l.erreur = QCoreApplication::translate("ImportQuestions", "aucune question n'y a été trouvée");
    return l;
}

} // namespace kav

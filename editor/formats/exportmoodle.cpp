/*
 * Builds a Moodle XML quiz in memory from a theme's question blocks. exporte_moodle drives one
 * QXmlStreamWriter over a QBuffer on the result's bytes. It writes a category pseudo-question
 * first, then one multichoice question for each block whose question is not blank. Ecrivain writes
 * each text area and embeds its picture and sound base64-encoded as file elements beside the HTML
 * that refers to them. It reads the media from the theme's IMAGES/ and SON/ folders and adds a
 * note to the result's remarques for each one it cannot read. niveau escapes each level of the
 * category path so a slash in a name stays inside one level.
 */
#include "formats/exportmoodle.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "ui/imagebmp.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QXmlStreamWriter>
#include <QCoreApplication>

namespace kav {

namespace {

// A file to embed after a zone's text: nom is what the HTML and the file element refer to, octets
// are written base64-encoded.
struct Joint
{
    QString nom;
    QByteArray octets;
};

// One text of the block as HTML: its lines joined by "<br>".
QString en_html(const QString &texte)
{
    QString t = texte;
    // CRLF is turned into a single line end before lone CRs are handled, so a Windows line end
    // gives one break and not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Trailing line ends are dropped so the paragraph does not end on an empty <br>.
    while (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    // Escaping comes before the <br> replacement so the inserted tags are not escaped themselves:
    // "a<b\nc" gives "a&lt;b<br>c".
    return t.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString lien(const QString &nom)
{
    // The name is percent-encoded so spaces or accents stay a valid URL, for example "ma
    // carte.png" gives "@@PLUGINFILE@@/ma%20carte.png", while the file element keeps the plain
    // name so the two match once decoded.
    return QStringLiteral("@@PLUGINFILE@@/") + QString::fromLatin1(QUrl::toPercentEncoding(nom));
}

// Holds the theme folder with its separator and a reference to the caller's note list, which must
// outlive the writer; exporte_moodle passes the result's own remarques.
class Ecrivain
{
public:
    Ecrivain(const QString &dossierTheme, QStringList &remarques)
        : mDossier(avec_separateur(dossierTheme)), mRemarques(remarques)
    {
    }

    // A text area (question, feedback, hint) with its picture and sound.
    void zone(QXmlStreamWriter &x, const QString &element, const QString &texte, const QString &image,
              const QString &son, const QString &alt, int numero)
    {
        // A blank text gives no paragraph at all, so a zone with only a picture or sound starts
        // directly with it.
        QString html = texte.trimmed().isEmpty() ? QString() : QStringLiteral("<p>") + en_html(texte) + QStringLiteral("</p>");
        QList<Joint> joints;
        if (!image.trimmed().isEmpty()) {
            const QString chemin = dans_dossier(mDossier + QStringLiteral("IMAGES/"), image);
            // A missing file, bytes lit_image_bmp cannot decode, and a failed PNG save all lead to
            // the same note; the picture is skipped while the text and sound are still written.
            const QImage i = lit_image_bmp(lit_octets(chemin));
            QByteArray png;
            QBuffer tampon(&png);
            tampon.open(QIODevice::WriteOnly);
            if (i.isNull() || !i.save(&tampon, "PNG")) {
                mRemarques << QCoreApplication::translate("ExportMoodle", "question %1 : l'image « %2 » manque ou ne peut pas être lue, non exportée")
                                  .arg(numero)
                                  .arg(image);
            } else {
                // completeBaseName drops only the last suffix: "carte.bmp" gives "carte.png",
                // "a.b.bmp" gives "a.b.png".
                const QString nom = QFileInfo(image).completeBaseName() + QStringLiteral(".png");
                joints.append({nom, png});
                html += QStringLiteral("<p><img src=\"%1\" alt=\"%2\"></p>").arg(lien(nom), alt.toHtmlEscaped());
            }
        }
        if (!son.trimmed().isEmpty()) {
            // lu separates a failed read from a file that was read; an empty file is reported the
            // same way as a missing one.
            bool lu = false;
            const QByteArray wav = lit_octets(dans_dossier(mDossier + QStringLiteral("SON/"), son), &lu);
            if (!lu || wav.isEmpty()) {
                mRemarques << QCoreApplication::translate("ExportMoodle", "question %1 : le son « %2 » manque ou ne peut pas être lu, non exporté")
                                  .arg(numero)
                                  .arg(son);
            } else {
                // The sound is embedded as its own bytes under its own name, with no conversion,
                // so the player is always told audio/wav.
                joints.append({son, wav});
                html += QStringLiteral("<p><audio controls><source src=\"%1\" type=\"audio/wav\"></audio></p>")
                            .arg(lien(son));
            }
        }
        // The element always gets a text child, empty when there is nothing to show, and the
        // embedded files follow it inside the same element.
        x.writeStartElement(element);
        x.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        x.writeStartElement(QStringLiteral("text"));
        // CDATA keeps the built HTML as is instead of having the writer escape its tags.
        if (!html.isEmpty())
            x.writeCDATA(html);
        x.writeEndElement();
        for (const Joint &j : std::as_const(joints)) {
            x.writeStartElement(QStringLiteral("file"));
            x.writeAttribute(QStringLiteral("name"), j.nom);
            x.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
            x.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
            x.writeCharacters(QString::fromLatin1(j.octets.toBase64()));
            x.writeEndElement();
        }
        x.writeEndElement();
    }

private:
    QString mDossier;
    QStringList &mRemarques;
};

// A plain element with one text child; the writer escapes the text, and there is no format
// attribute.
void texte_simple(QXmlStreamWriter &x, const QString &element, const QString &texte)
{
    x.writeStartElement(element);
    x.writeTextElement(QStringLiteral("text"), texte);
    x.writeEndElement();
}

// A level of a category's path: Moodle reads "/" as the step to a
// sub-category and "//" as the character.
QString niveau(const QString &nom)
{
    // "Histoire/Géo" gives "Histoire//Géo", which Moodle reads as one level.
    return QString(nom).replace(QLatin1Char('/'), QStringLiteral("//"));
}

} // namespace

bool nom_moodle(const QString &chemin)
{
    // Only the last suffix counts, in any case: "quiz.XML" gives true and "quiz.xml.txt" gives
    // false.
    return QFileInfo(chemin).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0;
}

ExportMoodle exporte_moodle(const QString &dossierTheme, const QString &intitule,
                            const QList<FicheQuestion> &fiches)
{
    ExportMoodle e;
    // The first category level is the descriptor's description, or the theme folder's own name
    // when there is no descriptor or its description is blank.
    const std::optional<Descripteur> d = lit_descripteur(avec_separateur(dossierTheme));
    QString theme = d ? d->description.trimmed() : QString();
    if (theme.isEmpty())
        theme = QDir(resoudre_chemin(dossierTheme)).dirName();

    // The writer fills e.octets directly through the buffer, so the result needs no copy once the
    // document is ended.
    QBuffer tampon(&e.octets);
    tampon.open(QIODevice::WriteOnly);
    QXmlStreamWriter x(&tampon);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("quiz"));

    // The category pseudo-question comes first so that Moodle files every question after it under
    // $course$/top/theme/title.
    x.writeStartElement(QStringLiteral("question"));
    x.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    texte_simple(x, QStringLiteral("category"),
                 QStringLiteral("$course$/top/") + niveau(theme) + QLatin1Char('/') + niveau(intitule.trimmed()));
    x.writeStartElement(QStringLiteral("info"));
    x.writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
    x.writeTextElement(QStringLiteral("text"), QString());
    x.writeEndElement();
    x.writeEndElement();

    Ecrivain ecrivain(dossierTheme, e.remarques);
    for (const FicheQuestion &f : fiches) {
        // Blank questions are skipped before counting, so numbers in names, comments and notes
        // follow the written questions only.
        if (f.question.trimmed().isEmpty())
            continue;
        ++e.questions;
        x.writeComment(QStringLiteral(" question %1 ").arg(e.questions));
        x.writeStartElement(QStringLiteral("question"));
        x.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
        const QString question = f.question.trimmed();
        // A two-digit number, then the question cut at 60 characters: a 75-character question as
        // the 7th gives "07. " plus its first 57 characters and "...".
        texte_simple(x, QStringLiteral("name"),
                     QStringLiteral("%1. ").arg(e.questions, 2, 10, QLatin1Char('0'))
                         + (question.size() > 60 ? question.left(57) + QStringLiteral("...") : question));
        // The question text also serves as the picture's alt text.
        ecrivain.zone(x, QStringLiteral("questiontext"), question, f.image, f.son, question, e.questions);
        ecrivain.zone(x, QStringLiteral("generalfeedback"), f.texteExplication, f.imageExplication,
                      f.sonExplication, QStringLiteral("Explication"), e.questions);
        x.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1.0000000"));
        x.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
        x.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        x.writeTextElement(QStringLiteral("idnumber"), QString());
        x.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
        x.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        x.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        x.writeTextElement(QStringLiteral("showstandardinstruction"), QStringLiteral("0"));
        // The three combined-feedback elements are written empty, each with an html format.
        for (const char *retour : {"correctfeedback", "partiallycorrectfeedback", "incorrectfeedback"}) {
            x.writeStartElement(QString::fromLatin1(retour));
            x.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            x.writeTextElement(QStringLiteral("text"), QString());
            x.writeEndElement();
        }
        // The first answer is always the right one, at fraction 100, and is written even when
        // blank; later answers get 0 and are dropped when blank.
        for (size_t k = 0; k < f.reponses.size(); ++k) {
            if (k > 0 && f.reponses[k].trimmed().isEmpty())
                continue;
            x.writeStartElement(QStringLiteral("answer"));
            x.writeAttribute(QStringLiteral("fraction"), k == 0 ? QStringLiteral("100") : QStringLiteral("0"));
            x.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            // The answer is escaped here because its format is html, and the writer escapes it
            // again as XML text.
            x.writeTextElement(QStringLiteral("text"), f.reponses[k].toHtmlEscaped());
            x.writeStartElement(QStringLiteral("feedback"));
            x.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            x.writeTextElement(QStringLiteral("text"), QString());
            x.writeEndElement();
            x.writeEndElement();
        }
        // The hint element appears only when its text, picture or sound is given, so blank help
        // adds no empty hint.
        if (!f.texteAide.trimmed().isEmpty() || !f.imageAide.trimmed().isEmpty() || !f.sonAide.trimmed().isEmpty())
            ecrivain.zone(x, QStringLiteral("hint"), f.texteAide, f.imageAide, f.sonAide, QStringLiteral("Aide"),
                          e.questions);
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    return e;
}

} // namespace kav

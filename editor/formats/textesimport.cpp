#include "formats/textesimport.h"

#include "core/codage1252.h"

#include <QHash>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QTextDocument>

namespace kav {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace


bool espace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r');
}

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
        if (blanc && !r.isEmpty())
            r += QLatin1Char(' ');
        blanc = false;
        r += c;
    }
    return r;
}

QString en_texte(const QString &texte)
{
    QStringList lignes = texte.split(QLatin1Char('\n'));
    for (QString &l : lignes) {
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
    for (const QChar c : texte.trimmed().toLower().normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    }
    return r;
}

namespace {

QString depuis_html(QString s)
{
    static const QRegularExpression fins(
        QStringLiteral("<\\s*br\\s*/?\\s*>|<\\s*/\\s*(p|div|li|h[1-6]|tr)\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression balises(QStringLiteral("<[^<>]*>"));
    s.replace(fins, QStringLiteral("\n"));
    s.remove(balises);
    return s;
}

QString depuis_markdown(QString s)
{
    static const QRegularExpression liens(QStringLiteral("!?\\[([^\\]\\n]*)\\]\\([^)\\n]*\\)"));
    static const QRegularExpression titres(QStringLiteral("(^|\\n)[ \\t]*#{1,6}[ \\t]+"));
    static const QRegularExpression gras(QStringLiteral("(\\*\\*|__)(\\S(?:.*?\\S)?)\\1"));
    static const QRegularExpression italique(QStringLiteral("(?<![\\w*])([*_])(\\S(?:[^\\n]*?\\S)?)\\1(?![\\w*])"));
    static const QRegularExpression code(QStringLiteral("`([^`\\n]*)`"));
    static const QRegularExpression puces(QStringLiteral("(^|\\n)[ \\t]*[*+-][ \\t]+"));
    s.replace(liens, QStringLiteral("\\1"));
    s.replace(titres, QStringLiteral("\\1"));
    s.replace(gras, QStringLiteral("\\2"));
    s.replace(italique, QStringLiteral("\\2"));
    s.replace(code, QStringLiteral("\\1"));
    s.replace(puces, QStringLiteral("\\1"));
    return s;
}

// The character a named entity stands for ("&eacute;" gives "é"), or nothing
// when it names none. Qt's HTML reader holds the table of HTML's names; each
// name is asked once.
QString caractere_nomme(const QString &entite)
{
    static QHash<QString, QString> connus;
    const auto trouve = connus.constFind(entite);
    if (trouve != connus.constEnd())
        return *trouve;
    QTextDocument document;
    document.setHtml(entite);
    QString r = document.toRawText();
    // An unknown name comes back as it was written.
    if (r == entite)
        r.clear();
    // Bounded, whatever a damaged file holds.
    if (connus.size() < 4096)
        connus.insert(entite, r);
    return r;
}

// A character given by its number, or nothing for a number that is no
// character a text may hold.
QString caractere_numerote(char32_t code)
{
    // HTML reads 128 to 159 as the Windows-1252 characters of those bytes,
    // as pages written on Windows expect.
    if (code >= 0x80 && code <= 0x9F) {
        const QString c = decode1252(QByteArray(1, static_cast<char>(code)));
        return c.size() == 1 && c.at(0).unicode() != code ? c : QString();
    }
    const bool controle = code < 0x20 && code != '\t' && code != '\n' && code != '\r';
    if (code == 0 || controle || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return QString();
    return QString::fromUcs4(&code, 1);
}

} // namespace

QString decode_entites(const QString &texte)
{
    if (!texte.contains(QLatin1Char('&')))
        return texte;
    static const QRegularExpression entite(
        QStringLiteral("&(?:#([0-9]{1,8})|#[xX]([0-9a-fA-F]{1,8})|[A-Za-z][A-Za-z0-9]{0,31});"));
    QString r;
    r.reserve(texte.size());
    qsizetype depuis = 0;
    auto it = entite.globalMatch(texte);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString c;
        if (m.capturedLength(1) > 0)
            c = caractere_numerote(m.captured(1).toUInt());
        else if (m.capturedLength(2) > 0)
            c = caractere_numerote(m.captured(2).toUInt(nullptr, 16));
        else
            c = caractere_nomme(m.captured(0));
        // What names no character stays as the teacher wrote it.
        if (c.isEmpty())
            continue;
        r += QStringView(texte).mid(depuis, m.capturedStart() - depuis);
        r += c;
        depuis = m.capturedEnd();
    }
    r += QStringView(texte).mid(depuis);
    return r;
}

QString html_en_texte(const QString &html)
{
    if (!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('&')))
        return html;
    // What shows no text on a page, or only a player's fallback words.
    static const QRegularExpression muets(
        QStringLiteral("<\\s*(script|style|audio|video|object)\\b.*?<\\s*/\\s*\\1\\s*>|<\\s*(img|source|embed)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString s = html;
    s.remove(muets);
    // Qt's HTML reader needs a GUI application (its fonts and palette); a
    // program without one reads the markup by its tags alone.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return decode_entites(depuis_html(s));
    QTextDocument document;
    document.setHtml(s);
    QString r = document.toRawText();
    r.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    r.replace(QChar::LineSeparator, QLatin1Char('\n'));
    r.remove(QChar::ObjectReplacementCharacter);
    // The marks of a table's frame (a table's cells become lines).
    r.replace(QChar(0xFDD0), QLatin1Char('\n'));
    r.replace(QChar(0xFDD1), QLatin1Char('\n'));
    return r;
}

QString en_clair(const QString &texte, Balisage balisage)
{
    switch (balisage) {
    case Balisage::Html:
        return depuis_html(texte);
    case Balisage::Markdown:
        return depuis_markdown(texte);
    case Balisage::Brut:
    case Balisage::Texte:
        break;
    }
    return texte;
}

} // namespace kav

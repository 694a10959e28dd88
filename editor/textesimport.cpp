/*
 * Text helpers for the question-bank readers. They collapse blanks into one line or into CR LF
 * lines, fold words for comparison, and strip HTML or Markdown markup through en_clair.
 */
#include "textesimport.h"

#include <QRegularExpression>

namespace kav {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace


bool espace(QChar c)
{
    // Only these four characters count as blanks. The non-breaking space and other Unicode spaces
    // are kept.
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
        // A space is written only before a non-blank character, and never first. So "  a \n b "
        // becomes "a b", with no space at either end.
        if (blanc && !r.isEmpty())
            r += QLatin1Char(' ');
        blanc = false;
        r += c;
    }
    return r;
}

QString en_texte(const QString &texte)
{
    // The input is split on LF alone. The trailing-blank strip then removes the CR of CR LF input:
    // "\n a\r\nb\n" gives " a\r\nb\r\n", with leading spaces kept.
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
    // NFD splits each accented letter into its base and combining marks, and the marks are
    // dropped: "  Élève " gives "eleve".
    for (const QChar c : texte.trimmed().toLower().normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    }
    return r;
}

namespace {

QString depuis_html(QString s)
{
    // Line-ending tags become line breaks before the other tags are removed, so paragraphs do not
    // run together.
    static const QRegularExpression fins(
        QStringLiteral("<\\s*br\\s*/?\\s*>|<\\s*/\\s*(p|div|li|h[1-6]|tr)\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression balises(QStringLiteral("<[^<>]*>"));
    s.replace(fins, QStringLiteral("\n"));
    s.remove(balises);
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
        // Unknown names (code 0), values past the Unicode range and surrogates are kept as
        // written: "&copy;" stays, while "&#233;" becomes é.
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
    // The order matters. Bold is replaced before italic, so "**mot**" loses both stars at once and
    // is not read as two italics. Links and images keep only their bracketed text.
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

} // namespace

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
    // Brut, and any value not matched above, returns the text unchanged.
    return texte;
}

} // namespace kav

/*
 * Writes questionnaire slots as GIFT text. Each question with a non-blank wording gets comment
 * lines for its help text and media names, then a block with its answers and its explanation. Line
 * ends are normalised to LF before any text is split or escaped.
 */
#include "formats/exportgift.h"

#include <QStringList>

namespace kav {

namespace {

// A help or explanation text without its last line end, lines joined by the
// escape that GIFT reads as a line break.
QString lignes_echappees(const QString &texte)
{
    QString t = texte;
    // CRLF and lone CR become LF first, so that each line break counts once.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    // Escaping comes before LF is turned into "\n"; in the other order the backslash of "\n" would
    // itself be escaped.
    return echappe_gift(t).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

QStringList lignes_du_texte(const QString &texte)
{
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only one trailing line end is dropped: "a\nb\n\n" gives "a", "b" and "".
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.split(QLatin1Char('\n'));
}

} // namespace

const QList<CommentaireGift> &commentaires_gift()
{
    // Built once. Its order sets the order of the comments, and only the help text is split into
    // several lines.
    static const QList<CommentaireGift> liste{
        {QStringLiteral("Aide"), &FicheQuestion::texteAide, true},
        {QStringLiteral("Image"), &FicheQuestion::image, false},
        {QStringLiteral("Son"), &FicheQuestion::son, false},
        {QStringLiteral("Image de l'aide"), &FicheQuestion::imageAide, false},
        {QStringLiteral("Son de l'aide"), &FicheQuestion::sonAide, false},
        {QStringLiteral("Image de l'explication"), &FicheQuestion::imageExplication, false},
        {QStringLiteral("Son de l'explication"), &FicheQuestion::sonExplication, false},
    };
    return liste;
}

QString echappe_gift(const QString &texte)
{
    QString r;
    r.reserve(texte.size() + 8);
    for (const QChar c : texte) {
        // Each special character is prefixed with a backslash: "2+2=4" becomes "2+2\=4".
        if (QStringLiteral("~=#{}:\\").contains(c))
            r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

QByteArray exporte_gift(const QString &intitule, const QList<FicheQuestion> &fiches)
{
    QStringList l;
    l << QStringLiteral("// Questionnaire : ") + intitule.trimmed();
    int numero = 0;
    for (const FicheQuestion &f : fiches) {
        if (f.question.trimmed().isEmpty())
            continue;
        // Counts only exported questions, so the names Q1, Q2… stay consecutive when blank slots
        // are skipped.
        ++numero;
        l << QString();
        for (const CommentaireGift &c : commentaires_gift()) {
            const QString valeur = f.*(c.champ);
            if (valeur.trimmed().isEmpty())
                continue;
            const QStringList valeurs = c.texte ? lignes_du_texte(valeur) : QStringList{valeur};
            for (const QString &v : valeurs)
                l << QStringLiteral("// ") + c.etiquette + QStringLiteral(" : ") + v;
        }
        l << QStringLiteral("::Q%1:: ").arg(numero) + echappe_gift(f.question) + QStringLiteral(" {");
        // The first answer is the right one and is written even when blank; the other answers are
        // skipped when blank.
        l << QStringLiteral("\t=") + echappe_gift(f.reponses[0]);
        for (size_t i = 1; i < f.reponses.size(); ++i) {
            if (!f.reponses[i].trimmed().isEmpty())
                l << QStringLiteral("\t~") + echappe_gift(f.reponses[i]);
        }
        if (!f.texteExplication.trimmed().isEmpty())
            l << QStringLiteral("\t####") + lignes_echappees(f.texteExplication);
        l << QStringLiteral("}");
    }
    return l.join(QLatin1Char('\n')).toUtf8() + '\n';
}

} // namespace kav

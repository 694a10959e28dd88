/*
 * Reads Aiken text, where each question is made of question lines, then lettered choices ("A." or
 * "B)"), then an "ANSWER:" line naming the right letter. Each complete question becomes a
 * BrouillonQuestion with the named choice in justes and the others in fausses. A question whose
 * answer line is missing, or names no choice, becomes Illisible with its reason. b.ligne is the
 * 1-based line of the question's first text line.
 */
#include "importquestions.h"

#include "textesimport.h"

#include <QRegularExpression>

namespace kav {

namespace {

using Genre = BrouillonQuestion::Genre;

} // namespace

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
        // An answer line, like a choice line, counts only once some question text has been read;
        // before that it is taken as question text.
        if (r.hasMatch() && !question.isEmpty()) {
            b.question = sur_une_ligne(question.join(QLatin1Char(' ')));
            const QString lettres = r.captured(1).trimmed().toUpper();
            // Only the first letter counts, so "ANSWER: B, C" picks B; an empty field gives a null
            // QChar that matches no choice.
            const QChar lettre = lettres.isEmpty() ? QChar() : lettres.at(0);
            int trouvee = -1;
            // The loop does not stop at a match, so when two choices share a letter the last one
            // is taken.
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
        // A plain line after choices means the question before had no answer line: it is emitted
        // as Illisible, and this line starts a new question.
        if (!choixLus.isEmpty())
            sansReponse();
        if (question.isEmpty())
            b.ligne = static_cast<int>(i + 1);
        question.append(ligne);
    }
    // Question text left at the end without an answer line is emitted as Illisible as well.
    if (!question.isEmpty())
        sansReponse();
    return brouillons;
}


} // namespace kav

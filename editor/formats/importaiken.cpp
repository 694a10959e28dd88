#include "formats/importquestions.h"

#include "formats/textesimport.h"

#include <QRegularExpression>
#include <QCoreApplication>

namespace kav {

namespace {

using Genre = BrouillonQuestion::Genre;

// A choice as read: its letter, its text, and the lines that follow it
// before the next choice (a choice wrapped onto several lines).
struct ChoixAiken
{
    QChar lettre;
    QString texte;
    QStringList suite;
    int ligneSuite = 0; // line of the first line of suite, from 1
};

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
    QList<ChoixAiken> choixLus;
    bool apresBlanc = false; // a blank line since the last choice
    auto oublie = [&] {
        b = BrouillonQuestion();
        question.clear();
        choixLus.clear();
        apresBlanc = false;
    };
    auto sansReponse = [&] {
        b.genre = Genre::Illisible;
        b.question = sur_une_ligne(question.join(QLatin1Char(' ')));
        b.motif = QCoreApplication::translate("ImportQuestions", "pas de ligne « ANSWER: » qui désigne la réponse juste");
        brouillons.append(b);
        oublie();
    };
    auto texteChoix = [](const ChoixAiken &c) {
        return sur_une_ligne(c.texte + QLatin1Char(' ') + c.suite.join(QLatin1Char(' ')));
    };
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString &ligne = lignes.at(i);
        if (ligne.trimmed().isEmpty()) {
            apresBlanc = !choixLus.isEmpty();
            continue;
        }
        const QRegularExpressionMatch r = reponse.match(ligne);
        if (r.hasMatch() && !question.isEmpty()) {
            b.question = sur_une_ligne(question.join(QLatin1Char(' ')));
            const QString lettres = r.captured(1).trimmed().toUpper();
            // "ANSWER: B" names one choice; "ANSWER: B, D" several, which the
            // fitting reports as more than one right answer.
            static const QRegularExpression plusieurs(QStringLiteral("^[A-Z](?:[\\s,;/]+[A-Z])+$"));
            QList<QChar> designees;
            if (plusieurs.match(lettres).hasMatch()) {
                for (const QChar c : lettres) {
                    if (c.isLetter())
                        designees.append(c);
                }
            } else if (!lettres.isEmpty()) {
                designees.append(lettres.at(0));
            }
            QList<bool> juste(choixLus.size(), false);
            bool trouvee = false;
            for (const QChar lettre : std::as_const(designees)) {
                int k = -1;
                for (int i = 0; i < choixLus.size(); ++i) {
                    if (choixLus.at(i).lettre == lettre)
                        k = i;
                }
                if (k >= 0)
                    juste[k] = trouvee = true;
            }
            if (!trouvee) {
                b.genre = Genre::Illisible;
                b.motif = QCoreApplication::translate("ImportQuestions", "la lettre de la réponse juste (« %1 ») ne désigne aucun choix")
                              .arg(lettres);
            } else {
                for (int k = 0; k < choixLus.size(); ++k)
                    (juste.at(k) ? b.justes : b.fausses).append(texteChoix(choixLus.at(k)));
            }
            brouillons.append(b);
            oublie();
            continue;
        }
        const QRegularExpressionMatch c = choix.match(ligne);
        if (c.hasMatch() && !question.isEmpty()) {
            const QChar lettre = c.captured(1).toUpper().at(0);
            // Letters that start again ("A." after "C.") begin the next
            // question, whose text was taken for the end of the last choice:
            // the question before had no ANSWER line.
            if (!choixLus.isEmpty() && lettre <= choixLus.last().lettre && !choixLus.last().suite.isEmpty()) {
                const QStringList suivante = choixLus.last().suite;
                const int ligneSuivante = choixLus.last().ligneSuite;
                choixLus.last().suite.clear();
                sansReponse();
                question = suivante;
                b.ligne = ligneSuivante;
            }
            choixLus.append({lettre, c.captured(2), {}, 0});
            apresBlanc = false;
            continue;
        }
        if (!choixLus.isEmpty() && !apresBlanc) {
            // A choice wrapped onto the next line.
            ChoixAiken &dernier = choixLus.last();
            if (dernier.suite.isEmpty())
                dernier.ligneSuite = static_cast<int>(i + 1);
            dernier.suite.append(ligne);
            continue;
        }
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

} // namespace kav

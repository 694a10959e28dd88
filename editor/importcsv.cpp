/*
 * Reads a question list exported from a spreadsheet. separateur_csv picks the separator,
 * enregistrements_csv cuts the text into records of fields while honouring double quotes, and
 * lit_csv turns each record that is not blank into a draft. The columns are read in order as
 * question, right answer, up to four wrong answers, help text and explanation. A first record that
 * looks like a heading row is skipped.
 */
#include "importquestions.h"

#include "textesimport.h"

namespace kav {

namespace {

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
                // Inside quotes, a doubled quote "" stands for one literal quote.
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
    // The last record is kept even when the text does not end with a line break.
    if (!vide)
        finEnregistrement();
    return enregistrements;
}

// Counts how many of the first 50 non-blank lines contain each candidate. A tie goes to the
// earlier candidate in the order tab, semicolon, comma, and text with no separator at all gives a
// tab.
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

bool est_entete(const QStringList &cellules)
{
    static const QStringList premiers{QStringLiteral("question"), QStringLiteral("questions"),
                                      QStringLiteral("enonce"), QStringLiteral("intitule")};
    // Accents are removed and case is lowered, so "Énoncé" compares as "enonce". A missing cell
    // reads as empty.
    const QString premier = normalise_mot(cellules.value(0));
    const QString second = normalise_mot(cellules.value(1));
    return premiers.contains(premier) || second.contains(QLatin1String("reponse"))
        || second.contains(QLatin1String("answer"));
}


} // namespace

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
        // A record whose fields are all blank is skipped and does not count as the first one.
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
        // Columns 2 to 5 give at most four wrong answers, and blank ones are left out; value()
        // reads cells past the end of a short record as empty.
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


} // namespace kav

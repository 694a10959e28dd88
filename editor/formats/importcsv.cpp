/*
 * Turns a delimited text export of a question list into question drafts. The separator is guessed
 * first from the text's opening lines, then the text is cut into records of cells, each tagged
 * with the line it starts on. The first non-blank record is dropped as a header when most of its
 * cells are column words. Every other non-blank record is mapped onto draft fields by column
 * position.
 */
#include "formats/importquestions.h"

#include "formats/textesimport.h"

#include <QRegularExpression>

namespace kav {

namespace {

// Appends to lignes, in step with the records, the line each record starts on, so lignes.at(k)
// belongs to record k. A quote opens a quoted cell only where the cell so far is blank, and those
// blanks are dropped; after the closing quote, further characters join the same cell unquoted. A
// blank line gives a record of one empty cell.
QList<QStringList> enregistrements_csv(const QString &texte, QChar separateur, QList<int> &lignes)
{
    QList<QStringList> enregistrements;
    QStringList courant;
    QString champ;
    bool entreGuillemets = false;
    // True until the current record's first character is read, which then fixes debut; a text
    // ending on a line end therefore adds no trailing empty record.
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
    // Where the last quoted cell opened, to read it again if the file ends
    // inside it: that quote is then a character, and the lines after it rows
    // of their own, rather than one cell swallowing the rest of the file.
    struct Ouverture
    {
        qsizetype position = -1;
        QStringList courant;
        QString champ;
        int ligne = 1;
        int debut = 1;
    } ouverture;
    // Position of the quote being reread as a plain character. It is set once, so the rewind at
    // the text's end happens at most one time. Example: in a,"b the quote at 2 never closes, so
    // reading restarts at 2 and the record becomes a and "b.
    qsizetype litteral = -1;
    for (qsizetype i = 0;; ++i) {
        // The loop ends only here. When the text ends inside a quote that has not been reread yet,
        // the state saved at that quote comes back, and the quote itself is read next as text.
        if (i == texte.size()) {
            if (!entreGuillemets || ouverture.position < 0 || litteral >= 0)
                break;
            i = ouverture.position;
            litteral = i;
            courant = ouverture.courant;
            champ = ouverture.champ;
            ligne = ouverture.ligne;
            debut = ouverture.debut;
            entreGuillemets = false;
        }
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
                // Line ends inside a quoted cell stay in the cell but still count, so the next
                // record gets the right line number.
                if (c == QLatin1Char('\n'))
                    ++ligne;
                champ += c;
            }
        } else if (c == QLatin1Char('"') && champ.trimmed().isEmpty() && i != litteral) {
            ouverture = {i, courant, champ, ligne, debut};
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

// Counts how many of the first 50 non-blank lines contain a tab, a semicolon or a comma, quoted
// text included. The strict comparison makes ties go to the earlier candidate: 5 lines with ';'
// and 5 with ',' give ';', and a text with none of them gives a tab.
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

// Whether a cell names a column: every word of it is one of the words
// spreadsheets put above question lists (digits and signs aside: "Fausse 1",
// "N°").
bool mot_d_entete(const QString &cellule)
{
    static const QStringList vocabulaire{
        QStringLiteral("question"),    QStringLiteral("questions"),   QStringLiteral("enonce"),
        QStringLiteral("enonces"),     QStringLiteral("intitule"),    QStringLiteral("libelle"),
        QStringLiteral("texte"),       QStringLiteral("text"),        QStringLiteral("bonne"),
        QStringLiteral("bonnes"),      QStringLiteral("mauvaise"),    QStringLiteral("mauvaises"),
        QStringLiteral("reponse"),     QStringLiteral("reponses"),    QStringLiteral("answer"),
        QStringLiteral("answers"),     QStringLiteral("right"),       QStringLiteral("wrong"),
        QStringLiteral("correct"),     QStringLiteral("correcte"),    QStringLiteral("incorrect"),
        QStringLiteral("incorrecte"),  QStringLiteral("juste"),       QStringLiteral("justes"),
        QStringLiteral("fausse"),      QStringLiteral("fausses"),     QStringLiteral("faux"),
        QStringLiteral("vrai"),        QStringLiteral("choix"),       QStringLiteral("choice"),
        QStringLiteral("choices"),     QStringLiteral("option"),      QStringLiteral("options"),
        QStringLiteral("proposition"), QStringLiteral("propositions"), QStringLiteral("distracteur"),
        QStringLiteral("distracteurs"), QStringLiteral("solution"),   QStringLiteral("aide"),
        QStringLiteral("aides"),       QStringLiteral("indice"),      QStringLiteral("help"),
        QStringLiteral("hint"),        QStringLiteral("explication"), QStringLiteral("explications"),
        QStringLiteral("explanation"), QStringLiteral("feedback"),    QStringLiteral("commentaire"),
        QStringLiteral("commentaires"), QStringLiteral("remarque"),   QStringLiteral("image"),
        QStringLiteral("son"),         QStringLiteral("sound"),       QStringLiteral("picture"),
        QStringLiteral("numero"),      QStringLiteral("num"),         QStringLiteral("no"),
        QStringLiteral("n"),           QStringLiteral("q"),           QStringLiteral("de"),
        QStringLiteral("la"),          QStringLiteral("le"),          QStringLiteral("les"),
        QStringLiteral("du"),          QStringLiteral("d"),           QStringLiteral("l"),
        QStringLiteral("et"),          QStringLiteral("the"),         QStringLiteral("of")};
    static const QRegularExpression separation(QStringLiteral("[^a-z]+"));
    // Words are the runs of letters a to z left after normalise_mot, with anything else separating
    // them, so a cell whose normalised form holds no such letter is never a header word.
    const QStringList mots = normalise_mot(cellule).split(separation, Qt::SkipEmptyParts);
    if (mots.isEmpty())
        return false;
    for (const QString &m : mots) {
        if (!vocabulaire.contains(m))
            return false;
    }
    return true;
}

// A first row is a header only when most of its cells name columns: a
// question whose answer says "aucune réponse" is still a question.
bool est_entete(const QStringList &cellules)
{
    int pleines = 0;
    int entetes = 0;
    for (const QString &c : cellules) {
        if (c.trimmed().isEmpty())
            continue;
        ++pleines;
        entetes += mot_d_entete(c) ? 1 : 0;
    }
    // Strict majority of the non-blank cells: 2 header words out of 3 make a header, 2 out of 4 do
    // not, and an all-blank row never does.
    return pleines > 0 && 2 * entetes > pleines;
}

} // namespace

// Maps each non-blank record by position: cell 0 is the question, 1 the right answer, 2 to 5 the
// wrong answers, 6 the help, 7 the explanation, and any cell from 8 on goes to horsColonnes.
// value() yields an empty string past a row's end, so short rows just leave later fields empty.
QList<BrouillonQuestion> lit_csv(const QString &texte, EnteteCsv *entete)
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
        // Only the first non-blank record is tested. premier is cleared even when that record is
        // not a header, so a later row of column words is read as a question; with a null entete
        // the header is dropped unreported.
        if (premier) {
            premier = false;
            if (est_entete(c)) {
                if (entete) {
                    entete->ligne = lignes.at(k);
                    entete->cellules = c;
                }
                continue;
            }
        }
        BrouillonQuestion b;
        b.ligne = lignes.at(k);
        b.question = sur_une_ligne(c.value(0));
        if (!c.value(1).trimmed().isEmpty())
            b.justes.append(sur_une_ligne(c.value(1)));
        for (int i = 2; i <= 5; ++i) {
            if (!c.value(i).trimmed().isEmpty())
                b.fausses.append(sur_une_ligne(c.value(i)));
        }
        b.complements.texteAide = en_texte(c.value(6));
        b.complements.texteExplication = en_texte(c.value(7));
        for (qsizetype i = 8; i < c.size(); ++i) {
            if (!c.at(i).trimmed().isEmpty())
                b.horsColonnes.append(sur_une_ligne(c.at(i)));
        }
        brouillons.append(b);
    }
    return brouillons;
}


} // namespace kav

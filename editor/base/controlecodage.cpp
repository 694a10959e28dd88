/*
 * Finds, field by field, the characters that hors_1252 reports outside Windows-1252 in a question,
 * a questionnaire title or a theme's descriptor, and labels each field for the teacher. ajoute
 * keeps a field only when it holds such characters, so every overload returns just the offending
 * fields, in panel order, with their slot: from 1 for questions, 0 for titles and descriptor
 * lines. lignes_hors_codage turns that list into one line per character, and remplacement_propose
 * tells whether remplace_dans_fiche would change anything.
 */
#include "base/controlecodage.h"
#include <QCoreApplication>

namespace kav {

namespace {

void ajoute(QList<ChampHorsCodage> &champs, int place, const QString &nom, const QString &texte,
            bool nomDeFichier = false)
{
    const QList<CaractereHorsCodage> caracteres = hors_1252(texte);
    if (caracteres.isEmpty())
        return;
    champs.append({place, nom, nomDeFichier, caracteres});
}

} // namespace

QList<ChampHorsCodage> champs_hors_codage(const FicheQuestion &f, int place)
{
    QList<ChampHorsCodage> champs;
    const QString q = QCoreApplication::translate("ControleCodage", "Question %1, ").arg(place);
    ajoute(champs, place, q + QStringLiteral("question"), f.question);
    // reponses[0] is the right answer; the others are numbered from 1 as wrong answers, so five
    // answers give "réponse fausse 1" to "réponse fausse 4".
    ajoute(champs, place, q + QCoreApplication::translate("ControleCodage", "réponse juste"), f.reponses[0]);
    for (size_t i = 1; i < f.reponses.size(); ++i)
        ajoute(champs, place, q + QCoreApplication::translate("ControleCodage", "réponse fausse %1").arg(i), f.reponses[i]);
    // The image and sound names are marked as file names, so their lines ask for the file to be
    // renamed.
    ajoute(champs, place, q + QStringLiteral("image"), f.image, true);
    ajoute(champs, place, q + QStringLiteral("son"), f.son, true);
    ajoute(champs, place, q + QCoreApplication::translate("ControleCodage", "texte d'aide"), f.texteAide);
    ajoute(champs, place, q + QCoreApplication::translate("ControleCodage", "image d'aide"), f.imageAide, true);
    ajoute(champs, place, q + QCoreApplication::translate("ControleCodage", "son d'aide"), f.sonAide, true);
    ajoute(champs, place, q + QCoreApplication::translate("ControleCodage", "texte d'explication"), f.texteExplication);
    ajoute(champs, place, q + QCoreApplication::translate("ControleCodage", "image d'explication"), f.imageExplication, true);
    ajoute(champs, place, q + QCoreApplication::translate("ControleCodage", "son d'explication"), f.sonExplication, true);
    return champs;
}

QList<ChampHorsCodage> champs_hors_codage(const QString &intitule, const QList<FicheQuestion> &blocs)
{
    // The title goes through the single-field overload at slot 0, then block k gets slot k+1.
    QList<ChampHorsCodage> champs = champs_hors_codage(QCoreApplication::translate("ControleCodage", "Titre du questionnaire"), intitule);
    for (int k = 0; k < blocs.size(); ++k)
        champs += champs_hors_codage(blocs.at(k), k + 1);
    return champs;
}

QList<ChampHorsCodage> champs_hors_codage(const Descripteur &d)
{
    QList<ChampHorsCodage> champs;
    ajoute(champs, 0, QCoreApplication::translate("ControleCodage", "Description du thème"), d.description);
    ajoute(champs, 0, QCoreApplication::translate("ControleCodage", "Questionnaires réalisés par"), d.auteur);
    return champs;
}

QList<ChampHorsCodage> champs_hors_codage(const QString &champ, const QString &texte)
{
    QList<ChampHorsCodage> champs;
    ajoute(champs, 0, champ, texte);
    return champs;
}

QStringList lignes_hors_codage(const QList<ChampHorsCodage> &champs)
{
    QStringList lignes;
    for (const ChampHorsCodage &c : champs) {
        for (const CaractereHorsCodage &h : c.caracteres) {
            QString suite;
            // A file name always asks for renaming, even when the character has a replacement; in
            // other fields the replacement is named when there is one.
            if (c.nomDeFichier)
                suite = QCoreApplication::translate("ControleCodage", " : renommez le fichier");
            else if (h.remplacement)
                suite = QStringLiteral(" → ") + designe_remplacement(*h.remplacement);
            else
                suite = QCoreApplication::translate("ControleCodage", " : à reformuler");
            lignes.append(c.champ + QStringLiteral(" : ") + designe_caractere(h) + suite);
        }
    }
    return lignes;
}

bool remplacement_propose(const QList<ChampHorsCodage> &champs)
{
    for (const ChampHorsCodage &c : champs) {
        // File-name fields are skipped because remplace_dans_fiche never changes them, so only a
        // text field's replacement counts.
        if (c.nomDeFichier)
            continue;
        for (const CaractereHorsCodage &h : c.caracteres) {
            if (h.remplacement)
                return true;
        }
    }
    return false;
}

void remplace_dans_fiche(FicheQuestion &f)
{
    // The five answers are taken by fixed index, so reponses must hold at least five entries; the
    // image and sound names stay as they are.
    for (QString *texte : {&f.question, &f.reponses[0], &f.reponses[1], &f.reponses[2],
                           &f.reponses[3], &f.reponses[4], &f.texteAide, &f.texteExplication})
        *texte = remplace_1252(*texte);
}

} // namespace kav

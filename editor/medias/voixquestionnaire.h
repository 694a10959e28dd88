#pragma once

#include "core/theme.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kav {

class QuestionnaireOuvert;
class Voix;

// The three parts of a question that may have a sound of their own.
enum class PartieVoix { Question, Aide, Explication };

// The sound field of that part.
QString FicheQuestion::*champ_son(PartieVoix partie);
// What the voice says for that part: the question's text, or the help's or
// the explanation's text, lines joined; empty when there is nothing to say.
// The answers are never part of it: the game reads them itself in the order
// it shows them, and in the file the right one always comes first.
QString texte_a_dire(const FicheQuestion &fiche, PartieVoix partie);
// The file made for that part, as a recording of it would be named:
// S03_Q012.WAV, S03_Q012_AIDE.WAV, S03_Q012_EXPL.WAV.
QString nom_voix(int questionnaire, int question, PartieVoix partie);

// Asked before a file of the theme is replaced: the existing file and the new
// one, both full paths. True: replace it.
using RemplaceFichier = std::function<bool(const QString &existant, const QString &nouveau)>;

struct VoixCreee
{
    enum class Etat {
        Faite,        // written under `nom`
        SansTexte,    // nothing to say
        Existe,       // a file of that name is there and was kept
        Echec         // the voice or the write failed: `erreur`
    };
    Etat etat = Etat::Echec;
    QString nom;    // the name written, or kept (the one already there, any case)
    QString erreur; // in French
};

// Speaks `texte` into `nom` of the sound folder: the voice writes into a
// temporary file, then the theme's file is written whole. A file of that
// name already there, in any case, is replaced only when `remplacer` says so
// (no `remplacer`: never), and keeps its spelling. The text is said by the
// voice of `langue` (a code of langues.h; empty: French).
VoixCreee cree_voix(Voix &voix, const QString &texte, const QString &dossierSons,
                    const QString &nom, const RemplaceFichier &remplacer = {},
                    const QString &langue = QString());

struct BilanParole
{
    struct Fait
    {
        int question = 0;
        QString nom;
    };
    QList<Fait> faits;     // the files made and attached, in order
    int dejaSonorisees = 0; // questions that already named a sound
    QList<Fait> gardes;    // a file of that name was there and was kept
    bool annule = false;
    // The failure that stopped the loop (a voice or a write refused): the
    // same cause would refuse the questions after it.
    int questionEchec = 0;
    QString erreur;

    bool reussi() const { return !annule && erreur.isEmpty() && gardes.isEmpty(); }
};

// Before each question that gets a voice: done so far, how many in all, the
// question's slot. False cancels: that question and the ones after it are
// left as they are. Called once more at the end, with the total done and
// slot 0.
using AvanceParole = std::function<bool(int faites, int total, int question)>;

// Gives a voice to every filled question of the questionnaire whose sound
// field is blank: its text into the theme's sound folder under nom_voix, the
// name then put into its sound field. Nothing is saved. The questions are
// said by the voice of `langue`, the theme's questions' language.
BilanParole fait_parler_questionnaire(QuestionnaireOuvert &questionnaire, Voix &voix,
                                      const QString &dossierSons, int numeroQuestionnaire,
                                      const AvanceParole &avance = {},
                                      const RemplaceFichier &remplacer = {},
                                      const QString &langue = QString());

// The language of the questions of the theme that holds this folder (the
// theme's own, or its QUESTION, IMAGES or SON folder): French when the
// descriptor names none or cannot be read.
QString langue_questions_du_theme(const QString &dossier);

// What the loop did, in French, one sentence a line: how many sounds were
// made, the questions that had one, the files kept, the stop.
QStringList lignes_bilan_parole(const BilanParole &bilan);

} // namespace kav

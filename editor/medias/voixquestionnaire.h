#pragma once

#include "base/etatediteur.h"
#include "core/theme.h"

#include <QList>
#include <QSet>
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

// The part whose sound a field holds.
PartieVoix partie_du_champ(QString FicheQuestion::*champ);

// The sound names, in capitals, that the theme's other questionnaires name
// (every SERIE_NN.TXT of the theme but number `numeroOuvert`, read from the
// files): the theme of the sound folder `dossierSons`.
QSet<QString> sons_des_autres_questionnaires(const QString &dossierSons, int numeroOuvert);

// The name a new voice or recording of a field is written under: nom_voix
// when no other question of the theme names a sound of that name, else the
// first of S03_Q012_2.WAV, S03_Q012_3.WAV... that no question names and no
// file of the folder has. Slot numbers change when questions are deleted,
// inserted or moved, so the slot's name may be another question's sound:
// that sound is never written over. `autres`: the names the other
// questionnaires give (sons_des_autres_questionnaires), read here when null.
QString nom_voix_libre(const QuestionnaireOuvert &questionnaire, int numeroQuestionnaire,
                       const QString &dossierSons, int question, PartieVoix partie,
                       const QSet<QString> *autres = nullptr);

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
// temporary file, then the theme's file is written whole, with the text it
// says kept inside it (commentaire_wav). A file of that
// name already there, in any case, is replaced only when `remplacer` says so
// (no `remplacer`: never), and keeps its spelling. The text is said by the
// voice of `langue` (a code of langues.h; empty: French).
VoixCreee cree_voix(Voix &voix, const QString &texte, const QString &dossierSons,
                    const QString &nom, const RemplaceFichier &remplacer = {},
                    const QString &langue = QString());

// A voice of the questionnaire that says another text than its field now
// holds: the question was edited after its voice was made.
struct VoixPerimee
{
    int question = 0;
    PartieVoix partie = PartieVoix::Question;
    QString nom; // the sound file, as the field names it
};
QList<VoixPerimee> voix_perimees(const QuestionnaireOuvert &questionnaire, const QString &dossierSons);

// "Les voix de ces questions disent encore l'ancien texte : question 2
// (S01_Q002.WAV), ..." in one sentence.
QString texte_voix_perimees(const QList<VoixPerimee> &perimees);

// Speaks each field's text again into the file its voice is in, keeping
// the file's name. Stops at the first failure, said in `erreur`.
struct BilanRefaites
{
    QList<VoixPerimee> refaites;
    QString erreur;
};
// Each said by the voice of `langue`, the theme's questions' language.
BilanRefaites refait_voix(Voix &voix, const QuestionnaireOuvert &questionnaire, const QString &dossierSons,
                          const QList<VoixPerimee> &perimees, const QString &langue = QString());

// In the window: when voices of the open questionnaire are stale and a
// voice is at hand, asks whether to remake them, and does. True when some
// were remade.
bool propose_refaire_voix(ContexteEditeur &contexte, const QuestionnaireOuvert &questionnaire);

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

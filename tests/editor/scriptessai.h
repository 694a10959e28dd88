#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace kav {

class Editeur;

// Drives a running editor from a file of commands, for the tests that run
// the whole program and stop it as a crash would. One command a line, its
// fields separated by tabs:
//   ouvrir <path>          opens a questionnaire as the file holds it
//   question <text>        types into the question box
//   reponse <i> <text>     types into answer box i (0 to 4)
//   intitule <text>        types the title
//   suivant                the ">" button
//   enregistrer            saves
//   quitter                closes the window, as the menu's "Quitter"
//   repondre <button>      waits for the next message box, writes
//                          "message<TAB>text" on the standard output and
//                          presses the button (Oui, Non, Annuler, OK)
//   attendre <ms>          waits
// Only the test build of the editor (essai_editeur) reads such a file, when
// the variable KAVRILO_ESSAI_SCRIPT names it; the shipped editor has no such
// door.
class ScriptEssai : public QObject
{
    Q_OBJECT

public:
    ScriptEssai(Editeur &editeur, const QStringList &commandes, QObject *parent = nullptr);

    // The script that the variable names, started; none when it names none.
    static ScriptEssai *depuisEnvironnement(Editeur &editeur);

private:
    void avance();
    // Runs one command; false while it waits.
    bool execute(const QStringList &champs);

    Editeur &mEditeur;
    QStringList mCommandes;
    int mIndice = 0;
    QTimer mPas;
    qint64 mFinAttente = 0;
};

} // namespace kav

#pragma once

// Small data trees for the race tests: themes written with the project's own
// writers, circuits built by the loop walk, and empty interface files so that
// the sounds count as present.

#include "lanceur.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <initializer_list>

class QWidget;

namespace kav {

// File names are matched without regard to case: "MEEPMEEP.WAV" is the file
// "meepmeep.wav". The names upper-cased, to compare them.
QStringList maj(const QStringList &noms);

// Records what it is asked to start instead of starting it, and answers
// `code` (success unless a test says otherwise).
class LanceurEnregistreur : public Lanceur
{
public:
    using Lanceur::Lanceur;
    int ouvre(const QString &chemin, const QStringList &arguments = {}) override
    {
        ouverts << chemin;
        argumentsOuverts << arguments;
        return code;
    }
    QStringList ouverts;
    QList<QStringList> argumentsOuverts;
    int code = kSucces;
};

// The 8-square loop used by most tests: start at cell 0, east along row 0 to
// cell 3, down, west along row 1 to cell 7, and up to the start.
// Order of travel: 0, 1, 2, 3, 10, 9, 8, 7, back to 0. First grass: cell 4.
QStringList tags_boucle();
// Cells in order of travel from the start (start excluded).
QList<int> parcours_boucle();

// The same tags with the cars moved: red on cellRouge, blue on cellBleu
// (-1: no car).
QStringList tags_avec_voitures(int celluleRouge, int celluleBleu);

// Writes a theme folder under `racine` and returns its path (ending with '/').
// `comptes` gives, for questionnaires 01, 02, ..., how many questions each
// holds (a negative entry leaves that number's file out). The titles are
// "Titre 1", "Titre 2" ...
QString ecrit_theme(const QString &racine, const QString &nom, const QString &description,
                    const QString &auteur, std::initializer_list<int> comptes);

// Writes a questionnaire whose count line says `annonce` but holds `blocs`
// blocks.
void ecrit_questionnaire_brut(const QString &fichier, int annonce, int blocs);

// Empty files for every interface sound and picture name the race uses.
void ecrit_ressources(const QString &dossier, bool avecImagesFin = true);

// Small BMP pictures for every interface picture name the race shows.
void ecrit_images(const QString &dossier);

// A whole program folder: ressources/ (sounds and pictures), circuits/ with
// the loop as "C001.TXT", an empty themes/. Returns the folder, ending '/'.
QString ecrit_programme(const QString &racine);

// The answer button of the question window's row that shows the answer
// tagged `tag`, or null.
QWidget *bouton_de_reponse(QWidget *question, const QString &tag);
// A real click in the middle of w, when w is on screen.
void clique_si_visible(QWidget *w);
// In the theme chooser: a real click on the first theme listed. Gives the
// texts of the list as it was, empty when there was nothing to choose.
QStringList clique_premier_theme(QWidget *choix);

// Plays the game's modal windows as they open, once each: the reaction
// named after a window's objectName runs from the event loop, since it may
// open a nested loop of its own. A window with no reaction is left alone.
class GuetModales
{
public:
    GuetModales();
    void quand(const QString &nom, std::function<void(QWidget *)> reaction);

private:
    void regarde();

    QTimer mMinuterie;
    QPointer<QWidget> mDerniere;
    QHash<QString, std::function<void(QWidget *)>> mReactions;
};

} // namespace kav

#pragma once

#include "core/services.h"

#include <QCoreApplication>
#include <QString>

namespace kav {

// The editor's shared state: the open questionnaire's theme folders (each
// ending with '/') and the media filter of the picker. The editor's windows
// take their values as arguments and give their results back: nothing is
// handed over through here.
struct EtatEditeur
{
    QString titreEditeur = QCoreApplication::translate("Lancement", "KAVRILO - Editeur de questions");
    QString dossierImages;
    QString dossierSons;
    QString dossierQuestions;
    QString filtreMedia;
    // The picker's current folder, which its copy mode opens on next time
    // (empty: the program's working folder at start).
    QString dossierTravail;
    // The data tree cannot be written by this user. Every window's path that
    // writes into the tree (save, copy, import, descriptor, new theme or
    // questionnaire, archive, circuit) checks this one flag and writes
    // nothing; exporting, which writes where the teacher chooses, does not.
    bool lectureSeule = false;
    // Where the copies of unsaved work are kept; empty: none kept.
    QString dossierRecuperation;
};

// What an editor window needs from outside: the injected services and the
// shared state.
struct ContexteEditeur
{
    Services services;
    EtatEditeur *etat = nullptr;
};

} // namespace kav

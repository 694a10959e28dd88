#pragma once

#include "base/etatediteur.h"

class QWidget;

namespace kav {

class DocumentQuestionnaire;

// "&Copier vers un autre fichier": the chooser opens on the themes, and
// slot n of the open questionnaire is appended to the questionnaire chosen
// there, with its media copied into that theme; what happened is said.
// A questionnaire open in another editor is left alone. fenetre: the
// chooser's parent.
void copie_vers_autre_fichier(ContexteEditeur &contexte, DocumentQuestionnaire &document, int n,
                              QWidget *fenetre);

} // namespace kav

#pragma once

#include "base/etatediteur.h"
#include "medias/voixquestionnaire.h"

#include <QObject>

class QWidget;

namespace kav {

class DocumentQuestionnaire;
class PanneauQuestion;

// The synthetic voice in the editor's window: one part of the shown
// question spoken into the theme's sound folder and attached to its sound
// field, or every question without a sound at once.
class VoixEditeur : public QObject
{
    Q_OBJECT

public:
    // fenetre: the parent of the progress window and of the questions.
    VoixEditeur(ContexteEditeur &contexte, DocumentQuestionnaire &document, PanneauQuestion &panneau,
                QWidget *fenetre);

    // What the voice cannot do here, in French; empty when it can.
    QString refus() const;
    // "Créer la voix" beside a sound field of the shown question.
    void creerVoix(PartieVoix partie);
    // "Outils > Faire parler le questionnaire...", with a progress bar that
    // can cancel.
    void faireParler();

private:
    // The replace question, for a sound file the voice would write over.
    bool demandeRemplacement(const QString &existant, const QString &nouveau);
    void avertit(const QString &texte);

    ContexteEditeur &mContexte;
    EtatEditeur &mEtatEditeur;
    DocumentQuestionnaire &mDocument;
    PanneauQuestion &mPanneau;
    QWidget *mFenetre;
};

} // namespace kav

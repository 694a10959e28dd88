#pragma once

#include "base/etatediteur.h"
#include "ui/conversionimage.h"
#include "questionnaire/panneauquestion.h"

#include <QObject>

class QEvent;
class QWidget;

namespace kav {

class DocumentQuestionnaire;

// The side fields of the question shown: its picture and sound, and the
// help's and explanation's texts, pictures and sounds. A file chosen in the
// picker, dropped on a field or pasted is brought into the theme and
// attached to the slot as one undoable step.
class ChampsQuestion : public QObject
{
    Q_OBJECT

public:
    // fenetre: the parent of the windows opened (the picker, the texts).
    ChampsQuestion(ContexteEditeur &contexte, DocumentQuestionnaire &document, PanneauQuestion &panneau,
                   QWidget *fenetre);

    // The picker for that field of the shown question (filtre: "*.BMP" or
    // "*.WAV"), then the name chosen attached.
    void choisitMedia(ChampFiche champ, const QString &filtre);
    // The sound of that field played.
    void ecoute(ChampFiche champ);
    // The picture of that field shown.
    void voitImage(ChampFiche champ);
    // The help or explanation text edited.
    void editeTexte(ChampFiche champ);
    // Copy mode of the picker, then the chosen file brought into the theme;
    // the stored name, empty when nothing was stored.
    QString copieMedia(const QString &filtre, const QString &dossierCible, UsageImage usage = UsageImage::Theme);
    // Files dragged onto the panel: true when the event was this part's.
    bool recoitDepot(QObject *objet, QEvent *evenement);
    // A picture on the clipboard brought in and attached to the question.
    void colleImage();

private:
    static UsageImage usagePour(ChampFiche champ);

    ContexteEditeur &mContexte;
    EtatEditeur &mEtatEditeur;
    DocumentQuestionnaire &mDocument;
    PanneauQuestion &mPanneau;
    QWidget *mFenetre;
};

} // namespace kav

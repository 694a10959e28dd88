#pragma once

#include "base/etatediteur.h"

#include <QObject>

#include <functional>

class QWidget;

namespace kav {

class DocumentQuestionnaire;
class PanneauQuestion;
struct RapportImport;

// The question banks of the "Fichier" menu for the open questionnaire:
// questions imported from GIFT, Aiken, CSV or Moodle XML into its free
// slots, and the questionnaire exported as GIFT or Moodle XML.
class BanquesQuestionnaire : public QObject
{
    Q_OBJECT

public:
    // fenetre: the parent of the file dialogs and of the report.
    BanquesQuestionnaire(ContexteEditeur &contexte, DocumentQuestionnaire &document, PanneauQuestion &panneau,
                         QWidget *fenetre);

    // Imports a question bank into the free slots of the open questionnaire
    // and shows the first question taken; the open questionnaire is not
    // saved. parCategorie: each further category of the bank fills a new
    // questionnaire of the theme, saved at once.
    RapportImport importerFichier(const QString &chemin, bool parCategorie = false);
    // Writes the open questionnaire, as it stands, as GIFT, or as Moodle XML
    // when the name ends with ".xml"; a failure is reported.
    bool exporterVers(const QString &chemin);

    // "&Importer des questions..." and "Importer, un questionnaire par
    // catégorie...": the bank chosen, imported, and the report shown.
    void importer(bool parCategorie);
    // "E&xporter en GIFT ou Moodle XML...".
    void exporter();

    // How the file to import or the GIFT file to write is chosen: a standard
    // file dialog unless a test puts its own answer. Empty: cancelled.
    using ChoixChemin = std::function<QString(bool pourEcrire)>;
    void setChoixChemin(ChoixChemin choix) { mChoixChemin = std::move(choix); }

private:
    QString demandeChemin(bool pourEcrire);
    void avertit(const QString &texte);

    ContexteEditeur &mContexte;
    EtatEditeur &mEtatEditeur;
    DocumentQuestionnaire &mDocument;
    PanneauQuestion &mPanneau;
    QWidget *mFenetre;
    ChoixChemin mChoixChemin;
};

} // namespace kav

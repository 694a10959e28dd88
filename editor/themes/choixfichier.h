#pragma once

#include "base/etatediteur.h"
#include "themes/catalogue.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kav {

// Lists the themes and the questionnaires of the theme clicked; a click on a
// questionnaire chooses it (choisi(), with its theme's folders). In its
// creation mode it also creates themes and questionnaires. The editor's
// state is left as it was: the caller takes the folders when it opens the
// questionnaire chosen.
class ChoixFichier : public QDialog
{
    Q_OBJECT

public:
    enum class Mode { Ouverture, Creation };

    ChoixFichier(ContexteEditeur &contexte, Mode mode, QWidget *parent = nullptr);

    int prochainNumero() const { return mProchainNumero; }
    // The questionnaire clicked; empty when none was (the window was left).
    const QString &choisi() const { return mChoisi; }
    // The folders of the theme clicked last: the chosen questionnaire's.
    const DossiersTheme &dossiersChoisis() const { return mDossiers; }

    void reject() override;

protected:
    // Enter on the current row of either list chooses it, as a click does.
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void listerThemes();
    void listerQuestionnaires(const QString &dossierTheme);
    void themeClique(QListWidgetItem *item);
    void themeDoubleClique(QListWidgetItem *item);
    void questionnaireClique(QListWidgetItem *item);
    void nouveauTheme();
    void nouveauQuestionnaire();

    ContexteEditeur &mContexte;
    EtatEditeur &mEtat;
    int mProchainNumero = 1;
    QString mBloquant;       // the file that blocks the numbering, if any
    QString mRaisonBloquant;
    QString mTheme;
    DossiersTheme mDossiers;
    QString mChoisi;
    QListWidget *mThemes = nullptr;
    QListWidget *mQuestionnaires = nullptr;
    QPushButton *mNouveauQuestionnaire = nullptr;
};

} // namespace kav

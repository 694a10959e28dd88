#pragma once

#include "base/etatediteur.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kav {

class GardeFichier;

// Creates a theme folder with its descriptor, or changes the descriptor of an
// existing theme.
class CreeRepertoire : public QDialog
{
    Q_OBJECT

public:
    CreeRepertoire(ContexteEditeur &contexte, QWidget *parent = nullptr);

    // Fills the window for changing the theme of that folder: its name shown
    // and fixed, the descriptor's lines in the boxes (missing ones empty).
    void prepareModification(const QString &dossierTheme);
    // The descriptor read by prepareModification, watched for changes made
    // elsewhere before it is written back.
    GardeFichier &garde() { return *mGarde; }

private:
    void creer();

    ContexteEditeur &mContexte;
    QLineEdit *mRepertoire = nullptr;
    QLineEdit *mDescripteur = nullptr;
    QLineEdit *mAuteur = nullptr;
    QCheckBox *mExplications = nullptr;
    QCheckBox *mLectureVoix = nullptr;
    QComboBox *mLangueQuestions = nullptr;
    QComboBox *mLangueReponses = nullptr;
    GardeFichier *mGarde = nullptr;
};

} // namespace kav

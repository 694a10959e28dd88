#pragma once

#include "core/verification.h"

#include <QDialog>

class QListWidget;
class QTextStream;

namespace kav {

// The theme check as the editor runs it: pictures are tried with the picture
// reader the programs show them with, sounds by their header.
VerificationTheme verifie_theme_editeur(const QString &dossierTheme,
                                        OptionsVerification options = OptionsVerification());

// "Editeur --verifier DOSSIER_DU_THEME": the check's lines on `sortie`, one
// a line; gives the exit code, 0 when the theme is ready and 1 otherwise. No
// window is made, so any number of themes can be checked from a script.
int verifie_en_ligne(const QString &dossierTheme, QTextStream &sortie);

// "Outils > Vérifier le thème...": why the game would hide the theme of the
// open questionnaire or skip part of it, one line per reason, or the line
// that says it is ready. The files are read as saved on disk.
class FenetreVerification : public QDialog
{
    Q_OBJECT

public:
    explicit FenetreVerification(const QString &dossierTheme, QWidget *parent = nullptr);

    const VerificationTheme &resultat() const { return mResultat; }

private:
    VerificationTheme mResultat;
    QListWidget *mLignes = nullptr;
};

} // namespace kav

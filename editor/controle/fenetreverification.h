#pragma once

#include "core/verification.h"

#include <QDialog>

class QListWidget;
class QTextStream;

namespace kav {

class Voix;

// The theme check as the editor runs it: pictures are tried with the picture
// reader the programs show them with, sounds by their header; with a voice,
// the theme's languages that it cannot speak are reported.
VerificationTheme verifie_theme_editeur(const QString &dossierTheme,
                                        OptionsVerification options = OptionsVerification(),
                                        const Voix *voix = nullptr);

// The languages of a theme that is not all in French, in one line for the
// check's report ("Langues : questions en français, réponses en anglais.");
// empty for a French theme or a folder without a descriptor.
QString ligne_langues(const QString &dossierTheme);

// The line above the reasons, the same in the window and on the command line:
// whether the game offers the theme as saved.
QString entete_verification(const VerificationTheme &verification);

// "Editeur --verifier DOSSIER_DU_THEME [--strict]": the header line and the
// check's lines on `sortie`, one a line; gives the exit code, 0 when the game
// offers the theme, even weakened (unless strict), and 1 when it hides it. A
// missing folder is said on `erreurs`, with 1. No window is made, so any
// number of themes can be checked from a script. A theme not all in French
// has its languages named under the header line.
int verifie_en_ligne(const QString &dossierTheme, bool strict, QTextStream &sortie,
                     QTextStream &erreurs, const Voix *voix = nullptr);

// "Outils > Vérifier le thème...": why the game would hide the theme of the
// open questionnaire or skip part of it, one line per reason, or the line
// that says it is ready. The files are read as saved on disk.
class FenetreVerification : public QDialog
{
    Q_OBJECT

public:
    explicit FenetreVerification(const QString &dossierTheme, QWidget *parent = nullptr,
                                 const Voix *voix = nullptr);

    const VerificationTheme &resultat() const { return mResultat; }

private:
    VerificationTheme mResultat;
    QListWidget *mLignes = nullptr;
};

} // namespace kav

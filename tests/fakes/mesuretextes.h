#pragma once

// Whether the texts of a window fit their controls: each label, button,
// check box and group box title measured with the control's own font against
// the room the control gives it, the way Qt lays the text out there. Shared
// by the game's and the editor's tests, which open their windows through
// the programs' own constructors and hand them over here.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace kav::essai {

// A text that does not fit: where, what, and the pixels it needs against
// those it has (widths, or heights for a text that wraps).
struct TexteTropLong
{
    QString fenetre;
    QString controle;
    QString texte;
    int besoin = 0;
    int place = 0;

    QString decrit() const;
};

// Every text shown by the controls of `fenetre` that would be cut off.
// A control hidden inside a layout has no place yet and is left out; one
// placed by hand is measured whether it is shown or not, since the window
// shows it at that place later. Empty texts and pictures are left out.
// `nom` names the window in the report.
QList<TexteTropLong> textes_trop_longs(QWidget *fenetre, const QString &nom);

// How many texts of `fenetre` were measured by textes_trop_longs, so that a
// test sees it did look at something.
int textes_mesures(QWidget *fenetre);

// The window classes declared in the sources under `dossier` (a QDialog,
// QWidget or QMainWindow of the program's own), by name without namespace,
// so that a test can tell it measured every one.
QStringList fenetres_declarees(const QString &dossier);
// The class of a window, without namespace.
QString classe_de(const QWidget *fenetre);

// Before the application exists: an offscreen screen of 1920 x 1080 at the
// pixel ratio given, described in a file kept in the temporary folder for
// the whole run, and the interface language of KAV_LANGUE when set, chosen
// as the programs' --langue is so that Qt's own texts come in it too.
// False when the screen's file could not be written.
bool prepare_ecran_de_classe(const QByteArray &ratio);

// The English translations built so far: every "*_en.qm" (or "en.qm")
// among the programs' resources and under `dossierConstruction`, installed
// into the application, and the interface language set to English. Gives
// the files loaded (may be empty while no translation exists).
QStringList installe_traductions_anglaises(const QString &dossierConstruction);
// Removes them again and goes back to French.
void retire_traductions();

} // namespace kav::essai

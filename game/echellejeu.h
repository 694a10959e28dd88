#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QApplication;

namespace kav {

// The game's display scale: chosen from the screen the board opens on, or
// fixed by "--echelle F" on the command line or KAVRILO_ECHELLE (a desktop
// entry), the command line first.
namespace EchelleJeu {

// The smallest and largest factors the game accepts.
constexpr double kMinimum = 0.5;
constexpr double kMaximum = 8.0;

// The largest scale, in steps of 0.05 and never under 1, at which every
// designed window of the game fits the screen with a small margin: the
// board panel with its buttons, choice bar and indicator, the win pictures
// with their credits, the title screen and the question window.
double pour_ecran(const QSize &ecran);

// The factor the user asks for: "--echelle F" or "--echelle=F" among the
// arguments, else the variable's value; a decimal comma is accepted. None
// when nothing valid is asked.
std::optional<double> demandee(const QStringList &arguments, const QString &variable);

// What the game runs at: the factor asked for, else the screen's.
double choisit(const QSize &ecran, const QStringList &arguments, const QString &variable);

// Sets the scale for every window of the game, and sizes the standard
// parts drawn by Qt at it too: the text and icons of message boxes, the
// scroll bars and frames.
void applique(QApplication &application, double facteur);

} // namespace EchelleJeu

} // namespace kav

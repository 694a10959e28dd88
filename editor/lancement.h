#pragma once

#include <functional>

namespace kav {

class Editeur;

// The editor program: a command given on the command line runs without a
// window; otherwise the window opens on the folder of themes, with the
// recovery of unsaved work. fenetreOuverte, when given, is called once the
// window shows, before the copies left by an editor that stopped are offered.
// Gives the program's exit code.
int lance_editeur(int &argc, char **argv, const std::function<void(Editeur &)> &fenetreOuverte = {});

} // namespace kav

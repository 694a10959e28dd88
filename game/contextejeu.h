#pragma once

#include "core/services.h"

namespace kav {

struct EtatJeu;
class Service;
class Sonorisation;

// Everything a game window needs from outside: the injected services, the
// interface sounds, the hidden store of pictures and pools, and the state.
struct ContexteJeu
{
    Services services;
    Sonorisation *sons = nullptr;
    Service *service = nullptr;
    EtatJeu *etat = nullptr;
};

} // namespace kav

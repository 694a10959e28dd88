#pragma once

#include "core/services.h"

namespace kav {

struct EtatJeu;
class JournalResultats;
class LectureVoix;
class Service;
class Sonorisation;

// Everything a game window needs from outside: the injected services, the
// interface sounds, the hidden store of pictures and pools, the state, and
// the class record.
struct ContexteJeu
{
    Services services;
    Sonorisation *sons = nullptr;
    Service *service = nullptr;
    EtatJeu *etat = nullptr;
    // The class record of answers; none when recording is off.
    JournalResultats *journal = nullptr;
    // The reading switch of this run; none: the title screen keeps its own,
    // off, with nothing kept between runs.
    LectureVoix *lecture = nullptr;
};

} // namespace kav

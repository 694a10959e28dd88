#pragma once

#include "core/son.h"
#include "core/voix.h"

namespace kav {

// The sound output and the reading voice of a program, made together by the
// sound module (libkavsonore, beside the programs), which holds Qt
// Multimedia and the speech engine: a program that loads it at the first
// sound does not load them, and the two dozen libraries they bring, before
// its first window.
class ServicesSonores
{
public:
    virtual ~ServicesSonores() = default;
    virtual LecteurSon &lecteur() = 0;
    virtual Voix &voix() = 0;
};

// The module's one entry point, of type FabriqueServicesSonores: a new
// object that the caller owns.
inline constexpr char kEntreeModuleSonore[] = "kav_cree_services_sonores";
using FabriqueServicesSonores = ServicesSonores *(*)();

} // namespace kav

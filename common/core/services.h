#pragma once

#include <QDateTime>

namespace kav {

class Hasard;
class LecteurSon;
class Messages;
class Voix;

class Horloge
{
public:
    virtual ~Horloge() = default;
    virtual QDateTime maintenant() const;
};

// The outside world a window may touch, handed to each window: the programs
// give the real Qt services, the tests give fakes that record calls.
struct Services
{
    Messages *messages = nullptr;
    Hasard *hasard = nullptr;
    LecteurSon *lecteur = nullptr;
    Horloge *horloge = nullptr;
    // The reading voice; none when the program has no speech.
    Voix *voix = nullptr;
};

} // namespace kav

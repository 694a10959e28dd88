#pragma once

#include <QDateTime>
#include <QString>

namespace kav {

class Hasard;
class LecteurSon;
class Messages;
class Voix;

// Opens a document in the program the desktop gives its type, without
// waiting for it: the teacher's guide from the editor's help menu.
class OuvreurDocuments
{
public:
    virtual ~OuvreurDocuments() = default;
    // Whether the desktop took the document.
    virtual bool ouvre(const QString &chemin) = 0;
};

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
    // None: documents cannot be opened.
    OuvreurDocuments *documents = nullptr;
};

} // namespace kav

#pragma once

// What every fuzz target shares: a check that stops the run as a finding, and
// message boxes that answer without showing anything.

#include "core/messages.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken property is a finding: libFuzzer saves the input that broke it.
#define KAV_VERIFIE(condition)                                                            \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            std::fprintf(stderr, "%s:%d: propriété fausse : %s\n", __FILE__, __LINE__,  \
                         #condition);                                                     \
            std::abort();                                                                 \
        }                                                                                 \
    } while (false)

namespace kav::fuzz {

inline QByteArray octets(const uint8_t *donnees, size_t taille)
{
    return QByteArray(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille));
}

class MessagesMuets : public Messages
{
public:
    Reponse affiche(const QString &, Icone, Boutons boutons, const QString &) override
    {
        ++appels;
        return boutons == Boutons::Ok ? Reponse::Ok : Reponse::Non;
    }
    QString saisie(const QString &, const QString &, const QString &) override { return {}; }
    void bip() override {}
    int appels = 0;
};

} // namespace kav::fuzz

#pragma once

#include <QByteArray>
#include <QString>

namespace kav {

// Windows-1252, done by hand so that all 256 byte values survive a
// decode/encode round trip (the five unassigned bytes map to U+0081 and so on,
// which ICU and iconv do not all agree on).
QString decode1252(const QByteArray &octets);
// Characters that Windows-1252 cannot hold become '?'. For comparing and
// for tests: the writers of the data tree refuse such text instead
// (refus_1252, horscodage.h), so that no "?" ever replaces what was typed.
QByteArray encode1252(const QString &texte);

} // namespace kav

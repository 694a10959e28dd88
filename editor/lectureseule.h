#pragma once

#include <QFileInfo>
#include <QString>

namespace kav {

// A write-protected file: its owner may not write it (the read-only
// attribute), whoever runs the program.
inline bool lecture_seule(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

} // namespace kav

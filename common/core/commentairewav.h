#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kav {

// A voice made by the editor keeps the text it speaks inside its own WAV
// file, as the comment of a LIST/INFO chunk ("ICMT", UTF-8) after the sound
// data: every reader of sounds skips that chunk, and the editor can tell
// later whether the question still says what its voice says.

// The same WAV with `texte` as its comment, in place of any LIST/INFO chunk
// it had; bytes that are not a RIFF WAVE are given back as they are.
QByteArray wav_avec_commentaire(const QByteArray &wav, const QString &texte);

// The comment of a WAV file, nothing when it has none (a recording, a sound
// brought in) or is not a WAV. Only the chunk headers are read; any bytes
// are taken.
std::optional<QString> commentaire_wav(const QString &chemin);

// A text as a voice says it: its lines trimmed, blank lines left out, joined
// by "\n", so that a field's CR LF endings or spaces at a line's end never
// make a voice look stale.
QString texte_parle(const QString &texte);

// Whether the sound file at `chemin` is a voice made for another text than
// `texte` (false for a sound with no comment).
bool voix_perimee(const QString &chemin, const QString &texte);

} // namespace kav

/*
 * Implements the recording-only voice on the shared eSpeak engine: enregistre checks the speech
 * data is there, synthesizes the prepared text at the set rate and writes the samples as a mono
 * WAV file at the engine's frequency.
 */
#include "voixenregistreuse.h"

#include "core/fichiers.h"
#include "core/formatwav.h"
#include "core/textevoix.h"
#include "voix/moteurespeak.h"

namespace kav {

QString VoixEnregistreuse::absence() const
{
    return MoteurEspeak::instance().absence();
}

// The callback is never called.
void VoixEnregistreuse::dit(const QString &, std::function<void()>)
{
}

bool VoixEnregistreuse::enregistre(const QString &texte, const QString &chemin, QString *erreur)
{
    MoteurEspeak &moteur = MoteurEspeak::instance();
    if (!moteur.absence().isEmpty()) {
        if (erreur)
            *erreur = moteur.absence();
        return false;
    }
    const QVector<qint16> echantillons = moteur.synthetise(prepare_texte_voix(texte), mDebit);
    // An engine that returns no samples is a failure with a reason, not an empty WAV file.
    if (echantillons.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("la voix n'a rien dit de ce texte");
        return false;
    }
    return ecrit_octets(chemin, wav_pcm16(echantillons, moteur.frequence(), 1), erreur);
}

} // namespace kav

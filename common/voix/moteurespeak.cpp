#include "moteurespeak.h"

#include "core/langues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <memory>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(MoteurEspeak)
};

} // namespace

namespace {

// What the synthesis under way collects. The engine's lock is held for the
// whole synthesis, so there is only ever one.
struct Collecte
{
    const MoteurEspeak::Morceau *morceau = nullptr;
    bool arrete = false;
};
Collecte *gCollecte = nullptr;

// Called by the engine, on the synthesising thread, for each chunk of
// samples; a null chunk ends the text. Returning 1 stops the synthesis.
int rappel_synthese(short *echantillons, int nombre, espeak_EVENT *)
{
    Collecte *collecte = gCollecte;
    if (!collecte || collecte->arrete)
        return 1;
    if (echantillons && nombre > 0 && !(*collecte->morceau)(echantillons, nombre)) {
        collecte->arrete = true;
        return 1;
    }
    return 0;
}

} // namespace

MoteurEspeak &MoteurEspeak::instance(const QString &dossierDonnees)
{
    // Each voice waits for its thread before it goes, so no synthesis runs
    // when this ends with the program. The library's own state is left to
    // the process's end.
    static MoteurEspeak moteur(dossierDonnees);
    return moteur;
}

MoteurEspeak::MoteurEspeak(const QString &dossierDonnees)
{
    // Only where the data are and whether the French voice's files are
    // there: the engine itself reads its phoneme tables (near 1 MB held) at
    // its first text, not when a screen asks whether there is a voice.
    const QByteArray chemin = QFileInfo(dossierDonnees).absoluteFilePath().toLocal8Bit();
    espeak_ng_InitializePath(dossierDonnees.isEmpty() ? nullptr : chemin.constData());
    const char *donnees = nullptr;
    espeak_Info(&donnees);
    if (donnees)
        mDossierDonnees = QString::fromLocal8Bit(donnees);
    const auto present = [this](const char *nom) {
        return !mDossierDonnees.isEmpty()
               && QFileInfo(mDossierDonnees + QLatin1Char('/') + QLatin1String(nom)).isFile();
    };
    if (!present("phontab") || !present("phonindex") || !present("phondata") || !present("intonations"))
        mAbsence = absence_donnees();
    // The engine accepts the voice even when its French dictionary is
    // missing, and would then spell every word: look for the file.
    else if (!present("fr_dict"))
        mAbsence = absence_francais();
}

QString MoteurEspeak::absence_donnees()
{
    return Textes::tr("Les données de la voix (paquet espeak-ng-data) sont introuvables : "
                      "la lecture à voix haute n'est pas possible.");
}

QString MoteurEspeak::absence_francais()
{
    return Textes::tr("La voix française d'espeak-ng est absente (paquet espeak-ng-data) : "
                      "la lecture à voix haute n'est pas possible.");
}

QString MoteurEspeak::absence() const
{
    QMutexLocker verrou(&mVerrouAbsence);
    return mAbsence;
}

void MoteurEspeak::fixe_absence(const QString &raison)
{
    QMutexLocker verrou(&mVerrouAbsence);
    mAbsence = raison;
}

void MoteurEspeak::demarre()
{
    QMutexLocker verrou(&mVerrou);
    demarre_verrouille();
}

bool MoteurEspeak::demarre_verrouille()
{
    if (mDemarre)
        return absence().isEmpty();
    mDemarre = true;
    if (!absence().isEmpty())
        return false;
    espeak_ng_ERROR_CONTEXT contexte = nullptr;
    const espeak_ng_STATUS etat = espeak_ng_Initialize(&contexte);
    if (contexte)
        espeak_ng_ClearErrorContext(&contexte);
    if (etat != ENS_OK) {
        fixe_absence(absence_donnees());
        return false;
    }
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) {
        fixe_absence(Textes::tr("La voix n'a pas pu démarrer : la lecture à voix haute n'est pas possible."));
        return false;
    }
    if (espeak_ng_SetVoiceByName("fr") != ENS_OK) {
        fixe_absence(absence_francais());
        return false;
    }
    espeak_SetSynthCallback(rappel_synthese);
    mFrequence = espeak_ng_GetSampleRate();
    mVoixEnPlace = QStringLiteral("fr");
    return true;
}

int MoteurEspeak::frequence()
{
    if (!mDemarre.load())
        demarre();
    return mFrequence.load();
}

QString MoteurEspeak::absence(const QString &langue)
{
    QMutexLocker verrou(&mVerrou);
    return absence_verrouillee(langue);
}

QString MoteurEspeak::absence_verrouillee(const QString &code)
{
    const QString c = code.isEmpty() ? langueFrancaise() : code.trimmed().toLower();
    // French is answered from the files; another language asks the
    // engine's list of voices, so the engine starts.
    if (c == langueFrancaise() || !demarre_verrouille())
        return absence();
    const auto deja = mAbsences.constFind(c);
    if (deja != mAbsences.constEnd())
        return *deja;
    const Langue *l = langue(c);
    QString raison;
    if (!l) {
        raison = Textes::tr("La langue « %1 » n'est pas connue : rien n'est lu à voix haute "
                                "dans cette langue.").arg(code);
    } else {
        // As for French: the engine takes a voice whose dictionary is
        // missing, and would spell every word.
        const bool dictionnaire = QFileInfo(mDossierDonnees + QLatin1Char('/') + l->voix
                                            + QStringLiteral("_dict")).isFile();
        espeak_VOICE cherche{};
        const QByteArray nom = l->voix.toUtf8();
        cherche.languages = nom.constData();
        const espeak_VOICE **trouvees = espeak_ListVoices(&cherche);
        if (!dictionnaire || !trouvees || !trouvees[0])
            raison = Textes::tr("La voix %1 d'espeak-ng est absente de cet ordinateur "
                                    "(paquet espeak-ng-data) : ce qui est écrit en %2 n'est pas lu "
                                    "à voix haute.")
                         .arg(l->adjectif, nom_de_langue_dans_phrase(l->nom));
    }
    mAbsences.insert(c, raison);
    return raison;
}

bool MoteurEspeak::prend_voix(const QString &code)
{
    if (!demarre_verrouille())
        return false;
    const QString c = code.isEmpty() ? langueFrancaise() : code.trimmed().toLower();
    if (!absence_verrouillee(c).isEmpty())
        return false;
    const QString voix = langue(c)->voix;
    if (voix == mVoixEnPlace)
        return true;
    if (espeak_ng_SetVoiceByName(voix.toUtf8().constData()) != ENS_OK) {
        mAbsences.insert(c, Textes::tr("La voix %1 d'espeak-ng n'a pas pu démarrer : ce qui est "
                                           "écrit en %2 n'est pas lu à voix haute.")
                                .arg(langue(c)->adjectif, nom_de_langue_dans_phrase(langue(c)->nom)));
        // Whatever the engine holds now, the next text takes its voice anew.
        mVoixEnPlace.clear();
        return false;
    }
    mVoixEnPlace = voix;
    return true;
}

int MoteurEspeak::borne_debit(int motsParMinute)
{
    return std::clamp(motsParMinute, kDebitMin, kDebitMax);
}

bool MoteurEspeak::synthetise(const QString &texte, int motsParMinute, const Morceau &morceau,
                              const QString &langue)
{
    if (!absence().isEmpty())
        return false;
    QMutexLocker verrou(&mVerrou);
    if (!prend_voix(langue))
        return false;
    // A voice resets the rate: set it after.
    espeak_ng_SetParameter(espeakRATE, borne_debit(motsParMinute), 0);
    const QByteArray utf8 = texte.toUtf8();
    Collecte collecte;
    collecte.morceau = &morceau;
    // Plain text: no SSML, so "<" and ">" are read, not taken as markup.
    gCollecte = &collecte;
    const espeak_ng_STATUS etat =
        espeak_ng_Synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8, nullptr, nullptr);
    gCollecte = nullptr;
    return etat == ENS_OK && !collecte.arrete;
}

QVector<qint16> MoteurEspeak::synthetise(const QString &texte, int motsParMinute, const QString &langue)
{
    QVector<qint16> tout;
    synthetise(
        texte, motsParMinute,
        [&tout](const qint16 *e, int n) {
            tout.append(QVector<qint16>(e, e + n));
            return true;
        },
        langue);
    return tout;
}

QString MoteurEspeak::phonemes(const QString &texte, const QString &langue)
{
    if (!absence().isEmpty())
        return QString();
    QMutexLocker verrou(&mVerrou);
    if (!prend_voix(langue))
        return QString();
    const QByteArray utf8 = texte.toUtf8();
    const void *position = utf8.constData();
    QStringList clauses;
    // The engine returns one clause at a time and moves the position on,
    // to null at the end of the text.
    while (position) {
        const char *ph = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, 0);
        if (ph && *ph)
            clauses << QString::fromUtf8(ph).trimmed();
    }
    return clauses.join(QLatin1Char(' '));
}

} // namespace kav

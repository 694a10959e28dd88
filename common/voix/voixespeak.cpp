#include "voixespeak.h"

#include "core/enregistrement.h"
#include "core/fichiers.h"
#include "core/formatwav.h"
#include "core/textevoix.h"
#include "ui/lecteurqt.h"
#include "voix/moteurespeak.h"

#include <QCoreApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#include <QSettings>
#include <QThread>

#include <cstring>
#include <memory>
#include <utility>

namespace kav {

namespace {

std::unique_ptr<QSettings> reglages(const VoixEspeak::Options &options)
{
    if (!options.fichierReglages.isEmpty())
        return std::make_unique<QSettings>(options.fichierReglages, QSettings::IniFormat);
    // The game's settings file (~/.config/kavrilo/kavrilo.conf), whichever
    // program speaks.
    return std::make_unique<QSettings>(QStringLiteral("kavrilo"), QStringLiteral("kavrilo"));
}

} // namespace

VoixEspeak::VoixEspeak(LecteurQt &lecteur, QObject *parent)
    : VoixEspeak(lecteur, Options(), parent)
{
}

VoixEspeak::VoixEspeak(LecteurQt &lecteur, const Options &options, QObject *parent)
    : QObject(parent)
    , mLecteur(lecteur)
    , mOptions(options)
    , mDemande(std::make_shared<std::atomic<quint64>>(0))
{
    bool ok = false;
    const int lu = reglages(options)->value(cleDebit()).toInt(&ok);
    mDebit = MoteurEspeak::borne_debit(ok ? lu : kDebitEnfants);
}

MoteurEspeak &VoixEspeak::moteur() const
{
    return MoteurEspeak::instance(mOptions.dossierDonnees);
}

VoixEspeak::~VoixEspeak()
{
    arrete();
    if (mFil) {
        mFil->quit();
        mFil->wait();
        mTravail.reset();
    }
}

QString VoixEspeak::absence() const
{
    const QString absente = moteur().absence();
    if (!absente.isEmpty())
        return absente;
    if (mOptions.sortieExigee && QMediaDevices::defaultAudioOutput().isNull())
        return tr("Aucune sortie son n'est disponible : la lecture à voix haute "
                              "n'est pas possible.");
    return QString();
}

QString VoixEspeak::absence_langue(const QString &langue) const
{
    const QString absente = moteur().absence(langue);
    return absente.isEmpty() ? absence() : absente;
}

void VoixEspeak::dit(const QString &texte, std::function<void()> fini, const QString &langue)
{
    dit_suite({texte}, {}, std::move(fini), {langue});
}

bool VoixEspeak::dit_suite(const QStringList &textes, std::function<void(int)> debut,
                           std::function<void()> fini, const QStringList &langues)
{
    arrete();
    if (!absence().isEmpty())
        return true;
    // Never a text in another language's voice: a stream holding a language
    // this machine cannot speak says nothing (the reading leaves such texts
    // out before it asks).
    for (int i = 0; i < textes.size(); ++i)
        if (!absence_langue(langues.value(i)).isEmpty())
            return true;
    // Speaking stops the sound that plays; a sound started before the
    // samples are ready wins over them.
    mLecteur.arrete();
    mGenerationDemande = mLecteur.generation();
    const quint64 demande = ++*mDemande;
    mFini = std::move(fini);
    mDebut = std::move(debut);
    mEnSynthese = true;

    assure_fil();
    QStringList prepares;
    for (int i = 0; i < textes.size(); ++i)
        prepares << prepare_texte_voix(textes.at(i), langues.value(i));
    const std::shared_ptr<std::atomic<quint64>> derniere = mDemande;
    QMetaObject::invokeMethod(mTravail.get(), [this, derniere, demande, prepares, langues, debit = mDebit] {
        // On the voice's thread. `this` lives until the thread has ended:
        // the destructor waits for it. Each text goes back as soon as it is
        // made, so the first is heard while the others are being made.
        for (int i = 0; i < prepares.size(); ++i) {
            QByteArray pcm;
            const bool entier = moteur().synthetise(
                prepares.at(i), debit, [&pcm, &derniere, demande](const qint16 *e, int n) {
                    if (derniere->load() != demande)
                        return false; // asked for something else since
                    pcm.append(reinterpret_cast<const char *>(e), qsizetype(n) * 2);
                    return true;
                },
                langues.value(i));
            const bool dernier = !entier || i + 1 == prepares.size();
            QMetaObject::invokeMethod(
                this, [this, demande, i, entier, dernier, pcm] { recoit(demande, i, pcm, entier, dernier); },
                Qt::QueuedConnection);
            if (dernier)
                break;
        }
    });
    return true;
}

void VoixEspeak::recoit(quint64 demande, int i, const QByteArray &pcm, bool entier, bool dernier)
{
    if (demande != mDemande->load())
        return; // stopped, or another text asked for since
    if (!entier) {
        // The engine failed: nothing more is said, and nobody is told.
        arrete();
        return;
    }
    if (mTicket == 0) {
        if (mLecteur.generation() != mGenerationDemande) {
            // A sound started meanwhile and stopped the speech before it
            // was heard.
            arrete();
            return;
        }
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setChannelCount(1);
        format.setSampleRate(moteur().frequence());
        mTicket = mLecteur.ouvre_flux(
            format,
            [this, demande](int m) {
                if (demande == mDemande->load() && mDebut)
                    mDebut(m);
            },
            [this, demande] {
                if (demande != mDemande->load())
                    return;
                mTicket = 0;
                mDebut = nullptr;
                const std::function<void()> fini = std::exchange(mFini, nullptr);
                if (fini)
                    fini();
            });
        if (mTicket == 0) {
            arrete();
            return;
        }
    } else if (!mLecteur.joue_encore(mTicket)) {
        // A sound has stopped the speech.
        arrete();
        return;
    }
    // The pause between two texts is what is heard: the engine's own quiet
    // at the end of one text and the start of the next counts in it.
    const int frequence = moteur().frequence();
    QVector<qint16> echantillons(pcm.size() / 2);
    memcpy(echantillons.data(), pcm.constData(), size_t(echantillons.size()) * 2);
    const BornesSon bornes = bornes_sans_silence(echantillons, frequence, kSeuilSilenceDbfs, 0);
    const qsizetype fin = bornes.fin > bornes.debut ? bornes.fin : 0;
    const int calmeDebut = int(qint64(fin > 0 ? bornes.debut : echantillons.size()) * 1000 / frequence);
    const int silence = i == 0 ? 0 : std::max(0, kPauseMs - mCalmeFin - calmeDebut);
    mCalmeFin = fin > 0 ? int(qint64(echantillons.size() - fin) * 1000 / frequence)
                        : mCalmeFin + calmeDebut;
    mLecteur.ajoute_flux(mTicket, pcm, i, silence);
    if (dernier) {
        mEnSynthese = false;
        mLecteur.ferme_flux(mTicket);
    }
}

void VoixEspeak::assure_fil()
{
    if (mFil)
        return;
    mFil = new QThread(this);
    mFil->setObjectName(QStringLiteral("voix"));
    mTravail = std::make_unique<QObject>();
    mTravail->moveToThread(mFil);
    mFil->start();
}

void VoixEspeak::prepare()
{
    if (!absence().isEmpty())
        return;
    assure_fil();
    QMetaObject::invokeMethod(mTravail.get(), [this] { moteur().demarre(); });
}

void VoixEspeak::arrete()
{
    ++*mDemande;
    mEnSynthese = false;
    mFini = nullptr;
    mDebut = nullptr;
    mLecteur.arrete_pcm(mTicket);
    mTicket = 0;
}

bool VoixEspeak::parle() const
{
    // A sound started while the samples were being made has already won.
    return (mEnSynthese && mLecteur.generation() == mGenerationDemande)
           || mLecteur.joue_encore(mTicket);
}

bool VoixEspeak::enregistre(const QString &texte, const QString &chemin, QString *erreur,
                            const QString &langue)
{
    MoteurEspeak &moteur = this->moteur();
    const QString absente = moteur.absence(langue);
    if (!absente.isEmpty()) {
        if (erreur)
            *erreur = absente;
        return false;
    }
    const QVector<qint16> echantillons =
        texte.trimmed().isEmpty()
            ? QVector<qint16>()
            : moteur.synthetise(prepare_texte_voix(texte, langue), mDebit, langue);
    if (echantillons.isEmpty()) {
        // The engine reads its data at its first text, and may find them
        // damaged only then.
        const QString raison = moteur.absence(langue);
        if (erreur)
            *erreur = raison.isEmpty() ? tr("Il n'y a rien à dire : le texte est vide.") : raison;
        return false;
    }
    return ecrit_octets(chemin, wav_pcm16(echantillons, moteur.frequence(), 1), erreur);
}

void VoixEspeak::setDebit(int motsParMinute)
{
    mDebit = MoteurEspeak::borne_debit(motsParMinute);
    reglages(mOptions)->setValue(cleDebit(), mDebit);
}

} // namespace kav

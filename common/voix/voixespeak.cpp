#include "voixespeak.h"

#include "core/fichiers.h"
#include "core/formatwav.h"
#include "core/textevoix.h"
#include "ui/lecteurqt.h"
#include "voix/moteurespeak.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#include <QSettings>
#include <QThread>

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
    MoteurEspeak::instance(options.dossierDonnees);
    bool ok = false;
    const int lu = reglages(options)->value(cleDebit()).toInt(&ok);
    mDebit = MoteurEspeak::borne_debit(ok ? lu : kDebitEnfants);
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
    const QString moteur = MoteurEspeak::instance().absence();
    if (!moteur.isEmpty())
        return moteur;
    if (mOptions.sortieExigee && QMediaDevices::defaultAudioOutput().isNull())
        return QStringLiteral("Aucune sortie son n'est disponible : la lecture à voix haute "
                              "n'est pas possible.");
    return QString();
}

QString VoixEspeak::absence_langue(const QString &langue) const
{
    const QString moteur = MoteurEspeak::instance().absence(langue);
    return moteur.isEmpty() ? absence() : moteur;
}

void VoixEspeak::dit(const QString &texte, std::function<void()> fini, const QString &langue)
{
    arrete();
    if (!absence_langue(langue).isEmpty())
        return;
    // Speaking stops the sound that plays; a sound started before the
    // samples are ready wins over them.
    mLecteur.arrete();
    mGenerationDemande = mLecteur.generation();
    const quint64 demande = ++*mDemande;
    mFini = std::move(fini);
    mEnSynthese = true;

    if (!mFil) {
        mFil = new QThread(this);
        mFil->setObjectName(QStringLiteral("voix"));
        mTravail = std::make_unique<QObject>();
        mTravail->moveToThread(mFil);
        mFil->start();
    }
    const std::shared_ptr<std::atomic<quint64>> derniere = mDemande;
    QMetaObject::invokeMethod(mTravail.get(), [this, derniere, demande, texte = prepare_texte_voix(texte, langue),
                                         debit = mDebit, langue] {
        // On the voice's thread. `this` lives until the thread has ended:
        // the destructor waits for it.
        QByteArray pcm;
        const bool entier = MoteurEspeak::instance().synthetise(
            texte, debit, [&pcm, &derniere, demande](const qint16 *e, int n) {
                if (derniere->load() != demande)
                    return false; // asked for something else since
                pcm.append(reinterpret_cast<const char *>(e), qsizetype(n) * 2);
                return true;
            },
            langue);
        QMetaObject::invokeMethod(
            this, [this, demande, entier, pcm] { recoit(demande, entier ? pcm : QByteArray(), entier); },
            Qt::QueuedConnection);
    });
}

void VoixEspeak::recoit(quint64 demande, const QByteArray &pcm, bool entier)
{
    if (demande != mDemande->load())
        return; // stopped, or another text asked for since
    mEnSynthese = false;
    if (!entier || mLecteur.generation() != mGenerationDemande) {
        // The engine failed, or a sound started meanwhile and stopped the
        // speech before it was heard.
        mFini = nullptr;
        return;
    }
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(1);
    format.setSampleRate(MoteurEspeak::instance().frequence());
    mTicket = mLecteur.joue_pcm(pcm, format, [this, demande] {
        if (demande != mDemande->load())
            return;
        mTicket = 0;
        const std::function<void()> fini = std::exchange(mFini, nullptr);
        if (fini)
            fini();
    });
}

void VoixEspeak::arrete()
{
    ++*mDemande;
    mEnSynthese = false;
    mFini = nullptr;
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
    MoteurEspeak &moteur = MoteurEspeak::instance();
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
        if (erreur)
            *erreur = QStringLiteral("Il n'y a rien à dire : le texte est vide.");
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

/*
 * Gives the game its sound player and reading voice through a library loaded on first use.
 * services() resolves the library's factory once and keeps what it builds, or keeps the reason it
 * failed in mErreur. Lecteur and VoixModule hold a reference to their ModuleSonore and forward
 * each call to the loaded services. Calls that only stop, pause or ask whether the voice speaks
 * look at mServices directly, so they never trigger the load. Calls that need sound or speech load
 * the module first.
 */
#include "core/modulesonore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

namespace kav {

// Only records the path: QLibrary loads nothing until resolve() is called in services().
ModuleSonore::ModuleSonore(QString chemin)
    : mBibliotheque(std::move(chemin))
{
}

// The module's objects go before the application object; the library itself
// stays mapped until the end of the process, as Qt's own plugins do, since
// Qt Multimedia may still have a thread or a callback in it.
ModuleSonore::~ModuleSonore() = default;

QString ModuleSonore::chemin_par_defaut()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kavsonore");
}

ServicesSonores *ModuleSonore::services()
{
    // mEssaye makes the load a single attempt: after a failure every later call returns null at
    // once and keeps the same mErreur, without touching the disk again.
    if (mEssaye)
        return mServices.get();
    mEssaye = true;
    // resolve() loads the library if it is not loaded yet, so this line is where Qt Multimedia and
    // the speech engine come into the process.
    const auto fabrique =
        reinterpret_cast<FabriqueServicesSonores>(mBibliotheque.resolve(kEntreeModuleSonore));
    if (!fabrique) {
        mErreur = QCoreApplication::translate("kav::ModuleSonore",
                                              "Le module de son du programme (%1) n'a pas pu être chargé : "
                                              "aucun son ni aucune voix. %2")
                      .arg(QDir::toNativeSeparators(mBibliotheque.fileName()), mBibliotheque.errorString());
        qWarning("%s", qUtf8Printable(mErreur));
        return nullptr;
    }
    // The factory's object becomes owned by mServices; charge() is true from here on.
    mServices.reset(fabrique());
    return mServices.get();
}

void ModuleSonore::Lecteur::joue(const QString &chemin, bool attendre)
{
    if (ServicesSonores *s = mModule.services())
        s->lecteur().joue(chemin, attendre);
}

// A pause is a wait with the windows' events running, which needs no sound:
// before the first sound it does not load the module.
void ModuleSonore::Lecteur::pause(int ms)
{
    // Once the module is loaded, its own player does the wait, so a pause between sounds is timed
    // the way the sounds are.
    if (mModule.mServices) {
        mModule.mServices->lecteur().pause(ms);
        return;
    }
    if (ms <= 0)
        return;
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void ModuleSonore::Lecteur::arrete()
{
    if (mModule.mServices)
        mModule.mServices->lecteur().arrete();
}

QString ModuleSonore::VoixModule::absence() const
{
    ServicesSonores *s = mModule.services();
    // Without the module, the voice reports the load error as its reason for being absent, which
    // is how the game says why it is silent.
    return s ? s->voix().absence() : mModule.mErreur;
}

QString ModuleSonore::VoixModule::absence_langue(const QString &langue) const
{
    ServicesSonores *s = mModule.services();
    return s ? s->voix().absence_langue(langue) : mModule.mErreur;
}

void ModuleSonore::VoixModule::dit(const QString &texte, std::function<void()> fini, const QString &langue)
{
    if (ServicesSonores *s = mModule.services())
        s->voix().dit(texte, std::move(fini), langue);
}

bool ModuleSonore::VoixModule::dit_suite(const QStringList &textes, std::function<void(int)> debut,
                                         std::function<void()> fini, const QStringList &langues)
{
    ServicesSonores *s = mModule.services();
    // False when the module is missing, so the caller knows that debut and fini will not be
    // called.
    return s && s->voix().dit_suite(textes, std::move(debut), std::move(fini), langues);
}

void ModuleSonore::VoixModule::prepare()
{
    if (ServicesSonores *s = mModule.services())
        s->voix().prepare();
}

void ModuleSonore::VoixModule::arrete()
{
    if (mModule.mServices)
        mModule.mServices->voix().arrete();
}

bool ModuleSonore::VoixModule::parle() const
{
    // Never loads the module: before any speech nothing can be speaking.
    return mModule.mServices && mModule.mServices->voix().parle();
}

bool ModuleSonore::VoixModule::enregistre(const QString &texte, const QString &chemin, QString *erreur,
                                          const QString &langue)
{
    if (ServicesSonores *s = mModule.services())
        return s->voix().enregistre(texte, chemin, erreur, langue);
    // erreur may be null; the load error is only copied when the caller asked for it.
    if (erreur)
        *erreur = mModule.mErreur;
    return false;
}

void ModuleSonore::VoixModule::setDebit(int motsParMinute)
{
    if (ServicesSonores *s = mModule.services())
        s->voix().setDebit(motsParMinute);
}

int ModuleSonore::VoixModule::debit() const
{
    ServicesSonores *s = mModule.services();
    // Without the module the reported rate is kDebitEnfants, so a settings screen still shows a
    // rate.
    return s ? s->voix().debit() : kDebitEnfants;
}

} // namespace kav

#include "conversionapart.h"

#include "core/langueinterface.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(ConversionApart)
};

} // namespace

QString raison_conversion_abandonnee()
{
    return Textes::tr("fichier abîmé ou non reconnu");
}

namespace {

// The first words of an answer, so that anything else the program might
// print is never taken for one.
constexpr quint32 kMarque = 0x4B415643; // "KAVC"
constexpr quint32 kVersion = 1;

struct Issue
{
    bool fini = false;     // ended by itself, with an answer
    QString raison;        // else why not
    QByteArray sortie;
};

#ifdef Q_OS_UNIX
// Run in the child between fork and exec: only async-signal-safe calls.
void limite(int ressource, rlim_t valeur)
{
    struct rlimit l;
    l.rlim_cur = valeur;
    l.rlim_max = valeur;
    setrlimit(ressource, &l);
}
#endif

Issue lance(const QStringList &arguments)
{
    Issue r;
    const QString programme = programme_conversion();
    if (!QFileInfo(programme).isExecutable()) {
        r.raison = Textes::tr("conversion impossible : le programme %1 manque à côté de l'éditeur")
                       .arg(QFileInfo(programme).fileName());
        return r;
    }
    QProcess processus;
    processus.setProgram(programme);
    // Its reasons come back in the interface language.
    processus.setArguments(arguments + QStringList{QStringLiteral("--langue"), langue_interface()});
    // What the decoders print on a damaged file ("libpng error: ...") is
    // theirs, not the teacher's business.
    processus.setStandardErrorFile(QProcess::nullDevice());
    processus.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Each decoding thread would otherwise reserve its own 64 MB arena, all
    // counted against the memory limit.
    env.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("2"));
#if defined(__SANITIZE_ADDRESS__)
    // GStreamer's own allocations are known to the leak checker's
    // suppressions only through full stacks, which the fast unwinder does
    // not give.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":fast_unwind_on_malloc=0"));
#endif
    processus.setProcessEnvironment(env);
#ifdef Q_OS_UNIX
    processus.setChildProcessModifier([] {
#if !defined(__SANITIZE_ADDRESS__)
        // An address-sanitised build reserves terabytes of address space for
        // its shadow memory and cannot start under this limit; the time
        // limits still hold there.
        limite(RLIMIT_AS, static_cast<rlim_t>(kMemoireConversionMaximale));
#endif
        limite(RLIMIT_CPU, static_cast<rlim_t>(kDureeConversionMaximaleMs / 1000));
        // A crash leaves no core file in the teacher's folder.
        limite(RLIMIT_CORE, 0);
    });
#endif
    QEventLoop boucle;
    QTimer garde;
    garde.setSingleShot(true);
    bool depasse = false;
    QObject::connect(&garde, &QTimer::timeout, &boucle, [&] {
        depasse = true;
        boucle.quit();
    });
    QObject::connect(&processus, &QProcess::finished, &boucle, &QEventLoop::quit);
    processus.start();
    if (!processus.waitForStarted(30000)) {
        r.raison = Textes::tr("conversion impossible : le programme %1 ne démarre pas")
                       .arg(QFileInfo(programme).fileName());
        return r;
    }
    garde.start(kDureeConversionMaximaleMs);
    // The editor's windows stay drawn, but take no click or key meanwhile.
    if (processus.state() != QProcess::NotRunning)
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    if (depasse || processus.state() != QProcess::NotRunning) {
        processus.kill();
        processus.waitForFinished(5000);
        r.raison = raison_conversion_abandonnee();
        return r;
    }
    if (processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0) {
        r.raison = raison_conversion_abandonnee();
        return r;
    }
    r.sortie = processus.readAllStandardOutput();
    r.fini = true;
    return r;
}

template <typename Resultat>
Resultat converti(const QStringList &arguments)
{
    Resultat resultat;
    const Issue issue = lance(arguments);
    if (!issue.fini) {
        resultat.raison = issue.raison;
        return resultat;
    }
    QDataStream flux(issue.sortie);
    if (!lit_reponse(flux, resultat)) {
        resultat = Resultat();
        resultat.raison = raison_conversion_abandonnee();
    }
    return resultat;
}

void ecritEntete(QDataStream &flux)
{
    flux.setVersion(QDataStream::Qt_6_4);
    flux << kMarque << kVersion;
}

bool litEntete(QDataStream &flux)
{
    flux.setVersion(QDataStream::Qt_6_4);
    quint32 marque = 0;
    quint32 version = 0;
    flux >> marque >> version;
    return flux.status() == QDataStream::Ok && marque == kMarque && version == kVersion;
}

} // namespace

QString programme_conversion()
{
#ifdef Q_OS_WIN
    const QString nom = QStringLiteral("kavconvertit.exe");
#else
    const QString nom = QStringLiteral("kavconvertit");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(nom);
}

ImageConvertie convertit_image_a_part(const QString &chemin, const CadreImage &cadre)
{
    return converti<ImageConvertie>(
        {QStringLiteral("--image"), QFileInfo(chemin).absoluteFilePath(), QStringLiteral("--cadre"),
         QStringLiteral("%1x%2").arg(cadre.taille.width()).arg(cadre.taille.height()),
         QStringLiteral("--fond"), cadre.fond.name()});
}

SonConverti convertit_son_a_part(const QString &chemin)
{
    return converti<SonConverti>({QStringLiteral("--son"), QFileInfo(chemin).absoluteFilePath()});
}

void ecrit_reponse(QDataStream &flux, const ImageConvertie &i)
{
    ecritEntete(flux);
    flux << i.ok << i.bmp << i.raison << i.format << i.tailleSource << i.taille << qint32(i.bits)
         << i.premiereImageSeule << i.remarque;
}

void ecrit_reponse(QDataStream &flux, const SonConverti &s)
{
    ecritEntete(flux);
    flux << s.ok << s.wav << s.raison << s.copieTelle << qint32(s.dureeMs) << qint32(s.frequence)
         << qint32(s.canaux) << s.remarque;
}

bool lit_reponse(QDataStream &flux, ImageConvertie &i)
{
    if (!litEntete(flux))
        return false;
    qint32 bits = 0;
    flux >> i.ok >> i.bmp >> i.raison >> i.format >> i.tailleSource >> i.taille >> bits
        >> i.premiereImageSeule >> i.remarque;
    i.bits = bits;
    return flux.status() == QDataStream::Ok && flux.atEnd();
}

bool lit_reponse(QDataStream &flux, SonConverti &s)
{
    if (!litEntete(flux))
        return false;
    qint32 duree = 0;
    qint32 frequence = 0;
    qint32 canaux = 0;
    flux >> s.ok >> s.wav >> s.raison >> s.copieTelle >> duree >> frequence >> canaux >> s.remarque;
    s.dureeMs = duree;
    s.frequence = frequence;
    s.canaux = canaux;
    return flux.status() == QDataStream::Ok && flux.atEnd();
}

} // namespace kav

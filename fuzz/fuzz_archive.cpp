// The import of a shared theme: libarchive's ZIP reading, the check of every
// entry, the questionnaires as the game reads them, and the unpacking of an
// accepted archive. Properties:
// - the reading stops within the limits: at most one entry past 20,000;
// - a refusal always gives a reason;
// - an accepted archive holds a descriptor at the theme's root, a theme name
//   fit for a folder, file names each fit for a theme and no two alike
//   without regard to case;
// - unpacked, it gives exactly the accepted files, every one inside the
//   theme's folder, and nothing else.
#include "commun.h"

#include "core/archivetheme.h"
#include "core/controlearchive.h"
#include "core/dossiers.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    QByteArray octets = kav::fuzz::octets(donnees, taille);
    QBuffer source(&octets);
    source.open(QIODevice::ReadOnly);
    const kav::AnalyseArchive analyse = kav::analyse_archive(source, QStringLiteral("theme.kavrilo"));
    KAV_VERIFIE(analyse.lecture.entrees.size() <= kav::LimitesArchive::entrees + 1);
    if (!analyse.accepte()) {
        KAV_VERIFIE(!analyse.raisons().isEmpty());
        return 0;
    }
    const kav::ControleArchive &c = analyse.controle;
    KAV_VERIFIE(kav::raison_nom_theme(c.nomTheme).isEmpty());
    QSet<QString> cles;
    bool descripteur = false;
    for (const QString &f : c.fichiers) {
        KAV_VERIFIE(kav::raison_nom(f).isEmpty());
        KAV_VERIFIE(!cles.contains(kav::cle_sans_casse(f)));
        cles.insert(kav::cle_sans_casse(f));
        descripteur = descripteur || f.compare(QStringLiteral("DESCR.TXT"), Qt::CaseInsensitive) == 0;
    }
    KAV_VERIFIE(descripteur);

    QTemporaryDir dossier;
    KAV_VERIFIE(dossier.isValid());
    const QString theme = dossier.path() + QStringLiteral("/theme");
    source.seek(0);
    QString erreur;
    // A write may still fail (a name too long for the disk): then nothing is
    // checked but the folder's bounds below.
    const bool fait = kav::extrait_theme(source, c, theme, &erreur);
    KAV_VERIFIE(fait || !erreur.isEmpty());
    QStringList ecrits;
    QDirIterator it(dossier.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        KAV_VERIFIE(chemin == theme || chemin.startsWith(theme + QLatin1Char('/')));
        KAV_VERIFIE(!it.fileInfo().isSymLink());
        if (it.fileInfo().isFile())
            ecrits.append(chemin.mid(theme.size() + 1));
    }
    if (fait) {
        KAV_VERIFIE(QSet<QString>(ecrits.cbegin(), ecrits.cend())
                    == QSet<QString>(c.fichiers.cbegin(), c.fichiers.cend()));
    }
    return 0;
}

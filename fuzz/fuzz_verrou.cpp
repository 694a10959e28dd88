// The lock file another editor left beside a questionnaire, possibly on a
// shared folder written by another machine: any bytes give a holder or none,
// read within the lock's size, and the names shown to the teacher hold no
// line break.
#include "commun.h"

#include "core/verrou.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static QTemporaryDir dossier;
    static const QString fichier = QDir(dossier.path()).filePath(QStringLiteral("SERIE_01.TXT"));
    {
        QFile verrou(kav::Verrou::chemin_verrou(fichier));
        if (!verrou.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        verrou.write(kav::fuzz::octets(donnees, taille));
    }
    const std::optional<kav::TitulaireVerrou> titulaire = kav::Verrou::titulaire_de(fichier);
    if (titulaire) {
        for (const QString *texte : {&titulaire->utilisateur, &titulaire->poste, &titulaire->programme})
            KAV_VERIFIE(!texte->contains(QLatin1Char('\n')));
    }
    kav::TitulaireVerrou lu;
    const kav::Verrou::Etat etat = kav::Verrou::examine(fichier, &lu);
    KAV_VERIFIE(etat == kav::Verrou::Etat::TenuAilleurs || etat == kav::Verrou::Etat::Abandonne);
    return 0;
}

#include "service.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/son.h"
#include "ui/imagebmp.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace kav {

namespace {

// The button pictures are part of the program. One that is not built in yet
// gives an empty picture: the button is then an invisible click area.
QPixmap image_integree(const char *nom)
{
    QPixmap image;
    image.load(QStringLiteral(":/boutons/") + QLatin1String(nom));
    return image;
}

} // namespace

Service::Service(Messages &messages, Sonorisation &sons)
    : mMessages(messages)
    , mSons(sons)
{
}

QPixmap Service::charge_image(const QString &nom)
{
    const QString cle = nom.toLower();
    const auto trouve = mCache.constFind(cle);
    if (trouve != mCache.constEnd())
        return *trouve;

    const QString dossier = mSons.dossierRessources().isEmpty() ? dossiers().ressources
                                                                : mSons.dossierRessources();
    const QString chemin = dans_dossier(dossier, nom);
    const QImage image = nom.isEmpty() ? QImage() : charge_image_fichier(chemin);
    if (!image.isNull()) {
        const QPixmap pixmap = QPixmap::fromImage(image);
        mCache.insert(cle, pixmap);
        return pixmap;
    }
    // Reported once per name: a picture used on every turn must not bring
    // the same box back each time.
    if (!mSignales.contains(cle)) {
        mSignales.insert(cle);
        mMessages.avertit(QStringLiteral("Impossible de charger l'image :\n%1\n"
                                         "Le programme va néanmoins continuer.")
                              .arg(QDir::toNativeSeparators(chemin)),
                          QStringLiteral("Kavrilo"));
    }
    return QPixmap();
}

QPixmap Service::Dessin_aide() const { return image_integree("aide.bmp"); }
QPixmap Service::Dessin_AideE() const { return image_integree("aideE.bmp"); }
QPixmap Service::Dessin_son() const { return image_integree("son.bmp"); }
QPixmap Service::dessin_SonE() const { return image_integree("sonE.bmp"); }
QPixmap Service::Dessin_quitter() const { return image_integree("quitter.bmp"); }
QPixmap Service::Dessin_quitterE() const { return image_integree("quitterE.bmp"); }
QPixmap Service::Dessin_paron() const { return image_integree("paron.bmp"); }
QPixmap Service::Dessin_paroff() const { return image_integree("paroff.bmp"); }

QStringList Service::liste_gagnes() const
{
    return mSons.pool(QStringLiteral("gagn_*.wav"));
}

QStringList Service::liste_perdus() const
{
    return mSons.pool(QStringLiteral("perd_*.wav"));
}

QStringList Service::liste_fichiers(const QString &dossier) const
{
    if (dossier.isEmpty())
        return {};
    const QDir d(resoudre_chemin(dossier));
    return d.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace kav

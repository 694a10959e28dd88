#include "service.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/langueinterface.h"
#include "core/messages.h"
#include "core/son.h"
#include "ui/application.h"
#include "ui/imagebmp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <functional>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Service)
};

} // namespace

namespace {

// The pixel factor a picture is shown at: the game's scale on top of the
// desktop's own.
double facteur_affiche()
{
    return echelle() * (qApp ? qApp->devicePixelRatio() : 1.0);
}

// The drawn set a picture shown at `affiche` times its designed size is
// taken from: the smallest of the 2x, 3x and 4x sets that is at least that
// detailed, else the 4x one (a 4K screen shows the game at about 4.6); 1
// below 1.01 (the designed picture itself).
int jeu_pour(double affiche)
{
    if (affiche <= 1.01)
        return 1;
    if (affiche <= 2.0)
        return 2;
    return affiche <= 3.0 ? 3 : 4;
}

// The picture of the set `facteur` that goes with `base`, if there is one
// drawn for it: exactly `facteur` times its size. A designed picture that a
// teacher replaced no longer matches, and is then scaled itself.
QImage image_du_jeu(const QImage &base, int facteur, const std::function<QString(int)> &chemin)
{
    for (int f = facteur; f >= 2; --f) {
        QImage grande;
        const QString c = chemin(f);
        if (!c.isEmpty() && grande.load(c) && grande.size() == base.size() * f)
            return grande;
    }
    return QImage();
}

QPixmap a_l_echelle_avec_jeux(const QImage &base, const std::function<QString(int)> &chemin)
{
    const int facteur = jeu_pour(facteur_affiche());
    if (facteur > 1) {
        const QImage grande = image_du_jeu(base, facteur, chemin);
        if (!grande.isNull())
            return a_l_echelle(grande, grande.width() / base.width());
    }
    return a_l_echelle(base);
}

// The button pictures are part of the program. One that is not built in yet
// gives an empty picture: the button is then an invisible click area.
QPixmap image_integree(const char *nom)
{
    QImage image;
    if (!image.load(QStringLiteral(":/boutons/") + QLatin1String(nom)))
        return QPixmap();
    return a_l_echelle_avec_jeux(image, [nom](int f) {
        return QStringLiteral(":/boutons/x%1/").arg(f) + QLatin1String(nom);
    });
}

} // namespace

Service::Service(Messages &messages, Sonorisation &sons)
    : mMessages(messages)
    , mSons(sons)
{
}

QPixmap Service::charge_image(const QString &nom)
{
    const QString langue = langue_interface();
    const QString cle = nom.toLower() + QLatin1Char('@') + QString::number(facteur_affiche())
                        + QLatin1Char('@') + langue;
    const auto trouve = mCache.constFind(cle);
    if (trouve != mCache.constEnd())
        return *trouve;

    const QString racine = mSons.dossierRessources().isEmpty() ? dossiers().ressources
                                                               : mSons.dossierRessources();
    // The pictures with words are drawn again for each other language, in
    // a sub-folder named by its code ("en/") laid out as the resources
    // folder itself; a picture it lacks is the French one, which then
    // serves every language.
    QStringList sources{racine};
    if (langue != QLatin1String("fr"))
        sources.prepend(dans_dossier(racine, langue + QLatin1Char('/')));
    const QString chemin = dans_dossier(racine, nom);
    for (const QString &dossier : std::as_const(sources)) {
        const QImage image = nom.isEmpty() ? QImage() : charge_image_fichier(dans_dossier(dossier, nom));
        if (image.isNull())
            continue;
        // The 2x, 3x and 4x sets sit in x2/, x3/ and x4/ beside the designed
        // pictures.
        const QPixmap pixmap = a_l_echelle_avec_jeux(image, [&](int f) {
            return dans_dossier(dossier, QStringLiteral("x%1/").arg(f) + nom);
        });
        mCache.insert(cle, pixmap);
        return pixmap;
    }
    // Reported once per name: a picture used on every turn must not bring
    // the same box back each time.
    if (!mSignales.contains(cle)) {
        mSignales.insert(cle);
        mMessages.avertit(Textes::tr("Impossible de charger l'image :\n%1\n"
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

// kavgen: draws, synthesises and writes the data tree that ships with the
// programs, and the pictures built into them.
//
//   kavgen DOSSIER               the data tree (ressources/, themes/, circuits/)
//                                in DOSSIER; ressources/ is rewritten, but a
//                                theme or circuit file that exists is kept;
//                                the pictures with words in English in
//                                ressources/en/
//   kavgen --integrees DOSSIER   the built-in pictures (boutons/, palette/,
//                                palette/en/ for the ones with words)
//   kavgen --icones DOSSIER      the desktop icons (hicolor/<n>x<n>/apps/)

#include "arbre.h"
#include "icones.h"
#include "integrees.h"
#include "peinture.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    QString erreur;
    bool ok = false;
    const QStringList manquantes = kavgen::faces_manquantes();
    if (!manquantes.isEmpty())
        erreur = QStringLiteral("polices introuvables, installez-les avant de dessiner : %1")
                     .arg(manquantes.join(QStringLiteral(", ")));
    else if (arguments.size() == 2 && arguments.at(0) == QLatin1String("--integrees"))
        ok = kavgen::ecrit_images(arguments.at(1), kavgen::images_integrees(), &erreur)
             && kavgen::ecrit_images(arguments.at(1), kavgen::images_integrees_fines(), &erreur)
             && kavgen::ecrit_images(arguments.at(1), kavgen::images_integrees_anglaises(), &erreur);
    else if (arguments.size() == 2 && arguments.at(0) == QLatin1String("--icones"))
        ok = kavgen::ecrit_icones(arguments.at(1), &erreur);
    else if (arguments.size() == 1 && !arguments.at(0).startsWith(QLatin1Char('-')))
        ok = kavgen::ecrit_arbre(arguments.at(0), &erreur);
    else
        erreur = QStringLiteral("usage: kavgen [--integrees | --icones] DOSSIER");
    if (!ok)
        std::fprintf(stderr, "kavgen: %s\n", qPrintable(erreur));
    return ok ? 0 : 1;
}

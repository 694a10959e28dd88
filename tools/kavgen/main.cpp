// kavgen: draws, synthesises and writes the data tree that ships with the
// programs, and the pictures built into them.
//
//   kavgen DOSSIER               the data tree (ressources/, themes/, circuits/)
//                                in DOSSIER; existing theme and circuit files
//                                are kept, ressources/ is rewritten
//   kavgen --integrees DOSSIER   the built-in pictures (boutons/, palette/)

#include "integrees.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

bool ecrit_images(const QString &dossier, const QMap<QString, QImage> &images)
{
    for (auto it = images.cbegin(); it != images.cend(); ++it) {
        const QString chemin = dossier + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        if (!it.value().save(chemin, "BMP")) {
            std::fprintf(stderr, "kavgen: cannot write %s\n", qPrintable(chemin));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 2 && arguments.at(0) == QLatin1String("--integrees"))
        return ecrit_images(arguments.at(1), kavgen::images_integrees()) ? 0 : 1;
    std::fprintf(stderr, "usage: kavgen [--integrees] DOSSIER\n");
    return 2;
}

// kavconvertit: converts one teacher's picture or sound to the stored format
// and writes the result on its standard output, for the editor that started
// it. Decoding runs here, apart from the editor, so that a decoder that
// crashes, hangs or eats memory on a damaged file ends only this program.

#include "core/langueinterface.h"
#include "core/traductions.h"
#include "ui/conversionapart.h"
#include "ui/conversionimage.h"
#include "ui/conversionson.h"

#include <QCoreApplication>
#include <QColor>
#include <QCommandLineParser>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>

using namespace kav;

namespace {

// This program's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(kavconvertit)
};

// Nothing a plugin says reaches the editor's terminal.
void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

template <typename Resultat>
int repond(const Resultat &resultat)
{
    QFile sortie;
    if (!sortie.open(stdout, QIODevice::WriteOnly))
        return 3;
    QDataStream flux(&sortie);
    ecrit_reponse(flux, resultat);
    sortie.flush();
    return flux.status() == QDataStream::Ok ? 0 : 3;
}

} // namespace

int main(int argc, char **argv)
{
    // Sound decoding needs its decoder ranks set before GStreamer starts;
    // pictures (SVG text among them) need a platform, never a window.
    prepare_decodage_sons();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(silence);
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kavconvertit"));

    QCommandLineParser options;
    options.setApplicationDescription(
        Textes::tr("Convertit une image ou un son pour l'éditeur de Kavrilo, qui le lance."));
    options.addHelpOption();
    const QCommandLineOption image(QStringLiteral("image"), Textes::tr("Image à convertir en BMP."),
                                   QStringLiteral("FICHIER"));
    const QCommandLineOption son(QStringLiteral("son"), Textes::tr("Son à convertir en WAV."),
                                 QStringLiteral("FICHIER"));
    const QCommandLineOption cadre(QStringLiteral("cadre"),
                                   Textes::tr("Taille la plus grande de l'image, LARGEURxHAUTEUR."),
                                   QStringLiteral("TAILLE"));
    const QCommandLineOption fond(QStringLiteral("fond"),
                                  Textes::tr("Couleur posée sous les parties transparentes, #rrggbb."),
                                  QStringLiteral("COULEUR"));
    // The editor's interface language, for the reasons sent back.
    const QCommandLineOption langue(QStringLiteral("langue"),
                                    Textes::tr("Langue des raisons données : fr ou en."),
                                    QStringLiteral("fr|en"));
    options.addOptions({image, son, cadre, fond, langue});
    fixe_langue_interface(langue_des_arguments(application.arguments()));
    installe_traductions();
    options.process(application);

    if (options.isSet(image) == options.isSet(son)) {
        std::fputs(Textes::tr("kavconvertit : donnez --image FICHIER ou --son FICHIER.\n").toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (options.isSet(son))
        return repond(convertit_son(options.value(son)));

    CadreImage c = cadre_image(UsageImage::Theme);
    if (options.isSet(cadre)) {
        static const QRegularExpression forme(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const QRegularExpressionMatch m = forme.match(options.value(cadre));
        if (!m.hasMatch() || m.captured(1).toInt() < 1 || m.captured(2).toInt() < 1) {
            std::fputs(Textes::tr("kavconvertit : --cadre LARGEURxHAUTEUR.\n").toLocal8Bit().constData(), stderr);
            return 2;
        }
        c.taille = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    if (options.isSet(fond)) {
        const QColor couleur = QColor::fromString(options.value(fond));
        if (!couleur.isValid()) {
            std::fputs(Textes::tr("kavconvertit : --fond #rrggbb.\n").toLocal8Bit().constData(), stderr);
            return 2;
        }
        c.fond = couleur;
    }
    QFile fichier(options.value(image));
    if (!QFileInfo(fichier.fileName()).isFile() || !fichier.open(QIODevice::ReadOnly)) {
        ImageConvertie refus;
        refus.raison = Textes::tr("fichier illisible");
        return repond(refus);
    }
    return repond(convertit_image(fichier.readAll(), c));
}

// The generator of the data tree: the same tree every time, and a second run
// over a tree in use keeps the teacher's theme and circuit files while it
// puts the programs' own resources back.

#include "arbre.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestGenerateur : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deux_passages_donnent_le_meme_arbre();
    void fichiers_existants_des_themes_et_circuits_sont_gardes();
    void une_police_absente_arrete_le_generateur();
    void icones_du_bureau();
};

// Relative path -> digest of every file under dossier.
static QMap<QString, QByteArray> empreintes(const QString &dossier)
{
    QMap<QString, QByteArray> resultat;
    QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile f(chemin);
        if (f.open(QIODevice::ReadOnly))
            resultat.insert(QDir(dossier).relativeFilePath(chemin),
                            QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return resultat;
}

static QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

static void ecrit(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

// Each build runs the generator program once: two runs of it must write the
// same bytes.
void TestGenerateur::deux_passages_donnent_le_meme_arbre()
{
    QTemporaryDir a, b;
    for (const QTemporaryDir *d : {&a, &b}) {
        QProcess kavgen;
        kavgen.start(QStringLiteral(KAVGEN), {d->path()});
        QVERIFY(kavgen.waitForFinished(120000));
        QCOMPARE(kavgen.exitCode(), 0);
    }
    const auto premier = empreintes(a.path()), second = empreintes(b.path());
    QVERIFY(premier.size() > 150);
    QCOMPARE(premier.keys(), second.keys());
    QStringList differents;
    for (auto it = premier.cbegin(); it != premier.cend(); ++it)
        if (second.value(it.key()) != it.value())
            differents << it.key();
    QVERIFY2(differents.isEmpty(), qPrintable(differents.join(QStringLiteral(", "))));
}

void TestGenerateur::fichiers_existants_des_themes_et_circuits_sont_gardes()
{
    QTemporaryDir dossier;
    const QString racine = dossier.path();
    QString erreur;
    QVERIFY2(kavgen::ecrit_arbre(racine, &erreur), qPrintable(erreur));
    const QString serie = racine + QStringLiteral("/themes/CALCUL/QUESTION/SERIE_01.TXT");
    const QString descr = racine + QStringLiteral("/themes/MONDE/DESCR.TXT");
    const QString image = racine + QStringLiteral("/themes/MONDE/IMAGES/LA FRANC.BMP");
    const QString circuit = racine + QStringLiteral("/circuits/C003.TXT");
    const QString ressource = racine + QStringLiteral("/ressources/gg.bmp");
    const QString supprime = racine + QStringLiteral("/circuits/C005.TXT");
    const QByteArray ressourceAvant = contenu(ressource), supprimeAvant = contenu(supprime);
    for (const QString &f : {serie, descr, image, circuit, ressource})
        ecrit(f, "change du professeur\r\n");
    QVERIFY(QFile::remove(supprime));
    QVERIFY2(kavgen::ecrit_arbre(racine, &erreur), qPrintable(erreur));
    for (const QString &f : {serie, descr, image, circuit})
        QCOMPARE(contenu(f), QByteArray("change du professeur\r\n"));
    // The programs' own pictures are put back, and a missing file is written.
    QCOMPARE(contenu(ressource), ressourceAvant);
    QCOMPARE(contenu(supprime), supprimeAvant);
}

// On a machine with only the core DejaVu faces, fontconfig would hand out the
// plain bold face for the start square's condensed "DEPART": the generator
// must refuse to draw rather than ship other pictures than the committed ones.
void TestGenerateur::une_police_absente_arrete_le_generateur()
{
    const QString systeme = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    QTemporaryDir dossier;
    const QString polices = dossier.filePath(QStringLiteral("polices"));
    QVERIFY(QDir().mkpath(polices));
    for (const QString &f : {QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSans-Bold.ttf")})
        QVERIFY2(QFile::copy(systeme + f, polices + QLatin1Char('/') + f), qPrintable(f));
    const QString configuration = dossier.filePath(QStringLiteral("fonts.conf"));
    ecrit(configuration, QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                                        "<cachedir>%2</cachedir></fontconfig>\n")
                             .arg(polices, dossier.filePath(QStringLiteral("cache")))
                             .toUtf8());
    const QString sortie = dossier.filePath(QStringLiteral("sortie"));
    for (const QStringList &arguments : {QStringList{QStringLiteral("--integrees"), sortie},
                                         QStringList{sortie}}) {
        QProcess kavgen;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), configuration);
        kavgen.setProcessEnvironment(env);
        kavgen.start(QStringLiteral(KAVGEN), arguments);
        QVERIFY(kavgen.waitForFinished(120000));
        QCOMPARE(kavgen.exitCode(), 1);
        const QString erreur = QString::fromUtf8(kavgen.readAllStandardError());
        QVERIFY2(erreur.contains(QStringLiteral("DejaVu Sans Condensed Bold (fonts-dejavu-extra)")),
                 qPrintable(erreur));
        QVERIFY2(!erreur.contains(QStringLiteral("DejaVu Sans Bold")), qPrintable(erreur));
        QVERIFY(!QFileInfo::exists(sortie));
    }
}

QTEST_MAIN(TestGenerateur)
// The desktop icons: every hicolor size the package installs, square, on a
// transparent ground, and the editor's told apart from the game's.
void TestGenerateur::icones_du_bureau()
{
    QTemporaryDir d;
    QProcess kavgen;
    kavgen.start(QStringLiteral(KAVGEN), {QStringLiteral("--icones"), d.path()});
    QVERIFY(kavgen.waitForFinished(120000));
    QCOMPARE(kavgen.exitCode(), 0);
    for (int n : {48, 128, 256}) {
        const QString apps = QStringLiteral("%1/hicolor/%2x%2/apps/").arg(d.path()).arg(n);
        const QImage jeu(apps + QStringLiteral("kavrilo.png"));
        const QImage editeur(apps + QStringLiteral("kavrilo-editeur.png"));
        for (const QImage *image : {&jeu, &editeur}) {
            QCOMPARE(image->size(), QSize(n, n));
            QCOMPARE(qAlpha(image->pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image->pixel(n / 2, n / 2)), 255);
        }
        QVERIFY(jeu != editeur);
        // The theme file's icon, for its MIME type.
        const QImage fichier(QStringLiteral("%1/hicolor/%2x%2/mimetypes/application-x-kavrilo-theme.png")
                                 .arg(d.path())
                                 .arg(n));
        QCOMPARE(fichier.size(), QSize(n, n));
        QCOMPARE(qAlpha(fichier.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(fichier.pixel(n / 2, n / 2)), 255);
    }
    QCOMPARE(QDir(d.path() + QStringLiteral("/hicolor")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("128x128"), QStringLiteral("256x256"), QStringLiteral("48x48")}));
}

#include "test_generateur.moc"

// Message boxes at the game's display scale: their text, icon and width limit
// grow with the rest of the game, so a box shown 2.3 times larger reads as
// it does at scale 1, on as many lines, with no word left alone on a line
// and the web address whole. Runs on an offscreen screen of 1920 x 1080,
// the screen that gives the game its scale of 2.3.

#include "echellejeu.h"
#include "rappelmiseajour.h"
#include "ui/application.h"
#include "ui/messagesqt.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryFile>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace kav;
using namespace Qt::Literals::StringLiterals;

namespace {

// Runs `agir` on the modal box once it is shown.
void pendant_la_boite(std::function<void(QWidget *)> agir)
{
    QTimer::singleShot(0, qApp, [agir]() {
        QWidget *boite = QApplication::activeModalWidget();
        if (!boite) {
            pendant_la_boite(agir);
            return;
        }
        agir(boite);
    });
}

QString sans_jointures(QString texte)
{
    return texte.remove(QChar(0x2060));
}

// The label that shows the message's text.
QLabel *etiquette_du_texte(QWidget *boite, const QString &texte)
{
    const QString premier = texte.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), 0, 1);
    for (QLabel *e : boite->findChildren<QLabel *>())
        if (sans_jointures(e->text()).startsWith(premier))
            return e;
    return nullptr;
}

// The lines a label shows, laid out as Qt draws a plain label: each
// paragraph wrapped at word boundaries (or anywhere, for a word wider than
// the label) to the label's width.
QStringList lignes_montrees(const QLabel *e)
{
    QStringList lignes;
    const int largeur = e->contentsRect().width();
    const QStringList paragraphes = e->text().split(QLatin1Char('\n'));
    for (const QString &paragraphe : paragraphes) {
        QTextLayout mise(paragraphe, e->font());
        QTextOption option;
        option.setWrapMode(e->wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                         : QTextOption::ManualWrap);
        mise.setTextOption(option);
        mise.beginLayout();
        for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
            l.setLineWidth(largeur);
            lignes << sans_jointures(paragraphe.mid(l.textStart(), l.textLength())).trimmed();
        }
        mise.endLayout();
    }
    return lignes;
}

struct Vue
{
    QStringList lignes;
    QSize boite;
    int icone = 0;
    double police = 0;
};

Vue montre(const QString &texte)
{
    Vue vue;
    MessagesQt messages;
    pendant_la_boite([&](QWidget *boite) {
        if (QLabel *e = etiquette_du_texte(boite, texte)) {
            vue.lignes = lignes_montrees(e);
            vue.police = e->font().pointSizeF();
        }
        vue.boite = boite->size();
        for (QLabel *e : boite->findChildren<QLabel *>())
            if (!e->pixmap().isNull())
                vue.icone = qRound(e->pixmap().deviceIndependentSize().width());
        boite->close();
    });
    messages.affiche(texte, Messages::Icone::Question, Messages::Boutons::OuiNon, u"KAVRILO"_s);
    return vue;
}

} // namespace

class TestBoitesEchelle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepare_application(*qApp);
        mPoliceDessinee = QApplication::font().pointSizeF();
        QVERIFY(mPoliceDessinee > 0);
    }

    // Scale 1 first: scale 2.3 is set once, for the rows after it.
    void boites_data()
    {
        QTest::addColumn<double>("facteur");
        QTest::addColumn<QString>("texte");
        for (const double facteur : {1.0, 2.3}) {
            const QByteArray f = QByteArray::number(facteur);
            QTest::newRow("abandon " + f) << facteur << u"On abandonne cette partie ?"_s;
            QTest::newRow("rappel " + f) << facteur
                                         << RappelMiseAJour::texte().replace(u"\r\n"_s, u"\n"_s);
        }
    }
    void boites()
    {
        QFETCH(double, facteur);
        QFETCH(QString, texte);
        if (echelle() != facteur)
            EchelleJeu::applique(*qApp, facteur);
        QCOMPARE(echelle(), facteur);

        const Vue vue = montre(texte);
        QVERIFY(!vue.lignes.isEmpty());
        // Every word is shown, and no line holds a lone punctuation mark.
        QCOMPARE(vue.lignes.join(QLatin1Char(' ')).simplified(), texte.simplified());
        for (const QString &l : vue.lignes)
            QVERIFY2(l.isEmpty() || l.size() > 1, qPrintable(vue.lignes.join(u" | "_s)));
        // The web address is never split.
        const QString site = site_auteur();
        if (texte.contains(site)) {
            bool entiere = false;
            for (const QString &l : vue.lignes)
                entiere = entiere || l.contains(site);
            QVERIFY2(entiere, qPrintable(vue.lignes.join(u" | "_s)));
        }
        // Font and icon at the scale, the box on the screen.
        QVERIFY(qAbs(vue.police - mPoliceDessinee * facteur) < 0.6);
        QVERIFY2(qAbs(vue.icone - 32 * facteur) <= 2, qPrintable(QString::number(vue.icone)));
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(vue.boite.width() <= ecran.width());
        QVERIFY(vue.boite.height() <= ecran.height());

        // The same lines at every scale: the box is the designed one, larger.
        const QString cle = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0);
        if (facteur == 1.0) {
            mLignes.insert(cle, vue.lignes.size());
        } else {
            QVERIFY(mLignes.contains(cle));
            QVERIFY2(qAbs(vue.lignes.size() - mLignes.value(cle)) <= 1,
                     qPrintable(QStringLiteral("%1 lignes au lieu de %2 : ").arg(vue.lignes.size())
                                    .arg(mLignes.value(cle))
                                + vue.lignes.join(u" | "_s)));
        }
        if (cle == u"abandon"_s)
            QCOMPARE(vue.lignes.size(), 1);
    }

private:
    double mPoliceDessinee = 0;
    QMap<QString, int> mLignes;
};

// One offscreen screen of a classroom's size.
int main(int argc, char *argv[])
{
    QTemporaryFile config(QDir::tempPath() + u"/kav_ecran_XXXXXX.json"_s);
    if (!config.open())
        return 1;
    config.write("{\"screens\":[{\"name\":\"classe\",\"x\":0,\"y\":0,\"width\":1920,\"height\":1080,"
                 "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    TestBoitesEchelle test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_boites_echelle.moc"

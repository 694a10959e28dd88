// The help and explanation viewer: title and colour of each mode, text
// alone, picture alone, both stacked, the sound and its button, Escape.

#include "complement.h"
#include "fixture_question.h"

#include "core/fichiers.h"
#include "core/formatwav.h"
#include "ui/application.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace kav;

namespace {

// Finds a named child of the given type and returns nullptr when there is none; the names contain
// accented letters such as "btn_répéter", hence fromUtf8.
template<typename T = QWidget>
T *controle(QWidget *fenetre, const char *nom)
{
    return fenetre->findChild<T *>(QString::fromUtf8(nom));
}

} // namespace

class TestComplement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each mode is an int cast to ModeComplement in modes(); the rows named help, wrong and right
    // are expected to show black, dark red and dark green.
    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QColor>("fond");
        QTest::newRow("aide") << 1 << QStringLiteral("Une petite aide...") << QColor(0, 0, 0);
        QTest::newRow("fausse") << 2 << QStringLiteral("Pour en savoir plus...") << QColor(128, 0, 0);
        QTest::newRow("juste") << 3 << QStringLiteral("En effet...") << QColor(0, 128, 0);
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QString, titre);
        QFETCH(QColor, fond);
        FixtureQuestion fx({fiche_simple()});
        fx.etat.mode_complement = static_cast<ModeComplement>(mode);
        fx.etat.texte_complement = QStringLiteral("Un texte.\r\n");
        Complement c(fx.contexte);
        QCOMPARE(c.objectName(), QStringLiteral("complément"));
        QCOMPARE(c.windowTitle(), titre);
        QCOMPARE(c.palette().color(QPalette::Window), fond);
        // Without a close button, only Ok or Escape can close the viewer.
        QVERIFY(!(c.windowFlags() & Qt::WindowCloseButtonHint));
    }

    // A text alone: centred across the window at its designed height, "Ok"
    // at its designed place, the window at its designed size, centred on
    // the screen, no sound button.
    void texte_seul()
    {
        FixtureQuestion fx({fiche_simple()});
        fx.etat.texte_complement = QStringLiteral("Première ligne\r\nDeuxième ligne\r\n");
        Complement c(fx.contexte);
        c.show();
        auto *texte = controle<QPlainTextEdit>(&c, "saisie_texte");
        QVERIFY(texte->isVisible());
        // The CRLF text is shown with each CR LF as one line break and the trailing line end
        // dropped.
        QCOMPARE(texte->toPlainText(), QStringLiteral("Première ligne\nDeuxième ligne"));
        // Sizes are given in twips and converted by px; 5370 by 2625 twips is the designed window.
        QCOMPARE(c.size(), QSize(px(5370), px(2625)));
        // The text box is 4815 twips wide, centred horizontally, and 300 twips from the top.
        QCOMPARE(texte->geometry(), QRect((c.width() - px(4815)) / 2, px(300), px(4815), px(1515)));
        QCOMPARE(controle(&c, "btn_ok")->geometry(), QRect(px(4560), px(1920), px(615), px(555)));
        QCOMPARE(controle<QPushButton>(&c, "btn_ok")->text(), QStringLiteral("Ok"));
        QVERIFY(!controle(&c, "photo")->isVisible());
        QVERIFY(!controle(&c, "btn_répéter")->isVisible());
        QVERIFY(fx.fakes.lecteur.appels.isEmpty());
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(c.x(), (ecran.width() - c.width()) / 2);
        // The frame height hauteurCadre() is added to the client height, so the framed window as a
        // whole is centred; for example, a screen of 768, a window of 175 and a frame of 30 give y
        // = 281.
        QCOMPARE(c.y(), (ecran.height() - c.height() - Complement::hauteurCadre()) / 2);
    }

    // A picture alone keeps the designed window and is centred in it; a
    // missing one shows nothing and changes nothing.
    void image_seule_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("visible");
        QTest::newRow("présente") << QStringLiteral("aide.bmp") << true;
        QTest::newRow("absente") << QStringLiteral("perdue.bmp") << false;
    }
    void image_seule()
    {
        QFETCH(QString, nom);
        QFETCH(bool, visible);
        FixtureQuestion fx({fiche_simple()});
        // For the absent row, the path names a file that does not exist.
        fx.etat.image_complement = fx.theme + QStringLiteral("IMAGES/") + nom;
        Complement c(fx.contexte);
        c.show();
        QWidget *photo = controle(&c, "photo");
        QCOMPARE(photo->isVisible(), visible);
        QCOMPARE(c.size(), QSize(px(5370), px(2625)));
        QVERIFY(!controle(&c, "saisie_texte")->isVisible());
        QCOMPARE(controle(&c, "btn_ok")->pos(), QPoint(px(4560), px(1920)));
        if (visible) {
            // 92 by 62 is the 90 by 60 aide.bmp plus one pixel of border on each side, compared in
            // plain pixels without px.
            QCOMPARE(photo->size(), QSize(92, 62)); // the picture and its border
            QCOMPARE(photo->pos(), QPoint((c.width() - 92) / 2, (c.height() - 62) / 2));
        }
    }

    // Text and picture stacked 80 twips apart, "Ok" 80 twips below the
    // text, the whole window as tall as both plus 1500 twips.
    void empiles_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("texte");
        QTest::newRow("texte et image") << QStringLiteral("expli.bmp") << true;
        // chat.bmp is 200 by 150, larger than expli.bmp's 120 by 80.
        QTest::newRow("texte et grande image") << QStringLiteral("chat.bmp") << true;
        // 3000 by 2000 with no text; the screen check at the end needs it fully visible.
        QTest::newRow("image trop grande seule") << QStringLiteral("geante.bmp") << false;
    }
    void empiles()
    {
        QFETCH(QString, nom);
        QFETCH(bool, texte);
        FixtureQuestion fx({fiche_simple()});
        fx.etat.mode_complement = ModeComplement::ApresJuste;
        if (texte)
            fx.etat.texte_complement = QStringLiteral("Parce que.\r\n");
        fx.etat.image_complement = fx.theme + QStringLiteral("IMAGES/") + nom;
        Complement c(fx.contexte);
        c.show();
        QWidget *photo = controle(&c, "photo");
        QWidget *saisie = controle(&c, "saisie_texte");
        QWidget *ok = controle(&c, "btn_ok");
        // The same 80-twip gap sits above the picture, between the picture and the text, and
        // before Ok.
        const int ecart = px(80);
        QVERIFY(photo->isVisible());
        QCOMPARE(saisie->isVisible(), texte);
        QCOMPARE(photo->y(), ecart);
        QCOMPARE(photo->x(), (c.width() - photo->width()) / 2);
        const int hTexte = texte ? saisie->height() : 0;
        // The height is checked with the frame included: picture plus text plus 1500 twips equals
        // the client height plus hauteurCadre(); with no text, hTexte is 0.
        QCOMPARE(c.height() + Complement::hauteurCadre(), photo->height() + hTexte + px(1500));
        if (texte) {
            QCOMPARE(saisie->y(), photo->y() + photo->height() + ecart);
            QCOMPARE(saisie->x(), (c.width() - saisie->width()) / 2);
            QCOMPARE(ok->y(), saisie->y() + saisie->height() + ecart);
        } else {
            QCOMPARE(ok->y(), photo->y() + photo->height() + ecart);
        }
        // Everything inside the window, the picture whole on the screen.
        QVERIFY(c.rect().contains(photo->geometry()));
        QVERIFY(c.rect().contains(ok->geometry()));
        // frameGeometry includes the title bar, so the whole framed window must fit the primary
        // screen.
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(c.frameGeometry()));
    }

    // The sound starts as the viewer opens, without waiting; its button
    // stands at the height of "Ok" and plays it again.
    void son()
    {
        FixtureQuestion fx({fiche_simple()});
        fx.etat.texte_complement = QStringLiteral("Écoute.\r\n");
        fx.etat.image_complement = fx.image("expli.bmp");
        fx.etat.son_complement = fx.son("expli.wav");
        Complement c(fx.contexte);
        c.show();
        // The sound is requested during show without waiting for it to end, so the viewer opens at
        // once.
        QCOMPARE(fx.fakes.lecteur.noms(), QStringList{QStringLiteral("expli.wav")});
        QVERIFY(!fx.fakes.lecteur.appels.first().attendre);
        QWidget *repeter = controle(&c, "btn_répéter");
        QVERIFY(repeter->isVisible());
        QCOMPARE(repeter->y(), controle(&c, "btn_ok")->y());
        QTest::mouseClick(repeter, Qt::LeftButton, {}, QPoint(5, 5));
        // The click asks the player for the same sound a second time, again without waiting.
        QCOMPARE(fx.fakes.lecteur.noms().size(), 2);
        QVERIFY(!fx.fakes.lecteur.appels.last().attendre);
    }

    // "Ok" and Escape close; Enter and other keys do nothing.
    void fermeture_data()
    {
        QTest::addColumn<bool>("echap");
        QTest::newRow("Ok") << false;
        QTest::newRow("Échap") << true;
    }
    void fermeture()
    {
        QFETCH(bool, echap);
        FixtureQuestion fx({fiche_simple()});
        fx.etat.texte_complement = QStringLiteral("Texte.\r\n");
        Complement c(fx.contexte);
        c.show();
        // Return and Space are sent first, and the viewer must stay open after them.
        QTest::keyClick(&c, Qt::Key_Return);
        QTest::keyClick(&c, Qt::Key_Space);
        QVERIFY(c.isVisible());
        if (echap)
            QTest::keyClick(&c, Qt::Key_Escape);
        else
            QTest::mouseClick(controle(&c, "btn_ok"), Qt::LeftButton);
        QVERIFY(!c.isVisible());
    }

    // Reading aloud: the text as shown, read when the viewer shows, after
    // its own sound has ended when it has one; the sound button then reads
    // again (and shows for a text alone too); "Ok" and Escape silence it,
    // and nothing is said after. With reading off, or no text, no voice.
    void lecture_data()
    {
        QTest::addColumn<bool>("lecture");
        QTest::addColumn<bool>("texte");
        QTest::addColumn<bool>("son");
        QTest::addColumn<bool>("echap");
        // Eight rows with text: reading on or off, with or without a sound, closed by Ok or by
        // Escape; one more row has a picture and a sound but no text.
        for (const bool lecture : {true, false})
            for (const bool son : {false, true})
                for (const bool echap : {false, true})
                    QTest::addRow("lecture %s, %s, %s", lecture ? "active" : "coupée",
                                  son ? "texte et son" : "texte seul", echap ? "Échap" : "Ok")
                        << lecture << true << son << echap;
        QTest::newRow("lecture active, image et son") << true << false << true << false;
    }
    void lecture()
    {
        QFETCH(bool, lecture);
        QFETCH(bool, texte);
        QFETCH(bool, son);
        QFETCH(bool, echap);
        FixtureQuestion fx({fiche_simple()});
        fx.etat.lecture_voix = lecture;
        fx.fakes.voix.automatique = false;
        if (texte)
            fx.etat.texte_complement = QStringLiteral("Il ronronne.\r\nIl dort beaucoup.\r\n");
        else
            fx.etat.image_complement = fx.image("aide.bmp");
        if (son) {
            // 22050 / 5 = 4410 samples at 22050 Hz mono make a 200 ms sound; reading must wait for
            // it, and the check below accepts 180 ms or more.
            ecrit_octets(fx.son("long.wav"), wav_pcm16(QVector<qint16>(22050 / 5, 100), 22050, 1));
            fx.etat.son_complement = fx.son("long.wav");
        }
        // Reading happens only when the setting is on and there is text; a picture alone is never
        // read.
        const bool lit = lecture && texte;
        Complement c(fx.contexte);
        QVERIFY(fx.fakes.voix.dits.isEmpty());
        QElapsedTimer chrono;
        chrono.start();
        c.show();
        QWidget *repeter = controle(&c, "btn_répéter");
        // The repeat button shows when there is a sound, or when there is text that will be read.
        QCOMPARE(repeter->isVisible(), son || lit);
        const QStringList attendus{QStringLiteral("Il ronronne.\nIl dort beaucoup.")};
        if (lit) {
            if (son) {
                QVERIFY(fx.fakes.voix.dits.isEmpty());
                // QTRY_VERIFY runs the event loop until the voice speaks, which happens only after
                // the sound ends.
                QTRY_VERIFY(!fx.fakes.voix.dits.isEmpty());
                QVERIFY2(chrono.elapsed() >= 180, qPrintable(QString::number(chrono.elapsed())));
            }
            QCOMPARE(fx.fakes.voix.dits, attendus);
            // With automatique off, the fake voice keeps speaking until termine() is called, which
            // ends the first reading before the repeat.
            fx.fakes.voix.termine();
            QTest::mouseClick(repeter, Qt::LeftButton, {}, QPoint(5, 5));
            if (son)
                QTRY_COMPARE(fx.fakes.voix.dits.size(), 2);
            QCOMPARE(fx.fakes.voix.dits, attendus + attendus);
        } else {
            QTest::qWait(son ? 300 : 20);
            QVERIFY(fx.fakes.voix.dits.isEmpty());
        }
        // long.wav is requested once on show and once more for the repeat, which is clicked only
        // when reading; a sound with reading gives 2 entries, a sound alone gives 1, and no sound
        // gives 0.
        QCOMPARE(fx.fakes.lecteur.noms(), QStringList(son ? 1 + lit : 0, QStringLiteral("long.wav")));
        if (echap)
            QTest::keyClick(&c, Qt::Key_Escape);
        else
            QTest::mouseClick(controle(&c, "btn_ok"), Qt::LeftButton);
        QVERIFY(!c.isVisible());
        // Closing stops the voice exactly once when it was used, and never when it was not.
        QCOMPARE(fx.fakes.voix.arrets, lit ? 1 : 0);
        QVERIFY(!fx.fakes.voix.parle());
        // Ending the voice after the viewer closes must start nothing new, so the count stays at
        // the first reading plus the repeat.
        fx.fakes.voix.termine();
        QTest::qWait(20);
        QCOMPARE(fx.fakes.voix.dits.size(), lit ? 2 : 0);
    }

    // Help and explanation are read by the voice of the questions' language
    // of the player's theme; with no voice for it, nothing is read.
    void lecture_langue_data()
    {
        QTest::addColumn<QString>("absente");
        // An empty string means every voice exists; "en" marks the English voice as missing.
        QTest::newRow("voix anglaise") << QString();
        QTest::newRow("sans voix anglaise") << QStringLiteral("en");
    }
    void lecture_langue()
    {
        QFETCH(QString, absente);
        FixtureQuestion fx({fiche_simple()});
        fx.etat.lecture_voix = true;
        // Player 2 is active, so its question language "en" is expected, not its answer language
        // "es" nor player 1's "de".
        fx.etat.joueur_actif = 2;
        fx.etat.langue_questions[1] = QStringLiteral("de");
        fx.etat.langue_questions[2] = QStringLiteral("en");
        fx.etat.langue_reponses[2] = QStringLiteral("es");
        if (!absente.isEmpty())
            fx.fakes.voix.languesAbsentes.insert(absente, QStringLiteral("Pas de voix."));
        fx.etat.texte_complement = QStringLiteral("The cat sleeps.\r\n");
        Complement c(fx.contexte);
        c.show();
        QTest::qWait(20);
        // The fake's langues holds "en" alone when the English voice exists, and stays empty when
        // that voice is absent.
        QCOMPARE(fx.fakes.voix.langues, absente.isEmpty() ? QStringList{QStringLiteral("en")} : QStringList());
        QTest::mouseClick(controle(&c, "btn_ok"), Qt::LeftButton);
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot, once per data
// row.
QTEST_MAIN(TestComplement)
#include "test_complement.moc"

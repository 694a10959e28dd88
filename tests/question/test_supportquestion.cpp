// The question window: the answers a stake offers, their random rows, the
// right and wrong answer paths with their sounds, the help, the explanation
// step and Escape.

#include "fixture_question.h"
#include "supportquestion.h"

#include "core/fichiers.h"
#include "core/formatwav.h"
#include "core/melange.h"
#include "core/typographie.h"
#include "ui/application.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QtTest>

using namespace kav;

namespace {

QWidget *controle(QWidget *fenetre, const QString &nom)
{
    return fenetre->findChild<QWidget *>(nom);
}

QWidget *controle(QWidget *fenetre, const char *nom, int r)
{
    return controle(fenetre, QString::fromUtf8(nom) + QStringLiteral("(%1)").arg(r));
}

QString tag(QWidget *w)
{
    return w->property("Tag").toString();
}

int ligne_juste(SupportQuestion &q)
{
    for (int r = 0; r < 5; ++r)
        if (tag(controle(&q, "etiqu_Réponse", r)) == QStringLiteral("J"))
            return r;
    return -1;
}

int une_ligne_fausse(SupportQuestion &q)
{
    for (int r = 0; r < 5; ++r)
        if (tag(controle(&q, "etiqu_Réponse", r)) == QStringLiteral("F"))
            return r;
    return -1;
}

QColor couleur_texte(QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

void clique(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

// What a viewer showed while it was open.
struct Vu
{
    QString titre;
    QString texte;
    bool photo = false;
    QSize taillePhoto;
};

Vu regarde(QWidget *w)
{
    Vu v;
    v.titre = w->windowTitle();
    auto *texte = w->findChild<QPlainTextEdit *>(QStringLiteral("saisie_texte"));
    if (texte && texte->isVisible())
        v.texte = texte->toPlainText();
    auto *photo = w->findChild<QLabel *>(QStringLiteral("photo"));
    v.photo = photo && photo->isVisible();
    if (v.photo)
        v.taillePhoto = photo->pixmap().size();
    return v;
}

// A real WAV of `ms` milliseconds, so that its length can be waited for.
void ecrit_son(const QString &chemin, int ms)
{
    QVector<qint16> silence(22050 * ms / 1000, 100);
    ecrit_octets(chemin, wav_pcm16(silence, 22050, 1));
}

// The texts of the shown answers, top row first.
QStringList reponses_montrees(SupportQuestion &q)
{
    QStringList t;
    for (int r = 0; r < 5; ++r)
        if (controle(&q, "btn_reponse", r)->isVisibleTo(&q))
            t << static_cast<QLabel *>(controle(&q, "etiqu_Réponse", r))->text();
    return t;
}

QRect cadre_attendu(int r)
{
    return QRect(px(150), px(3705 + 600 * r), px(9255), px(600));
}

} // namespace

class TestSupportQuestion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The stake decides how many answers: 1 gives the right one and the
    // first wrong one, 2 three answers, 3 all five; the other rows stay
    // empty and cannot be clicked. A block with fewer answers shows them all.
    void mise_data()
    {
        QTest::addColumn<int>("mise");
        QTest::addColumn<int>("lues");
        QTest::addColumn<int>("attendues");
        QTest::newRow("mise 1") << 1 << 5 << 2;
        QTest::newRow("mise 2") << 2 << 5 << 3;
        QTest::newRow("mise 3") << 3 << 5 << 5;
        QTest::newRow("mise 3, trois réponses") << 3 << 3 << 3;
        QTest::newRow("mise 2, une réponse") << 2 << 1 << 1;
    }
    void mise()
    {
        QFETCH(int, mise);
        QFETCH(int, lues);
        QFETCH(int, attendues);
        FicheQuestion f = fiche_simple();
        for (int i = lues; i < 5; ++i)
            f.reponses[i].clear();
        FixtureQuestion fx({f});
        // A block read by the game counts only its answer lines: write one
        // with the trailing lines removed.
        if (lues < 5) {
            QStringList lignes{QStringLiteral("001"), QStringLiteral("Calcul mental"), f.question};
            for (int i = 0; i < lues; ++i)
                lignes.append(f.reponses[i]);
            lignes.append(QStringLiteral("-----"));
            QVERIFY(ecrit_lignes(nom_questionnaire(fx.theme, 1), lignes));
        }
        fx.etat.mise = mise;
        SupportQuestion q(fx.contexte);
        QStringList montrees;
        for (int r = 0; r < 5; ++r) {
            auto *etiquette = static_cast<QLabel *>(controle(&q, "etiqu_Réponse", r));
            const bool occupee = r < attendues;
            QCOMPARE(controle(&q, "btn_reponse", r)->isVisibleTo(&q), occupee);
            QCOMPARE(controle(&q, "Image_réponseA", r)->isVisibleTo(&q), occupee);
            QCOMPARE(etiquette->text().isEmpty(), !occupee);
            if (occupee)
                montrees.append(etiquette->text());
        }
        montrees.sort();
        QStringList premieres(f.reponses.begin(), f.reponses.begin() + attendues);
        premieres.sort();
        QCOMPARE(montrees, premieres);
        QCOMPARE(ligne_juste(q) >= 0, attendues > 0);
    }

    // Answer i goes on the row named by the i-th pair of the shuffled list
    // of 0 to n - 1 drawn from the game's random source.
    void lignes_au_hasard_data()
    {
        QTest::addColumn<int>("mise");
        QTest::addColumn<QList<double>>("tirages");
        QTest::newRow("deux, échangées") << 1 << QList<double>{0.0};
        QTest::newRow("deux, en place") << 1 << QList<double>{0.9};
        QTest::newRow("trois") << 2 << QList<double>{0.1, 0.6};
        QTest::newRow("cinq") << 3 << QList<double>{0.3, 0.0, 0.99, 0.5};
    }
    void lignes_au_hasard()
    {
        QFETCH(int, mise);
        QFETCH(QList<double>, tirages);
        const FicheQuestion f = fiche_simple();
        FixtureQuestion fx({f});
        fx.etat.mise = mise;
        FakeHasard temoin;
        for (double t : tirages) {
            fx.fakes.hasard.valeurs.enqueue(t);
            temoin.valeurs.enqueue(t);
        }
        const int n = QuestionPosee::reponses_pour_mise(mise);
        QString ordre = liste_melangee(n, 0, temoin);
        SupportQuestion q(fx.contexte);
        for (int i = 0; i < n; ++i) {
            const int r = prend_numero(ordre);
            QCOMPARE(static_cast<QLabel *>(controle(&q, "etiqu_Réponse", r))->text(), f.reponses[i]);
            QCOMPARE(tag(controle(&q, "etiqu_Réponse", r)),
                     i == 0 ? QStringLiteral("J") : QStringLiteral("F"));
        }
    }

    // The designed window: its size, title, question and the help and sound
    // buttons shown only when the question has them. At stake 3 a help
    // made of a text alone gives no help button.
    void boutons_data()
    {
        QTest::addColumn<int>("mise");
        QTest::addColumn<QString>("texteAide");
        QTest::addColumn<QString>("imageAide");
        QTest::addColumn<QString>("sonAide");
        QTest::addColumn<QString>("son");
        QTest::addColumn<bool>("aide");
        QTest::newRow("rien") << 1 << QString() << QString() << QString() << QString() << false;
        QTest::newRow("texte, mise 1") << 1 << QStringLiteral("Compte sur tes doigts.\r\n") << QString()
                                       << QString() << QString() << true;
        QTest::newRow("texte, mise 2") << 2 << QStringLiteral("Compte.\r\n") << QString() << QString()
                                       << QStringLiteral("miaou.wav") << true;
        QTest::newRow("texte, mise 3") << 3 << QStringLiteral("Compte.\r\n") << QString() << QString()
                                       << QString() << false;
        QTest::newRow("image, mise 3") << 3 << QStringLiteral("Compte.\r\n") << QStringLiteral("aide.bmp")
                                       << QString() << QString() << true;
        QTest::newRow("son, mise 3") << 3 << QString() << QString() << QStringLiteral("aide.wav")
                                     << QStringLiteral("miaou.wav") << true;
    }
    void boutons()
    {
        QFETCH(int, mise);
        QFETCH(QString, texteAide);
        QFETCH(QString, imageAide);
        QFETCH(QString, sonAide);
        QFETCH(QString, son);
        QFETCH(bool, aide);
        FicheQuestion f = fiche_simple();
        f.texteAide = texteAide;
        f.imageAide = imageAide;
        f.sonAide = sonAide;
        f.son = son;
        FixtureQuestion fx({f});
        fx.etat.mise = mise;
        SupportQuestion q(fx.contexte);
        QCOMPARE(q.objectName(), QStringLiteral("support_question"));
        QCOMPARE(q.size(), QSize(640, 459));
        QVERIFY(q.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(static_cast<QLabel *>(controle(&q, QStringLiteral("etiqu_matière")))->text(),
                 QStringLiteral("Calcul mental"));
        QCOMPARE(static_cast<QLabel *>(controle(&q, QStringLiteral("Etiqu_question")))->text(),
                 espaces_insecables(f.question));
        QCOMPARE(controle(&q, QStringLiteral("btn_aide"))->isVisibleTo(&q), aide);
        QCOMPARE(controle(&q, QStringLiteral("btn_son"))->isVisibleTo(&q), !son.isEmpty());
        // The question's sound starts at once, without waiting.
        if (son.isEmpty()) {
            QVERIFY(fx.fakes.lecteur.appels.isEmpty());
        } else {
            QCOMPARE(fx.fakes.lecteur.noms(), QStringList{son});
            QVERIFY(!fx.fakes.lecteur.appels.first().attendre);
        }
        QVERIFY(fx.fakes.messages.appels.isEmpty());
    }

    // The question's picture centred in its box; the default subject
    // picture when the question has none; no box for a missing file.
    void image_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("sujet");
        QTest::addColumn<QSize>("taille");
        QTest::newRow("image") << QStringLiteral("chat.bmp") << false << QSize(200, 150);
        QTest::newRow("sujet") << QString() << true << QSize(90, 60);
        QTest::newRow("absente") << QStringLiteral("perdu.bmp") << false << QSize();
        QTest::newRow("géante") << QStringLiteral("geante.bmp") << false << QSize(325, 216);
        // Shrunk to the box's height, above the first answer's reading frame.
        QTest::newRow("haute") << QStringLiteral("haute.bmp") << false << QSize(78, 234);
    }
    void image()
    {
        QFETCH(QString, image);
        QFETCH(bool, sujet);
        QFETCH(QSize, taille);
        FicheQuestion f = fiche_simple();
        f.image = image;
        FixtureQuestion fx({f});
        if (sujet)
            QVERIFY(QFile::copy(fx.image("aide.bmp"), fx.image("CALCUL M.BMP")));
        QVERIFY(ecrit_image(fx.image("haute.bmp"), 300, 900, Qt::red));
        SupportQuestion q(fx.contexte);
        QWidget *support = controle(&q, QStringLiteral("support_image"));
        auto *photo = static_cast<QLabel *>(controle(&q, QStringLiteral("photo")));
        QCOMPARE(support->isVisibleTo(&q), taille.isValid());
        if (taille.isValid()) {
            QCOMPARE(photo->pixmap().size(), taille);
            QCOMPARE(photo->pos(), QPoint((support->width() - taille.width()) / 2,
                                          (support->height() - taille.height()) / 2));
            // Nothing of the picture or its box lies under the frame of the
            // first answer read aloud.
            const QRect cadre = cadre_attendu(0);
            QVERIFY(!support->geometry().intersects(cadre));
            QVERIFY(!QRect(photo->mapTo(&q, QPoint(0, 0)), taille).intersects(cadre));
        }
    }

    // A right answer: green, a win sound, the explanation only when the
    // theme asks for it (then "clic_04.wav"), and the window closes.
    void juste_data()
    {
        QTest::addColumn<int>("explications");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("son");
        QTest::addColumn<QStringList>("sons");
        QTest::addColumn<int>("vues");
        QTest::newRow("sans explication") << 0 << QStringLiteral("Bravo.\r\n") << QString()
                                          << QStringList{QStringLiteral("gagn_1.wav")} << 0;
        QTest::newRow("explication") << 1 << QStringLiteral("Deux et deux font quatre.\r\n")
                                     << QStringLiteral("expli.wav")
                                     << QStringList{QStringLiteral("gagn_1.wav"), QStringLiteral("expli.wav"),
                                                    QStringLiteral("clic_04.wav")}
                                     << 1;
        QTest::newRow("son seul") << 1 << QString() << QStringLiteral("expli.wav")
                                  << QStringList{QStringLiteral("gagn_1.wav"), QStringLiteral("expli.wav"),
                                                 QStringLiteral("clic_04.wav")}
                                  << 0;
        QTest::newRow("rien à expliquer") << 1 << QString() << QString()
                                          << QStringList{QStringLiteral("gagn_1.wav"),
                                                         QStringLiteral("clic_04.wav")}
                                          << 0;
    }
    void juste()
    {
        QFETCH(int, explications);
        QFETCH(QString, texte);
        QFETCH(QString, son);
        QFETCH(QStringList, sons);
        QFETCH(int, vues);
        FicheQuestion f = fiche_simple();
        f.texteExplication = texte;
        f.sonExplication = son;
        FixtureQuestion fx({f});
        fx.etat.explications_si_juste[1] = explications;
        SupportQuestion q(fx.contexte);
        q.setIntervalleClignotement(5);
        q.show();
        const int j = ligne_juste(q);
        QList<Vu> vus;
        Guetteur guetteur(QStringLiteral("complément"), [&](QWidget *w) { vus.append(regarde(w)); });
        clique(controle(&q, "btn_reponse", j));
        QVERIFY(!q.isVisible());
        QCOMPARE(q.result(), int(QDialog::Accepted));
        QVERIFY(fx.etat.reponse_juste);
        QCOMPARE(couleur_texte(controle(&q, "etiqu_Réponse", j)), QColor(0, 255, 0));
        QCOMPARE(fx.fakes.lecteur.noms(), sons);
        for (const FakeLecteur::Appel &a : fx.fakes.lecteur.appels) {
            // The win sound and "clic_04.wav" are waited for; a sound
            // shown with the viewer starts as it opens, without waiting.
            const bool seul = vues == 0 || !a.chemin.endsWith(QStringLiteral("expli.wav"));
            QCOMPARE(a.attendre, seul);
        }
        QCOMPARE(vus.size(), vues);
        if (vues) {
            QCOMPARE(vus.first().titre, QStringLiteral("En effet..."));
            QCOMPARE(vus.first().texte, QStringLiteral("Deux et deux font quatre."));
        }
    }

    // A wrong answer: the right one red, the others grey, a lose sound, the
    // explanation, "clic_04.wav"; then only the right row blinks and only
    // it closes the window, without any further sound, still wrong.
    void fausse()
    {
        FicheQuestion f = fiche_simple();
        f.texteExplication = QStringLiteral("On compte : 1, 2, 3, 4.\r\n");
        FixtureQuestion fx({f});
        SupportQuestion q(fx.contexte);
        q.setIntervalleClignotement(5);
        q.show();
        const int j = ligne_juste(q);
        const int c = une_ligne_fausse(q);
        QList<Vu> vus;
        Guetteur guetteur(QStringLiteral("complément"), [&](QWidget *w) { vus.append(regarde(w)); });
        clique(controle(&q, "btn_reponse", c));
        QVERIFY(q.isVisible());
        QVERIFY(!fx.etat.reponse_juste);
        QCOMPARE(q.etat(), QuestionPosee::Etat::MontreBonneReponse);
        QCOMPARE(fx.fakes.lecteur.noms(),
                 (QStringList{QStringLiteral("perd_1.wav"), QStringLiteral("clic_04.wav")}));
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus.first().titre, QStringLiteral("Pour en savoir plus..."));
        for (int r = 0; r < 5; ++r) {
            const QColor attendue = r == j ? QColor(255, 0, 0) : QColor(192, 192, 192);
            QCOMPARE(couleur_texte(controle(&q, "etiqu_Réponse", r)), attendue);
            QCOMPARE(controle(&q, "btn_reponse", r)->isVisible(), r == j);
            if (r != j) {
                QVERIFY(!controle(&q, "Image_réponseA", r)->isVisible());
                QVERIFY(!controle(&q, "Image_réponseE", r)->isVisible());
            }
        }
        QCOMPARE(tag(controle(&q, "btn_reponse", j)), QStringLiteral("2"));
        QCOMPARE(q.ligne_clignotante(), j);
        // The right row blinks: its two pictures take turns.
        QWidget *allumee = controle(&q, "Image_réponseE", j);
        const bool avant = allumee->isVisible();
        QTRY_VERIFY(allumee->isVisible() != avant);
        QTRY_VERIFY(allumee->isVisible() == avant);
        QVERIFY(!controle(&q, "Image_réponseA", c)->isVisible());

        clique(controle(&q, "btn_reponse", j));
        QVERIFY(!q.isVisible());
        QVERIFY(!fx.etat.reponse_juste);
        QCOMPARE(fx.fakes.lecteur.appels.size(), 2);
        QCOMPARE(couleur_texte(controle(&q, "etiqu_Réponse", j)), QColor(255, 0, 0));
    }

    // Before any answer every row blinks, "btnch2.bmp" first.
    void clignotement()
    {
        FixtureQuestion fx({fiche_simple()});
        SupportQuestion q(fx.contexte);
        q.setIntervalleClignotement(5);
        q.show();
        QCOMPARE(q.ligne_clignotante(), -1);
        for (int r = 0; r < 5; ++r) {
            QVERIFY(controle(&q, "Image_réponseA", r)->isVisible());
            QVERIFY(!controle(&q, "Image_réponseE", r)->isVisible());
        }
        QTRY_VERIFY(controle(&q, "Image_réponseE", 0)->isVisible());
        for (int r = 0; r < 5; ++r) {
            QVERIFY(!controle(&q, "Image_réponseA", r)->isVisible());
            QVERIFY(controle(&q, "Image_réponseE", r)->isVisible());
        }
    }

    // Escape closes at once, wrong, without colour, sound or viewer, before
    // an answer and after a wrong one. Other keys do nothing.
    void echap_data()
    {
        QTest::addColumn<bool>("apresFausse");
        QTest::newRow("avant") << false;
        QTest::newRow("après une fausse") << true;
    }
    void echap()
    {
        QFETCH(bool, apresFausse);
        FixtureQuestion fx({fiche_simple()});
        SupportQuestion q(fx.contexte);
        q.show();
        if (apresFausse)
            clique(controle(&q, "btn_reponse", une_ligne_fausse(q)));
        const int sons = fx.fakes.lecteur.appels.size();
        QTest::keyClick(&q, Qt::Key_Return);
        QTest::keyClick(&q, Qt::Key_A);
        QVERIFY(q.isVisible());
        QTest::keyClick(&q, Qt::Key_Escape);
        QVERIFY(!q.isVisible());
        QVERIFY(!fx.etat.reponse_juste);
        QCOMPARE(fx.fakes.lecteur.appels.size(), sons);
        if (!apresFausse)
            QCOMPARE(couleur_texte(controle(&q, "etiqu_Réponse", ligne_juste(q))),
                     q.palette().color(QPalette::WindowText));
    }

    // Escape pressed while the sound of the first answer plays (it reaches
    // the window once the sound has ended): the window closes with nothing
    // more, neither explanation nor "clic_04.wav"; a right answer stands and
    // the record says so, a wrong one stays wrong. Sound on or off (a pause
    // stands in for the sound).
    void echap_pendant_le_son_data()
    {
        QTest::addColumn<bool>("premierJuste");
        QTest::addColumn<bool>("son");
        for (const bool son : {true, false}) {
            const char *s = son ? "son actif" : "son coupé";
            QTest::addRow("pendant le son gagnant, %s", s) << true << son;
            QTest::addRow("pendant le son perdant, %s", s) << false << son;
        }
    }
    void echap_pendant_le_son()
    {
        QFETCH(bool, premierJuste);
        QFETCH(bool, son);
        FicheQuestion f = fiche_simple();
        f.texteExplication = QStringLiteral("Deux et deux font quatre.\r\n");
        FixtureQuestion fx({f});
        fx.etat.explications_si_juste[1] = 1;
        fx.sons->setSonActif(son);
        SupportQuestion q(fx.contexte);
        q.setIntervalleClignotement(5);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        fx.fakes.lecteur.action = {0, [&q](bool) {
            QCoreApplication::postEvent(&q, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }};
        Guetteur guetteur(QStringLiteral("complément"));
        const int j = ligne_juste(q);
        clique(controle(&q, "btn_reponse", premierJuste ? j : une_ligne_fausse(q)));
        QTRY_VERIFY(!q.isVisible());
        QCOMPARE(q.result(), int(QDialog::Rejected));
        QCOMPARE(fx.fakes.lecteur.appels.size(), 1);
        if (son)
            QCOMPARE(fx.fakes.lecteur.noms(),
                     QStringList{premierJuste ? QStringLiteral("gagn_1.wav") : QStringLiteral("perd_1.wav")});
        QCOMPARE(guetteur.vus, 0);
        QCOMPARE(fx.etat.reponse_juste, premierJuste);
        QVERIFY(fx.etat.bilan.repondu);
        QCOMPARE(fx.etat.bilan.juste_premier_clic, premierJuste);
        QCOMPARE(fx.etat.bilan.clics_faux, premierJuste ? 0 : 1);
    }

    // A question whose last word just fills the first line: its "?" goes
    // with that word to the next line rather than begin a line alone. The
    // answers, the title and the help keep their signs with their words the
    // same way; what is read aloud is the teacher's text.
    void signes_colles_au_mot()
    {
        QString question;
        QFont police;
        int largeur = 0;
        {
            FixtureQuestion mesure({fiche_simple()});
            SupportQuestion q(mesure.contexte);
            auto *etiquette = static_cast<QLabel *>(controle(&q, QStringLiteral("Etiqu_question")));
            police = etiquette->font();
            largeur = etiquette->contentsRect().width();
        }
        // Laid out as a word-wrapping label lays it out.
        const auto lignes = [&](const QString &texte) {
            QTextLayout mise(texte, police);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            mise.setTextOption(option);
            mise.beginLayout();
            QStringList l;
            for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
                ligne.setLineWidth(largeur);
                l << texte.mid(ligne.textStart(), ligne.textLength());
            }
            mise.endLayout();
            return l;
        };
        const QFontMetrics mesure(police);
        question = QStringLiteral("Combien");
        while (mesure.horizontalAdvance(question + QStringLiteral(" font ?")) <= largeur)
            question += QStringLiteral(" font");
        QString dernier = QStringLiteral("x");
        while (mesure.horizontalAdvance(question + QStringLiteral(" ") + dernier + QStringLiteral(" ?")) <= largeur)
            dernier += QStringLiteral("x");
        question += QStringLiteral(" ") + dernier + QStringLiteral(" ?");
        // With a plain space the sign would begin the second line alone.
        QCOMPARE(lignes(question).size(), 2);
        QCOMPARE(lignes(question).last(), QStringLiteral("?"));
        FicheQuestion f = fiche_simple(question);
        f.reponses[0] = QStringLiteral("« Quatre » !");
        f.texteAide = QStringLiteral("Compte : un, deux ; trois ?\r\n");
        FixtureQuestion fx({f});
        fx.etat.titres_questionnaires[1][1] = QStringLiteral("01Vrai ou faux ?");
        fx.etat.mise = 2;
        fx.etat.lecture_voix = true;
        SupportQuestion q(fx.contexte);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        auto *etiquette = static_cast<QLabel *>(controle(&q, QStringLiteral("Etiqu_question")));
        QCOMPARE(etiquette->font(), police);
        const QStringList vues = lignes(etiquette->text());
        QCOMPARE(vues.size(), 2);
        QCOMPARE(vues.last(), dernier + QChar(0x00A0) + QStringLiteral("?"));

        const QChar n(0x00A0);
        const int j = ligne_juste(q);
        QCOMPARE(static_cast<QLabel *>(controle(&q, "etiqu_Réponse", j))->text(),
                 QStringLiteral("«%1Quatre%1»%1!").arg(n));
        QCOMPARE(static_cast<QLabel *>(controle(&q, QStringLiteral("etiqu_matière")))->text(),
                 QStringLiteral("Vrai ou faux%1?").arg(n));
        // Spoken as typed.
        QTRY_VERIFY(fx.fakes.voix.dits.size() >= 4);
        QCOMPARE(fx.fakes.voix.dits.mid(0, 2), (QStringList{QStringLiteral("Vrai ou faux ?"), question}));
        QVERIFY(fx.fakes.voix.dits.contains(QStringLiteral("« Quatre » !")));

        QString aide;
        Guetteur guetteur(QStringLiteral("complément"), [&](QWidget *w) {
            aide = w->findChild<QPlainTextEdit *>(QStringLiteral("saisie_texte"))->document()->toRawText();
        });
        clique(controle(&q, QStringLiteral("btn_aide")));
        QTRY_COMPARE(guetteur.vus, 1);
        QCOMPARE(aide, QStringLiteral("Compte%1: un, deux%1; trois%1?").arg(n));
    }

    // Texts longer than their label are written smaller so that they stay
    // whole; short ones keep the designed size.
    void textes_longs_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<bool>("court");
        QTest::newRow("courts") << QStringLiteral("01Calcul") << QStringLiteral("2 + 2 ?") << QStringLiteral("4")
                                << true;
        QTest::newRow("longs") << QStringLiteral("01Géographie de la France et de l'Europe")
                               << QStringLiteral("Quelle est la ville la plus peuplée ? ").repeated(10)
                               << QStringLiteral("Une réponse bien trop longue pour tenir sur la ligne qui lui est donnée")
                               << false;
    }
    void textes_longs()
    {
        QFETCH(QString, titre);
        QFETCH(QString, question);
        QFETCH(QString, reponse);
        QFETCH(bool, court);
        FicheQuestion f = fiche_simple(question);
        f.reponses[0] = reponse;
        FixtureQuestion fx({f});
        fx.etat.titres_questionnaires[1][1] = titre;
        SupportQuestion q(fx.contexte);
        const struct
        {
            QLabel *etiquette;
            double taille;
        } cas[] = {{static_cast<QLabel *>(controle(&q, QStringLiteral("etiqu_matière"))), 24},
                   {static_cast<QLabel *>(controle(&q, QStringLiteral("Etiqu_question"))), 12},
                   {static_cast<QLabel *>(controle(&q, "etiqu_Réponse", ligne_juste(q))), 12}};
        for (const auto &c : cas) {
            // Whole: on one line across the label, or wrapped inside it.
            const QFontMetrics mesure(c.etiquette->font());
            const QRect besoin = mesure.boundingRect(QRect(0, 0, c.etiquette->width(), 100000),
                                                     Qt::TextWordWrap, c.etiquette->text());
            const bool uneLigne = mesure.horizontalAdvance(c.etiquette->text()) <= c.etiquette->width();
            QVERIFY(uneLigne || (c.etiquette->wordWrap() && besoin.height() <= c.etiquette->height()));
            QVERIFY2((c.etiquette->font().pointSizeF() == c.taille) == court,
                     qPrintable(c.etiquette->objectName()));
            QVERIFY(c.etiquette->font().bold());
        }
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(q.pos(), QPoint((ecran.width() - q.width()) / 2, (ecran.height() - q.height()) / 2));
    }

    // A question whose file holds no answer shows no row; Escape alone ends it.
    void sans_reponse()
    {
        FixtureQuestion fx({fiche_simple()});
        fx.etat.num_questionnaire = 2; // no such file
        SupportQuestion q(fx.contexte);
        q.show();
        for (int r = 0; r < 5; ++r)
            QVERIFY(!controle(&q, "btn_reponse", r)->isVisible());
        QTest::keyClick(&q, Qt::Key_Escape);
        QVERIFY(!q.isVisible());
        QVERIFY(!fx.etat.reponse_juste);
    }

    // The help: a viewer titled as a help, blinking stopped while it is
    // open and started again after; a sound alone played at once and
    // waited for, no viewer; no "clic_04.wav" after it.
    void aide()
    {
        FicheQuestion f = fiche_simple();
        f.texteAide = QStringLiteral("Compte sur tes doigts.\r\n");
        f.imageAide = QStringLiteral("aide.bmp");
        FixtureQuestion fx({f});
        fx.etat.mise = 2;
        SupportQuestion q(fx.contexte);
        q.setIntervalleClignotement(5);
        q.show();
        QList<Vu> vus;
        QWidget *allumee = controle(&q, "Image_réponseE", 0);
        bool clignoteAvant = false;
        bool clignotePendant = true;
        Guetteur guetteur(QStringLiteral("complément"), [&](QWidget *w) {
            vus.append(regarde(w));
            const bool etat = allumee->isVisible();
            QTest::qWait(40);
            clignotePendant = allumee->isVisible() != etat;
        });
        QTRY_VERIFY((clignoteAvant = allumee->isVisible()));
        clique(controle(&q, QStringLiteral("btn_aide")));
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus.first().titre, QStringLiteral("Une petite aide..."));
        QCOMPARE(vus.first().texte, QStringLiteral("Compte sur tes doigts."));
        QVERIFY(vus.first().photo);
        QVERIFY(!clignotePendant);
        const bool apres = allumee->isVisible();
        QTRY_VERIFY(allumee->isVisible() != apres);
        QVERIFY(fx.fakes.lecteur.appels.isEmpty());
        QCOMPARE(fx.etat.mode_complement, ModeComplement::Aide);
        QVERIFY(q.isVisible());
    }

    void aide_son_seul()
    {
        FicheQuestion f = fiche_simple();
        f.sonAide = QStringLiteral("aide.wav");
        FixtureQuestion fx({f});
        SupportQuestion q(fx.contexte);
        q.show();
        Guetteur guetteur(QStringLiteral("complément"));
        clique(controle(&q, QStringLiteral("btn_aide")));
        QCOMPARE(guetteur.vus, 0);
        QCOMPARE(fx.fakes.lecteur.noms(), QStringList{QStringLiteral("aide.wav")});
        QVERIFY(fx.fakes.lecteur.appels.first().attendre);
        // Still available after a wrong answer.
        clique(controle(&q, "btn_reponse", une_ligne_fausse(q)));
        clique(controle(&q, QStringLiteral("btn_aide")));
        QCOMPARE(fx.fakes.lecteur.noms().last(), QStringLiteral("aide.wav"));
    }

    // An explanation never shows what the help left behind: the parts it
    // lacks are emptied before the viewer opens.
    void explication_sans_restes_de_l_aide()
    {
        FicheQuestion f = fiche_simple();
        f.texteAide = QStringLiteral("Regarde l'image.\r\n");
        f.imageAide = QStringLiteral("aide.bmp");
        f.sonAide = QStringLiteral("aide.wav");
        f.texteExplication = QStringLiteral("Quatre.\r\n");
        FixtureQuestion fx({f});
        fx.etat.mise = 1;
        SupportQuestion q(fx.contexte);
        q.show();
        QList<Vu> vus;
        Guetteur guetteur(QStringLiteral("complément"), [&](QWidget *w) { vus.append(regarde(w)); });
        clique(controle(&q, QStringLiteral("btn_aide")));
        clique(controle(&q, "btn_reponse", une_ligne_fausse(q)));
        QCOMPARE(vus.size(), 2);
        QVERIFY(vus.at(0).photo);
        QCOMPARE(vus.at(1).texte, QStringLiteral("Quatre."));
        QVERIFY(!vus.at(1).photo);
        QVERIFY(fx.etat.image_complement.isEmpty());
        QVERIFY(fx.etat.son_complement.isEmpty());
        // The help's sound started with its viewer; the explanation has none.
        QCOMPARE(fx.fakes.lecteur.noms(),
                 (QStringList{QStringLiteral("aide.wav"), QStringLiteral("perd_1.wav"),
                              QStringLiteral("clic_04.wav")}));
    }

    // The sound button plays the question's sound again, and both buttons
    // show their pressed picture while held.
    void bouton_son()
    {
        FicheQuestion f = fiche_simple();
        f.son = QStringLiteral("miaou.wav");
        f.sonAide = QStringLiteral("aide.wav");
        FixtureQuestion fx({f});
        SupportQuestion q(fx.contexte);
        q.show();
        Service &s = *fx.service;
        const auto image = [](QWidget *w) { return static_cast<QLabel *>(w)->pixmap().toImage(); };
        const struct
        {
            const char *nom;
            QPixmap normale;
            QPixmap enfoncee;
        } boutons[] = {{"btn_son", s.Dessin_son(), s.dessin_SonE()},
                       {"btn_aide", s.Dessin_aide(), s.Dessin_AideE()}};
        for (const auto &b : boutons) {
            QWidget *w = controle(&q, QString::fromLatin1(b.nom));
            QCOMPARE(image(w), b.normale.toImage());
            QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(image(w), b.enfoncee.toImage());
            // Released outside: the normal picture again, and no click.
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-5, -5));
            QCOMPARE(image(w), b.normale.toImage());
        }
        QCOMPARE(fx.fakes.lecteur.appels.size(), 1);
        clique(controle(&q, QStringLiteral("btn_son")));
        QCOMPARE(fx.fakes.lecteur.noms(),
                 (QStringList{QStringLiteral("miaou.wav"), QStringLiteral("miaou.wav")}));
        QVERIFY(!fx.fakes.lecteur.appels.last().attendre);
    }

    // A missing interface picture is reported once, and the window works.
    void image_manquante()
    {
        FixtureQuestion fx({fiche_simple()});
        QVERIFY(QFile::remove(fx.ressources + QStringLiteral("btnch1.BMP")));
        {
            SupportQuestion q(fx.contexte);
            q.show();
        }
        SupportQuestion q(fx.contexte);
        q.show();
        QCOMPARE(fx.fakes.messages.appels.size(), 1);
        QVERIFY(fx.fakes.messages.appels.first().texte.contains(QStringLiteral("btnch1.BMP")));
        clique(controle(&q, "btn_reponse", ligne_juste(q)));
        QVERIFY(fx.etat.reponse_juste);
    }

    // A teacher's text is shown as typed, never read as markup: an answer
    // "<b>" is a row that reads "<b>", not an empty one. Title, question,
    // answers and the help's text alike.
    void textes_du_professeur_data()
    {
        QTest::addColumn<QString>("texte");
        for (const char *t : {"<b>", "<i>", "<u>", "Balises <b>gras</b>", "<p>", "x < y et y > z",
                              "&eacute; &amp; &lt;", "<a href=\"x\">lien</a>", "<br>deux<br>lignes",
                              "<!-- rien -->", "<img src=\"chat.bmp\">"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void textes_du_professeur()
    {
        QFETCH(QString, texte);
        FicheQuestion f = fiche_simple(texte);
        f.reponses = {texte, QStringLiteral("Faux ") + texte, QStringLiteral("3"), QStringLiteral("5"),
                      QStringLiteral("8")};
        f.texteAide = texte + QStringLiteral("\r\n");
        FixtureQuestion fx({f});
        fx.etat.mise = 2;
        fx.etat.titres_questionnaires[1][1] = QStringLiteral("01") + texte;
        SupportQuestion q(fx.contexte);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));

        QList<QLabel *> textes{static_cast<QLabel *>(controle(&q, QStringLiteral("etiqu_matière"))),
                               static_cast<QLabel *>(controle(&q, QStringLiteral("Etiqu_question")))};
        for (int r = 0; r < 5; ++r)
            textes << static_cast<QLabel *>(controle(&q, "etiqu_Réponse", r));
        QStringList montres;
        for (QLabel *e : std::as_const(textes)) {
            QCOMPARE(e->textFormat(), Qt::PlainText);
            if (e->text().isEmpty())
                continue;
            montres << e->text();
            // Drawn: its own pixels differ from the window's background,
            // and the font was fitted to the text as shown.
            const QImage vue = e->grab().toImage();
            bool encre = false;
            for (int y = 0; y < vue.height() && !encre; ++y)
                for (int x = 0; x < vue.width() && !encre; ++x)
                    encre = vue.pixel(x, y) != vue.pixel(0, 0);
            QVERIFY2(encre, qPrintable(e->objectName()));
            const QFontMetrics mesure(e->font());
            const QRect besoin = mesure.boundingRect(QRect(0, 0, e->width(), 100000),
                                                     Qt::TextWordWrap, e->text());
            QVERIFY2(mesure.horizontalAdvance(e->text()) <= e->width()
                         || (e->wordWrap() && besoin.height() <= e->height()),
                     qPrintable(e->objectName()));
        }
        QCOMPARE(montres.size(), 2 + 3);
        QCOMPARE(montres.at(0), texte);
        QCOMPARE(montres.at(1), texte);
        QVERIFY(montres.contains(texte));
        QVERIFY(montres.contains(QStringLiteral("Faux ") + texte));
        // Every label of the window, text or picture, reads plain text.
        for (QLabel *e : q.findChildren<QLabel *>())
            QVERIFY2(e->text().isEmpty() || e->textFormat() == Qt::PlainText, qPrintable(e->objectName()));

        // The help's viewer shows it as typed too.
        QString vu;
        Guetteur guetteur(QStringLiteral("complément"), [&](QWidget *w) { vu = regarde(w).texte; });
        clique(controle(&q, QStringLiteral("btn_aide")));
        QCOMPARE(guetteur.vus, 1);
        QCOMPARE(vu, texte);
    }

    // A blank line in a block is no answer: only the answers that are not
    // blank are counted and offered, the right one and the first wrong
    // ones, as many as the stake allows. Without a right answer, no row.
    void reponses_vides_data()
    {
        QTest::addColumn<QStringList>("reponses");
        QTest::addColumn<int>("mise");
        QTest::addColumn<QStringList>("offertes");
        const QStringList quatre{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("5"),
                                 QStringLiteral("22"), QString()};
        QTest::newRow("cinquième vide, mise 3") << quatre << 3 << quatre.mid(0, 4);
        QTest::newRow("cinquième vide, mise 2") << quatre << 2 << quatre.mid(0, 3);
        const QStringList trous{QStringLiteral("4"), QStringLiteral("  "), QString(),
                                QStringLiteral("22"), QStringLiteral("8")};
        QTest::newRow("trous, mise 1") << trous << 1 << QStringList{QStringLiteral("4"), QStringLiteral("22")};
        QTest::newRow("trous, mise 2") << trous << 2
                                       << QStringList{QStringLiteral("4"), QStringLiteral("22"), QStringLiteral("8")};
        QTest::newRow("trous, mise 3") << trous << 3
                                       << QStringList{QStringLiteral("4"), QStringLiteral("22"), QStringLiteral("8")};
        QTest::newRow("seule la bonne") << QStringList{QStringLiteral("4"), QString(), QStringLiteral(" "),
                                                       QString(), QString()}
                                        << 3 << QStringList{QStringLiteral("4")};
        QTest::newRow("bonne vide") << QStringList{QStringLiteral(" "), QStringLiteral("3"), QStringLiteral("5"),
                                                   QStringLiteral("22"), QStringLiteral("8")}
                                    << 3 << QStringList();
    }
    void reponses_vides()
    {
        QFETCH(QStringList, reponses);
        QFETCH(int, mise);
        QFETCH(QStringList, offertes);
        FicheQuestion f = fiche_simple();
        for (int i = 0; i < 5; ++i)
            f.reponses[i] = reponses.at(i);
        FixtureQuestion fx({f});
        fx.etat.mise = mise;
        SupportQuestion q(fx.contexte);
        QStringList montrees;
        for (int r = 0; r < 5; ++r) {
            auto *etiquette = static_cast<QLabel *>(controle(&q, "etiqu_Réponse", r));
            const bool occupee = r < offertes.size();
            QCOMPARE(controle(&q, "btn_reponse", r)->isVisibleTo(&q), occupee);
            QCOMPARE(controle(&q, "Image_réponseA", r)->isVisibleTo(&q), occupee);
            if (occupee) {
                QVERIFY(!etiquette->text().trimmed().isEmpty());
                montrees.append(etiquette->text());
            } else {
                QVERIFY(etiquette->text().isEmpty());
            }
        }
        montrees.sort();
        QStringList attendues = offertes;
        attendues.sort();
        QCOMPARE(montrees, attendues);
        if (offertes.isEmpty()) {
            QCOMPARE(ligne_juste(q), -1);
            return;
        }
        QCOMPARE(static_cast<QLabel *>(controle(&q, "etiqu_Réponse", ligne_juste(q)))->text(), offertes.first());
        q.show();
        clique(controle(&q, "btn_reponse", ligne_juste(q)));
        QVERIFY(fx.etat.reponse_juste);
    }

    // Two taps on "?" in a row, the second one while the viewer is being
    // built (it lets pending events run before it is modal), or Escape or
    // an answer clicked then: one viewer at most, never over a closed
    // window, one help sound, and no answer judged underneath.
    void aide_pendant_son_ouverture_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::addColumn<int>("vues");
        QTest::addColumn<bool>("ouverte");
        QTest::newRow("deuxième tape sur ?") << QStringLiteral("aide") << 1 << true;
        QTest::newRow("Échap") << QStringLiteral("Échap") << 0 << false;
        QTest::newRow("réponse") << QStringLiteral("réponse") << 1 << true;
    }
    void aide_pendant_son_ouverture()
    {
        QFETCH(QString, geste);
        QFETCH(int, vues);
        QFETCH(bool, ouverte);
        FicheQuestion f = fiche_simple();
        f.texteAide = QStringLiteral("Compte sur tes doigts.\r\n");
        f.imageAide = QStringLiteral("geante.bmp");
        f.sonAide = QStringLiteral("aide.wav");
        f.texteExplication = QStringLiteral("Parce que.\r\n");
        FixtureQuestion fx({f});
        fx.etat.mise = 2;
        SupportQuestion q(fx.contexte);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        Guetteur guetteur(QStringLiteral("complément"));
        int ouverturesSurFermee = 0;
        QObject surveillant;
        // Each viewer that is shown: the question window must still be open.
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, &surveillant, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (m && m->objectName() == QStringLiteral("complément") && !q.isVisible())
                ++ouverturesSurFermee;
        });
        guet.start(1);

        // As the window system delivers them: queued, the second one
        // handled wherever events next run.
        const auto tape = [](QWidget *w) {
            const QPointF c = QRectF(w->rect()).center();
            const QPointF g = w->mapToGlobal(c);
            QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, c, g, Qt::LeftButton,
                                                           Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, c, g, Qt::LeftButton,
                                                           Qt::NoButton, Qt::NoModifier));
        };
        tape(controle(&q, QStringLiteral("btn_aide")));
        if (geste == QStringLiteral("aide"))
            tape(controle(&q, QStringLiteral("btn_aide")));
        else if (geste == QStringLiteral("réponse"))
            tape(controle(&q, "btn_reponse", ligne_juste(q)));
        else
            QCoreApplication::postEvent(&q, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QTest::qWait(300);

        QCOMPARE(guetteur.vus, vues);
        QCOMPARE(ouverturesSurFermee, 0);
        QCOMPARE(q.isVisible(), ouverte);
        QCOMPARE(fx.fakes.lecteur.noms(), vues ? QStringList{QStringLiteral("aide.wav")} : QStringList());
        QCOMPARE(fx.etat.reponse_juste, false);
        if (ouverte) {
            // The answer can still be given after the help.
            clique(controle(&q, "btn_reponse", ligne_juste(q)));
            QVERIFY(fx.etat.reponse_juste);
        }
    }

    // Reading aloud, stake by stake: the title and the question, then each
    // shown answer top row first, its row framed at the display scale while
    // it is read and its text and font left alone; nothing before the
    // window shows, nothing twice. A question's own sound is heard first and
    // the reading waits for its end; when that sound is the question's own
    // reading (named as the editor names a voice or a recording of the
    // question), it stands for the title and the question.
    void lecture_ordre_data()
    {
        QTest::addColumn<int>("mise");
        QTest::addColumn<QString>("nomSon");
        QTest::addColumn<bool>("son"); // heard before the reading
        QTest::addColumn<bool>("lue"); // says the question itself
        for (int mise = 1; mise <= 3; ++mise) {
            QTest::addRow("mise %d, sans son", mise) << mise << QString() << false << false;
            QTest::addRow("mise %d, son de la question", mise) << mise << QStringLiteral("meuh.wav") << true << false;
            QTest::addRow("mise %d, voix de la question", mise)
                << mise << QStringLiteral("S01_Q001.WAV") << true << true;
        }
        QTest::newRow("mise 2, voix sous un nom libre") << 2 << QStringLiteral("s01_q001_2.wav") << true << true;
        QTest::newRow("mise 2, voix de l'aide") << 2 << QStringLiteral("S01_Q001_AIDE.WAV") << true << false;
        QTest::newRow("mise 2, son introuvable") << 2 << QStringLiteral("perdu.wav") << false << false;
        QTest::newRow("mise 2, son illisible") << 2 << QStringLiteral("miaou.wav") << false << false;
    }
    void lecture_ordre()
    {
        QFETCH(int, mise);
        QFETCH(QString, nomSon);
        QFETCH(bool, son);
        QFETCH(bool, lue);
        FicheQuestion f = fiche_simple();
        f.son = nomSon;
        FixtureQuestion fx({f});
        if (son)
            ecrit_son(fx.son(qPrintable(nomSon)), 200);
        fx.etat.mise = mise;
        fx.etat.lecture_voix = true;
        fx.fakes.voix.automatique = false;
        SupportQuestion q(fx.contexte);
        QVERIFY(fx.fakes.voix.dits.isEmpty());
        QVERIFY(controle(&q, QStringLiteral("btn_son"))->isVisibleTo(&q));
        const QStringList reponses = reponses_montrees(q);
        QCOMPARE(reponses.size(), QuestionPosee::reponses_pour_mise(mise));
        auto *cadre = q.findChild<QFrame *>(QStringLiteral("cadre_lecture"));
        QVERIFY(cadre);
        QList<QFont> polices;
        for (int r = 0; r < 5; ++r)
            polices << controle(&q, "etiqu_Réponse", r)->font();

        QElapsedTimer chrono;
        chrono.start();
        q.show();
        QStringList attendus;
        if (son) {
            // The question's sound first: no reading until it has ended.
            QVERIFY(fx.fakes.voix.dits.isEmpty());
            QTRY_VERIFY(!fx.fakes.voix.dits.isEmpty());
            QVERIFY2(chrono.elapsed() >= 180, qPrintable(QString::number(chrono.elapsed())));
        }
        if (!lue)
            attendus << QStringLiteral("Calcul mental") << f.question;
        attendus << reponses;
        for (int i = 0; i < attendus.size(); ++i) {
            QCOMPARE(fx.fakes.voix.dits.size(), i + 1);
            QCOMPARE(fx.fakes.voix.dits.last(), attendus.at(i));
            const int r = i - (attendus.size() - reponses.size());
            QCOMPARE(cadre->isVisible(), r >= 0);
            if (r >= 0) {
                QCOMPARE(cadre->geometry(), cadre_attendu(r));
                QCOMPARE(cadre->lineWidth(), px(45));
                QVERIFY(cadre->testAttribute(Qt::WA_TransparentForMouseEvents));
                QCOMPARE(static_cast<QLabel *>(controle(&q, "etiqu_Réponse", r))->text(), reponses.at(r));
            }
            fx.fakes.voix.termine();
        }
        QCOMPARE(fx.fakes.voix.dits, attendus);
        QVERIFY(!cadre->isVisible());
        for (int r = 0; r < 5; ++r)
            QCOMPARE(controle(&q, "etiqu_Réponse", r)->font(), polices.at(r));
        // The question's sound played once, when the window loaded (a
        // missing file plays nothing).
        const bool joue = !nomSon.isEmpty() && QFileInfo::exists(fx.son(qPrintable(nomSon)));
        QCOMPARE(fx.fakes.lecteur.noms(), joue ? QStringList{nomSon} : QStringList());
        QTest::qWait(20);
        QCOMPARE(fx.fakes.voix.dits, attendus);
        QCOMPARE(fx.fakes.voix.arrets, 0);
        clique(controle(&q, "btn_reponse", ligne_juste(q)));
        QVERIFY(!q.isVisible());
    }

    // A language lesson: each text is read by the voice of its language,
    // the player's theme giving the questions' one (title and question) and
    // the answers' one; a language this machine has no voice for is not
    // read at all, and its rows are never lit.
    void lecture_langues_data()
    {
        QTest::addColumn<int>("joueur");
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QString>("reponses");
        QTest::addColumn<QString>("absente"); // a language without a voice
        QTest::newRow("français") << 1 << QStringLiteral("fr") << QStringLiteral("fr") << QString();
        QTest::newRow("réponses en anglais") << 1 << QStringLiteral("fr") << QStringLiteral("en") << QString();
        QTest::newRow("joueur bleu, allemand et anglais") << 2 << QStringLiteral("de") << QStringLiteral("en") << QString();
        QTest::newRow("anglais sans voix") << 1 << QStringLiteral("fr") << QStringLiteral("en") << QStringLiteral("en");
        QTest::newRow("questions sans voix") << 2 << QStringLiteral("es") << QStringLiteral("fr") << QStringLiteral("es");
    }
    void lecture_langues()
    {
        QFETCH(int, joueur);
        QFETCH(QString, questions);
        QFETCH(QString, reponses);
        QFETCH(QString, absente);
        FixtureQuestion fx({fiche_simple()});
        fx.etat.mise = 2;
        fx.etat.lecture_voix = true;
        fx.etat.nb_joueurs = 2;
        fx.etat.joueur_actif = joueur;
        fx.etat.dossier_theme[2] = fx.etat.dossier_theme[1];
        fx.etat.titres_questionnaires[2] = fx.etat.titres_questionnaires[1];
        // The other player's theme is French: only the one who plays counts.
        fx.etat.langue_questions[joueur] = questions;
        fx.etat.langue_reponses[joueur] = reponses;
        fx.etat.langue_questions[3 - joueur] = QStringLiteral("fr");
        fx.etat.langue_reponses[3 - joueur] = QStringLiteral("fr");
        if (!absente.isEmpty())
            fx.fakes.voix.languesAbsentes.insert(absente, QStringLiteral("Pas de voix."));
        fx.fakes.voix.automatique = false;
        SupportQuestion q(fx.contexte);
        const QStringList montrees = reponses_montrees(q);
        auto *cadre = q.findChild<QFrame *>(QStringLiteral("cadre_lecture"));
        q.show();
        QStringList textes, langues;
        if (questions != absente) {
            textes << QStringLiteral("Calcul mental") << fiche_simple().question;
            langues << questions << questions;
        }
        if (reponses != absente) {
            textes << montrees;
            langues << QStringList(montrees.size(), reponses);
        }
        bool allume = false;
        for (int i = 0; i < textes.size(); ++i) {
            QCOMPARE(fx.fakes.voix.dits.size(), i + 1);
            allume = allume || cadre->isVisible();
            fx.fakes.voix.termine();
        }
        QVERIFY(!cadre->isVisible());
        QTest::qWait(20);
        QCOMPARE(fx.fakes.voix.dits, textes);
        QCOMPARE(fx.fakes.voix.langues, langues);
        QCOMPARE(allume, reponses != absente);
        clique(controle(&q, "btn_reponse", ligne_juste(q)));
    }

    // Each gesture of the window while an answer is read: the reading stops
    // at once, the frame goes, and nothing of it is said again; only the
    // sound button starts it over, and only the help's viewer speaks next.
    // With reading off, or a voice that cannot speak, the same gestures
    // never touch the voice and the sound button stays hidden.
    void lecture_arretee_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::addColumn<int>("lecture"); // 0 off, 1 on, 2 on without a voice
        for (const int lecture : {1, 0, 2})
            for (const char *g : {"réponse juste", "réponse fausse", "aide", "Échap", "son"})
                QTest::addRow("%s, lecture %s", g, lecture == 1 ? "active" : lecture == 0 ? "coupée" : "sans voix")
                    << QString::fromUtf8(g) << lecture;
    }
    void lecture_arretee()
    {
        QFETCH(QString, geste);
        QFETCH(int, lecture);
        FicheQuestion f = fiche_simple();
        f.texteAide = QStringLiteral("Compte sur tes doigts.\r\n");
        FixtureQuestion fx({f});
        fx.etat.mise = 2;
        fx.etat.lecture_voix = lecture != 0;
        if (lecture == 2)
            fx.fakes.voix.raisonAbsence = QStringLiteral("Aucune sortie de son.");
        fx.fakes.voix.automatique = false;
        SupportQuestion q(fx.contexte);
        q.setIntervalleClignotement(5);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        auto *cadre = q.findChild<QFrame *>(QStringLiteral("cadre_lecture"));
        QWidget *son = controle(&q, QStringLiteral("btn_son"));
        QCOMPARE(son->isVisible(), lecture == 1);
        if (lecture == 1) {
            // Up to the second answer.
            for (int i = 0; i < 3; ++i)
                fx.fakes.voix.termine();
            QCOMPARE(fx.fakes.voix.dits.size(), 4);
            QCOMPARE(cadre->geometry(), cadre_attendu(1));
        }
        const qsizetype avant = fx.fakes.voix.dits.size();
        QStringList vuesAide;
        Guetteur guetteur(QStringLiteral("complément"), [&](QWidget *) {
            vuesAide << fx.fakes.voix.dits.mid(avant);
        });
        const int j = ligne_juste(q);
        if (geste == QStringLiteral("réponse juste"))
            clique(controle(&q, "btn_reponse", j));
        else if (geste == QStringLiteral("réponse fausse"))
            clique(controle(&q, "btn_reponse", une_ligne_fausse(q)));
        else if (geste == QStringLiteral("aide"))
            clique(controle(&q, QStringLiteral("btn_aide")));
        else if (geste == QStringLiteral("Échap"))
            QTest::keyClick(&q, Qt::Key_Escape);
        else if (son->isVisible())
            clique(son);
        QTest::qWait(50);
        // Whatever the voice now says of a text it was reading, nothing follows.
        fx.fakes.voix.termine();
        QTest::qWait(20);

        QVERIFY(!cadre->isVisible() || geste == QStringLiteral("son"));
        const QStringList apres = fx.fakes.voix.dits.mid(avant);
        if (lecture != 1) {
            QVERIFY(fx.fakes.voix.dits.isEmpty());
            QCOMPARE(fx.fakes.voix.arrets, 0);
        } else if (geste == QStringLiteral("son")) {
            // Stopped, then read again from the start.
            QCOMPARE(fx.fakes.voix.arrets, 1);
            QCOMPARE(apres, (QStringList{QStringLiteral("Calcul mental"), f.question}));
        } else if (geste == QStringLiteral("aide")) {
            // The question's reading, then the viewer's as it closed.
            QCOMPARE(fx.fakes.voix.arrets, 2);
            QCOMPARE(vuesAide, QStringList{QStringLiteral("Compte sur tes doigts.")});
            QCOMPARE(apres, vuesAide);
        } else {
            QCOMPARE(fx.fakes.voix.arrets, 1);
            QCOMPARE(apres, QStringList());
        }
        if (q.isVisible())
            clique(controle(&q, "btn_reponse", j));
        if (q.isVisible())
            QTest::keyClick(&q, Qt::Key_Escape);
        QVERIFY(!q.isVisible());
        const qsizetype fin = fx.fakes.voix.dits.size();
        fx.fakes.voix.termine();
        QTest::qWait(20);
        QCOMPARE(fx.fakes.voix.dits.size(), fin);
        QVERIFY(!fx.fakes.voix.parle());
    }

    // The sound button, once everything was read, reads it all again: the
    // question's sound played again, then what it does not say itself.
    void lecture_rejouee_data()
    {
        QTest::addColumn<QString>("son");
        QTest::addColumn<int>("textes");
        QTest::newRow("sans son") << QString() << 4;
        QTest::newRow("son de la question") << QStringLiteral("meuh.wav") << 4;
        QTest::newRow("voix de la question") << QStringLiteral("S01_Q001.WAV") << 2;
    }
    void lecture_rejouee()
    {
        QFETCH(QString, son);
        QFETCH(int, textes);
        FicheQuestion f = fiche_simple();
        f.son = son;
        FixtureQuestion fx({f});
        if (!son.isEmpty())
            ecrit_son(fx.son(qPrintable(son)), 50);
        fx.etat.mise = 1;
        fx.etat.lecture_voix = true;
        SupportQuestion q(fx.contexte);
        q.show();
        QTRY_COMPARE(fx.fakes.voix.dits.size(), textes);
        QTRY_VERIFY(!fx.fakes.voix.parle());
        const QStringList premiere = fx.fakes.voix.dits;
        clique(controle(&q, QStringLiteral("btn_son")));
        QTRY_COMPARE(fx.fakes.voix.dits.size(), 2 * textes);
        QTest::qWait(20);
        QCOMPARE(fx.fakes.voix.dits, premiere + premiere);
        QCOMPARE(fx.fakes.lecteur.noms(), son.isEmpty() ? QStringList() : QStringList(2, son));
        clique(controle(&q, "btn_reponse", ligne_juste(q)));
    }
};

QTEST_MAIN(TestSupportQuestion)
#include "test_supportquestion.moc"

/*
 * Drives the real modal boxes of MessagesQt from inside their own event loop. pendantLaBoite is
 * called first to queue a callback, then the blocking call (affiche, choix or saisie) opens the
 * box. The callback finds the box as the active modal widget, records its button labels, title or
 * text, and then clicks a button, presses a key or closes it. The blocking call then returns the
 * answer that is checked. Labels are compared without & and sorted, so button order on screen is
 * not tested.
 */
#include "ui/boitemessage.h"
#include "ui/messagesqt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace kav;

namespace {

// Runs `agir` on the modal box once it is shown.
void pendantLaBoite(std::function<void(QWidget *)> agir)
{
    // A zero-delay timer fires on a later pass of the event loop, which by then is the box's own
    // modal loop. Until a modal widget exists, the lambda queues itself again.
    QTimer::singleShot(0, [agir]() {
        QWidget *boite = QApplication::activeModalWidget();
        if (!boite) {
            pendantLaBoite(agir);
            return;
        }
        agir(boite);
    });
}

QStringList libelles(QWidget *boite)
{
    QStringList l;
    // Buttons with no text are skipped, and & is dropped because it only marks the keyboard
    // shortcut.
    for (QAbstractButton *b : boite->findChildren<QAbstractButton *>())
        if (!b->text().isEmpty())
            l.append(b->text().remove(QLatin1Char('&')));
    l.sort();
    return l;
}

QAbstractButton *bouton(QWidget *boite, const QString &texte)
{
    for (QAbstractButton *b : boite->findChildren<QAbstractButton *>())
        if (b->text().remove(QLatin1Char('&')) == texte)
            return b;
    // Returns nullptr when no button has that text. boutonsFrancais and boutonsNommes then close
    // the box, so the blocking call still returns.
    return nullptr;
}

} // namespace

// The on-screen message service: French buttons, and the answer clicked.
class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boutonsFrancais_data()
    {
        QTest::addColumn<Messages::Boutons>("boutons");
        QTest::addColumn<QStringList>("attendus");
        QTest::addColumn<QString>("clic");
        QTest::addColumn<Messages::Reponse>("reponse");
        QTest::newRow("OK") << Messages::Boutons::Ok << QStringList{u"OK"_qs} << u"OK"_qs << Messages::Reponse::Ok;
        QTest::newRow("Oui Non") << Messages::Boutons::OuiNon << QStringList{u"Non"_qs, u"Oui"_qs} << u"Non"_qs
                                 << Messages::Reponse::Non;
        QTest::newRow("Oui Non Annuler") << Messages::Boutons::OuiNonAnnuler
                                         << QStringList{u"Annuler"_qs, u"Non"_qs, u"Oui"_qs} << u"Annuler"_qs
                                         << Messages::Reponse::Annuler;
    }

    void boutonsFrancais()
    {
        QFETCH(Messages::Boutons, boutons);
        QFETCH(QStringList, attendus);
        QFETCH(QString, clic);
        QFETCH(Messages::Reponse, reponse);
        MessagesQt messages;
        QStringList vus;
        QString titre;
        QString texte;
        pendantLaBoite([&](QWidget *boite) {
            vus = libelles(boite);
            titre = boite->windowTitle();
            auto *b = qobject_cast<BoiteMessage *>(boite);
            // The text is read through BoiteMessage; any other box leaves it empty and fails the
            // check below.
            texte = b ? b->texte() : QString();
            if (QAbstractButton *b = bouton(boite, clic))
                b->click();
            else
                boite->close();
        });
        // The CRLF in the message must reach the box as a plain LF.
        QCOMPARE(messages.affiche(u"Ligne 1\r\nLigne 2"_qs, Messages::Icone::Question, boutons, u"Titre"_qs),
                 reponse);
        QCOMPARE(vus, attendus);
        QCOMPARE(titre, u"Titre"_qs);
        QCOMPARE(texte, u"Ligne 1\nLigne 2"_qs);
    }

    // Escape answers as the buttons shown allow: OK, No, or Cancel.
    void echap_data()
    {
        QTest::addColumn<Messages::Boutons>("boutons");
        QTest::addColumn<Messages::Reponse>("reponse");
        QTest::newRow("OK") << Messages::Boutons::Ok << Messages::Reponse::Ok;
        QTest::newRow("Oui Non") << Messages::Boutons::OuiNon << Messages::Reponse::Non;
        // Making Non the default does not change Escape, which still answers Non.
        QTest::newRow("Oui Non, Non par défaut") << Messages::Boutons::OuiNonParDefautNon << Messages::Reponse::Non;
        QTest::newRow("Oui Non Annuler") << Messages::Boutons::OuiNonAnnuler << Messages::Reponse::Annuler;
    }
    void echap()
    {
        QFETCH(Messages::Boutons, boutons);
        QFETCH(Messages::Reponse, reponse);
        MessagesQt messages;
        pendantLaBoite([](QWidget *boite) { QTest::keyClick(boite, Qt::Key_Escape); });
        QCOMPARE(messages.affiche(u"Texte"_qs, Messages::Icone::Information, boutons, u"Titre"_qs), reponse);
    }

    // Enter answers the default button: Oui, except for a question whose
    // hasty answer must lose nothing (replacing a file), where it is Non.
    void entree_data()
    {
        QTest::addColumn<Messages::Boutons>("boutons");
        QTest::addColumn<Messages::Reponse>("reponse");
        QTest::newRow("Oui Non") << Messages::Boutons::OuiNon << Messages::Reponse::Oui;
        QTest::newRow("Oui Non, Non par défaut") << Messages::Boutons::OuiNonParDefautNon << Messages::Reponse::Non;
    }
    void entree()
    {
        QFETCH(Messages::Boutons, boutons);
        QFETCH(Messages::Reponse, reponse);
        MessagesQt messages;
        QStringList vus;
        pendantLaBoite([&vus](QWidget *boite) {
            vus = libelles(boite);
            QTest::keyClick(boite, Qt::Key_Return);
        });
        QCOMPARE(messages.affiche(u"Remplacer ?"_qs, Messages::Icone::Question, boutons, u"Titre"_qs), reponse);
        // Both Oui Non variants must show exactly the two buttons Non and Oui.
        QCOMPARE(vus, (QStringList{u"Non"_qs, u"Oui"_qs}));
    }

    // Buttons named by what they do: the index of the one clicked; Escape
    // and Enter as the last and the first.
    void boutonsNommes_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::addColumn<int>("choix");
        QTest::newRow("premier") << u"Enregistrer sous un autre numéro"_qs << 0;
        QTest::newRow("deuxième") << u"Remplacer quand même"_qs << 1;
        QTest::newRow("dernier") << u"Annuler"_qs << 2;
        // "echap" and "entree" are gestures, not button names: Escape gives the last index, 2, and
        // Enter the first, 0.
        QTest::newRow("Echap") << u"echap"_qs << 2;
        QTest::newRow("Entrée") << u"entree"_qs << 0;
    }
    void boutonsNommes()
    {
        QFETCH(QString, geste);
        QFETCH(int, choix);
        const QStringList noms{u"Enregistrer sous un autre numéro"_qs, u"Remplacer quand même"_qs, u"Annuler"_qs};
        MessagesQt messages;
        QStringList vus;
        pendantLaBoite([&](QWidget *boite) {
            vus = libelles(boite);
            if (geste == u"echap"_qs)
                QTest::keyClick(boite, Qt::Key_Escape);
            else if (geste == u"entree"_qs)
                QTest::keyClick(boite, Qt::Key_Return);
            else if (QAbstractButton *b = bouton(boite, geste))
                b->click();
            else
                boite->close();
        });
        // choix returns the index in noms of the button chosen.
        QCOMPARE(messages.choix(u"Texte"_qs, Messages::Icone::Avertissement, noms, u"Titre"_qs), choix);
        QStringList tries = noms;
        tries.sort();
        QCOMPARE(vus, tries);
    }

    // A message that quotes a teacher's text shows it as typed.
    void texte_brut_data()
    {
        QTest::addColumn<QString>("texte");
        // Markup and an HTML entity that the label must show literally rather than render.
        for (const char *t : {"<b>", "Balises <b>gras</b>", "La réponse « <i> » est vide.", "&eacute;"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void texte_brut()
    {
        QFETCH(QString, texte);
        MessagesQt messages;
        QList<QLabel *> etiquettes;
        QString montre;
        int largeur = 0;
        pendantLaBoite([&](QWidget *boite) {
            for (QLabel *e : boite->findChildren<QLabel *>())
                if (!e->text().isEmpty()) {
                    etiquettes << e;
                    montre = e->text();
                    largeur = e->sizeHint().width();
                    QCOMPARE(e->textFormat(), Qt::PlainText);
                }
            boite->close();
        });
        messages.affiche(texte, Messages::Icone::Avertissement, Messages::Boutons::Ok, u"Titre"_qs);
        // Exactly one label has text, the message itself, and that text must be the input
        // unchanged.
        QCOMPARE(etiquettes.size(), 1);
        QCOMPARE(montre, texte);
        // The label's size hint must be at least the text's width in the application font, so the
        // text is not cut short on screen.
        QVERIFY(largeur >= QFontMetrics(QApplication::font()).horizontalAdvance(texte));
    }

    void saisie_data()
    {
        QTest::addColumn<QString>("clic");
        QTest::addColumn<QString>("resultat");
        QTest::newRow("OK") << u"OK"_qs << u"MATH"_qs;
        QTest::newRow("Annuler") << u"Annuler"_qs << QString();
    }

    void saisie()
    {
        QFETCH(QString, clic);
        QFETCH(QString, resultat);
        MessagesQt messages;
        QStringList vus;
        pendantLaBoite([&](QWidget *boite) {
            vus = libelles(boite);
            // The field is filled before either button is clicked, so the Annuler row shows that
            // typed text is dropped and the result is empty.
            boite->findChild<QLineEdit *>()->setText(u"MATH"_qs);
            bouton(boite, clic)->click();
        });
        QCOMPARE(messages.saisie(u"Nom du dossier :"_qs, u"Nouveau thème"_qs, u"X"_qs), resultat);
        QCOMPARE(vus, (QStringList{u"Annuler"_qs, u"OK"_qs}));
    }
};

QTEST_MAIN(TestMessages)
#include "test_messages.moc"

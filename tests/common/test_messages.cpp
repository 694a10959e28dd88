#include "ui/messagesqt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace kav;

namespace {

// Runs `agir` on the modal box once it is shown.
void pendantLaBoite(std::function<void(QWidget *)> agir)
{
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
            texte = static_cast<QMessageBox *>(boite)->text();
            if (QAbstractButton *b = bouton(boite, clic))
                b->click();
            else
                boite->close();
        });
        QCOMPARE(messages.affiche(u"Ligne 1\r\nLigne 2"_qs, Messages::Icone::Question, boutons, u"Titre"_qs),
                 reponse);
        QCOMPARE(vus, attendus);
        QCOMPARE(titre, u"Titre"_qs);
        QCOMPARE(texte, u"Ligne 1\nLigne 2"_qs);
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
            boite->findChild<QLineEdit *>()->setText(u"MATH"_qs);
            bouton(boite, clic)->click();
        });
        QCOMPARE(messages.saisie(u"Nom du dossier :"_qs, u"Nouveau thème"_qs, u"X"_qs), resultat);
        QCOMPARE(vus, (QStringList{u"Annuler"_qs, u"OK"_qs}));
    }
};

QTEST_MAIN(TestMessages)
#include "test_messages.moc"

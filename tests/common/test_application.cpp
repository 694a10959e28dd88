// What every window of both programs gets from their common preparation:
// Qt's own texts (standard buttons, file dialogs) in French.

#include "ui/application.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace kav;

// Checks what prepare_application gives every window: French labels on standard buttons and in
// Qt's own file dialog. Each check reads its text back from a widget built after initTestCase has
// run.
class TestApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                           + QStringLiteral("/qtbase_fr.qm");
        // Without qtbase_fr.qm none of the French expectations can hold, so the whole case is
        // skipped rather than failed.
        if (!QFileInfo::exists(qm))
            QSKIP(qPrintable(QStringLiteral("Qt's French texts are not installed (%1): "
                                            "scripts/installe.sh brings qt6-translations-l10n")
                                 .arg(qm)));
        prepare_application(*qApp);
    }

    void boutonsStandard_data()
    {
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QString>("texte");
        QTest::newRow("Annuler") << int(QDialogButtonBox::Cancel) << QStringLiteral("Annuler");
        QTest::newRow("Oui") << int(QDialogButtonBox::Yes) << QStringLiteral("Oui");
        QTest::newRow("Non") << int(QDialogButtonBox::No) << QStringLiteral("Non");
        QTest::newRow("Fermer") << int(QDialogButtonBox::Close) << QStringLiteral("Fermer");
        QTest::newRow("Ouvrir") << int(QDialogButtonBox::Open) << QStringLiteral("Ouvrir");
    }

    void boutonsStandard()
    {
        QFETCH(int, bouton);
        QFETCH(QString, texte);
        // One int column serves both boxes: the same value is cast to QMessageBox::StandardButton,
        // whose values Qt keeps equal to QDialogButtonBox's.
        const auto b = QDialogButtonBox::StandardButton(bouton);
        QDialogButtonBox boite(b);
        // Ampersands mark keyboard mnemonics, so they are stripped before comparing, e.g. "&Oui"
        // becomes "Oui".
        QCOMPARE(boite.button(b)->text().remove(QLatin1Char('&')), texte);
        QMessageBox message(QMessageBox::Question, QStringLiteral("T"), QStringLiteral("?"),
                            QMessageBox::StandardButtons(bouton));
        QCOMPARE(message.button(QMessageBox::StandardButton(bouton))->text().remove(QLatin1Char('&')),
                 texte);
    }

    // Qt's own file dialog, as the import uses it: French columns.
    void dialogueDeFichiers()
    {
        QFileDialog dialogue(nullptr, QStringLiteral("Importer des questions"));
        // Forcing Qt's widget dialog is what gives it a QFileSystemModel child, whose headers come
        // from Qt's catalogue rather than the platform's.
        dialogue.setOption(QFileDialog::DontUseNativeDialog);
        auto *modele = dialogue.findChild<QFileSystemModel *>();
        QVERIFY(modele);
        // Columns 0, 2 and 3 are name, type and date; column 1, the size, is not checked.
        QCOMPARE(modele->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nom"));
        QCOMPARE(modele->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Type"));
        QCOMPARE(modele->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Dernière modification"));
        QCOMPARE(modele->type(modele->index(QDir::tempPath())), QStringLiteral("Dossier"));
    }
};

// QTEST_MAIN builds a QApplication, which these widgets need.
QTEST_MAIN(TestApplication)
#include "test_application.moc"

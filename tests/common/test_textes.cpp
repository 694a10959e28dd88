#include "core/codage1252.h"
#include "core/fichiers.h"

#include <QtTest>

using namespace kav;

class TestTextes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void allerRetour256Octets()
    {
        QByteArray tous;
        for (int i = 0; i < 256; ++i)
            tous.append(static_cast<char>(i));
        QCOMPARE(encode1252(decode1252(tous)), tous);
        QCOMPARE(decode1252(QByteArray("\x80\xe9")), QStringLiteral("€é"));
    }
};

QTEST_GUILESS_MAIN(TestTextes)
#include "test_textes.moc"

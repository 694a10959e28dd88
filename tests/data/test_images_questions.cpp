// The pictures of the sample themes against their questions, as the game
// shows them: a question's own picture, or else its questionnaire's subject
// picture. No picture spells out an answer offered with it, right or wrong,
// and a subject picture, shown with every question of its questionnaire,
// writes nothing at all.

#include "peinture.h"
#include "themes.h"

#include "core/theme.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace kavgen;

namespace {

// The words and numbers of a text, in lower case, without the articles.
QStringList mots(const QString &texte)
{
    static const QStringList articles = {
        QStringLiteral("l"),  QStringLiteral("la"), QStringLiteral("le"), QStringLiteral("les"),
        QStringLiteral("d"),  QStringLiteral("de"), QStringLiteral("du"), QStringLiteral("des"),
        QStringLiteral("un"), QStringLiteral("une")};
    static const QRegularExpression separateurs(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QStringList resultat;
    for (const QString &m : texte.toLower().split(separateurs, Qt::SkipEmptyParts))
        if (!articles.contains(m))
            resultat << m;
    return resultat;
}

// An answer is given away when every one of its words is written on the
// picture.
bool devoile(const QStringList &ecrits, const QString &reponse)
{
    const QStringList lus = mots(ecrits.join(QLatin1Char(' ')));
    const QStringList cherches = mots(reponse);
    if (cherches.isEmpty())
        return false;
    for (const QString &m : cherches)
        if (!lus.contains(m))
            return false;
    return true;
}

QImage image_du_modele(const ThemeModele &theme, const QString &nom)
{
    for (auto it = theme.images.cbegin(); it != theme.images.cend(); ++it)
        if (it.key().compare(nom, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

} // namespace

class TestImagesQuestions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mots_data()
    {
        QTest::addColumn<QStringList>("ecrits");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<bool>("donnee");
        QTest::newRow("un produit écrit") << QStringList{QStringLiteral("3 × 5 = 15")} << QStringLiteral("15") << true;
        QTest::newRow("un nom de ville") << QStringList{QStringLiteral("Paris"), QStringLiteral("Lyon")}
                                         << QStringLiteral("Lyon") << true;
        QTest::newRow("l'article ne compte pas") << QStringList{QStringLiteral("Loire")}
                                                 << QStringLiteral("La Loire") << true;
        QTest::newRow("un nombre du cadran n'est pas une heure")
            << QStringList{QStringLiteral("3"), QStringLiteral("9")} << QStringLiteral("3 h") << false;
        QTest::newRow("un autre nombre") << QStringList{QStringLiteral("150")} << QStringLiteral("15") << false;
    }
    void mots()
    {
        QFETCH(QStringList, ecrits);
        QFETCH(QString, reponse);
        QFETCH(bool, donnee);
        QCOMPARE(devoile(ecrits, reponse), donnee);
    }

    // Every question of both sample themes, read back by the game's reader.
    void aucune_image_ne_donne_de_reponse()
    {
        QString erreur;
        const QList<ThemeModele> themes = {theme_calcul(&erreur), theme_monde(&erreur)};
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        QTemporaryDir dossier;
        int montrees = 0;
        QStringList fautes;
        for (const ThemeModele &theme : themes) {
            QVERIFY(!theme.questionnaires.isEmpty());
            QVERIFY2(ecrit_theme(dossier.path(), theme, &erreur), qPrintable(erreur));
            const QString racine = dossier.path() + QLatin1Char('/') + theme.dossier + QLatin1Char('/');
            for (int n = 1; n <= theme.questionnaires.size(); ++n) {
                const QuestionnaireModele &modele = theme.questionnaires.at(n - 1);
                for (int k = 1; k <= modele.fiches.size(); ++k) {
                    const kav::QuestionJeu lue =
                        kav::lit_question_jeu(kav::nom_questionnaire(racine, n), k, racine);
                    QVERIFY(lue.lu);
                    if (lue.fiche.image.isEmpty())
                        continue;
                    ++montrees;
                    const QString nom = QFileInfo(lue.fiche.image).fileName();
                    const QImage image = image_du_modele(theme, nom);
                    QVERIFY2(!image.isNull(), qPrintable(nom));
                    const QStringList ecrits = inscriptions(image);
                    const QString ou = QStringLiteral("%1 %2, question %3 (%4) : ")
                                           .arg(theme.dossier, modele.titre).arg(k).arg(nom);
                    if (modele.fiches.at(k - 1).image.trimmed().isEmpty() && !ecrits.isEmpty())
                        fautes << ou + QStringLiteral("l'image du sujet écrit ") + ecrits.join(QLatin1Char(' '));
                    for (const QString &reponse : lue.fiche.reponses)
                        if (devoile(ecrits, reponse))
                            fautes << ou + QStringLiteral("l'image écrit la réponse ") + reponse;
                }
            }
        }
        // The subject pictures of "Tables" and "La France" are shown at least.
        QVERIFY(montrees > 24);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestImagesQuestions)
#include "test_images_questions.moc"

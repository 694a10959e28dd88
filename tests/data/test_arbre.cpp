// The data tree that ships with the programs, as the build lays it out
// (KAV_DATA_DIR): every interface picture and sound the programs name is
// found whatever the case of its name, at its designed size; every circuit is
// one continuous loop; every theme can be played.

#include "core/circuit.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/son.h"
#include "core/theme.h"
#include "fakes.h"
#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace kav;

class TestArbre : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void image_a_sa_taille_data();
    void image_a_sa_taille();
    void images_de_fin_ont_leur_format();
    void images_a_mots_en_anglais_data();
    void images_a_mots_en_anglais();
    void anglaises_sont_les_francaises_redessinees();
    void bandes_des_credits_sont_libres_data();
    void bandes_des_credits_sont_libres();
    void son_a_une_duree_raisonnable_data();
    void son_a_une_duree_raisonnable();
    void reserves_de_sons_gagnes_et_perdus();
    void fichiers_nommes_dans_le_code_existent();
    void circuits_sont_des_boucles_continues();
    void circuits_ont_des_longueurs_variees();
    void themes_sont_jouables();
    void themes_couvrent_les_cas_du_jeu();

private:
    QString mRacine;
    QString mRessources;
};

void TestArbre::initTestCase()
{
    mRacine = avec_separateur(qEnvironmentVariable("KAV_DATA_DIR"));
    QVERIFY2(mRacine.size() > 1, "KAV_DATA_DIR is not set");
    mRessources = dans_dossier(mRacine, QStringLiteral("ressources/"));
    QVERIFY2(dossier_existe(mRessources), qPrintable(mRessources));
    mRessources = avec_separateur(mRessources);
}

// Opens a picture the way the programs do, by a name whose case may differ
// from the file's.
static QImage image_ressource(const QString &dossier, const QString &nom)
{
    return QImage(dans_dossier(dossier, nom));
}

void TestArbre::image_a_sa_taille_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("taille");
    const QSize carre(80, 80);
    for (const char *paire : {"eo", "oe", "ns", "sn", "os", "so", "ne", "en", "es", "se", "on", "no", "de"})
        for (const char *voitures : {"00", "10", "01", "11"}) {
            // The game asks in lower case, the tags may come in any case.
            const QString nom = QLatin1String(paire) + QLatin1String(voitures) + QStringLiteral(".bmp");
            QTest::newRow(qPrintable(nom)) << nom << carre;
        }
    QTest::newRow("gg") << QStringLiteral("GG.BMP") << carre;
    for (int i = 0; i <= 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("J%1").arg(i))) << QStringLiteral("J%1.BMP").arg(i) << carre;
    for (const char *nom : {"choixrg1.bmp", "choixrg2.bmp", "choixbl1.bmp", "choixbl2.bmp"})
        QTest::newRow(nom) << QString::fromLatin1(nom) << QSize(186, 21);
    QTest::newRow("TITRE") << QStringLiteral("TITRE.BMP") << QSize(515, 126);
    QTest::newRow("TACOT") << QStringLiteral("TACOT.BMP") << QSize(273, 173);
    QTest::newRow("BTN1JA") << QStringLiteral("BTN1JA.BMP") << QSize(131, 82);
    QTest::newRow("BTN2JA") << QStringLiteral("BTN2JA.BMP") << QSize(131, 82);
    QTest::newRow("BTN1JE") << QStringLiteral("BTN1JE.BMP") << QSize(133, 81);
    QTest::newRow("BTN2JE") << QStringLiteral("BTN2JE.BMP") << QSize(133, 81);
    QTest::newRow("BTNQUITA") << QStringLiteral("BTNQUITA.BMP") << QSize(90, 50);
    QTest::newRow("BTNQUITE") << QStringLiteral("BTNQUITE.BMP") << QSize(90, 50);
    QTest::newRow("LECTON") << QStringLiteral("LECTON.BMP") << QSize(70, 50);
    QTest::newRow("LECTOFF") << QStringLiteral("LECTOFF.BMP") << QSize(70, 50);
    QTest::newRow("btnch1") << QStringLiteral("btnch1.BMP") << QSize(63, 38);
    QTest::newRow("btnch2") << QStringLiteral("btnch2.bmp") << QSize(63, 38);
}

void TestArbre::image_a_sa_taille()
{
    QFETCH(QString, nom);
    QFETCH(QSize, taille);
    for (const QString &variante : {nom, nom.toUpper(), nom.toLower()}) {
        const QImage image = image_ressource(mRessources, variante);
        QVERIFY2(!image.isNull(), qPrintable(variante));
        QCOMPARE(image.size(), taille);
    }
    // The finer sets a game shown larger draws from: the same picture with
    // 2, 3 and 4 pixels per designed one.
    for (int facteur : {2, 3, 4}) {
        const QString fin = QStringLiteral("x%1/").arg(facteur) + nom;
        const QImage image = image_ressource(mRessources, fin);
        QVERIFY2(!image.isNull(), qPrintable(fin));
        QCOMPARE(image.size(), taille * facteur);
    }
}

void TestArbre::images_de_fin_ont_leur_format()
{
    // The win and end pictures are shown whole in the middle of the screen;
    // the corner picture stays small so the windows' colours show.
    for (const char *nom : {"GAGNE_R.BMP", "GAGNE_B.BMP", "C_FINI.BMP"}) {
        const QImage image = image_ressource(mRessources, QString::fromLatin1(nom).toLower());
        QVERIFY2(!image.isNull(), nom);
        QVERIFY2(image.width() >= 400 && image.width() <= 560, nom);
        QVERIFY2(image.height() >= 300 && image.height() <= 420, nom);
    }
    const QImage coin = image_ressource(mRessources, QStringLiteral("pal16.bmp"));
    QVERIFY(!coin.isNull());
    QVERIFY(coin.width() <= 16 && coin.height() <= 16);
}

// The pictures with words are drawn in English too, in en/ with its own
// finer sets, at the size of the French ones and with other words on them.
void TestArbre::images_a_mots_en_anglais_data()
{
    QTest::addColumn<QString>("nom");
    for (const char *nom : {"BTN1JA.BMP", "BTN2JA.BMP", "BTN1JE.BMP", "BTN2JE.BMP", "BTNQUITA.BMP",
                            "BTNQUITE.BMP", "GAGNE_R.BMP", "GAGNE_B.BMP", "C_FINI.BMP", "J0.BMP", "J1.BMP",
                            "J7.BMP", "J8.BMP", "de00.bmp", "de01.bmp", "de10.bmp", "de11.bmp"})
        QTest::newRow(nom) << QString::fromLatin1(nom);
}

void TestArbre::images_a_mots_en_anglais()
{
    QFETCH(QString, nom);
    for (int facteur : {1, 2, 3, 4}) {
        const QString fines = facteur == 1 ? QString() : QStringLiteral("x%1/").arg(facteur);
        const QImage francaise = image_ressource(mRessources, fines + nom);
        for (const QString &variante : {nom, nom.toUpper(), nom.toLower()}) {
            const QString chemin = QStringLiteral("en/") + fines + variante;
            const QImage anglaise = image_ressource(mRessources, chemin);
            QVERIFY2(!anglaise.isNull(), qPrintable(chemin));
            QCOMPARE(anglaise.size(), francaise.size());
            QVERIFY2(anglaise.convertToFormat(QImage::Format_RGB32)
                         != francaise.convertToFormat(QImage::Format_RGB32),
                     qPrintable(chemin));
        }
    }
}

// Nothing else is in en/: each of its pictures stands for a French one of
// the same name and size, so the game finds one or the other.
void TestArbre::anglaises_sont_les_francaises_redessinees()
{
    const QString anglais = dans_dossier(mRessources, QStringLiteral("en/"));
    QDirIterator it(anglais, QDir::Files, QDirIterator::Subdirectories);
    int n = 0;
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = QDir(anglais).relativeFilePath(chemin);
        const QImage francaise = image_ressource(mRessources, relatif);
        QVERIFY2(!francaise.isNull(), qPrintable(relatif));
        QCOMPARE(QImage(chemin).size(), francaise.size());
        ++n;
    }
    QVERIFY(n >= 4 * 17);
}

// The game writes each theme's credits in black over the win picture, two
// lines from 1/7 of its height down and two from 3/4 down, centred: those
// bands hold nothing but the picture's light background, in every set.
void TestArbre::bandes_des_credits_sont_libres_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("facteur");
    for (const char *langue : {"", "en/"})
        for (const char *nom : {"GAGNE_R.BMP", "GAGNE_B.BMP"})
            for (int facteur : {1, 2, 3, 4})
                QTest::addRow("%s%s x%d", langue, nom, facteur)
                    << QString::fromLatin1(langue) + QString::fromLatin1(nom) << facteur;
}

void TestArbre::bandes_des_credits_sont_libres()
{
    QFETCH(QString, nom);
    QFETCH(int, facteur);
    // "en/GAGNE_R.BMP" at 2x is "en/x2/GAGNE_R.BMP".
    const qsizetype barre = nom.lastIndexOf(QLatin1Char('/')) + 1;
    const QString chemin = facteur == 1 ? nom
                                        : nom.left(barre) + QStringLiteral("x%1/").arg(facteur) + nom.mid(barre);
    const QImage image = image_ressource(mRessources, chemin);
    QVERIFY(!image.isNull());
    const int largeur = image.width() / facteur, hauteur = image.height() / facteur;
    // The credit labels as the game draws them at scale 1: the designed font
    // mapped onto the installed one, two lines 50 twips apart.
    prepare_application(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    const int ligne = QFontMetrics(police(QStringLiteral("MS Sans Serif"), 8.25)).height();
    const int credits = 2 * ligne + px(50);
    const QColor fond = image.pixelColor(facteur * largeur / 2, facteur * (hauteur * 3 / 4 + 1));
    QVERIFY2(qGray(fond.rgb()) >= 200, qPrintable(fond.name()));
    for (const int haut : {hauteur / 7, hauteur * 3 / 4}) {
        for (int y = haut * facteur; y < (haut + credits) * facteur; ++y)
            for (int x = 12 * facteur; x < (largeur - 12) * facteur; ++x) {
                const QColor c = image.pixelColor(x, y);
                const int ecart = std::max({std::abs(c.red() - fond.red()), std::abs(c.green() - fond.green()),
                                            std::abs(c.blue() - fond.blue())});
                QVERIFY2(ecart <= 40, qPrintable(QStringLiteral("%1 en %2, %3 : %4")
                                                     .arg(nom).arg(x).arg(y).arg(c.name())));
            }
    }
}

void TestArbre::son_a_une_duree_raisonnable_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("maxMs");
    // Sounds the player waits for stay short; the start, the win and the
    // farewell may last a little longer.
    const int court = 1500, long_ = 2600;
    for (const char *nom : {"transit.wav", "CLIC01.WAV", "CLIC_02.WAV", "CLIC_03.WAV", "SILENCE.WAV",
                            "ACCORD_A.WAV", "ACCORD_B.WAV", "ACCORD_C.WAV", "coing.wav", "meepmeep.wav",
                            "COING.WAV", "MEEPMEEP.WAV", "clic_04.wav", "INTRO.WAV"})
        QTest::newRow(nom) << QString::fromLatin1(nom) << court;
    for (const char *nom : {"JROUGE.WAV", "JBLEU.WAV", "GAGNE.WAV", "C_FINI.WAV"})
        QTest::newRow(nom) << QString::fromLatin1(nom) << long_;
}

void TestArbre::son_a_une_duree_raisonnable()
{
    QFETCH(QString, nom);
    QFETCH(int, maxMs);
    for (const QString &variante : {nom, nom.toUpper(), nom.toLower()}) {
        const int ms = duree_wav(dans_dossier(mRessources, variante));
        QVERIFY2(ms >= 100, qPrintable(variante + QStringLiteral(": ") + QString::number(ms)));
        QVERIFY2(ms <= maxMs, qPrintable(variante + QStringLiteral(": ") + QString::number(ms)));
    }
}

void TestArbre::reserves_de_sons_gagnes_et_perdus()
{
    FakeLecteur lecteur;
    FakeHasard hasard;
    Sonorisation sons(lecteur, hasard);
    sons.setDossierRessources(mRessources);
    for (const QString &motif : {QStringLiteral("gagn_*.wav"), QStringLiteral("perd_*.wav")}) {
        const QStringList pool = sons.pool(motif);
        QVERIFY2(pool.size() >= 3, qPrintable(motif));
        for (const QString &nom : pool) {
            const int ms = duree_wav(mRessources + nom);
            QVERIFY2(ms >= 100 && ms <= 1500, qPrintable(nom));
        }
    }
}

// Every picture or sound name written as a literal in the game's and the
// foundation's sources must be in the resources folder, or built into the
// programs (the buttons).
void TestArbre::fichiers_nommes_dans_le_code_existent()
{
    const QString source = qEnvironmentVariable("KAV_SOURCE_DIR");
    QVERIFY(!source.isEmpty());
    static const QRegularExpression litteral(QStringLiteral("\"([A-Za-z0-9_]+\\.(?:bmp|wav))\""),
                                             QRegularExpression::CaseInsensitiveOption);
    QSet<QString> noms;
    for (const QString &dossier : {QStringLiteral("/game"), QStringLiteral("/common")}) {
        QDirIterator it(source + dossier, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString texte = QString::fromUtf8(f.readAll());
            for (auto m = litteral.globalMatch(texte); m.hasNext();)
                noms.insert(m.next().captured(1));
        }
    }
    QStringList manquants;
    for (const QString &nom : std::as_const(noms))
        if (!fichier_existe(mRessources + nom) && !QFile::exists(QStringLiteral(":/boutons/") + nom))
            manquants << nom;
    manquants.sort();
    QVERIFY2(manquants.isEmpty(), qPrintable(manquants.join(QStringLiteral(", "))));
}

// Follows the road from the start square: each square is entered from the
// side opposite the one the previous square leaves by, so the road drawn is
// continuous; the start square's road comes in from the west.
void TestArbre::circuits_sont_des_boucles_continues()
{
    const QString dossier = avec_separateur(dans_dossier(mRacine, QStringLiteral("circuits/")));
    const QStringList fichiers = fichiers_circuits(dossier);
    QVERIFY2(fichiers.size() >= 6, qPrintable(QString::number(fichiers.size())));
    QVERIFY(fichiers.first().compare(QStringLiteral("C001.TXT"), Qt::CaseInsensitive) == 0);
    auto oppose = [](QChar c) {
        switch (c.unicode()) {
        case 'n': return QLatin1Char('s');
        case 's': return QLatin1Char('n');
        case 'e': return QLatin1Char('o');
        default: return QLatin1Char('e');
        }
    };
    for (const QString &nom : fichiers) {
        bool lu = false;
        const QStringList tags = lit_lignes(dossier + nom, &lu);
        QVERIFY2(lu && tags.size() == kCases, qPrintable(nom));
        QVERIFY2(circuit_valide(tags), qPrintable(nom));
        int depart = -1, pistes = 0;
        for (int i = 0; i < kCases; ++i) {
            if (tags.at(i) == QLatin1String("gg"))
                continue;
            ++pistes;
            QVERIFY2(tags.at(i).size() == 6, qPrintable(nom));
            if (tags.at(i).startsWith(QLatin1String("de")))
                depart = i;
        }
        QVERIFY2(depart >= 0, qPrintable(nom));
        QCOMPARE(tags.at(depart).mid(2), QStringLiteral("11%1").arg(pistes + 1, 2, 10, QLatin1Char('0')));
        QSet<int> vues{depart};
        int cellule = depart;
        QChar sortie = QLatin1Char('e');
        for (int pas = 2;; ++pas) {
            const int suivante = cellule + (sortie == QLatin1Char('e') ? 1 : sortie == QLatin1Char('o') ? -1
                                            : sortie == QLatin1Char('n') ? -kColonnes : kColonnes);
            QVERIFY2(suivante >= 0 && suivante < kCases, qPrintable(nom));
            const QString &tag = tags.at(suivante);
            if (suivante == depart) {
                QVERIFY2(sortie == QLatin1Char('e'), qPrintable(nom + QStringLiteral(": start entered from the side")));
                break;
            }
            QVERIFY2(!vues.contains(suivante), qPrintable(nom));
            QVERIFY2(tag.size() == 6 && tag.at(0) == oppose(sortie), qPrintable(nom + QLatin1Char(' ') + tag));
            QCOMPARE(tag.mid(2), QStringLiteral("00%1").arg(pas, 2, 10, QLatin1Char('0')));
            vues.insert(suivante);
            cellule = suivante;
            sortie = tag.at(1);
        }
        QCOMPARE(vues.size(), pistes);
    }
}

void TestArbre::circuits_ont_des_longueurs_variees()
{
    const QString dossier = avec_separateur(dans_dossier(mRacine, QStringLiteral("circuits/")));
    QSet<int> longueurs;
    int plusLong = 0, plusCourt = kCases;
    for (const QString &nom : fichiers_circuits(dossier)) {
        int pistes = 0;
        for (const QString &tag : lit_lignes(dossier + nom))
            pistes += tag != QLatin1String("gg");
        longueurs.insert(pistes);
        plusLong = qMax(plusLong, pistes);
        plusCourt = qMin(plusCourt, pistes);
    }
    QVERIFY(longueurs.size() >= 4);
    QVERIFY(plusCourt <= 8);
    QVERIFY(plusLong >= 24);
}

// The theme folders of the tree: sub-folders holding a descriptor.
static QStringList dossiers_themes(const QString &racine)
{
    QStringList themes;
    const QString dossier = avec_separateur(dans_dossier(racine, QStringLiteral("themes/")));
    for (const QString &nom : QDir(dossier).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (lit_descripteur(dossier + nom))
            themes << avec_separateur(dossier + nom);
    return themes;
}

// Each media name of a block is a file of the theme that loads: pictures fit
// the question window's frame, sounds have a length.
static QString verifie_medias(const QString &theme, const FicheQuestion &f)
{
    for (const QString &nom : {f.image, f.imageAide, f.imageExplication}) {
        if (nom.isEmpty())
            continue;
        const QImage image(chemin_media(theme, dossierImages(), nom));
        if (image.isNull())
            return QStringLiteral("missing picture ") + nom;
        if (image.width() > 320 || image.height() > 240)
            return QStringLiteral("picture too big for the frame ") + nom;
    }
    for (const QString &nom : {f.son, f.sonAide, f.sonExplication})
        if (!nom.isEmpty() && duree_wav(chemin_media(theme, dossierSon(), nom)) <= 0)
            return QStringLiteral("missing sound ") + nom;
    return QString();
}

void TestArbre::themes_sont_jouables()
{
    const QStringList themes = dossiers_themes(mRacine);
    QVERIFY(themes.size() >= 2);
    for (const QString &theme : themes) {
        QVERIFY2(theme_jouable(theme), qPrintable(theme));
        int presents = 0;
        while (presents < 10 && fichier_existe(nom_questionnaire(theme, presents + 1)))
            ++presents;
        QVERIFY2(presents >= 4 && presents <= 10, qPrintable(theme));
        for (int n = 1; n <= presents; ++n) {
            const QString fichier = nom_questionnaire(theme, n);
            const QString ou = fichier + QLatin1Char(' ');
            // Windows-1252 lines, each ended by CR LF.
            QFile brut(fichier);
            QVERIFY(brut.open(QIODevice::ReadOnly));
            const QByteArray octets = brut.readAll();
            QVERIFY2(octets.endsWith("\r\n"), qPrintable(fichier));
            QCOMPARE(octets.count('\n'), octets.count("\r\n"));
            const LectureQuestionnaire lecture = lit_questionnaire(fichier);
            QVERIFY2(lecture.lu && lecture.fiches.size() >= 12, qPrintable(fichier));
            QCOMPARE(lit_entete(fichier).nombre, lecture.fiches.size());
            QVERIFY2(!lecture.intitule.trimmed().isEmpty(), qPrintable(fichier));
            for (int k = 1; k <= lecture.fiches.size(); ++k) {
                const FicheQuestion &f = lecture.fiches.at(k - 1);
                const QString q = ou + QString::number(k);
                QVERIFY2(!f.question.trimmed().isEmpty(), qPrintable(q));
                QSet<QString> distinctes;
                for (const QString &r : f.reponses) {
                    QVERIFY2(!r.trimmed().isEmpty(), qPrintable(q));
                    distinctes.insert(r.trimmed().toLower());
                }
                QVERIFY2(distinctes.size() == 5, qPrintable(q + QStringLiteral(": answers not distinct")));
                const QString medias = verifie_medias(theme, f);
                QVERIFY2(medias.isEmpty(), qPrintable(q + QStringLiteral(": ") + medias));
                // The game reads the same block: same question, five answers,
                // the right one first (no answer taken for a media line).
                const QuestionJeu jeu = lit_question_jeu(fichier, k, theme);
                QVERIFY2(jeu.lu && jeu.nbReponses == 5, qPrintable(q));
                QCOMPARE(jeu.fiche.question, f.question);
                QCOMPARE(jeu.fiche.reponses, f.reponses);
                QCOMPARE(jeu.fiche.texteAide, f.texteAide);
                QCOMPARE(jeu.fiche.texteExplication, f.texteExplication);
            }
        }
    }
}

void TestArbre::themes_couvrent_les_cas_du_jeu()
{
    bool explicationSiJuste = false, auteur = false, imageParDefaut = false;
    int images = 0, sons = 0, aidesTexte = 0, aidesImage = 0, aidesSon = 0;
    int explTexte = 0, explImage = 0, explSon = 0;
    for (const QString &theme : dossiers_themes(mRacine)) {
        const Descripteur d = *lit_descripteur(theme);
        QVERIFY(!d.description.trimmed().isEmpty());
        explicationSiJuste = explicationSiJuste || d.explications == 1;
        auteur = auteur || !d.auteur.trimmed().isEmpty();
        for (int n = 1; fichier_existe(nom_questionnaire(theme, n)); ++n) {
            const QString fichier = nom_questionnaire(theme, n);
            const LectureQuestionnaire lecture = lit_questionnaire(fichier);
            bool aucuneImage = true;
            for (const FicheQuestion &f : lecture.fiches) {
                aucuneImage = aucuneImage && f.image.isEmpty();
                images += !f.image.isEmpty();
                sons += !f.son.isEmpty();
                aidesTexte += !f.texteAide.isEmpty();
                aidesImage += !f.imageAide.isEmpty();
                aidesSon += !f.sonAide.isEmpty();
                explTexte += !f.texteExplication.isEmpty();
                explImage += !f.imageExplication.isEmpty();
                explSon += !f.sonExplication.isEmpty();
            }
            // A questionnaire without any picture line shows its subject
            // picture, named after the first eight letters of its title.
            if (aucuneImage) {
                const QString defaut = lecture.intitule.left(8).toUpper() + QStringLiteral(".BMP");
                const QString chemin = chemin_media(theme, dossierImages(), defaut);
                if (fichier_existe(chemin)) {
                    imageParDefaut = true;
                    const QuestionJeu jeu = lit_question_jeu(fichier, 1, theme);
                    QCOMPARE(QFileInfo(jeu.fiche.image).fileName(), QFileInfo(chemin).fileName());
                }
            }
        }
    }
    QVERIFY(explicationSiJuste);
    QVERIFY(auteur);
    QVERIFY(imageParDefaut);
    QVERIFY(images >= 10 && sons >= 5);
    QVERIFY(aidesTexte >= 5 && aidesImage >= 1 && aidesSon >= 2);
    QVERIFY(explTexte >= 20 && explImage >= 2 && explSon >= 2);
}

QTEST_MAIN(TestArbre)
#include "test_arbre.moc"

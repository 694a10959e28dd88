// The media check offscreen: the four lists (whole names, case ignored,
// first spelling kept), archiving with its questions and messages, the
// failures a teacher can meet, and the printed lists read back from a PDF.

#include "controle/archivage.h"
#include "controle/archiveur.h"
#include "controle/tiragemedia.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/tri.h"
#include "fakes.h"
#include "medias.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSet>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

using namespace kav;
using namespace Qt::StringLiterals;

namespace {

// Expected title of the form and of every warning it raises; the replace confirmation adds " :
// Confirmer le remplacement" after it.
const QString kTitre = u"KAVRILO - Editeur de questions"_s;

// A throwaway theme for one test: an ANIMAUX tree with QUESTION, IMAGES and SON folders under a
// temporary folder, the global theme root pointed at it, and an editor context that uses fake
// services. The context keeps a pointer to etat, so a Theme must outlive any Archivage or
// ControleMedia built from it.
struct Theme
{
    // Declared first so that its path exists when the constructor body runs. It is deleted with
    // the Theme, and every file a test writes goes with it.
    QTemporaryDir dossier;
    FakeServices fakes;
    EtatEditeur etat;
    ContexteEditeur contexte;

    // The filter picks the media folder that is checked: "*.WAV" selects SON and any other value
    // selects IMAGES (see media()).
    explicit Theme(const QString &filtre = u"*.BMP"_s)
    {
        const QString racine = dossier.path() + u"/themes/"_s;
        for (const QString &d : {u"ANIMAUX/QUESTION"_s, u"ANIMAUX/IMAGES"_s, u"ANIMAUX/SON"_s})
            QDir().mkpath(racine + d);
        // dossiers() is shared global state. Each Theme overwrites it, so with two Themes alive at
        // once both would see the root of the later one.
        dossiers().themes = racine;
        etat.dossierQuestions = racine + u"ANIMAUX/QUESTION/"_s;
        etat.dossierImages = racine + u"ANIMAUX/IMAGES/"_s;
        etat.dossierSons = racine + u"ANIMAUX/SON/"_s;
        etat.filtreMedia = filtre;
        // The tests read the dialogs the code raises from fakes.messages.appels. Answers to
        // questions are queued beforehand in fakes.messages.reponses.
        contexte.services = fakes.services();
        contexte.etat = &etat;
    }

    // Reads the global root rather than dossier, so it returns the root set by the most recent
    // Theme.
    QString themes() const { return dossiers().themes; }
    QString media() const
    {
        // The comparison is exact and case-sensitive. A filter of "*.wav" would therefore look in
        // IMAGES.
        return etat.filtreMedia == QLatin1String("*.WAV") ? etat.dossierSons : etat.dossierImages;
    }

    // QVERIFY in a void helper only returns from the helper. A failed write is reported, but the
    // calling test goes on running.
    void questionnaire(const QString &nom, const QStringList &lignes) const
    {
        QVERIFY(ecrit_lignes(etat.dossierQuestions + nom, lignes));
    }
    // The default content is two bytes and nothing more. Tests that need a file that really shows
    // or plays use presents() instead.
    void fichier(const QString &chemin, const QByteArray &octets = "BM") const
    {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    // Files that really show or play: a 2 x 2 BMP, or a short PCM WAV.
    static QByteArray media_valide(const QString &nom)
    {
        // Only the extension decides, with case ignored. Any name that does not end in .WAV gets
        // the BMP bytes.
        return nom.endsWith(u".WAV"_s, Qt::CaseInsensitive) ? wav_valide() : bmp_valide();
    }
    // Every name lands in media(). Under "*.WAV" even a .BMP name goes into SON, and the "help and
    // explanation sounds" row relies on this to show that IMAGE.BMP is then not listed.
    void presents(const QStringList &noms) const
    {
        for (const QString &nom : noms)
            fichier(media() + nom, media_valide(nom));
    }
};

// Keeps the displayed order, so the comparisons check the order of the lists as well as their
// content.
QStringList lignesDe(const QListWidget *liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l.append(liste->item(i)->text());
    return l;
}

// Looks the label up by its object name. The names are those of the designed form, for example
// "Etiq_présent".
QString texteDe(const Archivage &f, const QString &nom)
{
    return f.findChild<QLabel *>(nom)->text();
}

QStringList listeDe(const Archivage &f, const QString &nom)
{
    return lignesDe(f.findChild<QListWidget *>(nom));
}

// The four counters in a fixed order: present, needed, unused, missing. Every expected QStringList
// is written in that same order.
QStringList compte(const Archivage &f)
{
    return {texteDe(f, u"Etiq_présent"_s), texteDe(f, u"Etiq_nécessaire"_s),
            texteDe(f, u"Etiq_inutile"_s), texteDe(f, u"Etiq_manquant"_s)};
}

// Removes every write permission. The archiver test expects such files to stay in the media folder
// and to be reported in one warning.
void lectureSeule(const QString &chemin)
{
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

// The text of a PDF, laid out as on the page: the lists print in a 10-point
// fixed-pitch font, 6 points a character.
QStringList texteDuPdf(const QString &pdf)
{
    // The -layout and -fixed 6 options keep the printed columns. At 6 points a character, one
    // column of text maps to one character.
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, u"-fixed"_s, u"6"_s, pdf, u"-"_s});
    // A timeout or a missing pdftotext both give an empty list, and the callers reject an empty
    // list with QVERIFY2.
    if (!p.waitForFinished(30000))
        return {};
    // Only the end of the output is trimmed: trailing blank lines and trailing lines that hold
    // just "1" are dropped. Blank lines between sections stay for the caller to handle.
    QStringList lignes = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Neither the page number at the foot nor the form feed is ours.
    while (!lignes.isEmpty() && (lignes.last().trimmed().isEmpty()
                                 || lignes.last().trimmed() == QLatin1String("1")))
        lignes.removeLast();
    return lignes;
}

} // namespace

class TestArchivage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Test mode sends QStandardPaths writable locations to Qt's test folders. The PDFs written by
    // the no-printer tests therefore never reach the user's real documents.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // An empty theme: no questionnaire and no media. The form still opens at its designed size,
    // with its labels and buttons, four zero counters and no message at all.
    void fenetre_comme_dessinee()
    {
        Theme t;
        Archivage f(t.contexte);
        QCOMPARE(f.objectName(), u"Archivage"_s);
        QCOMPARE(f.windowTitle(), kTitre);
        // The designed four columns, and a fifth for the files that cannot
        // be shown or played.
        QCOMPARE(f.size(), QSize(566, 316));
        QCOMPARE(texteDe(f, u"Etiq(5)"_s), u"Fichiers illisibles"_s);
        // The fifth list sits to the right of the others. Its width and height match those of
        // Liste_inutiles.
        QCOMPARE(f.findChild<QListWidget *>(u"Liste_illisibles"_s)->geometry(), QRect(448, 52, 101, 171));
        QCOMPARE(texteDe(f, u"Etiq(3)"_s), u"Fichiers présents"_s);
        QCOMPARE(texteDe(f, u"Etiq(2)"_s), u"Fichiers manquant"_s);
        QCOMPARE(f.findChild<QListWidget *>(u"Liste_inutiles"_s)->geometry(), QRect(232, 52, 101, 171));
        QCOMPARE(f.findChild<QPushButton *>(u"btn_archiver"_s)->text(), u"&Archiver les inutiles"_s);
        QCOMPARE(f.findChild<QPushButton *>(u"btn_imprimer"_s)->text(), u"&Imprimer"_s);
        QCOMPARE(f.findChild<QPushButton *>(u"btn_ok"_s)->text(), u"&Terminer"_s);
        QVERIFY(texteDe(f, u"Etiq(4)"_s).startsWith(u"Les fichies inutiles"_s));
        QCOMPARE(compte(f), QStringList({u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
        QCOMPARE(t.fakes.messages.appels.size(), 0);
    }

    // One row per case. Each row gives the filter, the lines of SERIE_01.TXT and the files written
    // into the media folder, then the four lists the form must show. Every expected list is in
    // French sort order.
    void listes_data()
    {
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QStringList>("questions"); // lines of SERIE_01.TXT
        QTest::addColumn<QStringList>("presents");  // files of the media folder
        QTest::addColumn<QStringList>("necessaires");
        QTest::addColumn<QStringList>("inutiles");
        QTest::addColumn<QStringList>("manquants");
        QTest::addColumn<QStringList>("listePresente");

        const QStringList rien;
        QTest::newRow("empty theme") << "*.BMP" << rien << rien << rien << rien << rien << rien;
        // Three spellings of one name: only the first, CHAT.BMP, is needed. With no file present
        // it is also the one missing.
        QTest::newRow("same name in another case, first spelling kept")
            << "*.BMP" << QStringList({u"@CHAT.BMP"_s, u"@chat.bmp"_s, u"@Chat.Bmp"_s}) << rien
            << QStringList({u"CHAT.BMP"_s}) << rien << QStringList({u"CHAT.BMP"_s}) << rien;
        // chat.bmp matches CHAT.BMP with case ignored. Each list keeps its own spelling: the
        // question's spelling among the needed files and the file's spelling among the present
        // ones.
        QTest::newRow("present in another case is neither unused nor missing")
            << "*.BMP" << QStringList({u"@CHAT.BMP"_s}) << QStringList({u"chat.bmp"_s})
            << QStringList({u"CHAT.BMP"_s}) << rien << rien << QStringList({u"chat.bmp"_s});
        // A '*' or '&' before the marker still counts. Names behind '#' are sound names and are
        // left out under "*.BMP", so EXPLI.WAV and Q.WAV appear nowhere.
        QTest::newRow("help and explanation pictures")
            << "*.BMP" << QStringList({u"*@AIDE.BMP"_s, u"&@EXPLI.BMP"_s, u"&#EXPLI.WAV"_s, u"#Q.WAV"_s, u"@Q.BMP"_s})
            << rien << QStringList({u"AIDE.BMP"_s, u"EXPLI.BMP"_s, u"Q.BMP"_s}) << rien
            << QStringList({u"AIDE.BMP"_s, u"EXPLI.BMP"_s, u"Q.BMP"_s}) << rien;
        // Same rules for sounds, with the '#' marker. IMAGE.BMP lies in SON but does not pass the
        // "*.WAV" filter, so it is not even present.
        QTest::newRow("help and explanation sounds")
            << "*.WAV" << QStringList({u"*#AIDE.WAV"_s, u"&#EXPLI.WAV"_s, u"&@EXPLI.BMP"_s, u"#Q.WAV"_s})
            << QStringList({u"Q.WAV"_s, u"VIEUX.WAV"_s, u"IMAGE.BMP"_s})
            << QStringList({u"AIDE.WAV"_s, u"EXPLI.WAV"_s, u"Q.WAV"_s}) << QStringList({u"VIEUX.WAV"_s})
            << QStringList({u"AIDE.WAV"_s, u"EXPLI.WAV"_s}) << QStringList({u"Q.WAV"_s, u"VIEUX.WAV"_s});
        // Names match only when whole. CHAT.BMP2 does not use CHAT.BMP, so one is unused and the
        // other missing.
        QTest::newRow("a longer needed name does not use a present file")
            << "*.BMP" << QStringList({u"@CHAT.BMP2"_s}) << QStringList({u"CHAT.BMP"_s})
            << QStringList({u"CHAT.BMP2"_s}) << QStringList({u"CHAT.BMP"_s}) << QStringList({u"CHAT.BMP2"_s})
            << QStringList({u"CHAT.BMP"_s});
        QTest::newRow("a shorter needed name is still missing")
            << "*.BMP" << QStringList({u"@CHAT"_s}) << QStringList({u"CHAT.BMP"_s})
            << QStringList({u"CHAT"_s}) << QStringList({u"CHAT.BMP"_s}) << QStringList({u"CHAT"_s})
            << QStringList({u"CHAT.BMP"_s});
        // After trimming, the marker must be the first or the second character. "ab@…" and "Un @
        // …" have it too far in, and a lone "@" gives an empty name that is dropped.
        QTest::newRow("marker first or second, spaces trimmed")
            << "*.BMP"
            << QStringList({u"  @ESPACE.BMP  "_s, u"x@SECOND.BMP"_s, u"ab@TROISIEME.BMP"_s, u"Un @ dans le texte"_s, u"@"_s})
            << rien << QStringList({u"ESPACE.BMP"_s, u"SECOND.BMP"_s}) << rien
            << QStringList({u"ESPACE.BMP"_s, u"SECOND.BMP"_s}) << rien;
        // Case plays no part in the order: Ane, chat, zebre, and Bof before Zut.
        QTest::newRow("sorted without regard to case")
            << "*.BMP" << QStringList({u"@zebre.bmp"_s, u"@Ane.BMP"_s, u"@chat.bmp"_s})
            << QStringList({u"Zut.bmp"_s, u"ane.bmp"_s, u"Bof.BMP"_s})
            << QStringList({u"Ane.BMP"_s, u"chat.bmp"_s, u"zebre.bmp"_s}) << QStringList({u"Bof.BMP"_s, u"Zut.bmp"_s})
            << QStringList({u"chat.bmp"_s, u"zebre.bmp"_s}) << QStringList({u"ane.bmp"_s, u"Bof.BMP"_s, u"Zut.bmp"_s});
        // The game shows LA FRANC.BMP with every question of "La France" that
        // names no picture: archiving it would take it away from the game.
        QTest::newRow("the subject picture named after the title is used")
            << "*.BMP" << QStringList({u"1"_s, u"La France"_s, u"@CARTE.BMP"_s})
            << QStringList({u"la franc.bmp"_s, u"Vieux.bmp"_s})
            << QStringList({u"CARTE.BMP"_s}) << QStringList({u"Vieux.bmp"_s})
            << QStringList({u"CARTE.BMP"_s}) << QStringList({u"la franc.bmp"_s, u"Vieux.bmp"_s});
        // The title line yields no subject file among sounds. LA FRANC.WAV is therefore unused.
        QTest::newRow("no subject picture among the sounds")
            << "*.WAV" << QStringList({u"1"_s, u"La France"_s}) << QStringList({u"LA FRANC.WAV"_s})
            << rien << QStringList({u"LA FRANC.WAV"_s}) << rien << QStringList({u"LA FRANC.WAV"_s});
        // É sorts beside E (Eau, Été, Éveil), and the digits compare by value, so img9 comes
        // before img10.
        QTest::newRow("French order: accents beside their letter, numbers by value")
            << "*.BMP" << QStringList({u"@Zoo.bmp"_s, u"@Éveil.bmp"_s, u"@img10.bmp"_s, u"@img9.bmp"_s})
            << QStringList({u"Été.bmp"_s, u"zut.bmp"_s, u"Eau.bmp"_s, u"img9.bmp"_s})
            << QStringList({u"Éveil.bmp"_s, u"img9.bmp"_s, u"img10.bmp"_s, u"Zoo.bmp"_s})
            << QStringList({u"Eau.bmp"_s, u"Été.bmp"_s, u"zut.bmp"_s})
            << QStringList({u"Éveil.bmp"_s, u"img10.bmp"_s, u"Zoo.bmp"_s})
            << QStringList({u"Eau.bmp"_s, u"Été.bmp"_s, u"img9.bmp"_s, u"zut.bmp"_s});
    }

    // Every list is already filled once the constructor returns; no call is needed.
    void listes()
    {
        QFETCH(QString, filtre);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, presents);
        QFETCH(QStringList, necessaires);
        QFETCH(QStringList, inutiles);
        QFETCH(QStringList, manquants);
        QFETCH(QStringList, listePresente);

        Theme t(filtre);
        // The "empty theme" row writes no questionnaire file at all, rather than an empty one.
        if (!questions.isEmpty())
            t.questionnaire(u"SERIE_01.TXT"_s, questions);
        t.presents(presents);
        Archivage f(t.contexte);

        QCOMPARE(listeDe(f, u"liste_fichiers"_s), listePresente);
        QCOMPARE(listeDe(f, u"Liste_nécessaires"_s), necessaires);
        QCOMPARE(listeDe(f, u"Liste_inutiles"_s), inutiles);
        QCOMPARE(listeDe(f, u"Liste_manquants"_s), manquants);
        QCOMPARE(compte(f), QStringList({QString::number(listePresente.size()),
                                         QString::number(necessaires.size()),
                                         QString::number(inutiles.size()),
                                         QString::number(manquants.size())}));
        // A well-formed theme raises no dialog, whatever the lists hold.
        QCOMPARE(t.fakes.messages.appels.size(), 0);
    }

    // The fifth list: needed files that are present but cannot be shown or
    // played. A broken file nobody needs is only unused.
    void illisibles_data()
    {
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QStringList>("illisibles");
        // One row per media kind. The expected names are in sorted order.
        QTest::newRow("images") << u"*.BMP"_s << QStringList({u"COUPEE.BMP"_s, u"TEXTE.BMP"_s});
        QTest::newRow("sons") << u"*.WAV"_s << QStringList({u"COUPEE.WAV"_s, u"TEXTE.WAV"_s});
    }
    void illisibles()
    {
        QFETCH(QString, filtre);
        QFETCH(QStringList, illisibles);
        Theme t(filtre);
        // For example, "*.BMP" gives ".BMP".
        const QString ext = filtre.mid(1);
        // Pictures are cited with '@' and sounds with '#'.
        const QString m = filtre == u"*.WAV"_s ? u"#"_s : u"@"_s;
        t.questionnaire(u"SERIE_01.TXT"_s, {m + u"BON"_s + ext, m + u"COUPEE"_s + ext, m + u"TEXTE"_s + ext});
        t.presents({u"BON"_s + ext});
        // COUPEE is a valid file cut to its first 30 bytes, and TEXTE is plain text. Both are
        // needed and present but unreadable. INUTILE is broken but unneeded, so it is only unused.
        t.fichier(t.media() + u"COUPEE"_s + ext, Theme::media_valide(u"x"_s + ext).left(30));
        t.fichier(t.media() + u"TEXTE"_s + ext, "bonjour, je ne suis pas un fichier multimedia");
        t.fichier(t.media() + u"INUTILE"_s + ext, "abime");
        Archivage f(t.contexte);
        QCOMPARE(listeDe(f, u"Liste_illisibles"_s), illisibles);
        QCOMPARE(texteDe(f, u"Etiq_illisible"_s), u"2"_s);
        QCOMPARE(listeDe(f, u"Liste_inutiles"_s), QStringList({u"INUTILE"_s + ext}));

        // Printed last, after the others, in the same layout.
        QStringList obtenu;
        // Built straight from a ListesMedia: the first three lists empty, MANQUE as the missing
        // list and the unreadable names fifth. Bold lines are flattened to a leading "*".
        for (const LigneTirage &l : lignes_tirage(FakeHorloge().instant, ListesMedia{{}, {}, {}, {u"MANQUE"_s}, illisibles}))
            obtenu.append((l.gras ? u"*"_s : QString()) + l.texte);
        // mid(2) skips the heading and its blank line. The second name starts at column 19:
        // "COUPEE.BMP" is 10 characters, so 9 spaces follow it.
        QCOMPARE(obtenu.mid(2), QStringList({u"*Fichiers manquants"_s, u"MANQUE"_s, QString(),
                                              u"*Fichiers illisibles"_s,
                                              illisibles.at(0) + QString(19 - illisibles.at(0).size(), u' ') + illisibles.at(1)}));
    }

    // Every .TXT file counts, whatever the case of its name, and AUTRE.DOC is ignored. The
    // expected UN.BMP means the spelling in SERIE_01.TXT wins over un.bmp. TITRE.BMP stays out
    // because its marker is too far along the line.
    void tous_les_fichiers_txt()
    {
        Theme t;
        t.questionnaire(u"SERIE_01.TXT"_s, {u"3"_s, u"Titre @TITRE.BMP"_s, u"@UN.BMP"_s});
        t.questionnaire(u"serie_02.txt"_s, {u"@DEUX.BMP"_s, u"@un.bmp"_s});
        t.questionnaire(u"NOTES.TXT"_s, {u"@TROIS.BMP"_s});
        t.questionnaire(u"AUTRE.DOC"_s, {u"@QUATRE.BMP"_s});
        Archivage f(t.contexte);
        QCOMPARE(listeDe(f, u"Liste_nécessaires"_s),
                 QStringList({u"DEUX.BMP"_s, u"TROIS.BMP"_s, u"UN.BMP"_s}));
    }

    // The names a questionnaire cites, found in its bytes without decoding
    // the lines that hold no marker, are those of its lines one by one.
    void noms_cites_comme_ligne_par_ligne_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("cites"); // how many names with '@'
        // For '@', A.BMP and B.BMP (after '*') are named. C.WAV is named only for the '#' marker.
        QTest::newRow("CR LF") << QByteArray("@A.BMP\r\nrien\r\n*@B.BMP\r\n&#C.WAV\r\n") << 2;
        // CR, LF and CR LF all end a line, so "@B\n.BMP" gives the name B. The last line needs no
        // ending. That makes four names: A.BMP, B, C.BMP, D.BMP.
        QTest::newRow("CR seul, LF seul, derniere ligne sans CR")
            << QByteArray("@A.BMP\r@B\n.BMP\r\n\n@C.BMP\r\n@D.BMP") << 4;
        QTest::newRow("CR CR LF") << QByteArray("@A\r\r\n@B\r\n") << 2;
        QTest::newRow("espaces et insecable")
            << QByteArray("\xa0 @NBSP.BMP\r\n\t#SON.WAV  \r\n \xa0\xa0xy@LOIN.BMP\r\n") << 1;
        QTest::newRow("espaces rares")
            << QByteArray("\x0b\x0c@VT.BMP\xa0\t\r\n\x85@POINTS.BMP\r\n\x1c@SEP.BMP\n\r\n\xa0@\xa0\r\n") << 3;
        QTest::newRow("marqueur trop loin") << QByteArray("ab@X.BMP\r\nx@Y.BMP\r\nUn @ ici\r\n") << 1;
        QTest::newRow("accents") << QByteArray("@\xc9T\xc9.BMP\r\n\xe9@\x80.BMP\r\n#\xe9t\xe9\r\n") << 2;
        QTest::newRow("marqueur seul") << QByteArray("@\r\n @ \r\n@") << 0;
        // The explicit length keeps the bytes after each embedded zero. Without it, the array
        // would stop at the first one.
        QTest::newRow("octet nul") << QByteArray("@A\0B.BMP\r\n#\0\r\n", 14) << 1;
        // Empty input gives no name for any marker.
        QTest::newRow("vide") << QByteArray() << 0;
    }

    // The reference splits the bytes with decoupe_lignes and applies nom_cite to each line.
    // noms_cites on the raw bytes must give the same list, in the same order.
    void noms_cites_comme_ligne_par_ligne()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, cites);
        // A non-ASCII marker is tried as well, with the same agreement required. Only for '@' is
        // the count also pinned by the row.
        for (const QChar marqueur : {QChar(u'@'), QChar(u'#'), QChar(u'é')}) {
            QStringList attendu;
            for (const QString &ligne : decoupe_lignes(octets)) {
                const QString nom = ControleMedia::nom_cite(ligne, marqueur);
                if (!nom.isEmpty())
                    attendu.append(nom);
            }
            QCOMPARE(ControleMedia::noms_cites(octets, marqueur), attendu);
            if (marqueur == u'@')
                QCOMPARE(attendu.size(), cites);
        }
    }

    // The lists worked out through sets are the lists of the first way of
    // doing it, a search of one list for each name of the other, on a theme
    // with many spellings of the same names: duplicates within and across
    // questionnaires, present files that differ only by case, accents, a
    // prefix of another name, names cited on a marker's second character.
    void listes_comme_une_recherche_nom_par_nom()
    {
        Theme t;
        QStringList presents;
        // The count line and a title whose marker is too far in: neither names a file.
        QStringList lignesA{u"030"_s, u"Titre @PAS_UN_NOM.BMP"_s};
        QStringList lignesB;
        // "ours" is a prefix of "ours_brun", and accented and ligature initials test case folding
        // beyond ASCII.
        const QStringList bases{u"chat"_s, u"CHIEN"_s, u"Éléphant"_s, u"écureuil"_s,
                                u"ours"_s, u"ours_brun"_s, u"Œuf"_s, u"ZÈBRE"_s};
        // Across 60 values of i, the base and i % 23 never repeat together, so each i has its own
        // name. The spellings come from case changes: for i = 7, both ZÈBRE7.BMP and zèbre7.bmp
        // are present.
        for (int i = 0; i < 60; ++i) {
            const QString base = bases.at(i % bases.size()) + QString::number(i % 23);
            const QString nom = base + u".bmp"_s;
            if (i % 3 != 0)
                presents.append(i % 2 ? nom.toUpper() : nom);
            if (i % 7 == 0)
                presents.append(nom.toLower()); // a twin in another case
            if (i % 4 != 1)
                lignesA.append((i % 5 ? u"@"_s : u" *@"_s) + (i % 2 ? nom : nom.toUpper()));
            if (i % 3 == 2)
                lignesB.append(u"&@"_s + nom.toLower());
        }
        // Only exact duplicates go here. For i = 28, "ours5.bmp" is added twice with the same
        // spelling.
        presents.removeDuplicates();
        t.questionnaire(u"SERIE_01.TXT"_s, lignesA);
        t.questionnaire(u"SERIE_02.TXT"_s, lignesB);
        t.presents(presents);

        // The reference: every list built by searching another, name by name.
        const auto trouve = [](const QStringList &liste, const QString &nom) {
            // The one-name-at-a-time lookup against the whole list: the first way of doing it,
            // which the set-based result must match.
            return cherche_dans_liste(&liste, nom, false, -1) >= 0;
        };
        ListesMedia attendu;
        // Questionnaire A is read before B. A name is added only if no earlier spelling is found,
        // so the first spelling seen wins.
        for (const QStringList &lignes : {lignesA, lignesB}) {
            for (const QString &ligne : lignes) {
                const QString nom = ControleMedia::nom_cite(ligne, QLatin1Char('@'));
                if (!nom.isEmpty() && !trouve(attendu.necessaires, nom))
                    attendu.necessaires.append(nom);
            }
        }
        trie_francais(attendu.necessaires);
        // Present files as listed by QDir, then put into French order like every other list.
        attendu.presents = QDir(t.media()).entryList({u"*.BMP"_s}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
        trie_francais(attendu.presents);
        for (const QString &nom : std::as_const(attendu.presents))
            if (!trouve(attendu.necessaires, nom))
                attendu.inutiles.append(nom);
        for (const QString &nom : std::as_const(attendu.necessaires))
            if (!trouve(attendu.presents, nom))
                attendu.manquants.append(nom);

        // Used directly, without the form: built on the questions folder, the media folder and the
        // filter, filled by construit(), then read.
        ControleMedia controle(t.etat.dossierQuestions, t.media(), u"*.BMP"_s);
        controle.construit();
        const ListesMedia &l = controle.listes();
        // Guards against a comparison that holds trivially: the generated theme must really have
        // unused and missing files.
        QVERIFY(!attendu.inutiles.isEmpty() && !attendu.manquants.isEmpty());
        QCOMPARE(l.presents, attendu.presents);
        QCOMPARE(l.necessaires, attendu.necessaires);
        QCOMPARE(l.inutiles, attendu.inutiles);
        QCOMPARE(l.manquants, attendu.manquants);
    }

    // Two unused files that differ only by case: the second finds the first
    // already archived under its spelling and asks before replacing it.
    void archiver_deux_casses_du_meme_nom()
    {
        Theme t;
        // Two distinct sizes: archiving must keep the first file's bytes, not the second's.
        t.fichier(t.media() + u"DUO.BMP"_s, QByteArray(10, 'a'));
        t.fichier(t.media() + u"duo.bmp"_s, QByteArray(20, 'b'));
        // On a file system that ignores case, the second write replaces the first and only one
        // file exists.
        if (QDir(t.media()).entryList(QDir::Files).size() != 2)
            QSKIP("this file system ignores letter case");
        // One "no" for the single replace question the second file raises.
        t.fakes.messages.reponses.enqueue(Messages::Reponse::Non);
        Archivage f(t.contexte);
        const QStringList inutiles = listeDe(f, u"Liste_inutiles"_s);
        QCOMPARE(inutiles.size(), 2);
        const QString premier = inutiles.at(0);
        const qint64 taille = QFileInfo(t.media() + premier).size();

        f.archiver();

        QCOMPARE(t.fakes.messages.appels.size(), 1);
        QCOMPARE(t.fakes.messages.appels.at(0).icone, Messages::Icone::Question);
        // After the "no", only the first spelling is archived, and the second stays unused.
        QCOMPARE(QDir(t.themes() + u"ARC_BMP"_s).entryList(QDir::Files), QStringList{premier});
        QCOMPARE(QFileInfo(t.themes() + u"ARC_BMP/"_s + premier).size(), taille);
        QCOMPARE(listeDe(f, u"Liste_inutiles"_s), QStringList{inutiles.at(1)});
    }

    void archiver_data()
    {
        // Number of read-only unused files, and the warnings expected. "Un fichier" is the
        // singular; the plural starts with the count after a space.
        QTest::addColumn<int>("proteges");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("none protected") << 0 << QStringList();
        QTest::newRow("one protected")
            << 1 << QStringList({u"Un fichier protégé en écriture n'a pas pu être déplacé !"_s});
        QTest::newRow("three protected")
            << 3 << QStringList({u" 3 fichiers protégés en écriture n'ont pas pu être déplacés !"_s});
    }

    void archiver()
    {
        QFETCH(int, proteges);
        QFETCH(QStringList, messages);
        Theme t;
        t.questionnaire(u"SERIE_01.TXT"_s, {u"@GARDE.BMP"_s, u"@ABSENT.BMP"_s});
        const QStringList inutiles{u"A.BMP"_s, u"B.BMP"_s, u"C.BMP"_s, u"D.BMP"_s, u"E.BMP"_s};
        t.presents(inutiles + QStringList{u"GARDE.BMP"_s});
        // i * 2 % 5 gives 0, 2, 4, so three protected files are A, C and E, and one is A alone.
        for (int i = 0; i < proteges; ++i)
            lectureSeule(t.media() + inutiles.at(i * 2 % 5));
        Archivage f(t.contexte);
        // Before archiving: 6 present (five unused plus GARDE), 2 needed, 5 unused, and ABSENT
        // missing.
        QCOMPARE(compte(f), QStringList({u"6"_s, u"2"_s, u"5"_s, u"1"_s}));

        f.archiver();

        QCOMPARE(t.fakes.messages.textes(), messages);
        for (const auto &a : t.fakes.messages.appels) {
            QCOMPARE(a.icone, Messages::Icone::Avertissement);
            QCOMPARE(a.titre, kTitre);
        }
        // Protected files stay behind. With 3 protected, the counts become 4, 2, 3, 1.
        QCOMPARE(compte(f), QStringList({QString::number(1 + proteges), u"2"_s,
                                         QString::number(proteges), u"1"_s}));
        QCOMPARE(listeDe(f, u"Liste_manquants"_s), QStringList{u"ABSENT.BMP"_s});
        QCOMPARE(QDir(t.themes() + u"ARC_BMP"_s).entryList(QDir::Files).size(), 5 - proteges);
        QCOMPARE(QDir(t.media()).entryList(QDir::Files).size(), 1 + proteges);
        QVERIFY(QFile::exists(t.media() + u"GARDE.BMP"_s));
        // Archiving pictures creates no sound archive folder.
        QVERIFY(!QDir(t.themes() + u"ARC_WAV"_s).exists());
        // The busy cursor must be gone after archiving, even when some files failed to move.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Sounds go to ARC_WAV. VIEUX.WAV was the only file and not needed, so every counter drops to
    // zero.
    void archiver_les_sons()
    {
        Theme t(u"*.WAV"_s);
        t.presents({u"VIEUX.WAV"_s});
        Archivage f(t.contexte);
        f.archiver();
        QVERIFY(QFile::exists(t.themes() + u"ARC_WAV/VIEUX.WAV"_s));
        QCOMPARE(compte(f), QStringList({u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    }

    void remplacer_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("remplace");
        QTest::newRow("yes") << int(Messages::Reponse::Oui) << true;
        QTest::newRow("no") << int(Messages::Reponse::Non) << false;
    }

    void remplacer()
    {
        QFETCH(int, reponse);
        QFETCH(bool, remplace);
        Theme t;
        // The archive already holds chat.bmp under a lower-case folder. Archiving must find both
        // the folder and the file with case ignored.
        QDir().mkpath(t.themes() + u"arc_bmp"_s);
        const QString archive = t.themes() + u"arc_bmp/chat.bmp"_s;
        t.fichier(archive, QByteArray(1234, 'a'));
        t.fichier(t.media() + u"CHAT.BMP"_s, QByteArray(5678, 'n'));
        // Opening for Append leaves the content untouched while the modification time is set.
        // These times feed the dates shown in the question.
        const auto date = [](const QString &chemin, const QDateTime &quand) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::Append));
            QVERIFY(f.setFileTime(quand, QFileDevice::FileModificationTime));
        };
        date(archive, QDateTime(QDate(2013, 3, 5), QTime(14, 22)));
        date(t.media() + u"CHAT.BMP"_s, QDateTime(QDate(2014, 2, 1), QTime(9, 7)));
        t.fakes.messages.reponses.enqueue(Messages::Reponse(reponse));
        Archivage f(t.contexte);

        f.archiver();

        // Both files are shown under the spelling of the file being archived, each with its size
        // and time as day-month-year hours:minutes. 5 March at 14:22, for example, reads
        // "05-03-2013 14:22".
        QCOMPARE(t.fakes.messages.textes(),
                 QStringList{u"Remplacer\r\nCHAT.BMP  1234 octets du 05-03-2013 14:22\r\n par \r\n"
                             "CHAT.BMP  5678 octets du 01-02-2014 09:07"_s});
        QCOMPARE(t.fakes.messages.appels.at(0).titre, kTitre + u" : Confirmer le remplacement"_s);
        QCOMPARE(t.fakes.messages.appels.at(0).boutons, Messages::Boutons::OuiNonParDefautNon);
        QCOMPARE(t.fakes.messages.appels.at(0).icone, Messages::Icone::Question);
        QFile a(archive);
        QVERIFY(a.open(QIODevice::ReadOnly));
        // "Yes" moves the new bytes over the old ones, and "no" leaves both files where they were.
        QCOMPARE(a.size(), remplace ? 5678 : 1234);
        QCOMPARE(QFile::exists(t.media() + u"CHAT.BMP"_s), !remplace);
        QCOMPARE(listeDe(f, u"Liste_inutiles"_s),
                 remplace ? QStringList() : QStringList{u"CHAT.BMP"_s});
        // Whatever the answer, the archive keeps its own spelling, chat.bmp, and holds no second
        // copy.
        QCOMPARE(QDir(t.themes() + u"arc_bmp"_s).entryList(QDir::Files), QStringList{u"chat.bmp"_s});
    }

    // A questionnaire that cannot be read cites files nobody knows of: the
    // check says so, and "Archiver les inutiles" is off, with the reason,
    // so that the pictures it uses are never taken from the theme.
    void questionnaire_illisible_data()
    {
        // Two ways a questionnaire can be listed yet not read: a link to a file that is gone, and
        // a named pipe.
        QTest::addColumn<bool>("fifo");
        QTest::newRow("lien vers un fichier disparu") << false;
        QTest::newRow("tube nommé") << true;
    }
    void questionnaire_illisible()
    {
        QFETCH(bool, fifo);
        Theme t;
        t.questionnaire(u"SERIE_01.TXT"_s, {u"@UN.BMP"_s});
        t.presents({u"UN.BMP"_s, u"DEUX.BMP"_s});
        const QString deuxieme = t.etat.dossierQuestions + u"SERIE_02.TXT"_s;
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(deuxieme).constData(), 0644), 0);
        else
            QVERIFY(QFile::link(t.etat.dossierQuestions + u"disparu.txt"_s, deuxieme));
        Archivage f(t.contexte);
        const QString raison = u"« Archiver les inutiles » est désactivé : SERIE_02.TXT n'a pas pu être lu, "
                               "et les fichiers qu'il cite seraient pris pour des fichiers inutiles."_s;
        // One message: the read failure, a line break, then the reason the button is off.
        QCOMPARE(t.fakes.messages.textes(),
                 QStringList{u"Le fichier SERIE_02.TXT n'a pas pu être lu : les fichiers qu'il "
                             "cite ne sont pas comptés.\n"_s + raison});
        QCOMPARE(listeDe(f, u"Liste_nécessaires"_s), QStringList{u"UN.BMP"_s});
        QCOMPARE(listeDe(f, u"Liste_inutiles"_s), QStringList{u"DEUX.BMP"_s});
        auto *archiver = f.findChild<QPushButton *>(u"btn_archiver"_s);
        QVERIFY(!archiver->isEnabled());
        QCOMPARE(archiver->toolTip(), raison);
        // Calling archiver() directly does nothing either, so the guard does not rest on the
        // button alone.
        f.archiver();
        QVERIFY(QFile::exists(t.media() + u"DEUX.BMP"_s));
        QVERIFY(!QDir(t.themes() + u"ARC_BMP"_s).exists());
    }

    // Every questionnaire read: the button is on, with no reason shown.
    void questionnaires_lus_archivage_permis()
    {
        // Archiving is allowed when every questionnaire was read.
        Theme t;
        t.questionnaire(u"SERIE_01.TXT"_s, {u"@UN.BMP"_s});
        Archivage f(t.contexte);
        auto *archiver = f.findChild<QPushButton *>(u"btn_archiver"_s);
        QVERIFY(archiver->isEnabled());
        QVERIFY(archiver->toolTip().isEmpty());
    }

    // With the media folder removed, one message names the folder that does not exist. The needed
    // file is counted as missing, and archiving changes nothing.
    void dossier_media_absent()
    {
        Theme t;
        t.questionnaire(u"SERIE_01.TXT"_s, {u"@UN.BMP"_s});
        QDir(t.etat.dossierImages).removeRecursively();
        Archivage f(t.contexte);
        QCOMPARE(t.fakes.messages.appels.size(), 1);
        QVERIFY(t.fakes.messages.textes().at(0).endsWith(u"IMAGES/ n'existe pas."_s));
        QCOMPARE(compte(f), QStringList({u"0"_s, u"1"_s, u"0"_s, u"1"_s}));
        f.archiver();
        QCOMPARE(compte(f), QStringList({u"0"_s, u"1"_s, u"0"_s, u"1"_s}));
    }

    void dossier_archive_impossible()
    {
        Theme t;
        t.presents({u"VIEUX.BMP"_s});
        // A plain file named ARC_BMP stops the archive folder from being made. One message names
        // it, VIEUX.BMP stays put, and the cursor is restored.
        t.fichier(t.themes() + u"ARC_BMP"_s); // a file stands where the folder should go
        Archivage f(t.contexte);
        f.archiver();
        QCOMPARE(t.fakes.messages.appels.size(), 1);
        QVERIFY(t.fakes.messages.textes().at(0).contains(u"ARC_BMP"_s));
        QVERIFY(QFile::exists(t.media() + u"VIEUX.BMP"_s));
        QCOMPARE(listeDe(f, u"Liste_inutiles"_s), QStringList{u"VIEUX.BMP"_s});
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // A failed copy is reported as an error for that file alone: B.BMP is still archived, and
    // A.BMP stays and remains unused.
    void copie_impossible()
    {
        Theme t;
        t.presents({u"A.BMP"_s, u"B.BMP"_s});
        // A folder of the same name in the archive: the copy cannot be made.
        QDir().mkpath(t.themes() + u"ARC_BMP/A.BMP"_s);
        Archivage f(t.contexte);
        f.archiver();
        QCOMPARE(t.fakes.messages.appels.size(), 1);
        QCOMPARE(t.fakes.messages.appels.at(0).icone, Messages::Icone::Erreur);
        QVERIFY(t.fakes.messages.textes().at(0).startsWith(u"Le fichier A.BMP n'a pas pu être copié"_s));
        QVERIFY(QFile::exists(t.media() + u"A.BMP"_s));
        QVERIFY(QFile::exists(t.themes() + u"ARC_BMP/B.BMP"_s));
        QCOMPARE(listeDe(f, u"Liste_inutiles"_s), QStringList{u"A.BMP"_s});
    }

    // Bold heading with the fake clock's time, then a blank line. Each non-empty list follows
    // under a bold title, four names to a line at columns 0, 19, 39 and 59, with a blank line
    // after every list except the last one printed.
    void lignes_du_tirage_data()
    {
        QTest::addColumn<QStringList>("presents");
        QTest::addColumn<QStringList>("manquants");
        QTest::addColumn<QStringList>("attendu"); // "*" marks a bold line

        const QString tete = u"*KAVRILO - EDITEUR - Tirage du 04-05-2026 10:30"_s;
        QTest::newRow("nothing at all") << QStringList() << QStringList() << QStringList({tete, u""_s});
        QTest::newRow("four to a line")
            << QStringList({u"A.BMP"_s, u"B.BMP"_s, u"C.BMP"_s, u"D.BMP"_s, u"E.BMP"_s}) << QStringList()
            << QStringList({tete, u""_s, u"*Fichiers disponibles"_s,
                            u"A.BMP              B.BMP               C.BMP               D.BMP"_s,
                            u"E.BMP"_s, u""_s});
        QTest::newRow("missing last, nothing after")
            << QStringList() << QStringList({u"X.BMP"_s, u"Y.BMP"_s})
            << QStringList({tete, u""_s, u"*Fichiers manquants"_s, u"X.BMP              Y.BMP"_s});
        // A name that runs past column 19 keeps its own line. The next name starts a new line at
        // its own column, after 19 spaces.
        QTest::newRow("past its column, a new line at that column")
            << QStringList({u"UN_NOM_VRAIMENT_LONG.BMP"_s, u"B.BMP"_s, u"C.BMP"_s}) << QStringList()
            << QStringList({tete, u""_s, u"*Fichiers disponibles"_s, u"UN_NOM_VRAIMENT_LONG.BMP"_s,
                            u"                   B.BMP               C.BMP"_s, u""_s});
        // A 19-character name ends exactly at the next column, so B.BMP follows with no space.
        QTest::newRow("exactly at its column")
            << QStringList({u"NOM_DE_DIX_NEUF.BMP"_s, u"B.BMP"_s}) << QStringList()
            << QStringList({tete, u""_s, u"*Fichiers disponibles"_s, u"NOM_DE_DIX_NEUF.BMPB.BMP"_s, u""_s});
    }

    void lignes_du_tirage()
    {
        QFETCH(QStringList, presents);
        QFETCH(QStringList, manquants);
        QFETCH(QStringList, attendu);
        ListesMedia listes;
        listes.presents = presents;
        listes.manquants = manquants;
        QStringList obtenu;
        for (const LigneTirage &l : lignes_tirage(FakeHorloge().instant, listes))
            obtenu.append((l.gras ? u"*"_s : QString()) + l.texte);
        QCOMPARE(obtenu, attendu);
    }

    // The printer is replaced by a PDF file, so the printed lines can be read back. No message is
    // expected.
    void impression_lue_dans_le_pdf()
    {
        Theme t;
        t.questionnaire(u"SERIE_01.TXT"_s,
                        {u"@A1.BMP"_s, u"@A2.BMP"_s, u"@A3.BMP"_s, u"@A4.BMP"_s, u"@A5.BMP"_s, u"@MANQUE.BMP"_s});
        t.presents({u"A1.BMP"_s, u"A2.BMP"_s, u"A3.BMP"_s, u"A4.BMP"_s, u"A5.BMP"_s});
        Archivage f(t.contexte);
        QTemporaryDir sortie;
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(sortie.filePath(u"tirage.pdf"_s));
        f.setImprimante(&imprimante);

        f.imprimer();

        QCOMPARE(t.fakes.messages.appels.size(), 0);
        QStringList lignes = texteDuPdf(sortie.filePath(u"tirage.pdf"_s));
        QVERIFY2(!lignes.isEmpty(), "pdftotext gave nothing");
        // The left margin is the same for every line: measure from the heading.
        const int marge = lignes.at(0).indexOf(u"KAVRILO"_s);
        QVERIFY(marge >= 0);
        for (QString &l : lignes)
            l = l.mid(marge).trimmed().isEmpty() ? QString() : l.mid(marge);
        QCOMPARE(lignes.at(0), u"KAVRILO - EDITEUR - Tirage du 04-05-2026 10:30"_s);
        lignes.removeAll(QString());
        // All five files are needed, so no unused section is printed, and the needed list includes
        // MANQUE.BMP.
        QCOMPARE(lignes.mid(1),
                 QStringList({u"Fichiers disponibles"_s,
                              u"A1.BMP             A2.BMP              A3.BMP              A4.BMP"_s,
                              u"A5.BMP"_s, u"Fichiers nécessaires"_s,
                              u"A1.BMP             A2.BMP              A3.BMP              A4.BMP"_s,
                              u"A5.BMP             MANQUE.BMP"_s, u"Fichiers manquants"_s,
                              u"MANQUE.BMP"_s}));
    }

    void sans_imprimante_un_pdf_dans_les_documents()
    {
        // Only meaningful without a default printer; otherwise imprimer() would go to that printer
        // instead.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed on this machine");
        Theme t;
        t.presents({u"SEUL.BMP"_s});
        Archivage f(t.contexte);
        f.imprimer();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The PDF lands in the documents location, which test mode redirects, and an information
        // message gives its path in native form.
        QVERIFY(f.dernierPdf().startsWith(documents));
        QVERIFY(QFile::exists(f.dernierPdf()));
        QCOMPARE(t.fakes.messages.appels.size(), 1);
        QCOMPARE(t.fakes.messages.appels.at(0).icone, Messages::Icone::Information);
        QCOMPARE(t.fakes.messages.textes().at(0),
                 u"Aucune imprimante n'est installée : les listes sont enregistrées dans le fichier\n"_s
                     + QDir::toNativeSeparators(f.dernierPdf()));
        QStringList lignes = texteDuPdf(f.dernierPdf());
        QVERIFY(lignes.join(QLatin1Char('\n')).contains(u"SEUL.BMP"_s));
        const QString texte = lignes.join(QLatin1Char('\n'));
        // Only non-empty lists are printed: SEUL.BMP appears as unused, with no missing or needed
        // section.
        QVERIFY(texte.contains(u"Fichiers inutiles"_s));
        QVERIFY(!texte.contains(u"Fichiers manquants"_s));
        QVERIFY(!texte.contains(u"Fichiers nécessaires"_s));
        QFile::remove(f.dernierPdf());
    }

    // Printed again within the same minute (the fake clock stands still): a
    // new file each time, and the earlier lists stay as they were.
    void sans_imprimante_jamais_d_ecrasement()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed on this machine");
        Theme t;
        t.presents({u"SEUL.BMP"_s});
        Archivage f(t.contexte);
        QStringList pdfs;
        for (int i = 0; i < 3; ++i) {
            f.imprimer();
            pdfs.append(f.dernierPdf());
        }
        // Three distinct paths: no print overwrites an earlier one.
        QCOMPARE(QSet<QString>(pdfs.begin(), pdfs.end()).size(), 3);
        QVERIFY(pdfs.at(1).endsWith(u" (2).pdf"_s));
        QVERIFY(pdfs.at(2).endsWith(u" (3).pdf"_s));
        // chopped(8) removes " (2).pdf" and chopped(4) removes ".pdf". The second name is
        // therefore the first one's stem with " (2)" added.
        QCOMPARE(pdfs.at(1).chopped(8), pdfs.at(0).chopped(4));
        for (const QString &pdf : pdfs) {
            QVERIFY2(texteDuPdf(pdf).join(QLatin1Char('\n')).contains(u"SEUL.BMP"_s), qPrintable(pdf));
            QFile::remove(pdf);
        }
    }
};

// Creates the application object and runs every private slot in declaration order. The moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestArchivage)
#include "test_archivage.moc"

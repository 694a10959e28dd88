/*
 * Builds the small on-disk data trees the race tests run on, plus helpers that drive the game's
 * windows. ecrit_programme ties the writers together: it fills ressources/ with empty sound files
 * and solid-colour BMPs, makes empty themes/ and circuits/, and saves the loop circuit's tags as
 * C001.TXT. ecrit_theme and ecrit_questionnaire_brut add questionnaires through the project's own
 * writers. The window helpers find children by objectName and send real mouse clicks through
 * QTest. GuetModales polls the active modal window every 5 ms and defers each matching reaction to
 * the event loop.
 */
#include "fixtures.h"

#include "core/circuit.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/theme.h"

#include <QColor>
#include <QDir>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QWidget>

namespace kav {

QStringList maj(const QStringList &noms)
{
    QStringList m;
    for (const QString &n : noms)
        m << n.toUpper();
    return m;
}

QStringList tags_boucle()
{
    // Every one of the kCases cells starts as an empty string, so construit_circuit gets a full
    // grid. Only cells 0 to 3 and 7 to 10 then get a code, and these are the cells parcours_boucle
    // lists.
    QStringList pieces;
    for (int i = 0; i < kCases; ++i)
        pieces.append(QString());
    pieces[0] = QStringLiteral("07");
    pieces[1] = QStringLiteral("01");
    pieces[2] = QStringLiteral("01");
    pieces[3] = QStringLiteral("03");
    pieces[10] = QStringLiteral("06");
    pieces[9] = QStringLiteral("01");
    pieces[8] = QStringLiteral("01");
    pieces[7] = QStringLiteral("04");
    // Answers Ok to every box, an empty string to every input, and makes no sound, so building the
    // circuit never stops on a dialog. Only the tags of the result are kept.
    struct Muet : Messages
    {
        Reponse affiche(const QString &, Icone, Boutons, const QString &) override { return Reponse::Ok; }
        QString saisie(const QString &, const QString &, const QString &) override { return {}; }
        void bip() override {}
    } muet;
    return construit_circuit(pieces, muet, QString()).tags;
}

QList<int> parcours_boucle()
{
    // Written out by hand: it must stay in step with the cells tags_boucle fills.
    return {1, 2, 3, 10, 9, 8, 7, 0};
}

QStringList tags_avec_voitures(int celluleRouge, int celluleBleu)
{
    QStringList tags = tags_boucle();
    // Tags shorter than four characters are left as they are. On every other tag, characters 2 and
    // 3 are cleared to '0' first, so cars from the loop's own tags do not remain. Example: (3, -1)
    // leaves only tags[3][2] set to '1'.
    for (QString &t : tags) {
        if (t.size() >= 4) {
            t[2] = QLatin1Char('0');
            t[3] = QLatin1Char('0');
        }
    }
    if (celluleRouge >= 0)
        tags[celluleRouge][2] = QLatin1Char('1');
    if (celluleBleu >= 0)
        tags[celluleBleu][3] = QLatin1Char('1');
    return tags;
}

namespace {

// The correct answer is always at index 0. The question text carries both numbers, so tests can
// tell questions of different series apart.
FicheQuestion fiche(int serie, int numero)
{
    FicheQuestion f;
    f.question = QStringLiteral("Question %1 de la série %2 ?").arg(numero).arg(serie);
    f.reponses = {QStringLiteral("Juste %1").arg(numero), QStringLiteral("Faux A"),
                  QStringLiteral("Faux B"), QStringLiteral("Faux C"), QStringLiteral("Faux D")};
    return f;
}

} // namespace

QString ecrit_theme(const QString &racine, const QString &nom, const QString &description,
                    const QString &auteur, std::initializer_list<int> comptes)
{
    const QString dossier = racine + QLatin1Char('/') + nom + QLatin1Char('/');
    QDir().mkpath(dossier + QStringLiteral("QUESTION"));
    ecrit_descripteur(dossier, Descripteur{description, auteur, 0});
    // numero also advances on skipped entries, so {3, -1, 2} writes questionnaire 1 with three
    // questions and questionnaire 3 with two, and no questionnaire 2.
    int numero = 0;
    for (int compte : comptes) {
        ++numero;
        if (compte < 0)
            continue;
        QList<FicheQuestion> fiches;
        for (int q = 1; q <= compte; ++q)
            fiches.append(fiche(numero, q));
        ecrit_questionnaire(nom_questionnaire(dossier, numero),
                            QStringLiteral("Titre %1").arg(numero), fiches);
    }
    return dossier;
}

void ecrit_questionnaire_brut(const QString &fichier, int annonce, int blocs)
{
    // The count line is zero-padded to three digits, so an annonce of 7 gives "007". The blocks
    // that follow number `blocs` regardless of it, which lets the two disagree.
    QStringList lignes{QString::number(annonce).rightJustified(3, QLatin1Char('0')),
                       QStringLiteral("Brut")};
    for (int q = 1; q <= blocs; ++q)
        lignes += lignes_fiche(fiche(1, q));
    ecrit_lignes(fichier, lignes);
}

void ecrit_ressources(const QString &dossier, bool avecImagesFin)
{
    QDir().mkpath(dossier);
    QStringList noms{
        QStringLiteral("INTRO.WAV"),    QStringLiteral("JROUGE.WAV"),   QStringLiteral("JBLEU.WAV"),
        QStringLiteral("transit.wav"),  QStringLiteral("CLIC01.WAV"),   QStringLiteral("CLIC_02.WAV"),
        QStringLiteral("CLIC_03.WAV"),  QStringLiteral("SILENCE.WAV"),  QStringLiteral("ACCORD_A.WAV"),
        QStringLiteral("ACCORD_B.WAV"), QStringLiteral("ACCORD_C.WAV"), QStringLiteral("coing.wav"),
        QStringLiteral("meepmeep.wav"), QStringLiteral("GAGNE.WAV"),    QStringLiteral("C_FINI.WAV"),
    };
    if (avecImagesFin)
        noms += {QStringLiteral("GAGNE_R.BMP"), QStringLiteral("GAGNE_B.BMP"),
                 QStringLiteral("C_FINI.BMP")};
    // The files are written with no bytes: only their presence counts.
    for (const QString &nom : noms)
        ecrit_octets(dossier + QLatin1Char('/') + nom, {});
}

void ecrit_images(const QString &dossier)
{
    QDir().mkpath(dossier);
    // Each picture is a single solid colour at the given size, saved as BMP.
    const auto image = [&](const QString &nom, int largeur, int hauteur, const QColor &couleur) {
        QImage i(largeur, hauteur, QImage::Format_RGB32);
        i.fill(couleur);
        i.save(dossier + QLatin1Char('/') + nom, "BMP");
    };
    image(QStringLiteral("PAL16.BMP"), 40, 40, QColor(0, 100, 0));
    image(QStringLiteral("TITRE.BMP"), 515, 126, Qt::yellow);
    image(QStringLiteral("TACOT.BMP"), 273, 173, Qt::gray);
    for (const char *nom : {"BTN1JA.BMP", "BTN2JA.BMP"})
        image(QLatin1String(nom), 131, 82, Qt::white);
    for (const char *nom : {"BTN1JE.BMP", "BTN2JE.BMP"})
        image(QLatin1String(nom), 133, 81, Qt::lightGray);
    image(QStringLiteral("BTNQUITA.BMP"), 90, 50, Qt::red);
    image(QStringLiteral("BTNQUITE.BMP"), 90, 50, Qt::darkRed);
    image(QStringLiteral("LECTON.BMP"), 70, 50, Qt::yellow);
    image(QStringLiteral("LECTOFF.BMP"), 70, 50, Qt::darkGray);
    for (int j = 0; j <= 8; ++j)
        image(QStringLiteral("J%1.BMP").arg(j), 80, 80, QColor(j * 30, 0, 255 - j * 30));
    image(QStringLiteral("choixrg1.bmp"), 186, 21, Qt::red);
    image(QStringLiteral("choixrg2.bmp"), 186, 21, Qt::darkRed);
    image(QStringLiteral("choixbl1.bmp"), 186, 21, Qt::blue);
    image(QStringLiteral("choixbl2.bmp"), 186, 21, Qt::darkBlue);
    image(QStringLiteral("GAGNE_R.BMP"), 480, 360, Qt::red);
    image(QStringLiteral("GAGNE_B.BMP"), 400, 300, Qt::blue);
    image(QStringLiteral("C_FINI.BMP"), 320, 240, Qt::white);
    image(QStringLiteral("gg.bmp"), 80, 80, Qt::darkGreen);
    // 13 pairs times 4 suffixes gives 52 files, for example "eo10.bmp".
    for (const char *paire : {"eo", "oe", "ns", "sn", "os", "so", "ne", "en", "es", "se", "on", "no", "de"})
        for (const char *voitures : {"00", "10", "01", "11"})
            image(QLatin1String(paire) + QLatin1String(voitures) + QStringLiteral(".bmp"), 80, 80,
                  Qt::darkGray);
}

QString ecrit_programme(const QString &racine)
{
    const QString programme = racine + QLatin1Char('/');
    ecrit_ressources(programme + QStringLiteral("ressources"));
    // Runs after ecrit_ressources, so real BMPs replace the empty end-picture files that it wrote.
    ecrit_images(programme + QStringLiteral("ressources"));
    QDir().mkpath(programme + QStringLiteral("themes"));
    QDir().mkpath(programme + QStringLiteral("circuits"));
    ecrit_lignes(programme + QStringLiteral("circuits/C001.TXT"), tags_boucle());
    return programme;
}

QWidget *bouton_de_reponse(QWidget *question, const QString &tag)
{
    // Looks only at rows 0 to 4. A row counts when its label exists and its "Tag" property equals
    // `tag`. The result is null when no row matches.
    for (int r = 0; r < 5; ++r) {
        auto *etiquette = question->findChild<QWidget *>(QStringLiteral("etiqu_Réponse(%1)").arg(r));
        if (etiquette && etiquette->property("Tag").toString() == tag)
            return question->findChild<QWidget *>(QStringLiteral("btn_reponse(%1)").arg(r));
    }
    return nullptr;
}

void clique_si_visible(QWidget *w)
{
    if (w && w->isVisible())
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QStringList clique_premier_theme(QWidget *choix)
{
    // A null window or an empty list both give an empty result, and no click is made.
    auto *liste = choix ? choix->findChild<QListWidget *>(QStringLiteral("liste_fichiers")) : nullptr;
    if (!liste || liste->count() == 0)
        return {};
    QStringList lignes;
    for (int i = 0; i < liste->count(); ++i)
        lignes << liste->item(i)->text();
    // The list is read before the click. The click lands in the viewport, at the centre of row 0's
    // rectangle, because the rows are drawn there.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    return lignes;
}

GuetModales::GuetModales()
{
    // The timer is the connection's context, so the lambda stops firing once the watcher is
    // destroyed.
    QObject::connect(&mMinuterie, &QTimer::timeout, &mMinuterie, [this] { regarde(); });
    mMinuterie.start(5);
}

void GuetModales::quand(const QString &nom, std::function<void(QWidget *)> reaction)
{
    // A second reaction for the same name replaces the first.
    mReactions.insert(nom, std::move(reaction));
}

void GuetModales::regarde()
{
    QWidget *modale = QApplication::activeModalWidget();
    if (!modale || !modale->isVisible() || modale == mDerniere)
        return;
    // mDerniere is set before the lookup, so a window with no reaction is not looked up again.
    // Because it is a QPointer, a deleted window cannot match a new one.
    mDerniere = modale;
    const auto reaction = mReactions.constFind(modale->objectName());
    if (reaction == mReactions.constEnd())
        return;
    QPointer<QWidget> fenetre(modale);
    // The reaction is copied and runs outside the timer's slot. If the window is gone by then, the
    // QPointer is null and nothing runs.
    QTimer::singleShot(0, &mMinuterie, [fenetre, agit = *reaction] {
        if (fenetre)
            agit(fenetre);
    });
}

} // namespace kav

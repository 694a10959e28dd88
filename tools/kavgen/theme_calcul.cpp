// The sample theme "Calcul et formes géométriques": sums, differences and
// products made from tables of numbers, shapes, fractions and clocks drawn by
// the generator. It gives its explanations after a right answer too.

#include "medias.h"
#include "themes.h"

namespace kavgen {

namespace {

QString nombre(int n)
{
    return QString::number(n);
}

// The right answer and four wrong ones close to it: each candidate is kept
// when positive, new and different from the right answer.
std::array<QString, 5> reponses(int juste, const QList<int> &candidats)
{
    std::array<QString, 5> r;
    r[0] = nombre(juste);
    int i = 1;
    QList<int> pris{juste};
    // For soustractions' 10 − 3: r = 7 and the candidates 8, 6, 17, -3, 9 give 8, 6 and 17, then
    // -3 is skipped and 9 fills the last slot.
    for (int c : candidats) {
        if (i > 4)
            break;
        if (c <= 0 || pris.contains(c))
            continue;
        pris << c;
        r[i++] = nombre(c);
    }
    // Fills any slots left empty, skipping numbers already taken: for juste = 1 with candidates
    // {2, 0, 11}, the answers become 1, 2, 11, 4, 5.
    for (int c = juste + 3; i <= 4; ++c)
        if (!pris.contains(c)) {
            pris << c;
            r[i++] = nombre(c);
        }
    return r;
}

kav::FicheQuestion fiche(const QString &question, const std::array<QString, 5> &r,
                         const QString &explication, const QString &aide = QString())
{
    kav::FicheQuestion f;
    f.question = question;
    f.reponses = r;
    // The stored text ends with CRLF; an empty explanation or help leaves that field untouched.
    if (!explication.isEmpty())
        f.texteExplication = explication + QStringLiteral("\r\n");
    if (!aide.isEmpty())
        f.texteAide = aide + QStringLiteral("\r\n");
    return f;
}

QuestionnaireModele additions(ThemeModele &theme, QString *erreur)
{
    QuestionnaireModele q{QStringLiteral("Additions"), {}};
    const QList<QPair<int, int>> paires = {{7, 5}, {9, 8}, {12, 6}, {15, 7}, {23, 9}, {27, 15},
                                           {34, 28}, {45, 36}, {58, 25}, {66, 17}, {99, 1}, {125, 75}};
    for (const auto &[a, b] : paires) {
        const int r = a + b;
        QString expl = QStringLiteral("%1 + %2 = %3").arg(a).arg(b).arg(r);
        // A two-digit b that is not a multiple of ten is added as tens then units: 34 + 28 gives
        // "34 + 20 = 54, puis 54 + 8 = 62.".
        if (b >= 10 && b % 10) {
            const int d = b / 10 * 10;
            expl += QStringLiteral(" : %1 + %2 = %3, puis %3 + %4 = %5.").arg(a).arg(d).arg(a + d).arg(b % 10).arg(r);
        } else if (b < 10 && a % 10 && b > 10 - a % 10) {
            // A one-digit b that goes past the next ten is split so the sum reaches that ten
            // first: 7 + 5 gives "7 + 3 = 10, puis 10 + 2 = 12."; 99 + 1 only reaches the ten and
            // keeps the plain form.
            const int c = 10 - a % 10;
            expl += QStringLiteral(" : %1 + %2 = %3, puis %3 + %4 = %5.").arg(a).arg(c).arg(a + c).arg(b - c).arg(r);
        } else {
            expl += QLatin1Char('.');
        }
        q.fiches << fiche(QStringLiteral("Combien font %1 + %2 ?").arg(a).arg(b),
                          reponses(r, {r + 1, r - 1, r + 10, r - 10, r + 2}), expl,
                          b >= 10 ? QStringLiteral("Ajoute d'abord les dizaines, puis les unités.") : QString());
    }
    // Two questions to listen to: the knocks are counted and added.
    theme.sons.insert(QStringLiteral("COUPS34.WAV"), coups({3, 4}));
    // Stored under the names that the fiches below use in f.son, f.sonAide and f.sonExplication.
    theme.sons.insert(QStringLiteral("COUPS523.WAV"), coups({5, 2, 3}));
    const Signal aide = voix(QStringLiteral("Compte les coups sur tes doigts, sans te presser."), erreur);
    // If espeak-ng fails, the result is an empty questionnaire; theme_calcul sees that it has no
    // fiches and abandons the whole theme, although both knock clips are already in theme.sons.
    if (aide.isEmpty())
        return {};
    theme.sons.insert(QStringLiteral("AIDECOUP.WAV"), aide);
    kav::FicheQuestion f = fiche(QStringLiteral("Écoute bien : combien de coups entends-tu en tout ?"),
                                 reponses(7, {6, 8, 5, 9}),
                                 QStringLiteral("3 coups, puis 4 coups : 3 + 4 = 7."));
    // The same knock clip serves as both the question sound and the explanation sound.
    f.son = QStringLiteral("COUPS34.WAV");
    f.sonAide = QStringLiteral("AIDECOUP.WAV");
    f.sonExplication = QStringLiteral("COUPS34.WAV");
    // Inserting at 3 makes this the fourth question; the second one goes in at 9 of the list,
    // which by then has 13 questions, so there are 14 in all, with the listening ones fourth and
    // tenth.
    q.fiches.insert(3, f);
    f = fiche(QStringLiteral("Écoute : combien de coups entends-tu en tout ?"), reponses(10, {9, 11, 8, 12}),
              QStringLiteral("5 coups, puis 2, puis 3 : 5 + 2 + 3 = 10."),
              QStringLiteral("Il y a trois groupes de coups : additionne-les."));
    f.son = QStringLiteral("COUPS523.WAV");
    q.fiches.insert(9, f);
    return q;
}

QuestionnaireModele soustractions()
{
    QuestionnaireModele q{QStringLiteral("Soustraire"), {}};
    const QList<QPair<int, int>> paires = {{10, 3}, {15, 8}, {20, 7}, {32, 5}, {40, 18}, {53, 27},
                                           {61, 9}, {75, 40}, {100, 25}, {84, 46}, {18, 9}, {70, 35}};
    for (const auto &[a, b] : paires) {
        const int r = a - b;
        QString expl = QStringLiteral("%1 - %2 = %3").arg(a).arg(b).arg(r);
        // Split only when b has two digits and is not a multiple of ten: 40 − 18 gives "40 - 10 =
        // 30, puis 30 - 8 = 22.", while 75 − 40 stays plain.
        if (b >= 10 && b % 10) {
            const int d = b / 10 * 10;
            expl += QStringLiteral(" : %1 - %2 = %3, puis %3 - %4 = %5.").arg(a).arg(d).arg(a - d).arg(b % 10).arg(r);
        } else {
            expl += QLatin1Char('.');
        }
        // Every explanation ends with a check by addition: 40 − 18 adds "Vérifie : 22 + 18 = 40.".
        expl += QStringLiteral("\r\nVérifie : %1 + %2 = %3.").arg(r).arg(b).arg(a);
        // Help is given only when a is 40 or more.
        q.fiches << fiche(QStringLiteral("Combien font %1 - %2 ?").arg(a).arg(b),
                          reponses(r, {r + 1, r - 1, r + 10, r - 10, r + 2}), expl,
                          a >= 40 ? QStringLiteral("Enlève d'abord les dizaines, puis les unités.") : QString());
    }
    return q;
}

// No question of this one carries a picture: the game shows TABLES.BMP, named
// after the questionnaire's title, for all of them. It shows no product, so
// that it never reads as the answer to any of them.
QuestionnaireModele tables(ThemeModele &theme)
{
    QuestionnaireModele q{QStringLiteral("Tables"), {}};
    // The picture is stored once for the questionnaire, and none of the fiches sets f.image.
    theme.images.insert(QStringLiteral("TABLES.BMP"), image_tables());
    const QList<QPair<int, int>> paires = {{3, 4}, {6, 7}, {8, 5}, {9, 9}, {7, 8}, {4, 6},
                                           {5, 5}, {2, 9}, {6, 8}, {9, 3}, {7, 7}, {8, 4}};
    for (const auto &[a, b] : paires) {
        const int r = a * b;
        QStringList termes;
        // The repeated addition writes b a times: 3 × 4 gives "4 + 4 + 4".
        for (int i = 0; i < a; ++i)
            termes << nombre(b);
        // The wrong answers are neighbouring table entries and ±1: for 3 × 4 = 12 the candidates
        // are 15, 9, 16, 13 and 11, and the first four are kept.
        q.fiches << fiche(QStringLiteral("Combien font %1 × %2 ?").arg(a).arg(b),
                          reponses(r, {a * (b + 1), a * (b - 1), (a + 1) * b, r + 1, r - 1}),
                          QStringLiteral("%1 × %2 = %3, c'est %1 fois %2 : %4 = %3.")
                              .arg(a).arg(b).arg(r).arg(termes.join(QStringLiteral(" + "))),
                          QStringLiteral("Récite la table de %1.").arg(a));
    }
    return q;
}

QuestionnaireModele formes(ThemeModele &theme)
{
    // Each picture is stored under the name that the question text below gives after @, so the two
    // lists of names must match.
    theme.images.insert(QStringLiteral("TRIANGLE.BMP"), image_forme(Forme::Triangle));
    theme.images.insert(QStringLiteral("CARRE.BMP"), image_forme(Forme::Carre));
    theme.images.insert(QStringLiteral("RECTANGL.BMP"), image_forme(Forme::Rectangle));
    theme.images.insert(QStringLiteral("RECTANGD.BMP"), image_forme(Forme::Rectangle, false, true));
    theme.images.insert(QStringLiteral("CERCLE.BMP"), image_forme(Forme::Cercle));
    theme.images.insert(QStringLiteral("LOSANGE.BMP"), image_forme(Forme::Losange));
    theme.images.insert(QStringLiteral("PENTAGON.BMP"), image_forme(Forme::Pentagone));
    theme.images.insert(QStringLiteral("HEXAGONE.BMP"), image_forme(Forme::Hexagone));
    theme.images.insert(QStringLiteral("HEXANUM.BMP"), image_forme(Forme::Hexagone, true));
    theme.images.insert(QStringLiteral("OCTOGONE.BMP"), image_forme(Forme::Octogone));
    theme.images.insert(QStringLiteral("OCTONUM.BMP"), image_forme(Forme::Octogone, true));
    theme.images.insert(QStringLiteral("TRAPEZE.BMP"), image_forme(Forme::Trapeze));
    theme.images.insert(QStringLiteral("CUBE.BMP"), image_forme(Forme::Cube));
    // The questions are written as text and handed to lit_questions: blocks separated by blank
    // lines, each with a "?" line, one "=" line and four "-" lines.
    return {QStringLiteral("Formes"), lit_questions(QString::fromUtf8(R"(
? Comment s'appelle cette forme ?
= Un triangle
- Un carré
- Un rectangle
- Un losange
- Un pentagone
@TRIANGLE.BMP
& Elle a trois côtés : c'est un triangle.

? Comment s'appelle cette forme ?
= Un carré
- Un rectangle
- Un losange
- Un trapèze
- Un triangle
@CARRE.BMP
* Regarde bien ses côtés : ont-ils tous la même longueur ?
& Ses quatre côtés ont la même longueur et ses quatre angles sont droits : c'est un carré.

? Comment s'appelle cette forme ?
= Un rectangle
- Un carré
- Un losange
- Un trapèze
- Un hexagone
@RECTANGL.BMP
& Quatre angles droits et des côtés opposés de même longueur : c'est un rectangle.

? Comment s'appelle cette forme ?
= Un cercle
- Un carré
- Un triangle
- Un hexagone
- Un losange
@CERCLE.BMP
& Une ligne ronde dont tous les points sont à la même distance du centre : c'est un cercle.

? Comment s'appelle cette forme ?
= Un losange
- Un carré
- Un rectangle
- Un trapèze
- Un triangle
@LOSANGE.BMP
& Quatre côtés de même longueur, mais pas d'angle droit : c'est un losange.

? Combien de côtés a cette forme ?
= 6
- 5
- 7
- 8
- 4
@HEXAGONE.BMP
* Compte les côtés en suivant le bord avec ton doigt.
& Cette forme a 6 côtés : c'est un hexagone.
&@HEXANUM.BMP

? Comment s'appelle cette forme ?
= Un pentagone
- Un hexagone
- Un octogone
- Un losange
- Un triangle
@PENTAGON.BMP
& Elle a 5 côtés : c'est un pentagone.

? Comment s'appelle cette forme ?
= Un trapèze
- Un rectangle
- Un losange
- Un triangle
- Un carré
@TRAPEZE.BMP
& Deux de ses côtés sont parallèles mais n'ont pas la même longueur : c'est un trapèze.

? Combien d'angles droits a un rectangle ?
= 4
- 2
- 3
- 1
- 0
@RECTANGD.BMP
& Un rectangle a 4 angles droits, un à chaque coin.

? Combien de sommets a un triangle ?
= 3
- 2
- 4
- 5
- 6
& Un triangle a 3 côtés et 3 sommets.

? Combien de faces a un cube ?
= 6
- 4
- 8
- 12
- 5
@CUBE.BMP
* Pense à un dé à jouer.
& Un cube a 6 faces carrées, comme un dé : il a aussi 8 sommets et 12 arêtes.

? Combien de côtés a cette forme ?
= 8
- 6
- 7
- 10
- 9
@OCTOGONE.BMP
& C'est un octogone : il a 8 côtés, comme le panneau STOP.
&@OCTONUM.BMP

? Quelle forme a quatre côtés de même longueur et quatre angles droits ?
= Le carré
- Le rectangle
- Le losange
- Le trapèze
- Le triangle
& Le carré a quatre côtés égaux et quatre angles droits.
)"))};
}

QuestionnaireModele fractions(ThemeModele &theme)
{
    // k of n parts are coloured. The entries with barre set are the ones the text asks about as a
    // "bande"; the others are asked about as a "disque". QUART.BMP is used a second time after
    // "*@" in the text.
    const struct { int k, n; bool barre; const char *nom; } figures[] = {
        {1, 2, false, "DEMI.BMP"},  {1, 4, false, "QUART.BMP"}, {3, 4, false, "TROISQ.BMP"},
        {1, 3, false, "TIERS.BMP"}, {2, 3, true, "DEUXT.BMP"},  {3, 8, false, "TROISH.BMP"},
        {2, 5, true, "DEUXC.BMP"},  {5, 6, true, "CINQS.BMP"}};
    for (const auto &f : figures)
        theme.images.insert(QString::fromLatin1(f.nom), image_fraction(f.k, f.n, f.barre));
    return {QStringLiteral("Fractions"), lit_questions(QString::fromUtf8(R"(
? Quelle fraction du disque est coloriée ?
= 1/2
- 1/3
- 1/4
- 2/3
- 2/1
@DEMI.BMP
& Le disque est partagé en 2 parts égales et 1 part est coloriée : 1/2, la moitié.

? Quelle fraction du disque est coloriée ?
= 1/4
- 1/3
- 3/4
- 4/1
- 1/2
@QUART.BMP
* Compte d'abord toutes les parts, puis les parts coloriées.
& 4 parts égales, 1 coloriée : 1/4, un quart.

? Quelle fraction du disque est coloriée ?
= 3/4
- 1/4
- 3/3
- 4/3
- 2/4
@TROISQ.BMP
& 4 parts égales, 3 coloriées : 3/4, trois quarts.

? Quelle fraction du disque est coloriée ?
= 1/3
- 1/2
- 1/4
- 2/3
- 3/1
@TIERS.BMP
& 3 parts égales, 1 coloriée : 1/3, un tiers.

? Quelle fraction de la bande est coloriée ?
= 2/3
- 1/3
- 3/2
- 2/5
- 1/2
@DEUXT.BMP
& 3 parts égales, 2 coloriées : 2/3, deux tiers.

? Quelle fraction du disque est coloriée ?
= 3/8
- 5/8
- 3/5
- 8/3
- 1/3
@TROISH.BMP
* Le nombre du bas compte toutes les parts ; celui du haut, les parts coloriées.
& 8 parts égales, 3 coloriées : 3/8, trois huitièmes.

? Quelle fraction de la bande est coloriée ?
= 2/5
- 3/5
- 2/3
- 5/2
- 1/5
@DEUXC.BMP
& 5 parts égales, 2 coloriées : 2/5, deux cinquièmes.

? Quelle fraction de la bande est coloriée ?
= 5/6
- 1/6
- 6/5
- 5/5
- 4/6
@CINQS.BMP
& 6 parts égales, 5 coloriées : 5/6, cinq sixièmes.

? Combien de quarts faut-il pour faire une unité entière ?
= 4
- 2
- 3
- 8
- 1
* Regarde ce disque partagé en quarts.
*@QUART.BMP
& 4 quarts font une unité : 4/4 = 1.

? Quelle est la moitié de 10 ?
= 5
- 2
- 20
- 4
- 8
& 5 + 5 = 10, donc la moitié de 10 est 5.

? Quelle fraction est la plus grande ?
= 1/2
- 1/3
- 1/4
- 1/5
- 1/8
* Plus on partage en beaucoup de parts, plus chaque part est petite.
& Une moitié est plus grande qu'un tiers, un quart, un cinquième ou un huitième.

? Un gâteau est coupé en 8 parts égales. Tu en manges 3. Quelle fraction du gâteau as-tu mangée ?
= 3/8
- 5/8
- 3/5
- 8/3
- 1/3
& 3 parts sur 8 : 3/8 du gâteau.
)"))};
}

QString heure(int h, int m)
{
    // Minutes are padded to two digits and whole hours leave them out: heure(2, 5) is "2 h 05" and
    // heure(3, 0) is "3 h".
    return m ? QStringLiteral("%1 h %2").arg(h).arg(m, 2, 10, QLatin1Char('0')) : QStringLiteral("%1 h").arg(h);
}

QuestionnaireModele horloges(ThemeModele &theme)
{
    QuestionnaireModele q{QStringLiteral("L'heure"), {}};
    const QList<QPair<int, int>> heures = {{3, 0}, {9, 0}, {6, 30}, {12, 0}, {2, 15}, {10, 45},
                                           {7, 30}, {4, 0}, {1, 45}, {11, 15}, {8, 0}, {5, 30}};
    // Maps any hour onto 1 to 12: h12(0) = 12, h12(13) = 1, h12(11) = 11.
    auto h12 = [](int h) { return ((h - 1 + 12) % 12) + 1; };
    for (const auto &[h, m] : heures) {
        // The name pads both fields to two digits: 2 h 15 gives "H02M15.BMP".
        const QString nom = QStringLiteral("H%1M%2.BMP").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
        theme.images.insert(nom, image_horloge(h, m));
        QStringList pris{heure(h, m)};
        // Likely misreadings: the two hands swapped, one hour off either way, the minute hand off
        // by 30 or 15 minutes, or two hours ahead.
        const QList<QPair<int, int>> faux = {{h12(m / 5), (h % 12) * 5}, {h12(h + 1), m}, {h12(h - 1), m},
                                             {h, (m + 30) % 60}, {h, (m + 15) % 60}, {h12(h + 2), m}};
        std::array<QString, 5> r;
        r[0] = heure(h, m);
        int i = 1;
        // Candidates are kept in order until four distinct ones are found, and any that repeat the
        // right answer are skipped. For 12 h the swapped reading is "12 h" again, leaving 1 h, 11
        // h, 12 h 30 and 12 h 15; for 2 h 15 they are 3 h 10, 3 h 15, 1 h 15 and 2 h 45.
        for (const auto &[fh, fm] : faux) {
            const QString t = heure(fh, fm);
            if (i <= 4 && !pris.contains(t)) {
                pris << t;
                r[i++] = t;
            }
        }
        QString expl = QStringLiteral("La petite aiguille rouge montre les heures, la grande aiguille les minutes.\r\n");
        // The list above has only 0, 15, 30 and 45 minutes, so the last branch is the 45-minute
        // case, read against the coming hour: 10 h 45 gives "bientôt 11 heures".
        if (m == 0)
            expl += QStringLiteral("La grande aiguille est sur le 12 : il est %1 heures pile.").arg(h);
        else if (m == 30)
            expl += QStringLiteral("La grande aiguille est sur le 6 : il est %1 heures et demie, %2.").arg(h).arg(heure(h, m));
        else if (m == 15)
            expl += QStringLiteral("La grande aiguille est sur le 3 : il est %1 heures et quart, %2.").arg(h).arg(heure(h, m));
        else
            expl += QStringLiteral("La grande aiguille est sur le 9 : il est %1, bientôt %2 heures.").arg(heure(h, m)).arg(h12(h + 1));
        // The help about quarters is given only for 15 and 45 minutes.
        kav::FicheQuestion f = fiche(QStringLiteral("Quelle heure indique l'horloge ?"), r, expl,
                                     (m == 45 || m == 15)
                                         ? QStringLiteral("Un quart d'heure, c'est 15 minutes : la grande aiguille avance de 3 nombres.")
                                         : QString());
        f.image = nom;
        q.fiches << f;
    }
    return q;
}

} // namespace

ThemeModele theme_calcul(QString *erreur)
{
    ThemeModele theme;
    theme.dossier = QStringLiteral("CALCUL");
    theme.descripteur = {QStringLiteral("Calcul et formes géométriques"), QString(), 1};
    // additions is the only questionnaire here that runs espeak-ng. An empty result means voix
    // failed and set *erreur, and the theme is then returned empty.
    theme.questionnaires << additions(theme, erreur);
    if (theme.questionnaires.last().fiches.isEmpty())
        return {};
    // The other questionnaires add their pictures to theme.images as they are built.
    theme.questionnaires << soustractions() << tables(theme) << formes(theme) << fractions(theme)
                         << horloges(theme);
    return theme;
}

} // namespace kavgen

#include "textevoix.h"

#include <QHash>
#include <QRegularExpression>

#include <functional>
#include <utility>
#include <vector>

namespace kav {

namespace {

// Spaces a teacher's text puts between a number and its sign: plain, tab,
// and the no-break spaces of French typing ("20 °C", "12 : 3").
#define KAV_ESPACE "[ \\t\\x{00A0}\\x{202F}]"
// A number as written in French: digits, maybe a decimal comma. Not the
// tail of a longer number or of a decimal.
#define KAV_NOMBRE "(?<![0-9,.])([0-9]+(?:,[0-9]+)?)"
// What may stand on each side of a sign between numbers: a number or a
// bracket around one.
#define KAV_AVANT "(?<=[0-9)])"
#define KAV_APRES "(?=[0-9(\\x{2212}])"

using Remplacement = std::function<QString(const QRegularExpressionMatch &)>;

QString remplace(const QString &texte, const QRegularExpression &motif, const Remplacement &par)
{
    QString sortie;
    qsizetype fait = 0;
    QRegularExpressionMatchIterator it = motif.globalMatch(texte);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        sortie += QStringView(texte).mid(fait, m.capturedStart() - fait);
        sortie += par(m);
        fait = m.capturedEnd();
    }
    sortie += QStringView(texte).mid(fait);
    return sortie;
}

QRegularExpression motif(const char *source)
{
    return QRegularExpression(QString::fromUtf8(source),
                              QRegularExpression::UseUnicodePropertiesOption);
}

// French plural: from 2 on ("1,5 degré", "0 heure", "2 heures").
bool pluriel(const QString &nombre)
{
    QString n = nombre;
    n.replace(QLatin1Char(','), QLatin1Char('.'));
    return n.toDouble() >= 2.0;
}

// "heure" and "minute" are feminine: the engine reads "1 heure" as "un
// heure" and "21 heures" as "vingt et un heures". The whole numbers that end
// in "un" are written in words; the others stay digits.
QString nombre_feminin(const QString &nombre)
{
    bool ok = false;
    const int n = nombre.toInt(&ok);
    if (!ok)
        return nombre;
    if (n == 1)
        return QStringLiteral("une");
    if (n % 10 != 1 || n > 100)
        return nombre;
    switch (n / 10) {
    case 2: return QStringLiteral("vingt et une");
    case 3: return QStringLiteral("trente et une");
    case 4: return QStringLiteral("quarante et une");
    case 5: return QStringLiteral("cinquante et une");
    case 6: return QStringLiteral("soixante et une");
    case 8: return QStringLiteral("quatre-vingt-une");
    default: return nombre; // 11, 71, 91: "onze", read right
    }
}

QString mot_entoure(const QString &mot)
{
    return QLatin1Char(' ') + mot + QLatin1Char(' ');
}

// Signs between two numbers, read as the words of a sum said aloud.
QString signes_entre_nombres(QString t)
{
    struct Signe
    {
        const char *motif;
        QString mot;
    };
    static const Signe signes[] = {
        // Multiplication: the sign, the letter x and the star of a keyboard.
        {KAV_AVANT KAV_ESPACE "*[\\x{00D7}xX*]" KAV_ESPACE "*" KAV_APRES, QStringLiteral("fois")},
        // The minus sign, spaced or not; the hyphen and the dash only when
        // spaced, as "1914-1918" or "10–12 ans" are ranges.
        {KAV_AVANT KAV_ESPACE "*\\x{2212}" KAV_ESPACE "*" KAV_APRES, QStringLiteral("moins")},
        {KAV_AVANT KAV_ESPACE "+[-\\x{2013}]" KAV_ESPACE "+" KAV_APRES, QStringLiteral("moins")},
        {KAV_AVANT KAV_ESPACE "*\\x{2264}" KAV_ESPACE "*" KAV_APRES, QStringLiteral("est plus petit que ou égal à")},
        {KAV_AVANT KAV_ESPACE "*\\x{2265}" KAV_ESPACE "*" KAV_APRES, QStringLiteral("est plus grand que ou égal à")},
        {KAV_AVANT KAV_ESPACE "*\\x{2260}" KAV_ESPACE "*" KAV_APRES, QStringLiteral("est différent de")},
        {KAV_AVANT KAV_ESPACE "*<" KAV_ESPACE "*" KAV_APRES, QStringLiteral("est plus petit que")},
        {KAV_AVANT KAV_ESPACE "*>" KAV_ESPACE "*" KAV_APRES, QStringLiteral("est plus grand que")},
        // "=" after a number whatever follows: "3 + 4 = ?" is a question.
        {KAV_AVANT KAV_ESPACE "*=(?!=)" KAV_ESPACE "*", QStringLiteral("égale")},
    };
    // A colon between numbers is a division only when spaced: "12:30" is a
    // clock time, which the engine reads "douze heures trente". Nor is it
    // one after a label ("Question 2 : 3 + 4") or before a count of things
    // ("Exercice 1 : 12 pommes").
    static const QRegularExpression deuxPoints = motif(
        KAV_AVANT "(" KAV_ESPACE "*):(" KAV_ESPACE "*)"
        "(?=[0-9]+(?:,[0-9]+)?(?!" KAV_ESPACE "*[\\p{L}0-9]))");
    static const QRegularExpression etiquette =
        motif("(?:^|[\\n.!?])" KAV_ESPACE "*\\p{L}+" KAV_ESPACE "+[0-9]+$");
    t = remplace(t, deuxPoints, [&t](const QRegularExpressionMatch &m) {
        if (m.capturedLength(1) == 0 && m.capturedLength(2) == 0)
            return m.captured(0);
        if (etiquette.match(QStringView(t).left(m.capturedStart())).hasMatch())
            return m.captured(0);
        return mot_entoure(QStringLiteral("divisé par"));
    });
    // Then the other signs, once the colon no longer stands before "=".
    static const std::vector<std::pair<QRegularExpression, QString>> compiles = [] {
        std::vector<std::pair<QRegularExpression, QString>> v;
        for (const Signe &s : signes)
            v.emplace_back(motif(s.motif), s.mot);
        return v;
    }();
    for (const auto &[re, mot] : compiles) {
        t = remplace(t, re, [&t, &mot = mot](const QRegularExpressionMatch &m) {
            // "3 + 4 =" at the end of the text: no space after the word.
            return m.capturedEnd() == t.size() ? QLatin1Char(' ') + mot : mot_entoure(mot);
        });
    }
    return t;
}

// A number as written in English: digits, maybe thousands after commas
// and a decimal point. Not the tail of a longer number.
#define KAV_NOMBRE_EN "(?<![0-9,.])([0-9]+(?:,[0-9]{3})*(?:\\.[0-9]+)?)"

bool singulier_anglais(const QString &nombre)
{
    return nombre == QStringLiteral("1");
}

QString prepare_anglais(QString t)
{
    struct Signe
    {
        const char *motif;
        QString mot;
    };
    // "×" and the minus sign are read "times" and "minus" already.
    static const Signe signes[] = {
        {KAV_AVANT KAV_ESPACE "*[xX*]" KAV_ESPACE "*" KAV_APRES, QStringLiteral("times")},
        {KAV_AVANT KAV_ESPACE "+[-\\x{2013}]" KAV_ESPACE "+" KAV_APRES, QStringLiteral("minus")},
        {KAV_AVANT KAV_ESPACE "*<" KAV_ESPACE "*" KAV_APRES, QStringLiteral("is less than")},
        {KAV_AVANT KAV_ESPACE "*>" KAV_ESPACE "*" KAV_APRES, QStringLiteral("is greater than")},
    };
    // As in French: a spaced colon between numbers, not a clock time, a
    // label ("Question 2 : 3 + 4") or a count of things.
    static const QRegularExpression deuxPoints = motif(
        KAV_AVANT "(" KAV_ESPACE "*):(" KAV_ESPACE "*)"
        "(?=[0-9]+(?:\\.[0-9]+)?(?!" KAV_ESPACE "*[\\p{L}0-9]))");
    static const QRegularExpression etiquette =
        motif("(?:^|[\\n.!?])" KAV_ESPACE "*\\p{L}+" KAV_ESPACE "+[0-9]+$");
    t = remplace(t, deuxPoints, [&t](const QRegularExpressionMatch &m) {
        if (m.capturedLength(1) == 0 && m.capturedLength(2) == 0)
            return m.captured(0);
        if (etiquette.match(QStringView(t).left(m.capturedStart())).hasMatch())
            return m.captured(0);
        return mot_entoure(QStringLiteral("divided by"));
    });
    static const std::vector<std::pair<QRegularExpression, QString>> compiles = [] {
        std::vector<std::pair<QRegularExpression, QString>> v;
        for (const Signe &s : signes)
            v.emplace_back(motif(s.motif), s.mot);
        return v;
    }();
    for (const auto &[re, mot] : compiles)
        t = remplace(t, re, [&mot = mot](const QRegularExpressionMatch &) { return mot_entoure(mot); });

    // Fractions of small numbers, not dates ("12/05/2024") nor paths.
    static const QRegularExpression fraction =
        motif("(?<![0-9/.,])([0-9]{1,2})/([0-9]{1,2})(?![0-9/])");
    t = remplace(t, fraction, [](const QRegularExpressionMatch &m) {
        static const QString unites[][2] = {
            {QStringLiteral("half"), QStringLiteral("halves")},
            {QStringLiteral("third"), QStringLiteral("thirds")},
            {QStringLiteral("quarter"), QStringLiteral("quarters")},
            {QStringLiteral("fifth"), QStringLiteral("fifths")},
            {QStringLiteral("sixth"), QStringLiteral("sixths")},
            {QStringLiteral("seventh"), QStringLiteral("sevenths")},
            {QStringLiteral("eighth"), QStringLiteral("eighths")},
            {QStringLiteral("ninth"), QStringLiteral("ninths")},
            {QStringLiteral("tenth"), QStringLiteral("tenths")},
        };
        const int haut = m.captured(1).toInt();
        const int bas = m.captured(2).toInt();
        if (bas < 2 || bas > 10 || haut < 1)
            return m.captured(1) + QStringLiteral(" over ") + m.captured(2);
        const QString &mot = unites[bas - 2][haut == 1 ? 0 : 1];
        // "one half", not "1 half", which the voice reads "a half" anyway.
        return (haut == 1 ? QStringLiteral("one") : m.captured(1)) + QLatin1Char(' ') + mot;
    });

    static const QRegularExpression temperature =
        motif(KAV_NOMBRE_EN KAV_ESPACE "*\\x{00B0}" KAV_ESPACE "?([CF])(?![\\p{L}0-9])");
    t = remplace(t, temperature, [](const QRegularExpressionMatch &m) {
        return m.captured(1) + (singulier_anglais(m.captured(1)) ? QStringLiteral(" degree ") : QStringLiteral(" degrees "))
               + (m.captured(2) == QStringLiteral("C") ? QStringLiteral("Celsius") : QStringLiteral("Fahrenheit"));
    });

    static const QHash<QString, QString> longueurs = {
        {QStringLiteral("mm"), QStringLiteral("millimetre")}, {QStringLiteral("cm"), QStringLiteral("centimetre")},
        {QStringLiteral("dm"), QStringLiteral("decimetre")},  {QStringLiteral("m"), QStringLiteral("metre")},
        {QStringLiteral("km"), QStringLiteral("kilometre")},
    };
    static const QRegularExpression surfaceVolume =
        motif(KAV_NOMBRE_EN KAV_ESPACE "*(mm|cm|dm|km|m)([\\x{00B2}\\x{00B3}])(?![\\p{L}0-9])");
    t = remplace(t, surfaceVolume, [](const QRegularExpressionMatch &m) {
        const bool carre = m.captured(3) == QStringLiteral("\u00B2");
        return m.captured(1) + (carre ? QStringLiteral(" square ") : QStringLiteral(" cubic "))
               + longueurs.value(m.captured(2)) + (singulier_anglais(m.captured(1)) ? QString() : QStringLiteral("s"));
    });

    static const QRegularExpression vitesse =
        motif(KAV_NOMBRE_EN KAV_ESPACE "*(km/h|mph)(?![\\p{L}0-9])");
    t = remplace(t, vitesse, [](const QRegularExpressionMatch &m) {
        const bool un = singulier_anglais(m.captured(1));
        return m.captured(1)
               + (m.captured(2) == QStringLiteral("mph") ? (un ? QStringLiteral(" mile per hour") : QStringLiteral(" miles per hour"))
                                                        : (un ? QStringLiteral(" kilometre per hour") : QStringLiteral(" kilometres per hour")));
    });

    // Units the voice spells ("5 kg", "kay gee"), alone after a number.
    static const QRegularExpression unite =
        motif(KAV_NOMBRE_EN KAV_ESPACE "*(mm|cm|dm|km|m|mg|kg|g|ml|cl|dl|l|L|min|h)(?![\\p{L}0-9/])");
    t = remplace(t, unite, [](const QRegularExpressionMatch &m) {
        static const QHash<QString, QString> noms = {
            {QStringLiteral("mg"), QStringLiteral("milligram")}, {QStringLiteral("kg"), QStringLiteral("kilogram")},
            {QStringLiteral("g"), QStringLiteral("gram")},       {QStringLiteral("ml"), QStringLiteral("millilitre")},
            {QStringLiteral("cl"), QStringLiteral("centilitre")}, {QStringLiteral("dl"), QStringLiteral("decilitre")},
            {QStringLiteral("l"), QStringLiteral("litre")},      {QStringLiteral("L"), QStringLiteral("litre")},
            {QStringLiteral("min"), QStringLiteral("minute")},   {QStringLiteral("h"), QStringLiteral("hour")},
        };
        const QString nom = longueurs.value(m.captured(2), noms.value(m.captured(2)));
        return m.captured(1) + QLatin1Char(' ') + nom
               + (singulier_anglais(m.captured(1)) ? QString() : QStringLiteral("s"));
    });

    // Money: the sign before the number, said after it.
    static const QRegularExpression monnaie =
        motif("([\\x{00A3}$\\x{20AC}])" KAV_ESPACE "?" KAV_NOMBRE_EN "(?![0-9])");
    t = remplace(t, monnaie, [](const QRegularExpressionMatch &m) {
        const bool un = singulier_anglais(m.captured(2));
        QString nom;
        if (m.captured(1) == QStringLiteral("$"))
            nom = un ? QStringLiteral("dollar") : QStringLiteral("dollars");
        else if (m.captured(1) == QStringLiteral("\u00A3"))
            nom = un ? QStringLiteral("pound") : QStringLiteral("pounds");
        else
            nom = un ? QStringLiteral("euro") : QStringLiteral("euros");
        return m.captured(2) + QLatin1Char(' ') + nom;
    });
    return t;
}

QString prepare_francais(const QString &texte)
{
    QString t = signes_entre_nombres(texte);

    // A sign before a number that does not follow another: a negative
    // number ("Il fait −3 °C"), which the engine reads without its sign.
    static const QRegularExpression negatif =
        motif("(?<=^|[\\s(])[-\\x{2212}](?=[0-9])");
    t = remplace(t, negatif, [](const QRegularExpressionMatch &) { return QStringLiteral("moins "); });

    static const QRegularExpression celsius =
        motif(KAV_NOMBRE KAV_ESPACE "*\\x{00B0}" KAV_ESPACE "?C(?![\\p{L}0-9])");
    t = remplace(t, celsius, [](const QRegularExpressionMatch &m) {
        return m.captured(1)
               + (pluriel(m.captured(1)) ? QStringLiteral(" degrés Celsius")
                                         : QStringLiteral(" degré Celsius"));
    });

    static const QRegularExpression surfaceVolume =
        motif(KAV_NOMBRE KAV_ESPACE "*(mm|cm|dm|dam|hm|km|m)([\\x{00B2}\\x{00B3}])(?![\\p{L}0-9])");
    t = remplace(t, surfaceVolume, [](const QRegularExpressionMatch &m) {
        static const QHash<QString, QString> unites = {
            {QStringLiteral("mm"), QStringLiteral("millimètre")},
            {QStringLiteral("cm"), QStringLiteral("centimètre")},
            {QStringLiteral("dm"), QStringLiteral("décimètre")},
            {QStringLiteral("m"), QStringLiteral("mètre")},
            {QStringLiteral("dam"), QStringLiteral("décamètre")},
            {QStringLiteral("hm"), QStringLiteral("hectomètre")},
            {QStringLiteral("km"), QStringLiteral("kilomètre")},
        };
        const bool pl = pluriel(m.captured(1));
        const bool carre = m.captured(3) == QStringLiteral("\u00B2");
        QString mots = unites.value(m.captured(2));
        if (pl)
            mots += QLatin1Char('s');
        mots += carre ? QStringLiteral(" carré") : QStringLiteral(" cube");
        if (pl)
            mots += QLatin1Char('s');
        return m.captured(1) + QLatin1Char(' ') + mots;
    });

    // Hours: "8 h", "8 h 30", "8h05". The "h" stands alone (not "8 hiboux"),
    // in small letters, after a number that is not the last group of a
    // larger one written with spaces.
    static const QRegularExpression heures = motif(
        "(?<![0-9][ \\x{00A0}\\x{202F}]|[0-9,.])([0-9]+(?:,[0-9]+)?)" KAV_ESPACE "*h"
        "(?:" KAV_ESPACE "*([0-9]{1,2}))?(?![\\p{L}0-9])");
    t = remplace(t, heures, [](const QRegularExpressionMatch &m) {
        const QString n = m.captured(1);
        QString dit = nombre_feminin(n)
                      + (pluriel(n) ? QStringLiteral(" heures") : QStringLiteral(" heure"));
        QString minutes = m.captured(2);
        // "8 h 05" is "huit heures cinq"; "12 h 00", "douze heures".
        if (minutes.size() == 2 && minutes.startsWith(QLatin1Char('0')))
            minutes = minutes.mid(1);
        if (!minutes.isEmpty() && minutes != QStringLiteral("0"))
            dit += QLatin1Char(' ') + minutes;
        return dit;
    });

    static const QRegularExpression min =
        motif(KAV_NOMBRE KAV_ESPACE "*min(?![\\p{L}0-9])");
    t = remplace(t, min, [](const QRegularExpressionMatch &m) {
        const QString n = m.captured(1);
        return nombre_feminin(n)
               + (pluriel(n) ? QStringLiteral(" minutes") : QStringLiteral(" minute"));
    });
    return t;
}

} // namespace

QString prepare_texte_voix(const QString &texte, const QString &langue)
{
    const QString code = langue.trimmed().toLower();
    if (code.isEmpty() || code == QStringLiteral("fr"))
        return prepare_francais(texte);
    if (code == QStringLiteral("en"))
        return prepare_anglais(texte);
    return texte;
}

#undef KAV_NOMBRE_EN
#undef KAV_ESPACE
#undef KAV_NOMBRE
#undef KAV_AVANT
#undef KAV_APRES

} // namespace kav

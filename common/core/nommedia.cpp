/*
 * Turns a source file's base name into a stored media name that Windows-1252 can write and Windows
 * accepts, and proposes a name from a question's text. nom_media_pour_theme walks the NFC form by
 * whole characters. It turns forbidden characters into "_" and passes the others to orthographe,
 * which keeps what the code page holds, looks up Greek and Cyrillic letters in translitterations,
 * or falls back to the compatibility decomposition. The result is then trimmed, cut to
 * kLongueurNomMedia with its extension, and guarded against empty and reserved device names.
 */
#include "nommedia.h"

#include "horscodage.h"


#include <QHash>

namespace kav {

namespace {

// Letters of the Greek and Cyrillic alphabets, which no Western code page
// holds, spelled as a French teacher would in Latin letters.
const QHash<char16_t, QString> &translitterations()
{
    // Built once, on the first call, and shared by every later call.
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        // Pairs the i-th capital, the i-th lower case letter and the i-th Latin spelling; the
        // capital gets the spelling in upper case ("th" gives "TH"). A zero character skips that
        // case.
        const auto ajoute = [&t](const char16_t *majuscules, const char16_t *minuscules,
                                 std::initializer_list<const char *> latins) {
            int i = 0;
            for (const char *latin : latins) {
                const QString l = QString::fromLatin1(latin);
                if (majuscules[i])
                    t.insert(majuscules[i], l.toUpper());
                if (minuscules[i])
                    t.insert(minuscules[i], l);
                ++i;
            }
        };
        // Greek: alpha to omega; final sigma among the lower case ones.
        ajoute(u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", u"αβγδεζηθικλμνξοπρστυφχψω",
               {"a", "b", "g", "d", "e", "z", "e", "th", "i", "k", "l", "m", "n", "x", "o", "p",
                "r", "s", "t", "y", "ph", "ch", "ps", "o"});
        // Final sigma has no capital of its own, so it gets its own entry outside the paired
        // strings.
        t.insert(u'ς', QStringLiteral("s"));
        // An empty spelling makes its letter vanish from the name.
        ajoute(u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
               {"a", "b", "v", "g", "d", "e", "io", "j", "z", "i", "i", "k", "l", "m", "n", "o",
                "p", "r", "s", "t", "ou", "f", "kh", "ts", "tch", "ch", "chtch", "", "y", "", "e", "iou",
                "ia"});
        return t;
    }();
    return table;
}

// What one character becomes: itself, a Latin spelling, or nothing.
QString orthographe(const QString &caractere)
{
    // Callers always pass one whole character, one or two UTF-16 units, so at(0) exists.
    const QChar c = caractere.at(0);
    if (caractere.size() == 1 && tient_en_1252(c.unicode()))
        return caractere;
    if (caractere.size() == 1) {
        const auto t = translitterations().constFind(c.unicode());
        if (t != translitterations().constEnd())
            return t.value();
    }
    // A letter with a mark Windows-1252 lacks ("ő", "ț"), or a compatibility
    // form ("ﬁ", "²"): its decomposition, keeping what the code page holds.
    QString resultat;
    // NFKD splits "ő" into "o" and a combining mark, which is dropped. An emoji decomposes to its
    // own surrogate pair, which is also dropped, so it gives an empty result.
    for (const QChar d : caractere.normalized(QString::NormalizationForm_KD)) {
        if (d.category() == QChar::Mark_NonSpacing || d.isSurrogate())
            continue;
        if (tient_en_1252(d.unicode()))
            resultat += d;
    }
    return resultat;
}

// Control characters, the C1 range 0x7F to 0x9F, and the path separators and wildcards Windows
// refuses in names.
bool interdit(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)
           || QStringLiteral("/\\:*?\"<>|").contains(c);
}

// Only the exact base counts, in any case: "com1" and "LPT9" are reserved, "COM0", "COM10" and
// "CONS" are not.
bool reserveWindows(const QString &nom)
{
    const QString n = nom.toUpper();
    if (n == QLatin1String("CON") || n == QLatin1String("PRN") || n == QLatin1String("AUX")
        || n == QLatin1String("NUL"))
        return true;
    return n.size() == 4 && (n.startsWith(QLatin1String("COM")) || n.startsWith(QLatin1String("LPT")))
           && n.at(3) >= QLatin1Char('1') && n.at(3) <= QLatin1Char('9');
}

// Windows strips trailing dots and spaces from names, and leading ones make hidden or odd names,
// so both ends lose them.
QString nettoieBords(QString s)
{
    while (!s.isEmpty() && (s.front() == QLatin1Char(' ') || s.front() == QLatin1Char('.')))
        s.remove(0, 1);
    while (!s.isEmpty() && (s.back() == QLatin1Char(' ') || s.back() == QLatin1Char('.')))
        s.chop(1);
    return s;
}

} // namespace

QString nom_media_pour_theme(const QString &baseSource, const QString &extension)
{
    // Walk by whole characters: an emoji is two UTF-16 units.
    const QString source = baseSource.normalized(QString::NormalizationForm_C);
    QString base;
    for (int i = 0; i < source.size();) {
        // A high surrogate without a low one after it is taken alone, so a broken pair cannot
        // swallow the next character.
        const int n = source.at(i).isHighSurrogate() && i + 1 < source.size()
                              && source.at(i + 1).isLowSurrogate()
                          ? 2
                          : 1;
        const QString caractere = source.mid(i, n);
        i += n;
        if (n == 1 && interdit(caractere.at(0))) {
            base += QLatin1Char('_');
            continue;
        }
        // Joiners and variation selectors of emoji sequences go with them.
        for (const QChar c : orthographe(caractere)) {
            // The spelling is filtered again: the fullwidth solidus "／" decomposes to "/", which
            // is dropped here rather than turned into "_".
            if (!interdit(c))
                base += c;
        }
    }
    const QString suffixe = QLatin1Char('.') + extension.toUpper();
    // simplified() joins runs of spaces into one, and the trimming runs again after the cut, since
    // cutting can leave a space or a dot at the end.
    base = nettoieBords(base.simplified());
    // With "wav", the suffix ".WAV" is 4 characters, so the base keeps at most 60 and the whole
    // name at most 64.
    base = nettoieBords(base.left(kLongueurNomMedia - static_cast<int>(suffixe.size())));
    if (base.isEmpty())
        base = QStringLiteral("MEDIA");
    // Done after the length cut: a reserved base is 3 or 4 characters, so the added "_" still
    // keeps the name within the limit ("CON" gives "CON_.WAV").
    if (reserveWindows(base))
        base += QLatin1Char('_');
    return base + suffixe;
}

QString nom_propose_question(const QString &question)
{
    QStringList mots;
    QString mot;
    // Only words of three characters or more count toward the four: "Où est le chat ?" gives "est
    // chat".
    const auto prend = [&] {
        if (mot.size() >= 3 && mots.size() < 4)
            mots << mot;
        mot.clear();
    };
    for (const QChar c : question) {
        if (c.isLetterOrNumber())
            mot += c;
        else
            prend();
    }
    // Takes the last word when the question ends on a letter or digit.
    prend();
    return mots.isEmpty() ? QStringLiteral("image") : mots.join(QLatin1Char(' '));
}

} // namespace kav

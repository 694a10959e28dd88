/*
 * Finds the characters of a text that Windows-1252 cannot encode, suggests plain replacements for
 * them and builds the French messages that name them. hors_1252 walks the UTF-16 units and joins
 * surrogate pairs. It asks tient_en_1252 about each code point and records each one that does not
 * fit, with remplacement_1252's answer. A combining accent is merged with the letter before it
 * when the two compose into a letter of the code page. remplace_1252, nom_sur_1252 and refus_1252
 * all work from that list, and designe_caractere formats its entries for messages.
 */
#include "horscodage.h"

#include "codage1252.h"

#include <QCoreApplication>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(HorsCodage)
};

} // namespace

namespace {

bool marqueCombinee(char32_t code)
{
    // An accent typed apart from its letter, such as U+0301 after "e", is in one of these three
    // categories; hors_1252 tries to merge only such marks with the letter before them.
    const auto c = QChar::category(code);
    return c == QChar::Mark_NonSpacing || c == QChar::Mark_SpacingCombining
           || c == QChar::Mark_Enclosing;
}

QString unites(char32_t code)
{
    // Builds the string of one code point, one unit or a surrogate pair; here it is used for
    // full-width forms shifted down to ASCII.
    return QString::fromUcs4(&code, 1);
}

// French names of the characters a teacher is most likely to type or paste.
QString nomFrancais(char32_t code)
{
    switch (code) {
    case 0x2212: return Textes::tr("signe moins");
    case 0x2264: return Textes::tr("inférieur ou égal");
    case 0x2265: return Textes::tr("supérieur ou égal");
    case 0x2260: return Textes::tr("différent de");
    case 0x2248: return Textes::tr("environ égal");
    case 0x221A: return Textes::tr("racine carrée");
    case 0x221E: return Textes::tr("infini");
    case 0x03C0: return Textes::tr("pi");
    case 0x2211: return Textes::tr("somme");
    case 0x2208: return Textes::tr("appartient à");
    case 0x2190:
    case 0x2192:
    case 0x2191:
    case 0x2193: return Textes::tr("flèche");
    case 0x21D2: return Textes::tr("implique");
    case 0x2009: return Textes::tr("espace fine");
    case 0x202F: return Textes::tr("espace fine insécable");
    case 0x2007: return Textes::tr("espace insécable");
    case 0x200B: return Textes::tr("espace de largeur nulle");
    case 0x2060:
    case 0x200C:
    case 0x200D:
    case 0xFEFF: return Textes::tr("marque invisible");
    case 0x2010: return Textes::tr("trait d'union");
    case 0x2011: return Textes::tr("trait d'union insécable");
    case 0x2015: return Textes::tr("barre horizontale");
    case 0x2032: return Textes::tr("prime");
    case 0x2033: return Textes::tr("double prime");
    case 0x201B:
    case 0x02BC: return Textes::tr("apostrophe");
    case 0x201F: return Textes::tr("guillemet");
    case 0x2215: return Textes::tr("barre de division");
    case 0x2044: return Textes::tr("barre de fraction");
    case 0x2217: return Textes::tr("astérisque");
    case 0x22C5:
    case 0x2219: return Textes::tr("point de multiplication");
    case 0xFB01: return Textes::tr("ligature fi");
    case 0xFB02: return Textes::tr("ligature fl");
    default: break;
    }
    // Reached only by codes the switch did not name, such as U+2001; any other code gets an empty
    // name, and designe_caractere then shows only its U+ number.
    if (code >= 0x2000 && code <= 0x200A)
        return Textes::tr("espace");
    if (marqueCombinee(code))
        return Textes::tr("accent séparé de sa lettre");
    return QString();
}

} // namespace

bool tient_en_1252(char32_t code)
{
    // A code above U+FFFF cannot be held in the single QChar built below, and a surrogate half on
    // its own is never accepted.
    if (code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    // The one table of the code page, through its encoder.
    return code == U'?' || encode1252(QString(QChar(char16_t(code)))) != "?";
}

std::optional<QString> remplacement_1252(char32_t code)
{
    switch (code) {
    // Dashes and minus signs.
    case 0x2212: case 0x2010: case 0x2011: case 0x2012: case 0x2043: case 0xFE63:
        return QStringLiteral("-");
    case 0x2015:
        return QString(QChar(0x2014));
    // Apostrophes, primes and quotes that the code page lacks (it has ‘ ’ “ ”).
    case 0x201B: case 0x2032: case 0x2035: case 0x02BC: case 0x02B9: case 0x02BB:
        return QStringLiteral("'");
    case 0x201F: case 0x2033: case 0x2036: case 0x02BA:
        return QStringLiteral("\"");
    // Leaders (the code page has "…").
    case 0x2024:
        return QStringLiteral(".");
    case 0x2025:
        return QStringLiteral("..");
    // Spaces: the narrow and figure no-break spaces keep the no-break space.
    case 0x202F: case 0x2007:
        return QString(QChar(0x00A0));
    case 0x205F: case 0x3000: case 0x2028: case 0x2029:
        return QStringLiteral(" ");
    // Invisible characters.
    case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF:
        return QString();
    // Operators with a plain look-alike.
    case 0x2215: case 0x2044:
        return QStringLiteral("/");
    case 0x2217:
        return QStringLiteral("*");
    case 0x2219: case 0x22C5:
        return QString(QChar(0x00B7));
    case 0x2236:
        return QStringLiteral(":");
    // Ligatures pasted from a PDF.
    case 0xFB00: return QStringLiteral("ff");
    case 0xFB01: return QStringLiteral("fi");
    case 0xFB02: return QStringLiteral("fl");
    case 0xFB03: return QStringLiteral("ffi");
    case 0xFB04: return QStringLiteral("ffl");
    case 0xFB05: case 0xFB06: return QStringLiteral("st");
    default:
        break;
    }
    // Reached only by codes that no case above took; the spaces U+2000 to U+200A all become a
    // plain space.
    if (code >= 0x2000 && code <= 0x200A)
        return QStringLiteral(" ");
    // Full-width forms of ASCII.
    if (code >= 0xFF01 && code <= 0xFF5E)
        return unites(code - 0xFEE0);
    return std::nullopt;
}

QList<CaractereHorsCodage> hors_1252(const QString &texte)
{
    QList<CaractereHorsCodage> trouves;
    const qsizetype n = texte.size();
    qsizetype finPrecedent = 0; // end of the last character reported
    for (qsizetype i = 0; i < n;) {
        const QChar c = texte.at(i);
        char32_t code = c.unicode();
        qsizetype longueur = 1;
        // A high surrogate followed by a low one is a single code point of two units; a lone
        // surrogate stays one unit, and tient_en_1252 refuses it.
        if (c.isHighSurrogate() && i + 1 < n && texte.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, texte.at(i + 1));
            longueur = 2;
        }
        if (tient_en_1252(code)) {
            i += longueur;
            continue;
        }
        CaractereHorsCodage h;
        h.position = i;
        h.longueur = longueur;
        h.code = code;
        h.texte = texte.mid(i, longueur);
        h.remplacement = remplacement_1252(code);
        // An accent typed apart from its letter: the two together may be a
        // letter of the code page.
        if (marqueCombinee(code) && i > finPrecedent && i > 0) {
            const QString lettre = (texte.mid(i - 1, 1) + h.texte).normalized(QString::NormalizationForm_C);
            // NFC has to give exactly one unit that the code page holds: "e" and U+0301 give "é",
            // while "q" and U+0301 stay two units and the accent is reported alone.
            if (lettre.size() == 1 && tient_en_1252(lettre.at(0).unicode())) {
                h.position = i - 1;
                h.longueur = longueur + 1;
                h.texte = texte.mid(i - 1, h.longueur);
                h.remplacement = lettre;
            }
        }
        trouves.append(h);
        i += longueur;
        finPrecedent = i;
    }
    return trouves;
}

QString remplace_1252(const QString &texte)
{
    QString resultat;
    qsizetype depuis = 0;
    for (const CaractereHorsCodage &h : hors_1252(texte)) {
        // The entries come in order and never overlap, so the text between them is copied as it
        // is, and an entry with no replacement keeps its own units.
        resultat += texte.mid(depuis, h.position - depuis);
        resultat += h.remplacement ? *h.remplacement : h.texte;
        depuis = h.position + h.longueur;
    }
    return resultat + texte.mid(depuis);
}

QString designe_caractere(const CaractereHorsCodage &caractere)
{
    // At least four hex digits, then upper case: 0x3C0 gives "U+03C0" and 0x1F600 gives "U+1F600".
    const QString code = QStringLiteral("U+%1")
                             .arg(uint(caractere.code), 4, 16, QLatin1Char('0'))
                             .toUpper();
    const QString nom = nomFrancais(caractere.code);
    return Textes::tr("« ") + caractere.texte + Textes::tr(" » (")
           + (nom.isEmpty() ? code : nom + QStringLiteral(", ") + code) + QLatin1Char(')');
}

QString designe_remplacement(const QString &remplacement)
{
    // An empty replacement, a space or a no-break space would be invisible between guillemets, so
    // these are named in words.
    if (remplacement.isEmpty())
        return Textes::tr("rien");
    if (remplacement == QLatin1String(" "))
        return Textes::tr("une espace");
    if (remplacement == QString(QChar(0x00A0)))
        return Textes::tr("une espace insécable");
    return Textes::tr("« ") + remplacement + Textes::tr(" »");
}

QString nom_sur_1252(const QString &nom)
{
    QString resultat;
    qsizetype depuis = 0;
    for (const CaractereHorsCodage &h : hors_1252(nom)) {
        resultat += nom.mid(depuis, h.position - depuis);
        // Unlike remplace_1252, a character with no plain replacement is not kept but becomes "_",
        // so every character found is replaced.
        resultat += h.remplacement ? *h.remplacement : QStringLiteral("_");
        depuis = h.position + h.longueur;
    }
    return resultat + nom.mid(depuis);
}

QString refus_1252(const QStringList &lignes)
{
    QStringList vus;
    QStringList noms;
    for (const QString &ligne : lignes) {
        for (const CaractereHorsCodage &h : hors_1252(ligne)) {
            // Each distinct character is named once, in the order it is first met across all the
            // lines; vus is a list, so each check is linear in the characters already seen.
            if (vus.contains(h.texte))
                continue;
            vus.append(h.texte);
            noms.append(designe_caractere(h));
        }
    }
    if (noms.isEmpty())
        return QString();
    // Singular or plural wording follows the number of distinct characters named.
    return Textes::tr("Le codage Windows-1252 des fichiers ne peut pas garder ")
           + (noms.size() == 1 ? Textes::tr("ce caractère : ") : Textes::tr("ces caractères : "))
           + noms.join(QStringLiteral(", ")) + Textes::tr(". Rien n'a été écrit.");
}

} // namespace kav

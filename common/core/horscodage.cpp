#include "horscodage.h"

#include "codage1252.h"

namespace kav {

namespace {

bool marqueCombinee(char32_t code)
{
    const auto c = QChar::category(code);
    return c == QChar::Mark_NonSpacing || c == QChar::Mark_SpacingCombining
           || c == QChar::Mark_Enclosing;
}

QString unites(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

// French names of the characters a teacher is most likely to type or paste.
QString nomFrancais(char32_t code)
{
    switch (code) {
    case 0x2212: return QStringLiteral("signe moins");
    case 0x2264: return QStringLiteral("inférieur ou égal");
    case 0x2265: return QStringLiteral("supérieur ou égal");
    case 0x2260: return QStringLiteral("différent de");
    case 0x2248: return QStringLiteral("environ égal");
    case 0x221A: return QStringLiteral("racine carrée");
    case 0x221E: return QStringLiteral("infini");
    case 0x03C0: return QStringLiteral("pi");
    case 0x2211: return QStringLiteral("somme");
    case 0x2208: return QStringLiteral("appartient à");
    case 0x2190:
    case 0x2192:
    case 0x2191:
    case 0x2193: return QStringLiteral("flèche");
    case 0x21D2: return QStringLiteral("implique");
    case 0x2009: return QStringLiteral("espace fine");
    case 0x202F: return QStringLiteral("espace fine insécable");
    case 0x2007: return QStringLiteral("espace insécable");
    case 0x200B: return QStringLiteral("espace de largeur nulle");
    case 0x2060:
    case 0x200C:
    case 0x200D:
    case 0xFEFF: return QStringLiteral("marque invisible");
    case 0x2010: return QStringLiteral("trait d'union");
    case 0x2011: return QStringLiteral("trait d'union insécable");
    case 0x2015: return QStringLiteral("barre horizontale");
    case 0x2032: return QStringLiteral("prime");
    case 0x2033: return QStringLiteral("double prime");
    case 0x201B:
    case 0x02BC: return QStringLiteral("apostrophe");
    case 0x201F: return QStringLiteral("guillemet");
    case 0x2215: return QStringLiteral("barre de division");
    case 0x2044: return QStringLiteral("barre de fraction");
    case 0x2217: return QStringLiteral("astérisque");
    case 0x22C5:
    case 0x2219: return QStringLiteral("point de multiplication");
    case 0xFB01: return QStringLiteral("ligature fi");
    case 0xFB02: return QStringLiteral("ligature fl");
    default: break;
    }
    if (code >= 0x2000 && code <= 0x200A)
        return QStringLiteral("espace");
    if (marqueCombinee(code))
        return QStringLiteral("accent séparé de sa lettre");
    return QString();
}

} // namespace

bool tient_en_1252(char32_t code)
{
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
        resultat += texte.mid(depuis, h.position - depuis);
        resultat += h.remplacement ? *h.remplacement : h.texte;
        depuis = h.position + h.longueur;
    }
    return resultat + texte.mid(depuis);
}

QString designe_caractere(const CaractereHorsCodage &caractere)
{
    const QString code = QStringLiteral("U+%1")
                             .arg(uint(caractere.code), 4, 16, QLatin1Char('0'))
                             .toUpper();
    const QString nom = nomFrancais(caractere.code);
    return QStringLiteral("« ") + caractere.texte + QStringLiteral(" » (")
           + (nom.isEmpty() ? code : nom + QStringLiteral(", ") + code) + QLatin1Char(')');
}

QString designe_remplacement(const QString &remplacement)
{
    if (remplacement.isEmpty())
        return QStringLiteral("rien");
    if (remplacement == QLatin1String(" "))
        return QStringLiteral("une espace");
    if (remplacement == QString(QChar(0x00A0)))
        return QStringLiteral("une espace insécable");
    return QStringLiteral("« ") + remplacement + QStringLiteral(" »");
}

QString nom_sur_1252(const QString &nom)
{
    QString resultat;
    qsizetype depuis = 0;
    for (const CaractereHorsCodage &h : hors_1252(nom)) {
        resultat += nom.mid(depuis, h.position - depuis);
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
            if (vus.contains(h.texte))
                continue;
            vus.append(h.texte);
            noms.append(designe_caractere(h));
        }
    }
    if (noms.isEmpty())
        return QString();
    return QStringLiteral("Le codage Windows-1252 des fichiers ne peut pas garder ")
           + (noms.size() == 1 ? QStringLiteral("ce caractère : ") : QStringLiteral("ces caractères : "))
           + noms.join(QStringLiteral(", ")) + QStringLiteral(". Rien n'a été écrit.");
}

} // namespace kav

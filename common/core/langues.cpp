/*
 * Builds the list of languages a theme's texts may be written in from a fixed table of codes,
 * source names, voices and adjectives, translated into the interface language the first time that
 * language asks for it. langues() keeps one list per interface language in a static map, and the
 * other lookups all go through it: langue() returns a pointer into that list, and code_langue()
 * turns any input into a stored code.
 */
#include "langues.h"

#include "langueinterface.h"

#include <QCoreApplication>

#include <map>

namespace kav {

namespace {

// One row of the table: the code stored in a descriptor, the speech engine's voice, and the name
// and adjective as untranslated source texts marked for the "Langues" context.
struct LigneLangue
{
    const char *code;
    const char *nom;
    const char *voix;
    const char *adjectif;
};

// French first, then by their French names.
const LigneLangue kLangues[] = {
    {"fr", QT_TRANSLATE_NOOP("Langues", "Français"), "fr",
     QT_TRANSLATE_NOOP("Langues", "française")},
    {"de", QT_TRANSLATE_NOOP("Langues", "Allemand"), "de",
     QT_TRANSLATE_NOOP("Langues", "allemande")},
    {"en", QT_TRANSLATE_NOOP("Langues", "Anglais"), "en",
     QT_TRANSLATE_NOOP("Langues", "anglaise")},
    {"ar", QT_TRANSLATE_NOOP("Langues", "Arabe"), "ar",
     QT_TRANSLATE_NOOP("Langues", "arabe")},
    {"eu", QT_TRANSLATE_NOOP("Langues", "Basque"), "eu",
     QT_TRANSLATE_NOOP("Langues", "basque")},
    {"ca", QT_TRANSLATE_NOOP("Langues", "Catalan"), "ca",
     QT_TRANSLATE_NOOP("Langues", "catalane")},
    // The voice "cmn" reads Mandarin written in Chinese characters.
    {"zh", QT_TRANSLATE_NOOP("Langues", "Chinois"), "cmn",
     QT_TRANSLATE_NOOP("Langues", "chinoise")},
    {"es", QT_TRANSLATE_NOOP("Langues", "Espagnol"), "es",
     QT_TRANSLATE_NOOP("Langues", "espagnole")},
    {"grc", QT_TRANSLATE_NOOP("Langues", "Grec ancien"), "grc",
     QT_TRANSLATE_NOOP("Langues", "grecque ancienne")},
    {"el", QT_TRANSLATE_NOOP("Langues", "Grec moderne"), "el",
     QT_TRANSLATE_NOOP("Langues", "grecque")},
    {"he", QT_TRANSLATE_NOOP("Langues", "Hébreu"), "he",
     QT_TRANSLATE_NOOP("Langues", "hébraïque")},
    {"it", QT_TRANSLATE_NOOP("Langues", "Italien"), "it",
     QT_TRANSLATE_NOOP("Langues", "italienne")},
    {"ja", QT_TRANSLATE_NOOP("Langues", "Japonais"), "ja",
     QT_TRANSLATE_NOOP("Langues", "japonaise")},
    {"la", QT_TRANSLATE_NOOP("Langues", "Latin"), "la",
     QT_TRANSLATE_NOOP("Langues", "latine")},
    {"nl", QT_TRANSLATE_NOOP("Langues", "Néerlandais"), "nl",
     QT_TRANSLATE_NOOP("Langues", "néerlandaise")},
    {"pl", QT_TRANSLATE_NOOP("Langues", "Polonais"), "pl",
     QT_TRANSLATE_NOOP("Langues", "polonaise")},
    {"pt", QT_TRANSLATE_NOOP("Langues", "Portugais"), "pt",
     QT_TRANSLATE_NOOP("Langues", "portugaise")},
    {"ru", QT_TRANSLATE_NOOP("Langues", "Russe"), "ru",
     QT_TRANSLATE_NOOP("Langues", "russe")},
    {"tr", QT_TRANSLATE_NOOP("Langues", "Turc"), "tr",
     QT_TRANSLATE_NOOP("Langues", "turque")},
    {"vi", QT_TRANSLATE_NOOP("Langues", "Vietnamien"), "vi",
     QT_TRANSLATE_NOOP("Langues", "vietnamienne")},
};

} // namespace

const QList<Langue> &langues()
{
    // The names in the interface language: one list per language, made the
    // first time it is asked for, so that a pointer given by langue() stays
    // good.
    static std::map<QString, QList<Langue>> listes;
    // operator[] creates an empty list the first time a language is asked for; std::map keeps each
    // value at one address while other keys are inserted, so a pointer into the "fr" list stays
    // good after the "en" list is added.
    QList<Langue> &liste = listes[langue_interface()];
    // Filled only while empty, in the table's order, so a later call returns the same list
    // unchanged and pointers into it stay valid.
    if (liste.isEmpty()) {
        for (const LigneLangue &l : kLangues)
            liste.append({QString::fromLatin1(l.code), QCoreApplication::translate("Langues", l.nom),
                          QString::fromLatin1(l.voix),
                          QCoreApplication::translate("Langues", l.adjectif)});
    }
    return liste;
}

QString nom_de_langue_dans_phrase(const QString &nom)
{
    // Only French lowers the name: "Anglais" becomes "anglais", while "English" is kept as it is.
    return langue_interface() == QLatin1String("fr") ? nom.toLower() : nom;
}

const Langue *langue(const QString &code)
{
    // " EN " becomes "en" before the comparison; every code in the table is in small letters.
    const QString c = code.trimmed().toLower();
    for (const Langue &l : langues())
        if (l.code == c)
            return &l;
    return nullptr;
}

QString code_langue(const QString &code)
{
    const Langue *l = langue(code);
    // " De" gives "de"; "xx" or a blank gives French through the null pointer.
    return l ? l->code : langueFrancaise();
}

} // namespace kav

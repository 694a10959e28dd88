#include "langueinterface.h"

#include <QtGlobal>

namespace kav {

namespace {

QString &choisie()
{
    static QString langue;
    return langue;
}

// "en_GB.UTF-8", "en", "fr_FR@euro" -> "en", "en", "fr"; empty for anything
// else, so that the next variable is asked.
QString code_de(const QString &locale)
{
    const QString l = locale.trimmed().toLower();
    if (l.isEmpty() || l == QLatin1String("c") || l == QLatin1String("posix")
        || l.startsWith(QLatin1String("c.")))
        return {};
    const QString code = l.section(QLatin1Char('_'), 0, 0)
                             .section(QLatin1Char('.'), 0, 0)
                             .section(QLatin1Char('@'), 0, 0);
    return langues_interface().contains(code) ? code : QString();
}

} // namespace

QStringList langues_interface()
{
    return {QStringLiteral("fr"), QStringLiteral("en")};
}

QString langue_systeme(const QString &language, const QString &lcAll,
                       const QString &lcMessages, const QString &lang)
{
    // The first locale that is set decides, as the C library does: a French
    // LC_ALL over an English LANG is French.
    QString locale;
    for (const QString &v : {lcAll, lcMessages, lang}) {
        if (!v.trimmed().isEmpty()) {
            locale = v;
            break;
        }
    }
    const QString l = locale.trimmed().toLower();
    const bool neutre = l == QLatin1String("c") || l == QLatin1String("posix")
                        || l.startsWith(QLatin1String("c."));
    // LANGUAGE ranks the preferences, but like gettext we ignore it under a
    // "C" locale, which asks for the untranslated texts.
    if (!neutre) {
        for (const QString &choix : language.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString code = code_de(choix);
            if (!code.isEmpty())
                return code;
        }
    }
    const QString code = code_de(locale);
    return code.isEmpty() ? QStringLiteral("fr") : code;
}

QString langue_interface()
{
    QString &langue = choisie();
    if (langue.isEmpty())
        langue = langue_systeme(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                                qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
    return langue;
}

bool fixe_langue_interface(const QString &code)
{
    const QString c = code.trimmed().toLower();
    if (!langues_interface().contains(c))
        return false;
    choisie() = c;
    return true;
}

} // namespace kav

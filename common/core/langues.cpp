#include "langues.h"

namespace kav {

const QList<Langue> &langues()
{
    static const QList<Langue> liste = {
        {QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("fr"), QStringLiteral("française")},
        {QStringLiteral("de"), QStringLiteral("Allemand"), QStringLiteral("de"), QStringLiteral("allemande")},
        {QStringLiteral("en"), QStringLiteral("Anglais"), QStringLiteral("en"), QStringLiteral("anglaise")},
        {QStringLiteral("ar"), QStringLiteral("Arabe"), QStringLiteral("ar"), QStringLiteral("arabe")},
        {QStringLiteral("eu"), QStringLiteral("Basque"), QStringLiteral("eu"), QStringLiteral("basque")},
        {QStringLiteral("ca"), QStringLiteral("Catalan"), QStringLiteral("ca"), QStringLiteral("catalane")},
        // The voice "cmn" reads Mandarin written in Chinese characters.
        {QStringLiteral("zh"), QStringLiteral("Chinois"), QStringLiteral("cmn"), QStringLiteral("chinoise")},
        {QStringLiteral("es"), QStringLiteral("Espagnol"), QStringLiteral("es"), QStringLiteral("espagnole")},
        {QStringLiteral("grc"), QStringLiteral("Grec ancien"), QStringLiteral("grc"), QStringLiteral("grecque ancienne")},
        {QStringLiteral("el"), QStringLiteral("Grec moderne"), QStringLiteral("el"), QStringLiteral("grecque")},
        {QStringLiteral("he"), QStringLiteral("Hébreu"), QStringLiteral("he"), QStringLiteral("hébraïque")},
        {QStringLiteral("it"), QStringLiteral("Italien"), QStringLiteral("it"), QStringLiteral("italienne")},
        {QStringLiteral("ja"), QStringLiteral("Japonais"), QStringLiteral("ja"), QStringLiteral("japonaise")},
        {QStringLiteral("la"), QStringLiteral("Latin"), QStringLiteral("la"), QStringLiteral("latine")},
        {QStringLiteral("nl"), QStringLiteral("Néerlandais"), QStringLiteral("nl"), QStringLiteral("néerlandaise")},
        {QStringLiteral("pl"), QStringLiteral("Polonais"), QStringLiteral("pl"), QStringLiteral("polonaise")},
        {QStringLiteral("pt"), QStringLiteral("Portugais"), QStringLiteral("pt"), QStringLiteral("portugaise")},
        {QStringLiteral("ru"), QStringLiteral("Russe"), QStringLiteral("ru"), QStringLiteral("russe")},
        {QStringLiteral("tr"), QStringLiteral("Turc"), QStringLiteral("tr"), QStringLiteral("turque")},
        {QStringLiteral("vi"), QStringLiteral("Vietnamien"), QStringLiteral("vi"), QStringLiteral("vietnamienne")},
    };
    return liste;
}

const Langue *langue(const QString &code)
{
    const QString c = code.trimmed().toLower();
    for (const Langue &l : langues())
        if (l.code == c)
            return &l;
    return nullptr;
}

QString code_langue(const QString &code)
{
    const Langue *l = langue(code);
    return l ? l->code : langueFrancaise();
}

} // namespace kav

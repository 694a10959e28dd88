#include "typographie.h"

namespace kav {

namespace {

constexpr QChar kInsecable(0x00A0);

bool signe_colle_avant(QChar c)
{
    return c == QLatin1Char('?') || c == QLatin1Char('!') || c == QLatin1Char(':')
           || c == QLatin1Char(';') || c == QChar(0x00BB);
}

} // namespace

QString espaces_insecables(const QString &texte)
{
    QString t = texte;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (t.at(i) == QChar(0x00AB)) {
            // The spaces after the opening guillemet, up to the word.
            for (qsizetype j = i + 1; j < n && t.at(j) == QLatin1Char(' '); ++j)
                t[j] = kInsecable;
        } else if (signe_colle_avant(t.at(i))) {
            // The spaces before the sign, back to the word.
            for (qsizetype j = i - 1; j >= 0 && t.at(j) == QLatin1Char(' '); --j)
                t[j] = kInsecable;
        }
    }
    return t;
}

} // namespace kav

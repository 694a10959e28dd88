/*
 * Finds the stretch of a 16-bit recording that holds sound and trims the quiet around it, and
 * builds, recognises and reads the numbers of recording and questionnaire file names.
 */
#include "enregistrement.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kav {

BornesSon bornes_sans_silence(const QVector<qint16> &e, int frequence, double seuilDbfs, int margeMs)
{
    // Threshold in sample units, rounded up: -45 dBFS gives 32768 × 10^-2.25 ≈ 184.3, so 185.
    const int seuil = static_cast<int>(std::ceil(32768.0 * std::pow(10.0, seuilDbfs / 20.0)));
    const auto fort = [seuil](qint16 s) { return std::abs(int(s)) >= seuil; };
    const auto premier = std::find_if(e.cbegin(), e.cend(), fort);
    if (premier == e.cend())
        return {};
    const auto dernier = std::find_if(e.crbegin(), e.crend(), fort);
    // Margin in samples, with negative values counted as zero: 44100 Hz and 100 ms give 4410.
    const qsizetype marge = qsizetype(std::max(frequence, 0)) * std::max(margeMs, 0) / 1000;
    BornesSon b;
    b.debut = std::max<qsizetype>(0, (premier - e.cbegin()) - marge);
    // crend() minus the reverse iterator is the last loud sample's index plus one.
    b.fin = std::min<qsizetype>(e.size(), (e.crend() - dernier) + marge);
    return b;
}

QVector<qint16> rogne_silence(const QVector<qint16> &e, int frequence, double seuilDbfs, int margeMs)
{
    const BornesSon b = bornes_sans_silence(e, frequence, seuilDbfs, margeMs);
    // Empty bounds (0, 0) give an empty vector.
    return e.mid(b.debut, b.fin - b.debut);
}

QString nom_enregistrement(int questionnaire, int question, const QString &suffixe)
{
    return QStringLiteral("S%1_Q%2%3.WAV")
        .arg(questionnaire, 2, 10, QLatin1Char('0'))
        .arg(question, 3, 10, QLatin1Char('0'))
        .arg(suffixe);
}

bool est_lecture_de_question(const QString &nomSon)
{
    // Accepts a two- or three-digit questionnaire and an optional take number written as "_2",
    // "-2", "(2)" or " (2)".
    static const QRegularExpression lecture(QStringLiteral("^S\\d{2,3}_Q\\d{3}(?:[_-]\\d{1,3}| ?\\(\\d{1,3}\\))?\\.WAV$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Both kinds of separator are cut, so a Windows or a Unix path gives the bare name.
    const QString nom = nomSon.trimmed().section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    return lecture.match(nom).hasMatch();
}

int numero_questionnaire(const QString &chemin)
{
    static const QRegularExpression serie(QStringLiteral("SERIE_(\\d{1,3})\\.TXT$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = serie.match(chemin);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace kav

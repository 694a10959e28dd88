#pragma once

#include <QVector>

#include <algorithm>
#include <cmath>

namespace kav::essai {

// How loud speech is, 10 ms after 10 ms: what stays of a text said by one
// voice through a sound server's resampling, and differs from the same text
// said by a voice of another language.
inline QVector<double> enveloppe(const QVector<qint16> &e, int frequence)
{
    const int trame = std::max(1, frequence / 100);
    QVector<double> v;
    for (qsizetype i = 0; i + trame <= e.size(); i += trame) {
        double somme = 0;
        for (qsizetype j = i; j < i + trame; ++j)
            somme += double(e[j]) * e[j];
        v.append(std::sqrt(somme / trame));
    }
    return v;
}

// The best correlation (-1 to 1) of two envelopes, one slid over the other
// by up to `decalage` frames; the overlap counts as the longer's length, so
// that a much shorter or longer sound never looks alike.
inline double ressemblance(const QVector<double> &a, const QVector<double> &b, int decalage = 30)
{
    const qsizetype n = std::max(a.size(), b.size());
    if (n == 0)
        return 0;
    auto moyenne = [n](const QVector<double> &v) {
        double s = 0;
        for (double x : v)
            s += x;
        return s / double(n);
    };
    const double ma = moyenne(a);
    const double mb = moyenne(b);
    double meilleure = -1;
    for (int d = -decalage; d <= decalage; ++d) {
        double ab = 0, aa = 0, bb = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const qsizetype j = i + d;
            const double x = (i < a.size() ? a[i] : 0.0) - ma;
            const double y = (j >= 0 && j < b.size() ? b[j] : 0.0) - mb;
            ab += x * y;
            aa += x * x;
            bb += y * y;
        }
        if (aa > 0 && bb > 0)
            meilleure = std::max(meilleure, ab / std::sqrt(aa * bb));
    }
    return meilleure;
}

} // namespace kav::essai

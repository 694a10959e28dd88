#pragma once

// The data tree the benchmarks measure: one theme whose questionnaires name
// their pictures in small letters while the files are in capitals, as names
// typed on a system that ignores case look. Made once per size, in a
// temporary folder removed when the program ends.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace kav::bench {

inline void ecrit(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        qFatal("cannot write %s", qPrintable(chemin));
}

inline QByteArray nom_image(int i)
{
    return QByteArray("IMG") + QByteArray::number(i).rightJustified(5, '0') + ".BMP";
}

// A 200-question block list: each block names a picture and a help picture
// of the folder (in small letters), going round the `medias` files.
inline QByteArray questionnaire(int numero, int questions, int medias)
{
    QByteArray o = QByteArray::number(questions).rightJustified(3, '0') + "\r\n";
    o += "Questionnaire " + QByteArray::number(numero) + "\r\n";
    for (int q = 0; q < questions; ++q) {
        const int n = numero * questions + q;
        o += "Combien font " + QByteArray::number(q) + " et " + QByteArray::number(numero)
             + " ?\r\n";
        o += QByteArray::number(q + numero) + "\r\n";
        for (int r = 1; r < 5; ++r)
            o += QByteArray::number(q + numero + r) + "\r\n";
        o += "@" + nom_image((2 * n) % medias).toLower() + "\r\n";
        o += "*Compte sur tes doigts.\r\n";
        o += "*@" + nom_image((2 * n + 1) % medias).toLower() + "\r\n";
        o += "&Il suffit d'ajouter.\r\n";
        o += "-----\r\n";
    }
    return o;
}

struct Arbre
{
    QTemporaryDir dossier;
    QString theme;     // ends with '/'
    QString questions; // the QUESTION folder, ends with '/'
    QString images;    // the IMAGES folder, ends with '/'
};

// The tree of `medias` pictures and `series` questionnaires of `questions`
// blocks, made on first use.
inline const Arbre &arbre(int medias, int series, int questions = 200)
{
    static QMap<std::pair<int, int>, std::shared_ptr<Arbre>> arbres;
    auto &a = arbres[{medias, series}];
    if (a)
        return *a;
    a = std::make_shared<Arbre>();
    a->theme = a->dossier.path() + QStringLiteral("/themes/BENCH/");
    a->questions = a->theme + QStringLiteral("QUESTION/");
    a->images = a->theme + QStringLiteral("IMAGES/");
    QDir().mkpath(a->questions);
    QDir().mkpath(a->images);
    QDir().mkpath(a->theme + QStringLiteral("SON/"));
    ecrit(a->theme + QStringLiteral("DESCR.TXT"), "Banc d'essai\r\nKavrilo\r\n0\r\n");
    for (int i = 0; i < medias; ++i)
        ecrit(a->images + QString::fromLatin1(nom_image(i)), "BM");
    for (int s = 1; s <= series; ++s)
        ecrit(a->questions + QStringLiteral("SERIE_")
                  + QString::number(s).rightJustified(2, QLatin1Char('0'))
                  + QStringLiteral(".TXT"),
              questionnaire(s, questions, medias));
    return *a;
}

} // namespace kav::bench

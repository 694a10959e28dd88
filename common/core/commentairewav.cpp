/*
 * Writes and reads the text a voice speaks, stored as the ICMT entry of a LIST/INFO chunk in a
 * RIFF WAVE file. wav_avec_commentaire rebuilds the file in memory: it copies every other chunk,
 * drops old LIST/INFO chunks and appends a new one at the end. commentaire_wav seeks from one
 * chunk header to the next and reads only a LIST/INFO chunk's body. voix_perimee compares the two
 * texts after texte_parle has evened out both.
 */
#include "commentairewav.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

namespace kav {

namespace {

// The chunk walks stop after this many chunks, whatever the file holds.
constexpr int kMorceauxMax = 4096;
// A comment longer than this is no text of a question.
constexpr quint32 kCommentaireMax = 1024 * 1024;

quint32 lit32(const char *p)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(p));
}

void ajoute32(QByteArray &o, quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, reinterpret_cast<uchar *>(b));
    o.append(b, 4);
}

bool estListeInfo(const QByteArray &wav, qsizetype position, quint32 taille)
{
    return wav.mid(position, 4) == "LIST" && taille >= 4 && wav.mid(position + 8, 4) == "INFO";
}

} // namespace

QByteArray wav_avec_commentaire(const QByteArray &wav, const QString &texte)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return wav;
    QByteArray sortie = wav.left(12);
    qsizetype position = 12;
    for (int n = 0; n < kMorceauxMax && position + 8 <= wav.size(); ++n) {
        const quint32 taille = lit32(wav.constData() + position + 4);
        // A chunk takes its 8 header bytes, its size, and one pad byte when the size is odd. A
        // size claiming more than the data holds is cut at the end, which also ends the walk;
        // fewer than 8 trailing bytes are dropped.
        const qint64 fin = std::min<qint64>(position + 8 + qint64(taille) + (taille & 1), wav.size());
        if (!estListeInfo(wav, position, taille))
            sortie.append(wav.mid(position, fin - position));
        position = fin;
    }
    // A last chunk cut short of its pad byte gets it back.
    if (sortie.size() & 1)
        sortie.append('\0');
    // For "Bonjour" (7 bytes) the comment is 8 bytes with its NUL and needs no pad. ICMT gives 8,
    // the INFO list is 4 + 8 + 8 = 20 bytes, and the RIFF size is then recomputed as the output
    // less 8.
    QByteArray commentaire = texte.toUtf8().left(kCommentaireMax);
    commentaire.append('\0');
    if (commentaire.size() & 1)
        commentaire.append('\0');
    QByteArray liste("INFO");
    liste.append("ICMT");
    ajoute32(liste, quint32(texte.toUtf8().left(kCommentaireMax).size() + 1));
    liste.append(commentaire);
    sortie.append("LIST");
    ajoute32(sortie, quint32(liste.size()));
    sortie.append(liste);
    QByteArray taille;
    ajoute32(taille, quint32(sortie.size() - 8));
    sortie.replace(4, 4, taille);
    return sortie;
}

std::optional<QString> commentaire_wav(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray tete = f.read(12);
    if (tete.size() < 12 || !tete.startsWith("RIFF") || tete.mid(8, 4) != "WAVE")
        return std::nullopt;
    qint64 position = 12;
    for (int n = 0; n < kMorceauxMax && position + 8 <= f.size(); ++n) {
        if (!f.seek(position))
            break;
        const QByteArray entete = f.read(12);
        if (entete.size() < 8)
            break;
        const quint32 taille = lit32(entete.constData() + 4);
        // Only a LIST/INFO chunk no larger than the comment limit plus 64 bytes is read; other
        // chunks are passed over by seeking.
        if (entete.startsWith("LIST") && entete.mid(8, 4) == "INFO" && taille >= 4 && taille <= kCommentaireMax + 64) {
            const QByteArray info = f.read(taille - 4);
            qsizetype i = 0;
            while (i + 8 <= info.size()) {
                const quint32 t = lit32(info.constData() + i + 4);
                if (info.mid(i, 4) == "ICMT") {
                    // The text ends at the first NUL, which leaves out the terminator and pad
                    // written above. The first ICMT found is the one returned.
                    QByteArray texte = info.mid(i + 8, t);
                    const qsizetype zero = texte.indexOf('\0');
                    if (zero >= 0)
                        texte.truncate(zero);
                    return QString::fromUtf8(texte);
                }
                i += 8 + qsizetype(t) + (t & 1);
            }
        }
        position += 8 + qint64(taille) + (taille & 1);
    }
    return std::nullopt;
}

QString texte_parle(const QString &texte)
{
    QStringList lignes;
    for (const QString &l : texte.split(QLatin1Char('\n'))) {
        // trimmed() also drops the '\r' of CR LF, so "a \r\n\r\nb" gives "a\nb".
        const QString t = l.trimmed();
        if (!t.isEmpty())
            lignes.append(t);
    }
    return lignes.join(QLatin1Char('\n'));
}

bool voix_perimee(const QString &chemin, const QString &texte)
{
    const std::optional<QString> dit = commentaire_wav(chemin);
    return dit && texte_parle(*dit) != texte_parle(texte);
}

} // namespace kav

#include "formatwav.h"

#include "dossiers.h"
#include "fichiers.h"

#include <QFile>
#include <QIODevice>
#include <QString>
#include <QtEndian>

namespace kav {

namespace {

void ajoute16(QByteArray &o, quint16 v)
{
    o += static_cast<char>(v & 0xFF);
    o += static_cast<char>(v >> 8);
}

void ajoute32(QByteArray &o, quint32 v)
{
    ajoute16(o, static_cast<quint16>(v & 0xFFFF));
    ajoute16(o, static_cast<quint16>(v >> 16));
}


constexpr int kMorceauxMax = 4096;

quint16 u16(const QByteArray &o, int position)
{
    return qFromLittleEndian<quint16>(o.constData() + position);
}

quint32 u32(const QByteArray &o, int position)
{
    return qFromLittleEndian<quint32>(o.constData() + position);
}

} // namespace

bool EnteteWav::nonCompresse() const
{
    return format == Pcm || format == Flottant || format == ALaw || format == MuLaw;
}

EnteteWav lit_entete_wav(QIODevice &fichier)
{
    EnteteWav e;
    const QByteArray tete = fichier.read(12);
    if (tete.size() < 12 || !tete.startsWith("RIFF") || tete.mid(8, 4) != "WAVE")
        return e;
    const qint64 taille = fichier.size();
    bool format = false;
    for (int n = 0; n < kMorceauxMax && !fichier.atEnd(); ++n) {
        const QByteArray morceau = fichier.read(8);
        if (morceau.size() < 8)
            break;
        const QByteArray id = morceau.left(4);
        const quint32 longueur = u32(morceau, 4);
        const qint64 debut = fichier.pos();
        const qint64 reste = taille - debut;
        if (id == "fmt " && !format) {
            const QByteArray f = fichier.read(std::min<qint64>(longueur, 64));
            if (f.size() < 16)
                break;
            format = true;
            e.format = u16(f, 0);
            e.canaux = u16(f, 2);
            e.frequence = u32(f, 4);
            e.octetsParSeconde = u32(f, 8);
            e.alignement = u16(f, 12);
            e.bits = u16(f, 14);
            // The extensible header names the real format in the first two
            // bytes of its sub-format GUID.
            if (e.format == EnteteWav::Extensible && f.size() >= 26)
                e.format = u16(f, 24);
        } else if (id == "fact" && longueur >= 4) {
            const QByteArray f = fichier.read(4);
            if (f.size() == 4)
                e.echantillonsFact = u32(f, 0);
        } else if (id == "data") {
            // A size beyond the file, the streaming value 0xFFFFFFFF
            // included, is cut to what the file holds.
            e.octetsDonnees = std::min<qint64>(longueur, std::max<qint64>(reste, 0));
            e.debutDonnees = debut;
            break;
        }
        const qint64 suivant = debut + qint64(longueur) + (longueur & 1);
        if (suivant > taille || !fichier.seek(suivant))
            break;
    }
    e.lu = format && e.octetsDonnees >= 0;
    return e;
}

int duree_entete_wav(const EnteteWav &e)
{
    if (!e.lu)
        return -1;
    qint64 ms = -1;
    if (e.nonCompresse()) {
        // Samples stored one by one: a frame of alignement bytes for each
        // tick of the rate. The byte rate field says the same in a sound
        // header and stands in when the layout is missing.
        qint64 debit = qint64(e.alignement) * e.frequence;
        if (debit == 0)
            debit = e.octetsParSeconde;
        if (debit == 0)
            debit = qint64(e.frequence) * e.canaux * ((e.bits + 7) / 8);
        if (debit > 0)
            ms = e.octetsDonnees * 1000 / debit;
    } else {
        const qint64 parDebit = e.octetsParSeconde > 0 ? e.octetsDonnees * 1000 / e.octetsParSeconde : -1;
        if (e.echantillonsFact >= 0 && e.frequence > 0)
            ms = e.echantillonsFact * 1000 / e.frequence;
        // A sample count far beyond what the data can hold is damage.
        if (parDebit >= 0 && (ms < 0 || ms > 2 * parDebit + 1000))
            ms = parDebit;
    }
    if (ms < 0)
        return -1;
    // No format a teacher meets stores a second in less than a kilobyte: a
    // damaged rate never makes the game wait longer than that allows.
    ms = std::min(ms, e.octetsDonnees);
    return int(std::min<qint64>(ms, 24 * 3600 * 1000));
}

int duree_fichier_wav(const QString &chemin)
{
    if (chemin.isEmpty())
        return -1;
    QFile fichier(resoudre_chemin(chemin));
    if (!ouvre_fichier_ordinaire(fichier))
        return -1;
    return duree_entete_wav(lit_entete_wav(fichier));
}

QByteArray wav_pcm16(const QVector<qint16> &echantillons, int frequence, int canaux)
{
    const auto donnees = static_cast<quint32>(echantillons.size() * 2);
    QByteArray o;
    o.reserve(44 + static_cast<int>(donnees));
    o += "RIFF";
    ajoute32(o, 36 + donnees);
    o += "WAVEfmt ";
    ajoute32(o, 16);
    ajoute16(o, 1);
    ajoute16(o, static_cast<quint16>(canaux));
    ajoute32(o, static_cast<quint32>(frequence));
    ajoute32(o, static_cast<quint32>(frequence * canaux * 2));
    ajoute16(o, static_cast<quint16>(canaux * 2));
    ajoute16(o, 16);
    o += "data";
    ajoute32(o, donnees);
    // The samples' own bytes where the machine stores them little-endian,
    // as the file does: a 3-minute sound is 16 million bytes.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        o.append(reinterpret_cast<const char *>(echantillons.constData()), static_cast<qsizetype>(donnees));
    } else {
        for (const qint16 e : echantillons)
            ajoute16(o, static_cast<quint16>(e));
    }
    return o;
}

} // namespace kav

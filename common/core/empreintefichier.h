#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kav {

// What a file was like when the editor read it: whether it existed, its
// size, its time of last change and a hash of its bytes. A file whose
// empreinte differs at save time was changed by someone else meanwhile.
class EmpreinteFichier
{
public:
    EmpreinteFichier() = default;
    // One kept elsewhere (a recovery copy records the file its work began
    // from); hachage is the SHA-256 of the bytes.
    EmpreinteFichier(bool existe, qint64 taille, const QDateTime &modification, const QByteArray &hachage)
        : mExiste(existe), mTaille(taille), mModification(modification), mHachage(hachage)
    {
    }
    // The file as it is now (case-blind look-up).
    static EmpreinteFichier de(const QString &chemin);
    // The empreinte of bytes just read from or written to that file, so that
    // it matches what the editor holds, not a later change.
    static EmpreinteFichier de_octets(const QString &chemin, const QByteArray &octets);

    bool existe() const { return mExiste; }
    qint64 taille() const { return mTaille; }
    const QDateTime &modification() const { return mModification; }
    const QByteArray &hachage() const { return mHachage; }

    friend bool operator==(const EmpreinteFichier &a, const EmpreinteFichier &b)
    {
        return a.mExiste == b.mExiste && a.mTaille == b.mTaille
               && a.mModification == b.mModification && a.mHachage == b.mHachage;
    }
    friend bool operator!=(const EmpreinteFichier &a, const EmpreinteFichier &b) { return !(a == b); }

private:
    bool mExiste = false;
    qint64 mTaille = -1;
    QDateTime mModification;
    QByteArray mHachage;
};

} // namespace kav

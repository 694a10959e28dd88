#pragma once

#include <QDateTime>
#include <QString>

#include <QByteArray>

#include <memory>
#include <optional>

namespace kav {

class TourLocal;

// Who holds the lock of a file, as its lock file records it.
struct TitulaireVerrou
{
    QString utilisateur; // the account that took it; empty when not recorded
    QString poste;       // the computer's host name
    qint64 pid = 0;
    QString programme;   // the executable's name, as QLockFile records it
    QDateTime depuis;    // when the file was opened there (local time)
};

// A hidden lock file beside a file of the data tree (".SERIE_03.TXT.verrou"
// beside "SERIE_03.TXT"), held by the one editor that has the file open for
// writing. It holds the lines QLockFile writes (process id, program, host,
// machine and boot ids, so that older editors read it), plus the user name
// and the opening time that a teacher needs to know who to ask. Only the
// editor takes these locks; the game never looks at them.
//
// The lock file is made whole in one go (created only if absent, which a
// school's SMB server decides atomically) and closed at once: no handle stays
// open on it, since a share refuses to remove a file some handle holds, and
// it is never opened again for appending, which a share refuses outright
// (its FUSE client then fails everything on the share for a few seconds,
// saves included). Its time is renewed by path, and it is removed only by its
// holder, or, left behind, after being renamed aside and found unchanged;
// never while its holder still runs on this computer, which a lock of this
// computer's (TourLocal) held beside it tells, since no handle on the lock
// file itself is kept.
class Verrou
{
public:
    enum class Etat {
        Libre,        // not taken by this object
        Tenu,         // taken by this object
        TenuAilleurs, // another editor holds it: titulaire() says who
        Abandonne,    // left by an editor that no longer runs: it may be taken over
        Impossible,   // the lock file cannot be written here (folder not writable)
    };

    // A lock nobody refreshes for this long is taken as left behind, also
    // when it comes from another computer whose processes cannot be seen.
    static constexpr qint64 kPeremptionMs = 30LL * 60 * 1000;
    // How often a holder refreshes its lock's time.
    static constexpr int kRafraichissementMs = 5 * 60 * 1000;

    // The lock file of a file: hidden, in the same folder.
    static QString chemin_verrou(const QString &fichier);
    // Whether a file name is a lock file (or the short-lived file a lock
    // left behind is renamed to while it is removed): every listing of a
    // theme's files leaves them out.
    static bool est_fichier_verrou(const QString &nom);
    // The holder recorded in the lock file of that file; none when there is
    // no readable lock file.
    static std::optional<TitulaireVerrou> titulaire_de(const QString &fichier);
    // QLockFile's rules for a lock left behind: on this computer, its process
    // is gone (or is another program under a reused id); from anywhere, its
    // time is older than kPeremptionMs.
    static bool abandonne(const TitulaireVerrou &titulaire, const QDateTime &modification,
                          const QDateTime &maintenant);
    // The lock of that file as another editor would find it: Libre,
    // TenuAilleurs or Abandonne, with its holder when one is recorded.
    static Etat examine(const QString &fichier, TitulaireVerrou *titulaire = nullptr);

    explicit Verrou(const QString &fichier = QString());
    ~Verrou();
    Verrou(const Verrou &) = delete;
    Verrou &operator=(const Verrou &) = delete;

    const QString &fichier() const { return mFichier; }
    // Releases any lock held, then works on another file.
    void changeFichier(const QString &fichier);

    // Takes the lock when no one holds it. A lock held elsewhere is never
    // removed here, even one left behind: the caller asks first, then calls
    // reprend().
    Etat prend();
    // Removes a lock left behind (never one whose process still runs on this
    // computer, nor one renewed meanwhile) and takes it.
    Etat reprend();
    void libere();
    bool tenu() const;
    // Renews the lock's time, so that other computers never take a lock still
    // in use for one left behind.
    void rafraichit();

    // After prend() or reprend() answered TenuAilleurs or Abandonne.
    const TitulaireVerrou &titulaire() const { return mTitulaire; }

private:
    Etat essaie();
    Etat examineExistant();

    QString mFichier;
    QString mCheminTenu;  // the lock file written, while held
    QByteArray mContenu;  // what it was written with
    // While held: this computer's own lock on it (see TourLocal), so that
    // no editor here takes over a lock whose holder still runs here, whatever
    // the lock file says.
    std::unique_ptr<TourLocal> mTour;
    TitulaireVerrou mTitulaire;
};

} // namespace kav

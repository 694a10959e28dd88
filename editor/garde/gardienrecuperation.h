#pragma once

#include "core/recuperation.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <functional>

namespace kav {

class Horloge;

// Keeps a recovery copy of the unsaved work of one window (the questionnaire
// editor or the circuit editor) in the recovery folder: a few seconds after a
// change it asks the window what a save would write and writes that copy, on
// a thread of its own so the window never waits on the disk; when nothing is
// left unsaved the copy goes. Work the teacher chose not to save, or still
// unsaved at the end, goes to the refused copies, kept there for some days:
// a copy is deleted only once its work is in the file.
class GardienRecuperation : public QObject
{
    Q_OBJECT

public:
    // What the window would save now.
    struct Releve
    {
        bool nonEnregistre = false; // a save would change the file
        QString original;           // empty: nothing open
        QString titre;
        QByteArray contenu;
        QStringList lignesTapees;   // see CopieRecuperation
    };
    using Releveur = std::function<Releve()>;

    static constexpr int kDelaiMs = 5000;

    GardienRecuperation(CopieRecuperation::Genre genre, const QString &dossier, Horloge &horloge,
                        Releveur releveur, QObject *parent = nullptr);
    ~GardienRecuperation() override;

    void setDelai(int ms) { mMinuterie.setInterval(ms); }

    // Something may have changed: the copy is brought up to date within the
    // delay. Further changes do not push it back, so steady typing is still
    // kept every few seconds.
    void changement();
    // `original` was just read from disk into the window: the state a copy
    // records as the file's when it was opened.
    void ouvert(const QString &original);
    // Work taken back from a copy left by an editor that ended: this
    // process's copy replaces it at once, keeping what the file was when
    // that work began.
    void reprend(const DossierRecuperation::Trouvee &trouvee);
    // Brings the copy up to date now: written while there is unsaved work,
    // removed otherwise.
    void releve();
    // The teacher chose not to save the work shown: its copy, brought up to
    // date, goes to the refused copies rather than being deleted, and the
    // same work is not copied again.
    void metDeCote();
    // The end: the copy is removed when nothing is left unsaved, otherwise
    // set aside as a refused one.
    void termine();
    // Returns once the writes asked for are on disk.
    void attend();

    const QString &dossier() const { return mDossier.chemin(); }
    // The file's state when the work being watched began (read from disk,
    // or from the copy taken back).
    const EmpreinteFichier &origine() const { return mOrigine; }
    // The copy this process keeps now; empty when none.
    const QString &fichierCopie() const { return mFichier; }

private:
    void retire();

    CopieRecuperation::Genre mGenre;
    DossierRecuperation mDossier;
    Horloge &mHorloge;
    Releveur mReleveur;
    Processus mProcessus;
    QTimer mMinuterie;
    // One writer thread: the copies reach the disk in the order taken.
    QThreadPool mEcrivain;

    QString mOriginal;
    EmpreinteFichier mOrigine;
    QString mFichier;
    QByteArray mDernier;
    // The work last set aside: not copied again while it is what the window
    // shows.
    QByteArray mMisDeCote;
};

} // namespace kav

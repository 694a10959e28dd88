#pragma once

#include "core/empreintefichier.h"
#include "core/recuperation.h"
#include "core/verrou.h"
#include "base/etatediteur.h"

#include <QObject>
#include <QString>

class QTimer;

namespace kav {

// Keeps the work of two teachers on one shared tree apart, for one file open
// in an editor window (a questionnaire, a circuit, a theme's descriptor):
// - while the file is open, its lock is held, so that a second editor opens it
//   read-only and says who has it (a lock left by an editor that stopped is
//   offered for takeover);
// - a save never overwrites a file that changed on disk since it was read
//   without asking first.
// The descriptor is only watched for changes, not locked: its window is open
// for a moment only. On a read-only tree no lock is written.
class GardeFichier : public QObject
{
    Q_OBJECT

public:
    enum class Genre { Questionnaire, Circuit, Descripteur };
    enum class Ouverture { Modifiable, LectureSeule };
    enum class AvantEcriture { Ecrire, AutreNumero, Annuler };

    GardeFichier(Genre genre, ContexteEditeur &contexte, const QString &titre, QObject *parent);

    // The file is being opened (already read or about to be): takes its lock
    // and records what it is like. When another editor holds it, says so and
    // gives LectureSeule; a lock left behind is offered for takeover first,
    // except the one of the editor `repris` whose unsaved work this editor
    // takes back after it stopped: that lock is its own, taken over unasked.
    Ouverture ouvre(const QString &chemin, const Processus *repris = nullptr);
    // The file is closed: its lock is released.
    void ferme();
    // Work that began from an earlier state of the file (restored after a
    // crash): the save compares the file with that state, not with today's.
    void partDe(const EmpreinteFichier &etat) { mEmpreinte = etat; }

    const QString &chemin() const { return mChemin; }
    bool lectureSeule() const { return !mRaison.isEmpty(); }
    // Who holds the file, as a sentence; empty when it is not read-only.
    const QString &raison() const { return mRaison; }
    bool tenu() const { return mVerrou.tenu(); }

    // Just before writing the file opened. Read-only: says why nothing is
    // saved and gives Annuler. Changed on disk since it was read (removed is
    // no change: nothing is lost in writing it again): asks
    // whether to save under another number (not for a descriptor), to
    // replace it anyway, or to cancel.
    AvantEcriture avantEcriture();
    // The file at chemin was just written (the one opened, or the new number
    // it was saved under): it is now the file open, locked, as written.
    void ecrit(const QString &chemin);

    // The sentence telling who holds a file, for the tests and the windows.
    static QString texteTitulaire(Genre genre, const TitulaireVerrou &titulaire,
                                  const QDateTime &maintenant);

private:
    QString texteModifie() const;

    Genre mGenre;
    ContexteEditeur &mContexte;
    QString mTitre;
    QString mChemin;
    Verrou mVerrou;
    EmpreinteFichier mEmpreinte;
    QString mRaison;
    QTimer *mRafraichissement = nullptr;
};

} // namespace kav

/*
 * Keeps one window's recovery copy in step with its unsaved work. changement arms a single-shot
 * timer whose timeout calls releve, which asks the Releveur what a save would write and then
 * either removes the copy or hands a CopieRecuperation to a one-thread pool that writes it through
 * DossierRecuperation. mFichier and mDernier record the copy on disk and the content it was
 * written from, so an unchanged snapshot is not written again. mMisDeCote holds the work set aside
 * so that it is not copied a second time. retire, reprend, metDeCote and the destructor wait on
 * the pool before they touch the file.
 */
#include "garde/gardienrecuperation.h"

#include "core/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kav {

GardienRecuperation::GardienRecuperation(CopieRecuperation::Genre genre, const QString &dossier,
                                         Horloge &horloge, Releveur releveur, QObject *parent)
    : QObject(parent)
    , mGenre(genre)
    , mDossier(dossier)
    , mHorloge(horloge)
    , mReleveur(std::move(releveur))
    , mProcessus(Processus::courant())
{
    // Single shot, and changement starts it only when it is idle: with the 5000 ms default, a copy
    // is taken at most 5 s after the first change, however long the typing lasts.
    mMinuterie.setSingleShot(true);
    mMinuterie.setInterval(kDelaiMs);
    connect(&mMinuterie, &QTimer::timeout, this, &GardienRecuperation::releve);
    // A single thread runs the writes one after another, so an older copy never lands over a newer
    // one.
    mEcrivain.setMaxThreadCount(1);
}

GardienRecuperation::~GardienRecuperation()
{
    // A copy being written is finished, never cut off halfway.
    mEcrivain.waitForDone();
}

void GardienRecuperation::changement()
{
    if (!mMinuterie.isActive())
        mMinuterie.start();
}

void GardienRecuperation::ouvert(const QString &original)
{
    mOriginal = original;
    // An empty path means nothing is open, so the base state is left at its default.
    mOrigine = original.isEmpty() ? EmpreinteFichier() : EmpreinteFichier::de(original);
}

void GardienRecuperation::reprend(const DossierRecuperation::Trouvee &trouvee)
{
    mOriginal = trouvee.copie.original;
    mOrigine = trouvee.copie.origine;
    mMinuterie.stop();
    releve();
    attend();
    // The copy that was taken back is removed only once this process's own copy exists under
    // another name. If nothing was unsaved, mFichier is empty and that copy stays.
    if (!mFichier.isEmpty() && QFileInfo::exists(mFichier) && trouvee.fichier != mFichier)
        QFile::remove(trouvee.fichier);
}

void GardienRecuperation::releve()
{
    mMinuterie.stop();
    const Releve r = mReleveur();
    // The window has switched to another file, so the base state is read again from the new path
    // before any copy records it.
    if (r.original != mOriginal)
        ouvert(r.original);
    if (r.original.isEmpty() || !r.nonEnregistre) {
        mMisDeCote.clear();
        retire();
        // The file now holds what the window shows: the base of the next
        // changes.
        if (!r.original.isEmpty())
            mOrigine = EmpreinteFichier::de(r.original);
        return;
    }
    CopieRecuperation copie;
    copie.genre = mGenre;
    copie.original = r.original;
    copie.moment = mHorloge.maintenant();
    copie.auteur = mProcessus;
    copie.titre = r.titre;
    copie.origine = mOrigine;
    copie.contenu = r.contenu;
    copie.lignesTapees = r.lignesTapees;

    const QString fichier = mDossier.fichierPour(mGenre, r.original, mProcessus);
    const QByteArray cle = r.titre.toUtf8() + '\n' + r.contenu + '\n'
                           + r.lignesTapees.join(QLatin1Char('\n')).toUtf8();
    // The key joins title, content and typed lines. Nothing is written when it matches the last
    // copy of the same file, or the work last set aside.
    if ((fichier == mFichier && cle == mDernier) || cle == mMisDeCote)
        return;
    mMisDeCote.clear();
    // A copy kept for another file is removed first; retire waits for pending writes before it
    // deletes.
    if (fichier != mFichier)
        retire();
    mFichier = fichier;
    mDernier = cle;
    // The task gets its own copies of the folder and the CopieRecuperation, so the writer thread
    // reads no member that later calls change.
    const DossierRecuperation dossier = mDossier;
    mEcrivain.start([dossier, copie] { dossier.ecrit(copie); });
}

void GardienRecuperation::retire()
{
    if (mFichier.isEmpty())
        return;
    // Waiting first keeps a write that is still running from recreating the file after it is
    // removed.
    attend();
    QFile::remove(mFichier);
    mFichier.clear();
    mDernier.clear();
}

void GardienRecuperation::metDeCote()
{
    mMinuterie.stop();
    releve();
    attend();
    if (mFichier.isEmpty())
        return;
    // If the move to the refused copies fails, the copy stays this process's current one.
    if (!mDossier.metDeCote(mFichier, mHorloge.maintenant()))
        return;
    mMisDeCote = mDernier;
    mFichier.clear();
    mDernier.clear();
}

void GardienRecuperation::termine()
{
    // What the window holds now decides: saved, the copy goes; not saved,
    // it is kept with the refused ones.
    metDeCote();
}

void GardienRecuperation::attend()
{
    mEcrivain.waitForDone();
}

} // namespace kav

/*
 * Guards one open file (a circuit, a theme descriptor or a questionnaire) against being changed by
 * two editors at once. ouvre takes a lock beside the file, offers to take back a lock left by an
 * editor that stopped, and says whether the file opens modifiable or read-only; while the lock is
 * held, a timer refreshes it. avantEcriture compares the file's present fingerprint with the one
 * taken at opening and asks the user before replacing a change made elsewhere. ecrit moves the
 * lock and the fingerprint to the path just saved, and ferme stops the timer and frees the lock;
 * ouvre calls ferme first, so a guard follows one file at a time.
 */
#include "garde/gardefichier.h"

#include "core/fichiers.h"
#include "core/messages.h"

#include <QTimer>
#include <QCoreApplication>

namespace kav {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// "10:42" today, "le 12/12/2026 à 10:42" another day.
QString moment(const QDateTime &quand, const QDateTime &maintenant, bool depuis)
{
    // The local date of both moments decides whether "today" holds, so the day is the user's own:
    // on the same local day only "HH:mm" is shown, otherwise "dd/MM/yyyy" and the hour.
    const QDateTime local = quand.toLocalTime();
    const QString heure = local.toString(QStringLiteral("HH:mm"));
    if (local.date() == maintenant.toLocalTime().date())
        return (depuis ? QCoreApplication::translate("kav::GardeFichier", "depuis %1")
                       : QCoreApplication::translate("kav::GardeFichier", "à %1"))
            .arg(heure);
    const QString jour = local.toString(QStringLiteral("dd/MM/yyyy"));
    return (depuis ? QCoreApplication::translate("kav::GardeFichier", "depuis le %1 à %2")
                   : QCoreApplication::translate("kav::GardeFichier", "le %1 à %2"))
        .arg(jour, heure);
}

QString sujet(GardeFichier::Genre genre)
{
    switch (genre) {
    case GardeFichier::Genre::Circuit: return QCoreApplication::translate("kav::GardeFichier", "Ce circuit");
    case GardeFichier::Genre::Descripteur: return QCoreApplication::translate("kav::GardeFichier", "Ce thème");
    // Questionnaire falls through to the return after the switch, which also names the subject of
    // any Genre this switch does not list.
    case GardeFichier::Genre::Questionnaire: break;
    }
    return QCoreApplication::translate("kav::GardeFichier", "Ce questionnaire");
}

// "par marie sur le poste SALLE2-PC3", each part only when recorded.
QString qui(const TitulaireVerrou &t)
{
    QString texte;
    // With no user recorded, the text says " par un autre éditeur"; with no machine recorded,
    // nothing follows.
    if (!t.utilisateur.isEmpty())
        texte += QCoreApplication::translate("kav::GardeFichier", " par ") + t.utilisateur;
    else
        texte += QCoreApplication::translate("kav::GardeFichier", " par un autre éditeur");
    if (!t.poste.isEmpty())
        texte += QCoreApplication::translate("kav::GardeFichier", " sur le poste ") + t.poste;
    return texte;
}

} // namespace

GardeFichier::GardeFichier(Genre genre, ContexteEditeur &contexte, const QString &titre, QObject *parent)
    : QObject(parent)
    , mGenre(genre)
    , mContexte(contexte)
    , mTitre(titre)
    , mRafraichissement(new QTimer(this))
{
    mRafraichissement->setInterval(Verrou::kRafraichissementMs);
    connect(mRafraichissement, &QTimer::timeout, this, [this] { mVerrou.rafraichit(); });
}

QString GardeFichier::texteTitulaire(Genre genre, const TitulaireVerrou &titulaire,
                                     const QDateTime &maintenant)
{
    // For example, a theme held by an editor with no recorded user, machine or time gives "Ce
    // thème est ouvert par un autre éditeur."
    QString texte = sujet(genre) + tr(" est ouvert") + qui(titulaire);
    if (titulaire.depuis.isValid())
        texte += QLatin1Char(' ') + moment(titulaire.depuis, maintenant, true);
    return texte + QLatin1Char('.');
}

GardeFichier::Ouverture GardeFichier::ouvre(const QString &chemin, const Processus *repris)
{
    ferme();
    mChemin = chemin;
    // The fingerprint is taken before the lock is checked, so even a read-only or descriptor
    // opening can later tell whether the file changed.
    mEmpreinte = EmpreinteFichier::de(chemin);
    // A read-only tree is left exactly as it is; a descriptor is not locked.
    if (mContexte.etat->lectureSeule || mGenre == Genre::Descripteur)
        return Ouverture::Modifiable;
    mVerrou.changeFichier(chemin);
    Verrou::Etat etat = mVerrou.prend();
    Messages &messages = *mContexte.services.messages;
    const QDateTime maintenant = mContexte.services.horloge->maintenant();
    // A lock left by the very process and machine given as repris is taken back without asking.
    if (etat == Verrou::Etat::Abandonne && repris && mVerrou.titulaire().pid == repris->pid
        && mVerrou.titulaire().poste == repris->hote) {
        etat = mVerrou.reprend();
    } else if (etat == Verrou::Etat::Abandonne) {
        const TitulaireVerrou &t = mVerrou.titulaire();
        QString texte = sujet(mGenre) + tr(" a été ouvert") + qui(t);
        if (t.depuis.isValid())
            texte += QLatin1Char(' ') + moment(t.depuis, maintenant, false);
        texte += tr(", mais cet éditeur ne fonctionne plus (arrêté brusquement ou poste éteint).")
                 + kCrLf + kCrLf
                 + tr("Le reprendre pour le modifier ? (Non : il s'ouvre en lecture seule.)");
        // Refusing leaves the other editor's lock untouched; mRaison keeps the holder's
        // description so that a later save attempt can explain why it is refused.
        if (messages.affiche(texte, Messages::Icone::Question, Messages::Boutons::OuiNon, mTitre)
            == Messages::Reponse::Oui) {
            etat = mVerrou.reprend();
        } else {
            mRaison = texteTitulaire(mGenre, t, maintenant);
            return Ouverture::LectureSeule;
        }
    }
    // A lock that was just taken back also arrives here, so a take-back that does not end as Tenu
    // still opens read-only.
    switch (etat) {
    case Verrou::Etat::Tenu:
        // The timer runs only while this editor holds the lock, so ferme and ecrit must stop or
        // restart it with the lock.
        mRafraichissement->start();
        return Ouverture::Modifiable;
    case Verrou::Etat::TenuAilleurs:
    case Verrou::Etat::Abandonne: {
        mRaison = texteTitulaire(mGenre, mVerrou.titulaire(), maintenant);
        const QString suite = mGenre == Genre::Circuit
            ? tr("Il s'ouvre en lecture seule : « Enregistrer Sous » en fait une copie sous un nouveau nom.")
            : tr("Il s'ouvre en lecture seule : vous pouvez le lire, mais pas l'enregistrer.");
        messages.affiche(mRaison + kCrLf + kCrLf + suite, Messages::Icone::Information,
                         Messages::Boutons::Ok, mTitre);
        return Ouverture::LectureSeule;
    }
    case Verrou::Etat::Libre:
    case Verrou::Etat::Impossible:
        break;
    }
    // No lock can be written beside it (a folder this user may not write):
    // the check before saving still guards the file.
    return Ouverture::Modifiable;
}

void GardeFichier::ferme()
{
    mRafraichissement->stop();
    mVerrou.libere();
    mChemin.clear();
    mRaison.clear();
    mEmpreinte = EmpreinteFichier();
}

QString GardeFichier::texteModifie() const
{
    switch (mGenre) {
    case Genre::Circuit:
        return tr("Le circuit a été modifié par ailleurs depuis que vous l'avez ouvert.");
    case Genre::Descripteur:
        return tr("La description du thème a été modifiée par ailleurs depuis que vous l'avez ouverte.");
    case Genre::Questionnaire:
        break;
    }
    return tr("Le questionnaire a été modifié par ailleurs depuis que vous l'avez ouvert.");
}

GardeFichier::AvantEcriture GardeFichier::avantEcriture()
{
    Messages &messages = *mContexte.services.messages;
    // A read-only opening refuses every save and repeats why the file is held.
    if (lectureSeule()) {
        const QString suite = mGenre == Genre::Circuit
            ? tr("Le circuit n'a pas été enregistré : « Enregistrer Sous » en fait une copie sous un nouveau nom.")
            : tr("Le questionnaire n'a pas été enregistré.");
        messages.affiche(mRaison + kCrLf + suite, Messages::Icone::Avertissement, Messages::Boutons::Ok,
                         mTitre);
        return AvantEcriture::Annuler;
    }
    // With no path there is no earlier file to compare with.
    if (mChemin.isEmpty())
        return AvantEcriture::Ecrire;
    // A file removed meanwhile holds nothing to lose: the save makes it again.
    // One that cannot be read now (its share unreachable, though the system
    // still remembers the name) tells nothing of a change: the save itself
    // says why it fails, rather than a change nobody made.
    bool lu = false;
    const QByteArray octets = lit_octets(mChemin, &lu);
    if (!lu)
        return AvantEcriture::Ecrire;
    const EmpreinteFichier maintenant = EmpreinteFichier::de_octets(mChemin, octets);
    // Identical fingerprints mean nobody wrote the file since it was opened or last saved, so the
    // save goes ahead without asking.
    if (!maintenant.existe() || maintenant == mEmpreinte)
        return AvantEcriture::Ecrire;
    QStringList boutons;
    // A descriptor has no other number to be saved under, so it is offered only to replace or to
    // cancel.
    if (mGenre != Genre::Descripteur)
        boutons << tr("Enregistrer sous un autre numéro");
    boutons << tr("Remplacer quand même") << tr("Annuler");
    const int choix = messages.choix(texteModifie(), Messages::Icone::Avertissement, boutons, mTitre);
    // An index outside the list, such as a closed dialog, counts as Annuler.
    const QString choisi = boutons.value(choix, tr("Annuler"));
    // For a descriptor the first button is "Remplacer quand même", so the genre test keeps it from
    // being read as AutreNumero.
    if (choisi == boutons.constFirst() && mGenre != Genre::Descripteur)
        return AvantEcriture::AutreNumero;
    if (choisi == tr("Remplacer quand même"))
        return AvantEcriture::Ecrire;
    return AvantEcriture::Annuler;
}

void GardeFichier::ecrit(const QString &chemin)
{
    // Saving again under the same path keeps the lock and only refreshes the fingerprint.
    if (chemin != mChemin) {
        // Saved under a new number: that file is the one open now, and the
        // one it came from is free again.
        ferme();
        mChemin = chemin;
        if (!mContexte.etat->lectureSeule && mGenre != Genre::Descripteur) {
            mVerrou.changeFichier(chemin);
            if (mVerrou.prend() == Verrou::Etat::Tenu)
                mRafraichissement->start();
        }
    }
    // Taking the fingerprint after every save means the next check compares with what this editor
    // itself wrote.
    mEmpreinte = EmpreinteFichier::de(chemin);
}

} // namespace kav

/*
 * A modal window records one sound from a SourceSon, moving through Pret, EnCours and Fini, and
 * majBoutons enables the buttons for each state. enregistre starts the source, which feeds 16-bit
 * samples to recoit until arrete or the length limit. arrete trims silence into mGarde. ecoute
 * writes mGarde as a WAV in a temporary folder and plays it. garde writes it into the theme's
 * sound folder, asking first when a file of that name is there, and then accepts. Space is caught
 * by an event filter on the window and on every button, and starts or stops recording.
 */
#include "medias/fenetreenregistrement.h"

#include "medias/apportmedia.h"
#include "core/dossiers.h"
#include "core/enregistrement.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/son.h"
#include "base/fenetres.h"
#include "base/fichiersediteur.h"
#include "medias/sourceson.h"
#include "ui/application.h"
#include "core/formatwav.h"
#include "ui/conversionson.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kav {

namespace {

QString duree(qsizetype echantillons)
{
    // Turns a sample count into "minutes:seconds,tenths" at kFrequence. Example: 33,075 samples
    // give 33,075 × 1000 / 22,050 = 1,500 ms, so "0:01,5".
    const qint64 ms = qint64(echantillons) * 1000 / FenetreEnregistrement::kFrequence;
    return QStringLiteral("%1:%2,%3")
        .arg(ms / 60000)
        .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'))
        .arg((ms / 100) % 10);
}

} // namespace

FenetreEnregistrement::FenetreEnregistrement(ContexteEditeur &contexte, const QString &nom,
                                             std::unique_ptr<SourceSon> source, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , mContexte(contexte)
    , mNom(nom)
    , mSource(std::move(source))
{
    setObjectName(QStringLiteral("enregistrement"));
    setWindowTitle(tr("KAVRILO - EDITEUR : Enregistrer ") + nom);
    setModal(true);
    look::fenetre(this);
    setFixedSize(px(5400), px(2400));

    look::etiquette(this, QStringLiteral("Etiq_niveau"), tr("Niveau"), 240, 180, 900, 255);
    mNiveau = new QProgressBar(this);
    mNiveau->setObjectName(QStringLiteral("niveau"));
    mNiveau->setGeometry(px(1200), px(180), px(3000), px(255));
    mNiveau->setRange(0, 60); // dB above -60 dBFS
    mNiveau->setTextVisible(false);
    mDuree = look::etiquette(this, QStringLiteral("Etiq_durée"), duree(0), 4320, 180, 840, 255);
    mInfo = look::etiquette(this, QStringLiteral("Etiq_info"),
                            tr("Espace ou « Enregistrer » pour commencer, puis parlez."),
                            240, 600, 4920, 495);
    mInfo->setFont(look::sansSerif(false));
    mInfo->setWordWrap(true);

    mEnregistrer = look::bouton(this, QStringLiteral("btn_enregistrer"), tr("&Enregistrer"),
                                240, 1260, 1560, 375);
    mArreter = look::bouton(this, QStringLiteral("btn_arrêter"), tr("A&rrêter"), 1920, 1260,
                            1560, 375);
    mEcouter = look::bouton(this, QStringLiteral("btn_écouter"), tr("É&couter"), 3600, 1260,
                            1560, 375);
    mGarder = look::bouton(this, QStringLiteral("btn_garder"), tr("&Garder"), 1920, 1800, 1560,
                           375);
    mAnnuler = look::bouton(this, QStringLiteral("btn_annuler"), tr("&Annuler"), 3600, 1800,
                            1560, 375);
    // No button takes Enter implicitly. The filter on each button lets Space reach eventFilter
    // before the focused button can act on it.
    for (QPushButton *b : {mEnregistrer, mArreter, mEcouter, mGarder, mAnnuler}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    connect(mEnregistrer, &QPushButton::clicked, this, &FenetreEnregistrement::enregistre);
    connect(mArreter, &QPushButton::clicked, this, &FenetreEnregistrement::arrete);
    connect(mEcouter, &QPushButton::clicked, this, &FenetreEnregistrement::ecoute);
    connect(mGarder, &QPushButton::clicked, this, &FenetreEnregistrement::garde);
    connect(mAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    installEventFilter(this);
    majBoutons();
    look::centre(this);
}

FenetreEnregistrement::~FenetreEnregistrement()
{
    if (mSource)
        mSource->arrete();
}

bool FenetreEnregistrement::eventFilter(QObject *objet, QEvent *evenement)
{
    // Space starts and stops, whichever button has the focus.
    if (evenement->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evenement)->key() == Qt::Key_Space) {
        // Space toggles: it stops a recording in progress, and otherwise starts a new one, even
        // after Fini.
        if (mEtat == Etat::EnCours)
            arrete();
        else
            enregistre();
        return true;
    }
    // The release is swallowed too, so a focused button never clicks on it.
    if (evenement->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent *>(evenement)->key() == Qt::Key_Space)
        return true;
    return QDialog::eventFilter(objet, evenement);
}

void FenetreEnregistrement::majBoutons()
{
    const bool enCours = mEtat == Etat::EnCours;
    // "Écouter" and "Garder" work only once recording has stopped and the trimmed sound is not
    // empty.
    const bool son = mEtat == Etat::Fini && !mGarde.isEmpty();
    mEnregistrer->setEnabled(!enCours);
    mArreter->setEnabled(enCours);
    mEcouter->setEnabled(son);
    mGarder->setEnabled(son);
}

void FenetreEnregistrement::enregistre()
{
    if (mEtat == Etat::EnCours)
        return;
    // An empty reason means the source can be used; having no source at all gives a reason of its
    // own.
    const QString raison = mSource ? mSource->indisponible() : tr("Aucun micro.");
    if (!raison.isEmpty()) {
        mInfo->setText(raison);
        return;
    }
    // Both buffers are cleared, so recording again discards the earlier take.
    mBrut.clear();
    mGarde.clear();
    // From here on, the source hands its bytes to recoit. A failed start leaves the state at Pret
    // or Fini.
    if (!mSource->demarre(kFrequence, [this](const QByteArray &o) { recoit(o); })) {
        mInfo->setText(tr("Le micro n'a pas pu être ouvert."));
        return;
    }
    mEtat = Etat::EnCours;
    mInfo->setText(tr("Enregistrement... Espace ou « Arrêter » pour finir (2 minutes au plus)."));
    majBoutons();
}

void FenetreEnregistrement::recoit(const QByteArray &octets)
{
    if (mEtat != Etat::EnCours)
        return;
    // The limit is counted in samples: kFrequence × kDureeEnregistrementMaxMs / 1000. For 120,000
    // ms that is 22,050 × 120 = 2,646,000.
    const qsizetype limite = qsizetype(kFrequence) * kDureeEnregistrementMaxMs / 1000;
    // Bytes come as 16-bit pairs, so an odd last byte is dropped. n never exceeds the room left,
    // so mBrut stops exactly at the limit.
    const qsizetype n = std::min<qsizetype>(octets.size() / 2, limite - mBrut.size());
    int crete = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // Low byte first, then the high byte, read as a signed sample.
        const auto s = static_cast<qint16>(quint16(uchar(octets[2 * i])) | (quint16(uchar(octets[2 * i + 1])) << 8));
        mBrut.append(s);
        crete = std::max(crete, std::abs(int(s)));
    }
    // The peak of this block in dBFS: a peak of 3,277 gives 20·log10(0.1) = -20 dB, so the bar
    // shows 40 of 60. A silent block counts as -60 and shows 0.
    const double db = crete > 0 ? 20.0 * std::log10(crete / 32768.0) : -60.0;
    mNiveau->setValue(std::clamp(static_cast<int>(std::lround(db + 60.0)), 0, 60));
    mDuree->setText(duree(mBrut.size()));
    // Recording stops by itself once the limit is reached.
    if (mBrut.size() >= limite)
        arrete();
}

void FenetreEnregistrement::arrete()
{
    if (mEtat != Etat::EnCours)
        return;
    mSource->arrete();
    mEtat = Etat::Fini;
    // Only the trimmed samples are kept for listening, for the duration shown and for writing.
    mGarde = rogne_silence(mBrut, kFrequence);
    mNiveau->setValue(0);
    mDuree->setText(duree(mGarde.size()));
    mInfo->setText(mGarde.isEmpty()
                       ? tr("Rien n'a été entendu : vérifiez le micro et recommencez.")
                       : tr("« Écouter » pour vérifier, « Garder » pour l'attacher à la "
                                        "question, ou « Enregistrer » pour recommencer."));
    majBoutons();
}

void FenetreEnregistrement::ecoute()
{
    // Playback needs the temporary folder to have been created.
    if (mGarde.isEmpty() || !mTemporaire.isValid())
        return;
    const QString chemin = mTemporaire.filePath(QStringLiteral("ecoute.wav"));
    // Each listen overwrites the same temporary file.
    if (ecrit_octets_tel_quel(chemin, wav_pcm16(mGarde, kFrequence, 1)))
        mContexte.services.lecteur->joue(chemin, false);
}

void FenetreEnregistrement::garde()
{
    if (mGarde.isEmpty())
        return;
    const QString dossier = mContexte.etat->dossierSons;
    // A non-empty result names a file already in the sound folder that the new sound would
    // replace.
    const QString present = nom_deja_present(dossier, mNom);
    const QByteArray wav = wav_pcm16(mGarde, kFrequence, 1);
    if (!present.isEmpty()) {
        // The new sound is first written to the temporary folder so the question can set the old
        // and new files side by side.
        const QString nouveau = mTemporaire.filePath(mNom);
        ecrit_octets_tel_quel(nouveau, wav);
        if (mContexte.services.messages->affiche(
                texte_remplacement(QFileInfo(dans_dossier(dossier, present)), QFileInfo(nouveau)),
                Messages::Icone::Question, Messages::Boutons::OuiNonParDefautNon,
                titre_remplacement(mContexte.etat->titreEditeur))
            != Messages::Reponse::Oui)
            return;
        // Saying yes keeps the existing file's name, so ecrit_media writes over that file.
        mNom = present;
    }
    QString erreur;
    // When writing fails, the message shows and the window stays open with the sound still kept.
    if (!ecrit_media(dossier, mNom, wav, &erreur)) {
        mContexte.services.messages->affiche(tr("Le fichier : ") + mNom
                                                 + tr(" n'a pas pu être écrit.") + QStringLiteral("\r\n") + erreur,
                                             Messages::Icone::Avertissement, Messages::Boutons::Ok,
                                             mContexte.etat->titreEditeur);
        return;
    }
    accept();
}

} // namespace kav

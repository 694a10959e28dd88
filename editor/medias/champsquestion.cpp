/*
 * Connects the question panel's media and text fields to the theme's files and to the
 * questionnaire document. A drop on the panel, a pasted picture, the media picker or the text
 * window each produces a new field value. That value goes to PanneauQuestion::modifieQuestionnaire
 * with a readable description of the change and a lambda that writes it into the question.
 * Importing files goes through an ApportFichiers built for each operation from the shared context.
 * The question number is read from the panel each time, so a change applies to the question shown
 * at that moment.
 */
#include "medias/champsquestion.h"

#include "core/dossiers.h"
#include "core/enregistrement.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/nommedia.h"
#include "core/son.h"
#include "garde/gardefichier.h"
#include "medias/apportfichiers.h"
#include "medias/complementediteur.h"
#include "medias/ouvrir.h"
#include "medias/voixquestionnaire.h"
#include "questionnaire/documentquestionnaire.h"

#include <QClipboard>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QCoreApplication>

#include <optional>

namespace kav {

namespace {

// Spaces alone count as empty, so a field that holds only spaces is treated as absent.
bool blanc(const QString &texte)
{
    return texte.trimmed().isEmpty();
}

// The name of a media or text field in the menu's "Annuler ..." line.
QString nomChamp(ChampFiche champ)
{
    // Any field not listed, texteExplication included, gets the last text.
    if (champ == &FicheQuestion::image)
        return QCoreApplication::translate("kav::ChampsQuestion", "de l'image");
    if (champ == &FicheQuestion::son)
        return QCoreApplication::translate("kav::ChampsQuestion", "du son");
    if (champ == &FicheQuestion::imageAide)
        return QCoreApplication::translate("kav::ChampsQuestion", "de l'image d'aide");
    if (champ == &FicheQuestion::sonAide)
        return QCoreApplication::translate("kav::ChampsQuestion", "du son d'aide");
    if (champ == &FicheQuestion::imageExplication)
        return QCoreApplication::translate("kav::ChampsQuestion", "de l'image d'explication");
    if (champ == &FicheQuestion::sonExplication)
        return QCoreApplication::translate("kav::ChampsQuestion", "du son d'explication");
    if (champ == &FicheQuestion::texteAide)
        return QCoreApplication::translate("kav::ChampsQuestion", "du texte d'aide");
    return QCoreApplication::translate("kav::ChampsQuestion", "du texte d'explication");
}

// "l'ajout de l'image de la question 3", "le retrait du son d'aide de la
// question 3", "la modification du texte d'aide de la question 3".
QString texteChangementChamp(ChampFiche champ, const QString &avant, const QString &apres, int n)
{
    // An empty new value is tested first, so emptying a field is always a removal. With avant ''
    // and apres 'vache.BMP' on the image field of question 3, the text is "l'ajout de l'image de
    // la question 3".
    const QString action = blanc(apres)   ? QCoreApplication::translate("kav::ChampsQuestion", "le retrait ")
                           : blanc(avant) ? QCoreApplication::translate("kav::ChampsQuestion", "l'ajout ")
                                          : QCoreApplication::translate("kav::ChampsQuestion", "la modification ");
    return action + nomChamp(champ) + QCoreApplication::translate("kav::ChampsQuestion", " de la question %1").arg(n);
}

} // namespace

// Parented to the window, so it lives as long as that window does. mEtatEditeur refers to the
// shared state, not a copy of it.
ChampsQuestion::ChampsQuestion(ContexteEditeur &contexte, DocumentQuestionnaire &document,
                               PanneauQuestion &panneau, QWidget *fenetre)
    : QObject(fenetre)
    , mContexte(contexte)
    , mEtatEditeur(*contexte.etat)
    , mDocument(document)
    , mPanneau(panneau)
    , mFenetre(fenetre)
{
}

// Only the three picture fields have their own frame; every other field, the sounds included, gets
// the theme's.
UsageImage ChampsQuestion::usagePour(ChampFiche champ)
{
    if (champ == &FicheQuestion::image)
        return UsageImage::Question;
    if (champ == &FicheQuestion::imageAide)
        return UsageImage::Aide;
    if (champ == &FicheQuestion::imageExplication)
        return UsageImage::Explication;
    return UsageImage::Theme;
}

// Handles drag and drop like an event filter. True means the event was handled here; false lets it
// go on.
bool ChampsQuestion::recoitDepot(QObject *objet, QEvent *evenement)
{
    const QEvent::Type genre = evenement->type();
    if (genre != QEvent::DragEnter && genre != QEvent::DragMove && genre != QEvent::Drop)
        return false;
    // Accepted on the panel itself, on any of its fields, or on any widget inside it.
    const bool panneau = objet == &mPanneau || mPanneau.champDe(objet, nullptr) != nullptr
                         || (objet->isWidgetType() && mPanneau.isAncestorOf(static_cast<QWidget *>(objet)));
    // Nothing is accepted when no document is open, or when the editor or the questionnaire file
    // is read-only.
    if (!panneau || !mDocument.ouvert() || mEtatEditeur.lectureSeule || mDocument.garde().lectureSeule())
        return false;
    // DragEnter and DragMove are accepted only when local files are carried; nothing is imported
    // before the drop.
    if (genre != QEvent::Drop) {
        auto *e = static_cast<QDragMoveEvent *>(evenement);
        if (ApportFichiers::fichiersLocaux(e->mimeData()).isEmpty())
            return false;
        e->acceptProposedAction();
        return true;
    }
    auto *e = static_cast<QDropEvent *>(evenement);
    const QStringList chemins = ApportFichiers::fichiersLocaux(e->mimeData());
    // A drop without local files is passed on.
    if (chemins.isEmpty())
        return false;
    e->acceptProposedAction();
    bool image = false;
    // champDe tells which field is under the drop and sets image when it is a picture field.
    ChampFiche champ = mPanneau.champDe(objet, &image);
    ApportFichiers apport(mContexte, mFenetre);
    // Dropped beside the fields: every file is imported by its kind, and no field changes.
    if (!champ) {
        apport.apporteTous(chemins);
        return true;
    }
    // Onto a field: its kind only, and the last file stored is attached.
    QString dernier;
    // Each file is tried with the field's kind and frame, and one of the other kind is refused
    // with a message. The last file stored is the one attached: three pictures dropped on the
    // image field leave the third.
    for (const QString &c : chemins) {
        const QString nom = apport.apporte(c, image ? GenreMedia::Image : GenreMedia::Son, usagePour(champ));
        if (!nom.isEmpty())
            dernier = nom;
    }
    if (!dernier.isEmpty()) {
        const int n = mPanneau.questionCourante();
        // The description compares the field's present value with the new name. The lambda, which
        // copies n, champ and dernier, then makes the change.
        mPanneau.modifieQuestionnaire(texteChangementChamp(champ, mDocument.questionnaire().fiche(n).*champ, dernier, n),
                                      n, [=](QuestionnaireOuvert &q) { q.modifiable(n).*champ = dernier; });
    }
    return true;
}

void ChampsQuestion::colleImage()
{
    const QImage image = QGuiApplication::clipboard()->image();
    // Nothing happens when the clipboard holds no picture or the questionnaire is read-only.
    if (image.isNull() || mDocument.garde().lectureSeule())
        return;
    mPanneau.rangerQuestion(mPanneau.questionCourante());
    ApportFichiers apport(mContexte, mFenetre);
    // The proposed name is built from the question's text by nom_propose_question.
    const QString nom = apport.apporteImage(image, nom_propose_question(mPanneau.texteQuestion()),
                                            UsageImage::Question);
    // Empty means refused, cancelled or not written, so the question keeps its image.
    if (nom.isEmpty())
        return;
    const int n = mPanneau.questionCourante();
    mPanneau.modifieQuestionnaire(
        texteChangementChamp(&FicheQuestion::image, mDocument.questionnaire().fiche(n).image, nom, n), n,
        [=](QuestionnaireOuvert &q) { q.modifiable(n).image = nom; });
}

void ChampsQuestion::choisitMedia(ChampFiche champ, const QString &filtre)
{
    const QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    // The field's value before the picker opens, kept as the fallback.
    const QString actuel = questionnaire.fiche(mPanneau.questionCourante()).*champ;
    // The filter is put in the shared state before the picker is built.
    mEtatEditeur.filtreMedia = filtre;
    bool apport = false;
    std::optional<QString> choix;
    {
        // The picker lives in its own scope and is destroyed before the questionnaire is changed.
        Ouvrir picker(mContexte, Ouvrir::Mode::Media, mFenetre);
        // A sound field may also be recorded, named after the questionnaire
        // and the question, never over another question's sound.
        if (filtre == QLatin1String("*.WAV"))
            picker.permetEnregistrement(nom_voix_libre(questionnaire, numero_questionnaire(mDocument.chemin()),
                                                       mEtatEditeur.dossierSons, mPanneau.questionCourante(),
                                                       partie_du_champ(champ)));
        picker.exec();
        apport = picker.apportDemande();
        choix = picker.choix();
    }
    // Cancelled: the field keeps its file.
    QString nom = choix.value_or(actuel);
    if (apport) {
        // The theme had no such file yet: the one brought in is attached.
        const QString copie = copieMedia(filtre, usagePour(champ));
        mEtatEditeur.filtreMedia = filtre;
        // A failed copy leaves the current file in the field.
        nom = copie.isEmpty() ? actuel : copie;
    }
    const int n = mPanneau.questionCourante();
    // The change goes through the panel in every case, with its description built against the
    // value the question holds now.
    mPanneau.modifieQuestionnaire(texteChangementChamp(champ, questionnaire.fiche(n).*champ, nom, n), n,
                                  [=](QuestionnaireOuvert &q) { q.modifiable(n).*champ = nom; });
}

void ChampsQuestion::ecoute(ChampFiche champ)
{
    const QString nom = mDocument.questionnaire().fiche(mPanneau.questionCourante()).*champ;
    // Only a name that nom_media_sur accepts is looked up, in the sounds folder.
    const QString chemin = nom_media_sur(nom) ? dans_dossier(mEtatEditeur.dossierSons, nom) : QString();
    // No name, a refused name or a missing file gives an error message, and nothing is played.
    if (chemin.isEmpty() || !fichier_existe(chemin)) {
        mContexte.services.messages->affiche(tr("Problème pour jouer ce fichier"),
                                             Messages::Icone::Erreur, Messages::Boutons::Ok,
                                             mEtatEditeur.titreEditeur);
        return;
    }
    mContexte.services.lecteur->joue(chemin, false);
}

void ChampsQuestion::voitImage(ChampFiche champ)
{
    // Opens the window in Selon mode on the field's value and waits; nothing is written back.
    ComplementEditeur fenetre(mContexte, ComplementEditeur::Ouverture::Selon,
                              mDocument.questionnaire().fiche(mPanneau.questionCourante()).*champ, mFenetre);
    fenetre.exec();
}

void ChampsQuestion::editeTexte(ChampFiche champ)
{
    // The question number is taken before the window opens and used again for the write.
    const int n = mPanneau.questionCourante();
    // Always a text here, even one whose last letters are "BMP".
    QString texte;
    {
        ComplementEditeur fenetre(mContexte, ComplementEditeur::Ouverture::Texte,
                                  mDocument.questionnaire().fiche(n).*champ, mFenetre);
        fenetre.exec();
        // The value is read while the window still exists, before its scope closes.
        texte = fenetre.valeur();
    }
    mPanneau.modifieQuestionnaire(texteChangementChamp(champ, mDocument.questionnaire().fiche(n).*champ, texte, n),
                                  n, [=](QuestionnaireOuvert &q) { q.modifiable(n).*champ = texte; });
}

QString ChampsQuestion::copieMedia(const QString &filtre, UsageImage usage)
{
    // The copy picker gets the same filter as the field being filled.
    mEtatEditeur.filtreMedia = filtre;
    QString source;
    {
        Ouvrir picker(mContexte, Ouvrir::Mode::Copie, mFenetre);
        picker.cachePasDeFichier();
        picker.activeNavigation();
        picker.exec();
        // With no choice made, the result is empty, so the caller keeps the field's file.
        if (!picker.choix())
            return QString();
        // The source path joins the picker's current folder and the chosen name.
        source = avec_separateur(picker.dossierCourant()) + *picker.choix();
    }
    // Converted to the stored format, into the theme's folder of its kind,
    // asking before a file of the same name is replaced.
    ApportFichiers apport(mContexte, mFenetre);
    // The filter '*.BMP' means a picture and any other filter a sound; apporte refuses a file of
    // the other kind.
    return apport.apporte(source, filtre == QLatin1String("*.BMP") ? GenreMedia::Image : GenreMedia::Son, usage);
}

} // namespace kav

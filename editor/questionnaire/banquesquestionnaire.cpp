/*
 * Brings questions from bank files into the open questionnaire, and writes that questionnaire out
 * as GIFT or Moodle XML. importer and exporter are the menu actions. They require an open
 * document, and import also requires that it is not read-only. They then get a path from
 * demandeChemin, which is a file dialog unless the mChoixChemin hook is set, and hand it to
 * importerFichier or exporterVers, which do the work and can also be called with a path directly.
 * Both first pass the panel's current question to rangerQuestion before reading the questionnaire.
 */
#include "questionnaire/banquesquestionnaire.h"

#include "base/fenetrerapport.h"
#include "base/fenetres.h"
#include "controle/fenetreverification.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "formats/exportgift.h"
#include "formats/exportmoodle.h"
#include "formats/importbanque.h"
#include "formats/importquestions.h"
#include "medias/apportfichiers.h"
#include "questionnaire/documentquestionnaire.h"
#include "questionnaire/panneauquestion.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace kav {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The number of a questionnaire from its file name ("SERIE_07.TXT" gives 7),
// 0 for another name.
int numero_serie(const QString &chemin)
{
    // One to three digits, any case: "SERIE_07.TXT" gives 7 and "serie_7.txt" gives 7, while
    // "SERIE_1234.TXT" gives 0. The pattern is static, so it is built only once.
    static const QRegularExpression motif(QStringLiteral("^SERIE_([0-9]{1,3})\\.TXT$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = motif.match(QFileInfo(chemin).fileName());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

BanquesQuestionnaire::BanquesQuestionnaire(ContexteEditeur &contexte, DocumentQuestionnaire &document,
                                           PanneauQuestion &panneau, QWidget *fenetre)
    : QObject(fenetre)
    , mContexte(contexte)
    , mEtatEditeur(*contexte.etat)
    , mDocument(document)
    , mPanneau(panneau)
    , mFenetre(fenetre)
{
}

void BanquesQuestionnaire::avertit(const QString &texte)
{
    mContexte.services.messages->affiche(texte, Messages::Icone::Avertissement, Messages::Boutons::Ok,
                                         mEtatEditeur.titreEditeur);
}

RapportImport BanquesQuestionnaire::importerFichier(const QString &chemin, bool parCategorie)
{
    Sablier sablier;
    // This is called before `avant` is copied, so what rangerQuestion writes into the
    // questionnaire is part of the state the undo step returns to.
    mPanneau.rangerQuestion(mPanneau.questionCourante());
    QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    const QuestionnaireOuvert avant = questionnaire;
    RapportImport rapport = importe_dans_ouvert(chemin, mDocument.dossierTheme(), questionnaire, parCategorie);
    // With no question taken, no undo step is recorded, the panel does not move and no check runs.
    if (!rapport.prises.isEmpty()) {
        const int prises = static_cast<int>(rapport.prises.size());
        // The label is singular for one question, "l'import de 3 questions" for three; the first
        // taken question's place is recorded and shown.
        mDocument.enregistreChangement(avant,
                             prises == 1 ? tr("l'import d'une question")
                                         : tr("l'import de %1 questions").arg(prises),
                             rapport.prises.first().place);
        mPanneau.montre(rapport.prises.first().place);
        // The theme check with this questionnaire as the save will write it,
        // so the teacher learns before saving what the game will make of it.
        OptionsVerification options;
        // A path that is not a SERIE_NN.TXT name gives 0.
        options.questionnaireEnCours = numero_serie(mDocument.chemin());
        // The check reads the bytes the save would write, not the file on disk, which still holds
        // the pre-import questionnaire.
        options.octetsEnCours = assemble_lignes(mDocument.lignesAEnregistrer());
        rapport.verification =
            lignes_verification_import(verifie_theme_editeur(mDocument.dossierTheme(), options), false);
    }
    return rapport;
}

bool BanquesQuestionnaire::exporterVers(const QString &chemin)
{
    Sablier sablier;
    mPanneau.rangerQuestion(mPanneau.questionCourante());
    const QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    QString erreur;
    // nom_moodle(chemin) picks the format; both encoders take the questionnaire's blocks as the
    // save would write them.
    const QByteArray octets = nom_moodle(chemin)
        ? exporte_moodle(mDocument.dossierTheme(), mPanneau.intitule(), questionnaire.blocsAEnregistrer()).octets
        : exporte_gift(mPanneau.intitule(), questionnaire.blocsAEnregistrer());
    if (!ecrit_octets(chemin, octets, &erreur)) {
        // The Sablier is ended before the warning window opens.
        sablier.fin();
        avertit(tr("Le fichier : ") + QDir::toNativeSeparators(chemin)
                + tr(" n'a pas pu être écrit.") + kCrLf + erreur);
        return false;
    }
    return true;
}

QString BanquesQuestionnaire::demandeChemin(bool pourEcrire)
{
    if (mChoixChemin)
        return mChoixChemin(pourEcrire);
    if (pourEcrire)
        return QFileDialog::getSaveFileName(mFenetre, tr("Exporter en GIFT ou Moodle XML"), QString(),
                                            tr("GIFT (*.gift *.txt);;Moodle XML (*.xml)"));
    // The dialog starts in the folder remembered for imports, and that folder is updated only when
    // a file is actually chosen.
    const QString chemin = QFileDialog::getOpenFileName(
        mFenetre, tr("Importer des questions"),
        ApportFichiers::dossierDepart(ApportFichiers::Usage::Import),
        tr("Questions (*.gift *.txt *.csv *.tsv *.tab *.xml);;Tous les fichiers (*)"));
    if (!chemin.isEmpty())
        ApportFichiers::retientDossier(ApportFichiers::Usage::Import, QFileInfo(chemin).absolutePath());
    return chemin;
}

void BanquesQuestionnaire::importer(bool parCategorie)
{
    // Read-only blocks import, which changes the questionnaire, but not export.
    if (!mDocument.ouvert() || mEtatEditeur.lectureSeule)
        return;
    const QString chemin = demandeChemin(false);
    if (chemin.isEmpty())
        return;
    const RapportImport rapport = importerFichier(chemin, parCategorie);
    FenetreRapport fenetre(mEtatEditeur.titreEditeur, rapport.texte(), mFenetre);
    fenetre.exec();
}

void BanquesQuestionnaire::exporter()
{
    if (!mDocument.ouvert())
        return;
    QString chemin = demandeChemin(true);
    if (chemin.isEmpty())
        return;
    // A bare name gets ".gift"; a name typed with ".xml" or another suffix is kept.
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".gift");
    // Success is announced here; a failed write was already reported by exporterVers.
    if (exporterVers(chemin))
        mContexte.services.messages->affiche(
            (nom_moodle(chemin) ? tr("Questionnaire exporté en Moodle XML vers : ")
                                : tr("Questionnaire exporté en GIFT vers : "))
                + QDir::toNativeSeparators(chemin),
            Messages::Icone::Information, Messages::Boutons::Ok, mEtatEditeur.titreEditeur);
}

} // namespace kav

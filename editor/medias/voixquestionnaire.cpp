/*
 * Helpers behind the editor's synthetic voice. They pick a question part's text and sound field,
 * choose a sound name that no other field of the theme uses, and speak a text into a WAV in the
 * sound folder. They also find and redo voices whose question text has changed since they were
 * made. cree_voix is the only function that writes a file, and refait_voix and
 * fait_parler_questionnaire call it question after question. The theme's question language is read
 * from a descriptor in the questions folder or its parent, and French is used when neither has
 * one.
 */
#include "medias/voixquestionnaire.h"

#include "medias/apportmedia.h"
#include "questionnaire/questionnaireouvert.h"

#include "core/commentairewav.h"
#include "core/dossiers.h"
#include "core/enregistrement.h"
#include "core/fichiers.h"
#include "core/langues.h"
#include "core/messages.h"
#include "core/voix.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QCoreApplication>

namespace kav {

// Returns a pointer to member; Question, and any value not listed, maps to son.
QString FicheQuestion::*champ_son(PartieVoix partie)
{
    switch (partie) {
    case PartieVoix::Aide:
        return &FicheQuestion::sonAide;
    case PartieVoix::Explication:
        return &FicheQuestion::sonExplication;
    case PartieVoix::Question:
        break;
    }
    return &FicheQuestion::son;
}

QString texte_a_dire(const FicheQuestion &fiche, PartieVoix partie)
{
    const QString &brut = partie == PartieVoix::Aide          ? fiche.texteAide
                          : partie == PartieVoix::Explication ? fiche.texteExplication
                                                              : fiche.question;
    return texte_parle(brut);
}

// For example the help part of question 5 gets the name nom_enregistrement gives for suffix _AIDE.
QString nom_voix(int questionnaire, int question, PartieVoix partie)
{
    // The same names as a recording of that field.
    const QString suffixe = partie == PartieVoix::Aide          ? QStringLiteral("_AIDE")
                            : partie == PartieVoix::Explication ? QStringLiteral("_EXPL")
                                                                : QString();
    return nom_enregistrement(questionnaire, question, suffixe);
}

// The inverse of champ_son; any field other than the help or explanation sound counts as Question.
PartieVoix partie_du_champ(QString FicheQuestion::*champ)
{
    if (champ == &FicheQuestion::sonAide)
        return PartieVoix::Aide;
    if (champ == &FicheQuestion::sonExplication)
        return PartieVoix::Explication;
    return PartieVoix::Question;
}

namespace {

// Names are compared trimmed and upper-cased, so "a.wav " and "A.WAV" count as one; blank fields
// add nothing.
void ajouteSons(QSet<QString> &noms, const FicheQuestion &f)
{
    for (const QString *nom : {&f.son, &f.sonAide, &f.sonExplication}) {
        if (!nom->trimmed().isEmpty())
            noms.insert(nom->trimmed().toUpper());
    }
}

} // namespace

// Looks in the QUESTION folder beside the sound folder, in the theme folder above it, and reads
// every SERIE_n.TXT except the open one. With sounds in T/SON and questionnaire 3 open, it reads
// T/QUESTION/SERIE_1.TXT and others but skips SERIE_3.TXT, and also SERIE_03.TXT, since toInt
// gives 3. If there is no parent folder the set is empty.
QSet<QString> sons_des_autres_questionnaires(const QString &dossierSons, int numeroOuvert)
{
    QSet<QString> noms;
    QDir theme(resoudre_chemin(avec_separateur(dossierSons)));
    if (!theme.cdUp())
        return noms;
    const QString dossierQuestions = dans_dossier(avec_separateur(theme.absolutePath()), QStringLiteral("QUESTION"));
    static const QRegularExpression serie(QStringLiteral("^SERIE_(\\d+)\\.TXT$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QDir questions(dossierQuestions);
    for (const QString &nom : questions.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = serie.match(nom);
        if (!m.hasMatch() || m.captured(1).toInt() == numeroOuvert)
            continue;
        for (const FicheQuestion &f : lit_questionnaire(questions.filePath(nom)).fiches)
            ajouteSons(noms, f);
    }
    return noms;
}

QString nom_voix_libre(const QuestionnaireOuvert &questionnaire, int numeroQuestionnaire,
                       const QString &dossierSons, int question, PartieVoix partie,
                       const QSet<QString> *autres)
{
    // A caller that names many questions passes autres, so the other questionnaires are read once
    // rather than for each question.
    QSet<QString> nommes = autres ? *autres : sons_des_autres_questionnaires(dossierSons, numeroQuestionnaire);
    QString sien;
    for (int n = 1; n <= questionnaire.longueur(); ++n) {
        FicheQuestion f = questionnaire.fiche(n);
        // The field that gets the new sound may keep its own name.
        if (n == question) {
            sien = (f.*champ_son(partie)).trimmed().toUpper();
            f.*champ_son(partie) = QString();
        }
        ajouteSons(nommes, f);
    }
    const QString voulu = nom_voix(numeroQuestionnaire, question, partie);
    // The wanted name is returned even when a file of that name is already on disk; cree_voix then
    // asks whether to replace it.
    if (!nommes.contains(voulu.toUpper()))
        return voulu;
    // The last four characters are taken as the extension: for a wanted X.WAV the candidates are
    // X_2.WAV, X_3.WAV, and so on.
    const QString base = voulu.left(voulu.size() - 4);
    const QString extension = voulu.right(4);
    // The loop ends at the first candidate that no other field names and that is either this
    // field's own current name or absent from the sound folder.
    for (int i = 2;; ++i) {
        const QString essai = base + QLatin1Char('_') + QString::number(i) + extension;
        if (nommes.contains(essai.toUpper()))
            continue;
        if (essai.toUpper() == sien || nom_deja_present(dossierSons, essai).isEmpty())
            return essai;
    }
}

// The voice speaks into a temporary folder first, so the sound folder is only touched once a
// complete file exists. The early failures set only erreur. When a file of that name is present,
// r.nom takes its spelling as found on disk. A missing callback or a refusal then gives Existe.
// Otherwise the file is written over under that spelling.
VoixCreee cree_voix(Voix &voix, const QString &texte, const QString &dossierSons, const QString &nom,
                    const RemplaceFichier &remplacer, const QString &langue)
{
    VoixCreee r;
    r.nom = nom;
    if (texte.trimmed().isEmpty()) {
        r.etat = VoixCreee::Etat::SansTexte;
        return r;
    }
    QTemporaryDir temporaire;
    if (!temporaire.isValid()) {
        r.erreur = QCoreApplication::translate("VoixQuestionnaire", "aucun dossier temporaire ne peut être créé");
        return r;
    }
    // The temporary file keeps the final name, and its path is what the replace question is shown
    // as the new file.
    const QString fait = temporaire.filePath(nom);
    QString erreur;
    if (!voix.enregistre(texte, fait, &erreur, langue)) {
        r.erreur = erreur.isEmpty() ? QCoreApplication::translate("VoixQuestionnaire", "la voix n'a rien pu écrire") : erreur;
        return r;
    }
    QFile lu(fait);
    if (!lu.open(QIODevice::ReadOnly)) {
        r.erreur = QCoreApplication::translate("VoixQuestionnaire", "la voix n'a rien pu écrire");
        return r;
    }
    // The bytes written are built from the voice's file together with the spoken text.
    const QByteArray octets = wav_avec_commentaire(lu.readAll(), texte);
    lu.close();
    const QString present = nom_deja_present(dossierSons, nom);
    if (!present.isEmpty()) {
        r.nom = present;
        if (!remplacer || !remplacer(dans_dossier(dossierSons, present), fait)) {
            r.etat = VoixCreee::Etat::Existe;
            return r;
        }
    }
    if (!ecrit_media(dossierSons, r.nom, octets, &erreur)) {
        r.erreur = erreur;
        return r;
    }
    r.etat = VoixCreee::Etat::Faite;
    return r;
}

// Lists, for each filled question, each part whose sound name passes nom_media_sur, whose text is
// not empty and whose file voix_perimee reports for that text.
QList<VoixPerimee> voix_perimees(const QuestionnaireOuvert &questionnaire, const QString &dossierSons)
{
    QList<VoixPerimee> perimees;
    for (int n = 1; n <= questionnaire.longueur(); ++n) {
        if (!questionnaire.remplie(n))
            continue;
        const FicheQuestion &f = questionnaire.fiche(n);
        for (const PartieVoix partie : {PartieVoix::Question, PartieVoix::Aide, PartieVoix::Explication}) {
            const QString nom = (f.*champ_son(partie)).trimmed();
            if (nom.isEmpty() || !nom_media_sur(nom))
                continue;
            const QString chemin = dans_dossier(avec_separateur(dossierSons), nom);
            // A voice whose text was emptied has nothing to say again: the
            // theme check names it.
            const QString texte = texte_a_dire(f, partie);
            if (!texte.isEmpty() && voix_perimee(chemin, texte))
                perimees.append({n, partie, nom});
        }
    }
    return perimees;
}

QString texte_voix_perimees(const QList<VoixPerimee> &perimees)
{
    QStringList cas;
    for (const VoixPerimee &p : perimees) {
        const QString partie = p.partie == PartieVoix::Aide          ? QCoreApplication::translate("VoixQuestionnaire", ", aide")
                               : p.partie == PartieVoix::Explication ? QCoreApplication::translate("VoixQuestionnaire", ", explication")
                                                                     : QString();
        // One entry reads "question 4, aide (X.WAV)"; the question part has no suffix.
        cas << QCoreApplication::translate("VoixQuestionnaire", "question %1%2 (%3)").arg(p.question).arg(partie, p.nom);
    }
    return (perimees.size() == 1 ? QCoreApplication::translate("VoixQuestionnaire", "Une voix dit encore l'ancien texte de sa question : ")
                                 : QCoreApplication::translate("VoixQuestionnaire", "%1 voix disent encore l'ancien texte de leur question : ")
                                       .arg(perimees.size()))
           + cas.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// Redoes each voice under its own name, in order, and stops at the first failure. The voices
// already redone stay listed in refaites, and erreur names the question that failed.
BilanRefaites refait_voix(Voix &voix, const QuestionnaireOuvert &questionnaire, const QString &dossierSons,
                          const QList<VoixPerimee> &perimees, const QString &langue)
{
    BilanRefaites bilan;
    for (const VoixPerimee &p : perimees) {
        const QString texte = texte_a_dire(questionnaire.fiche(p.question), p.partie);
        // The file is this field's own voice: written over without asking.
        const VoixCreee v = cree_voix(voix, texte, dossierSons, p.nom,
                                      [](const QString &, const QString &) { return true; }, langue);
        if (v.etat != VoixCreee::Etat::Faite) {
            bilan.erreur = QCoreApplication::translate("VoixQuestionnaire", "question %1 : %2").arg(p.question).arg(
                v.erreur.isEmpty() ? QCoreApplication::translate("VoixQuestionnaire", "la voix n'a rien à dire") : v.erreur);
            return bilan;
        }
        bilan.refaites.append(p);
    }
    return bilan;
}

bool propose_refaire_voix(ContexteEditeur &contexte, const QuestionnaireOuvert &questionnaire)
{
    Voix *voix = contexte.services.voix;
    const QString langue = langue_questions_du_theme(contexte.etat->dossierQuestions);
    // Returns false without asking when there is no voice, it is unavailable, the themes are
    // read-only or the theme's language is missing.
    if (!voix || !voix->disponible() || contexte.etat->lectureSeule || !voix->absence_langue(langue).isEmpty())
        return false;
    const QList<VoixPerimee> perimees = voix_perimees(questionnaire, contexte.etat->dossierSons);
    if (perimees.isEmpty())
        return false;
    Messages &messages = *contexte.services.messages;
    if (messages.affiche(texte_voix_perimees(perimees) + QStringLiteral("\r\n")
                             + QCoreApplication::translate("VoixQuestionnaire", "Les refaire avec le texte actuel ?"),
                         Messages::Icone::Question, Messages::Boutons::OuiNon, contexte.etat->titreEditeur)
        != Messages::Reponse::Oui)
        return false;
    const BilanRefaites bilan = refait_voix(*voix, questionnaire, contexte.etat->dossierSons, perimees, langue);
    if (!bilan.erreur.isEmpty())
        messages.affiche(QCoreApplication::translate("VoixQuestionnaire", "La voix n'a pas pu être refaite (%1).").arg(bilan.erreur),
                         Messages::Icone::Avertissement, Messages::Boutons::Ok, contexte.etat->titreEditeur);
    // True only when at least one voice was redone, even if a later one failed.
    return !bilan.refaites.isEmpty();
}

// Makes two passes. The first counts what to do, so avance can be told the total: only filled
// questions whose main sound is blank, while the others count as already voiced. The second pass
// voices them in order. It stops on cancel, which is checked before each question, or at the first
// failure, leaving the earlier sounds attached in memory.
BilanParole fait_parler_questionnaire(QuestionnaireOuvert &questionnaire, Voix &voix,
                                      const QString &dossierSons, int numeroQuestionnaire,
                                      const AvanceParole &avance, const RemplaceFichier &remplacer,
                                      const QString &langue)
{
    BilanParole bilan;
    QList<int> aFaire;
    const int longueur = questionnaire.longueur();
    for (int n = 1; n <= longueur; ++n) {
        if (!questionnaire.remplie(n))
            continue;
        if (questionnaire.fiche(n).son.trimmed().isEmpty())
            aFaire.append(n);
        else
            ++bilan.dejaSonorisees;
    }
    const QSet<QString> autres = sons_des_autres_questionnaires(dossierSons, numeroQuestionnaire);
    for (qsizetype i = 0; i < aFaire.size(); ++i) {
        const int n = aFaire.at(i);
        // With three questions a, b and c to voice, avance sees (0,3,a), (1,3,b), (2,3,c), then
        // (3,3,0) once the loop ends.
        if (avance && !avance(int(i), int(aFaire.size()), n)) {
            bilan.annule = true;
            return bilan;
        }
        const VoixCreee v = cree_voix(voix, texte_a_dire(questionnaire.fiche(n), PartieVoix::Question),
                                      dossierSons,
                                      nom_voix_libre(questionnaire, numeroQuestionnaire, dossierSons, n,
                                                     PartieVoix::Question, &autres),
                                      remplacer, langue);
        switch (v.etat) {
        case VoixCreee::Etat::Faite:
            // Only the in-memory questionnaire changes; saving it is left to the caller.
            questionnaire.modifiable(n).son = v.nom;
            bilan.faits.append({n, v.nom});
            break;
        case VoixCreee::Etat::Existe:
            bilan.gardes.append({n, v.nom});
            break;
        case VoixCreee::Etat::SansTexte:
            break; // a filled slot always has a text
        case VoixCreee::Etat::Echec:
            bilan.questionEchec = n;
            bilan.erreur = v.erreur;
            return bilan;
        }
    }
    if (avance)
        avance(int(aFaire.size()), int(aFaire.size()), 0);
    return bilan;
}

// The first line always gives the count attached, even when it is 0; kept files, cancellation and
// the failure add lines after it.
QStringList lignes_bilan_parole(const BilanParole &bilan)
{
    QStringList lignes;
    lignes << (bilan.faits.size() == 1 ? QCoreApplication::translate("VoixQuestionnaire", "1 question a reçu la voix de son texte.")
                                       : QCoreApplication::translate("VoixQuestionnaire", "%1 questions ont reçu la voix de leur texte.")
                                             .arg(bilan.faits.size()));
    if (bilan.dejaSonorisees > 0)
        lignes << QCoreApplication::translate("VoixQuestionnaire", "%1 question(s) avaient déjà un son, gardé.").arg(bilan.dejaSonorisees);
    for (const BilanParole::Fait &g : bilan.gardes)
        lignes << QCoreApplication::translate("VoixQuestionnaire", "Question %1 : le fichier %2 est déjà dans le dossier SON ; il n'a pas "
                                 "été remplacé et la question reste sans son.")
                      .arg(g.question)
                      .arg(g.nom);
    if (bilan.annule)
        lignes << QCoreApplication::translate("VoixQuestionnaire", "Arrêté avant la fin : les questions suivantes n'ont pas de son.");
    if (!bilan.erreur.isEmpty())
        lignes << QCoreApplication::translate("VoixQuestionnaire", "Question %1 : la voix n'a pas pu être enregistrée (%2). Les questions "
                                 "suivantes n'ont pas de son.")
                      .arg(bilan.questionEchec)
                      .arg(bilan.erreur);
    return lignes;
}

QString langue_questions_du_theme(const QString &dossier)
{
    // Trailing slashes are dropped except for a lone "/". "T/QUESTION/" tries "T/QUESTION" then
    // "T". A name with no slash, or "/", gives an empty parent, which is skipped.
    QString d = QDir::fromNativeSeparators(dossier);
    while (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    for (const QString &candidat : {d, d.left(std::max<qsizetype>(0, d.lastIndexOf(QLatin1Char('/'))))}) {
        if (candidat.isEmpty())
            continue;
        if (const auto descripteur = lit_descripteur(candidat))
            return descripteur->langueQuestions;
    }
    return langueFrancaise();
}

} // namespace kav

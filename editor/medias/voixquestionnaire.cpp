#include "medias/voixquestionnaire.h"

#include "medias/apportmedia.h"
#include "questionnaire/questionnaireouvert.h"

#include "core/dossiers.h"
#include "core/enregistrement.h"
#include "core/fichiers.h"
#include "core/voix.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kav {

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
    QStringList lignes;
    for (const QString &l : brut.split(QLatin1Char('\n'))) {
        const QString t = l.trimmed();
        if (!t.isEmpty())
            lignes.append(t);
    }
    return lignes.join(QLatin1Char('\n'));
}

QString nom_voix(int questionnaire, int question, PartieVoix partie)
{
    // The same names as a recording of that field.
    const QString suffixe = partie == PartieVoix::Aide          ? QStringLiteral("_AIDE")
                            : partie == PartieVoix::Explication ? QStringLiteral("_EXPL")
                                                                : QString();
    return nom_enregistrement(questionnaire, question, suffixe);
}

PartieVoix partie_du_champ(QString FicheQuestion::*champ)
{
    if (champ == &FicheQuestion::sonAide)
        return PartieVoix::Aide;
    if (champ == &FicheQuestion::sonExplication)
        return PartieVoix::Explication;
    return PartieVoix::Question;
}

namespace {

void ajouteSons(QSet<QString> &noms, const FicheQuestion &f)
{
    for (const QString *nom : {&f.son, &f.sonAide, &f.sonExplication}) {
        if (!nom->trimmed().isEmpty())
            noms.insert(nom->trimmed().toUpper());
    }
}

} // namespace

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
    if (!nommes.contains(voulu.toUpper()))
        return voulu;
    const QString base = voulu.left(voulu.size() - 4);
    const QString extension = voulu.right(4);
    for (int i = 2;; ++i) {
        const QString essai = base + QLatin1Char('_') + QString::number(i) + extension;
        if (nommes.contains(essai.toUpper()))
            continue;
        if (essai.toUpper() == sien || nom_deja_present(dossierSons, essai).isEmpty())
            return essai;
    }
}

VoixCreee cree_voix(Voix &voix, const QString &texte, const QString &dossierSons, const QString &nom,
                    const RemplaceFichier &remplacer)
{
    VoixCreee r;
    r.nom = nom;
    if (texte.trimmed().isEmpty()) {
        r.etat = VoixCreee::Etat::SansTexte;
        return r;
    }
    QTemporaryDir temporaire;
    if (!temporaire.isValid()) {
        r.erreur = QStringLiteral("aucun dossier temporaire ne peut être créé");
        return r;
    }
    const QString fait = temporaire.filePath(nom);
    QString erreur;
    if (!voix.enregistre(texte, fait, &erreur)) {
        r.erreur = erreur.isEmpty() ? QStringLiteral("la voix n'a rien pu écrire") : erreur;
        return r;
    }
    QFile lu(fait);
    if (!lu.open(QIODevice::ReadOnly)) {
        r.erreur = QStringLiteral("la voix n'a rien pu écrire");
        return r;
    }
    const QByteArray octets = lu.readAll();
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

BilanParole fait_parler_questionnaire(QuestionnaireOuvert &questionnaire, Voix &voix,
                                      const QString &dossierSons, int numeroQuestionnaire,
                                      const AvanceParole &avance, const RemplaceFichier &remplacer)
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
        if (avance && !avance(int(i), int(aFaire.size()), n)) {
            bilan.annule = true;
            return bilan;
        }
        const VoixCreee v = cree_voix(voix, texte_a_dire(questionnaire.fiche(n), PartieVoix::Question),
                                      dossierSons,
                                      nom_voix_libre(questionnaire, numeroQuestionnaire, dossierSons, n,
                                                     PartieVoix::Question, &autres),
                                      remplacer);
        switch (v.etat) {
        case VoixCreee::Etat::Faite:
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

QStringList lignes_bilan_parole(const BilanParole &bilan)
{
    QStringList lignes;
    lignes << (bilan.faits.size() == 1 ? QStringLiteral("1 question a reçu la voix de son texte.")
                                       : QStringLiteral("%1 questions ont reçu la voix de leur texte.")
                                             .arg(bilan.faits.size()));
    if (bilan.dejaSonorisees > 0)
        lignes << QStringLiteral("%1 question(s) avaient déjà un son, gardé.").arg(bilan.dejaSonorisees);
    for (const BilanParole::Fait &g : bilan.gardes)
        lignes << QStringLiteral("Question %1 : le fichier %2 est déjà dans le dossier SON ; il n'a pas "
                                 "été remplacé et la question reste sans son.")
                      .arg(g.question)
                      .arg(g.nom);
    if (bilan.annule)
        lignes << QStringLiteral("Arrêté avant la fin : les questions suivantes n'ont pas de son.");
    if (!bilan.erreur.isEmpty())
        lignes << QStringLiteral("Question %1 : la voix n'a pas pu être enregistrée (%2). Les questions "
                                 "suivantes n'ont pas de son.")
                      .arg(bilan.questionEchec)
                      .arg(bilan.erreur);
    return lignes;
}

} // namespace kav

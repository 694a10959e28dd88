/*
 * Imports a question bank file into a theme. importe_banque reads the file and groups its drafts
 * by category, or into one group. In file order, it asks the caller's ChoixDestination for a
 * questionnaire for each group that has a draft worth taking, and fills it through importe_lecture
 * with a single shared JointsImport. JointsImport converts each carried file into the theme's
 * picture or sound form, puts it in a field of the block and picks a free file name. It only
 * queues the bytes; ecrit writes them once every group has gone through, so a refusal before then
 * writes nothing. importe_dans_ouvert gives rang 0 the open questionnaire and later groups the
 * theme's next free numbers, then saves every new questionnaire.
 */
#include "formats/importbanque.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/nommedia.h"
#include "core/theme.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QCoreApplication>

#include <algorithm>

namespace kav {

namespace {

// Where each zone's files go in a block, and the frame its pictures fit.
struct Champs
{
    // Member pointers let one code path fill the picture and sound fields of whichever zone a file
    // belongs to.
    QString FicheQuestion::*image;
    QString FicheQuestion::*son;
    UsageImage usage;
};

// False for Autre: such files have no field in a block and are only noted.
bool champs_de(FichierJoint::Zone zone, Champs &c)
{
    switch (zone) {
    case FichierJoint::Zone::Question:
        c = {&FicheQuestion::image, &FicheQuestion::son, UsageImage::Question};
        return true;
    case FichierJoint::Zone::Aide:
        c = {&FicheQuestion::imageAide, &FicheQuestion::sonAide, UsageImage::Aide};
        return true;
    case FichierJoint::Zone::Explication:
        c = {&FicheQuestion::imageExplication, &FicheQuestion::sonExplication, UsageImage::Explication};
        return true;
    case FichierJoint::Zone::Autre:
        break;
    }
    return false;
}

// A picture whose declared size needs more memory than Qt lets one picture
// take: what the conversion refuses as too large, not as damaged.
QString image_trop_grande(const QByteArray &octets)
{
    // The reader works on a copy in its own buffer and only asks for the declared size, so no
    // picture is decoded here.
    QByteArray copie = octets;
    QBuffer tampon(&copie);
    if (!tampon.open(QIODevice::ReadOnly))
        return QString();
    QImageReader lecteur(&tampon);
    const QSize taille = lecteur.size();
    if (!taille.isValid())
        return QString();
    // Four bytes per pixel, counted in 64 bits: 20000 × 20000 gives 1 600 000 000 bytes, above a
    // limit of 256 MiB (268 435 456 bytes). A limit of 0 means none, so nothing is then called too
    // large.
    const qint64 octetsImage = qint64(taille.width()) * taille.height() * 4;
    if (QImageReader::allocationLimit() > 0 && octetsImage > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return QCoreApplication::translate("ImportQuestions", "image trop grande (%1 × %2 pixels)").arg(taille.width()).arg(taille.height());
    return QString();
}

} // namespace

JointsImport::JointsImport(const QString &dossierTheme) : mDossier(avec_separateur(dossierTheme)) {}

JointsImport::Converti JointsImport::convertit(const FichierJoint &joint, UsageImage usage)
{
    Converti c;
    // The editor's conversion takes files: the carried bytes are laid in a
    // private folder for it, and that one call is all the import asks of it.
    QTemporaryDir temporaire;
    // The folder and the file laid in it are removed when temporaire goes out of scope, after the
    // conversion has returned.
    const QString chemin = temporaire.filePath(QStringLiteral("joint"));
    QString erreur;
    if (!temporaire.isValid() || !ecrit_octets(chemin, joint.octets, &erreur)) {
        c.media.raison = QCoreApplication::translate("kav::JointsImport", "dossier temporaire inutilisable");
        return c;
    }
    c.media = convertit_media(chemin, usage);
    if (c.media.ok)
        return c;
    const QString &r = c.media.raison;
    // A limit is recognised by the start of the conversion's reason, compared after translation in
    // this class's context, so these prefixes must read as the conversion's own messages do.
    if (r.startsWith(QCoreApplication::translate("kav::JointsImport", "son trop long")) || r.startsWith(QCoreApplication::translate("kav::JointsImport", "fichier trop gros"))) {
        c.limite = true;
    } else if (c.media.genre == GenreMedia::Image) {
        const QString grande = image_trop_grande(joint.octets);
        if (!grande.isEmpty()) {
            c.media.raison = grande;
            c.limite = true;
        }
    }
    return c;
}

QString JointsImport::nomPour(const MediaApporte &media, const QString &nomJoint)
{
    const QString sous = sous_dossier_media(media.genre);
    // The same bytes already planned under any name are stored once.
    for (const AEcrire &a : std::as_const(mAEcrire)) {
        // Identical bytes already queued in the same folder reuse that queued name, so one file
        // serves several blocks.
        if (a.sous == sous && a.octets == media.octets)
            return a.nom;
    }
    const QFileInfo info(nomJoint);
    // A name with no base, such as ".bmp", keeps the whole name as its base.
    const QString base = info.completeBaseName().isEmpty() ? nomJoint : info.completeBaseName();
    // The extension comes from the converted file, not from the carried one.
    const QString extension = QFileInfo(media.nom).suffix();
    // The loop ends only on a free name or an identical file. k = 1 tries the base alone, then the
    // base cut to 40 characters with _2, _3 and so on, each passed through nom_media_pour_theme.
    for (int k = 1;; ++k) {
        const QString nom = k == 1 ? nom_media_pour_theme(base, extension)
                                   : nom_media_pour_theme(base.left(40) + QStringLiteral("_%1").arg(k), extension);
        bool prisDansImport = false;
        for (const AEcrire &a : std::as_const(mAEcrire))
            prisDansImport = prisDansImport || (a.sous == sous && a.nom.compare(nom, Qt::CaseInsensitive) == 0);
        if (prisDansImport)
            continue;
        // nom_deja_present gives the stored name of a file already in the folder under nom, or an
        // empty string when there is none.
        const QString present = nom_deja_present(mDossier + sous, nom);
        if (!present.isEmpty()) {
            // Never replaced: the theme's own file is used when it is the
            // same, else the carried one takes another name.
            if (lit_octets(dans_dossier(mDossier + sous + QLatin1Char('/'), present)) == media.octets)
                return present;
            continue;
        }
        mAEcrire.append({sous, nom, media.octets});
        return nom;
    }
}

void JointsImport::place(const BrouillonQuestion &b, FicheQuestion &fiche, QStringList &notes)
{
    for (const FichierJoint &j : b.joints) {
        // Once any file has caused a refusal, the remaining files of every later draft are
        // skipped.
        if (!mRefus.isEmpty())
            return;
        const QString cite = QCoreApplication::translate("ImportQuestions", "« %1 » (%2)").arg(j.nom, j.ou);
        Champs champs;
        if (!champs_de(j.zone, champs)) {
            notes << cite + QCoreApplication::translate("kav::JointsImport", " : sans place dans le questionnaire, non importé");
            continue;
        }
        // When both fields are taken, nothing can go there whatever the file's kind, so no
        // conversion is tried.
        if (!(fiche.*champs.image).isEmpty() && !(fiche.*champs.son).isEmpty()) {
            notes << cite + QCoreApplication::translate("kav::JointsImport", " : une image et un son y sont déjà, non importé");
            continue;
        }
        const Converti c = convertit(j, champs.usage);
        if (c.limite) {
            // The refusal names the file and the draft's line, and stops this draft at once;
            // importe_banque checks refus() after each group.
            mRefus = QCoreApplication::translate("kav::JointsImport", "le fichier joint %1 de la question de la ligne %2 dépasse les limites "
                                    "de la conversion : %3")
                         .arg(cite)
                         .arg(b.ligne)
                         .arg(c.media.raison);
            return;
        }
        if (!c.media.ok) {
            notes << cite + QCoreApplication::translate("kav::JointsImport", " n'a pas pu être pris : ") + c.media.raison;
            continue;
        }
        // The field is chosen after conversion, by the converted kind, so a file carried in a
        // question's text may fill either its picture or its sound.
        QString FicheQuestion::*champ = c.media.genre == GenreMedia::Son ? champs.son : champs.image;
        if (!(fiche.*champ).isEmpty()) {
            notes << cite + (c.media.genre == GenreMedia::Son ? QCoreApplication::translate("kav::JointsImport", " : un autre son a déjà la place, non importé")
                                                              : QCoreApplication::translate("kav::JointsImport", " : une autre image a déjà la place, non importée"));
            continue;
        }
        // The name is chosen, and possibly queued, only after every check has passed, so a file
        // that is skipped never reaches ecrit.
        fiche.*champ = nomPour(c.media, j.nom);
        if (!c.media.remarque.isEmpty())
            notes << cite + QStringLiteral(" : ") + c.media.remarque;
    }
}

bool JointsImport::ecrit(QStringList &ecrits, QString *erreur)
{
    // Stops at the first failure: files already written stay, ecrits lists only those, and the
    // queue is kept. It is cleared only when every file was written.
    for (const AEcrire &a : std::as_const(mAEcrire)) {
        if (!ecrit_media(mDossier + a.sous, a.nom, a.octets, erreur))
            return false;
        ecrits << a.sous + QLatin1Char('/') + a.nom;
    }
    mAEcrire.clear();
    return true;
}

QString intitule_categorie(const QString &categorie)
{
    // Keeps only the last level: "A / B / C" gives "C", and a path without " / " gives itself
    // trimmed.
    return categorie.section(QStringLiteral(" / "), -1).trimmed();
}

ImportBanque importe_banque(const QString &chemin, const QString &dossierTheme, bool parCategorie,
                           const ChoixDestination &choix)
{
    ImportBanque r;
    const QString nom = QFileInfo(chemin).fileName();
    const LectureImport lecture = lit_fichier_import(chemin);
    QuestionnaireOuvert brouillon;
    // A read error yields the report importe_lecture makes of it, with a throwaway questionnaire
    // and no destinations.
    if (!lecture.erreur.isEmpty()) {
        r.rapport = importe_lecture(lecture, nom, brouillon, dossierTheme);
        return r;
    }

    // The groups, in the file's order; the questions filed under no category
    // go first, into the questionnaire the teacher chose.
    QList<QPair<QString, QList<BrouillonQuestion>>> groupes;
    // Finds the group for c or appends a new one. The returned reference is used before the next
    // call, since an append may move the list's elements.
    auto groupe = [&groupes](const QString &c) -> QList<BrouillonQuestion> & {
        for (auto &g : groupes) {
            if (g.first == c)
                return g.second;
        }
        groupes.append({c, {}});
        return groupes.last().second;
    };
    bool sansCategorie = false;
    // The no-category group is created before any other whenever a draft has no category or
    // grouping is off, so it always takes rang 0, the teacher's chosen questionnaire.
    for (const BrouillonQuestion &b : lecture.brouillons)
        sansCategorie = sansCategorie || b.categorie.isEmpty() || !parCategorie;
    if (sansCategorie)
        groupe(QString());
    for (const BrouillonQuestion &b : lecture.brouillons)
        groupe(parCategorie ? b.categorie : QString()).append(b);

    r.rapport.nomFichier = nom;
    r.rapport.format = lecture.format;
    r.rapport.encodage = lecture.encodage;
    r.rapport.entete = lecture.entete;
    JointsImport joints(dossierTheme);
    int rang = 0;
    for (const auto &g : std::as_const(groupes)) {
        // A copy of the reading with only this group's drafts, keeping format, encoding and
        // header.
        LectureImport partie = lecture;
        partie.brouillons = g.second;
        const bool utile = std::any_of(g.second.begin(), g.second.end(),
                                       [](const BrouillonQuestion &b) { return adapte(b).prise; });
        // A group with nothing to take asks for no destination and does not advance rang; its
        // drafts still go through importe_lecture so they appear in the left-out list.
        if (!utile) {
            QuestionnaireOuvert rien;
            r.rapport.laissees += importe_lecture(partie, nom, rien, dossierTheme).laissees;
            continue;
        }
        DestinationImport d;
        d.categorie = g.first;
        QString raison;
        // A destination refused by the caller abandons the whole import: earlier destinations are
        // dropped, and no media has been written yet.
        if (!choix(rang, g.first, d, &raison)) {
            r.rapport.erreur = raison;
            r.rapport.prises.clear();
            r.rapport.laissees.clear();
            r.destinations.clear();
            return r;
        }
        // The same JointsImport serves every group, so its names and identical-bytes checks span
        // the whole file.
        RapportImport partiel = importe_lecture(partie, nom, d.questionnaire, dossierTheme, &joints);
        if (!joints.refus().isEmpty()) {
            r.rapport.erreur = joints.refus();
            r.rapport.prises.clear();
            r.rapport.laissees.clear();
            r.destinations.clear();
            return r;
        }
        d.prises = static_cast<int>(partiel.prises.size());
        // Only questionnaires the import creates, for a named category, take the category's last
        // level as their title.
        if (d.nouveau && !g.first.isEmpty())
            d.questionnaire.setIntitule(intitule_categorie(g.first));
        if (parCategorie) {
            for (RapportImport::Entree &e : partiel.prises)
                e.questionnaire = d.numero;
            // A numbered questionnaire shows its number on two digits, so number 7 gives
            // "questionnaire 07"; number 0 is the open one.
            const QString quel = d.numero > 0
                ? QCoreApplication::translate("ImportQuestions", "questionnaire ") + QString::number(d.numero).rightJustified(2, QLatin1Char('0'))
                : QCoreApplication::translate("ImportQuestions", "questionnaire ouvert");
            r.rapport.questionnaires
                << QCoreApplication::translate("ImportQuestions", "  %1 « %2 »%3 : %4 question(s)%5")
                       .arg(quel, d.questionnaire.intitule(),
                            g.first.isEmpty() ? QCoreApplication::translate("ImportQuestions", ", questions sans catégorie")
                                              : QCoreApplication::translate("ImportQuestions", ", catégorie « %1 »").arg(g.first))
                       .arg(d.prises)
                       .arg(d.nouveau ? QCoreApplication::translate("ImportQuestions", ", créé") : QCoreApplication::translate("ImportQuestions", ", ajoutées à la suite"));
        }
        r.rapport.prises += partiel.prises;
        r.rapport.laissees += partiel.laissees;
        r.destinations.append(std::move(d));
        ++rang;
    }
    // With nothing taken, the error is set only when nothing was left out either, and no carried
    // file is written.
    if (r.rapport.prises.isEmpty()) {
        if (r.rapport.laissees.isEmpty())
            r.rapport.erreur = QCoreApplication::translate("ImportQuestions", "aucune question n'y a été trouvée");
        r.destinations.clear();
        return r;
    }
    QString erreur;
    // Media are written only after every group is placed and at least one question is taken.
    if (!joints.ecrit(r.rapport.mediasEcrits, &erreur)) {
        r.rapport.erreur = QCoreApplication::translate("ImportQuestions", "une image ou un son n'a pas pu être écrit dans le thème : ") + erreur;
        r.rapport.prises.clear();
        r.rapport.laissees.clear();
        r.destinations.clear();
        return r;
    }
    // Indented to match the other lines of the report.
    for (QString &m : r.rapport.mediasEcrits)
        m.prepend(QStringLiteral("  "));
    return r;
}

RapportImport importe_dans_ouvert(const QString &chemin, const QString &dossierTheme,
                                  QuestionnaireOuvert &ouvert, bool parCategorie)
{
    const QString dossier = avec_separateur(dossierTheme);
    int suivant = 1;
    // rang 0 gets a copy of the open questionnaire with numero 0. Later groups take the next
    // number from 1 to 999 whose file does not exist, and suivant carries over between calls: if 1
    // and 2 exist, two groups get 3 and 4.
    auto choix = [&](int rang, const QString &, DestinationImport &d, QString *raison) {
        if (rang == 0) {
            d.questionnaire = ouvert;
            return true;
        }
        while (suivant <= 999 && QFileInfo::exists(resoudre_chemin(nom_questionnaire(dossier, suivant))))
            ++suivant;
        if (suivant > 999) {
            *raison = QCoreApplication::translate("ImportQuestions", "plus de numéro de questionnaire libre dans le thème");
            return false;
        }
        d.numero = suivant++;
        d.chemin = nom_questionnaire(dossier, d.numero);
        d.nouveau = true;
        return true;
    };
    ImportBanque import = importe_banque(chemin, dossierTheme, parCategorie, choix);
    // numero 0 is copied back into the open questionnaire, unsaved; every other destination is
    // written at once, and its outcome is added to the report.
    for (DestinationImport &d : import.destinations) {
        if (d.numero == 0) {
            ouvert = d.questionnaire;
            continue;
        }
        QString erreur;
        const bool ecrit = ecrit_questionnaire(d.chemin, d.questionnaire.intitule(),
                                               d.questionnaire.blocsAEnregistrer(), &erreur);
        import.rapport.questionnaires
            << (ecrit ? QCoreApplication::translate("ImportQuestions", "  enregistré : %1").arg(QDir::toNativeSeparators(d.chemin))
                      : QCoreApplication::translate("ImportQuestions", "  %1 n'a pas pu être enregistré : %2")
                            .arg(QDir::toNativeSeparators(d.chemin), erreur));
    }
    // A failed save is reported in the report's questionnaire lines only; the report's erreur
    // stays as the import left it.
    return import.rapport;
}

} // namespace kav

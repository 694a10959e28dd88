/*
 * Checks the entry list of a theme archive and works out where the theme lies in it.
 * controle_entrees vets each entry by name (raison_nom), kind, encryption and compression ratio,
 * and keeps those that pass. It then finds whether the theme sits at the root or in one top
 * folder, and lists its folders and files relative to the theme, reporting names that a case-blind
 * look-up would take for one another. Every problem goes into refus as a French sentence, and
 * texte() shows the first ones. refus_nom_theme applies the rules for a single folder name;
 * texte_kavrilo and lit_infos_kavrilo write and read four bracketed keys.
 */
#include "controlearchive.h"

#include "horscodage.h"
#include "dossiers.h"
#include "fichiers.h"
#include "verrou.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(ControleArchive)
};

} // namespace

namespace {

constexpr int kRefusMontres = 12;

QString guillemets(const QString &nom)
{
    // The quote marks go through tr, so a translation can replace them.
    return Textes::tr("« ") + nom + Textes::tr(" »");
}

QString enMio(qint64 octets)
{
    // One decimal: 3 145 728 bytes give "3.0 Mio".
    return QString::number(double(octets) / (1024.0 * 1024.0), 'f', 1) + Textes::tr(" Mio");
}

QString sansBarreFinale(QString nom)
{
    while (nom.endsWith(QLatin1Char('/')))
        nom.chop(1);
    return nom;
}

bool estDossiersDuTheme(const QString &partie)
{
    return partie.compare(QStringLiteral("QUESTION"), Qt::CaseInsensitive) == 0
        || partie.compare(QStringLiteral("IMAGES"), Qt::CaseInsensitive) == 0
        || partie.compare(QStringLiteral("SON"), Qt::CaseInsensitive) == 0;
}

bool egauxSansCasse(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool rapport_excessif(qint64 taille, qint64 tailleCompressee)
{
    // A negative compressed size means unknown and is never refused. The division is in integers,
    // so with ratio r and c compressed bytes a size is refused only from r × (c + 1) bytes up, and
    // only above seuilRapport.
    if (taille <= LimitesArchive::seuilRapport || tailleCompressee < 0)
        return false;
    return taille / LimitesArchive::rapport > tailleCompressee;
}

QString raison_nom(const QString &nomEntier)
{
    if (nomEntier.isEmpty() || nomEntier == QLatin1String("/"))
        return Textes::tr("le nom est vide");
    if (nomEntier.startsWith(QLatin1Char('/')))
        return Textes::tr("le chemin est absolu");
    if (nomEntier.contains(QLatin1Char('\\')))
        return Textes::tr("le nom contient une barre oblique inverse (\\)");
    // The drive-letter case is tested before any colon, so "C:x" gets its own reason.
    if (nomEntier.size() >= 2 && nomEntier.at(1) == QLatin1Char(':') && nomEntier.at(0).isLetter())
        return Textes::tr("le chemin commence par une lettre de lecteur");
    if (nomEntier.contains(QLatin1Char(':')))
        return Textes::tr("le nom contient un deux-points (:)");
    for (const QChar c : nomEntier) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return Textes::tr("le nom contient un caractère de contrôle");
    }
    // Trailing slashes, which mark folder entries, are allowed. Each remaining part must be
    // neither empty, "." nor "..", so "a//b" and "./a" are refused.
    const QString nom = sansBarreFinale(nomEntier);
    for (const QString &partie : nom.split(QLatin1Char('/'))) {
        if (partie == QLatin1String(".."))
            return Textes::tr("le chemin remonte hors du thème (..)");
        if (partie.isEmpty() || partie == QLatin1String("."))
            return Textes::tr("le chemin a une partie vide ou « . »");
    }
    if (!hors_1252(nom).isEmpty())
        return Textes::tr("le nom a des caractères que Windows-1252 ne peut pas écrire");
    return {};
}

QString refus_nom_theme(const QString &nom)
{
    // The name is trimmed first, so surrounding spaces pass here; raison_nom_theme refuses them.
    const QString n = nom.trimmed();
    if (n.isEmpty())
        return Textes::tr("Le nom est vide.");
    if (n == QLatin1String(".") || n == QLatin1String(".."))
        return Textes::tr("« ") + n + Textes::tr(" » ne désigne pas un nouveau dossier.");
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')))
        return Textes::tr("Le nom ne doit contenir ni \\ ni / : un seul nom de dossier.");
    if (n.size() >= 2 && n.at(1) == QLatin1Char(':'))
        return Textes::tr("Le nom ne doit pas désigner un lecteur.");
    static const QString interdits = QStringLiteral("<>:\"|?*");
    for (const QChar c : n) {
        if (c.unicode() < 32 || c.unicode() == 0x7F || interdits.contains(c))
            return Textes::tr("Un nom de dossier ne peut contenir aucun des caractères < > : \" | ? *.");
    }
    if (n.endsWith(QLatin1Char('.')))
        return Textes::tr("Un nom de dossier ne peut pas finir par un point.");
    // A name that begins with a dot is hidden from most file lists, and the
    // game would list a theme the teacher cannot see.
    if (n.startsWith(QLatin1Char('.')))
        return Textes::tr("Un nom de dossier ne peut pas commencer par un point : "
                              "le dossier serait caché.");
    // The media check moves unused files into these two folders of the
    // themes folder: a theme of that name would receive them.
    for (const QString &archive : {QStringLiteral("ARC_BMP"), QStringLiteral("ARC_WAV")}) {
        if (n.compare(archive, Qt::CaseInsensitive) == 0)
            return Textes::tr("« ") + archive
                   + Textes::tr(" » est le nom d'un dossier d'archives de l'éditeur, où le "
                                    "contrôle des images et des sons range les fichiers inutiles.");
    }
    if (!hors_1252(n).isEmpty())
        return Textes::tr("Le nom a des caractères que Windows-1252 ne peut pas écrire.");
    return QString();
}

QString raison_nom_theme(const QString &nom)
{
    // This is tested before raison_nom, which accepts slashes as separators: a theme name must be
    // a single part.
    if (nom.contains(QLatin1Char('/')))
        return Textes::tr("le nom du thème contient une barre oblique");
    const QString raison = raison_nom(nom);
    if (!raison.isEmpty())
        return raison;
    if (nom.trimmed() != nom)
        return Textes::tr("le nom du thème commence ou finit par une espace");
    QString refus = refus_nom_theme(nom);
    if (refus.isEmpty())
        return refus;
    // The sentence follows "ne convient pas : " in the reports.
    if (refus.endsWith(QLatin1Char('.')))
        refus.chop(1);
    if (refus.at(0).isUpper())
        refus[0] = refus.at(0).toLower();
    return refus;
}

bool est_questionnaire(const QString &chemin)
{
    // The whole path must match, in any case: "QUESTION/SERIE_12.TXT" passes, while
    // "QUESTION/SERIE_.TXT" or a deeper folder does not.
    static const QRegularExpression motif(QStringLiteral("^QUESTION/SERIE_[0-9]+\\.TXT$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return motif.match(chemin).hasMatch();
}

QString raison_questionnaire(const QString &nom, const QByteArray &octets)
{
    if (octets.contains('\0'))
        return guillemets(nom) + Textes::tr(" n'est pas un fichier texte : le jeu ne peut pas le lire.");
    // The game takes the number of questions from the first line; a
    // questionnaire without it is no questionnaire of the game's.
    static const QRegularExpression nombre(QStringLiteral("^\\s*[+-]?[0-9]"));
    // Only the first 4096 bytes are split. The first line may begin with spaces and a sign: " 12"
    // and "-3" pass, "douze" does not, and an empty file is refused.
    const QStringList lignes = decoupe_lignes(octets.left(4096));
    if (lignes.isEmpty() || !nombre.match(lignes.first()).hasMatch())
        return guillemets(nom)
            + Textes::tr(" ne commence pas par le nombre de ses questions : le jeu ne peut pas le lire.");
    return {};
}

QString ControleArchive::texte() const
{
    // At most kRefusMontres reasons are shown: with 15, the first 12 and "… et 3 autres raisons.".
    QStringList montres = refus.mid(0, kRefusMontres);
    if (refus.size() > kRefusMontres)
        montres.append(Textes::tr("… et %1 autres raisons.").arg(refus.size() - kRefusMontres));
    return montres.join(QLatin1Char('\n'));
}

ControleArchive controle_entrees(const QList<EntreeArchive> &entrees, const QString &nomSansDossier)
{
    ControleArchive c;
    // Too many entries gives this one reason alone; nothing else is examined.
    if (entrees.size() > LimitesArchive::entrees) {
        c.refus.append(Textes::tr("L'archive contient plus de 20 000 éléments : elle est refusée."));
        return c;
    }

    // Each entry on its own: name, kind, sizes.
    QList<const EntreeArchive *> sains;
    qint64 total = 0;
    bool totalDepasse = false;
    for (const EntreeArchive &e : entrees) {
        const QString raison = raison_nom(e.nom);
        if (!raison.isEmpty()) {
            c.refus.append(guillemets(e.nom) + Textes::tr(" : ") + raison + QLatin1Char('.'));
            continue;
        }
        if (e.type == TypeEntree::Lien) {
            c.refus.append(guillemets(e.nom) + Textes::tr(" est un lien : un thème n'en contient pas."));
            continue;
        }
        if (e.type == TypeEntree::Special) {
            c.refus.append(guillemets(e.nom)
                           + Textes::tr(" est un fichier spécial (périphérique, tube ou socket)."));
            continue;
        }
        if (e.chiffree) {
            c.refus.append(guillemets(e.nom) + Textes::tr(" est chiffré : il ne peut pas être lu."));
            continue;
        }
        if (rapport_excessif(e.taille, e.tailleCompressee)) {
            c.refus.append(guillemets(e.nom) + Textes::tr(" se décompresse en ") + enMio(e.taille)
                           + Textes::tr(" à partir de ") + QString::number(e.tailleCompressee)
                           + Textes::tr(" octets, plus de 200 fois sa taille : l'archive est prise pour une bombe de décompression."));
            continue;
        }
        total += e.taille;
        // The running total counts only entries not refused. The size reason is added once, and
        // the loop goes on so that every other reason is still collected.
        if (total > LimitesArchive::taille && !totalDepasse) {
            totalDepasse = true;
            c.refus.append(Textes::tr("L'archive décompressée dépasserait 2 Gio : elle est refusée."));
        }
        sains.append(&e);
    }

    // Where the theme lies: in one folder, or at the root.
    QList<const EntreeArchive *> duTheme;
    QStringList premieres;
    QStringList collisionsRacine;
    bool aLaRacine = false;
    for (const EntreeArchive *e : sains) {
        const QString nom = sansBarreFinale(e->nom);
        const int barre = nom.indexOf(QLatin1Char('/'));
        // A root-level file named nomFichierKavrilo(), in any case, is left out of the theme and
        // of the placement test.
        if (barre < 0 && e->type == TypeEntree::Fichier && egauxSansCasse(nom, nomFichierKavrilo()))
            continue;
        duTheme.append(e);
        if (barre < 0 && e->type == TypeEntree::Fichier) {
            aLaRacine = true;
            continue;
        }
        const QString premiere = barre < 0 ? nom : nom.left(barre);
        // A root-level file, or a first folder named QUESTION, IMAGES or SON, means the theme's
        // content lies at the root.
        if (estDossiersDuTheme(premiere))
            aLaRacine = true;
        bool vue = false;
        for (const QString &p : premieres) {
            if (!egauxSansCasse(p, premiere))
                continue;
            vue = true;
            // A first name that differs only by case from one already seen is reported, once for
            // that earlier spelling. Any such clash ends the check right after the loop, before
            // the theme is placed.
            if (p != premiere && !collisionsRacine.contains(p)) {
                collisionsRacine.append(p);
                c.refus.append(guillemets(p) + Textes::tr(" et ") + guillemets(premiere)
                               + Textes::tr(" ne diffèrent que par les majuscules : ils se confondraient dans le thème."));
            }
        }
        if (!vue)
            premieres.append(premiere);
    }
    if (!collisionsRacine.isEmpty())
        return c;
    if (duTheme.isEmpty()) {
        c.refus.append(Textes::tr("L'archive ne contient aucun thème."));
        return c;
    }
    // Example: "Animaux/DESCR.TXT" and "Animaux/QUESTION/SERIE_1.TXT" give the theme "Animaux"
    // with prefix "Animaux/". "DESCR.TXT" and "QUESTION/SERIE_1.TXT" at the root take
    // nomSansDossier as the name, with no prefix. "A/DESCR.TXT" beside "B/DESCR.TXT" is two themes
    // and is refused.
    if (aLaRacine) {
        c.nomTheme = nomSansDossier;
    } else if (premieres.size() == 1) {
        c.nomTheme = premieres.first();
        c.prefixe = c.nomTheme + QLatin1Char('/');
    } else {
        QStringList noms;
        for (const QString &p : premieres)
            noms.append(guillemets(p));
        c.refus.append(Textes::tr("L'archive contient plus d'un thème : ") + noms.join(QStringLiteral(", "))
                       + Textes::tr(". Un thème s'échange seul."));
        return c;
    }
    // A bad theme name is reported, but the listing below still runs, so its reasons join the
    // others.
    const QString raisonTheme = raison_nom_theme(c.nomTheme);
    if (!raisonTheme.isEmpty())
        c.refus.append(Textes::tr("Le nom du thème ") + guillemets(c.nomTheme) + Textes::tr(" ne convient pas : ")
                       + raisonTheme + QLatin1Char('.'));

    // Names the case-blind look-up would take for one another, folders
    // included: both could not live in one theme.
    QHash<QString, QString> vus; // key without case -> first spelling
    QSet<QString> dossiers;
    QSet<QString> signales;
    bool descripteur = false;
    // Returns true for a new path, or for a folder met again with exactly the same spelling, as
    // each file's parents are. Any other repeat is reported once per case-blind key and returns
    // false.
    auto ajoute = [&](const QString &chemin, bool dossier) {
        const QString cle = cle_sans_casse(chemin);
        const auto it = vus.constFind(cle);
        if (it == vus.constEnd()) {
            vus.insert(cle, chemin);
            if (dossier) {
                dossiers.insert(cle);
                // A folder is listed when first met, and always after its parents.
                c.dossiers.append(chemin);
            }
            return true;
        }
        const bool etaitDossier = dossiers.contains(cle);
        if (dossier && etaitDossier && it.value() == chemin)
            return true;
        if (!signales.contains(cle)) {
            signales.insert(cle);
            if (it.value() == chemin)
                c.refus.append(guillemets(chemin) + Textes::tr(" figure deux fois dans l'archive."));
            else
                c.refus.append(guillemets(it.value()) + Textes::tr(" et ") + guillemets(chemin)
                               + Textes::tr(" ne diffèrent que par les majuscules : ils se confondraient dans le thème."));
        }
        return false;
    };
    for (const EntreeArchive *e : duTheme) {
        const QString nom = sansBarreFinale(e->nom);
        const QString chemin = c.prefixe.isEmpty() ? nom : nom.mid(c.prefixe.size());
        if (chemin.isEmpty() || !nom.startsWith(c.prefixe))
            continue; // the theme's own folder
        const QStringList parties = chemin.split(QLatin1Char('/'));
        // Every parent of the path is added as a folder, even when the archive has no entry for
        // it: "IMAGES/a/b.bmp" adds "IMAGES" and "IMAGES/a".
        for (int i = 1; i < parties.size(); ++i)
            ajoute(parties.mid(0, i).join(QLatin1Char('/')), true);
        const bool dossier = e->type == TypeEntree::Dossier;
        // An editor's lock in the archive belongs to the tree it was made
        // on: here it would hold a questionnaire nobody opened.
        if (!dossier && Verrou::est_fichier_verrou(parties.constLast()))
            continue;
        // Only a file that ajoute accepts counts: it is listed relative to the theme and its
        // uncompressed size is added to c.taille.
        if (ajoute(chemin, dossier) && !dossier) {
            c.fichiers.append(chemin);
            c.taille += e->taille;
            // DESCR.TXT counts only at the theme's top level, in any case.
            descripteur = descripteur || egauxSansCasse(chemin, QStringLiteral("DESCR.TXT"));
        }
    }
    if (!descripteur)
        c.refus.append(Textes::tr("L'archive n'a pas de fichier DESCR.TXT : elle ne contient pas de thème."));
    return c;
}

QByteArray texte_kavrilo(const InfosKavrilo &infos)
{
    // These four keys are the ones lit_infos_kavrilo looks up.
    return assemble_lignes({QStringLiteral("[FORMAT] ") + QString::number(infos.format),
                            QStringLiteral("[THEME] ") + infos.theme,
                            QStringLiteral("[DATE] ") + infos.date,
                            QStringLiteral("[PROGRAMME] ") + infos.programme});
}

InfosKavrilo lit_infos_kavrilo(const QByteArray &octets)
{
    // Only the first 64 KiB are decoded, so a large file is not turned into text whole.
    const QString texte = texte_depuis_octets(octets.left(64 * 1024));
    InfosKavrilo infos;
    infos.format = valeur_numerique(valeur_cle(QStringLiteral("[FORMAT]"), texte));
    infos.theme = valeur_cle(QStringLiteral("[THEME]"), texte);
    infos.date = valeur_cle(QStringLiteral("[DATE]"), texte);
    infos.programme = valeur_cle(QStringLiteral("[PROGRAMME]"), texte);
    return infos;
}

} // namespace kav

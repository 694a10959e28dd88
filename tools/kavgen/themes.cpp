/*
 * Parses the compact question text into FicheQuestion records and writes a finished ThemeModele to
 * disk. Theme builders call lit_questions to fill each QuestionnaireModele. ecrit_theme then
 * creates the theme folder and its question, image and sound subfolders. It writes the descriptor,
 * the numbered questionnaires, the images as BMP and the sounds encoded through wav. The first
 * failing write returns false, and whatever was written before it stays on disk.
 */
#include "themes.h"

#include "core/dossiers.h"
#include "core/fichiers.h"

#include <QDir>
#include <QFileInfo>

namespace kavgen {

// Works line by line: an empty line closes the current block, and any other line opens one and
// fills the field its prefix selects. Example: the lines "? Q", "= A", "- B", "- C", "- D", "- E",
// "& X" give question Q, reponses A to E and texteExplication "X\r\n".
QList<kav::FicheQuestion> lit_questions(const QString &texte)
{
    QList<kav::FicheQuestion> fiches;
    kav::FicheQuestion fiche;
    // Next slot for a "-" line. Wrong answers go to reponses[1] up to reponses[4].
    int faux = 1;
    // Set by any non-empty line, so a run of several empty lines produces no empty fiche.
    bool ouverte = false;
    auto termine = [&] {
        if (ouverte)
            fiches.append(fiche);
        fiche = kav::FicheQuestion();
        faux = 1;
        ouverte = false;
    };
    // Trimming after splitting on \n also drops a trailing \r, so text with CRLF line endings
    // parses the same way.
    for (const QString &brute : texte.split(QLatin1Char('\n'))) {
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty()) {
            termine();
            continue;
        }
        ouverte = true;
        const QString reste1 = ligne.mid(1).trimmed(), reste2 = ligne.mid(2).trimmed();
        // The two-character prefixes are tested before "*" and "&", otherwise a "*# NOTES4L.WAV"
        // line would be appended to the help text. A fifth "-" line, or a line with no known
        // prefix, matches no branch and is dropped, but it still opens the block.
        if (ligne.startsWith(QLatin1String("?")))
            fiche.question = reste1;
        else if (ligne.startsWith(QLatin1String("=")))
            fiche.reponses[0] = reste1;
        else if (ligne.startsWith(QLatin1String("-")) && faux <= 4)
            fiche.reponses[faux++] = reste1;
        else if (ligne.startsWith(QLatin1String("*@")))
            fiche.imageAide = reste2;
        else if (ligne.startsWith(QLatin1String("*#")))
            fiche.sonAide = reste2;
        else if (ligne.startsWith(QLatin1String("&@")))
            fiche.imageExplication = reste2;
        else if (ligne.startsWith(QLatin1String("&#")))
            fiche.sonExplication = reste2;
        else if (ligne.startsWith(QLatin1String("*")))
            fiche.texteAide += reste1 + QStringLiteral("\r\n");
        else if (ligne.startsWith(QLatin1String("&")))
            fiche.texteExplication += reste1 + QStringLiteral("\r\n");
        else if (ligne.startsWith(QLatin1String("@")))
            fiche.image = reste1;
        else if (ligne.startsWith(QLatin1String("#")))
            fiche.son = reste1;
    }
    // Closes the last block when the text does not end with an empty line.
    termine();
    return fiches;
}

bool ecrit_theme(const QString &dossierThemes, const ThemeModele &theme, QString *erreur)
{
    const QString dossier = kav::avec_separateur(kav::dans_dossier(kav::avec_separateur(dossierThemes), theme.dossier));
    // The result of mkpath is not checked; a folder that cannot be created shows up as a failed
    // write further down.
    for (const QString &sous : {kav::dossierQuestion(), kav::dossierImages(), kav::dossierSon()})
        QDir().mkpath(kav::dans_dossier(dossier, sous));
    auto existe = [](const QString &chemin) { return QFileInfo::exists(chemin); };
    if (!existe(kav::dans_dossier(dossier, QStringLiteral("DESCR.TXT")))
        && !kav::ecrit_descripteur(dossier, theme.descripteur, erreur))
        return false;
    // Questionnaire i is written as number i + 1. Inserting one into the list therefore renumbers
    // those after it, and files already present under those numbers are left untouched.
    for (int i = 0; i < theme.questionnaires.size(); ++i) {
        const QString fichier = kav::nom_questionnaire(dossier, i + 1);
        if (!existe(fichier)
            && !kav::ecrit_questionnaire(fichier, theme.questionnaires.at(i).titre,
                                         theme.questionnaires.at(i).fiches, erreur))
            return false;
    }
    const QString images = kav::avec_separateur(kav::dans_dossier(dossier, kav::dossierImages()));
    for (auto it = theme.images.cbegin(); it != theme.images.cend(); ++it) {
        const QString chemin = kav::dans_dossier(images, it.key());
        // The format is given explicitly as "BMP". On failure, erreur receives the path that could
        // not be written.
        if (!existe(chemin) && !it.value().save(chemin, "BMP")) {
            *erreur = QStringLiteral("cannot write ") + chemin;
            return false;
        }
    }
    const QString sons = kav::avec_separateur(kav::dans_dossier(dossier, kav::dossierSon()));
    for (auto it = theme.sons.cbegin(); it != theme.sons.cend(); ++it) {
        const QString chemin = kav::dans_dossier(sons, it.key());
        if (!existe(chemin) && !kav::ecrit_octets(chemin, wav(it.value()), erreur))
            return false;
    }
    return true;
}

} // namespace kavgen

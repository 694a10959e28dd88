/*
 * The editor's command-line side: it builds the table of options, parses the arguments with
 * LigneCommande, and hands each command to its own handler. Each handler checks its arguments and
 * the files it needs before it changes anything. It writes what it did to sortie and each failure
 * to erreurs, and returns 0 on success, 1 on failure, or whatever LigneCommande::refuse gives for
 * a faulty line. A few small functions at the end tell the caller whether the window opens, which
 * theme the window imports, and which commands draw pictures or measure text.
 * LigneCommande::analyse must run before commande(), valeur() or positionnels() are read.
 */
#include "commande/commandeediteur.h"

#include "medias/apportmedia.h"
#include "formats/exportgift.h"
#include "partage/exporttheme.h"
#include "controle/fenetreverification.h"
#include "base/fichiersediteur.h"
#include "formats/exportmoodle.h"
#include "formats/importbanque.h"
#include "formats/importquestions.h"
#include "base/controlecodage.h"
#include "questionnaire/questionnaireouvert.h"
#include "medias/voixquestionnaire.h"

#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/importtheme.h"
#include "core/fichiers.h"
#include "core/horscodage.h"
#include "core/lignecommande.h"
#include "core/journalresultats.h"
#include "core/langues.h"
#include "core/tableauresultats.h"
#include "core/theme.h"
#include "core/voix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace kav {

namespace {

// Joins the code of every entry of langues() with ", ". The result is shown both in the --langues
// help text and in the message for an unknown language code.
QString codes_langues()
{
    // Codes are listed in the order langues() gives them, with no sorting and no removal of
    // duplicates.
    QStringList codes;
    for (const Langue &l : langues())
        codes << l.code;
    return codes.join(QStringLiteral(", "));
}

// The editor's options. A command (an option marked as one) runs without a
// window; the others set up the window or belong to a command.
QList<OptionCommande> options_editeur()
{
    // In each entry the first field is the option's name and the second is the placeholder for its
    // value (empty for a flag). The third is its help text, and a fourth list names the commands
    // the option belongs to. Entries that carry true after that list are commands, and the last
    // text is their usage. The texts are translated each time this runs, in the "CommandeEditeur"
    // context.
    return {
        {QStringLiteral("dossier"), QCoreApplication::translate("CommandeEditeur", "DOSSIER"),
         QCoreApplication::translate("CommandeEditeur", "le dossier du programme (thèmes, circuits, images et sons du jeu) "
                        "pour cette fois")},
        {QStringLiteral("verifier"), QCoreApplication::translate("CommandeEditeur", "DOSSIER_DU_THEME"),
         QCoreApplication::translate("CommandeEditeur", "vérifie le thème comme le jeu le lira, sans fenêtre : 0 si le jeu le "
                        "propose, 1 s'il le cache"),
         {}, true},
        {QStringLiteral("strict"), QString(),
         QCoreApplication::translate("CommandeEditeur", "un thème que le jeu propose affaibli donne 1 aussi"),
         {QStringLiteral("verifier")}},
        {QStringLiteral("importer"), QCoreApplication::translate("CommandeEditeur", "FICHIER"),
         QCoreApplication::translate("CommandeEditeur", "importe un fichier GIFT, Aiken, CSV ou Moodle XML dans un questionnaire et "
                        "l'enregistre ; 0 si au moins une question est prise"),
         {}, true, QCoreApplication::translate("CommandeEditeur", "--theme DOSSIER_DU_THEME --questionnaire NN")},
        {QStringLiteral("theme"), QCoreApplication::translate("CommandeEditeur", "DOSSIER_DU_THEME"),
         QCoreApplication::translate("CommandeEditeur", "le thème où importer ou ajouter"),
         {QStringLiteral("importer"), QStringLiteral("ajouter")}},
        {QStringLiteral("questionnaire"), QCoreApplication::translate("CommandeEditeur", "NN"),
         QCoreApplication::translate("CommandeEditeur", "le numéro du questionnaire, créé s'il n'existe pas"),
         {QStringLiteral("importer")}},
        {QStringLiteral("forcer"), QString(),
         QCoreApplication::translate("CommandeEditeur", "accepte un numéro au-delà du prochain questionnaire libre"),
         {QStringLiteral("importer")}},
        {QStringLiteral("par-categorie"), QString(),
         QCoreApplication::translate("CommandeEditeur", "un questionnaire par catégorie du fichier, numérotés à partir de NN, "
                        "chacun intitulé du nom de sa catégorie"),
         {QStringLiteral("importer")}},
        {QStringLiteral("remplacer"), QString(),
         QCoreApplication::translate("CommandeEditeur", "remplace les caractères que les fichiers du jeu ne peuvent pas contenir "
                        "par leur équivalent simple (− par -, « … » par ...), comme le bouton "
                        "« Remplacer » de l'éditeur ; sans lui, une question qui en contient "
                        "n'est pas prise"),
         {QStringLiteral("importer")}},
        {QStringLiteral("exporter"), QCoreApplication::translate("CommandeEditeur", "DOSSIER_DU_THEME"),
         QCoreApplication::translate("CommandeEditeur", "écrit le questionnaire NN du thème dans FICHIER, en Moodle XML si son nom "
                        "finit par .xml (images et sons compris), sinon en GIFT"), {}, true,
         QCoreApplication::translate("CommandeEditeur", "NN FICHIER.gift|FICHIER.xml")},
        {QStringLiteral("ajouter"), QCoreApplication::translate("CommandeEditeur", "FICHIER"),
         QCoreApplication::translate("CommandeEditeur", "convertit chaque image ou son (JPEG, PNG, MP3, OGG...) en BMP ou WAV et le "
                        "range dans IMAGES ou SON du thème ; 1 si un fichier n'a pas pu être pris"),
         {}, true, QCoreApplication::translate("CommandeEditeur", "[FICHIER...] --theme DOSSIER_DU_THEME")},
        {QStringLiteral("exporter-theme"), QCoreApplication::translate("CommandeEditeur", "DOSSIER_DU_THEME"),
         QCoreApplication::translate("CommandeEditeur", "écrit le thème en un seul fichier FICHIER.kavrilo : ce qu'il utilise, "
                        "ou tout avec --tout"),
         {}, true, QCoreApplication::translate("CommandeEditeur", "FICHIER.kavrilo")},
        {QStringLiteral("tout"), QString(),
         QCoreApplication::translate("CommandeEditeur", "met dans le fichier tous les fichiers du thème, même inutilisés"),
         {QStringLiteral("exporter-theme")}},
        {QStringLiteral("importer-theme"), QCoreApplication::translate("CommandeEditeur", "FICHIER"),
         QCoreApplication::translate("CommandeEditeur", "installe le thème d'un fichier .kavrilo ou .zip dans les thèmes du "
                        "dossier du programme (ou de --dossier) ; un thème du même nom n'est "
                        "jamais touché : celui-ci devient une copie, nommée NOM_2 et décrite "
                        "« ... (copie) » quand sa description est déjà prise"),
         {}, true},
        {QStringLiteral("nom"), QCoreApplication::translate("CommandeEditeur", "NOM"),
         QCoreApplication::translate("CommandeEditeur", "le nom du dossier du thème importé"), {QStringLiteral("importer-theme")}},
        {QStringLiteral("resultats"), QCoreApplication::translate("CommandeEditeur", "DOSSIER_DU_THEME"),
         QCoreApplication::translate("CommandeEditeur", "le tableau de ce que la classe a manqué dans ce thème (ou son "
                        "questionnaire NN), les questions les plus difficiles d'abord"),
         {}, true, QCoreApplication::translate("CommandeEditeur", "[NN]")},
        {QStringLiteral("voix"), QCoreApplication::translate("CommandeEditeur", "DOSSIER_DU_THEME"),
         QCoreApplication::translate("CommandeEditeur", "donne à chaque question du questionnaire NN qui n'a pas de son la voix de "
                        "son texte (SON/Snn_Qnnn.WAV) et refait les voix dont le texte a changé, puis "
                        "enregistre le questionnaire ; 1 si une "
                        "question n'a pas reçu de son"),
         {}, true, QCoreApplication::translate("CommandeEditeur", "NN")},
        {QStringLiteral("langues"), QCoreApplication::translate("CommandeEditeur", "DOSSIER_DU_THEME"),
         QCoreApplication::translate("CommandeEditeur", "donne la langue des questions et celle des réponses du thème, lues chacune "
                        "par la voix de sa langue (codes : %1)")
             .arg(codes_langues()),
         {}, true, QCoreApplication::translate("CommandeEditeur", "QUESTIONS REPONSES")},
        {QStringLiteral("fenetre"), QString(),
         QCoreApplication::translate("CommandeEditeur", "ouvre la fenêtre de l'éditeur et, avec un FICHIER .kavrilo, en importe le "
                        "thème (double clic sur le fichier)"),
         {}, true, QCoreApplication::translate("CommandeEditeur", "[FICHIER.kavrilo]")},
        option_langue(),
    };
}

} // namespace

// The parser that both execute_commande_editeur and theme_a_importer_en_fenetre use, so both read
// the same options. Its help text ends with the folder order that ordre_des_dossiers() gives.
LigneCommande ligne_commande_editeur(const QString &programme)
{
    // The program name passed in appears in the usage and error messages that LigneCommande
    // prints.
    return LigneCommande(
        programme,
        QCoreApplication::translate("CommandeEditeur", "Sans commande, ouvre la fenêtre de l'éditeur de questions de Kavrilo. "
                       "Les commandes travaillent sans fenêtre ni écran ; elles finissent par 0 "
                       "en cas de réussite, 1 en cas d'échec, 2 pour une ligne de commande "
                       "fautive.\n\n")
            + ordre_des_dossiers(),
        options_editeur());
}

namespace {

// Takes the name shown in messages from the process arguments. QCoreApplication::arguments() needs
// a running instance, so without one an empty list is passed and "Editeur" is the fallback.
QString programme()
{
    return nom_programme(QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList(),
                         QStringLiteral("Editeur"));
}

// A questionnaire number: 1 to 999 written in digits.
int numero(const QString &texte)
{
    // A parse failure, or a number outside 1 to 999, gives 0, and callers treat 0 as "refused".
    // For example, " 07 " gives 7, while "1000" and "abc" both give 0.
    bool ok = false;
    const int n = texte.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 999 ? n : 0;
}

QString dossier_theme(const QString &texte)
{
    // Turns native separators into '/' and passes the text through avec_separateur. The result is
    // the folder form that nom_questionnaire, dans_dossier and the dossier + sub-folder
    // concatenations below expect.
    return avec_separateur(QDir::fromNativeSeparators(texte));
}

// The questionnaire numbers of a theme follow each other from 01: the first
// number with no file.
int prochain_libre(const QString &dossier)
{
    // Stops at the first number whose file is missing, or at 999. If 01 and 02 exist but 03 does
    // not, the result is 3. If 01 and 03 exist but 02 does not, the result is 2. If 01 to 998 all
    // exist, the result is 999, whether or not 999 exists.
    int n = 1;
    while (n < 999 && QFileInfo::exists(resoudre_chemin(nom_questionnaire(dossier, n))))
        ++n;
    return n;
}

QString deux_chiffres(int n)
{
    // Pads to at least two digits: 3 gives "03" and 120 stays "120".
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

int refuse_numero(const LigneCommande &ligne, const QString &texte, QTextStream &erreurs)
{
    // Names the refused text, e.g. « 0 » or « abc », together with the accepted range.
    return ligne.refuse(
        QCoreApplication::translate("CommandeEditeur", "« %1 » n'est pas un numéro de questionnaire (1 à 999).").arg(texte), erreurs);
}

int refuse_arguments(const LigneCommande &ligne, QTextStream &erreurs)
{
    // Quotes only the first positional argument. Every caller reaches this only with at least one
    // positional argument, which constFirst() needs.
    return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Argument inattendu : « %1 ».")
                            .arg(ligne.positionnels().constFirst()),
                        erreurs);
}

// --verifier takes no positional argument. The theme folder, the --strict flag and the voice go to
// verifie_en_ligne, whose return value is the exit code.
int verifie(const LigneCommande &ligne, const Voix *voix, QTextStream &sortie, QTextStream &erreurs)
{
    if (!ligne.positionnels().isEmpty())
        return refuse_arguments(ligne, erreurs);
    return verifie_en_ligne(ligne.valeur(QStringLiteral("verifier")),
                            ligne.present(QStringLiteral("strict")), sortie, erreurs, voix);
}

// --langues needs exactly two positional arguments: the language of the questions, then that of
// the answers.
int changeLangues(const LigneCommande &ligne, QTextStream &sortie, QTextStream &erreurs)
{
    const QStringList codes = ligne.positionnels();
    // Fewer than two codes is refused before any file is read, so a faulty line never touches the
    // theme.
    if (codes.size() < 2)
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Il faut la langue des questions et celle des réponses, "
                                           "par exemple : fr en."),
                            erreurs);
    if (codes.size() > 2)
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Argument inattendu : « %1 ».").arg(codes.at(2)), erreurs);
    // Each code must be known to langue() before DESCR.TXT is opened. With "fr xx", the message
    // names "xx" and lists every known code.
    for (const QString &code : codes)
        if (!langue(code))
            return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "« %1 » n'est pas une langue connue. Les langues : %2.")
                                    .arg(code, codes_langues()),
                                erreurs);
    // The theme text is kept as the user typed it, for the messages. The folder form is used for
    // reading and writing.
    const QString texteTheme = ligne.valeur(QStringLiteral("langues"));
    const QString dossier = dossier_theme(texteTheme);
    const QString fichier = dans_dossier(dossier, QStringLiteral("DESCR.TXT"));
    const std::optional<Descripteur> lu = lit_descripteur(dossier);
    // An empty result from lit_descripteur ends the command with 1 and leaves nothing changed.
    if (!lu) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le thème %1 n'a pas de fichier DESCR.TXT.\n")
                       .arg(QDir::toNativeSeparators(texteTheme));
        return 1;
    }
    // A write-protected DESCR.TXT is refused before any write is attempted. The path is shown in
    // capitals.
    if (protege_en_ecriture(fichier)) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le fichier descripteur : %1 est protégé en écriture.\n")
                       .arg(QDir::toNativeSeparators(resoudre_chemin(fichier)).toUpper());
        return 1;
    }
    // Works on a copy of what was read, so every field other than the two languages is written
    // back as it was.
    Descripteur d = *lu;
    d.langueQuestions = code_langue(codes.at(0));
    d.langueReponses = code_langue(codes.at(1));
    QString erreur;
    // When the write fails, the reason given by ecrit_descripteur is passed on, and the exit code
    // is 1.
    if (!ecrit_descripteur(dossier, d, &erreur)) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le fichier %1 n'a pas pu être écrit : %2\n")
                       .arg(QDir::toNativeSeparators(resoudre_chemin(fichier)), erreur);
        return 1;
    }
    // The confirmation shows the language names looked up again from the stored codes, not the
    // codes the user typed.
    sortie << QCoreApplication::translate("CommandeEditeur", "Langue des questions : %1\nLangue des réponses : %2\n")
                  .arg(langue(d.langueQuestions)->nom, langue(d.langueReponses)->nom);
    return 0;
}

// The questions taken that Windows-1252 cannot hold would make the whole
// save fail: with remplacer their plain replacements are made first, as the
// window's "Remplacer" does; those that still hold such a character are then
// left out, with the reason, and the slots after them move up, so that the
// report calls "prise" only what the file will hold.
// When the import fills several questionnaires, only the entries of numero
// are this questionnaire's.
void garde_questions_ecrivables(RapportImport &rapport, QuestionnaireOuvert &questionnaire, bool remplacer,
                                int numero, bool plusieurs)
{
    // Places of the questions removed from this questionnaire. They serve both for removal and for
    // shifting the places of the questions that stay.
    QList<int> retirees;
    QList<RapportImport::Entree> prises;
    // Entries that belong to other questionnaires of a multi-questionnaire import. They pass
    // through unchanged.
    QList<RapportImport::Entree> autres;
    // Iterates over a copy of rapport.prises, because each entry is edited, and rapport.prises is
    // rebuilt only after the loop.
    for (RapportImport::Entree e : std::as_const(rapport.prises)) {
        // With a single destination every entry is this questionnaire's, whatever its
        // questionnaire field holds.
        if (plusieurs && e.questionnaire != numero) {
            autres.append(e);
            continue;
        }
        // The fiche is edited in place, so the replacements end up in what the questionnaire
        // saves.
        FicheQuestion &fiche = questionnaire.modifiable(e.place);
        // Replacing first means champs_hors_codage reports only the characters that are still left
        // after the replacement.
        if (remplacer)
            remplace_dans_fiche(fiche);
        const QList<ChampHorsCodage> champs = champs_hors_codage(fiche, e.place);
        // A question with no offending field stays taken, at its current place for now.
        if (champs.isEmpty()) {
            prises.append(e);
            continue;
        }
        QStringList noms;
        // remplacables stays true only if every offending character has a replacement and lies
        // outside a file name. fichiers becomes true as soon as one offending field is a file
        // name.
        bool remplacables = true;
        bool fichiers = false;
        for (const ChampHorsCodage &c : champs) {
            fichiers = fichiers || c.nomDeFichier;
            for (const CaractereHorsCodage &h : c.caracteres) {
                // Each character is named once, even if it occurs in several fields.
                const QString nom = designe_caractere(h);
                if (!noms.contains(nom))
                    noms.append(nom);
                remplacables = remplacables && !c.nomDeFichier && h.remplacement.has_value();
            }
        }
        // The reason first names the characters, then gives one hint.
        e.raison = QCoreApplication::translate("CommandeEditeur", "elle contient %1, que les fichiers du jeu (Windows-1252) ne peuvent "
                                  "pas contenir")
                       .arg(noms.join(QStringLiteral(", ")));
        // Hint choice: when --remplacer was not given and every character could be replaced, the
        // hint suggests --remplacer. Otherwise a character in a file name asks for a rename, and
        // anything else asks for rewording. With --remplacer given, the remaining characters had
        // no replacement, so the first branch cannot apply.
        if (remplacables && !remplacer)
            e.raison += QCoreApplication::translate("CommandeEditeur", " ; --remplacer les remplacerait par leur équivalent simple");
        else if (fichiers)
            e.raison += QCoreApplication::translate("CommandeEditeur", " ; renommez le fichier d'image ou de son, puis corrigez son nom");
        else
            e.raison += QCoreApplication::translate("CommandeEditeur", " ; reformulez-la dans le fichier");
        // The removed question loses its slot, so its report entry carries place 0 and moves to
        // laissees.
        retirees.append(e.place);
        e.place = 0;
        rapport.laissees.append(e);
    }
    // If nothing was removed, rapport.prises is left exactly as it was, including its original
    // order.
    if (retirees.isEmpty())
        return;
    // All the questions are removed in one call, using the places they had before any removal.
    questionnaire.retirer(retirees);
    // Each kept question moves up by the number of removed places below it. With 2 and 5 removed,
    // 6 becomes 4, 3 becomes 2, and 1 stays 1.
    for (RapportImport::Entree &e : prises) {
        int avant = 0;
        for (int r : std::as_const(retirees))
            avant += r < e.place ? 1 : 0;
        e.place -= avant;
    }
    // Entries of the other questionnaires come first, then this questionnaire's entries with their
    // corrected places.
    rapport.prises = autres + prises;
    // Orders everything left out by its line in the source file. The sort is stable, so entries on
    // the same line keep their order. Entries from earlier calls for other destinations are sorted
    // in as well.
    std::stable_sort(rapport.laissees.begin(), rapport.laissees.end(),
                     [](const RapportImport::Entree &a, const RapportImport::Entree &b) {
                         return a.ligne < b.ligne;
                     });
}

// --importer: reads a question bank into questionnaire NN of a theme, or into several from NN with
// --par-categorie, and saves what can be written.
int importe(const LigneCommande &ligne, QTextStream &sortie, QTextStream &erreurs)
{
    const QString fichier = ligne.valeur(QStringLiteral("importer"));
    const QString theme = ligne.valeur(QStringLiteral("theme"));
    const QString nn = ligne.valeur(QStringLiteral("questionnaire"));
    const bool forcer = ligne.present(QStringLiteral("forcer"));
    // Computed before the presence checks. It is used only once --questionnaire is known to be
    // present.
    const int n = numero(nn);
    if (!ligne.positionnels().isEmpty())
        return refuse_arguments(ligne, erreurs);
    if (fichier.isEmpty())
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Il manque le fichier à importer."), erreurs);
    if (theme.isEmpty())
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Il manque --theme DOSSIER_DU_THEME."), erreurs);
    if (!ligne.present(QStringLiteral("questionnaire")))
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Il manque --questionnaire NN."), erreurs);
    // Here --questionnaire is present but holds no valid number from 1 to 999.
    if (n == 0)
        return refuse_numero(ligne, nn, erreurs);
    // A missing theme folder is treated as a command-line fault and ends with 2, not 1.
    const QString dossier = dossier_theme(theme);
    if (!dossier_existe(resoudre_chemin(dossier))) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le dossier du thème %1 n'existe pas.\n")
                       .arg(QDir::toNativeSeparators(theme));
        return 2;
    }
    const QString chemin = nom_questionnaire(dossier, n);
    // The game reads the questionnaires in a row from 01 and hides a theme
    // with a gap: a new questionnaire past the next free number would leave
    // one. A questionnaire already there is the teacher's to fill.
    const int libre = prochain_libre(dossier);
    // Refused only when all three hold: the number is past the next free one, --forcer is absent,
    // and the file does not exist yet. With 01 and 02 present, NN 5 is refused and 3 is suggested;
    // NN 2 or 3 passes. Only NN is checked here; the further numbers choix gives follow NN one by
    // one.
    if (n > libre && !forcer && !QFileInfo::exists(resoudre_chemin(chemin))) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le questionnaire %1 laisserait un trou dans la numérotation du thème : "
                                  "le jeu ne proposerait plus ce thème. Rien n'a été importé.\n"
                                  "Le prochain numéro libre est %2 : donnez --questionnaire %2, "
                                  "ou ajoutez --forcer pour importer quand même dans le %1.\n")
                       .arg(deux_chiffres(n), deux_chiffres(libre));
        return 1;
    }
    // As the window does: a file or folder whose owner may not write is
    // left as it is, whoever runs the command (root included). With one
    // questionnaire per category, each one the import fills is checked.
    const QString dossierQuestions = resoudre_chemin(dossier + dossierQuestion());
    // Set only by choix, and only when a write protection blocks. This lets the caller tell a
    // protection refusal, which stops the whole import, apart from the other refusals, which only
    // fill raison.
    QString refusEcriture;
    // Called by importe_banque for each destination, and it sets that destination's number, path
    // and questionnaire. rang 0 is questionnaire NN, rang 2 is NN+2. Returning false with raison
    // refuses that destination. The unnamed text parameter is not used.
    auto choix = [&](int rang, const QString &, DestinationImport &d, QString *raison) {
        d.numero = n + rang;
        // For example, NN 998 with three categories gives 1000 at rang 2, which is refused.
        if (d.numero > 999) {
            *raison = QCoreApplication::translate("CommandeEditeur", "plus de numéro de questionnaire libre après le 999");
            return false;
        }
        d.chemin = nom_questionnaire(dossier, d.numero);
        // An existing questionnaire that is write-protected is refused, and the message is kept in
        // refusEcriture.
        if (protege_en_ecriture(d.chemin)) {
            refusEcriture = QCoreApplication::translate("CommandeEditeur", "Le questionnaire %1 est protégé en écriture : rien n'a été importé.\n"
                                           "Rendez-le modifiable (droit d'écriture) puis recommencez.\n")
                                .arg(QDir::toNativeSeparators(d.chemin));
            *raison = refusEcriture;
            return false;
        }
        // A questionnaire whose file is absent is new, and creating it needs a writable questions
        // folder.
        d.nouveau = !QFileInfo::exists(resoudre_chemin(d.chemin));
        if (d.nouveau && protege_en_ecriture(dossierQuestions)) {
            refusEcriture = QCoreApplication::translate("CommandeEditeur", "Le dossier %1 est protégé en écriture : le questionnaire ne peut pas "
                                           "y être créé, rien n'a été importé.\n")
                                .arg(QDir::toNativeSeparators(QDir::cleanPath(dossierQuestions)));
            *raison = refusEcriture;
            return false;
        }
        if (!d.nouveau) {
            // An existing questionnaire is loaded first, so its content is part of what
            // blocsAEnregistrer later saves. A questionnaire that cannot be read refuses this
            // destination.
            if (d.questionnaire.charger(d.chemin) != QuestionnaireOuvert::Lecture::Lu) {
                *raison = QCoreApplication::translate("CommandeEditeur", "le questionnaire %1 ne peut pas être lu")
                              .arg(QDir::toNativeSeparators(d.chemin));
                return false;
            }
        } else {
            // A new questionnaire is titled after the source file's name without its last suffix:
            // "banque.gift" gives "banque".
            d.questionnaire.setIntitule(QFileInfo(fichier).completeBaseName());
        }
        return true;
    };
    // The protections are known before the file is read, as before: a
    // protected target refuses without a report.
    if (protege_en_ecriture(chemin)
        || (!QFileInfo::exists(resoudre_chemin(chemin)) && protege_en_ecriture(dossierQuestions))) {
        DestinationImport d;
        QString raison;
        choix(0, QString(), d, &raison);
        erreurs << refusEcriture;
        return 1;
    }
    // The last argument (choix) fixes where each part of the bank goes. The flag sets whether each
    // category gets its own questionnaire.
    ImportBanque import = importe_banque(fichier, dossier, ligne.present(QStringLiteral("par-categorie")), choix);
    // A protection met at a later destination, with --par-categorie, stops everything with 1
    // before any file is written.
    if (!refusEcriture.isEmpty()) {
        erreurs << refusEcriture;
        return 1;
    }
    // A reference, so the changes garde_questions_ecrivables makes reach the report printed below.
    RapportImport &rapport = import.rapport;
    const bool remplacer = ligne.present(QStringLiteral("remplacer"));
    // With several destinations, each call keeps only the entries whose questionnaire matches its
    // own number.
    const bool plusieurs = import.destinations.size() > 1;
    for (DestinationImport &d : import.destinations) {
        // The title made from the file's name is only a suggestion: it is
        // made fit for the file.
        if (d.nouveau && !hors_1252(d.questionnaire.intitule()).isEmpty())
            d.questionnaire.setIntitule(nom_sur_1252(d.questionnaire.intitule()));
        garde_questions_ecrivables(rapport, d.questionnaire, remplacer, d.numero, plusieurs);
    }
    // No question taken: the report and the blocks left out on reading are printed, the exit code
    // is 1, and nothing is written.
    if (rapport.prises.isEmpty()) {
        sortie << rapport.texte();
        for (const DestinationImport &d : std::as_const(import.destinations)) {
            // Blocks without a question in the target file were left out on
            // reading, so that the questions after them are kept.
            const QString vides = QuestionnaireOuvert::texteVides(d.questionnaire.videsALaLecture(), true);
            if (!vides.isEmpty())
                sortie << vides << '\n';
        }
        return 1;
    }
    // Creates the questions folder first, because a new questionnaire may be its first file. Its
    // result is not checked; a failed write is reported below.
    QDir().mkpath(resoudre_chemin(dossier) + dossierQuestion());
    QStringList enregistres;
    // Saves each destination in turn. The first failure prints the report and ends with 1, and the
    // questionnaires saved before it stay written.
    for (const DestinationImport &d : std::as_const(import.destinations)) {
        QString erreur;
        if (!ecrit_questionnaire(d.chemin, d.questionnaire.intitule(), d.questionnaire.blocsAEnregistrer(), &erreur)) {
            sortie << rapport.texte();
            erreurs << QCoreApplication::translate("CommandeEditeur", "Le questionnaire %1 n'a pas pu être enregistré : %2\n")
                           .arg(QDir::toNativeSeparators(d.chemin), erreur);
            return 1;
        }
        // The save messages are collected and printed together after every write has succeeded.
        enregistres << QCoreApplication::translate("CommandeEditeur", "Questionnaire enregistré : %1\n").arg(QDir::toNativeSeparators(d.chemin));
        const QString vides = QuestionnaireOuvert::texteVides(d.questionnaire.videsALaLecture(), true);
        if (!vides.isEmpty())
            enregistres << QStringLiteral("\n") + vides + QStringLiteral("\n");
    }
    // The report ends with what the game will do with the theme now.
    rapport.verification = lignes_verification_import(verifie_theme_editeur(dossier), true);
    sortie << enregistres.join(QString()) << '\n';
    sortie << rapport.texte();
    return 0;
}

// --exporter: writes questionnaire NN of a theme as Moodle XML or GIFT.
int exporte(const LigneCommande &ligne, QTextStream &sortie, QTextStream &erreurs)
{
    // --exporter DOSSIER_DU_THEME NN FICHIER.gift
    const QStringList a = QStringList{ligne.valeur(QStringLiteral("exporter"))} + ligne.positionnels();
    if (a.size() < 3)
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Il manque le numéro du questionnaire ou le fichier à écrire."),
                            erreurs);
    if (a.size() > 3)
        return refuse_arguments(ligne, erreurs);
    const int n = numero(a.at(1));
    if (n == 0)
        return refuse_numero(ligne, a.at(1), erreurs);
    const QString chemin = nom_questionnaire(dossier_theme(a.at(0)), n);
    // A missing questionnaire is reported apart from one that exists but cannot be read.
    if (!QFileInfo::exists(resoudre_chemin(chemin))) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le questionnaire %1 n'existe pas.\n").arg(QDir::toNativeSeparators(chemin));
        return 1;
    }
    const LectureQuestionnaire lu = lit_questionnaire(chemin);
    if (!lu.lu) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le questionnaire %1 ne peut pas être lu.\n")
                       .arg(QDir::toNativeSeparators(chemin));
        return 1;
    }
    QString erreur;
    // nom_moodle decides the format from the target name; every other name gets GIFT.
    if (nom_moodle(a.at(2))) {
        // The theme folder is passed too, so that the images and sounds the questions name can be
        // put into the XML.
        const ExportMoodle e = exporte_moodle(dossier_theme(a.at(0)), lu.intitule, lu.fiches);
        if (!ecrit_octets(a.at(2), e.octets, &erreur)) {
            erreurs << QCoreApplication::translate("CommandeEditeur", "Le fichier %1 n'a pas pu être écrit : %2\n").arg(a.at(2), erreur);
            return 1;
        }
        // Remarks from the Moodle export go to erreurs, but they do not change the exit code,
        // which stays 0.
        for (const QString &r : e.remarques)
            erreurs << r << '\n';
        sortie << QCoreApplication::translate("CommandeEditeur", "%1 question(s) exportée(s) en Moodle XML vers %2\n").arg(e.questions).arg(a.at(2));
        return 0;
    }
    if (!ecrit_octets(a.at(2), exporte_gift(lu.intitule, lu.fiches), &erreur)) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le fichier %1 n'a pas pu être écrit : %2\n").arg(a.at(2), erreur);
        return 1;
    }
    // Only fiches whose question text is not blank once trimmed are counted in the message.
    int nombre = 0;
    for (const FicheQuestion &f : lu.fiches)
        nombre += f.question.trimmed().isEmpty() ? 0 : 1;
    sortie << QCoreApplication::translate("CommandeEditeur", "%1 question(s) exportée(s) vers %2\n").arg(nombre).arg(a.at(2));
    return 0;
}

// --exporter-theme: exactly one positional argument, the .kavrilo file to write. exporte_theme
// gives back the number of files through nombre.
int exporteTheme(const LigneCommande &ligne, QTextStream &sortie, QTextStream &erreurs)
{
    // --exporter-theme DOSSIER_DU_THEME FICHIER.kavrilo [--tout]
    const QStringList reste = ligne.positionnels();
    if (reste.isEmpty())
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Il manque le fichier .kavrilo à écrire."), erreurs);
    if (reste.size() > 1)
        return refuse_arguments(ligne, erreurs);
    QString erreur;
    int nombre = 0;
    if (!exporte_theme(dossier_theme(ligne.valeur(QStringLiteral("exporter-theme"))), reste.at(0),
                       ligne.present(QStringLiteral("tout")), &erreur, &nombre)) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le thème n'a pas été exporté : %1\n").arg(erreur);
        return 1;
    }
    sortie << QCoreApplication::translate("CommandeEditeur", "%1 fichier(s) du thème exporté(s) vers %2\n").arg(nombre).arg(reste.at(0));
    return 0;
}

// --importer-theme: installs a theme from an archive into the themes folder of the program folder.
int importeTheme(const LigneCommande &ligne, QTextStream &sortie, QTextStream &erreurs)
{
    // --importer-theme FICHIER [--nom NOM] [--dossier DOSSIER]
    if (!ligne.positionnels().isEmpty())
        return refuse_arguments(ligne, erreurs);
    const QString fichier = ligne.valeur(QStringLiteral("importer-theme"));
    const bool avecNom = ligne.present(QStringLiteral("nom"));
    const QString nom = ligne.valeur(QStringLiteral("nom"));
    // --nom given but blank is refused, which is not the same as --nom absent.
    if (avecNom && nom.trimmed().isEmpty())
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Le nom donné par --nom est vide."), erreurs);
    // Without --dossier, the program folder is the one choisit_dossier picks for the executables
    // folder. That folder falls back to the application's own folder when dossier_executables() is
    // empty.
    QString programme = ligne.valeur(QStringLiteral("dossier"));
    if (programme.isEmpty()) {
        const QString executables = dossier_executables().isEmpty() ? QCoreApplication::applicationDirPath()
                                                                    : dossier_executables();
        programme = choisit_dossier(environnement_courant(executables, QStringList{QString()})).dossier;
    }
    const QString themes = dans_dossier(avec_separateur(QDir::fromNativeSeparators(programme)), QStringLiteral("themes/"));
    // With --nom, a theme of that name already there makes the import fail. Without it, a new name
    // is chosen.
    const BilanImport bilan =
        importe_theme(fichier, themes, nom, avecNom ? SiThemeExiste::Refuser : SiThemeExiste::NouveauNom);
    if (!bilan.fait) {
        erreurs << bilan.erreur << '\n';
        return 1;
    }
    sortie << QCoreApplication::translate("CommandeEditeur", "Thème importé : %1 (%2)\n").arg(bilan.nom, QDir::toNativeSeparators(bilan.dossierTheme));
    // Remarks from the import come first, then the lines of the check of the installed theme.
    for (const QString &remarque : bilan.remarques())
        sortie << remarque << '\n';
    for (const QString &ligneVerification : verifie_theme_editeur(bilan.dossierTheme).lignes())
        sortie << ligneVerification << '\n';
    return 0;
}

// --ajouter: the first file is the option's value and any further files are positional arguments.
int ajoute(const LigneCommande &ligne, QTextStream &sortie, QTextStream &erreurs)
{
    // --ajouter F1 F2 ... --theme DOSSIER
    const QStringList sources = QStringList{ligne.valeur(QStringLiteral("ajouter"))} + ligne.positionnels();
    const QString theme = ligne.valeur(QStringLiteral("theme"));
    if (theme.isEmpty())
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Il manque --theme DOSSIER_DU_THEME."), erreurs);
    const QString dossier = dossier_theme(theme);
    if (!dossier_existe(resoudre_chemin(dossier))) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le dossier du thème %1 n'existe pas.\n")
                       .arg(QDir::toNativeSeparators(theme));
        return 2;
    }
    int echecs = 0;
    // Each file is handled on its own. A failure is counted and the loop goes on, so the other
    // files are still added.
    for (const QString &source : sources) {
        const MediaApporte m = convertit_media(source);
        QString raison = m.raison;
        const QString sous = sous_dossier_media(m.genre);
        if (m.ok) {
            // A file already present under that name is never replaced; it counts as a failure.
            const QString present = nom_deja_present(dossier + sous, m.nom);
            QString erreur;
            if (!present.isEmpty())
                raison = QCoreApplication::translate("CommandeEditeur", "%1 existe déjà dans %2 et n'est pas remplacé").arg(present, sous);
            else if (!ecrit_media(dossier + sous, m.nom, m.octets, &erreur))
                raison = QCoreApplication::translate("CommandeEditeur", "écriture impossible : ") + erreur;
            else
                raison.clear();
        }
        if (!m.ok || !raison.isEmpty()) {
            erreurs << QDir::toNativeSeparators(source) << QStringLiteral(" : ") << raison << '\n';
            ++echecs;
            continue;
        }
        // The line looks like "sub-folder/name (summary) ; remark ← source".
        sortie << sous << '/' << m.nom << QStringLiteral(" (") << m.resume << ')';
        if (!m.remarque.isEmpty())
            sortie << QStringLiteral(" ; ") << m.remarque;
        sortie << QStringLiteral(" ← ") << QDir::toNativeSeparators(source) << '\n';
    }
    // Both streams are flushed before returning, so all output is written before the command ends.
    sortie.flush();
    erreurs.flush();
    // One failure among three files gives 1, even though the other two were written.
    return echecs == 0 ? 0 : 1;
}

// --resultats: with no NN the table covers every questionnaire of the theme (n stays 0). NN must
// be a valid number when it is given.
int resultats(const LigneCommande &ligne, QTextStream &sortie, QTextStream &erreurs)
{
    // --resultats DOSSIER_DU_THEME [NN]
    const QStringList reste = ligne.positionnels();
    if (reste.size() > 1)
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Argument inattendu : « %1 ».").arg(reste.at(1)), erreurs);
    const int n = reste.isEmpty() ? 0 : numero(reste.at(0));
    if (!reste.isEmpty() && n == 0)
        return refuse_numero(ligne, reste.at(0), erreurs);
    const QString texteTheme = ligne.valeur(QStringLiteral("resultats"));
    const QString dossier = dossier_theme(texteTheme);
    if (!dossier_existe(resoudre_chemin(dossier))) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le dossier du thème %1 n'existe pas.\n")
                       .arg(QDir::toNativeSeparators(texteTheme));
        return 2;
    }
    // The table is matched on the name of the theme's last folder, taken from the resolved path.
    const QString theme = QDir(resoudre_chemin(dossier)).dirName();
    const QString journal = dossier_resultats_courant();
    // Covers every result from the start (PeriodeResultats::Tout), measured from today's date.
    const QList<LigneTableau> tableau =
        tableau_resultats(lit_journaux(journal), theme, n, PeriodeResultats::Tout, QDate::currentDate());
    sortie << QCoreApplication::translate("CommandeEditeur", "Résultats de la classe, thème %1, %2, depuis le début (%3) :\n")
                  .arg(theme,
                       n > 0 ? QCoreApplication::translate("CommandeEditeur", "questionnaire %1").arg(n, 2, 10, QLatin1Char('0'))
                             : QCoreApplication::translate("CommandeEditeur", "tous les questionnaires"),
                       QDir::toNativeSeparators(journal))
           << texte_tableau(tableau);
    // Ends with 0 whatever the table holds, even when it is empty.
    return 0;
}

// --voix: gives a spoken sound to each question of questionnaire NN that has none, and remakes the
// voices whose text has changed.
int faitParler(const LigneCommande &ligne, Voix *voix, QTextStream &sortie, QTextStream &erreurs)
{
    // --voix DOSSIER_DU_THEME NN
    const QStringList reste = ligne.positionnels();
    if (reste.isEmpty())
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Il manque le numéro du questionnaire."), erreurs);
    if (reste.size() > 1)
        return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Argument inattendu : « %1 ».").arg(reste.at(1)), erreurs);
    const int n = numero(reste.at(0));
    if (n == 0)
        return refuse_numero(ligne, reste.at(0), erreurs);
    const QString texteTheme = ligne.valeur(QStringLiteral("voix"));
    const QString dossier = dossier_theme(texteTheme);
    if (!dossier_existe(resoudre_chemin(dossier))) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le dossier du thème %1 n'existe pas.\n")
                       .arg(QDir::toNativeSeparators(texteTheme));
        return 2;
    }
    // The questionnaire must exist. Its path is built from the theme folder and NN.
    const QString chemin = nom_questionnaire(dossier, n);
    if (!QFileInfo::exists(resoudre_chemin(chemin))) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le questionnaire %1 n'existe pas.\n").arg(QDir::toNativeSeparators(chemin));
        return 1;
    }
    // As the window does: a file or folder whose owner may not write is
    // left as it is, whoever runs the command.
    const QString sons = dossier + dossierSon();
    // When the sound folder does not exist yet, the check falls back to the theme folder itself.
    const QString dossierSons = QFileInfo::exists(resoudre_chemin(sons)) ? sons : dossier;
    // Both paths are checked before any voice is made, so a protection leaves nothing half done.
    for (const QString &protege : {chemin, dossierSons}) {
        if (protege_en_ecriture(protege)) {
            erreurs << QCoreApplication::translate("CommandeEditeur", "%1 est protégé en écriture : aucune voix n'a été créée.\n")
                           .arg(QDir::toNativeSeparators(QDir::cleanPath(resoudre_chemin(protege))));
            return 1;
        }
    }
    const QString langue = langue_questions_du_theme(dossier);
    // A non-empty absence means there is no voice for the questions' language. A null voix gives a
    // message of its own, so past this test voix is non-null, which the *voix below relies on.
    const QString absence =
        voix ? voix->absence_langue(langue) : QCoreApplication::translate("CommandeEditeur", "Aucune voix de synthèse n'est installée.");
    if (!absence.isEmpty()) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Pas de voix : %1\n").arg(absence);
        return 1;
    }
    QuestionnaireOuvert questionnaire;
    if (questionnaire.charger(chemin) != QuestionnaireOuvert::Lecture::Lu) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "Le questionnaire %1 ne peut pas être lu.\n").arg(QDir::toNativeSeparators(chemin));
        return 1;
    }
    // Voices made before their question was edited are made again.
    const BilanRefaites refaites = refait_voix(*voix, questionnaire, sons, voix_perimees(questionnaire, sons), langue);
    for (const VoixPerimee &p : refaites.refaites)
        sortie << dossierSon() << p.nom << QCoreApplication::translate("CommandeEditeur", " (question %1, refaite : son texte avait changé)\n").arg(p.question);
    if (!refaites.erreur.isEmpty()) {
        erreurs << QCoreApplication::translate("CommandeEditeur", "La voix n'a pas pu être refaite (%1).\n").arg(refaites.erreur);
        return 1;
    }
    // Then makes the sounds of the questions that have none, in the questions' language.
    const BilanParole bilan = fait_parler_questionnaire(questionnaire, *voix, sons, n, {}, {}, langue);
    for (const BilanParole::Fait &f : bilan.faits)
        sortie << dossierSon() << f.nom << QCoreApplication::translate("CommandeEditeur", " (question %1)\n").arg(f.question);
    // The questionnaire is saved only when new sounds were attached. Without that save, the new
    // sound files would be linked to no question.
    if (!bilan.faits.isEmpty()) {
        QString erreur;
        if (!ecrit_questionnaire(chemin, questionnaire.intitule(), questionnaire.blocsAEnregistrer(), &erreur)) {
            erreurs << QCoreApplication::translate("CommandeEditeur", "Le questionnaire %1 n'a pas pu être enregistré : %2\n"
                                      "Les sons créés ne sont attachés à aucune question.\n")
                           .arg(QDir::toNativeSeparators(chemin), erreur);
            return 1;
        }
        sortie << QCoreApplication::translate("CommandeEditeur", "Questionnaire enregistré : %1\n").arg(QDir::toNativeSeparators(chemin));
        // Blocks without a question were left out on reading, as the
        // window's save does: the output says so.
        const QString vides = QuestionnaireOuvert::texteVides(questionnaire.videsALaLecture(), true);
        if (!vides.isEmpty())
            sortie << vides << '\n';
    }
    const QStringList lignes = lignes_bilan_parole(bilan);
    for (const QString &l : lignes)
        (bilan.reussi() ? sortie : erreurs) << l << '\n';
    return bilan.reussi() ? 0 : 1;
}

} // namespace

// The window opens with no command at all or with --fenetre; every other command runs without it.
bool ouvre_la_fenetre(const LigneCommande &ligne)
{
    return ligne.commande().isEmpty() || ligne.commande() == QLatin1String("fenetre");
}

// Parses silently, with a throwaway stream. Whenever analyse ends the run itself (help or a faulty
// line), the result is empty, meaning no theme to import.
QString theme_a_importer_en_fenetre(const QStringList &arguments)
{
    LigneCommande ligne = ligne_commande_editeur(QStringLiteral("Editeur"));
    QString ignore;
    QTextStream muet(&ignore);
    if (ligne.analyse(QStringList{QStringLiteral("Editeur")} + arguments, muet, muet))
        return QString();
    return theme_a_importer_en_fenetre(ligne);
}

// Only --fenetre carries a file to import. value(0) gives an empty text when no file follows.
QString theme_a_importer_en_fenetre(const LigneCommande &ligne)
{
    // Started from the desktop's menu, with no file, the option comes alone.
    return ligne.commande() == QLatin1String("fenetre") ? ligne.positionnels().value(0) : QString();
}

// The commands that convert pictures or write them into a Moodle bank.
bool commande_dessine(const LigneCommande &ligne)
{
    // Pictures carried in a Moodle bank are converted, and written into one.
    return ligne.commande() == QLatin1String("ajouter") || ligne.commande() == QLatin1String("importer")
        || ligne.commande() == QLatin1String("exporter");
}

// Only --verifier is listed here.
bool commande_mesure_du_texte(const LigneCommande &ligne)
{
    return ligne.commande() == QLatin1String("verifier");
}

// Entry point of the command-line mode.
int execute_commande_editeur(const QStringList &arguments, QTextStream &sortie, QTextStream &erreurs,
                             Voix *voix)
{
    LigneCommande ligne = ligne_commande_editeur(programme());
    // analyse gives a value only when the run must end now. Its messages are already written, and
    // that value is returned unchanged.
    if (const std::optional<int> fin = ligne.analyse(QStringList{programme()} + arguments, sortie, erreurs))
        return *fin;
    const QString commande = ligne.commande();
    if (commande == QLatin1String("verifier"))
        return verifie(ligne, voix, sortie, erreurs);
    if (commande == QLatin1String("langues"))
        return changeLangues(ligne, sortie, erreurs);
    if (commande == QLatin1String("importer"))
        return importe(ligne, sortie, erreurs);
    if (commande == QLatin1String("exporter"))
        return exporte(ligne, sortie, erreurs);
    if (commande == QLatin1String("exporter-theme"))
        return exporteTheme(ligne, sortie, erreurs);
    if (commande == QLatin1String("importer-theme"))
        return importeTheme(ligne, sortie, erreurs);
    if (commande == QLatin1String("ajouter"))
        return ajoute(ligne, sortie, erreurs);
    if (commande == QLatin1String("resultats"))
        return resultats(ligne, sortie, erreurs);
    if (commande == QLatin1String("voix"))
        return faitParler(ligne, voix, sortie, erreurs);
    // Any other command, including --fenetre and no command at all, ends here with a refusal.
    return ligne.refuse(QCoreApplication::translate("CommandeEditeur", "Aucune commande n'est donnée."), erreurs);
}

} // namespace kav

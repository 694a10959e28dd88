<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr">
<context>
    <name>ApportMedia</name>
    <message>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>fichier vidéo : seul un fichier de son peut être pris</source>
        <translation>video file: only a sound file can be taken</translation>
    </message>
    <message>
        <source>aucune piste sonore</source>
        <translation>no sound track</translation>
    </message>
    <message>
        <source>format non reconnu</source>
        <translation>format not recognised</translation>
    </message>
    <message>
        <source>c&apos;est un son : « Copier un fichier son... »</source>
        <translation>it is a sound: “Copy a sound file...”</translation>
    </message>
    <message>
        <source>c&apos;est une image : « Copier un fichier image... »</source>
        <translation>it is a picture: “Copy a picture file...”</translation>
    </message>
    <message>
        <source>fichier trop gros</source>
        <translation>file too big</translation>
    </message>
    <message>
        <source>fichier illisible</source>
        <translation>unreadable file</translation>
    </message>
    <message>
        <source>%1 × %2, copié tel quel</source>
        <translation>%1 × %2, copied as it is</translation>
    </message>
    <message>
        <source>%1 × %2, %3 bits</source>
        <translation>%1 × %2, %3 bits</translation>
    </message>
    <message>
        <source>stéréo</source>
        <translation>stereo</translation>
    </message>
    <message>
        <source>, copié tel quel</source>
        <translation>, copied as it is</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut pas être créé</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>aucun numéro de questionnaire n&apos;est libre jusqu&apos;à 999</source>
        <translation>no quiz number is free up to 999</translation>
    </message>
    <message>
        <source>c&apos;est un dossier, pas un fichier questionnaire</source>
        <translation>it is a folder, not a quiz file</translation>
    </message>
    <message>
        <source>c&apos;est un lien vers un fichier qui n&apos;existe pas</source>
        <translation>it is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire (un tube ou un périphérique)</source>
        <translation>it is not an ordinary file (a pipe or a device)</translation>
    </message>
    <message>
        <source>il ne peut pas être lu</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>Le nom de répertoire : </source>
        <translation>The folder name: </translation>
    </message>
    <message>
        <source> est refusé.</source>
        <translation> is not allowed.</translation>
    </message>
    <message>
        <source>Ce répertoire existe déjà</source>
        <translation>This folder already exists</translation>
    </message>
    <message>
        <source>Le répertoire : </source>
        <translation>The folder: </translation>
    </message>
    <message>
        <source> n&apos;a pas pu être créé.</source>
        <translation> could not be created.</translation>
    </message>
    <message>
        <source>Vérifiez le nom et vos droits d&apos;écriture dans le dossier des thèmes.</source>
        <translation>Check the name and your permission to write in the themes folder.</translation>
    </message>
    <message>
        <source>Le fichier descripteur : </source>
        <translation>The description file: </translation>
    </message>
    <message>
        <source> est protégé en écriture.</source>
        <translation> is write-protected.</translation>
    </message>
    <message>
        <source> n&apos;a pas pu être écrit.</source>
        <translation> could not be written.</translation>
    </message>
</context>
<context>
    <name>CommandeEditeur</name>
    <message>
        <source>DOSSIER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>le dossier du programme (thèmes, circuits, images et sons du jeu) pour cette fois</source>
        <translation>the program folder (themes, circuits, the game&apos;s pictures and sounds) for this run</translation>
    </message>
    <message>
        <source>DOSSIER_DU_THEME</source>
        <translation>THEME_FOLDER</translation>
    </message>
    <message>
        <source>vérifie le thème comme le jeu le lira, sans fenêtre : 0 si le jeu le propose, 1 s&apos;il le cache</source>
        <translation>checks the theme as the game will read it, without a window: 0 if the game offers it, 1 if it hides it</translation>
    </message>
    <message>
        <source>un thème que le jeu propose affaibli donne 1 aussi</source>
        <translation>a theme the game offers with weaknesses gives 1 as well</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>importe un fichier GIFT, Aiken, CSV ou Moodle XML dans un questionnaire et l&apos;enregistre ; 0 si au moins une question est prise</source>
        <translation>imports a GIFT, Aiken, CSV or Moodle XML file into a quiz and saves it; 0 if at least one question is taken</translation>
    </message>
    <message>
        <source>le thème où importer ou ajouter</source>
        <translation>the theme to import or add into</translation>
    </message>
    <message>
        <source>NN</source>
        <translation>NN</translation>
    </message>
    <message>
        <source>le numéro du questionnaire, créé s&apos;il n&apos;existe pas</source>
        <translation>the quiz number, created if it does not exist</translation>
    </message>
    <message>
        <source>accepte un numéro au-delà du prochain questionnaire libre</source>
        <translation>accepts a number beyond the next free quiz</translation>
    </message>
    <message>
        <source>un questionnaire par catégorie du fichier, numérotés à partir de NN, chacun intitulé du nom de sa catégorie</source>
        <translation>one quiz per category of the file, numbered from NN, each titled with its category&apos;s name</translation>
    </message>
    <message>
        <source>remplace les caractères que les fichiers du jeu ne peuvent pas contenir par leur équivalent simple (− par -, « … » par ...), comme le bouton « Remplacer » de l&apos;éditeur ; sans lui, une question qui en contient n&apos;est pas prise</source>
        <translation>replaces the characters the game&apos;s files cannot hold with their simple equivalent (− with -, “…” with ...), like the editor&apos;s “Replace” button; without it, a question holding any is not taken</translation>
    </message>
    <message>
        <source>écrit le questionnaire NN du thème dans FICHIER, en Moodle XML si son nom finit par .xml (images et sons compris), sinon en GIFT</source>
        <translation>writes the theme&apos;s quiz NN to FILE, in Moodle XML if its name ends in .xml (pictures and sounds included), otherwise in GIFT</translation>
    </message>
    <message>
        <source>NN FICHIER.gift|FICHIER.xml</source>
        <translation>NN FILE.gift|FILE.xml</translation>
    </message>
    <message>
        <source>convertit chaque image ou son (JPEG, PNG, MP3, OGG...) en BMP ou WAV et le range dans IMAGES ou SON du thème ; 1 si un fichier n&apos;a pas pu être pris</source>
        <translation>converts each picture or sound (JPEG, PNG, MP3, OGG...) to BMP or WAV and puts it in the theme&apos;s IMAGES or SON; 1 if a file could not be taken</translation>
    </message>
    <message>
        <source>[FICHIER...] --theme DOSSIER_DU_THEME</source>
        <translation>[FILE...] --theme THEME_FOLDER</translation>
    </message>
    <message>
        <source>écrit le thème en un seul fichier FICHIER.kavrilo : ce qu&apos;il utilise, ou tout avec --tout</source>
        <translation>writes the theme as one file FILE.kavrilo: what it uses, or everything with --tout</translation>
    </message>
    <message>
        <source>FICHIER.kavrilo</source>
        <translation>FILE.kavrilo</translation>
    </message>
    <message>
        <source>met dans le fichier tous les fichiers du thème, même inutilisés</source>
        <translation>puts all the theme&apos;s files in the file, even unused ones</translation>
    </message>
    <message>
        <source>installe le thème d&apos;un fichier .kavrilo ou .zip dans les thèmes du dossier du programme (ou de --dossier) ; un thème du même nom n&apos;est jamais touché : celui-ci devient une copie, nommée NOM_2 et décrite « ... (copie) » quand sa description est déjà prise</source>
        <translation>installs the theme of a .kavrilo or .zip file among the themes of the program folder (or of --dossier); a theme of the same name is never touched: this one becomes a copy, named NAME_2 and described “... (copie)” when its description is already taken</translation>
    </message>
    <message>
        <source>NOM</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>le nom du dossier du thème importé</source>
        <translation>the imported theme&apos;s folder name</translation>
    </message>
    <message>
        <source>le tableau de ce que la classe a manqué dans ce thème (ou son questionnaire NN), les questions les plus difficiles d&apos;abord</source>
        <translation>the table of what the class got wrong in this theme (or its quiz NN), hardest questions first</translation>
    </message>
    <message>
        <source>[NN]</source>
        <translation>[NN]</translation>
    </message>
    <message>
        <source>donne à chaque question du questionnaire NN qui n&apos;a pas de son la voix de son texte (SON/Snn_Qnnn.WAV) et refait les voix dont le texte a changé, puis enregistre le questionnaire ; 1 si une question n&apos;a pas reçu de son</source>
        <translation>gives each question of quiz NN that has no sound the voice of its text (SON/Snn_Qnnn.WAV) and remakes the voices whose text has changed, then saves the quiz; 1 if a question got no sound</translation>
    </message>
    <message>
        <source>donne la langue des questions et celle des réponses du thème, lues chacune par la voix de sa langue (codes : %1)</source>
        <translation>sets the language of the theme&apos;s questions and that of its answers, each read by its language&apos;s voice (codes: %1)</translation>
    </message>
    <message>
        <source>QUESTIONS REPONSES</source>
        <translation>QUESTIONS ANSWERS</translation>
    </message>
    <message>
        <source>ouvre la fenêtre de l&apos;éditeur et, avec un FICHIER .kavrilo, en importe le thème (double clic sur le fichier)</source>
        <translation>opens the editor&apos;s window and, given a .kavrilo FILE, imports its theme (double-clicking the file)</translation>
    </message>
    <message>
        <source>[FICHIER.kavrilo]</source>
        <translation>[FILE.kavrilo]</translation>
    </message>
    <message>
        <source>Sans commande, ouvre la fenêtre de l&apos;éditeur de questions de Kavrilo. Les commandes travaillent sans fenêtre ni écran ; elles finissent par 0 en cas de réussite, 1 en cas d&apos;échec, 2 pour une ligne de commande fautive.

</source>
        <translation>Without a command, opens the window of Kavrilo&apos;s question editor. Commands work without a window or a screen; they end with 0 on success, 1 on failure, 2 for a wrong command line.

</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un numéro de questionnaire (1 à 999).</source>
        <translation>“%1” is not a quiz number (1 to 999).</translation>
    </message>
    <message>
        <source>Argument inattendu : « %1 ».</source>
        <translation>Unexpected argument: “%1”.</translation>
    </message>
    <message>
        <source>Il faut la langue des questions et celle des réponses, par exemple : fr en.</source>
        <translation>Give the language of the questions and that of the answers, for example: fr en.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une langue connue. Les langues : %2.</source>
        <translation>“%1” is not a known language. The languages: %2.</translation>
    </message>
    <message>
        <source>Le thème %1 n&apos;a pas de fichier DESCR.TXT.
</source>
        <translation>The theme %1 has no DESCR.TXT file.
</translation>
    </message>
    <message>
        <source>Le fichier descripteur : %1 est protégé en écriture.
</source>
        <translation>The description file %1 is write-protected.
</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2
</source>
        <translation>The file %1 could not be written: %2
</translation>
    </message>
    <message>
        <source>Langue des questions : %1
Langue des réponses : %2
</source>
        <translation>Language of the questions: %1
Language of the answers: %2
</translation>
    </message>
    <message>
        <source>elle contient %1, que les fichiers du jeu (Windows-1252) ne peuvent pas contenir</source>
        <translation>it holds %1, which the game&apos;s files (Windows-1252) cannot hold</translation>
    </message>
    <message>
        <source> ; --remplacer les remplacerait par leur équivalent simple</source>
        <translation>; --remplacer would replace them with their simple equivalent</translation>
    </message>
    <message>
        <source> ; renommez le fichier d&apos;image ou de son, puis corrigez son nom</source>
        <translation>; rename the picture or sound file, then correct its name</translation>
    </message>
    <message>
        <source> ; reformulez-la dans le fichier</source>
        <translation>; reword it in the file</translation>
    </message>
    <message>
        <source>Il manque le fichier à importer.</source>
        <translation>The file to import is missing.</translation>
    </message>
    <message>
        <source>Il manque --theme DOSSIER_DU_THEME.</source>
        <translation>--theme THEME_FOLDER is missing.</translation>
    </message>
    <message>
        <source>Il manque --questionnaire NN.</source>
        <translation>--questionnaire NN is missing.</translation>
    </message>
    <message>
        <source>Le dossier du thème %1 n&apos;existe pas.
</source>
        <translation>The theme folder %1 does not exist.
</translation>
    </message>
    <message>
        <source>Le questionnaire %1 laisserait un trou dans la numérotation du thème : le jeu ne proposerait plus ce thème. Rien n&apos;a été importé.
Le prochain numéro libre est %2 : donnez --questionnaire %2, ou ajoutez --forcer pour importer quand même dans le %1.
</source>
        <translation>Quiz %1 would leave a gap in the theme&apos;s numbering: the game would no longer offer this theme. Nothing was imported.
The next free number is %2: give --questionnaire %2, or add --forcer to import into %1 anyway.
</translation>
    </message>
    <message>
        <source>plus de numéro de questionnaire libre après le 999</source>
        <translation>no free quiz number after 999</translation>
    </message>
    <message>
        <source>Le questionnaire %1 est protégé en écriture : rien n&apos;a été importé.
Rendez-le modifiable (droit d&apos;écriture) puis recommencez.
</source>
        <translation>Quiz %1 is write-protected: nothing was imported.
Make it writable (write permission) and try again.
</translation>
    </message>
    <message>
        <source>Le dossier %1 est protégé en écriture : le questionnaire ne peut pas y être créé, rien n&apos;a été importé.
</source>
        <translation>The folder %1 is write-protected: the quiz cannot be created there, nothing was imported.
</translation>
    </message>
    <message>
        <source>le questionnaire %1 ne peut pas être lu</source>
        <translation>quiz %1 cannot be read</translation>
    </message>
    <message>
        <source>Le questionnaire %1 n&apos;a pas pu être enregistré : %2
</source>
        <translation>Quiz %1 could not be saved: %2
</translation>
    </message>
    <message>
        <source>Questionnaire enregistré : %1
</source>
        <translation>Quiz saved: %1
</translation>
    </message>
    <message>
        <source>Il manque le numéro du questionnaire ou le fichier à écrire.</source>
        <translation>The quiz number or the file to write is missing.</translation>
    </message>
    <message>
        <source>Le questionnaire %1 n&apos;existe pas.
</source>
        <translation>Quiz %1 does not exist.
</translation>
    </message>
    <message>
        <source>Le questionnaire %1 ne peut pas être lu.
</source>
        <translation>Quiz %1 cannot be read.
</translation>
    </message>
    <message>
        <source>%1 question(s) exportée(s) en Moodle XML vers %2
</source>
        <translation>%1 question(s) exported as Moodle XML to %2
</translation>
    </message>
    <message>
        <source>%1 question(s) exportée(s) vers %2
</source>
        <translation>%1 question(s) exported to %2
</translation>
    </message>
    <message>
        <source>Il manque le fichier .kavrilo à écrire.</source>
        <translation>The .kavrilo file to write is missing.</translation>
    </message>
    <message>
        <source>Le thème n&apos;a pas été exporté : %1
</source>
        <translation>The theme was not exported: %1
</translation>
    </message>
    <message>
        <source>%1 fichier(s) du thème exporté(s) vers %2
</source>
        <translation>%1 theme file(s) exported to %2
</translation>
    </message>
    <message>
        <source>Le nom donné par --nom est vide.</source>
        <translation>The name given by --nom is empty.</translation>
    </message>
    <message>
        <source>Thème importé : %1 (%2)
</source>
        <translation>Theme imported: %1 (%2)
</translation>
    </message>
    <message>
        <source>%1 existe déjà dans %2 et n&apos;est pas remplacé</source>
        <translation>%1 already exists in %2 and is not replaced</translation>
    </message>
    <message>
        <source>écriture impossible : </source>
        <translation>cannot write: </translation>
    </message>
    <message>
        <source>Résultats de la classe, thème %1, %2, depuis le début (%3) :
</source>
        <translation>Class results, theme %1, %2, since the start (%3):
</translation>
    </message>
    <message>
        <source>questionnaire %1</source>
        <translation>quiz %1</translation>
    </message>
    <message>
        <source>tous les questionnaires</source>
        <translation>all quizzes</translation>
    </message>
    <message>
        <source>Il manque le numéro du questionnaire.</source>
        <translation>The quiz number is missing.</translation>
    </message>
    <message>
        <source>%1 est protégé en écriture : aucune voix n&apos;a été créée.
</source>
        <translation>%1 is write-protected: no voice was made.
</translation>
    </message>
    <message>
        <source>Aucune voix de synthèse n&apos;est installée.</source>
        <translation>No speech voice is installed.</translation>
    </message>
    <message>
        <source>Pas de voix : %1
</source>
        <translation>No voice: %1
</translation>
    </message>
    <message>
        <source> (question %1, refaite : son texte avait changé)
</source>
        <translation> (question %1, remade: its text had changed)
</translation>
    </message>
    <message>
        <source>La voix n&apos;a pas pu être refaite (%1).
</source>
        <translation>The voice could not be remade (%1).
</translation>
    </message>
    <message>
        <source> (question %1)
</source>
        <translation> (question %1)
</translation>
    </message>
    <message>
        <source>Le questionnaire %1 n&apos;a pas pu être enregistré : %2
Les sons créés ne sont attachés à aucune question.
</source>
        <translation>Quiz %1 could not be saved: %2
The sounds made are not attached to any question.
</translation>
    </message>
    <message>
        <source>Aucune commande n&apos;est donnée.</source>
        <translation>No command is given.</translation>
    </message>
    <message>
        <source>--theme DOSSIER_DU_THEME --questionnaire NN</source>
        <translation>--theme THEME_FOLDER --questionnaire NN</translation>
    </message>
</context>
<context>
    <name>ControleCodage</name>
    <message>
        <source>Question %1, </source>
        <translation>Question %1, </translation>
    </message>
    <message>
        <source>réponse juste</source>
        <translation>right answer</translation>
    </message>
    <message>
        <source>réponse fausse %1</source>
        <translation>wrong answer %1</translation>
    </message>
    <message>
        <source>texte d&apos;aide</source>
        <translation>help text</translation>
    </message>
    <message>
        <source>image d&apos;aide</source>
        <translation>help picture</translation>
    </message>
    <message>
        <source>son d&apos;aide</source>
        <translation>help sound</translation>
    </message>
    <message>
        <source>texte d&apos;explication</source>
        <translation>explanation text</translation>
    </message>
    <message>
        <source>image d&apos;explication</source>
        <translation>explanation picture</translation>
    </message>
    <message>
        <source>son d&apos;explication</source>
        <translation>explanation sound</translation>
    </message>
    <message>
        <source>Titre du questionnaire</source>
        <translation>Quiz title</translation>
    </message>
    <message>
        <source>Description du thème</source>
        <translation>Theme description</translation>
    </message>
    <message>
        <source>Questionnaires réalisés par</source>
        <translation>Quizzes written by</translation>
    </message>
    <message>
        <source> : renommez le fichier</source>
        <translation>: rename the file</translation>
    </message>
    <message>
        <source> : à reformuler</source>
        <translation>: to reword</translation>
    </message>
</context>
<context>
    <name>CopieQuestion</name>
    <message>
        <source>La question affichée est vide : il n&apos;y a rien à copier.</source>
        <translation>The question shown is empty: there is nothing to copy.</translation>
    </message>
    <message>
        <source>fichier protégé en écriture</source>
        <translation>write-protected file</translation>
    </message>
</context>
<context>
    <name>CopieVersAutre</name>
    <message>
        <source> La question n&apos;y a pas été copiée.</source>
        <translation> The question was not copied there.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas déplacer les données vers le fichier d&apos;origine !</source>
        <translation>You cannot move the data to the file it came from!</translation>
    </message>
    <message>
        <source>Le fichier questionnaire : </source>
        <translation>The quiz file: </translation>
    </message>
    <message>
        <source> n&apos;a pas pu être complété.</source>
        <translation> could not be completed.</translation>
    </message>
    <message>
        <source>Copie réalisée vers : </source>
        <translation>Copied to: </translation>
    </message>
    <message>
        <source>Ces fichiers n&apos;ont pas pu être copiés dans le thème du questionnaire : </source>
        <translation>These files could not be copied into the quiz&apos;s theme: </translation>
    </message>
    <message>
        <source>(absents du dossier du thème d&apos;origine ou impossibles à écrire).</source>
        <translation>(missing from the original theme&apos;s folder or impossible to write).</translation>
    </message>
</context>
<context>
    <name>ExportMoodle</name>
    <message>
        <source>question %1 : l&apos;image « %2 » manque ou ne peut pas être lue, non exportée</source>
        <translation>question %1: the picture “%2” is missing or cannot be read, not exported</translation>
    </message>
    <message>
        <source>question %1 : le son « %2 » manque ou ne peut pas être lu, non exporté</source>
        <translation>question %1: the sound “%2” is missing or cannot be read, not exported</translation>
    </message>
</context>
<context>
    <name>ExportTheme</name>
    <message>
        <source>Le dossier du thème %1 n&apos;existe pas.</source>
        <translation>The theme folder %1 does not exist.</translation>
    </message>
    <message>
        <source>l&apos;import de ce fichier serait refusé :
</source>
        <translation>importing this file would be refused:
</translation>
    </message>
</context>
<context>
    <name>FichiersEditeur</name>
    <message>
        <source> octets du </source>
        <translation> bytes of </translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source> par </source>
        <translation> with </translation>
    </message>
    <message>
        <source> : Confirmer le remplacement</source>
        <translation>: Confirm the replacement</translation>
    </message>
    <message>
        <source>fichier protégé en écriture</source>
        <translation>write-protected file</translation>
    </message>
</context>
<context>
    <name>ImportQuestions</name>
    <message>
        <source>pas de ligne « ANSWER: » qui désigne la réponse juste</source>
        <translation>no “ANSWER:” line naming the right answer</translation>
    </message>
    <message>
        <source>la lettre de la réponse juste (« %1 ») ne désigne aucun choix</source>
        <translation>the letter of the right answer (“%1”) names no choice</translation>
    </message>
    <message>
        <source>image trop grande (%1 × %2 pixels)</source>
        <translation>picture too large (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>questionnaire </source>
        <translation>quiz </translation>
    </message>
    <message>
        <source>questionnaire ouvert</source>
        <translation>open quiz</translation>
    </message>
    <message>
        <source>  %1 « %2 »%3 : %4 question(s)%5</source>
        <translation>  %1 “%2”%3: %4 question(s)%5</translation>
    </message>
    <message>
        <source>, questions sans catégorie</source>
        <translation>, questions without a category</translation>
    </message>
    <message>
        <source>, catégorie « %1 »</source>
        <translation>, category “%1”</translation>
    </message>
    <message>
        <source>, créé</source>
        <translation>, created</translation>
    </message>
    <message>
        <source>, ajoutées à la suite</source>
        <translation>, added at the end</translation>
    </message>
    <message>
        <source>aucune question n&apos;y a été trouvée</source>
        <translation>no question was found in it</translation>
    </message>
    <message>
        <source>une image ou un son n&apos;a pas pu être écrit dans le thème : </source>
        <translation>a picture or a sound could not be written into the theme: </translation>
    </message>
    <message>
        <source>plus de numéro de questionnaire libre dans le thème</source>
        <translation>no free quiz number left in the theme</translation>
    </message>
    <message>
        <source>  enregistré : %1</source>
        <translation>  saved: %1</translation>
    </message>
    <message>
        <source>  %1 n&apos;a pas pu être enregistré : %2</source>
        <translation>  %1 could not be saved: %2</translation>
    </message>
    <message>
        <source>l&apos;accolade « } » ferme des réponses qui n&apos;ont pas été ouvertes (la question qui précède est sans doute coupée par une ligne vide)</source>
        <translation>the brace “}” closes answers that were not opened (the question before is probably cut by a blank line)</translation>
    </message>
    <message>
        <source>une autre accolade « { » s&apos;ouvre avant la fin des réponses : il manque sans doute « } » et une ligne vide avant la question suivante</source>
        <translation>another brace “{” opens before the answers end: probably a “}” and a blank line before the next question are missing</translation>
    </message>
    <message>
        <source>l&apos;accolade « { » des réponses n&apos;est pas refermée avant la ligne vide de la ligne %1</source>
        <translation>the brace “{” of the answers is not closed before the blank line at line %1</translation>
    </message>
    <message>
        <source>l&apos;accolade « { » des réponses n&apos;est pas refermée</source>
        <translation>the brace “{” of the answers is not closed</translation>
    </message>
    <message>
        <source>d&apos;autres réponses « { » suivent les premières : il manque sans doute une ligne vide avant la question suivante</source>
        <translation>more answers “{” follow the first ones: probably a blank line before the next question is missing</translation>
    </message>
    <message>
        <source>les réponses ne commencent ni par « = » ni par « ~ »</source>
        <translation>the answers start with neither “=” nor “~”</translation>
    </message>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux (ligne %2)</source>
        <translation>elements nested more than %1 levels deep (line %2)</translation>
    </message>
    <message>
        <source>le fichier joint « %1 » (ligne %2) n&apos;est pas du base64 valide : il ne peut pas être décodé</source>
        <translation>the attached file “%1” (line %2) is not valid base64: it cannot be decoded</translation>
    </message>
    <message>
        <source>une entité « &amp;%1; » que le fichier ne définit pas (ligne %2)</source>
        <translation>an entity “&amp;%1;” that the file does not define (line %2)</translation>
    </message>
    <message>
        <source>« %1 » (%2) est cité mais n&apos;est pas dans le fichier</source>
        <translation>“%1” (%2) is named but is not in the file</translation>
    </message>
    <message>
        <source>texte sans réponses : rien à choisir</source>
        <translation>text without answers: nothing to choose</translation>
    </message>
    <message>
        <source>question ouverte : pas de réponse à choisir</source>
        <translation>open question: no answer to choose</translation>
    </message>
    <message>
        <source>texte à trous avec des réponses dans le texte</source>
        <translation>gap-fill text with answers in the text</translation>
    </message>
    <message>
        <source>question numérique : un nombre à taper, pas de réponse à choisir</source>
        <translation>numerical question: a number to type, no answer to choose</translation>
    </message>
    <message>
        <source>question calculée : des nombres tirés à chaque essai</source>
        <translation>calculated question: numbers drawn at each try</translation>
    </message>
    <message>
        <source>mots à glisser dans le texte</source>
        <translation>words to drag into the text</translation>
    </message>
    <message>
        <source>mots manquants à choisir dans le texte</source>
        <translation>missing words to choose in the text</translation>
    </message>
    <message>
        <source>question d&apos;appariement : des paires à relier, pas une réponse à choisir</source>
        <translation>matching question: pairs to link, not an answer to choose</translation>
    </message>
    <message>
        <source>appariement tiré de questions à réponse courte</source>
        <translation>matching drawn from short-answer questions</translation>
    </message>
    <message>
        <source>question tirée au hasard d&apos;une catégorie au moment du test</source>
        <translation>question drawn at random from a category at test time</translation>
    </message>
    <message>
        <source>type de question que le jeu ne sait pas poser</source>
        <translation>a type of question the game cannot ask</translation>
    </message>
    <message>
        <source>type « %1 » non pris : %2</source>
        <translation>type “%1” not taken: %2</translation>
    </message>
    <message>
        <source>texte de la question</source>
        <translation>question text</translation>
    </message>
    <message>
        <source>image de la question</source>
        <translation>question picture</translation>
    </message>
    <message>
        <source>l&apos;image « %1 » est un fichier du cours, pas du fichier importé</source>
        <translation>the picture “%1” is a file of the course, not of the imported file</translation>
    </message>
    <message>
        <source>commentaire général</source>
        <translation>general feedback</translation>
    </message>
    <message>
        <source>indice %1 : « %2 »</source>
        <translation>hint %1: “%2”</translation>
    </message>
    <message>
        <source>indice %1</source>
        <translation>hint %1</translation>
    </message>
    <message>
        <source>réponse « %1 »</source>
        <translation>answer “%1”</translation>
    </message>
    <message>
        <source>commentaire de la </source>
        <translation>feedback on the </translation>
    </message>
    <message>
        <source>commentaire d&apos;une réponse fausse</source>
        <translation>feedback on a wrong answer</translation>
    </message>
    <message>
        <source>pour toute réponse fausse : « %1 »</source>
        <translation>for any wrong answer: “%1”</translation>
    </message>
    <message>
        <source>pour la réponse juste : « %1 »</source>
        <translation>for the right answer: “%1”</translation>
    </message>
    <message>
        <source>commentaire de la réponse juste</source>
        <translation>feedback on the right answer</translation>
    </message>
    <message>
        <source>pour une réponse juste en partie : « %1 »</source>
        <translation>for a partly right answer: “%1”</translation>
    </message>
    <message>
        <source>commentaire d&apos;une réponse juste en partie</source>
        <translation>feedback on a partly right answer</translation>
    </message>
    <message>
        <source>vrai ou faux sans réponse à 100 %</source>
        <translation>true or false without a 100 % answer</translation>
    </message>
    <message>
        <source>réponse courte sans réponse entièrement juste</source>
        <translation>short answer without a fully right answer</translation>
    </message>
    <message>
        <source>réponse courte à taper : aucune réponse fausse à proposer</source>
        <translation>short answer to type: no wrong answer to offer</translation>
    </message>
    <message>
        <source>%1 autre(s) façon(s) d&apos;écrire la réponse juste, non gardée(s)</source>
        <translation>%1 other way(s) of writing the right answer, not kept</translation>
    </message>
    <message>
        <source>plusieurs réponses justes (%1) à cocher ensemble : le jeu n&apos;en pose qu&apos;une</source>
        <translation>several right answers (%1) to tick together: the game asks for only one</translation>
    </message>
    <message>
        <source>le fichier dépasse %1 Mo</source>
        <translation>the file is over %1 MB</translation>
    </message>
    <message>
        <source>il déclare une entité ou une DTD externe, qui ferait lire un autre fichier : refusé</source>
        <translation>it declares an external entity or DTD, which would read another file: refused</translation>
    </message>
    <message>
        <source>il déclare des entités, qui peuvent se développer à l&apos;infini : refusé</source>
        <translation>it declares entities, which can expand without end: refused</translation>
    </message>
    <message>
        <source>il déclare une DTD, ce que Moodle n&apos;écrit jamais : refusé</source>
        <translation>it declares a DTD, which Moodle never writes: refused</translation>
    </message>
    <message>
        <source>du XML, mais pas une banque de questions Moodle (l&apos;élément principal est « %1 », pas « quiz »)</source>
        <translation>XML, but not a Moodle question bank (the root element is “%1”, not “quiz”)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas du XML bien formé : ligne %1, colonne %2 : %3</source>
        <translation>it is not well-formed XML: line %1, column %2: %3</translation>
    </message>
    <message>
        <source>du XML, mais pas une banque de questions Moodle (pas d&apos;élément « quiz »)</source>
        <translation>XML, but not a Moodle question bank (no “quiz” element)</translation>
    </message>
    <message>
        <source>UTF-8 et Windows-1252 selon les lignes</source>
        <translation>UTF-8 and Windows-1252 depending on the line</translation>
    </message>
    <message>
        <source>le fichier est vide</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>ce n&apos;est ni du GIFT, ni de l&apos;Aiken, ni une liste CSV ou à tabulations</source>
        <translation>it is neither GIFT, nor Aiken, nor a CSV or tab-separated list</translation>
    </message>
    <message>
        <source>réponse courte à taper : pas de réponse fausse à proposer</source>
        <translation>short answer to type: no wrong answer to offer</translation>
    </message>
    <message>
        <source>question sans texte</source>
        <translation>question without text</translation>
    </message>
    <message>
        <source>plusieurs réponses justes en partie seulement : aucune n&apos;est entièrement juste</source>
        <translation>several partly right answers only: none is fully right</translation>
    </message>
    <message>
        <source>pas de réponse juste</source>
        <translation>no right answer</translation>
    </message>
    <message>
        <source>pas de réponse fausse : il en faut au moins une</source>
        <translation>no wrong answer: at least one is needed</translation>
    </message>
    <message>
        <source>réponse juste</source>
        <translation>right answer</translation>
    </message>
    <message>
        <source>réponse juste en partie</source>
        <translation>partly right answer</translation>
    </message>
    <message>
        <source>réponse fausse</source>
        <translation>wrong answer</translation>
    </message>
    <message>
        <source>1 autre réponse juste : gardée la première seulement</source>
        <translation>1 more right answer: only the first one kept</translation>
    </message>
    <message>
        <source>%1 autres réponses justes : gardée la première seulement</source>
        <translation>%1 more right answers: only the first one kept</translation>
    </message>
    <message>
        <source>1 réponse juste en partie : laissée de côté</source>
        <translation>1 partly right answer: left out</translation>
    </message>
    <message>
        <source>%1 réponses justes en partie : laissées de côté</source>
        <translation>%1 partly right answers: left out</translation>
    </message>
    <message>
        <source>1 réponse fausse de trop : gardées les 4 premières</source>
        <translation>1 wrong answer too many: the first 4 kept</translation>
    </message>
    <message>
        <source>%1 réponses fausses de trop : gardées les 4 premières</source>
        <translation>%1 wrong answers too many: the first 4 kept</translation>
    </message>
    <message>
        <source>cellules au-delà de la colonne de l&apos;explication, sans place dans le questionnaire : « %1 »</source>
        <translation>cells beyond the explanation column, with no place in the quiz: “%1”</translation>
    </message>
    <message>
        <source>des caractères que le questionnaire ne peut pas garder : l&apos;enregistrement les nommera, à remplacer ou à reformuler</source>
        <translation>characters the quiz cannot keep: saving will name them, to replace or reword</translation>
    </message>
    <message>
        <source>liste CSV ou à tabulations</source>
        <translation>CSV or tab-separated list</translation>
    </message>
    <message>
        <source>Vérification du thème, le questionnaire enregistré :</source>
        <translation>Theme check, with the quiz saved:</translation>
    </message>
    <message>
        <source>Vérification du thème, une fois le questionnaire enregistré :</source>
        <translation>Theme check, once the quiz is saved:</translation>
    </message>
    <message>
        <source>  Le jeu propose ce thème, mais ces points l&apos;affaiblissent :</source>
        <translation>  The game offers this theme, but these points weaken it:</translation>
    </message>
    <message>
        <source>  Le jeu ne propose pas ce thème tant que ces points demeurent :</source>
        <translation>  The game does not offer this theme while these points remain:</translation>
    </message>
    <message>
        <source> n&apos;est pas un simple nom de fichier du thème</source>
        <translation> is not a plain file name of the theme</translation>
    </message>
    <message>
        <source> manque dans le dossier </source>
        <translation> is missing from the folder </translation>
    </message>
    <message>
        <source> ne peut pas être joué</source>
        <translation> cannot be played</translation>
    </message>
    <message>
        <source> ne peut pas être lue</source>
        <translation> cannot be read</translation>
    </message>
    <message>
        <source>plus de place : les %1 places du questionnaire sont prises</source>
        <translation>no room left: the quiz&apos;s %1 places are taken</translation>
    </message>
    <message>
        <source>le fichier ne peut pas être lu</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>le fichier dépasse %1 Mo : bien trop gros pour une banque de questions, même avec ses images et ses sons</source>
        <translation>the file is over %1 MB: far too big for a question bank, even with its pictures and sounds</translation>
    </message>
    <message>
        <source>le fichier est bien trop gros pour être une liste de questions</source>
        <translation>the file is far too big to be a list of questions</translation>
    </message>
    <message>
        <source>« %1 » (%2)</source>
        <translation>“%1” (%2)</translation>
    </message>
    <message>
        <source>%1 « %2 » : « %3 »</source>
        <translation>%1 “%2”: “%3”</translation>
    </message>
    <message>
        <source> » ; « </source>
        <translation>”; “</translation>
    </message>
    <message>
        <source>l&apos;image</source>
        <translation>the picture</translation>
    </message>
    <message>
        <source>le son</source>
        <translation>the sound</translation>
    </message>
    <message>
        <source>l&apos;image d&apos;aide</source>
        <translation>the help picture</translation>
    </message>
    <message>
        <source>le son d&apos;aide</source>
        <translation>the help sound</translation>
    </message>
    <message>
        <source>l&apos;image d&apos;explication</source>
        <translation>the explanation picture</translation>
    </message>
    <message>
        <source>le son d&apos;explication</source>
        <translation>the explanation sound</translation>
    </message>
    <message>
        <source>%1 « %2 »</source>
        <translation>%1 “%2”</translation>
    </message>
</context>
<context>
    <name>Lancement</name>
    <message>
        <source>KAVRILO - Editeur de questions</source>
        <translation>KAVRILO - Question editor</translation>
    </message>
</context>
<context>
    <name>TirageMedia</name>
    <message>
        <source>KAVRILO - EDITEUR - Tirage du </source>
        <translation>KAVRILO - EDITOR - Printed on </translation>
    </message>
    <message>
        <source>Fichiers disponibles</source>
        <translation>Files available</translation>
    </message>
    <message>
        <source>Fichiers nécessaires</source>
        <translation>Files needed</translation>
    </message>
    <message>
        <source>Fichiers inutiles</source>
        <translation>Files unused</translation>
    </message>
    <message>
        <source>Fichiers manquants</source>
        <translation>Files missing</translation>
    </message>
    <message>
        <source>Fichiers illisibles</source>
        <translation>Files unreadable</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu se faire.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée, et le fichier </source>
        <translation>No printer is installed, and the file </translation>
    </message>
    <message>
        <source> n&apos;a pas pu être écrit.</source>
        <translation> could not be written.</translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée : </source>
        <translation>No printer is installed: </translation>
    </message>
    <message>
        <source> dans le fichier
</source>
        <translation> in the file
</translation>
    </message>
</context>
<context>
    <name>VoixQuestionnaire</name>
    <message>
        <source>aucun dossier temporaire ne peut être créé</source>
        <translation>no temporary folder can be created</translation>
    </message>
    <message>
        <source>la voix n&apos;a rien pu écrire</source>
        <translation>the voice could not write anything</translation>
    </message>
    <message>
        <source>, aide</source>
        <translation>, help</translation>
    </message>
    <message>
        <source>, explication</source>
        <translation>, explanation</translation>
    </message>
    <message>
        <source>question %1%2 (%3)</source>
        <translation>question %1%2 (%3)</translation>
    </message>
    <message>
        <source>Une voix dit encore l&apos;ancien texte de sa question : </source>
        <translation>A voice still says its question&apos;s old text: </translation>
    </message>
    <message>
        <source>%1 voix disent encore l&apos;ancien texte de leur question : </source>
        <translation>%1 voices still say their question&apos;s old text: </translation>
    </message>
    <message>
        <source>question %1 : %2</source>
        <translation>question %1: %2</translation>
    </message>
    <message>
        <source>la voix n&apos;a rien à dire</source>
        <translation>the voice has nothing to say</translation>
    </message>
    <message>
        <source>La voix n&apos;a pas pu être refaite (%1).</source>
        <translation>The voice could not be remade (%1).</translation>
    </message>
    <message>
        <source>1 question a reçu la voix de son texte.</source>
        <translation>1 question was given the voice of its text.</translation>
    </message>
    <message>
        <source>%1 questions ont reçu la voix de leur texte.</source>
        <translation>%1 questions were given the voice of their text.</translation>
    </message>
    <message>
        <source>%1 question(s) avaient déjà un son, gardé.</source>
        <translation>%1 question(s) already had a sound, kept.</translation>
    </message>
    <message>
        <source>Question %1 : le fichier %2 est déjà dans le dossier SON ; il n&apos;a pas été remplacé et la question reste sans son.</source>
        <translation>Question %1: the file %2 is already in the SON folder; it was not replaced and the question stays without a sound.</translation>
    </message>
    <message>
        <source>Arrêté avant la fin : les questions suivantes n&apos;ont pas de son.</source>
        <translation>Stopped before the end: the following questions have no sound.</translation>
    </message>
    <message>
        <source>Question %1 : la voix n&apos;a pas pu être enregistrée (%2). Les questions suivantes n&apos;ont pas de son.</source>
        <translation>Question %1: the voice could not be saved (%2). The following questions have no sound.</translation>
    </message>
    <message>
        <source>Les refaire avec le texte actuel ?</source>
        <translation>Remake them with the current text?</translation>
    </message>
</context>
<context>
    <name>kav::ApportFichiers</name>
    <message>
        <source>Le fichier : </source>
        <translation>The file: </translation>
    </message>
    <message>
        <source> n&apos;a pas pu être écrit.</source>
        <translation> could not be written.</translation>
    </message>
    <message>
        <source>Le dossier des thèmes est en lecture seule : le fichier </source>
        <translation>The themes folder is read-only: the file </translation>
    </message>
    <message>
        <source> ne peut pas y être apporté.</source>
        <translation> cannot be brought into it.</translation>
    </message>
    <message>
        <source>c&apos;est un son, pas une image</source>
        <translation>it is a sound, not a picture</translation>
    </message>
    <message>
        <source>c&apos;est une image, pas un son</source>
        <translation>it is a picture, not a sound</translation>
    </message>
    <message>
        <source> ne peut pas être apporté dans le thème : </source>
        <translation> cannot be brought into the theme: </translation>
    </message>
    <message>
        <source>Nom de l&apos;image collée :</source>
        <translation>Name of the pasted picture:</translation>
    </message>
    <message>
        <source>L&apos;image collée ne peut pas être apportée : </source>
        <translation>The pasted picture cannot be brought in: </translation>
    </message>
</context>
<context>
    <name>kav::Archivage</name>
    <message>
        <source>« Archiver les inutiles » est désactivé : %1 n&apos;a pas pu être lu, et les fichiers qu&apos;il cite seraient pris pour des fichiers inutiles.</source>
        <translation>“Archive unused” is off: %1 could not be read, and the files it names would be taken for unused files.</translation>
    </message>
    <message>
        <source>Fichiers présents</source>
        <translation>Files present</translation>
    </message>
    <message>
        <source>Fichiers nécessaires</source>
        <translation>Files needed</translation>
    </message>
    <message>
        <source>Fichiers inutiles</source>
        <translation>Files unused</translation>
    </message>
    <message>
        <source>Fichiers manquant</source>
        <translation>Files missing</translation>
    </message>
    <message>
        <source>Fichiers illisibles</source>
        <translation>Files unreadable</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Archiver les inutiles</source>
        <translation>&amp;Archive unused</translation>
    </message>
    <message>
        <source>&amp;Terminer</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Les fichies inutiles peuvent être archivés dans les dossiers \THEMES\ARC_WAV\ ou \THEMES\ARC_BMP\</source>
        <translation>Unused files can be archived in the folders \THEMES\ARC_WAV\ or \THEMES\ARC_BMP\</translation>
    </message>
    <message>
        <source>KAVRILO - contrôle des %1 du %2</source>
        <translation>KAVRILO - check of the %1 of %2</translation>
    </message>
    <message>
        <source>les listes sont enregistrées</source>
        <translation>the lists are saved</translation>
    </message>
    <message>
        <source>sons</source>
        <translation>sounds</translation>
    </message>
    <message>
        <source>images</source>
        <translation>pictures</translation>
    </message>
</context>
<context>
    <name>kav::Archiveur</name>
    <message>
        <source>Un fichier protégé en écriture n&apos;a pas pu être déplacé !</source>
        <translation>A write-protected file could not be moved!</translation>
    </message>
    <message>
        <source> fichiers protégés en écriture n&apos;ont pas pu être déplacés !</source>
        <translation> write-protected files could not be moved!</translation>
    </message>
    <message>
        <source>Le fichier </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> n&apos;a pas pu être copié dans </source>
        <translation> could not be copied to </translation>
    </message>
    <message>
        <source>) : il reste dans le thème.</source>
        <translation>): it stays in the theme.</translation>
    </message>
    <message>
        <source> a été copié dans l&apos;archive mais n&apos;a pas pu être effacé du thème.</source>
        <translation> was copied to the archive but could not be deleted from the theme.</translation>
    </message>
</context>
<context>
    <name>kav::BanquesQuestionnaire</name>
    <message>
        <source>l&apos;import d&apos;une question</source>
        <translation>importing a question</translation>
    </message>
    <message>
        <source>l&apos;import de %1 questions</source>
        <translation>importing %1 questions</translation>
    </message>
    <message>
        <source>Le fichier : </source>
        <translation>The file: </translation>
    </message>
    <message>
        <source> n&apos;a pas pu être écrit.</source>
        <translation> could not be written.</translation>
    </message>
    <message>
        <source>Exporter en GIFT ou Moodle XML</source>
        <translation>Export as GIFT or Moodle XML</translation>
    </message>
    <message>
        <source>GIFT (*.gift *.txt);;Moodle XML (*.xml)</source>
        <translation>GIFT (*.gift *.txt);;Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Importer des questions</source>
        <translation>Import questions</translation>
    </message>
    <message>
        <source>Questions (*.gift *.txt *.csv *.tsv *.tab *.xml);;Tous les fichiers (*)</source>
        <translation>Questions (*.gift *.txt *.csv *.tsv *.tab *.xml);;All files (*)</translation>
    </message>
    <message>
        <source>Questionnaire exporté en Moodle XML vers : </source>
        <translation>Quiz exported as Moodle XML to: </translation>
    </message>
    <message>
        <source>Questionnaire exporté en GIFT vers : </source>
        <translation>Quiz exported as GIFT to: </translation>
    </message>
</context>
<context>
    <name>kav::ChampsQuestion</name>
    <message>
        <source>de l&apos;image</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>du son</source>
        <translation>sound</translation>
    </message>
    <message>
        <source>de l&apos;image d&apos;aide</source>
        <translation>help picture</translation>
    </message>
    <message>
        <source>du son d&apos;aide</source>
        <translation>help sound</translation>
    </message>
    <message>
        <source>de l&apos;image d&apos;explication</source>
        <translation>explanation picture</translation>
    </message>
    <message>
        <source>du son d&apos;explication</source>
        <translation>explanation sound</translation>
    </message>
    <message>
        <source>du texte d&apos;aide</source>
        <translation>help text</translation>
    </message>
    <message>
        <source>du texte d&apos;explication</source>
        <translation>explanation text</translation>
    </message>
    <message>
        <source>le retrait </source>
        <translation>removing the </translation>
    </message>
    <message>
        <source>l&apos;ajout </source>
        <translation>adding the </translation>
    </message>
    <message>
        <source>la modification </source>
        <translation>changing the </translation>
    </message>
    <message>
        <source> de la question %1</source>
        <translation> of question %1</translation>
    </message>
    <message>
        <source>Problème pour jouer ce fichier</source>
        <translation>Problem playing this file</translation>
    </message>
</context>
<context>
    <name>kav::ChoixFichier</name>
    <message>
        <source>Liste des thèmes (clic pour choisir, double-clic pour modifier)</source>
        <translation>Themes (click to choose, double-click to edit)</translation>
    </message>
    <message>
        <source>Liste des questionnaires associés au thème choisi</source>
        <translation>Quizzes of the chosen theme</translation>
    </message>
    <message>
        <source>Nouveau &amp;Thème</source>
        <translation>New &amp;Theme</translation>
    </message>
    <message>
        <source>Nouveau &amp;Questionnaire</source>
        <translation>New &amp;Quiz</translation>
    </message>
    <message>
        <source>Choisissez ou créez d&apos;abord un thème puis créez un questionnaire lié à ce thème. On peut lier plusieurs questionnaires à un même thème. Exemple de thème : L&apos;Egypte - Exemples de questionnaires : Le Nil ; Les Dieux ; Les Sites.</source>
        <translation>First choose or create a theme, then create a quiz in that theme. A theme can hold several quizzes. Example of a theme: Egypt - Examples of quizzes: The Nile; The Gods; The Sites.</translation>
    </message>
    <message>
        <source>&amp;Abandonner</source>
        <translation>&amp;Give up</translation>
    </message>
    <message>
        <source>KAVRILO - EDITEUR : Nouveau thème ou questionnaire</source>
        <translation>KAVRILO - EDITOR: New theme or quiz</translation>
    </message>
    <message>
        <source>KAVRILO - EDITEUR : ouvrir un questionnaire</source>
        <translation>KAVRILO - EDITOR: open a quiz</translation>
    </message>
    <message>
        <source>&amp;Terminé</source>
        <translation>&amp;Done</translation>
    </message>
    <message>
        <source>Le fichier questionnaire : </source>
        <translation>The quiz file: </translation>
    </message>
    <message>
        <source> bloque la numérotation : </source>
        <translation> blocks the numbering: </translation>
    </message>
    <message>
        <source>La liste des questionnaires et le jeu s&apos;arrêtent avant lui : un nouveau questionnaire ne serait jamais montré. Rendez ce fichier lisible ou retirez-le du dossier, puis recommencez.</source>
        <translation>The list of quizzes and the game stop before it: a new quiz would never be shown. Make this file readable or take it out of the folder, then try again.</translation>
    </message>
    <message>
        <source>Aucun questionnaire n&apos;a été créé.</source>
        <translation>No quiz was created.</translation>
    </message>
    <message>
        <source>Descripteur rapide du questionnaire</source>
        <translation>Quick description of the quiz</translation>
    </message>
    <message>
        <source>Nouveau questionnaire</source>
        <translation>New quiz</translation>
    </message>
    <message>
        <source>Titre du nouveau questionnaire</source>
        <translation>Title of the new quiz</translation>
    </message>
    <message>
        <source> n&apos;a pas pu être créé.</source>
        <translation> could not be created.</translation>
    </message>
</context>
<context>
    <name>kav::CommandeCircuit</name>
    <message>
        <source>d&apos;une case vide</source>
        <translation>an empty square</translation>
    </message>
    <message>
        <source>d&apos;une ligne droite</source>
        <translation>a straight piece</translation>
    </message>
    <message>
        <source>de la case Départ</source>
        <translation>the Start square</translation>
    </message>
    <message>
        <source>d&apos;un virage</source>
        <translation>a bend</translation>
    </message>
    <message>
        <source>la pose </source>
        <translation>placing </translation>
    </message>
    <message>
        <source>la copie </source>
        <translation>copying </translation>
    </message>
    <message>
        <source>la suppression </source>
        <translation>removing </translation>
    </message>
    <message>
        <source>les modifications retrouvées</source>
        <translation>the recovered changes</translation>
    </message>
</context>
<context>
    <name>kav::ComplementEditeur</name>
    <message>
        <source>KAVRILO - EDITEUR</source>
        <translation>KAVRILO - EDITOR</translation>
    </message>
    <message>
        <source>Une ligne qui commence par « @ » ou « # » reste du texte ; un jeu plus ancien y verrait une image ou un son.</source>
        <translation>A line starting with “@” or “#” stays text; an older game would see a picture or a sound in it.</translation>
    </message>
    <message>
        <source>&amp;Pas de texte</source>
        <translation>&amp;No text</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>L&apos;image n&apos;est pas accessible dans le dossier de ce questionnaire !</source>
        <translation>The picture cannot be reached in this quiz&apos;s folder!</translation>
    </message>
</context>
<context>
    <name>kav::ControleMedia</name>
    <message>
        <source>Le dossier des questionnaires </source>
        <translation>The quizzes folder </translation>
    </message>
    <message>
        <source> n&apos;existe pas.</source>
        <translation> does not exist.</translation>
    </message>
    <message>
        <source>Le fichier </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> n&apos;a pas pu être lu : les fichiers qu&apos;il cite ne sont pas comptés.</source>
        <translation> could not be read: the files it names are not counted.</translation>
    </message>
    <message>
        <source>Le dossier </source>
        <translation>The folder </translation>
    </message>
</context>
<context>
    <name>kav::CreeRepertoire</name>
    <message>
        <source>KAVRILO - EDITEUR : Nouveau thème</source>
        <translation>KAVRILO - EDITOR: New theme</translation>
    </message>
    <message>
        <source>Nom du répertoire :</source>
        <translation>Folder name:</translation>
    </message>
    <message>
        <source>(au format MS/DOS - 8 caractères maxi. Ex : MATH)</source>
        <translation>(MS-DOS style - 8 characters max. E.g.: MATH)</translation>
    </message>
    <message>
        <source>Description du thème :</source>
        <translation>Theme description:</translation>
    </message>
    <message>
        <source>Questionnaires réalisés par :</source>
        <translation>Quizzes written by:</translation>
    </message>
    <message>
        <source>Donner les explications même en cas de réponse juste</source>
        <translation>Give the explanations even for a right answer</translation>
    </message>
    <message>
        <source>Lire les questions à voix haute (jeunes élèves)</source>
        <translation>Read the questions aloud (young pupils)</translation>
    </message>
    <message>
        <source>Langue des questions :</source>
        <translation>Questions language:</translation>
    </message>
    <message>
        <source>Langue des réponses :</source>
        <translation>Answers language:</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>kav::DocumentQuestionnaire</name>
    <message>
        <source>Le fichier questionnaire : </source>
        <translation>The quiz file: </translation>
    </message>
    <message>
        <source> ne peut pas être lu.</source>
        <translation> cannot be read.</translation>
    </message>
    <message>
        <source>Il n&apos;est pas ouvert, et rien n&apos;y sera écrit.</source>
        <translation>It is not opened, and nothing will be written to it.</translation>
    </message>
    <message>
        <source> contient </source>
        <translation> holds </translation>
    </message>
    <message>
        <source> questions.</source>
        <translation> questions.</translation>
    </message>
    <message>
        <source>Seules les 200 premières sont chargées dans l&apos;éditeur ; les </source>
        <translation>Only the first 200 are loaded into the editor; the </translation>
    </message>
    <message>
        <source> suivantes sont conservées telles quelles à la fin du fichier lors de l&apos;enregistrement.</source>
        <translation> that follow are kept as they are at the end of the file when saving.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ne pas enregistrer</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enregistrer les modifications de « </source>
        <translation>Save the changes to “</translation>
    </message>
    <message>
        <source> » ?</source>
        <translation>”?</translation>
    </message>
    <message>
        <source>Le questionnaire ouvert a des modifications qui ne sont pas enregistrées. </source>
        <translation>The open quiz has changes that are not saved. </translation>
    </message>
    <message>
        <source> ne lit que les fichiers enregistrés : une image ou un son que vous venez de choisir n&apos;y serait pas vu.</source>
        <translation> reads only the saved files: a picture or sound you have just chosen would not be seen.</translation>
    </message>
    <message>
        <source>Enregistrer le questionnaire maintenant ?</source>
        <translation>Save the quiz now?</translation>
    </message>
    <message>
        <source>Enregistrer sous un autre numéro</source>
        <translation>Save under another number</translation>
    </message>
    <message>
        <source>Les modifications ne peuvent pas y être enregistrées ; elles peuvent l&apos;être sous un autre numéro de questionnaire de ce thème.</source>
        <translation>The changes cannot be saved there; they can be saved under another quiz number of this theme.</translation>
    </message>
    <message>
        <source>Aucun nouveau numéro de questionnaire n&apos;est libre dans ce thème : </source>
        <translation>No new quiz number is free in this theme: </translation>
    </message>
    <message>
        <source> est protégé en écriture.</source>
        <translation> is write-protected.</translation>
    </message>
    <message>
        <source>Le questionnaire n&apos;a pas été enregistré.</source>
        <translation>The quiz was not saved.</translation>
    </message>
    <message>
        <source>la fermeture des places sans question</source>
        <translation>closing the places without a question</translation>
    </message>
    <message>
        <source> n&apos;a pas pu être enregistré.</source>
        <translation> could not be saved.</translation>
    </message>
    <message>
        <source>Le fichier précédent n&apos;a pas été modifié.</source>
        <translation>The previous file has not been changed.</translation>
    </message>
    <message>
        <source>Questionnaire enregistré sous </source>
        <translation>Quiz saved as </translation>
    </message>
    <message>
        <source> à </source>
        <translation> at </translation>
    </message>
    <message>
        <source> n&apos;a pas été modifié.</source>
        <translation> has not been changed.</translation>
    </message>
    <message>
        <source>Questionnaire enregistré à </source>
        <translation>Quiz saved at </translation>
    </message>
</context>
<context>
    <name>kav::Editeur</name>
    <message>
        <source>KAVRILO - Editeur de questions</source>
        <translation>KAVRILO - Question editor</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Créer un thème ou un questionnaire...</source>
        <translation>&amp;Create a theme or a quiz...</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Importer des questions...</source>
        <translation>&amp;Import questions...</translation>
    </message>
    <message>
        <source>Importer, un questionnaire par catégorie...</source>
        <translation>Import, one quiz per category...</translation>
    </message>
    <message>
        <source>E&amp;xporter en GIFT ou Moodle XML...</source>
        <translation>E&amp;xport as GIFT or Moodle XML...</translation>
    </message>
    <message>
        <source>Importer un thème...</source>
        <translation>Import a theme...</translation>
    </message>
    <message>
        <source>Exporter le thème...</source>
        <translation>Export the theme...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Edition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Insérer une question avant celle-ci</source>
        <translation>&amp;Insert a question before this one</translation>
    </message>
    <message>
        <source>&amp;Monter la question</source>
        <translation>&amp;Move the question up</translation>
    </message>
    <message>
        <source>&amp;Descendre la question</source>
        <translation>Move the question &amp;down</translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Copier un fichier &amp;image...</source>
        <translation>Copy a &amp;picture file...</translation>
    </message>
    <message>
        <source>Copier un fichier &amp;son...</source>
        <translation>Copy a &amp;sound file...</translation>
    </message>
    <message>
        <source>&amp;Contrôle des images...</source>
        <translation>&amp;Check the pictures...</translation>
    </message>
    <message>
        <source>Con&amp;trôle des sons...</source>
        <translation>Chec&amp;k the sounds...</translation>
    </message>
    <message>
        <source>&amp;Vérifier le thème...</source>
        <translation>C&amp;heck the theme...</translation>
    </message>
    <message>
        <source>&amp;Résultats de la classe...</source>
        <translation>Class &amp;results...</translation>
    </message>
    <message>
        <source>Faire parler le questionnaire...</source>
        <translation>Read the quiz aloud...</translation>
    </message>
    <message>
        <source>&amp;Editeur de circuits...</source>
        <translation>Circuit &amp;editor...</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Guide de l&apos;enseignant</source>
        <translation>&amp;Teacher&apos;s guide</translation>
    </message>
    <message>
        <source>Le guide de l&apos;enseignant (guide-enseignant.md) n&apos;est pas installé avec l&apos;éditeur.</source>
        <translation>The teacher&apos;s guide (guide-enseignant.md) is not installed with the editor.</translation>
    </message>
    <message>
        <source>Le guide de l&apos;enseignant n&apos;a pas pu être ouvert. Il se trouve ici :</source>
        <translation>The teacher&apos;s guide could not be opened. It is here:</translation>
    </message>
    <message>
        <source>Le dossier des thèmes est en lecture seule :</source>
        <translation>The themes folder is read-only:</translation>
    </message>
    <message>
        <source>Vous pouvez ouvrir les questionnaires pour les lire, mais l&apos;éditeur ne pourra rien y enregistrer. Pour modifier ces thèmes, demandez le droit d&apos;écrire dans ce dossier.</source>
        <translation>You can open the quizzes to read them, but the editor cannot save anything there. To change these themes, ask for permission to write in this folder.</translation>
    </message>
    <message>
        <source>Lecture seule : </source>
        <translation>Read-only: </translation>
    </message>
    <message>
        <source>Le contrôle des images</source>
        <translation>The picture check</translation>
    </message>
    <message>
        <source>Le contrôle des sons</source>
        <translation>The sound check</translation>
    </message>
    <message>
        <source>L&apos;export du thème</source>
        <translation>The theme export</translation>
    </message>
    <message>
        <source>Le dossier des thèmes ne peut pas être modifié : aucun thème ne peut y être importé.</source>
        <translation>The themes folder cannot be changed: no theme can be imported into it.</translation>
    </message>
    <message>
        <source>La vérification du thème</source>
        <translation>The theme check</translation>
    </message>
    <message>
        <source>Le questionnaire %1 n&apos;existe plus dans ce thème.</source>
        <translation>Quiz %1 no longer exists in this theme.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <comment>défaire</comment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <comment>refaire</comment>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>kav::FenetreEnregistrement</name>
    <message>
        <source>KAVRILO - EDITEUR : Enregistrer </source>
        <translation>KAVRILO - EDITOR: Record </translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Espace ou « Enregistrer » pour commencer, puis parlez.</source>
        <translation>Space or “Record” to start, then speak.</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>A&amp;rrêter</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>É&amp;couter</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>&amp;Garder</source>
        <translation>&amp;Keep</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Aucun micro.</source>
        <translation>No microphone.</translation>
    </message>
    <message>
        <source>Le micro n&apos;a pas pu être ouvert.</source>
        <translation>The microphone could not be opened.</translation>
    </message>
    <message>
        <source>Enregistrement... Espace ou « Arrêter » pour finir (2 minutes au plus).</source>
        <translation>Recording... Space or “Stop” to finish (2 minutes at most).</translation>
    </message>
    <message>
        <source>Rien n&apos;a été entendu : vérifiez le micro et recommencez.</source>
        <translation>Nothing was heard: check the microphone and try again.</translation>
    </message>
    <message>
        <source>« Écouter » pour vérifier, « Garder » pour l&apos;attacher à la question, ou « Enregistrer » pour recommencer.</source>
        <translation>“Listen” to check, “Keep” to attach it to the question, or “Record” to start again.</translation>
    </message>
    <message>
        <source>Le fichier : </source>
        <translation>The file: </translation>
    </message>
    <message>
        <source> n&apos;a pas pu être écrit.</source>
        <translation> could not be written.</translation>
    </message>
</context>
<context>
    <name>kav::FenetreHorsCodage</name>
    <message>
        <source>Ces caractères ne peuvent pas être enregistrés : les fichiers des questionnaires sont écrits en Windows-1252, le codage que lisent le jeu et l&apos;éditeur, qui ne les contient pas.</source>
        <translation>These characters cannot be saved: quiz files are written in Windows-1252, the encoding the game and the editor read, which does not hold them.</translation>
    </message>
    <message>
        <source>« Remplacer » met les remplacements proposés (→) à leur place. </source>
        <translation>“Replace” puts the suggested replacements (→) in their place. </translation>
    </message>
    <message>
        <source>Les caractères « à reformuler » n&apos;ont pas d&apos;équivalent simple : changez le texte (par exemple « au plus 5 » ou « x &lt;= 5 » pour « x ≤ 5 »). Un nom de fichier se change en renommant le fichier. Rien n&apos;est enregistré tant qu&apos;il en reste.</source>
        <translation>The characters “to reword” have no simple equivalent: change the text (for example “at most 5” or “x &lt;= 5” for “x ≤ 5”). A file name is changed by renaming the file. Nothing is saved while any remain.</translation>
    </message>
    <message>
        <source>Le questionnaire est ensuite enregistré.</source>
        <translation>The quiz is then saved.</translation>
    </message>
    <message>
        <source>&amp;Remplacer</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Re&amp;venir au texte</source>
        <translation>&amp;Back to the text</translation>
    </message>
</context>
<context>
    <name>kav::FenetreResultats</name>
    <message>
        <source>KAVRILO - EDITEUR : résultats de la classe</source>
        <translation>KAVRILO - EDITOR: class results</translation>
    </message>
    <message>
        <source>Thème : </source>
        <translation>Theme: </translation>
    </message>
    <message>
        <source>Questionnaire :</source>
        <translation>Quiz:</translation>
    </message>
    <message>
        <source>Tous les questionnaires</source>
        <translation>All quizzes</translation>
    </message>
    <message>
        <source>Période :</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Cette semaine</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Ce mois-ci</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Depuis le début</source>
        <translation>Since the start</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Posée</source>
        <translation>Asked</translation>
    </message>
    <message>
        <source>Juste au 1er clic</source>
        <translation>Right 1st click</translation>
    </message>
    <message>
        <source>Réponse fausse la plus donnée</source>
        <translation>Most given wrong answer</translation>
    </message>
    <message>
        <source>Temps moyen</source>
        <translation>Average time</translation>
    </message>
    <message>
        <source>&amp;Imprimer</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>E&amp;xporter en CSV...</source>
        <translation>E&amp;xport as CSV...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>%1 juste(s) au premier clic sur %2</source>
        <translation>%1 right at the first click out of %2</translation>
    </message>
    <message>
        <source>%1 (%2 fois)</source>
        <translation>%1 (%2 times)</translation>
    </message>
    <message>
        <source>Aucune réponse enregistrée pour ce choix.</source>
        <translation>No answer recorded for this choice.</translation>
    </message>
    <message>
        <source>Lecture des résultats de la classe...</source>
        <translation>Reading the class results...</translation>
    </message>
    <message>
        <source>%1 réponse(s) à %2 question(s). Double-cliquez sur une question pour la corriger.</source>
        <translation>%1 answer(s) to %2 question(s). Double-click a question to correct it.</translation>
    </message>
    <message>
        <source>cette semaine</source>
        <translation>this week</translation>
    </message>
    <message>
        <source>ce mois-ci</source>
        <translation>this month</translation>
    </message>
    <message>
        <source>depuis le début</source>
        <translation>since the start</translation>
    </message>
    <message>
        <source>N°     Posée  Juste au 1er clic   Temps  Réponse fausse la plus donnée / question</source>
        <translation>No.    Asked  Right 1st click     Time   Most given wrong answer / question</translation>
    </message>
    <message>
        <source>KAVRILO - EDITEUR - Résultats de la classe du </source>
        <translation>KAVRILO - EDITOR - Class results of </translation>
    </message>
    <message>
        <source>Thème %1, %2, %3</source>
        <translation>Theme %1, %2, %3</translation>
    </message>
    <message>
        <source>KAVRILO - résultats %1 du %2</source>
        <translation>KAVRILO - results %1 of %2</translation>
    </message>
    <message>
        <source>le tableau est enregistré</source>
        <translation>the table is saved</translation>
    </message>
    <message>
        <source>Exporter en CSV</source>
        <translation>Export as CSV</translation>
    </message>
    <message>
        <source>Le fichier : </source>
        <translation>The file: </translation>
    </message>
    <message>
        <source>Tableau exporté vers : </source>
        <translation>Table exported to: </translation>
    </message>
    <message>
        <source> n&apos;a pas pu être écrit.</source>
        <translation> could not be written.</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>kav::FenetreVerification</name>
    <message>
        <source>Les questionnaires enregistrés n&apos;appellent aucune remarque.</source>
        <translation>The saved quizzes call for no remark.</translation>
    </message>
    <message>
        <source>Le jeu propose ce thème, mais ces points l&apos;affaiblissent (fichiers tels qu&apos;enregistrés) :</source>
        <translation>The game offers this theme, but these points weaken it (files as saved):</translation>
    </message>
    <message>
        <source>Le jeu ne propose pas ce thème tant que les points en rouge demeurent (fichiers tels qu&apos;enregistrés) :</source>
        <translation>The game does not offer this theme while the points in red remain (files as saved):</translation>
    </message>
    <message>
        <source>Langues : questions en %1, réponses en %2.</source>
        <translation>Languages: questions in %1, answers in %2.</translation>
    </message>
    <message>
        <source>Le dossier « </source>
        <translation>The folder “</translation>
    </message>
    <message>
        <source> » n&apos;existe pas.</source>
        <translation>” does not exist.</translation>
    </message>
    <message>
        <source>KAVRILO - EDITEUR : vérification du thème</source>
        <translation>KAVRILO - EDITOR: theme check</translation>
    </message>
    <message>
        <source>Thème : </source>
        <translation>Theme: </translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>kav::GardeFichier</name>
    <message>
        <source>depuis %1</source>
        <translation>since %1</translation>
    </message>
    <message>
        <source>à %1</source>
        <translation>at %1</translation>
    </message>
    <message>
        <source>depuis le %1 à %2</source>
        <translation>since %1 at %2</translation>
    </message>
    <message>
        <source>le %1 à %2</source>
        <translation>on %1 at %2</translation>
    </message>
    <message>
        <source>Ce circuit</source>
        <translation>This circuit</translation>
    </message>
    <message>
        <source>Ce thème</source>
        <translation>This theme</translation>
    </message>
    <message>
        <source>Ce questionnaire</source>
        <translation>This quiz</translation>
    </message>
    <message>
        <source> par </source>
        <translation> by </translation>
    </message>
    <message>
        <source> par un autre éditeur</source>
        <translation> by another editor</translation>
    </message>
    <message>
        <source> sur le poste </source>
        <translation> on the computer </translation>
    </message>
    <message>
        <source> est ouvert</source>
        <translation> is open</translation>
    </message>
    <message>
        <source> a été ouvert</source>
        <translation> was opened</translation>
    </message>
    <message>
        <source>, mais cet éditeur ne fonctionne plus (arrêté brusquement ou poste éteint).</source>
        <translation>, but that editor is no longer running (stopped suddenly or computer switched off).</translation>
    </message>
    <message>
        <source>Le reprendre pour le modifier ? (Non : il s&apos;ouvre en lecture seule.)</source>
        <translation>Take it over to edit it? (No: it opens read-only.)</translation>
    </message>
    <message>
        <source>Il s&apos;ouvre en lecture seule : « Enregistrer Sous » en fait une copie sous un nouveau nom.</source>
        <translation>It opens read-only: “Save As” makes a copy of it under a new name.</translation>
    </message>
    <message>
        <source>Il s&apos;ouvre en lecture seule : vous pouvez le lire, mais pas l&apos;enregistrer.</source>
        <translation>It opens read-only: you can read it, but not save it.</translation>
    </message>
    <message>
        <source>Le circuit a été modifié par ailleurs depuis que vous l&apos;avez ouvert.</source>
        <translation>The circuit has been changed elsewhere since you opened it.</translation>
    </message>
    <message>
        <source>La description du thème a été modifiée par ailleurs depuis que vous l&apos;avez ouverte.</source>
        <translation>The theme&apos;s description has been changed elsewhere since you opened it.</translation>
    </message>
    <message>
        <source>Le questionnaire a été modifié par ailleurs depuis que vous l&apos;avez ouvert.</source>
        <translation>The quiz has been changed elsewhere since you opened it.</translation>
    </message>
    <message>
        <source>Le circuit n&apos;a pas été enregistré : « Enregistrer Sous » en fait une copie sous un nouveau nom.</source>
        <translation>The circuit was not saved: “Save As” makes a copy of it under a new name.</translation>
    </message>
    <message>
        <source>Le questionnaire n&apos;a pas été enregistré.</source>
        <translation>The quiz was not saved.</translation>
    </message>
    <message>
        <source>Enregistrer sous un autre numéro</source>
        <translation>Save under another number</translation>
    </message>
    <message>
        <source>Remplacer quand même</source>
        <translation>Replace anyway</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kav::JointsImport</name>
    <message>
        <source>dossier temporaire inutilisable</source>
        <translation>temporary folder unusable</translation>
    </message>
    <message>
        <source>son trop long</source>
        <translation>sound too long</translation>
    </message>
    <message>
        <source>fichier trop gros</source>
        <translation>file too big</translation>
    </message>
    <message>
        <source> : sans place dans le questionnaire, non importé</source>
        <translation>: no place in the quiz, not imported</translation>
    </message>
    <message>
        <source> : une image et un son y sont déjà, non importé</source>
        <translation>: a picture and a sound are already there, not imported</translation>
    </message>
    <message>
        <source>le fichier joint %1 de la question de la ligne %2 dépasse les limites de la conversion : %3</source>
        <translation>the attached file %1 of the question at line %2 exceeds the conversion limits: %3</translation>
    </message>
    <message>
        <source> n&apos;a pas pu être pris : </source>
        <translation> could not be taken: </translation>
    </message>
    <message>
        <source> : un autre son a déjà la place, non importé</source>
        <translation>: another sound already has the place, not imported</translation>
    </message>
    <message>
        <source> : une autre image a déjà la place, non importée</source>
        <translation>: another picture already has the place, not imported</translation>
    </message>
</context>
<context>
    <name>kav::Ouvrir</name>
    <message>
        <source>KAVRILO - EDITEUR : Ouvrir</source>
        <translation>KAVRILO - EDITOR: Open</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Pas de fichier</source>
        <translation>&amp;No file</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;perçu</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Ecouter</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>Apporter un &amp;fichier...</source>
        <translation>Bring in a &amp;file...</translation>
    </message>
    <message>
        <source>Enregistrer...</source>
        <translation>Record...</translation>
    </message>
    <message>
        <source>Le thème n&apos;a aucune image.</source>
        <translation>The theme has no pictures.</translation>
    </message>
    <message>
        <source>Le thème n&apos;a aucun son.</source>
        <translation>The theme has no sounds.</translation>
    </message>
    <message>
        <source> Le dossier des thèmes est en lecture seule : aucun fichier ne peut y être apporté.</source>
        <translation> The themes folder is read-only: no file can be brought into it.</translation>
    </message>
    <message>
        <source>Le thème n&apos;a encore aucune image. Pour en apporter une (photo JPEG, PNG, GIF, WebP, SVG...), cliquez sur « Apporter un fichier... », ou faites glisser le fichier sur cette fenêtre.</source>
        <translation>The theme has no pictures yet. To bring one in (JPEG, PNG, GIF, WebP, SVG photo...), click “Bring in a file...”, or drag the file onto this window.</translation>
    </message>
    <message>
        <source>Le thème n&apos;a encore aucun son. Pour en apporter un (MP3, OGG, FLAC, M4A, WAV...), cliquez sur « Apporter un fichier... », ou faites glisser le fichier sur cette fenêtre.</source>
        <translation>The theme has no sounds yet. To bring one in (MP3, OGG, FLAC, M4A, WAV...), click “Bring in a file...”, or drag the file onto this window.</translation>
    </message>
    <message>
        <source>Le nom du fichier « </source>
        <translation>The file name “</translation>
    </message>
    <message>
        <source> » contient </source>
        <translation>” holds </translation>
    </message>
    <message>
        <source>, que les questionnaires ne peuvent pas enregistrer (ils sont écrits en Windows-1252).</source>
        <translation>, which quizzes cannot save (they are written in Windows-1252).</translation>
    </message>
    <message>
        <source>Renommez le fichier, par exemple en « </source>
        <translation>Rename the file, for example to “</translation>
    </message>
    <message>
        <source> », puis choisissez-le à nouveau.</source>
        <translation>”, then choose it again.</translation>
    </message>
    <message>
        <source>Problème pour jouer ce fichier</source>
        <translation>Problem playing this file</translation>
    </message>
</context>
<context>
    <name>kav::PPlan</name>
    <message>
        <source>KAVRILO : éditeur de circuits</source>
        <translation>KAVRILO: circuit editor</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Enregistrer &amp;Sous</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>E&amp;ffacer un circuit...</source>
        <translation>&amp;Delete a circuit...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Une seule case Départ par circuit</source>
        <translation>Only one Start square per circuit</translation>
    </message>
    <message>
        <source>nouveau circuit</source>
        <translation>new circuit</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ne pas enregistrer</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Enregistrer les modifications de « </source>
        <translation>Save the changes to “</translation>
    </message>
    <message>
        <source> » ?</source>
        <translation>”?</translation>
    </message>
    <message>
        <source>Les 999 numéros de circuit sont pris : effacez un circuit avant d&apos;en enregistrer un nouveau.</source>
        <translation>All 999 circuit numbers are taken: delete a circuit before saving a new one.</translation>
    </message>
    <message>
        <source>Le circuit est sauvé sous le nom </source>
        <translation>The circuit is saved under the name </translation>
    </message>
    <message>
        <source>Le fichier est protégé en écriture. Utilisez [Enregistrer sous]</source>
        <translation>The file is write-protected. Use [Save As]</translation>
    </message>
    <message>
        <source>Le circuit n&apos;a pas pu être écrit dans </source>
        <translation>The circuit could not be written to </translation>
    </message>
    <message>
        <source>KAVRILO : ouvrir un circuit</source>
        <translation>KAVRILO: open a circuit</translation>
    </message>
    <message>
        <source>Le circuit </source>
        <translation>The circuit </translation>
    </message>
    <message>
        <source> n&apos;a pas pu être lu.</source>
        <translation> could not be read.</translation>
    </message>
    <message>
        <source>KAVRILO : effacer un circuit</source>
        <translation>KAVRILO: delete a circuit</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas effacer le fichier sur lequel vous travaillez</source>
        <translation>You cannot delete the file you are working on</translation>
    </message>
    <message>
        <source> Il ne peut pas être effacé.</source>
        <translation> It cannot be deleted.</translation>
    </message>
    <message>
        <source>On efface </source>
        <translation>Delete </translation>
    </message>
    <message>
        <source>Le fichier </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> est protégé en écriture : il n&apos;a pas été effacé.</source>
        <translation> is write-protected: it was not deleted.</translation>
    </message>
    <message>
        <source> n&apos;a pas pu être effacé.</source>
        <translation> could not be deleted.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <comment>défaire</comment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <comment>refaire</comment>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>kav::PanneauQuestion</name>
    <message>
        <source>la saisie de la question %1</source>
        <translation>typing question %1</translation>
    </message>
    <message>
        <source>la saisie de la réponse juste de la question %1</source>
        <translation>typing the right answer of question %1</translation>
    </message>
    <message>
        <source>la saisie de l&apos;intitulé</source>
        <translation>typing the title</translation>
    </message>
    <message>
        <source>la saisie de la réponse fausse %1 de la question %2</source>
        <translation>typing wrong answer %1 of question %2</translation>
    </message>
    <message>
        <source>Une question</source>
        <translation>A question</translation>
    </message>
    <message>
        <source>Une réponse juste suivie de quatre fausses (mais plausibles)</source>
        <translation>One right answer then four wrong (but plausible) ones</translation>
    </message>
    <message>
        <source>Intitulé du questionnaire :</source>
        <translation>Quiz title:</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Picture</translation>
    </message>
    <message>
        <source>L&apos;aide (facultative) peut être appelée par le joueur</source>
        <translation>The help (optional) can be called up by the player</translation>
    </message>
    <message>
        <source>Texte d&apos;aide</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Image d&apos;aide</source>
        <translation>Help picture</translation>
    </message>
    <message>
        <source>Son d&apos;aide</source>
        <translation>Help sound</translation>
    </message>
    <message>
        <source>L&apos;explication (facultative) apparaît en cas d&apos;erreur</source>
        <translation>The explanation (optional) shows after a mistake</translation>
    </message>
    <message>
        <source>Texte d&apos;explication</source>
        <translation>Explanation text</translation>
    </message>
    <message>
        <source>Image d&apos;explication</source>
        <translation>Explanation picture</translation>
    </message>
    <message>
        <source>Son d&apos;explication</source>
        <translation>Explanation sound</translation>
    </message>
    <message>
        <source>Créer la voix</source>
        <translation>Make the voice</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>&amp;Copier vers un autre fichier</source>
        <translation>&amp;Copy to another file</translation>
    </message>
    <message>
        <source>Su&amp;pprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Utiliser la touche [TAB] ou [SHIFT] [TAB] pour passer d&apos;un champ à l&apos;autre.</source>
        <translation>Use the [TAB] or [SHIFT] [TAB] key to move from one field to the next.</translation>
    </message>
    <message>
        <source>le remplacement des caractères que le fichier ne peut pas contenir</source>
        <translation>replacing the characters the file cannot hold</translation>
    </message>
    <message>
        <source>la suppression des blocs sans question</source>
        <translation>removing the blocks without a question</translation>
    </message>
    <message>
        <source>On supprime la question affichée ?</source>
        <translation>Delete the question shown?</translation>
    </message>
    <message>
        <source>la suppression de la question %1</source>
        <translation>deleting question %1</translation>
    </message>
    <message>
        <source>l&apos;insertion d&apos;une question en %1</source>
        <translation>inserting a question at %1</translation>
    </message>
    <message>
        <source>la montée de la question %1</source>
        <translation>moving question %1 up</translation>
    </message>
    <message>
        <source>la descente de la question %1</source>
        <translation>moving question %1 down</translation>
    </message>
    <message>
        <source>Question à écrire : ce bloc a des réponses ou des médias, mais pas encore de question.</source>
        <translation>Question to write: this block has answers or media, but no question yet.</translation>
    </message>
    <message>
        <source>Dit le texte avec la voix de synthèse, en fait un son du thème et l&apos;attache</source>
        <translation>Says the text with the speech voice, makes it a sound of the theme and attaches it</translation>
    </message>
    <message>
        <source>Sur le plateau, ce titre s&apos;affiche ainsi : « </source>
        <translation>On the board, this title shows as: “</translation>
    </message>
    <message>
        <source> »</source>
        <translation>”</translation>
    </message>
    <message>
        <source> (il est coupé : raccourcissez-le)</source>
        <translation> (it is cut off: shorten it)</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sound</translation>
    </message>
</context>
<context>
    <name>kav::PartageTheme</name>
    <message>
        <source>Thème Kavrilo (*.kavrilo);;Archive ZIP (*.zip);;Tous les fichiers (*)</source>
        <translation>Kavrilo theme (*.kavrilo);;ZIP archive (*.zip);;All files (*)</translation>
    </message>
    <message>
        <source>Exporter le thème</source>
        <translation>Export the theme</translation>
    </message>
    <message>
        <source>Importer un thème</source>
        <translation>Import a theme</translation>
    </message>
    <message>
        <source>Avant l&apos;export, la vérification du thème </source>
        <translation>Before the export, the check of the theme </translation>
    </message>
    <message>
        <source> dit :</source>
        <translation> says:</translation>
    </message>
    <message>
        <source>Exporter seulement ce que le thème utilise ?</source>
        <translation>Export only what the theme uses?</translation>
    </message>
    <message>
        <source>Oui : le descripteur, les questionnaires, les images et les sons qu&apos;ils utilisent.</source>
        <translation>Yes: the description file, the quizzes, and the pictures and sounds they use.</translation>
    </message>
    <message>
        <source>Non : tous les fichiers du dossier du thème.</source>
        <translation>No: all the files of the theme&apos;s folder.</translation>
    </message>
    <message>
        <source>Le thème n&apos;a pas été exporté : </source>
        <translation>The theme was not exported: </translation>
    </message>
    <message>
        <source>Thème </source>
        <translation>Theme </translation>
    </message>
    <message>
        <source> exporté vers : </source>
        <translation> exported to: </translation>
    </message>
    <message>
        <source> (%1 fichiers).</source>
        <translation> (%1 files).</translation>
    </message>
    <message>
        <source>Le thème de </source>
        <translation>The theme of </translation>
    </message>
    <message>
        <source> ne peut pas être importé, rien n&apos;a été écrit :</source>
        <translation> cannot be imported, nothing was written:</translation>
    </message>
    <message>
        <source>Un thème </source>
        <translation>A theme </translation>
    </message>
    <message>
        <source>, décrit </source>
        <translation>, described </translation>
    </message>
    <message>
        <source> est déjà là.</source>
        <translation> is already there.</translation>
    </message>
    <message>
        <source>Oui : importer celui-ci comme une copie, sous le nom </source>
        <translation>Yes: import this one as a copy, under the name </translation>
    </message>
    <message>
        <source> et décrite </source>
        <translation> and described </translation>
    </message>
    <message>
        <source>Non : ajouter au thème </source>
        <translation>No: add to the theme </translation>
    </message>
    <message>
        <source> les seuls fichiers qui lui manquent, sans en remplacer aucun.</source>
        <translation> only the files it lacks, without replacing any.</translation>
    </message>
    <message>
        <source>Annuler : ne rien importer.</source>
        <translation>Cancel: import nothing.</translation>
    </message>
    <message>
        <source>Vérification du thème :</source>
        <translation>Theme check:</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>kav::QuestionnaireOuvert</name>
    <message>
        <source>1 bloc sans question retiré du fichier</source>
        <translation>1 block without a question removed from the file</translation>
    </message>
    <message>
        <source>%1 blocs sans question retirés du fichier</source>
        <translation>%1 blocks without a question removed from the file</translation>
    </message>
    <message>
        <source>1 place sans question refermée</source>
        <translation>1 place without a question closed</translation>
    </message>
    <message>
        <source>%1 places sans question refermées</source>
        <translation>%1 places without a question closed</translation>
    </message>
    <message>
        <source> : toutes les questions restent.</source>
        <translation>: all the questions remain.</translation>
    </message>
    <message>
        <source>1 bloc a des réponses ou des médias mais pas de question : il est gardé, sa question est à écrire.</source>
        <translation>1 block has answers or media but no question: it is kept, its question is still to write.</translation>
    </message>
    <message>
        <source>%1 blocs ont des réponses ou des médias mais pas de question : ils sont gardés, leurs questions sont à écrire.</source>
        <translation>%1 blocks have answers or media but no question: they are kept, their questions are still to write.</translation>
    </message>
    <message>
        <source>La question n° %1 n&apos;a pas de texte, mais elle a </source>
        <translation>Question no. %1 has no text, but it has </translation>
    </message>
    <message>
        <source>Les questions n° %1 n&apos;ont pas de texte, mais elles ont </source>
        <translation>Questions no. %1 have no text, but they have </translation>
    </message>
    <message>
        <source>%1 questions (dont %2 au-delà de la 200e) n&apos;ont pas de texte, mais elles ont </source>
        <translation>%1 questions (%2 of them beyond the 200th) have no text, but they have </translation>
    </message>
    <message>
        <source>ce bloc avant d&apos;enregistrer.</source>
        <translation>this block before saving.</translation>
    </message>
    <message>
        <source>ces blocs avant d&apos;enregistrer.</source>
        <translation>these blocks before saving.</translation>
    </message>
    <message>
        <source>Écrire la question</source>
        <translation>Write the question</translation>
    </message>
    <message>
        <source>Écrire les questions</source>
        <translation>Write the questions</translation>
    </message>
    <message>
        <source>Supprimer le bloc et enregistrer</source>
        <translation>Delete the block and save</translation>
    </message>
    <message>
        <source>Supprimer les blocs et enregistrer</source>
        <translation>Delete the blocks and save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>des réponses, une aide, une explication ou des médias. Le jeu poserait une question sans texte.</source>
        <translation>answers, help, an explanation or media. The game would ask a question without text.</translation>
    </message>
    <message>
        <source>Écrivez la question, ou supprimez </source>
        <translation>Write the question, or delete </translation>
    </message>
</context>
<context>
    <name>kav::RapportImport</name>
    <message>
        <source>(sans texte)</source>
        <translation>(no text)</translation>
    </message>
    <message>
        <source>Importation du fichier « %1 »</source>
        <translation>Import of the file “%1”</translation>
    </message>
    <message>
        <source>Rien n&apos;a été importé : %1.</source>
        <translation>Nothing was imported: %1.</translation>
    </message>
    <message>
        <source>Format : %1, texte en %2.</source>
        <translation>Format: %1, text in %2.</translation>
    </message>
    <message>
        <source>Ligne %1 prise pour l&apos;en-tête des colonnes, non importée : « %2 ».</source>
        <translation>Line %1 taken for the column headings, not imported: “%2”.</translation>
    </message>
    <message>
        <source>%1 question(s) prise(s), %2 laissée(s) de côté.</source>
        <translation>%1 question(s) taken, %2 left out.</translation>
    </message>
    <message>
        <source>Un questionnaire par catégorie :</source>
        <translation>One quiz per category:</translation>
    </message>
    <message>
        <source>Images et sons rangés dans le thème :</source>
        <translation>Pictures and sounds put in the theme:</translation>
    </message>
    <message>
        <source>Questions prises :</source>
        <translation>Questions taken:</translation>
    </message>
    <message>
        <source>  aucune</source>
        <translation>  none</translation>
    </message>
    <message>
        <source>place %1</source>
        <translation>place %1</translation>
    </message>
    <message>
        <source>questionnaire %1, </source>
        <translation>quiz %1, </translation>
    </message>
    <message>
        <source>  %1 (ligne %2) : %3</source>
        <translation>  %1 (line %2): %3</translation>
    </message>
    <message>
        <source>      raccourcie : </source>
        <translation>      shortened: </translation>
    </message>
    <message>
        <source>      média : </source>
        <translation>      media: </translation>
    </message>
    <message>
        <source>      texte : </source>
        <translation>      text: </translation>
    </message>
    <message>
        <source>      commentaire sans place (à recopier si besoin) : </source>
        <translation>      feedback with no place (copy it by hand if needed): </translation>
    </message>
    <message>
        <source>Questions laissées de côté :</source>
        <translation>Questions left out:</translation>
    </message>
    <message>
        <source>  ligne %1 : %2 : %3</source>
        <translation>  line %1: %2: %3</translation>
    </message>
    <message>
        <source>la question importée à la place %1</source>
        <translation>the question imported at place %1</translation>
    </message>
    <message>
        <source>les questions importées aux places %1 à %2</source>
        <translation>the questions imported at places %1 to %2</translation>
    </message>
    <message>
        <source>Attention : le jeu ne lit que les %1 premières questions d&apos;un questionnaire ; il ne posera jamais %2.</source>
        <translation>Warning: the game reads only the first %1 questions of a quiz; it will never ask %2.</translation>
    </message>
    <message>
        <source>  %1 : %2 : %3 réponses</source>
        <translation>  %1: %2: %3 answers</translation>
    </message>
    <message>
        <source>Questions qu&apos;une mise de 3 ne peut pas poser en entier (il lui faut cinq réponses) :</source>
        <translation>Questions a stake of 3 cannot ask in full (it needs five answers):</translation>
    </message>
    <message>
        <source>Questions qu&apos;une mise de 2 ne peut pas poser en entier non plus (il lui faut trois réponses) :</source>
        <translation>Questions a stake of 2 cannot ask in full either (it needs three answers):</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>kav::RecuperationCircuit</name>
    <message>
        <source>nouveau circuit</source>
        <translation>new circuit</translation>
    </message>
    <message>
        <source>circuit </source>
        <translation>circuit </translation>
    </message>
</context>
<context>
    <name>kav::SourceMicro</name>
    <message>
        <source>Aucun micro n&apos;est disponible sur cet ordinateur : branchez-en un (ou activez-le dans les réglages du son), puis recommencez.</source>
        <translation>No microphone is available on this computer: plug one in (or turn it on in the sound settings), then try again.</translation>
    </message>
</context>
<context>
    <name>kav::VoixEditeur</name>
    <message>
        <source>Le dossier des thèmes est en lecture seule : aucune voix ne peut y être enregistrée.</source>
        <translation>The themes folder is read-only: no voice can be saved there.</translation>
    </message>
    <message>
        <source>Aucune voix de synthèse n&apos;est installée.</source>
        <translation>No speech voice is installed.</translation>
    </message>
    <message>
        <source>La question n&apos;a pas de texte : la voix n&apos;a rien à dire.</source>
        <translation>The question has no text: the voice has nothing to say.</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;a pas de texte : la voix n&apos;a rien à dire.</source>
        <translation>The help has no text: the voice has nothing to say.</translation>
    </message>
    <message>
        <source>L&apos;explication n&apos;a pas de texte : la voix n&apos;a rien à dire.</source>
        <translation>The explanation has no text: the voice has nothing to say.</translation>
    </message>
    <message>
        <source>la création de la voix de la question %1</source>
        <translation>making the voice of question %1</translation>
    </message>
    <message>
        <source>Le fichier : </source>
        <translation>The file: </translation>
    </message>
    <message>
        <source> n&apos;a pas pu être écrit.</source>
        <translation> could not be written.</translation>
    </message>
    <message>
        <source>La voix lit les questions...</source>
        <translation>The voice is reading the questions...</translation>
    </message>
    <message>
        <source>&amp;Arrêter</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Question %1 (%2 sur %3)...</source>
        <translation>Question %1 (%2 of %3)...</translation>
    </message>
    <message>
        <source>la création des voix du questionnaire</source>
        <translation>making the quiz&apos;s voices</translation>
    </message>
    <message>
        <source>Les sons sont attachés aux questions : pensez à enregistrer le questionnaire.</source>
        <translation>The sounds are attached to the questions: remember to save the quiz.</translation>
    </message>
</context>
</TS>

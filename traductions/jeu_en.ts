<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr">
<context>
    <name>Kavrilo</name>
    <message>
        <source>Le jeu Kavrilo : une course de questions pour un ou deux joueurs, sur les thèmes du dossier du programme.

</source>
        <translation>The Kavrilo game: a quiz race for one or two players, on the themes in the program folder.

</translation>
    </message>
    <message>
        <source>le dossier du programme (thèmes, circuits, images et sons du jeu) pour cette fois</source>
        <translation>the program folder (themes, circuits, the game&apos;s pictures and sounds) for this run</translation>
    </message>
    <message>
        <source>l&apos;échelle des fenêtres, de 0,5 à 8, au lieu de celle choisie pour l&apos;écran (aussi : variable KAVRILO_ECHELLE)</source>
        <translation>the window scale, from 0.5 to 8, instead of the one chosen for the screen (also: variable KAVRILO_ECHELLE)</translation>
    </message>
    <message>
        <source>le programme s&apos;arrête après une partie, au lieu de revenir à l&apos;écran titre pour les joueurs suivants</source>
        <translation>the program stops after one game, instead of going back to the title screen for the next players</translation>
    </message>
    <message>
        <source>les réponses ne sont pas enregistrées dans le journal de la classe</source>
        <translation>answers are not saved in the class record</translation>
    </message>
    <message>
        <source>les questions et les réponses sont lues à voix haute pour cette fois, quel que soit l&apos;interrupteur de l&apos;écran titre</source>
        <translation>questions and answers are read aloud this time, whatever the switch on the title screen says</translation>
    </message>
    <message>
        <source>rien n&apos;est lu à voix haute pour cette fois, même pour un thème qui le demande</source>
        <translation>nothing is read aloud this time, even for a theme that asks for it</translation>
    </message>
    <message>
        <source>--lecture et --sans-lecture ne vont pas ensemble.</source>
        <translation>--lecture and --sans-lecture cannot be used together.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une échelle de 0,5 à 8.</source>
        <translation>“%1” is not a scale from 0.5 to 8.</translation>
    </message>
    <message>
        <source>Problème !</source>
        <translation>Problem!</translation>
    </message>
</context>
<context>
    <name>Lanceur</name>
    <message>
        <source>Problème</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Fichier non trouvé</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Chemin non trouvé</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>Accès refusé ou opération interrompue</source>
        <translation>Access denied or operation stopped</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Erreur dans le format de fichier</source>
        <translation>Error in the file format</translation>
    </message>
    <message>
        <source>Une violation de partage est survenue</source>
        <translation>A sharing violation occurred</translation>
    </message>
    <message>
        <source>Association de fichier incomplète</source>
        <translation>Incomplete file association</translation>
    </message>
    <message>
        <source>DDE Time out</source>
        <translation>DDE Time out</translation>
    </message>
    <message>
        <source>DDE transaction failed</source>
        <translation>DDE transaction failed</translation>
    </message>
    <message>
        <source>DDE busy</source>
        <translation>DDE busy</translation>
    </message>
    <message>
        <source>Pas d&apos;extension de fichier ou d&apos;association</source>
        <translation>No file extension or association</translation>
    </message>
    <message>
        <source>DLL introuvable</source>
        <translation>DLL not found</translation>
    </message>
    <message>
        <source>Une erreur est survenue</source>
        <translation>An error occurred</translation>
    </message>
</context>
<context>
    <name>LectureVoix</name>
    <message>
        <source>aucune voix de synthèse n&apos;est installée avec le jeu.</source>
        <translation>no speech voice is installed with the game.</translation>
    </message>
</context>
<context>
    <name>MoteurCourse</name>
    <message>
        <source>Au tour du joueur bleu</source>
        <translation>Blue player&apos;s turn</translation>
    </message>
    <message>
        <source>Au tour du joueur rouge</source>
        <translation>Red player&apos;s turn</translation>
    </message>
    <message>
        <source>On abandonne cette partie ?</source>
        <translation>Give up this game?</translation>
    </message>
</context>
<context>
    <name>RappelMiseAJour</name>
    <message>
        <source>Des mises à jour pour le logiciel sont peut-être disponibles. Voulez-vous lancer le logiciel de mise à jour de l&apos;application?</source>
        <translation>Updates for the software may be available. Do you want to start the application&apos;s update program?</translation>
    </message>
    <message>
        <source>Ce message de rappel vous est  proposé en mars et en septembre de chaque année.</source>
        <translation>This reminder is shown to you in March and September every year.</translation>
    </message>
    <message>
        <source>Vous pouvez aussi consulter le site de l&apos;auteur sur </source>
        <translation>You can also visit the author&apos;s website at </translation>
    </message>
    <message>
        <source> pour être tenu au courant des nouveautés.</source>
        <translation> to keep up with what is new.</translation>
    </message>
</context>
<context>
    <name>Service</name>
    <message>
        <source>Impossible de charger l&apos;image :
%1
Le programme va néanmoins continuer.</source>
        <translation>Cannot load the picture:
%1
The program will carry on all the same.</translation>
    </message>
</context>
<context>
    <name>kav::ChoixEleve</name>
    <message>
        <source>Un joueur</source>
        <translation>One player</translation>
    </message>
    <message>
        <source>Deux joueurs</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Lecture à voix haute</source>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>Lecture à voix haute impossible : </source>
        <translation>Reading aloud impossible: </translation>
    </message>
    <message>
        <source>Lecture à voix haute : les questions et les réponses sont lues.</source>
        <translation>Read aloud: the questions and answers are read.</translation>
    </message>
    <message>
        <source>Lecture à voix haute : arrêtée.</source>
        <translation>Read aloud: off.</translation>
    </message>
    <message>
        <source>Joueur ROUGE, choisissez un questionnaire.</source>
        <translation>RED player, choose a questionnaire.</translation>
    </message>
    <message>
        <source>Joueur BLEU, choisissez un questionnaire.</source>
        <translation>BLUE player, choose a questionnaire.</translation>
    </message>
    <message>
        <source>Choisissez un questionnaire dans la liste ci-dessous.</source>
        <translation>Choose a questionnaire from the list below.</translation>
    </message>
</context>
<context>
    <name>kav::ChoixRepertoire</name>
    <message>
        <source>KAVRILO : Choix du thème</source>
        <translation>KAVRILO: Choose a theme</translation>
    </message>
    <message>
        <source>Lancer l&apos;éditeur de questions et de circuits</source>
        <translation>Start the question and circuit editor</translation>
    </message>
    <message>
        <source>Aucun questionnaire n&apos;est disponible</source>
        <translation>No questionnaire is available</translation>
    </message>
    <message>
        <source>Interruption</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Voulez-vous quitter le module de jeu et charger l&apos;éditeur de questionnaires et de circuits ?</source>
        <translation>Do you want to leave the game and load the questionnaire and circuit editor?</translation>
    </message>
</context>
<context>
    <name>kav::Complement</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Écouter encore</source>
        <translation>Listen again</translation>
    </message>
    <message>
        <source>Une petite aide...</source>
        <translation>A little help...</translation>
    </message>
    <message>
        <source>Pour en savoir plus...</source>
        <translation>To find out more...</translation>
    </message>
    <message>
        <source>En effet...</source>
        <translation>Indeed...</translation>
    </message>
</context>
<context>
    <name>kav::Decors</name>
    <message>
        <source>Avancer d&apos;une case</source>
        <translation>Move one square</translation>
    </message>
    <message>
        <source>Avancer de deux cases</source>
        <translation>Move two squares</translation>
    </message>
    <message>
        <source>Avancer de trois cases</source>
        <translation>Move three squares</translation>
    </message>
    <message>
        <source>Abandonner la partie</source>
        <translation>Give up the game</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Aucun circuit n&apos;est disponible</source>
        <translation>No circuit is available</translation>
    </message>
    <message>
        <source>Interruption</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Le son est en marche.</source>
        <translation>Sound is on.</translation>
    </message>
    <message>
        <source>Le son est coupé.</source>
        <translation>Sound is off.</translation>
    </message>
</context>
<context>
    <name>kav::SupportQuestion</name>
    <message>
        <source>Écouter la question</source>
        <translation>Listen to the question</translation>
    </message>
    <message>
        <source>Réponse %1 : %2</source>
        <translation>Answer %1: %2</translation>
    </message>
</context>
</TS>

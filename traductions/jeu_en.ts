<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr">
<context>
    <name>Kavrilo</name>
    <message>
        <source>Le jeu Kavrilo : une course de questions pour un ou deux joueurs, sur les thèmes du dossier du programme.

</source>
        <translation>The Kavrilo game: a quiz race for one or two players, on the topics in the program folder.

</translation>
    </message>
    <message>
        <source>le dossier du programme (thèmes, circuits, images et sons du jeu) pour cette fois</source>
        <translation>the program folder (topics, boards, pictures and sounds of the game) for this time</translation>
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
        <translation>nothing is read aloud this time, even for a topic that asks for it</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier non trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin non trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accès refusé ou opération interrompue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur dans le format de fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une violation de partage est survenue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Association de fichier incomplète</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDE Time out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDE transaction failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDE busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas d&apos;extension de fichier ou d&apos;association</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLL introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LectureVoix</name>
    <message>
        <source>aucune voix de synthèse n&apos;est installée avec le jeu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoteurCourse</name>
    <message>
        <source>Au tour du joueur bleu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Au tour du joueur rouge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On abandonne cette partie ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RappelMiseAJour</name>
    <message>
        <source>Des mises à jour pour le logiciel sont peut-être disponibles. Voulez-vous lancer le logiciel de mise à jour de l&apos;application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce message de rappel vous est  proposé en mars et en septembre de chaque année.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous pouvez aussi consulter le site de l&apos;auteur sur </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pour être tenu au courant des nouveautés.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Service</name>
    <message>
        <source>Impossible de charger l&apos;image :
%1
Le programme va néanmoins continuer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kav::ChoixEleve</name>
    <message>
        <source>Un joueur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deux joueurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture à voix haute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture à voix haute impossible : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture à voix haute : les questions et les réponses sont lues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture à voix haute : arrêtée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joueur ROUGE, choisissez un questionnaire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joueur BLEU, choisissez un questionnaire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisissez un questionnaire dans la liste ci-dessous.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kav::ChoixRepertoire</name>
    <message>
        <source>KAVRILO : Choix du thème</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer l&apos;éditeur de questions et de circuits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun questionnaire n&apos;est disponible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous quitter le module de jeu et charger l&apos;éditeur de questionnaires et de circuits ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kav::Complement</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écouter encore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une petite aide...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour en savoir plus...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En effet...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kav::Decors</name>
    <message>
        <source>Avancer d&apos;une case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avancer de deux cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avancer de trois cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandonner la partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun circuit n&apos;est disponible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interruption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le son est en marche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le son est coupé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kav::SupportQuestion</name>
    <message>
        <source>Écouter la question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réponse %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

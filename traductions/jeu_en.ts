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
</TS>

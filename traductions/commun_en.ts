<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr">
<context>
    <name>LigneCommande</name>
    <message>
        <source>Une seule commande à la fois : %1.</source>
        <translation>One command at a time: %1.</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne sert qu&apos;avec %2.</source>
        <translation>Option %1 only works with %2.</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une langue de l&apos;interface : fr ou en.</source>
        <translation>“%1” is not an interface language: fr or en.</translation>
    </message>
    <message>
        <source>Argument inattendu : « %1 ».</source>
        <translation>Unexpected argument: “%1”.</translation>
    </message>
    <message>
        <source>Option inconnue : %1.</source>
        <translation>Unknown option: %1.</translation>
    </message>
    <message>
        <source>Options inconnues : %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Il manque la valeur de %1%2.</source>
        <translation>Missing value for %1%2.</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne prend pas de valeur.</source>
        <translation>Option %1 takes no value.</translation>
    </message>
    <message>
        <source>Utilisation :</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>affiche cette aide et s&apos;arrête</source>
        <translation>shows this help and stops</translation>
    </message>
    <message>
        <source>affiche la version et s&apos;arrête</source>
        <translation>shows the version and stops</translation>
    </message>
    <message>
        <source>Options :</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>la langue des fenêtres et des messages : fr (français) ou en (anglais), au lieu de celle du système (variables LANGUAGE, LC_ALL, LC_MESSAGES, LANG)</source>
        <translation>the language of windows and messages: fr (French) or en (English), instead of the system&apos;s (variables LANGUAGE, LC_ALL, LC_MESSAGES, LANG)</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>The program&apos;s name, then why its command line is refused.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>

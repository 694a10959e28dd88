<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr">
<context>
    <name>ArchiveTheme</name>
    <message>
        <source>L&apos;archive est tronquée ou endommagée, ou n&apos;est pas un fichier ZIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taille décompressée fausse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;écriture a échoué.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive est au format %1, plus récent que celui que ce programme lit (%2) : installez une version plus récente de Kavrilo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier %1 ne peut pas être créé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive a changé depuis son contrôle : rien n&apos;est importé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 a changé pendant l&apos;export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive n&apos;a pas pu être écrite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoiteMessage</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoixDossier</name>
    <message>
        <source> : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de créer le dossier </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;option --dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la variable KAVRILO_DOSSIER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier de configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier indiqué par </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> n&apos;existe pas :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérifiez son nom : il doit contenir les dossiers «&#xa0;ressources&#xa0;» et «&#xa0;themes&#xa0;».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier modèle est introuvable : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre dossier de travail n&apos;a pas pu être préparé :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problème !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans --dossier, le dossier du programme est celui des programmes quand il contient les données du jeu, sinon celui de la variable KAVRILO_DOSSIER, sinon la première ligne de /etc/kavrilo.conf, sinon ~/.local/share/kavrilo/, préparé au premier lancement.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Circuit</name>
    <message>
        <source>Vous avez oublié la case Départ !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refusé : le circuit doit faire une boucle !</source>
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
</context>
<context>
    <name>ControleArchive</name>
    <message>
        <source>« </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom est vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le chemin est absolu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom contient une barre oblique inverse (\)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le chemin commence par une lettre de lecteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom contient un deux-points (:)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom contient un caractère de contrôle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le chemin remonte hors du thème (..)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le chemin a une partie vide ou « . »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom a des caractères que Windows-1252 ne peut pas écrire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom est vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> » ne désigne pas un nouveau dossier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom ne doit contenir ni \ ni / : un seul nom de dossier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom ne doit pas désigner un lecteur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un nom de dossier ne peut contenir aucun des caractères &lt; &gt; : &quot; | ? *.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un nom de dossier ne peut pas finir par un point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un nom de dossier ne peut pas commencer par un point : le dossier serait caché.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> » est le nom d&apos;un dossier d&apos;archives de l&apos;éditeur, où le contrôle des images et des sons range les fichiers inutiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom a des caractères que Windows-1252 ne peut pas écrire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom du thème contient une barre oblique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom du thème commence ou finit par une espace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> n&apos;est pas un fichier texte : le jeu ne peut pas le lire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ne commence pas par le nombre de ses questions : le jeu ne peut pas le lire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… et %1 autres raisons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive contient plus de 20 000 éléments : elle est refusée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> est un lien : un thème n&apos;en contient pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> est un fichier spécial (périphérique, tube ou socket).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> est chiffré : il ne peut pas être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> se décompresse en </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> à partir de </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> octets, plus de 200 fois sa taille : l&apos;archive est prise pour une bombe de décompression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive décompressée dépasserait 2 Gio : elle est refusée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> et </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ne diffèrent que par les majuscules : ils se confondraient dans le thème.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive ne contient aucun thème.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive contient plus d&apos;un thème : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Un thème s&apos;échange seul.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom du thème </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ne convient pas : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> figure deux fois dans l&apos;archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive n&apos;a pas de fichier DESCR.TXT : elle ne contient pas de thème.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionApart</name>
    <message>
        <source>fichier abîmé ou non reconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conversion impossible : le programme %1 manque à côté de l&apos;éditeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conversion impossible : le programme %1 ne démarre pas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionImage</name>
    <message>
        <source>format non reconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier abîmé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conversion impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image animée : seule la première image est gardée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionSon</name>
    <message>
        <source>format non reconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier abîmé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune piste sonore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>son long : %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier illisible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier trop gros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier vidéo : seul un fichier de son peut être pris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>son trop long (plus de %1 minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>décodage des sons indisponible sur cet ordinateur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dossiers</name>
    <message>
        <source>Impossible de créer le dossier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la tentative de création de :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problème !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fichiers</name>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie : le serveur du dossier partagé ne répond pas (arrêté, ou réseau coupé)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier partagé n&apos;est plus relié à son serveur (montage perdu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier est ouvert ailleurs en ce moment (un autre poste le lit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le quota de disque est atteint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier dépasse la taille permise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier est en lecture seule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opération refusée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier n&apos;existe plus (partage démonté ou dossier déplacé)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier partagé a été remplacé sur le serveur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le serveur du dossier partagé ne répond plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le serveur du dossier partagé est arrêté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention : Erreur dans la clé </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le programme va néanmoins continuer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Débogage programme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le réseau est occupé. Voulez-vous tenter une nouvelle sauvegarde des modifications ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problème temporaire réseau.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HorsCodage</name>
    <message>
        <source>signe moins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inférieur ou égal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>supérieur ou égal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>différent de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>environ égal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>racine carrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>somme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>appartient à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flèche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>implique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>espace fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>espace fine insécable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>espace insécable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>espace de largeur nulle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marque invisible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trait d&apos;union</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trait d&apos;union insécable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barre horizontale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double prime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guillemet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barre de division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barre de fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>astérisque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>point de multiplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligature fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligature fl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>espace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accent séparé de sa lettre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> » (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une espace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une espace insécable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le codage Windows-1252 des fichiers ne peut pas garder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce caractère : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ces caractères : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Rien n&apos;a été écrit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportTheme</name>
    <message>
        <source>« </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un thème « %1 » existait déjà : celui-ci est une copie, nommée « %2 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un thème est déjà décrit « %1 » : la copie est décrite « %2 », pour que le jeu ne montre pas deux thèmes identiques.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fichier(s) ajouté(s) au thème « %2 » ; %3 fichier(s) qu&apos;il avait déjà, gardé(s) tel(s) quel(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thème « %1 » importé dans %2 (%3 fichiers).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le thème n&apos;est pas importé, rien n&apos;a été écrit :
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ne convient pas : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier des thèmes %1 ne peut pas être créé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un thème </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> existe déjà : rien n&apos;a été écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> n&apos;est pas un dossier de thème.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun dossier temporaire ne peut être créé près de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le thème n&apos;est pas importé : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le thème n&apos;a pas pu être mis en place dans %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être ajouté au thème (%2 fichiers ajoutés).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalResultats</name>
    <message>
        <source>aucun dossier de résultats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier %1 ne peut pas être créé</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Langues</name>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>française</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allemand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>allemande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anglaise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>catalane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chinoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espagnol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>espagnole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grec ancien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grecque ancienne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grec moderne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grecque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hébreu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hébraïque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>italienne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japonais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>japonaise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>latine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Néerlandais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>néerlandaise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polonais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polonaise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>portugaise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>russe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vietnamienne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
<context>
    <name>MoteurEspeak</name>
    <message>
        <source>Les données de la voix (paquet espeak-ng-data) sont introuvables : la lecture à voix haute n&apos;est pas possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La voix n&apos;a pas pu démarrer : la lecture à voix haute n&apos;est pas possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La voix française d&apos;espeak-ng est absente (paquet espeak-ng-data) : la lecture à voix haute n&apos;est pas possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La langue « %1 » n&apos;est pas connue : rien n&apos;est lu à voix haute dans cette langue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La voix %1 d&apos;espeak-ng est absente de cet ordinateur (paquet espeak-ng-data) : ce qui est écrit en %2 n&apos;est pas lu à voix haute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La voix %1 d&apos;espeak-ng n&apos;a pas pu démarrer : ce qui est écrit en %2 n&apos;est pas lu à voix haute.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recuperation</name>
    <message>
        <source>Des modifications non enregistrées de « %1 » (%2 à %3) ont été retrouvées. Les rétablir ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier %1 ne peut pas être créé</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableauResultats</name>
    <message>
        <source>Aucune réponse enregistrée pour ce choix.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réponse fausse la plus donnée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>« </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la réponse juste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la réponse fausse n° %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 commence par %3 : elle reste une réponse, mais une version plus ancienne du jeu la lirait comme une marque du fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ligne d&apos;explication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ligne d&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 commence par %3 : elle reste du texte, mais une version plus ancienne du jeu la lirait comme une image ou un son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la question est vide : un bloc sans question n&apos;est jamais ajouté</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source> ; le jeu ne propose pas ce thème.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 en %2, mais cet ordinateur n&apos;a pas de voix %3 : le jeu ne les lira pas à voix haute.</source>
        <extracomment>%1: &quot;Les questions sont&quot; or the like, %2 the language&apos;s name in small letters, %3 its adjective (&quot;anglaise&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les questions et les réponses sont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les questions sont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les réponses sont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le thème n&apos;a pas de fichier DESCR.TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il n&apos;y a pas de questionnaire %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le questionnaire %1 ne peut pas être lu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il manque le questionnaire %1 avant le %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le questionnaire %1 ne peut pas être lu alors que le %2 existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le questionnaire %1 ne peut pas être lu : le jeu ne le pose jamais.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les questionnaires %1 et %2 paraissent identiques sur le plateau (« %3 ») : les élèves ne peuvent pas les distinguer. Faites commencer leurs titres différemment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questionnaire %1 : le jeu ne lit que les questionnaires 01 à 10, celui-ci n&apos;est jamais posé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le thème « %1 » a la même description (« %2 ») : le jeu les montre comme deux thèmes identiques. Changez la description de l&apos;un des deux.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questionnaire %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : la première ligne, « %2 », n&apos;est pas un nombre de questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : le nombre de questions vaut %2 (ouvrez-le et enregistrez-le dans l&apos;éditeur)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : il annonce %2 questions, le jeu n&apos;en tire que 99 au plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : il annonce %2 questions mais n&apos;en contient que %3 complètes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : il annonce %2 questions mais n&apos;en contient que %3 complète</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, question %2 : </source>
        <extracomment>The start of a fault of one question: &quot;Questionnaire 01, question 3 : &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la question est vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la bonne réponse est vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune mauvaise réponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 seule mauvaise réponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mauvaises réponses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune mise ne peut la poser en entier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une mise de 2 ou de 3 ne peut pas la poser en entier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une mise de 3 ne peut pas la poser en entier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 au lieu de 4 ; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image d&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le son d&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;image d&apos;explication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le son d&apos;explication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 « %2 »</source>
        <extracomment>What names a picture or a sound of a question: &quot;l&apos;image « chat.bmp »&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> n&apos;est pas un simple nom de fichier du thème, le jeu l&apos;ignore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> manque dans le dossier </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ne peut pas être lue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ne peut pas être joué.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> est une voix qui dit encore l&apos;ancien texte : refaites-la (« Faire parler le questionnaire »).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce thème est prêt pour le jeu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoixEspeak</name>
    <message>
        <source>Aucune sortie son n&apos;est disponible : la lecture à voix haute n&apos;est pas possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il n&apos;y a rien à dire : le texte est vide.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavconvertit</name>
    <message>
        <source>Convertit une image ou un son pour l&apos;éditeur de Kavrilo, qui le lance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image à convertir en BMP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Son à convertir en WAV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille la plus grande de l&apos;image, LARGEURxHAUTEUR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur posée sous les parties transparentes, #rrggbb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue des raisons données : fr ou en.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kavconvertit : donnez --image FICHIER ou --son FICHIER.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kavconvertit : --cadre LARGEURxHAUTEUR.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kavconvertit : --fond #rrggbb.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier illisible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

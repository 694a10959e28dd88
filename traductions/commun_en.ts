<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr">
<context>
    <name>ArchiveTheme</name>
    <message>
        <source>L&apos;archive est tronquée ou endommagée, ou n&apos;est pas un fichier ZIP</source>
        <translation>The archive is truncated or damaged, or is not a ZIP file</translation>
    </message>
    <message>
        <source>taille décompressée fausse</source>
        <translation>wrong uncompressed size</translation>
    </message>
    <message>
        <source>L&apos;écriture a échoué.</source>
        <translation>Writing failed.</translation>
    </message>
    <message>
        <source>L&apos;archive est au format %1, plus récent que celui que ce programme lit (%2) : installez une version plus récente de Kavrilo.</source>
        <translation>The archive is in format %1, newer than the one this program reads (%2): install a newer version of Kavrilo.</translation>
    </message>
    <message>
        <source>Le dossier %1 ne peut pas être créé.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>L&apos;archive a changé depuis son contrôle : rien n&apos;est importé.</source>
        <translation>The archive has changed since it was checked: nothing is imported.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu : %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 a changé pendant l&apos;export.</source>
        <translation>The file %1 changed during the export.</translation>
    </message>
    <message>
        <source>L&apos;archive n&apos;a pas pu être écrite</source>
        <translation>The archive could not be written</translation>
    </message>
</context>
<context>
    <name>BoiteMessage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ChoixDossier</name>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Impossible de créer le dossier </source>
        <translation>Cannot create the folder </translation>
    </message>
    <message>
        <source>l&apos;option --dossier</source>
        <translation>the --dossier option</translation>
    </message>
    <message>
        <source>la variable KAVRILO_DOSSIER</source>
        <translation>the KAVRILO_DOSSIER variable</translation>
    </message>
    <message>
        <source>le fichier de configuration</source>
        <translation>the configuration file</translation>
    </message>
    <message>
        <source>le programme</source>
        <translation>the program</translation>
    </message>
    <message>
        <source>Le dossier indiqué par </source>
        <translation>The folder given by </translation>
    </message>
    <message>
        <source> n&apos;existe pas :</source>
        <translation> does not exist:</translation>
    </message>
    <message>
        <source>Vérifiez son nom : il doit contenir les dossiers «&#xa0;ressources&#xa0;» et «&#xa0;themes&#xa0;».</source>
        <translation>Check its name: it must contain the folders “ressources” and “themes”.</translation>
    </message>
    <message>
        <source>Le dossier modèle est introuvable : </source>
        <translation>The model folder cannot be found: </translation>
    </message>
    <message>
        <source>Votre dossier de travail n&apos;a pas pu être préparé :</source>
        <translation>Your working folder could not be prepared:</translation>
    </message>
    <message>
        <source>Problème !</source>
        <translation>Problem!</translation>
    </message>
    <message>
        <source>Sans --dossier, le dossier du programme est celui des programmes quand il contient les données du jeu, sinon celui de la variable KAVRILO_DOSSIER, sinon la première ligne de /etc/kavrilo.conf, sinon ~/.local/share/kavrilo/, préparé au premier lancement.</source>
        <translation>Without --dossier, the program folder is the programs&apos; own folder when it holds the game&apos;s data, otherwise the one in the KAVRILO_DOSSIER variable, otherwise the first line of /etc/kavrilo.conf, otherwise ~/.local/share/kavrilo/, prepared on first start.</translation>
    </message>
</context>
<context>
    <name>Circuit</name>
    <message>
        <source>Vous avez oublié la case Départ !</source>
        <translation>You forgot the Start square!</translation>
    </message>
    <message>
        <source>Refusé : le circuit doit faire une boucle !</source>
        <translation>Refused: the circuit must make a loop!</translation>
    </message>
    <message>
        <source>Aucun circuit n&apos;est disponible</source>
        <translation>No circuit is available</translation>
    </message>
    <message>
        <source>Interruption</source>
        <translation>Stopped</translation>
    </message>
</context>
<context>
    <name>ControleArchive</name>
    <message>
        <source>« </source>
        <translation>“</translation>
    </message>
    <message>
        <source> »</source>
        <translation>”</translation>
    </message>
    <message>
        <source> Mio</source>
        <translation> MiB</translation>
    </message>
    <message>
        <source>le nom est vide</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>le chemin est absolu</source>
        <translation>the path is absolute</translation>
    </message>
    <message>
        <source>le nom contient une barre oblique inverse (\)</source>
        <translation>the name contains a backslash (\)</translation>
    </message>
    <message>
        <source>le chemin commence par une lettre de lecteur</source>
        <translation>the path starts with a drive letter</translation>
    </message>
    <message>
        <source>le nom contient un deux-points (:)</source>
        <translation>the name contains a colon (:)</translation>
    </message>
    <message>
        <source>le nom contient un caractère de contrôle</source>
        <translation>the name contains a control character</translation>
    </message>
    <message>
        <source>le chemin remonte hors du thème (..)</source>
        <translation>the path climbs out of the theme (..)</translation>
    </message>
    <message>
        <source>le chemin a une partie vide ou « . »</source>
        <translation>the path has an empty or “.” part</translation>
    </message>
    <message>
        <source>le nom a des caractères que Windows-1252 ne peut pas écrire</source>
        <translation>the name has characters that Windows-1252 cannot write</translation>
    </message>
    <message>
        <source>Le nom est vide.</source>
        <translation>The name is empty.</translation>
    </message>
    <message>
        <source> » ne désigne pas un nouveau dossier.</source>
        <translation>” does not name a new folder.</translation>
    </message>
    <message>
        <source>Le nom ne doit contenir ni \ ni / : un seul nom de dossier.</source>
        <translation>The name must contain neither \ nor /: a single folder name.</translation>
    </message>
    <message>
        <source>Le nom ne doit pas désigner un lecteur.</source>
        <translation>The name must not name a drive.</translation>
    </message>
    <message>
        <source>Un nom de dossier ne peut contenir aucun des caractères &lt; &gt; : &quot; | ? *.</source>
        <translation>A folder name cannot contain any of the characters &lt; &gt; : &quot; | ? *.</translation>
    </message>
    <message>
        <source>Un nom de dossier ne peut pas finir par un point.</source>
        <translation>A folder name cannot end with a dot.</translation>
    </message>
    <message>
        <source>Un nom de dossier ne peut pas commencer par un point : le dossier serait caché.</source>
        <translation>A folder name cannot start with a dot: the folder would be hidden.</translation>
    </message>
    <message>
        <source> » est le nom d&apos;un dossier d&apos;archives de l&apos;éditeur, où le contrôle des images et des sons range les fichiers inutiles.</source>
        <translation>” is the name of an editor archive folder, where the picture and sound check puts unused files.</translation>
    </message>
    <message>
        <source>Le nom a des caractères que Windows-1252 ne peut pas écrire.</source>
        <translation>The name has characters that Windows-1252 cannot write.</translation>
    </message>
    <message>
        <source>le nom du thème contient une barre oblique</source>
        <translation>the theme name contains a slash</translation>
    </message>
    <message>
        <source>le nom du thème commence ou finit par une espace</source>
        <translation>the theme name starts or ends with a space</translation>
    </message>
    <message>
        <source> n&apos;est pas un fichier texte : le jeu ne peut pas le lire.</source>
        <translation> is not a text file: the game cannot read it.</translation>
    </message>
    <message>
        <source> ne commence pas par le nombre de ses questions : le jeu ne peut pas le lire.</source>
        <translation> does not start with its number of questions: the game cannot read it.</translation>
    </message>
    <message>
        <source>… et %1 autres raisons.</source>
        <translation>… and %1 other reasons.</translation>
    </message>
    <message>
        <source>L&apos;archive contient plus de 20 000 éléments : elle est refusée.</source>
        <translation>The archive holds more than 20,000 items: it is refused.</translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source> est un lien : un thème n&apos;en contient pas.</source>
        <translation> is a link: a theme contains none.</translation>
    </message>
    <message>
        <source> est un fichier spécial (périphérique, tube ou socket).</source>
        <translation> is a special file (device, pipe or socket).</translation>
    </message>
    <message>
        <source> est chiffré : il ne peut pas être lu.</source>
        <translation> is encrypted: it cannot be read.</translation>
    </message>
    <message>
        <source> se décompresse en </source>
        <translation> uncompresses to </translation>
    </message>
    <message>
        <source> à partir de </source>
        <translation> from </translation>
    </message>
    <message>
        <source> octets, plus de 200 fois sa taille : l&apos;archive est prise pour une bombe de décompression.</source>
        <translation> bytes, over 200 times its size: the archive is taken for a decompression bomb.</translation>
    </message>
    <message>
        <source>L&apos;archive décompressée dépasserait 2 Gio : elle est refusée.</source>
        <translation>The uncompressed archive would exceed 2 GiB: it is refused.</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source> ne diffèrent que par les majuscules : ils se confondraient dans le thème.</source>
        <translation> differ only in capital letters: they would be mixed up in the theme.</translation>
    </message>
    <message>
        <source>L&apos;archive ne contient aucun thème.</source>
        <translation>The archive contains no theme.</translation>
    </message>
    <message>
        <source>L&apos;archive contient plus d&apos;un thème : </source>
        <translation>The archive contains more than one theme: </translation>
    </message>
    <message>
        <source>. Un thème s&apos;échange seul.</source>
        <translation>. A theme is shared on its own.</translation>
    </message>
    <message>
        <source>Le nom du thème </source>
        <translation>The theme name </translation>
    </message>
    <message>
        <source> ne convient pas : </source>
        <translation> is not suitable: </translation>
    </message>
    <message>
        <source> figure deux fois dans l&apos;archive.</source>
        <translation> appears twice in the archive.</translation>
    </message>
    <message>
        <source>L&apos;archive n&apos;a pas de fichier DESCR.TXT : elle ne contient pas de thème.</source>
        <translation>The archive has no DESCR.TXT file: it contains no theme.</translation>
    </message>
</context>
<context>
    <name>ConversionApart</name>
    <message>
        <source>fichier abîmé ou non reconnu</source>
        <translation>damaged or unrecognised file</translation>
    </message>
    <message>
        <source>conversion impossible : le programme %1 manque à côté de l&apos;éditeur</source>
        <translation>cannot convert: the program %1 is missing next to the editor</translation>
    </message>
    <message>
        <source>conversion impossible : le programme %1 ne démarre pas</source>
        <translation>cannot convert: the program %1 does not start</translation>
    </message>
</context>
<context>
    <name>ConversionImage</name>
    <message>
        <source>format non reconnu</source>
        <translation>unrecognised format</translation>
    </message>
    <message>
        <source>fichier abîmé</source>
        <translation>damaged file</translation>
    </message>
    <message>
        <source>conversion impossible</source>
        <translation>cannot convert</translation>
    </message>
    <message>
        <source>image animée : seule la première image est gardée</source>
        <translation>animated picture: only the first frame is kept</translation>
    </message>
</context>
<context>
    <name>ConversionSon</name>
    <message>
        <source>format non reconnu</source>
        <translation>unrecognised format</translation>
    </message>
    <message>
        <source>fichier abîmé</source>
        <translation>damaged file</translation>
    </message>
    <message>
        <source>aucune piste sonore</source>
        <translation>no sound track</translation>
    </message>
    <message>
        <source>son long : %1, %2</source>
        <translation>long sound: %1, %2</translation>
    </message>
    <message>
        <source>fichier illisible</source>
        <translation>unreadable file</translation>
    </message>
    <message>
        <source>fichier trop gros</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>fichier vidéo : seul un fichier de son peut être pris</source>
        <translation>video file: only a sound file can be used</translation>
    </message>
    <message>
        <source>son trop long (plus de %1 minutes)</source>
        <translation>sound too long (over %1 minutes)</translation>
    </message>
    <message>
        <source>décodage des sons indisponible sur cet ordinateur</source>
        <translation>sound decoding unavailable on this computer</translation>
    </message>
    <message>
        <source> octets</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source> ko</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> Mo</source>
        <translation> MB</translation>
    </message>
</context>
<context>
    <name>Dossiers</name>
    <message>
        <source>Impossible de créer le dossier.</source>
        <translation>Cannot create the folder.</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la tentative de création de :</source>
        <translation>An error occurred while trying to create:</translation>
    </message>
    <message>
        <source>Problème !</source>
        <translation>Problem!</translation>
    </message>
</context>
<context>
    <name>Fichiers</name>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie : le serveur du dossier partagé ne répond pas (arrêté, ou réseau coupé)</source>
        <translation>input/output error: the shared folder&apos;s server does not answer (stopped, or network down)</translation>
    </message>
    <message>
        <source>le dossier partagé n&apos;est plus relié à son serveur (montage perdu)</source>
        <translation>the shared folder is no longer linked to its server (mount lost)</translation>
    </message>
    <message>
        <source>le fichier est ouvert ailleurs en ce moment (un autre poste le lit)</source>
        <translation>the file is open elsewhere right now (another computer is reading it)</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>le quota de disque est atteint</source>
        <translation>the disk quota is reached</translation>
    </message>
    <message>
        <source>le fichier dépasse la taille permise</source>
        <translation>the file is larger than allowed</translation>
    </message>
    <message>
        <source>le dossier est en lecture seule</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>opération refusée</source>
        <translation>operation refused</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe plus (partage démonté ou dossier déplacé)</source>
        <translation>the folder no longer exists (share unmounted or folder moved)</translation>
    </message>
    <message>
        <source>le dossier partagé a été remplacé sur le serveur</source>
        <translation>the shared folder was replaced on the server</translation>
    </message>
    <message>
        <source>le serveur du dossier partagé ne répond plus</source>
        <translation>the shared folder&apos;s server no longer answers</translation>
    </message>
    <message>
        <source>le serveur du dossier partagé est arrêté</source>
        <translation>the shared folder&apos;s server is down</translation>
    </message>
    <message>
        <source>Attention : Erreur dans la clé </source>
        <translation>Warning: error in the key </translation>
    </message>
    <message>
        <source>Le programme va néanmoins continuer.</source>
        <translation>The program will carry on all the same.</translation>
    </message>
    <message>
        <source>Débogage programme.</source>
        <translation>Program debugging.</translation>
    </message>
    <message>
        <source>Le réseau est occupé. Voulez-vous tenter une nouvelle sauvegarde des modifications ?</source>
        <translation>The network is busy. Do you want to try saving the changes again?</translation>
    </message>
    <message>
        <source>Problème temporaire réseau.</source>
        <translation>Temporary network problem.</translation>
    </message>
</context>
<context>
    <name>HorsCodage</name>
    <message>
        <source>signe moins</source>
        <translation>minus sign</translation>
    </message>
    <message>
        <source>inférieur ou égal</source>
        <translation>less than or equal</translation>
    </message>
    <message>
        <source>supérieur ou égal</source>
        <translation>greater than or equal</translation>
    </message>
    <message>
        <source>différent de</source>
        <translation>not equal to</translation>
    </message>
    <message>
        <source>environ égal</source>
        <translation>approximately equal</translation>
    </message>
    <message>
        <source>racine carrée</source>
        <translation>square root</translation>
    </message>
    <message>
        <source>infini</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>somme</source>
        <translation>sum</translation>
    </message>
    <message>
        <source>appartient à</source>
        <translation>element of</translation>
    </message>
    <message>
        <source>flèche</source>
        <translation>arrow</translation>
    </message>
    <message>
        <source>implique</source>
        <translation>implies</translation>
    </message>
    <message>
        <source>espace fine</source>
        <translation>thin space</translation>
    </message>
    <message>
        <source>espace fine insécable</source>
        <translation>narrow no-break space</translation>
    </message>
    <message>
        <source>espace insécable</source>
        <translation>no-break space</translation>
    </message>
    <message>
        <source>espace de largeur nulle</source>
        <translation>zero-width space</translation>
    </message>
    <message>
        <source>marque invisible</source>
        <translation>invisible mark</translation>
    </message>
    <message>
        <source>trait d&apos;union</source>
        <translation>hyphen</translation>
    </message>
    <message>
        <source>trait d&apos;union insécable</source>
        <translation>non-breaking hyphen</translation>
    </message>
    <message>
        <source>barre horizontale</source>
        <translation>horizontal bar</translation>
    </message>
    <message>
        <source>prime</source>
        <translation>prime</translation>
    </message>
    <message>
        <source>double prime</source>
        <translation>double prime</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>apostrophe</translation>
    </message>
    <message>
        <source>guillemet</source>
        <translation>quotation mark</translation>
    </message>
    <message>
        <source>barre de division</source>
        <translation>division slash</translation>
    </message>
    <message>
        <source>barre de fraction</source>
        <translation>fraction slash</translation>
    </message>
    <message>
        <source>astérisque</source>
        <translation>asterisk</translation>
    </message>
    <message>
        <source>point de multiplication</source>
        <translation>multiplication dot</translation>
    </message>
    <message>
        <source>ligature fi</source>
        <translation>fi ligature</translation>
    </message>
    <message>
        <source>ligature fl</source>
        <translation>fl ligature</translation>
    </message>
    <message>
        <source>espace</source>
        <translation>space</translation>
    </message>
    <message>
        <source>accent séparé de sa lettre</source>
        <translation>accent apart from its letter</translation>
    </message>
    <message>
        <source>« </source>
        <translation>“</translation>
    </message>
    <message>
        <source> » (</source>
        <translation>” (</translation>
    </message>
    <message>
        <source>rien</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>une espace</source>
        <translation>a space</translation>
    </message>
    <message>
        <source>une espace insécable</source>
        <translation>a no-break space</translation>
    </message>
    <message>
        <source> »</source>
        <translation>”</translation>
    </message>
    <message>
        <source>Le codage Windows-1252 des fichiers ne peut pas garder </source>
        <translation>The files&apos; Windows-1252 encoding cannot keep </translation>
    </message>
    <message>
        <source>ce caractère : </source>
        <translation>this character: </translation>
    </message>
    <message>
        <source>ces caractères : </source>
        <translation>these characters: </translation>
    </message>
    <message>
        <source>. Rien n&apos;a été écrit.</source>
        <translation>. Nothing was written.</translation>
    </message>
</context>
<context>
    <name>ImportTheme</name>
    <message>
        <source>« </source>
        <translation>“</translation>
    </message>
    <message>
        <source> »</source>
        <translation>”</translation>
    </message>
    <message>
        <source>Un thème « %1 » existait déjà : celui-ci est une copie, nommée « %2 ».</source>
        <translation>A theme “%1” already existed: this one is a copy, named “%2”.</translation>
    </message>
    <message>
        <source>Un thème est déjà décrit « %1 » : la copie est décrite « %2 », pour que le jeu ne montre pas deux thèmes identiques.</source>
        <translation>A theme is already described “%1”: the copy is described “%2”, so that the game does not show two identical themes.</translation>
    </message>
    <message>
        <source>%1 fichier(s) ajouté(s) au thème « %2 » ; %3 fichier(s) qu&apos;il avait déjà, gardé(s) tel(s) quel(s).</source>
        <translation>%1 file(s) added to the theme “%2”; %3 file(s) it already had, kept as they were.</translation>
    </message>
    <message>
        <source>Thème « %1 » importé dans %2 (%3 fichiers).</source>
        <translation>Theme “%1” imported into %2 (%3 files).</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu : %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Le thème n&apos;est pas importé, rien n&apos;a été écrit :
</source>
        <translation>The theme is not imported, nothing was written:
</translation>
    </message>
    <message>
        <source>Le nom </source>
        <translation>The name </translation>
    </message>
    <message>
        <source> ne convient pas : </source>
        <translation> is not suitable: </translation>
    </message>
    <message>
        <source>Le dossier des thèmes %1 ne peut pas être créé.</source>
        <translation>The themes folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Un thème </source>
        <translation>A theme </translation>
    </message>
    <message>
        <source> existe déjà : rien n&apos;a été écrit.</source>
        <translation> already exists: nothing was written.</translation>
    </message>
    <message>
        <source> n&apos;est pas un dossier de thème.</source>
        <translation> is not a theme folder.</translation>
    </message>
    <message>
        <source>Aucun dossier temporaire ne peut être créé près de %1.</source>
        <translation>No temporary folder can be created near %1.</translation>
    </message>
    <message>
        <source>Le thème n&apos;est pas importé : </source>
        <translation>The theme is not imported: </translation>
    </message>
    <message>
        <source>Le thème n&apos;a pas pu être mis en place dans %1.</source>
        <translation>The theme could not be put in place in %1.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être ajouté au thème (%2 fichiers ajoutés).</source>
        <translation>The file %1 could not be added to the theme (%2 files added).</translation>
    </message>
</context>
<context>
    <name>JournalResultats</name>
    <message>
        <source>aucun dossier de résultats</source>
        <translation>no results folder</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut pas être créé</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
</context>
<context>
    <name>Langues</name>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>française</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Allemand</source>
        <translation>German</translation>
    </message>
    <message>
        <source>allemande</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>English</translation>
    </message>
    <message>
        <source>anglaise</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Arabe</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>arabe</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>basque</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>catalane</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Chinois</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>chinoise</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Espagnol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>espagnole</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Grec ancien</source>
        <translation>Ancient Greek</translation>
    </message>
    <message>
        <source>grecque ancienne</source>
        <translation>Ancient Greek</translation>
    </message>
    <message>
        <source>Grec moderne</source>
        <translation>Modern Greek</translation>
    </message>
    <message>
        <source>grecque</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Hébreu</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>hébraïque</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Italien</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>italienne</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Japonais</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>japonaise</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>latine</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Néerlandais</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>néerlandaise</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Polonais</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>polonaise</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Portugais</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>portugaise</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Russe</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>russe</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Turc</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>turque</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Vietnamien</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>vietnamienne</source>
        <translation>Vietnamese</translation>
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
        <translation>The voice data (package espeak-ng-data) cannot be found: reading aloud is not possible.</translation>
    </message>
    <message>
        <source>La voix n&apos;a pas pu démarrer : la lecture à voix haute n&apos;est pas possible.</source>
        <translation>The voice could not start: reading aloud is not possible.</translation>
    </message>
    <message>
        <source>La voix française d&apos;espeak-ng est absente (paquet espeak-ng-data) : la lecture à voix haute n&apos;est pas possible.</source>
        <translation>The French voice of espeak-ng is missing (package espeak-ng-data): reading aloud is not possible.</translation>
    </message>
    <message>
        <source>La langue « %1 » n&apos;est pas connue : rien n&apos;est lu à voix haute dans cette langue.</source>
        <translation>The language “%1” is not known: nothing is read aloud in that language.</translation>
    </message>
    <message>
        <source>La voix %1 d&apos;espeak-ng est absente de cet ordinateur (paquet espeak-ng-data) : ce qui est écrit en %2 n&apos;est pas lu à voix haute.</source>
        <translation>The %1 voice of espeak-ng is missing from this computer (package espeak-ng-data): what is written in %2 is not read aloud.</translation>
    </message>
    <message>
        <source>La voix %1 d&apos;espeak-ng n&apos;a pas pu démarrer : ce qui est écrit en %2 n&apos;est pas lu à voix haute.</source>
        <translation>The %1 voice of espeak-ng could not start: what is written in %2 is not read aloud.</translation>
    </message>
</context>
<context>
    <name>Recuperation</name>
    <message>
        <source>Des modifications non enregistrées de « %1 » (%2 à %3) ont été retrouvées. Les rétablir ?</source>
        <translation>Unsaved changes to “%1” (%2 at %3) were found. Restore them?</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut pas être créé</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
</context>
<context>
    <name>TableauResultats</name>
    <message>
        <source>Aucune réponse enregistrée pour ce choix.
</source>
        <translation>No answers recorded for this choice.
</translation>
    </message>
    <message>
        <source>Posée</source>
        <translation>Asked</translation>
    </message>
    <message>
        <source>Réponse fausse la plus donnée</source>
        <translation>Most frequent wrong answer</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>« </source>
        <translation>“</translation>
    </message>
    <message>
        <source> »</source>
        <translation>”</translation>
    </message>
    <message>
        <source>la réponse juste</source>
        <translation>the right answer</translation>
    </message>
    <message>
        <source>la réponse fausse n° %1</source>
        <translation>wrong answer no. %1</translation>
    </message>
    <message>
        <source>%1 %2 commence par %3 : elle reste une réponse, mais une version plus ancienne du jeu la lirait comme une marque du fichier</source>
        <translation>%1 %2 starts with %3: it stays an answer, but an older version of the game would read it as a file marker</translation>
    </message>
    <message>
        <source>la ligne d&apos;explication</source>
        <translation>the explanation line</translation>
    </message>
    <message>
        <source>la ligne d&apos;aide</source>
        <translation>the help line</translation>
    </message>
    <message>
        <source>%1 %2 commence par %3 : elle reste du texte, mais une version plus ancienne du jeu la lirait comme une image ou un son</source>
        <translation>%1 %2 starts with %3: it stays text, but an older version of the game would read it as a picture or a sound</translation>
    </message>
    <message>
        <source>la question est vide : un bloc sans question n&apos;est jamais ajouté</source>
        <translation>the question is empty: a block without a question is never added</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source> ; le jeu ne propose pas ce thème.</source>
        <translation>; the game does not offer this theme.</translation>
    </message>
    <message>
        <source>%1 en %2, mais cet ordinateur n&apos;a pas de voix %3 : le jeu ne les lira pas à voix haute.</source>
        <extracomment>%1: &quot;Les questions sont&quot; or the like, %2 the language&apos;s name in small letters, %3 its adjective (&quot;anglaise&quot;).</extracomment>
        <translation>%1 in %2, but this computer has no %3 voice: the game will not read them aloud.</translation>
    </message>
    <message>
        <source>Les questions et les réponses sont</source>
        <translation>The questions and answers are</translation>
    </message>
    <message>
        <source>Les questions sont</source>
        <translation>The questions are</translation>
    </message>
    <message>
        <source>Les réponses sont</source>
        <translation>The answers are</translation>
    </message>
    <message>
        <source>Le thème n&apos;a pas de fichier DESCR.TXT</source>
        <translation>The theme has no DESCR.TXT file</translation>
    </message>
    <message>
        <source>Il n&apos;y a pas de questionnaire %1</source>
        <translation>There is no questionnaire %1</translation>
    </message>
    <message>
        <source>Le questionnaire %1 ne peut pas être lu</source>
        <translation>Questionnaire %1 cannot be read</translation>
    </message>
    <message>
        <source>Il manque le questionnaire %1 avant le %2</source>
        <translation>Questionnaire %1 is missing before %2</translation>
    </message>
    <message>
        <source>Le questionnaire %1 ne peut pas être lu alors que le %2 existe</source>
        <translation>Questionnaire %1 cannot be read although %2 exists</translation>
    </message>
    <message>
        <source>Le questionnaire %1 ne peut pas être lu : le jeu ne le pose jamais.</source>
        <translation>Questionnaire %1 cannot be read: the game never asks it.</translation>
    </message>
    <message>
        <source>Les questionnaires %1 et %2 paraissent identiques sur le plateau (« %3 ») : les élèves ne peuvent pas les distinguer. Faites commencer leurs titres différemment.</source>
        <translation>Questionnaires %1 and %2 look the same on the board (“%3”): pupils cannot tell them apart. Make their titles start differently.</translation>
    </message>
    <message>
        <source>Questionnaire %1 : le jeu ne lit que les questionnaires 01 à 10, celui-ci n&apos;est jamais posé.</source>
        <translation>Questionnaire %1: the game only reads questionnaires 01 to 10, this one is never asked.</translation>
    </message>
    <message>
        <source>Le thème « %1 » a la même description (« %2 ») : le jeu les montre comme deux thèmes identiques. Changez la description de l&apos;un des deux.</source>
        <translation>The theme “%1” has the same description (“%2”): the game shows them as two identical themes. Change the description of one of them.</translation>
    </message>
    <message>
        <source>Questionnaire %1</source>
        <translation>Questionnaire %1</translation>
    </message>
    <message>
        <source>%1 : la première ligne, « %2 », n&apos;est pas un nombre de questions</source>
        <translation>%1: the first line, “%2”, is not a number of questions</translation>
    </message>
    <message>
        <source>%1 : le nombre de questions vaut %2 (ouvrez-le et enregistrez-le dans l&apos;éditeur)</source>
        <translation>%1: the number of questions is %2 (open it and save it in the editor)</translation>
    </message>
    <message>
        <source>%1 : il annonce %2 questions, le jeu n&apos;en tire que 99 au plus</source>
        <translation>%1: it announces %2 questions, the game draws 99 at most</translation>
    </message>
    <message>
        <source>%1 : il annonce %2 questions mais n&apos;en contient que %3 complètes</source>
        <translation>%1: it announces %2 questions but holds only %3 complete ones</translation>
    </message>
    <message>
        <source>%1 : il annonce %2 questions mais n&apos;en contient que %3 complète</source>
        <translation>%1: it announces %2 questions but holds only %3 complete one</translation>
    </message>
    <message>
        <source>%1, question %2 : </source>
        <extracomment>The start of a fault of one question: &quot;Questionnaire 01, question 3 : &quot;.</extracomment>
        <translation>%1, question %2: </translation>
    </message>
    <message>
        <source>la question est vide.</source>
        <translation>the question is empty.</translation>
    </message>
    <message>
        <source>la bonne réponse est vide.</source>
        <translation>the right answer is empty.</translation>
    </message>
    <message>
        <source>aucune mauvaise réponse</source>
        <translation>no wrong answer</translation>
    </message>
    <message>
        <source>1 seule mauvaise réponse</source>
        <translation>only 1 wrong answer</translation>
    </message>
    <message>
        <source>%1 mauvaises réponses</source>
        <translation>%1 wrong answers</translation>
    </message>
    <message>
        <source>aucune mise ne peut la poser en entier.</source>
        <translation>no stake can ask it in full.</translation>
    </message>
    <message>
        <source>une mise de 2 ou de 3 ne peut pas la poser en entier.</source>
        <translation>a stake of 2 or 3 cannot ask it in full.</translation>
    </message>
    <message>
        <source>une mise de 3 ne peut pas la poser en entier.</source>
        <translation>a stake of 3 cannot ask it in full.</translation>
    </message>
    <message>
        <source>%1 au lieu de 4 ; %2</source>
        <translation>%1 instead of 4; %2</translation>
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
        <extracomment>What names a picture or a sound of a question: &quot;l&apos;image « chat.bmp »&quot;.</extracomment>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source> n&apos;est pas un simple nom de fichier du thème, le jeu l&apos;ignore.</source>
        <translation> is not a plain file name of the theme, the game ignores it.</translation>
    </message>
    <message>
        <source> manque dans le dossier </source>
        <translation> is missing from the folder </translation>
    </message>
    <message>
        <source> ne peut pas être lue.</source>
        <translation> cannot be read.</translation>
    </message>
    <message>
        <source> ne peut pas être joué.</source>
        <translation> cannot be played.</translation>
    </message>
    <message>
        <source> est une voix qui dit encore l&apos;ancien texte : refaites-la (« Faire parler le questionnaire »).</source>
        <translation> is a voice that still says the old text: make it again (“Make the questionnaire speak”).</translation>
    </message>
    <message>
        <source>Ce thème est prêt pour le jeu.</source>
        <translation>This theme is ready for the game.</translation>
    </message>
</context>
<context>
    <name>kav::ModuleSonore</name>
    <message>
        <source>Le module de son du programme (%1) n&apos;a pas pu être chargé : aucun son ni aucune voix. %2</source>
        <translation>The program&apos;s sound module (%1) could not be loaded: no sound and no voice. %2</translation>
    </message>
</context>
<context>
    <name>kav::VoixEspeak</name>
    <message>
        <source>Aucune sortie son n&apos;est disponible : la lecture à voix haute n&apos;est pas possible.</source>
        <translation>No sound output is available: reading aloud is not possible.</translation>
    </message>
    <message>
        <source>Il n&apos;y a rien à dire : le texte est vide.</source>
        <translation>There is nothing to say: the text is empty.</translation>
    </message>
</context>
<context>
    <name>kavconvertit</name>
    <message>
        <source>Convertit une image ou un son pour l&apos;éditeur de Kavrilo, qui le lance.</source>
        <translation>Converts a picture or a sound for the Kavrilo editor, which starts it.</translation>
    </message>
    <message>
        <source>Image à convertir en BMP.</source>
        <translation>Picture to convert to BMP.</translation>
    </message>
    <message>
        <source>Son à convertir en WAV.</source>
        <translation>Sound to convert to WAV.</translation>
    </message>
    <message>
        <source>Taille la plus grande de l&apos;image, LARGEURxHAUTEUR.</source>
        <translation>Largest size of the picture, WIDTHxHEIGHT.</translation>
    </message>
    <message>
        <source>Couleur posée sous les parties transparentes, #rrggbb.</source>
        <translation>Colour laid under the transparent parts, #rrggbb.</translation>
    </message>
    <message>
        <source>Langue des raisons données : fr ou en.</source>
        <translation>Language of the reasons given: fr or en.</translation>
    </message>
    <message>
        <source>kavconvertit : donnez --image FICHIER ou --son FICHIER.
</source>
        <translation>kavconvertit: give --image FILE or --son FILE.
</translation>
    </message>
    <message>
        <source>kavconvertit : --cadre LARGEURxHAUTEUR.
</source>
        <translation>kavconvertit: --cadre WIDTHxHEIGHT.
</translation>
    </message>
    <message>
        <source>kavconvertit : --fond #rrggbb.
</source>
        <translation>kavconvertit: --fond #rrggbb.
</translation>
    </message>
    <message>
        <source>fichier illisible</source>
        <translation>unreadable file</translation>
    </message>
</context>
</TS>

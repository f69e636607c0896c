<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Minimise the window to the task bar</source>
        <translation>Réduire la fenêtre dans la barre des tâches</translation>
    </message>
    <message>
        <source>Play list</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>The loaded media files; a click opens one</source>
        <translation>Les fichiers multimédias chargés&#x202f;; un clic en ouvre un</translation>
    </message>
    <message>
        <source>Load media files</source>
        <translation>Charger des fichiers multimédias</translation>
    </message>
    <message>
        <source>Pick media files; the first plays at once</source>
        <translation>Choisir des fichiers multimédias&#x202f;; le premier est lu aussitôt</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Play, Pause and Stop</source>
        <translation>Lecture, Pause et Arrêt</translation>
    </message>
    <message>
        <source>Loop the play list</source>
        <translation>Lire la liste de lecture en boucle</translation>
    </message>
    <message>
        <source>Play the list once through or in a loop</source>
        <translation>Lire la liste une seule fois ou en boucle</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>The file playing</source>
        <translation>Le fichier en cours de lecture</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Fermer le programme</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <source>Start the program at each log-on</source>
        <translation>Démarrer le programme à chaque ouverture de session</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Annuler auto</translation>
    </message>
    <message>
        <source>No longer start the program at log-on</source>
        <translation>Ne plus démarrer le programme à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>The weekday a double-clicked play list entry is assigned to</source>
        <translation>Le jour auquel est attribuée l&apos;entrée de la liste de lecture double-cliquée</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Audible même en sourdine</translation>
    </message>
    <message>
        <source>At log-on, unmute the output and raise it to the lowest volume for the morning song, and give the volume back afterwards</source>
        <translation>À l&apos;ouverture de session, réactiver le son de la sortie et le monter au volume minimal pour le morceau du matin, puis rétablir le volume d&apos;origine</translation>
    </message>
    <message>
        <source>Lowest volume for the morning song</source>
        <translation>Volume minimal pour le morceau du matin</translation>
    </message>
    <message>
        <source>In percent of the output&apos;s volume</source>
        <translation>En pourcentage du volume de la sortie</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Fondu d&apos;entrée du morceau du matin</translation>
    </message>
    <message>
        <source>The morning song rises from silence over five seconds</source>
        <translation>Le morceau du matin monte du silence en cinq secondes</translation>
    </message>
    <message>
        <source>Greet me also when I come back to the computer</source>
        <translation>Me saluer aussi à mon retour devant l&apos;ordinateur</translation>
    </message>
    <message>
        <source>On the first return each day, waking the computer or unlocking the screen, play today&apos;s song as at log-on</source>
        <translation>Au premier retour de la journée, au réveil de l&apos;ordinateur ou au déverrouillage de l&apos;écran, lire le morceau du jour comme à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Voir la liste</translation>
    </message>
    <message>
        <source>Show the weekday list</source>
        <translation>Afficher la liste des jours</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Liste des jours</translation>
    </message>
    <message>
        <source>A double-click hides it</source>
        <translation>Un double-clic la masque</translation>
    </message>
    <message>
        <source>Show the usage text</source>
        <translation>Afficher le mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Hide the usage text</source>
        <translation>Masquer le mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Show the File, Setup and Help pages</source>
        <translation>Afficher les pages Fichier, Réglages et Aide</translation>
    </message>
    <message>
        <source>Music list</source>
        <translation>Liste de musique</translation>
    </message>
    <message>
        <source>Show the play list</source>
        <translation>Afficher la liste de lecture</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where the file plays; a move seeks</source>
        <translation>Où en est la lecture&#x202f;; un déplacement y saute</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sourdine</translation>
    </message>
    <message>
        <source>Mute the sound, or sound it again</source>
        <translation>Mettre le son en sourdine, ou le rétablir</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Monter le volume</translation>
    </message>
    <message>
        <source>Motto</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Play the file from where it stands</source>
        <translation>Lire le fichier à partir de l&apos;endroit où il en est</translation>
    </message>
    <message>
        <source>Pause the file, or resume it</source>
        <translation>Mettre le fichier en pause, ou reprendre</translation>
    </message>
    <message>
        <source>Stop the file where it stands</source>
        <translation>Arrêter le fichier là où il en est</translation>
    </message>
    <message>
        <source>The output&apos;s volume in percent</source>
        <translation>Le volume de la sortie en pourcentage</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>分配内存失败！</source>
        <translation>Échec de l&apos;allocation de mémoire&#x202f;!</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Auto run setup successful!</source>
        <translation>Démarrage automatique activé&#x202f;!</translation>
    </message>
    <message>
        <source>Setup info</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Auto run have canceled!</source>
        <translation>Démarrage automatique annulé&#x202f;!</translation>
    </message>
    <message>
        <source>The greeting on return needs %1, which is not beside the program.</source>
        <translation>Le salut au retour a besoin de %1, qui ne se trouve pas à côté du programme.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Could not save the weekday list %1: %2. The old list stays as it was.</source>
        <translation>Impossible d&apos;enregistrer la liste des jours %1&#xa0;: %2. L&apos;ancienne liste reste telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Liste des jours</translation>
    </message>
    <message>
        <source>The song of today is lost!</source>
        <translation>Le morceau du jour est introuvable&#x202f;!</translation>
    </message>
    <message>
        <source>Please select and DoubleClick</source>
        <translation>Veuillez choisir un fichier et double-cliquer</translation>
    </message>
    <message>
        <source>Setup weekindicator</source>
        <translation>Réglage du jour</translation>
    </message>
    <message>
        <source>This file&apos;s name holds a line break, which the weekday list cannot hold, so it was not assigned to the day. The list stays as it was.</source>
        <translation>Le nom de ce fichier contient un saut de ligne, que la liste des jours ne peut pas contenir&#x202f;; il n&apos;a donc pas été attribué au jour. La liste reste telle qu&apos;elle était.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;enregistrer les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Index de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Aucun périphérique multimédia n&apos;est ouvert</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Code d&apos;erreur inconnu</translation>
    </message>
    <message>
        <source>The media engine could not start: %1</source>
        <translation>Le moteur multimédia n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>The media file did not open in time.</source>
        <translation>Le fichier multimédia ne s&apos;est pas ouvert à temps.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The media engine lacks a part this file needs: %1.</source>
        <translation>Il manque au moteur multimédia un composant dont ce fichier a besoin&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The media engine has no playbin element.</source>
        <translation>Le moteur multimédia n&apos;a pas d&apos;élément «&#xa0;playbin&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>an entry holds a line break</source>
        <translation>une entrée contient un saut de ligne</translation>
    </message>
</context>
<context>
    <name>FileUri</name>
    <message>
        <source>%1 is not a local file; only files on this computer can be played.</source>
        <translation>%1 n&apos;est pas un fichier local&#x202f;; seuls les fichiers de cet ordinateur peuvent être lus.</translation>
    </message>
    <message>
        <source>%1 names a file on another computer (%2); only files on this computer can be played.</source>
        <translation>%1 désigne un fichier sur un autre ordinateur (%2)&#x202f;; seuls les fichiers de cet ordinateur peuvent être lus.</translation>
    </message>
    <message>
        <source>%1 is not a well-formed file: URI.</source>
        <translation>%1 n&apos;est pas une URI file: bien formée.</translation>
    </message>
    <message>
        <source>An empty argument names no file.</source>
        <translation>Un argument vide ne désigne aucun fichier.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Station</source>
        <translation>État</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>MusicList</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Annuler auto</translation>
    </message>
    <message>
        <source>WeekIndicator</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Audible même en sourdine</translation>
    </message>
    <message>
        <source>Lowest volume, %</source>
        <translation>Volume min., %</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Fondu d&apos;entrée du morceau du matin</translation>
    </message>
    <message>
        <source>Greet me also when I come back
to the computer</source>
        <translation>Me saluer aussi à mon retour
devant l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Voir la liste</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>   Give you happiness everymorning.</source>
        <translation>   Du bonheur chaque matin.</translation>
    </message>
    <message>
        <source> Looping... </source>
        <translation> En boucle... </translation>
    </message>
    <message>
        <source> One Off... </source>
        <translation> Une fois... </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage:</source>
        <translation>Mode d&apos;emploi&#xa0;:</translation>
    </message>
    <message>
        <source>1\ Load some Media files,</source>
        <translation>1\ Chargez des fichiers multimédias,</translation>
    </message>
    <message>
        <source>   and select the weekday in the</source>
        <translation>   choisissez le jour dans la</translation>
    </message>
    <message>
        <source>   combox &quot;WeekIndicator&quot;,</source>
        <translation>   liste «&#x202f;Jour&#x202f;», puis</translation>
    </message>
    <message>
        <source>   then DblClick ont the file you</source>
        <translation>   double-cliquez sur le fichier</translation>
    </message>
    <message>
        <source>   want to setup it to auto play </source>
        <translation>   qui doit être lu automatiquement</translation>
    </message>
    <message>
        <source>   on the day.</source>
        <translation>   ce jour-là.</translation>
    </message>
    <message>
        <source>2\ If you run the program not while</source>
        <translation>2\ Lancé autrement qu’au démarrage</translation>
    </message>
    <message>
        <source>   your System start, you can use it</source>
        <translation>   du système, le programme sert</translation>
    </message>
    <message>
        <source>   as common player.</source>
        <translation>   de lecteur ordinaire.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Touches&#xa0;:</translation>
    </message>
    <message>
        <source>   Space      play / pause</source>
        <translation>   Espace     lecture / pause</translation>
    </message>
    <message>
        <source>   S          stop</source>
        <translation>   S          arrêt</translation>
    </message>
    <message>
        <source>   Left Right seek 5 s (Shift: 30 s)</source>
        <translation>   Gauche Droite ±5 s (Maj&#xa0;: 30 s)</translation>
    </message>
    <message>
        <source>   Up Down    volume (also + -)</source>
        <translation>   Haut Bas   volume (aussi + -)</translation>
    </message>
    <message>
        <source>   M          mute</source>
        <translation>   M          sourdine</translation>
    </message>
    <message>
        <source>   L          loop the list or not</source>
        <translation>   L          boucle ou non</translation>
    </message>
    <message>
        <source>   O, Ctrl+O  load media files</source>
        <translation>   O, Ctrl+O  charger des médias</translation>
    </message>
    <message>
        <source>   Ctrl+Q     exit</source>
        <translation>   Ctrl+Q     quitter</translation>
    </message>
    <message>
        <source>   Esc        minimise</source>
        <translation>   Échap      réduire</translation>
    </message>
    <message>
        <source>   Tab        next control; Space or</source>
        <translation>   Tab        élément suivant&#x202f;;</translation>
    </message>
    <message>
        <source>              Enter presses it</source>
        <translation>              Espace/Entrée l&apos;active</translation>
    </message>
</context>
<context>
    <name>LogOnEntry</name>
    <message>
        <source>Aubade return greeting</source>
        <translation>Aubade – accueil au retour</translation>
    </message>
    <message>
        <source>Plays today&apos;s song on the first return to the computer each day</source>
        <translation>Joue le morceau du jour à votre premier retour devant l&apos;ordinateur de la journée</translation>
    </message>
    <message>
        <source>Plays today&apos;s song at log-on</source>
        <translation>Joue le morceau du jour à l&apos;ouverture de session</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Not ready</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Seeking</source>
        <translation>Saut</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
</context>
<context>
    <name>OpenDialog1</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Voice files (*.wav)</source>
        <translation>Fichiers audio (*.wav)</translation>
    </message>
    <message>
        <source>Midi files (*.mid)</source>
        <translation>Fichiers MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Avi files (*.avi)</source>
        <translation>Fichiers AVI (*.avi)</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>Choisir des fichiers multimédias</translation>
    </message>
</context>
</TS>

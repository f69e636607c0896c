<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Minimise the window to the task bar</source>
        <translation>Das Fenster in die Taskleiste minimieren</translation>
    </message>
    <message>
        <source>Play list</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>The loaded media files; a click opens one</source>
        <translation>Die geladenen Mediendateien; ein Klick öffnet eine</translation>
    </message>
    <message>
        <source>Load media files</source>
        <translation>Mediendateien laden</translation>
    </message>
    <message>
        <source>Pick media files; the first plays at once</source>
        <translation>Mediendateien wählen; die erste wird sofort wiedergegeben</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Play, Pause and Stop</source>
        <translation>Wiedergabe, Pause und Stopp</translation>
    </message>
    <message>
        <source>Loop the play list</source>
        <translation>Wiedergabeliste wiederholen</translation>
    </message>
    <message>
        <source>Play the list once through or in a loop</source>
        <translation>Die Liste einmal oder wiederholt wiedergeben</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The file playing</source>
        <translation>Die laufende Datei</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Das Programm schließen</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Start the program at each log-on</source>
        <translation>Das Programm bei jeder Anmeldung starten</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Autostart aus</translation>
    </message>
    <message>
        <source>No longer start the program at log-on</source>
        <translation>Das Programm nicht mehr bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>The weekday a double-clicked play list entry is assigned to</source>
        <translation>Der Wochentag, dem ein doppelt geklickter Eintrag der Wiedergabeliste zugeordnet wird</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Auch stumm geschaltet hörbar</translation>
    </message>
    <message>
        <source>At log-on, unmute the output and raise it to the lowest volume for the morning song, and give the volume back afterwards</source>
        <translation>Bei der Anmeldung die Stummschaltung der Ausgabe aufheben, sie auf die Mindestlautstärke für das Morgenlied anheben und die Lautstärke danach zurückgeben</translation>
    </message>
    <message>
        <source>Lowest volume for the morning song</source>
        <translation>Mindestlautstärke für das Morgenlied</translation>
    </message>
    <message>
        <source>In percent of the output&apos;s volume</source>
        <translation>In Prozent der Lautstärke der Ausgabe</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Morgenlied einblenden</translation>
    </message>
    <message>
        <source>The morning song rises from silence over five seconds</source>
        <translation>Das Morgenlied steigt in fünf Sekunden aus der Stille an</translation>
    </message>
    <message>
        <source>Greet me also when I come back to the computer</source>
        <translation>Auch grüßen, wenn ich an den Computer zurückkehre</translation>
    </message>
    <message>
        <source>On the first return each day, waking the computer or unlocking the screen, play today&apos;s song as at log-on</source>
        <translation>Bei der ersten Rückkehr des Tages, beim Aufwecken des Computers oder Entsperren des Bildschirms, das Lied des Tages wie bei der Anmeldung wiedergeben</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Liste zeigen</translation>
    </message>
    <message>
        <source>Show the weekday list</source>
        <translation>Die Wochentagsliste zeigen</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Wochentagsliste</translation>
    </message>
    <message>
        <source>A double-click hides it</source>
        <translation>Ein Doppelklick blendet sie aus</translation>
    </message>
    <message>
        <source>Show the usage text</source>
        <translation>Die Anleitung zeigen</translation>
    </message>
    <message>
        <source>Hide the usage text</source>
        <translation>Die Anleitung ausblenden</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Show the File, Setup and Help pages</source>
        <translation>Die Seiten Datei, Einstellungen und Hilfe zeigen</translation>
    </message>
    <message>
        <source>Music list</source>
        <translation>Musikliste</translation>
    </message>
    <message>
        <source>Show the play list</source>
        <translation>Die Wiedergabeliste zeigen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where the file plays; a move seeks</source>
        <translation>Wo die Wiedergabe gerade steht; Verschieben springt dorthin</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Mute the sound, or sound it again</source>
        <translation>Den Ton stumm schalten oder wieder einschalten</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Motto</source>
        <translation>Motto</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play the file from where it stands</source>
        <translation>Die Datei ab der aktuellen Stelle wiedergeben</translation>
    </message>
    <message>
        <source>Pause the file, or resume it</source>
        <translation>Die Datei pausieren oder fortsetzen</translation>
    </message>
    <message>
        <source>Stop the file where it stands</source>
        <translation>Die Datei an der aktuellen Stelle stoppen</translation>
    </message>
    <message>
        <source>The output&apos;s volume in percent</source>
        <translation>Die Lautstärke der Ausgabe in Prozent</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>分配内存失败！</source>
        <translation>Speicher konnte nicht reserviert werden!</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Auto run setup successful!</source>
        <translation>Autostart eingerichtet!</translation>
    </message>
    <message>
        <source>Setup info</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Auto run have canceled!</source>
        <translation>Autostart aufgehoben!</translation>
    </message>
    <message>
        <source>The greeting on return needs %1, which is not beside the program.</source>
        <translation>Der Gruß bei der Rückkehr braucht %1, das nicht neben dem Programm liegt.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Could not save the weekday list %1: %2. The old list stays as it was.</source>
        <translation>Die Wochentagsliste %1 konnte nicht gespeichert werden: %2. Die alte Liste bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Wochentagsliste</translation>
    </message>
    <message>
        <source>The song of today is lost!</source>
        <translation>Das Lied des Tages fehlt!</translation>
    </message>
    <message>
        <source>Please select and DoubleClick</source>
        <translation>Bitte eine Datei wählen und doppelt klicken</translation>
    </message>
    <message>
        <source>Setup weekindicator</source>
        <translation>Wochentag einrichten</translation>
    </message>
    <message>
        <source>This file&apos;s name holds a line break, which the weekday list cannot hold, so it was not assigned to the day. The list stays as it was.</source>
        <translation>Der Name dieser Datei enthält einen Zeilenumbruch, den die Wochentagsliste nicht aufnehmen kann; sie wurde dem Tag daher nicht zugeordnet. Die Liste bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Kein Mediengerät geöffnet</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Unbekannter Fehlercode</translation>
    </message>
    <message>
        <source>The media engine could not start: %1</source>
        <translation>Die Medien-Engine konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>The media file did not open in time.</source>
        <translation>Die Mediendatei wurde nicht rechtzeitig geöffnet.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The media engine lacks a part this file needs: %1.</source>
        <translation>Der Medien-Engine fehlt eine Komponente, die diese Datei braucht: %1.</translation>
    </message>
    <message>
        <source>The media engine has no playbin element.</source>
        <translation>Der Medien-Engine fehlt das Element „playbin“.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>an entry holds a line break</source>
        <translation>ein Eintrag enthält einen Zeilenumbruch</translation>
    </message>
</context>
<context>
    <name>FileUri</name>
    <message>
        <source>%1 is not a local file; only files on this computer can be played.</source>
        <translation>%1 ist keine lokale Datei; nur Dateien auf diesem Computer können wiedergegeben werden.</translation>
    </message>
    <message>
        <source>%1 names a file on another computer (%2); only files on this computer can be played.</source>
        <translation>%1 nennt eine Datei auf einem anderen Computer (%2); nur Dateien auf diesem Computer können wiedergegeben werden.</translation>
    </message>
    <message>
        <source>%1 is not a well-formed file: URI.</source>
        <translation>%1 ist keine gültige file:-URI.</translation>
    </message>
    <message>
        <source>An empty argument names no file.</source>
        <translation>Ein leeres Argument nennt keine Datei.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Station</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>MusicList</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Autostart aus</translation>
    </message>
    <message>
        <source>WeekIndicator</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Auch stumm geschaltet hörbar</translation>
    </message>
    <message>
        <source>Lowest volume, %</source>
        <translation>Mindestlautst., %</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Morgenlied einblenden</translation>
    </message>
    <message>
        <source>Greet me also when I come back
to the computer</source>
        <translation>Auch grüßen, wenn ich an den
Computer zurückkehre</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Liste zeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>   Give you happiness everymorning.</source>
        <translation>   Jeden Morgen ein Stück Glück.</translation>
    </message>
    <message>
        <source> Looping... </source>
        <translation> Wiederholen... </translation>
    </message>
    <message>
        <source> One Off... </source>
        <translation> Einmal... </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage:</source>
        <translation>Anleitung:</translation>
    </message>
    <message>
        <source>1\ Load some Media files,</source>
        <translation>1\ Laden Sie einige Mediendateien,</translation>
    </message>
    <message>
        <source>   and select the weekday in the</source>
        <translation>   wählen Sie den Wochentag im</translation>
    </message>
    <message>
        <source>   combox &quot;WeekIndicator&quot;,</source>
        <translation>   Feld „Wochentag“ und</translation>
    </message>
    <message>
        <source>   then DblClick ont the file you</source>
        <translation>   doppelklicken Sie dann auf die</translation>
    </message>
    <message>
        <source>   want to setup it to auto play </source>
        <translation>   Datei, die an diesem Tag</translation>
    </message>
    <message>
        <source>   on the day.</source>
        <translation>   automatisch wiedergegeben werden soll.</translation>
    </message>
    <message>
        <source>2\ If you run the program not while</source>
        <translation>2\ Starten Sie das Programm nicht</translation>
    </message>
    <message>
        <source>   your System start, you can use it</source>
        <translation>   beim Systemstart, können Sie es</translation>
    </message>
    <message>
        <source>   as common player.</source>
        <translation>   als normalen Player nutzen.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>   Space      play / pause</source>
        <translation>   Leertaste  Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>   S          stop</source>
        <translation>   S          Stopp</translation>
    </message>
    <message>
        <source>   Left Right seek 5 s (Shift: 30 s)</source>
        <translation>   Links Rechts ±5 s (Umschalt: 30 s)</translation>
    </message>
    <message>
        <source>   Up Down    volume (also + -)</source>
        <translation>   Hoch Herunter Lautstärke (auch + -)</translation>
    </message>
    <message>
        <source>   M          mute</source>
        <translation>   M          stumm</translation>
    </message>
    <message>
        <source>   L          loop the list or not</source>
        <translation>   L          Wiederholen an/aus</translation>
    </message>
    <message>
        <source>   O, Ctrl+O  load media files</source>
        <translation>   O, Strg+O  Mediendateien laden</translation>
    </message>
    <message>
        <source>   Ctrl+Q     exit</source>
        <translation>   Strg+Q     beenden</translation>
    </message>
    <message>
        <source>   Esc        minimise</source>
        <translation>   Esc        minimieren</translation>
    </message>
    <message>
        <source>   Tab        next control; Space or</source>
        <translation>   Tab        nächstes Element;</translation>
    </message>
    <message>
        <source>              Enter presses it</source>
        <translation>              Leertaste oder Enter drückt es</translation>
    </message>
</context>
<context>
    <name>LogOnEntry</name>
    <message>
        <source>Aubade return greeting</source>
        <translation>Aubade – Begrüßung bei der Rückkehr</translation>
    </message>
    <message>
        <source>Plays today&apos;s song on the first return to the computer each day</source>
        <translation>Spielt das Lied des Tages, wenn Sie am Tag zum ersten Mal an den Computer zurückkehren</translation>
    </message>
    <message>
        <source>Plays today&apos;s song at log-on</source>
        <translation>Spielt das Lied des Tages bei der Anmeldung</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Not ready</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spielt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufn.</translation>
    </message>
    <message>
        <source>Seeking</source>
        <translation>Springt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
</context>
<context>
    <name>OpenDialog1</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Voice files (*.wav)</source>
        <translation>Audiodateien (*.wav)</translation>
    </message>
    <message>
        <source>Midi files (*.mid)</source>
        <translation>MIDI-Dateien (*.mid)</translation>
    </message>
    <message>
        <source>Avi files (*.avi)</source>
        <translation>AVI-Dateien (*.avi)</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>Mediendateien wählen</translation>
    </message>
</context>
</TS>

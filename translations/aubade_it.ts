<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Minimise</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>Minimise the window to the task bar</source>
        <translation>Minimizza la finestra nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>Play list</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>The loaded media files; a click opens one</source>
        <translation>I file multimediali caricati; un clic ne apre uno</translation>
    </message>
    <message>
        <source>Load media files</source>
        <translation>Carica file multimediali</translation>
    </message>
    <message>
        <source>Pick media files; the first plays at once</source>
        <translation>Scegli file multimediali; il primo parte subito</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Play, Pause and Stop</source>
        <translation>Riproduci, Pausa e Ferma</translation>
    </message>
    <message>
        <source>Loop the play list</source>
        <translation>Ripeti la playlist</translation>
    </message>
    <message>
        <source>Play the list once through or in a loop</source>
        <translation>Riproduci la playlist una volta o a ripetizione</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>The file playing</source>
        <translation>Il file in riproduzione</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Avvio auto</translation>
    </message>
    <message>
        <source>Start the program at each log-on</source>
        <translation>Avvia il programma a ogni accesso</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Annulla auto</translation>
    </message>
    <message>
        <source>No longer start the program at log-on</source>
        <translation>Non avviare più il programma all&apos;accesso</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Giorno della settimana</translation>
    </message>
    <message>
        <source>The weekday a double-clicked play list entry is assigned to</source>
        <translation>Il giorno a cui viene assegnata la voce della playlist cliccata due volte</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Udibile anche se muto</translation>
    </message>
    <message>
        <source>At log-on, unmute the output and raise it to the lowest volume for the morning song, and give the volume back afterwards</source>
        <translation>All&apos;accesso, togli il muto all&apos;uscita, alzala al volume minimo per il brano del mattino e poi ripristina il volume</translation>
    </message>
    <message>
        <source>Lowest volume for the morning song</source>
        <translation>Volume minimo per il brano del mattino</translation>
    </message>
    <message>
        <source>In percent of the output&apos;s volume</source>
        <translation>In percentuale del volume dell&apos;uscita</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Dissolvenza in entrata del brano del mattino</translation>
    </message>
    <message>
        <source>The morning song rises from silence over five seconds</source>
        <translation>Il brano del mattino sale dal silenzio in cinque secondi</translation>
    </message>
    <message>
        <source>Greet me also when I come back to the computer</source>
        <translation>Salutami anche quando torno al computer</translation>
    </message>
    <message>
        <source>On the first return each day, waking the computer or unlocking the screen, play today&apos;s song as at log-on</source>
        <translation>Al primo ritorno di ogni giorno, risvegliando il computer o sbloccando lo schermo, riproduci il brano del giorno come all&apos;accesso</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Vedi l&apos;elenco</translation>
    </message>
    <message>
        <source>Show the weekday list</source>
        <translation>Mostra l&apos;elenco dei giorni</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Elenco dei giorni</translation>
    </message>
    <message>
        <source>A double-click hides it</source>
        <translation>Un doppio clic lo nasconde</translation>
    </message>
    <message>
        <source>Show the usage text</source>
        <translation>Mostra le istruzioni</translation>
    </message>
    <message>
        <source>Hide the usage text</source>
        <translation>Nascondi le istruzioni</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>Show the File, Setup and Help pages</source>
        <translation>Mostra le pagine File, Impostazioni e Aiuto</translation>
    </message>
    <message>
        <source>Music list</source>
        <translation>Elenco musica</translation>
    </message>
    <message>
        <source>Show the play list</source>
        <translation>Mostra la playlist</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Where the file plays; a move seeks</source>
        <translation>Il punto di riproduzione; spostarlo salta lì</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Mute the sound, or sound it again</source>
        <translation>Attiva o disattiva il muto</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Abbassa volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Alza volume</translation>
    </message>
    <message>
        <source>Motto</source>
        <translation>Motto</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Play the file from where it stands</source>
        <translation>Riproduci il file dal punto in cui si trova</translation>
    </message>
    <message>
        <source>Pause the file, or resume it</source>
        <translation>Metti in pausa il file o riprendilo</translation>
    </message>
    <message>
        <source>Stop the file where it stands</source>
        <translation>Ferma il file nel punto in cui si trova</translation>
    </message>
    <message>
        <source>The output&apos;s volume in percent</source>
        <translation>Il volume dell&apos;uscita in percentuale</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>分配内存失败！</source>
        <translation>Allocazione della memoria non riuscita!</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Auto run setup successful!</source>
        <translation>Avvio automatico attivato!</translation>
    </message>
    <message>
        <source>Setup info</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Auto run have canceled!</source>
        <translation>Avvio automatico annullato!</translation>
    </message>
    <message>
        <source>The greeting on return needs %1, which is not beside the program.</source>
        <translation>Il saluto al ritorno richiede %1, che non si trova accanto al programma.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Could not save the weekday list %1: %2. The old list stays as it was.</source>
        <translation>Impossibile salvare l&apos;elenco dei giorni %1: %2. Il vecchio elenco resta com&apos;era.</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Elenco dei giorni</translation>
    </message>
    <message>
        <source>The song of today is lost!</source>
        <translation>Il brano di oggi non si trova!</translation>
    </message>
    <message>
        <source>Please select and DoubleClick</source>
        <translation>Scegli un file e fai doppio clic</translation>
    </message>
    <message>
        <source>Setup weekindicator</source>
        <translation>Impostazione del giorno</translation>
    </message>
    <message>
        <source>This file&apos;s name holds a line break, which the weekday list cannot hold, so it was not assigned to the day. The list stays as it was.</source>
        <translation>Il nome di questo file contiene un a capo, che l&apos;elenco dei giorni non può contenere, quindi non è stato assegnato al giorno. L&apos;elenco resta com&apos;era.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile salvare i dati di «%1»</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice dell&apos;elenco fuori dai limiti (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nessun dispositivo multimediale aperto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Codice di errore sconosciuto</translation>
    </message>
    <message>
        <source>The media engine could not start: %1</source>
        <translation>Impossibile avviare il motore multimediale: %1</translation>
    </message>
    <message>
        <source>The media file did not open in time.</source>
        <translation>Il file multimediale non si è aperto in tempo.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The media engine lacks a part this file needs: %1.</source>
        <translation>Al motore multimediale manca un componente necessario a questo file: %1.</translation>
    </message>
    <message>
        <source>The media engine has no playbin element.</source>
        <translation>Il motore multimediale non ha l&apos;elemento «playbin».</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>an entry holds a line break</source>
        <translation>una voce contiene un a capo</translation>
    </message>
</context>
<context>
    <name>FileUri</name>
    <message>
        <source>%1 is not a local file; only files on this computer can be played.</source>
        <translation>%1 non è un file locale; si possono riprodurre solo file di questo computer.</translation>
    </message>
    <message>
        <source>%1 names a file on another computer (%2); only files on this computer can be played.</source>
        <translation>%1 indica un file su un altro computer (%2); si possono riprodurre solo file di questo computer.</translation>
    </message>
    <message>
        <source>%1 is not a well-formed file: URI.</source>
        <translation>%1 non è un URI file: valido.</translation>
    </message>
    <message>
        <source>An empty argument names no file.</source>
        <translation>Un argomento vuoto non indica alcun file.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Station</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>MusicList</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Avvio auto</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Annulla auto</translation>
    </message>
    <message>
        <source>WeekIndicator</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Udibile anche se muto</translation>
    </message>
    <message>
        <source>Lowest volume, %</source>
        <translation>Volume min., %</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Dissolvenza in entrata del brano</translation>
    </message>
    <message>
        <source>Greet me also when I come back
to the computer</source>
        <translation>Salutami anche quando torno
al computer</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Vedi l&apos;elenco</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>   Give you happiness everymorning.</source>
        <translation>   Felicità ogni mattina.</translation>
    </message>
    <message>
        <source> Looping... </source>
        <translation> A ripetizione... </translation>
    </message>
    <message>
        <source> One Off... </source>
        <translation> Una volta... </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage:</source>
        <translation>Istruzioni:</translation>
    </message>
    <message>
        <source>1\ Load some Media files,</source>
        <translation>1\ Carica alcuni file multimediali,</translation>
    </message>
    <message>
        <source>   and select the weekday in the</source>
        <translation>   scegli il giorno nella</translation>
    </message>
    <message>
        <source>   combox &quot;WeekIndicator&quot;,</source>
        <translation>   casella «Giorno», poi fai</translation>
    </message>
    <message>
        <source>   then DblClick ont the file you</source>
        <translation>   doppio clic sul file che deve</translation>
    </message>
    <message>
        <source>   want to setup it to auto play </source>
        <translation>   essere riprodotto da solo</translation>
    </message>
    <message>
        <source>   on the day.</source>
        <translation>   quel giorno.</translation>
    </message>
    <message>
        <source>2\ If you run the program not while</source>
        <translation>2\ Se non lo avvii insieme</translation>
    </message>
    <message>
        <source>   your System start, you can use it</source>
        <translation>   al sistema, puoi usarlo</translation>
    </message>
    <message>
        <source>   as common player.</source>
        <translation>   come un normale lettore.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasti:</translation>
    </message>
    <message>
        <source>   Space      play / pause</source>
        <translation>   Spazio     riproduci / pausa</translation>
    </message>
    <message>
        <source>   S          stop</source>
        <translation>   S          ferma</translation>
    </message>
    <message>
        <source>   Left Right seek 5 s (Shift: 30 s)</source>
        <translation>   Sinistra Destra ±5 s (Maiusc: 30 s)</translation>
    </message>
    <message>
        <source>   Up Down    volume (also + -)</source>
        <translation>   Su Giù     volume (anche + -)</translation>
    </message>
    <message>
        <source>   M          mute</source>
        <translation>   M          muto</translation>
    </message>
    <message>
        <source>   L          loop the list or not</source>
        <translation>   L          ripeti la playlist o no</translation>
    </message>
    <message>
        <source>   O, Ctrl+O  load media files</source>
        <translation>   O, Ctrl+O  carica file multimediali</translation>
    </message>
    <message>
        <source>   Ctrl+Q     exit</source>
        <translation>   Ctrl+Q     esci</translation>
    </message>
    <message>
        <source>   Esc        minimise</source>
        <translation>   Esc        minimizza</translation>
    </message>
    <message>
        <source>   Tab        next control; Space or</source>
        <translation>   Tab        controllo successivo;</translation>
    </message>
    <message>
        <source>              Enter presses it</source>
        <translation>              Spazio/Invio lo preme</translation>
    </message>
</context>
<context>
    <name>LogOnEntry</name>
    <message>
        <source>Aubade return greeting</source>
        <translation>Aubade – saluto al ritorno</translation>
    </message>
    <message>
        <source>Plays today&apos;s song on the first return to the computer each day</source>
        <translation>Riproduce il brano del giorno al primo ritorno al computer di ogni giorno</translation>
    </message>
    <message>
        <source>Plays today&apos;s song at log-on</source>
        <translation>Riproduce il brano del giorno all&apos;accesso</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Not ready</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Suona</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Reg.</translation>
    </message>
    <message>
        <source>Seeking</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
</context>
<context>
    <name>OpenDialog1</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Voice files (*.wav)</source>
        <translation>File audio (*.wav)</translation>
    </message>
    <message>
        <source>Midi files (*.mid)</source>
        <translation>File MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Avi files (*.avi)</source>
        <translation>File AVI (*.avi)</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>Scegli file multimediali</translation>
    </message>
</context>
</TS>

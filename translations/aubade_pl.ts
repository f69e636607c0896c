<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Minimise the window to the task bar</source>
        <translation>Minimalizuj okno do paska zadań</translation>
    </message>
    <message>
        <source>Play list</source>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>The loaded media files; a click opens one</source>
        <translation>Wczytane pliki multimedialne; kliknięcie otwiera plik</translation>
    </message>
    <message>
        <source>Load media files</source>
        <translation>Wczytaj pliki multimedialne</translation>
    </message>
    <message>
        <source>Pick media files; the first plays at once</source>
        <translation>Wybierz pliki multimedialne; pierwszy zostanie od razu odtworzony</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Play, Pause and Stop</source>
        <translation>Odtwórz, Wstrzymaj i Zatrzymaj</translation>
    </message>
    <message>
        <source>Loop the play list</source>
        <translation>Zapętl listę odtwarzania</translation>
    </message>
    <message>
        <source>Play the list once through or in a loop</source>
        <translation>Odtwarzaj listę raz lub w pętli</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>The file playing</source>
        <translation>Odtwarzany plik</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Start the program at each log-on</source>
        <translation>Uruchamiaj program przy każdym logowaniu</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Bez autostartu</translation>
    </message>
    <message>
        <source>No longer start the program at log-on</source>
        <translation>Nie uruchamiaj już programu przy logowaniu</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Dzień tygodnia</translation>
    </message>
    <message>
        <source>The weekday a double-clicked play list entry is assigned to</source>
        <translation>Dzień tygodnia, do którego trafia dwukrotnie kliknięta pozycja listy odtwarzania</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Słychać mimo wyciszenia</translation>
    </message>
    <message>
        <source>At log-on, unmute the output and raise it to the lowest volume for the morning song, and give the volume back afterwards</source>
        <translation>Przy logowaniu wyłącz wyciszenie wyjścia i podnieś je do najniższej głośności porannego utworu, a potem przywróć głośność</translation>
    </message>
    <message>
        <source>Lowest volume for the morning song</source>
        <translation>Najniższa głośność porannego utworu</translation>
    </message>
    <message>
        <source>In percent of the output&apos;s volume</source>
        <translation>W procentach głośności wyjścia</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Płynnie podgłaśniaj utwór</translation>
    </message>
    <message>
        <source>The morning song rises from silence over five seconds</source>
        <translation>Poranny utwór narasta od ciszy przez pięć sekund</translation>
    </message>
    <message>
        <source>Greet me also when I come back to the computer</source>
        <translation>Witaj mnie też, gdy wracam do komputera</translation>
    </message>
    <message>
        <source>On the first return each day, waking the computer or unlocking the screen, play today&apos;s song as at log-on</source>
        <translation>Przy pierwszym powrocie danego dnia, po wybudzeniu komputera lub odblokowaniu ekranu, odtwórz dzisiejszy utwór jak przy logowaniu</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Pokaż listę</translation>
    </message>
    <message>
        <source>Show the weekday list</source>
        <translation>Pokaż listę dni tygodnia</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Lista dni</translation>
    </message>
    <message>
        <source>A double-click hides it</source>
        <translation>Dwukrotne kliknięcie ją ukrywa</translation>
    </message>
    <message>
        <source>Show the usage text</source>
        <translation>Pokaż instrukcję</translation>
    </message>
    <message>
        <source>Hide the usage text</source>
        <translation>Ukryj instrukcję</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>Show the File, Setup and Help pages</source>
        <translation>Pokaż strony Plik, Ustawienia i Pomoc</translation>
    </message>
    <message>
        <source>Music list</source>
        <translation>Lista muzyki</translation>
    </message>
    <message>
        <source>Show the play list</source>
        <translation>Pokaż listę odtwarzania</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Where the file plays; a move seeks</source>
        <translation>Miejsce odtwarzania; przesunięcie przeskakuje</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Mute the sound, or sound it again</source>
        <translation>Wycisz dźwięk lub włącz go ponownie</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Głośniej</translation>
    </message>
    <message>
        <source>Motto</source>
        <translation>Motto</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Play the file from where it stands</source>
        <translation>Odtwórz plik od miejsca, w którym jest</translation>
    </message>
    <message>
        <source>Pause the file, or resume it</source>
        <translation>Wstrzymaj plik lub go wznów</translation>
    </message>
    <message>
        <source>Stop the file where it stands</source>
        <translation>Zatrzymaj plik w miejscu, w którym jest</translation>
    </message>
    <message>
        <source>The output&apos;s volume in percent</source>
        <translation>Głośność wyjścia w procentach</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>分配内存失败！</source>
        <translation>Nie udało się przydzielić pamięci!</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Auto run setup successful!</source>
        <translation>Autostart włączony!</translation>
    </message>
    <message>
        <source>Setup info</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Auto run have canceled!</source>
        <translation>Autostart wyłączony!</translation>
    </message>
    <message>
        <source>The greeting on return needs %1, which is not beside the program.</source>
        <translation>Powitanie po powrocie wymaga %1, którego nie ma obok programu.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Could not save the weekday list %1: %2. The old list stays as it was.</source>
        <translation>Nie udało się zapisać listy dni %1: %2. Stara lista pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Lista dni</translation>
    </message>
    <message>
        <source>The song of today is lost!</source>
        <translation>Nie ma dzisiejszego utworu!</translation>
    </message>
    <message>
        <source>Please select and DoubleClick</source>
        <translation>Wybierz plik i kliknij dwukrotnie</translation>
    </message>
    <message>
        <source>Setup weekindicator</source>
        <translation>Ustawienie dnia</translation>
    </message>
    <message>
        <source>This file&apos;s name holds a line break, which the weekday list cannot hold, so it was not assigned to the day. The list stays as it was.</source>
        <translation>Nazwa tego pliku zawiera znak nowego wiersza, którego lista dni nie może przechować, więc nie przypisano go do dnia. Lista pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie można zapisać danych „%1”</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indeks listy poza zakresem (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Brak otwartego urządzenia multimedialnego</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Nieznany kod błędu</translation>
    </message>
    <message>
        <source>The media engine could not start: %1</source>
        <translation>Nie można uruchomić silnika multimediów: %1</translation>
    </message>
    <message>
        <source>The media file did not open in time.</source>
        <translation>Plik multimedialny nie otworzył się na czas.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The media engine lacks a part this file needs: %1.</source>
        <translation>W silniku multimediów brakuje składnika potrzebnego do tego pliku: %1.</translation>
    </message>
    <message>
        <source>The media engine has no playbin element.</source>
        <translation>W silniku multimediów brakuje elementu „playbin”.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>an entry holds a line break</source>
        <translation>wpis zawiera znak końca wiersza</translation>
    </message>
</context>
<context>
    <name>FileUri</name>
    <message>
        <source>%1 is not a local file; only files on this computer can be played.</source>
        <translation>%1 nie jest plikiem lokalnym; można odtwarzać tylko pliki z tego komputera.</translation>
    </message>
    <message>
        <source>%1 names a file on another computer (%2); only files on this computer can be played.</source>
        <translation>%1 wskazuje plik na innym komputerze (%2); można odtwarzać tylko pliki z tego komputera.</translation>
    </message>
    <message>
        <source>%1 is not a well-formed file: URI.</source>
        <translation>%1 nie jest poprawnym URI file:.</translation>
    </message>
    <message>
        <source>An empty argument names no file.</source>
        <translation>Pusty argument nie wskazuje żadnego pliku.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Station</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>MusicList</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Bez autostartu</translation>
    </message>
    <message>
        <source>WeekIndicator</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Słychać mimo wyciszenia</translation>
    </message>
    <message>
        <source>Lowest volume, %</source>
        <translation>Min. głośność, %</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Płynnie podgłaśniaj utwór</translation>
    </message>
    <message>
        <source>Greet me also when I come back
to the computer</source>
        <translation>Witaj mnie też, gdy wracam
do komputera</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Pokaż listę</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>   Give you happiness everymorning.</source>
        <translation>   Szczęścia każdego ranka.</translation>
    </message>
    <message>
        <source> Looping... </source>
        <translation> W pętli... </translation>
    </message>
    <message>
        <source> One Off... </source>
        <translation> Jeden raz... </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage:</source>
        <translation>Instrukcja:</translation>
    </message>
    <message>
        <source>1\ Load some Media files,</source>
        <translation>1\ Wczytaj pliki multimedialne,</translation>
    </message>
    <message>
        <source>   and select the weekday in the</source>
        <translation>   wybierz dzień tygodnia w polu</translation>
    </message>
    <message>
        <source>   combox &quot;WeekIndicator&quot;,</source>
        <translation>   „Dzień”, a potem kliknij</translation>
    </message>
    <message>
        <source>   then DblClick ont the file you</source>
        <translation>   dwukrotnie plik, który ma</translation>
    </message>
    <message>
        <source>   want to setup it to auto play </source>
        <translation>   zostać odtworzony automatycznie</translation>
    </message>
    <message>
        <source>   on the day.</source>
        <translation>   tego dnia.</translation>
    </message>
    <message>
        <source>2\ If you run the program not while</source>
        <translation>2\ Uruchomiony nie przy starcie</translation>
    </message>
    <message>
        <source>   your System start, you can use it</source>
        <translation>   systemu program działa</translation>
    </message>
    <message>
        <source>   as common player.</source>
        <translation>   jak zwykły odtwarzacz.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Klawisze:</translation>
    </message>
    <message>
        <source>   Space      play / pause</source>
        <translation>   Spacja     odtwórz / wstrzymaj</translation>
    </message>
    <message>
        <source>   S          stop</source>
        <translation>   S          zatrzymaj</translation>
    </message>
    <message>
        <source>   Left Right seek 5 s (Shift: 30 s)</source>
        <translation>   Lewo Prawo ±5 s (Shift: 30 s)</translation>
    </message>
    <message>
        <source>   Up Down    volume (also + -)</source>
        <translation>   Góra Dół   głośność (też + -)</translation>
    </message>
    <message>
        <source>   M          mute</source>
        <translation>   M          wycisz</translation>
    </message>
    <message>
        <source>   L          loop the list or not</source>
        <translation>   L          zapętlaj listę lub nie</translation>
    </message>
    <message>
        <source>   O, Ctrl+O  load media files</source>
        <translation>   O, Ctrl+O  wczytaj pliki</translation>
    </message>
    <message>
        <source>   Ctrl+Q     exit</source>
        <translation>   Ctrl+Q     zakończ</translation>
    </message>
    <message>
        <source>   Esc        minimise</source>
        <translation>   Esc        minimalizuj</translation>
    </message>
    <message>
        <source>   Tab        next control; Space or</source>
        <translation>   Tab        następna kontrolka;</translation>
    </message>
    <message>
        <source>              Enter presses it</source>
        <translation>              Spacja/Enter ją naciska</translation>
    </message>
</context>
<context>
    <name>LogOnEntry</name>
    <message>
        <source>Aubade return greeting</source>
        <translation>Aubade – powitanie po powrocie</translation>
    </message>
    <message>
        <source>Plays today&apos;s song on the first return to the computer each day</source>
        <translation>Odtwarza dzisiejszy utwór przy pierwszym powrocie do komputera danego dnia</translation>
    </message>
    <message>
        <source>Plays today&apos;s song at log-on</source>
        <translation>Odtwarza dzisiejszy utwór przy logowaniu</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Not ready</source>
        <translation>Nieakt.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagr.</translation>
    </message>
    <message>
        <source>Seeking</source>
        <translation>Szuka</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwarty</translation>
    </message>
</context>
<context>
    <name>OpenDialog1</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Voice files (*.wav)</source>
        <translation>Pliki dźwiękowe (*.wav)</translation>
    </message>
    <message>
        <source>Midi files (*.mid)</source>
        <translation>Pliki MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Avi files (*.avi)</source>
        <translation>Pliki AVI (*.avi)</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>Wybierz pliki multimedialne</translation>
    </message>
</context>
</TS>

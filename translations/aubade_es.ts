<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Minimise the window to the task bar</source>
        <translation>Minimizar la ventana a la barra de tareas</translation>
    </message>
    <message>
        <source>Play list</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>The loaded media files; a click opens one</source>
        <translation>Los archivos multimedia cargados; un clic abre uno</translation>
    </message>
    <message>
        <source>Load media files</source>
        <translation>Cargar archivos multimedia</translation>
    </message>
    <message>
        <source>Pick media files; the first plays at once</source>
        <translation>Elegir archivos multimedia; el primero suena enseguida</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Play, Pause and Stop</source>
        <translation>Reproducir, Pausa y Detener</translation>
    </message>
    <message>
        <source>Loop the play list</source>
        <translation>Repetir la lista de reproducción</translation>
    </message>
    <message>
        <source>Play the list once through or in a loop</source>
        <translation>Reproducir la lista una vez o repetirla</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>The file playing</source>
        <translation>El archivo que suena</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio auto</translation>
    </message>
    <message>
        <source>Start the program at each log-on</source>
        <translation>Iniciar el programa en cada inicio de sesión</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Cancelar auto</translation>
    </message>
    <message>
        <source>No longer start the program at log-on</source>
        <translation>Dejar de iniciar el programa al iniciar sesión</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>The weekday a double-clicked play list entry is assigned to</source>
        <translation>El día al que se asigna la entrada de la lista de reproducción con doble clic</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Audible aunque esté silenciado</translation>
    </message>
    <message>
        <source>At log-on, unmute the output and raise it to the lowest volume for the morning song, and give the volume back afterwards</source>
        <translation>Al iniciar sesión, quitar el silencio de la salida y subirla al volumen mínimo para la canción de la mañana, y devolver el volumen después</translation>
    </message>
    <message>
        <source>Lowest volume for the morning song</source>
        <translation>Volumen mínimo para la canción de la mañana</translation>
    </message>
    <message>
        <source>In percent of the output&apos;s volume</source>
        <translation>En porcentaje del volumen de la salida</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Entrada suave de la canción</translation>
    </message>
    <message>
        <source>The morning song rises from silence over five seconds</source>
        <translation>La canción de la mañana sube desde el silencio en cinco segundos</translation>
    </message>
    <message>
        <source>Greet me also when I come back to the computer</source>
        <translation>Saludarme también cuando vuelva al ordenador</translation>
    </message>
    <message>
        <source>On the first return each day, waking the computer or unlocking the screen, play today&apos;s song as at log-on</source>
        <translation>En la primera vuelta de cada día, al despertar el ordenador o desbloquear la pantalla, reproducir la canción del día como al iniciar sesión</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Ver la lista</translation>
    </message>
    <message>
        <source>Show the weekday list</source>
        <translation>Mostrar la lista de días</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Lista de días</translation>
    </message>
    <message>
        <source>A double-click hides it</source>
        <translation>Un doble clic la oculta</translation>
    </message>
    <message>
        <source>Show the usage text</source>
        <translation>Mostrar las instrucciones</translation>
    </message>
    <message>
        <source>Hide the usage text</source>
        <translation>Ocultar las instrucciones</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Show the File, Setup and Help pages</source>
        <translation>Mostrar las páginas Archivo, Ajustes y Ayuda</translation>
    </message>
    <message>
        <source>Music list</source>
        <translation>Lista de música</translation>
    </message>
    <message>
        <source>Show the play list</source>
        <translation>Mostrar la lista de reproducción</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Where the file plays; a move seeks</source>
        <translation>Por dónde va el archivo; moverlo salta allí</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Mute the sound, or sound it again</source>
        <translation>Silenciar el sonido o volver a activarlo</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Motto</source>
        <translation>Lema</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play the file from where it stands</source>
        <translation>Reproducir el archivo desde donde está</translation>
    </message>
    <message>
        <source>Pause the file, or resume it</source>
        <translation>Pausar el archivo o reanudarlo</translation>
    </message>
    <message>
        <source>Stop the file where it stands</source>
        <translation>Detener el archivo donde está</translation>
    </message>
    <message>
        <source>The output&apos;s volume in percent</source>
        <translation>El volumen de la salida en porcentaje</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>分配内存失败！</source>
        <translation>¡No se pudo reservar memoria!</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Auto run setup successful!</source>
        <translation>¡Inicio automático activado!</translation>
    </message>
    <message>
        <source>Setup info</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Auto run have canceled!</source>
        <translation>¡Inicio automático cancelado!</translation>
    </message>
    <message>
        <source>The greeting on return needs %1, which is not beside the program.</source>
        <translation>El saludo al volver necesita %1, que no está junto al programa.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Could not save the weekday list %1: %2. The old list stays as it was.</source>
        <translation>No se pudo guardar la lista de días %1: %2. La lista anterior queda como estaba.</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Lista de días</translation>
    </message>
    <message>
        <source>The song of today is lost!</source>
        <translation>¡No se encuentra la canción de hoy!</translation>
    </message>
    <message>
        <source>Please select and DoubleClick</source>
        <translation>Elija un archivo y haga doble clic</translation>
    </message>
    <message>
        <source>Setup weekindicator</source>
        <translation>Ajuste del día</translation>
    </message>
    <message>
        <source>This file&apos;s name holds a line break, which the weekday list cannot hold, so it was not assigned to the day. The list stays as it was.</source>
        <translation>El nombre de este archivo contiene un salto de línea que la lista de días no admite, así que no se asignó al día. La lista queda como estaba.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>No hay ningún dispositivo multimedia abierto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de error desconocido</translation>
    </message>
    <message>
        <source>The media engine could not start: %1</source>
        <translation>No se pudo iniciar el motor multimedia: %1</translation>
    </message>
    <message>
        <source>The media file did not open in time.</source>
        <translation>El archivo multimedia no se abrió a tiempo.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The media engine lacks a part this file needs: %1.</source>
        <translation>Al motor multimedia le falta un componente que este archivo necesita: %1.</translation>
    </message>
    <message>
        <source>The media engine has no playbin element.</source>
        <translation>El motor multimedia no tiene el elemento «playbin».</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>an entry holds a line break</source>
        <translation>una entrada contiene un salto de línea</translation>
    </message>
</context>
<context>
    <name>FileUri</name>
    <message>
        <source>%1 is not a local file; only files on this computer can be played.</source>
        <translation>%1 no es un archivo local; solo se pueden reproducir archivos de este ordenador.</translation>
    </message>
    <message>
        <source>%1 names a file on another computer (%2); only files on this computer can be played.</source>
        <translation>%1 indica un archivo de otro ordenador (%2); solo se pueden reproducir archivos de este ordenador.</translation>
    </message>
    <message>
        <source>%1 is not a well-formed file: URI.</source>
        <translation>%1 no es una URI file: válida.</translation>
    </message>
    <message>
        <source>An empty argument names no file.</source>
        <translation>Un argumento vacío no indica ningún archivo.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Station</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>MusicList</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio auto</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Cancelar auto</translation>
    </message>
    <message>
        <source>WeekIndicator</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Audible aunque esté silenciado</translation>
    </message>
    <message>
        <source>Lowest volume, %</source>
        <translation>Volumen mín., %</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Entrada suave de la canción</translation>
    </message>
    <message>
        <source>Greet me also when I come back
to the computer</source>
        <translation>Saludarme también cuando
vuelva al ordenador</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Ver la lista</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>   Give you happiness everymorning.</source>
        <translation>   Felicidad cada mañana.</translation>
    </message>
    <message>
        <source> Looping... </source>
        <translation> Repitiendo... </translation>
    </message>
    <message>
        <source> One Off... </source>
        <translation> Una vez... </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage:</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <source>1\ Load some Media files,</source>
        <translation>1\ Cargue archivos multimedia,</translation>
    </message>
    <message>
        <source>   and select the weekday in the</source>
        <translation>   elija el día en la lista</translation>
    </message>
    <message>
        <source>   combox &quot;WeekIndicator&quot;,</source>
        <translation>   «Día» y luego haga doble</translation>
    </message>
    <message>
        <source>   then DblClick ont the file you</source>
        <translation>   clic en el archivo que deba</translation>
    </message>
    <message>
        <source>   want to setup it to auto play </source>
        <translation>   reproducirse automáticamente</translation>
    </message>
    <message>
        <source>   on the day.</source>
        <translation>   ese día.</translation>
    </message>
    <message>
        <source>2\ If you run the program not while</source>
        <translation>2\ Si no lo inicia al arrancar</translation>
    </message>
    <message>
        <source>   your System start, you can use it</source>
        <translation>   el sistema, puede usarlo</translation>
    </message>
    <message>
        <source>   as common player.</source>
        <translation>   como reproductor normal.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>   Space      play / pause</source>
        <translation>   Espacio    reproducir / pausa</translation>
    </message>
    <message>
        <source>   S          stop</source>
        <translation>   S          detener</translation>
    </message>
    <message>
        <source>   Left Right seek 5 s (Shift: 30 s)</source>
        <translation>   Izquierda Derecha ±5 s (Mayús: 30 s)</translation>
    </message>
    <message>
        <source>   Up Down    volume (also + -)</source>
        <translation>   Arriba Abajo volumen (también + -)</translation>
    </message>
    <message>
        <source>   M          mute</source>
        <translation>   M          silenciar</translation>
    </message>
    <message>
        <source>   L          loop the list or not</source>
        <translation>   L          repetir la lista o no</translation>
    </message>
    <message>
        <source>   O, Ctrl+O  load media files</source>
        <translation>   O, Ctrl+O  cargar archivos</translation>
    </message>
    <message>
        <source>   Ctrl+Q     exit</source>
        <translation>   Ctrl+Q     salir</translation>
    </message>
    <message>
        <source>   Esc        minimise</source>
        <translation>   Escape     minimizar</translation>
    </message>
    <message>
        <source>   Tab        next control; Space or</source>
        <translation>   Tab        control siguiente;</translation>
    </message>
    <message>
        <source>              Enter presses it</source>
        <translation>              Espacio/Intro lo pulsa</translation>
    </message>
</context>
<context>
    <name>LogOnEntry</name>
    <message>
        <source>Aubade return greeting</source>
        <translation>Aubade – saludo al volver</translation>
    </message>
    <message>
        <source>Plays today&apos;s song on the first return to the computer each day</source>
        <translation>Reproduce la canción del día la primera vez que vuelve al ordenador cada día</translation>
    </message>
    <message>
        <source>Plays today&apos;s song at log-on</source>
        <translation>Reproduce la canción del día al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Not ready</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Sonando</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grab.</translation>
    </message>
    <message>
        <source>Seeking</source>
        <translation>Busca</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
</context>
<context>
    <name>OpenDialog1</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Voice files (*.wav)</source>
        <translation>Archivos de audio (*.wav)</translation>
    </message>
    <message>
        <source>Midi files (*.mid)</source>
        <translation>Archivos MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Avi files (*.avi)</source>
        <translation>Archivos AVI (*.avi)</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>Elegir archivos multimedia</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Minimise the window to the task bar</source>
        <translation>Свернуть окно на панель задач</translation>
    </message>
    <message>
        <source>Play list</source>
        <translation>Список воспроизведения</translation>
    </message>
    <message>
        <source>The loaded media files; a click opens one</source>
        <translation>Загруженные медиафайлы; щелчок открывает файл</translation>
    </message>
    <message>
        <source>Load media files</source>
        <translation>Загрузить медиафайлы</translation>
    </message>
    <message>
        <source>Pick media files; the first plays at once</source>
        <translation>Выбрать медиафайлы; первый сразу начнёт воспроизводиться</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>Play, Pause and Stop</source>
        <translation>Воспроизвести, Приостановить и Остановить</translation>
    </message>
    <message>
        <source>Loop the play list</source>
        <translation>Повторять список воспроизведения</translation>
    </message>
    <message>
        <source>Play the list once through or in a loop</source>
        <translation>Воспроизвести список один раз или повторять</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>The file playing</source>
        <translation>Воспроизводимый файл</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Start the program at each log-on</source>
        <translation>Запускать программу при каждом входе в систему</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Без автозапуска</translation>
    </message>
    <message>
        <source>No longer start the program at log-on</source>
        <translation>Больше не запускать программу при входе в систему</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>The weekday a double-clicked play list entry is assigned to</source>
        <translation>День недели, которому назначается запись списка воспроизведения по двойному щелчку</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Слышно и при выключенном звуке</translation>
    </message>
    <message>
        <source>At log-on, unmute the output and raise it to the lowest volume for the morning song, and give the volume back afterwards</source>
        <translation>При входе в систему включить звук выхода и поднять его до минимальной громкости для утренней песни, а затем вернуть громкость</translation>
    </message>
    <message>
        <source>Lowest volume for the morning song</source>
        <translation>Минимальная громкость утренней песни</translation>
    </message>
    <message>
        <source>In percent of the output&apos;s volume</source>
        <translation>В процентах от громкости выхода</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Плавное начало песни</translation>
    </message>
    <message>
        <source>The morning song rises from silence over five seconds</source>
        <translation>Утренняя песня нарастает из тишины за пять секунд</translation>
    </message>
    <message>
        <source>Greet me also when I come back to the computer</source>
        <translation>Встречать и тогда, когда я возвращаюсь к компьютеру</translation>
    </message>
    <message>
        <source>On the first return each day, waking the computer or unlocking the screen, play today&apos;s song as at log-on</source>
        <translation>При первом возвращении за день, при пробуждении компьютера или разблокировке экрана, воспроизвести песню дня, как при входе в систему</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Список дней</translation>
    </message>
    <message>
        <source>Show the weekday list</source>
        <translation>Показать список дней недели</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Список дней</translation>
    </message>
    <message>
        <source>A double-click hides it</source>
        <translation>Двойной щелчок скрывает его</translation>
    </message>
    <message>
        <source>Show the usage text</source>
        <translation>Показать инструкцию</translation>
    </message>
    <message>
        <source>Hide the usage text</source>
        <translation>Скрыть инструкцию</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>Show the File, Setup and Help pages</source>
        <translation>Показать страницы «Файл», «Настройки» и «Справка»</translation>
    </message>
    <message>
        <source>Music list</source>
        <translation>Список музыки</translation>
    </message>
    <message>
        <source>Show the play list</source>
        <translation>Показать список воспроизведения</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Where the file plays; a move seeks</source>
        <translation>Место воспроизведения; перемещение делает переход</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Mute the sound, or sound it again</source>
        <translation>Выключить звук или снова включить</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Motto</source>
        <translation>Девиз</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Play the file from where it stands</source>
        <translation>Воспроизвести файл с текущего места</translation>
    </message>
    <message>
        <source>Pause the file, or resume it</source>
        <translation>Приостановить файл или продолжить</translation>
    </message>
    <message>
        <source>Stop the file where it stands</source>
        <translation>Остановить файл на текущем месте</translation>
    </message>
    <message>
        <source>The output&apos;s volume in percent</source>
        <translation>Громкость выхода в процентах</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>分配内存失败！</source>
        <translation>Не удалось выделить память!</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Auto run setup successful!</source>
        <translation>Автозапуск включён!</translation>
    </message>
    <message>
        <source>Setup info</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Auto run have canceled!</source>
        <translation>Автозапуск отменён!</translation>
    </message>
    <message>
        <source>The greeting on return needs %1, which is not beside the program.</source>
        <translation>Для приветствия при возвращении нужен %1, но его нет рядом с программой.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Could not save the weekday list %1: %2. The old list stays as it was.</source>
        <translation>Не удалось сохранить список дней %1: %2. Старый список остался прежним.</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Список дней</translation>
    </message>
    <message>
        <source>The song of today is lost!</source>
        <translation>Песня дня не найдена!</translation>
    </message>
    <message>
        <source>Please select and DoubleClick</source>
        <translation>Выберите файл и щёлкните дважды</translation>
    </message>
    <message>
        <source>Setup weekindicator</source>
        <translation>Выбор дня</translation>
    </message>
    <message>
        <source>This file&apos;s name holds a line break, which the weekday list cannot hold, so it was not assigned to the day. The list stays as it was.</source>
        <translation>Имя этого файла содержит перевод строки, который список дней не может хранить, поэтому файл не назначен дню. Список остался прежним.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось сохранить данные «%1»</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне допустимого диапазона (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Нет открытого мультимедийного устройства</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Неизвестный код ошибки</translation>
    </message>
    <message>
        <source>The media engine could not start: %1</source>
        <translation>Не удалось запустить медиадвижок: %1</translation>
    </message>
    <message>
        <source>The media file did not open in time.</source>
        <translation>Медиафайл не открылся вовремя.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The media engine lacks a part this file needs: %1.</source>
        <translation>В медиадвижке нет компонента, нужного для этого файла: %1.</translation>
    </message>
    <message>
        <source>The media engine has no playbin element.</source>
        <translation>В медиадвижке нет элемента «playbin».</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>an entry holds a line break</source>
        <translation>запись содержит перевод строки</translation>
    </message>
</context>
<context>
    <name>FileUri</name>
    <message>
        <source>%1 is not a local file; only files on this computer can be played.</source>
        <translation>%1 — не локальный файл; воспроизводятся только файлы этого компьютера.</translation>
    </message>
    <message>
        <source>%1 names a file on another computer (%2); only files on this computer can be played.</source>
        <translation>%1 указывает на файл на другом компьютере (%2); воспроизводятся только файлы этого компьютера.</translation>
    </message>
    <message>
        <source>%1 is not a well-formed file: URI.</source>
        <translation>%1 — неправильный URI file:.</translation>
    </message>
    <message>
        <source>An empty argument names no file.</source>
        <translation>Пустой аргумент не указывает на файл.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Station</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>MusicList</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Без автозапуска</translation>
    </message>
    <message>
        <source>WeekIndicator</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Слышно и при выключенном звуке</translation>
    </message>
    <message>
        <source>Lowest volume, %</source>
        <translation>Мин. громк., %</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Плавное начало песни</translation>
    </message>
    <message>
        <source>Greet me also when I come back
to the computer</source>
        <translation>Встречать и тогда, когда я
возвращаюсь к компьютеру</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Список дней</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>   Give you happiness everymorning.</source>
        <translation>   Счастья каждое утро.</translation>
    </message>
    <message>
        <source> Looping... </source>
        <translation> Повтор... </translation>
    </message>
    <message>
        <source> One Off... </source>
        <translation> Один раз... </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage:</source>
        <translation>Инструкция:</translation>
    </message>
    <message>
        <source>1\ Load some Media files,</source>
        <translation>1\ Загрузите медиафайлы,</translation>
    </message>
    <message>
        <source>   and select the weekday in the</source>
        <translation>   выберите день недели в поле</translation>
    </message>
    <message>
        <source>   combox &quot;WeekIndicator&quot;,</source>
        <translation>   «День», затем дважды</translation>
    </message>
    <message>
        <source>   then DblClick ont the file you</source>
        <translation>   щёлкните файл, который</translation>
    </message>
    <message>
        <source>   want to setup it to auto play </source>
        <translation>   будет сам воспроизведён</translation>
    </message>
    <message>
        <source>   on the day.</source>
        <translation>   в этот день.</translation>
    </message>
    <message>
        <source>2\ If you run the program not while</source>
        <translation>2\ Если запустить программу не</translation>
    </message>
    <message>
        <source>   your System start, you can use it</source>
        <translation>   при старте системы, она</translation>
    </message>
    <message>
        <source>   as common player.</source>
        <translation>   работает как обычный проигрыватель.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Клавиши:</translation>
    </message>
    <message>
        <source>   Space      play / pause</source>
        <translation>   Пробел     воспроизвести / приостановить</translation>
    </message>
    <message>
        <source>   S          stop</source>
        <translation>   S          остановить</translation>
    </message>
    <message>
        <source>   Left Right seek 5 s (Shift: 30 s)</source>
        <translation>   Влево Вправо ±5 с (Shift: 30 с)</translation>
    </message>
    <message>
        <source>   Up Down    volume (also + -)</source>
        <translation>   Вверх Вниз громкость (и + -)</translation>
    </message>
    <message>
        <source>   M          mute</source>
        <translation>   M          выключить звук</translation>
    </message>
    <message>
        <source>   L          loop the list or not</source>
        <translation>   L          повтор списка вкл/выкл</translation>
    </message>
    <message>
        <source>   O, Ctrl+O  load media files</source>
        <translation>   O, Ctrl+O  загрузить файлы</translation>
    </message>
    <message>
        <source>   Ctrl+Q     exit</source>
        <translation>   Ctrl+Q     выход</translation>
    </message>
    <message>
        <source>   Esc        minimise</source>
        <translation>   Esc        свернуть</translation>
    </message>
    <message>
        <source>   Tab        next control; Space or</source>
        <translation>   Tab        следующий элемент;</translation>
    </message>
    <message>
        <source>              Enter presses it</source>
        <translation>              Пробел/Enter нажимает</translation>
    </message>
</context>
<context>
    <name>LogOnEntry</name>
    <message>
        <source>Aubade return greeting</source>
        <translation>Aubade — приветствие при возвращении</translation>
    </message>
    <message>
        <source>Plays today&apos;s song on the first return to the computer each day</source>
        <translation>Воспроизводит песню дня при первом за день возвращении к компьютеру</translation>
    </message>
    <message>
        <source>Plays today&apos;s song at log-on</source>
        <translation>Воспроизводит песню дня при входе в систему</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Not ready</source>
        <translation>Не готов</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Играет</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Seeking</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыт</translation>
    </message>
</context>
<context>
    <name>OpenDialog1</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Voice files (*.wav)</source>
        <translation>Звуковые файлы (*.wav)</translation>
    </message>
    <message>
        <source>Midi files (*.mid)</source>
        <translation>Файлы MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Avi files (*.avi)</source>
        <translation>Файлы AVI (*.avi)</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>Выбор медиафайлов</translation>
    </message>
</context>
</TS>

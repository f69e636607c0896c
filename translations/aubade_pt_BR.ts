<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Minimise the window to the task bar</source>
        <translation>Minimizar a janela para a barra de tarefas</translation>
    </message>
    <message>
        <source>Play list</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source>The loaded media files; a click opens one</source>
        <translation>Os arquivos de mídia carregados; um clique abre um deles</translation>
    </message>
    <message>
        <source>Load media files</source>
        <translation>Carregar arquivos de mídia</translation>
    </message>
    <message>
        <source>Pick media files; the first plays at once</source>
        <translation>Escolher arquivos de mídia; o primeiro é reproduzido na hora</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reprodutor</translation>
    </message>
    <message>
        <source>Play, Pause and Stop</source>
        <translation>Reproduzir, Pausar e Parar</translation>
    </message>
    <message>
        <source>Loop the play list</source>
        <translation>Repetir a lista de reprodução</translation>
    </message>
    <message>
        <source>Play the list once through or in a loop</source>
        <translation>Reproduzir a lista uma vez ou em repetição</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>The file playing</source>
        <translation>O arquivo em reprodução</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Fechar o programa</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Início auto</translation>
    </message>
    <message>
        <source>Start the program at each log-on</source>
        <translation>Iniciar o programa a cada login</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Cancelar auto</translation>
    </message>
    <message>
        <source>No longer start the program at log-on</source>
        <translation>Não iniciar mais o programa no login</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Dia da semana</translation>
    </message>
    <message>
        <source>The weekday a double-clicked play list entry is assigned to</source>
        <translation>O dia ao qual um item da lista de reprodução clicado duas vezes é atribuído</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Audível mesmo se mudo</translation>
    </message>
    <message>
        <source>At log-on, unmute the output and raise it to the lowest volume for the morning song, and give the volume back afterwards</source>
        <translation>No login, tirar a saída do mudo e subi-la ao volume mínimo para a música da manhã, e devolver o volume depois</translation>
    </message>
    <message>
        <source>Lowest volume for the morning song</source>
        <translation>Volume mínimo para a música da manhã</translation>
    </message>
    <message>
        <source>In percent of the output&apos;s volume</source>
        <translation>Em porcentagem do volume da saída</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Entrada suave da música</translation>
    </message>
    <message>
        <source>The morning song rises from silence over five seconds</source>
        <translation>A música da manhã sobe do silêncio em cinco segundos</translation>
    </message>
    <message>
        <source>Greet me also when I come back to the computer</source>
        <translation>Saudar-me também quando eu voltar ao computador</translation>
    </message>
    <message>
        <source>On the first return each day, waking the computer or unlocking the screen, play today&apos;s song as at log-on</source>
        <translation>Na primeira volta de cada dia, ao acordar o computador ou desbloquear a tela, reproduzir a música do dia como no login</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Ver a lista</translation>
    </message>
    <message>
        <source>Show the weekday list</source>
        <translation>Mostrar a lista de dias</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Lista de dias</translation>
    </message>
    <message>
        <source>A double-click hides it</source>
        <translation>Um clique duplo a esconde</translation>
    </message>
    <message>
        <source>Show the usage text</source>
        <translation>Mostrar as instruções</translation>
    </message>
    <message>
        <source>Hide the usage text</source>
        <translation>Esconder as instruções</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Show the File, Setup and Help pages</source>
        <translation>Mostrar as páginas Arquivo, Ajustes e Ajuda</translation>
    </message>
    <message>
        <source>Music list</source>
        <translation>Lista de músicas</translation>
    </message>
    <message>
        <source>Show the play list</source>
        <translation>Mostrar a lista de reprodução</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Where the file plays; a move seeks</source>
        <translation>Onde está a reprodução; mover salta para lá</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Mute the sound, or sound it again</source>
        <translation>Ativar o mudo ou ligar o som de novo</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Motto</source>
        <translation>Lema</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play the file from where it stands</source>
        <translation>Reproduzir o arquivo a partir de onde está</translation>
    </message>
    <message>
        <source>Pause the file, or resume it</source>
        <translation>Pausar o arquivo ou retomá-lo</translation>
    </message>
    <message>
        <source>Stop the file where it stands</source>
        <translation>Parar o arquivo onde está</translation>
    </message>
    <message>
        <source>The output&apos;s volume in percent</source>
        <translation>O volume da saída em porcentagem</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>分配内存失败！</source>
        <translation>Falha ao reservar memória!</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Auto run setup successful!</source>
        <translation>Início automático ativado!</translation>
    </message>
    <message>
        <source>Setup info</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Auto run have canceled!</source>
        <translation>Início automático cancelado!</translation>
    </message>
    <message>
        <source>The greeting on return needs %1, which is not beside the program.</source>
        <translation>A saudação na volta precisa de %1, que não está ao lado do programa.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Could not save the weekday list %1: %2. The old list stays as it was.</source>
        <translation>Não foi possível salvar a lista de dias %1: %2. A lista antiga continua como estava.</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>Lista de dias</translation>
    </message>
    <message>
        <source>The song of today is lost!</source>
        <translation>A música de hoje não foi encontrada!</translation>
    </message>
    <message>
        <source>Please select and DoubleClick</source>
        <translation>Escolha um arquivo e clique duas vezes</translation>
    </message>
    <message>
        <source>Setup weekindicator</source>
        <translation>Ajuste do dia</translation>
    </message>
    <message>
        <source>This file&apos;s name holds a line break, which the weekday list cannot hold, so it was not assigned to the day. The list stays as it was.</source>
        <translation>O nome deste arquivo contém uma quebra de linha, que a lista de dias não aceita, então ele não foi atribuído ao dia. A lista continua como estava.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não foi possível salvar os dados de “%1”</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice da lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nenhum dispositivo de mídia está aberto</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>Código de erro desconhecido</translation>
    </message>
    <message>
        <source>The media engine could not start: %1</source>
        <translation>Não foi possível iniciar o mecanismo de mídia: %1</translation>
    </message>
    <message>
        <source>The media file did not open in time.</source>
        <translation>O arquivo de mídia não abriu a tempo.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The media engine lacks a part this file needs: %1.</source>
        <translation>Falta ao mecanismo de mídia um componente de que este arquivo precisa: %1.</translation>
    </message>
    <message>
        <source>The media engine has no playbin element.</source>
        <translation>O mecanismo de mídia não tem o elemento “playbin”.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>an entry holds a line break</source>
        <translation>uma entrada contém uma quebra de linha</translation>
    </message>
</context>
<context>
    <name>FileUri</name>
    <message>
        <source>%1 is not a local file; only files on this computer can be played.</source>
        <translation>%1 não é um arquivo local; só arquivos deste computador podem ser reproduzidos.</translation>
    </message>
    <message>
        <source>%1 names a file on another computer (%2); only files on this computer can be played.</source>
        <translation>%1 indica um arquivo em outro computador (%2); só arquivos deste computador podem ser reproduzidos.</translation>
    </message>
    <message>
        <source>%1 is not a well-formed file: URI.</source>
        <translation>%1 não é uma URI file: válida.</translation>
    </message>
    <message>
        <source>An empty argument names no file.</source>
        <translation>Um argumento vazio não indica nenhum arquivo.</translation>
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
        <translation>Menu</translation>
    </message>
    <message>
        <source>MusicList</source>
        <translation>Músicas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Início auto</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>Cancelar auto</translation>
    </message>
    <message>
        <source>WeekIndicator</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>Audível mesmo se mudo</translation>
    </message>
    <message>
        <source>Lowest volume, %</source>
        <translation>Volume mín., %</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>Entrada suave da música</translation>
    </message>
    <message>
        <source>Greet me also when I come back
to the computer</source>
        <translation>Saudar-me também quando eu
voltar ao computador</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>Ver a lista</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>   Give you happiness everymorning.</source>
        <translation>   Felicidade toda manhã.</translation>
    </message>
    <message>
        <source> Looping... </source>
        <translation> Repetindo... </translation>
    </message>
    <message>
        <source> One Off... </source>
        <translation> Uma vez... </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage:</source>
        <translation>Instruções:</translation>
    </message>
    <message>
        <source>1\ Load some Media files,</source>
        <translation>1\ Carregue arquivos de mídia,</translation>
    </message>
    <message>
        <source>   and select the weekday in the</source>
        <translation>   escolha o dia na lista</translation>
    </message>
    <message>
        <source>   combox &quot;WeekIndicator&quot;,</source>
        <translation>   &quot;Dia&quot; e depois clique duas</translation>
    </message>
    <message>
        <source>   then DblClick ont the file you</source>
        <translation>   vezes no arquivo que deve ser</translation>
    </message>
    <message>
        <source>   want to setup it to auto play </source>
        <translation>   reproduzido automaticamente</translation>
    </message>
    <message>
        <source>   on the day.</source>
        <translation>   nesse dia.</translation>
    </message>
    <message>
        <source>2\ If you run the program not while</source>
        <translation>2\ Se não o abrir junto com o</translation>
    </message>
    <message>
        <source>   your System start, you can use it</source>
        <translation>   sistema, pode usá-lo como</translation>
    </message>
    <message>
        <source>   as common player.</source>
        <translation>   um reprodutor comum.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>   Space      play / pause</source>
        <translation>   Espaço     reproduzir / pausar</translation>
    </message>
    <message>
        <source>   S          stop</source>
        <translation>   S          parar</translation>
    </message>
    <message>
        <source>   Left Right seek 5 s (Shift: 30 s)</source>
        <translation>   Esquerda Direita ±5 s (Shift: 30 s)</translation>
    </message>
    <message>
        <source>   Up Down    volume (also + -)</source>
        <translation>   Acima Abaixo volume (também + -)</translation>
    </message>
    <message>
        <source>   M          mute</source>
        <translation>   M          mudo</translation>
    </message>
    <message>
        <source>   L          loop the list or not</source>
        <translation>   L          repetir a lista ou não</translation>
    </message>
    <message>
        <source>   O, Ctrl+O  load media files</source>
        <translation>   O, Ctrl+O  carregar arquivos</translation>
    </message>
    <message>
        <source>   Ctrl+Q     exit</source>
        <translation>   Ctrl+Q     sair</translation>
    </message>
    <message>
        <source>   Esc        minimise</source>
        <translation>   Esc        minimizar</translation>
    </message>
    <message>
        <source>   Tab        next control; Space or</source>
        <translation>   Tab        próximo controle;</translation>
    </message>
    <message>
        <source>              Enter presses it</source>
        <translation>              Espaço/Enter o aciona</translation>
    </message>
</context>
<context>
    <name>LogOnEntry</name>
    <message>
        <source>Aubade return greeting</source>
        <translation>Aubade – saudação ao voltar</translation>
    </message>
    <message>
        <source>Plays today&apos;s song on the first return to the computer each day</source>
        <translation>Reproduz a música do dia na primeira vez que você volta ao computador a cada dia</translation>
    </message>
    <message>
        <source>Plays today&apos;s song at log-on</source>
        <translation>Reproduz a música do dia no login</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Not ready</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reprod.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grav.</translation>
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
        <translation>Aberto</translation>
    </message>
</context>
<context>
    <name>OpenDialog1</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Voice files (*.wav)</source>
        <translation>Arquivos de áudio (*.wav)</translation>
    </message>
    <message>
        <source>Midi files (*.mid)</source>
        <translation>Arquivos MIDI (*.mid)</translation>
    </message>
    <message>
        <source>Avi files (*.avi)</source>
        <translation>Arquivos AVI (*.avi)</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>Escolher arquivos de mídia</translation>
    </message>
</context>
</TS>

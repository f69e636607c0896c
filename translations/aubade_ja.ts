<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimise the window to the task bar</source>
        <translation>ウィンドウをタスクバーに最小化します</translation>
    </message>
    <message>
        <source>Play list</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>The loaded media files; a click opens one</source>
        <translation>読み込んだメディアファイル。クリックで開きます</translation>
    </message>
    <message>
        <source>Load media files</source>
        <translation>メディアファイルを読み込む</translation>
    </message>
    <message>
        <source>Pick media files; the first plays at once</source>
        <translation>メディアファイルを選びます。最初のファイルがすぐ再生されます</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Play, Pause and Stop</source>
        <translation>再生、一時停止、停止</translation>
    </message>
    <message>
        <source>Loop the play list</source>
        <translation>プレイリストをループ</translation>
    </message>
    <message>
        <source>Play the list once through or in a loop</source>
        <translation>リストを一度だけ、またはループで再生します</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>The file playing</source>
        <translation>再生中のファイル</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>プログラムを閉じます</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Start the program at each log-on</source>
        <translation>ログオンのたびにプログラムを起動します</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>自動起動を解除</translation>
    </message>
    <message>
        <source>No longer start the program at log-on</source>
        <translation>ログオン時にプログラムを起動しないようにします</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>The weekday a double-clicked play list entry is assigned to</source>
        <translation>ダブルクリックしたプレイリスト項目を割り当てる曜日</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>ミュート中でも鳴らす</translation>
    </message>
    <message>
        <source>At log-on, unmute the output and raise it to the lowest volume for the morning song, and give the volume back afterwards</source>
        <translation>ログオン時に出力のミュートを解除して朝の曲の最低音量まで上げ、終わったら音量を元に戻します</translation>
    </message>
    <message>
        <source>Lowest volume for the morning song</source>
        <translation>朝の曲の最低音量</translation>
    </message>
    <message>
        <source>In percent of the output&apos;s volume</source>
        <translation>出力音量に対するパーセント</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>朝の曲をフェードイン</translation>
    </message>
    <message>
        <source>The morning song rises from silence over five seconds</source>
        <translation>朝の曲が5秒かけて無音から大きくなります</translation>
    </message>
    <message>
        <source>Greet me also when I come back to the computer</source>
        <translation>コンピューターに戻ったときにもあいさつする</translation>
    </message>
    <message>
        <source>On the first return each day, waking the computer or unlocking the screen, play today&apos;s song as at log-on</source>
        <translation>毎日最初に戻ったとき（コンピューターのスリープ解除や画面のロック解除）、ログオン時と同じように今日の曲を再生します</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>一覧を見る</translation>
    </message>
    <message>
        <source>Show the weekday list</source>
        <translation>曜日の一覧を表示します</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>曜日の一覧</translation>
    </message>
    <message>
        <source>A double-click hides it</source>
        <translation>ダブルクリックで隠れます</translation>
    </message>
    <message>
        <source>Show the usage text</source>
        <translation>使い方を表示</translation>
    </message>
    <message>
        <source>Hide the usage text</source>
        <translation>使い方を隠す</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>メインメニュー</translation>
    </message>
    <message>
        <source>Show the File, Setup and Help pages</source>
        <translation>「ファイル」「設定」「ヘルプ」のページを表示します</translation>
    </message>
    <message>
        <source>Music list</source>
        <translation>曲の一覧</translation>
    </message>
    <message>
        <source>Show the play list</source>
        <translation>プレイリストを表示します</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Where the file plays; a move seeks</source>
        <translation>ファイルの再生位置。動かすとその位置へ移動します</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Mute the sound, or sound it again</source>
        <translation>ミュートにする、またはミュートを解除します</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Motto</source>
        <translation>モットー</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play the file from where it stands</source>
        <translation>ファイルを現在の位置から再生します</translation>
    </message>
    <message>
        <source>Pause the file, or resume it</source>
        <translation>ファイルを一時停止、または再開します</translation>
    </message>
    <message>
        <source>Stop the file where it stands</source>
        <translation>ファイルを現在の位置で停止します</translation>
    </message>
    <message>
        <source>The output&apos;s volume in percent</source>
        <translation>出力音量（パーセント）</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>分配内存失败！</source>
        <translation>メモリを確保できませんでした！</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Auto run setup successful!</source>
        <translation>自動起動を設定しました！</translation>
    </message>
    <message>
        <source>Setup info</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Auto run have canceled!</source>
        <translation>自動起動を解除しました！</translation>
    </message>
    <message>
        <source>The greeting on return needs %1, which is not beside the program.</source>
        <translation>戻ったときのあいさつには %1 が必要ですが、プログラムと同じ場所にありません。</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Could not save the weekday list %1: %2. The old list stays as it was.</source>
        <translation>曜日の一覧 %1 を保存できませんでした：%2。以前の一覧は元のままです。</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>曜日の一覧</translation>
    </message>
    <message>
        <source>The song of today is lost!</source>
        <translation>今日の曲が見つかりません！</translation>
    </message>
    <message>
        <source>Please select and DoubleClick</source>
        <translation>ファイルを選んでダブルクリックしてください</translation>
    </message>
    <message>
        <source>Setup weekindicator</source>
        <translation>曜日の設定</translation>
    </message>
    <message>
        <source>This file&apos;s name holds a line break, which the weekday list cannot hold, so it was not assigned to the day. The list stays as it was.</source>
        <translation>このファイル名には改行が含まれており、曜日の一覧に保存できないため、その曜日に割り当てませんでした。一覧は元のままです。</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>「%1」のデータを保存できませんでした。</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>リストのインデックスが範囲外です (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>メディアデバイスが開かれていません。</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>不明なエラーコードです。</translation>
    </message>
    <message>
        <source>The media engine could not start: %1</source>
        <translation>メディアエンジンを起動できません：%1。</translation>
    </message>
    <message>
        <source>The media file did not open in time.</source>
        <translation>メディアファイルを時間内に開けませんでした。</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The media engine lacks a part this file needs: %1.</source>
        <translation>メディアエンジンに、このファイルに必要なコンポーネントがありません：%1。</translation>
    </message>
    <message>
        <source>The media engine has no playbin element.</source>
        <translation>メディアエンジンに playbin 要素がありません。</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません。</translation>
    </message>
    <message>
        <source>an entry holds a line break</source>
        <translation>項目に改行が含まれています</translation>
    </message>
</context>
<context>
    <name>FileUri</name>
    <message>
        <source>%1 is not a local file; only files on this computer can be played.</source>
        <translation>%1 はローカルファイルではありません。このコンピューター上のファイルだけを再生できます。</translation>
    </message>
    <message>
        <source>%1 names a file on another computer (%2); only files on this computer can be played.</source>
        <translation>%1 は別のコンピューター（%2）上のファイルを指しています。このコンピューター上のファイルだけを再生できます。</translation>
    </message>
    <message>
        <source>%1 is not a well-formed file: URI.</source>
        <translation>%1 は正しい file: URI ではありません。</translation>
    </message>
    <message>
        <source>An empty argument names no file.</source>
        <translation>空の引数はファイルを指していません。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Station</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>MusicList</source>
        <translation>曲一覧</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>自動起動を解除</translation>
    </message>
    <message>
        <source>WeekIndicator</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>ミュート中でも鳴らす</translation>
    </message>
    <message>
        <source>Lowest volume, %</source>
        <translation>最低音量、%</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>朝の曲をフェードイン</translation>
    </message>
    <message>
        <source>Greet me also when I come back
to the computer</source>
        <translation>コンピューターに戻ったときにも
あいさつする</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>一覧を見る</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>   Give you happiness everymorning.</source>
        <translation>   毎朝に、しあわせを。</translation>
    </message>
    <message>
        <source> Looping... </source>
        <translation> ループ再生... </translation>
    </message>
    <message>
        <source> One Off... </source>
        <translation> 1回だけ... </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage:</source>
        <translation>使い方：</translation>
    </message>
    <message>
        <source>1\ Load some Media files,</source>
        <translation>1\ メディアファイルを読み込み、</translation>
    </message>
    <message>
        <source>   and select the weekday in the</source>
        <translation>   「曜日」の欄で曜日を選び、</translation>
    </message>
    <message>
        <source>   combox &quot;WeekIndicator&quot;,</source>
        <translation>   その日に自動で再生したい</translation>
    </message>
    <message>
        <source>   then DblClick ont the file you</source>
        <translation>   ファイルを</translation>
    </message>
    <message>
        <source>   want to setup it to auto play </source>
        <translation>   ダブルクリックすると、</translation>
    </message>
    <message>
        <source>   on the day.</source>
        <translation>   その日に再生されます。</translation>
    </message>
    <message>
        <source>2\ If you run the program not while</source>
        <translation>2\ システムの起動時以外に</translation>
    </message>
    <message>
        <source>   your System start, you can use it</source>
        <translation>   起動すれば、普通のプレーヤー</translation>
    </message>
    <message>
        <source>   as common player.</source>
        <translation>   として使えます。</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>キー：</translation>
    </message>
    <message>
        <source>   Space      play / pause</source>
        <translation>   Space      再生 / 一時停止</translation>
    </message>
    <message>
        <source>   S          stop</source>
        <translation>   S          停止</translation>
    </message>
    <message>
        <source>   Left Right seek 5 s (Shift: 30 s)</source>
        <translation>   ← →        5 秒移動（Shift：30 秒）</translation>
    </message>
    <message>
        <source>   Up Down    volume (also + -)</source>
        <translation>   ↑ ↓        音量（+ - も可）</translation>
    </message>
    <message>
        <source>   M          mute</source>
        <translation>   M          ミュート</translation>
    </message>
    <message>
        <source>   L          loop the list or not</source>
        <translation>   L          リストのループ切替</translation>
    </message>
    <message>
        <source>   O, Ctrl+O  load media files</source>
        <translation>   O, Ctrl+O  メディアを読み込む</translation>
    </message>
    <message>
        <source>   Ctrl+Q     exit</source>
        <translation>   Ctrl+Q     終了</translation>
    </message>
    <message>
        <source>   Esc        minimise</source>
        <translation>   Esc        最小化</translation>
    </message>
    <message>
        <source>   Tab        next control; Space or</source>
        <translation>   Tab        次のコントロール、</translation>
    </message>
    <message>
        <source>              Enter presses it</source>
        <translation>              Space/Enter で押す</translation>
    </message>
</context>
<context>
    <name>LogOnEntry</name>
    <message>
        <source>Aubade return greeting</source>
        <translation>Aubade 戻ったときのあいさつ</translation>
    </message>
    <message>
        <source>Plays today&apos;s song on the first return to the computer each day</source>
        <translation>毎日最初にコンピューターに戻ったときに今日の曲を再生します</translation>
    </message>
    <message>
        <source>Plays today&apos;s song at log-on</source>
        <translation>ログオン時に今日の曲を再生します</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Not ready</source>
        <translation>未準備</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Seeking</source>
        <translation>移動中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>オープン</translation>
    </message>
</context>
<context>
    <name>OpenDialog1</name>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Voice files (*.wav)</source>
        <translation>音声ファイル (*.wav)</translation>
    </message>
    <message>
        <source>Midi files (*.mid)</source>
        <translation>MIDI ファイル (*.mid)</translation>
    </message>
    <message>
        <source>Avi files (*.avi)</source>
        <translation>AVI ファイル (*.avi)</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>メディアファイルの選択</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimise the window to the task bar</source>
        <translation>将窗口最小化到任务栏</translation>
    </message>
    <message>
        <source>Play list</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>The loaded media files; a click opens one</source>
        <translation>已载入的媒体文件；单击打开其中一个</translation>
    </message>
    <message>
        <source>Load media files</source>
        <translation>载入媒体文件</translation>
    </message>
    <message>
        <source>Pick media files; the first plays at once</source>
        <translation>选择媒体文件；第一个立即播放</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Play, Pause and Stop</source>
        <translation>播放、暂停和停止</translation>
    </message>
    <message>
        <source>Loop the play list</source>
        <translation>循环播放列表</translation>
    </message>
    <message>
        <source>Play the list once through or in a loop</source>
        <translation>将列表播放一遍或循环播放</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>The file playing</source>
        <translation>正在播放的文件</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>关闭程序</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自动启动</translation>
    </message>
    <message>
        <source>Start the program at each log-on</source>
        <translation>每次登录时启动程序</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>取消自动启动</translation>
    </message>
    <message>
        <source>No longer start the program at log-on</source>
        <translation>登录时不再启动程序</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>The weekday a double-clicked play list entry is assigned to</source>
        <translation>双击的播放列表项要分配到的星期</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>静音时也能听到</translation>
    </message>
    <message>
        <source>At log-on, unmute the output and raise it to the lowest volume for the morning song, and give the volume back afterwards</source>
        <translation>登录时取消输出的静音，并将其调到晨曲的最低音量，之后再恢复原来的音量</translation>
    </message>
    <message>
        <source>Lowest volume for the morning song</source>
        <translation>晨曲的最低音量</translation>
    </message>
    <message>
        <source>In percent of the output&apos;s volume</source>
        <translation>占输出音量的百分比</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>晨曲淡入</translation>
    </message>
    <message>
        <source>The morning song rises from silence over five seconds</source>
        <translation>晨曲在五秒内从无声渐强</translation>
    </message>
    <message>
        <source>Greet me also when I come back to the computer</source>
        <translation>当我回到电脑前时也向我问候</translation>
    </message>
    <message>
        <source>On the first return each day, waking the computer or unlocking the screen, play today&apos;s song as at log-on</source>
        <translation>每天第一次回来时（唤醒电脑或解锁屏幕），像登录时一样播放今天的歌曲</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>查看列表</translation>
    </message>
    <message>
        <source>Show the weekday list</source>
        <translation>显示星期列表</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>星期列表</translation>
    </message>
    <message>
        <source>A double-click hides it</source>
        <translation>双击将其隐藏</translation>
    </message>
    <message>
        <source>Show the usage text</source>
        <translation>显示使用说明</translation>
    </message>
    <message>
        <source>Hide the usage text</source>
        <translation>隐藏使用说明</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Show the File, Setup and Help pages</source>
        <translation>显示“文件”、“设置”和“帮助”页面</translation>
    </message>
    <message>
        <source>Music list</source>
        <translation>音乐列表</translation>
    </message>
    <message>
        <source>Show the play list</source>
        <translation>显示播放列表</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Where the file plays; a move seeks</source>
        <translation>文件播放到的位置；拖动即跳转</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Mute the sound, or sound it again</source>
        <translation>静音，或重新打开声音</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>降低音量</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>提高音量</translation>
    </message>
    <message>
        <source>Motto</source>
        <translation>格言</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play the file from where it stands</source>
        <translation>从当前位置播放文件</translation>
    </message>
    <message>
        <source>Pause the file, or resume it</source>
        <translation>暂停文件，或继续播放</translation>
    </message>
    <message>
        <source>Stop the file where it stands</source>
        <translation>在当前位置停止文件</translation>
    </message>
    <message>
        <source>The output&apos;s volume in percent</source>
        <translation>输出音量（百分比）</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <source>分配内存失败！</source>
        <translation>分配内存失败！</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>信息提示</translation>
    </message>
    <message>
        <source>Auto run setup successful!</source>
        <translation>自动启动设置成功！</translation>
    </message>
    <message>
        <source>Setup info</source>
        <translation>设置信息</translation>
    </message>
    <message>
        <source>Auto run have canceled!</source>
        <translation>自动启动已取消！</translation>
    </message>
    <message>
        <source>The greeting on return needs %1, which is not beside the program.</source>
        <translation>回来时的问候需要 %1，但它不在程序旁边。</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Could not save the weekday list %1: %2. The old list stays as it was.</source>
        <translation>无法保存星期列表 %1：%2。旧列表保持不变。</translation>
    </message>
    <message>
        <source>Weekday list</source>
        <translation>星期列表</translation>
    </message>
    <message>
        <source>The song of today is lost!</source>
        <translation>找不到今天的歌曲！</translation>
    </message>
    <message>
        <source>Please select and DoubleClick</source>
        <translation>请选择文件并双击</translation>
    </message>
    <message>
        <source>Setup weekindicator</source>
        <translation>设置星期</translation>
    </message>
    <message>
        <source>This file&apos;s name holds a line break, which the weekday list cannot hold, so it was not assigned to the day. The list stays as it was.</source>
        <translation>此文件的名称含有换行符，星期列表无法保存，因此没有分配到该天。列表保持不变。</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>无法保存“%1”的数据。</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>列表索引超出范围 (%1)</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>没有打开的媒体设备。</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <translation>未知错误代码。</translation>
    </message>
    <message>
        <source>The media engine could not start: %1</source>
        <translation>无法启动媒体引擎：%1。</translation>
    </message>
    <message>
        <source>The media file did not open in time.</source>
        <translation>媒体文件未能及时打开。</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>不是普通文件。</translation>
    </message>
    <message>
        <source>The media engine lacks a part this file needs: %1.</source>
        <translation>媒体引擎缺少此文件所需的组件：%1。</translation>
    </message>
    <message>
        <source>The media engine has no playbin element.</source>
        <translation>媒体引擎没有 playbin 元素。</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1。</translation>
    </message>
    <message>
        <source>an entry holds a line break</source>
        <translation>某个条目含有换行符</translation>
    </message>
</context>
<context>
    <name>FileUri</name>
    <message>
        <source>%1 is not a local file; only files on this computer can be played.</source>
        <translation>%1 不是本地文件；只能播放这台电脑上的文件。</translation>
    </message>
    <message>
        <source>%1 names a file on another computer (%2); only files on this computer can be played.</source>
        <translation>%1 指向另一台电脑（%2）上的文件；只能播放这台电脑上的文件。</translation>
    </message>
    <message>
        <source>%1 is not a well-formed file: URI.</source>
        <translation>%1 不是格式正确的 file: URI。</translation>
    </message>
    <message>
        <source>An empty argument names no file.</source>
        <translation>空参数没有指定任何文件。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Station</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>MusicList</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自动启动</translation>
    </message>
    <message>
        <source>Cancel Auto</source>
        <translation>取消自动启动</translation>
    </message>
    <message>
        <source>WeekIndicator</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Heard even when muted</source>
        <translation>静音时也能听到</translation>
    </message>
    <message>
        <source>Lowest volume, %</source>
        <translation>最低音量，%</translation>
    </message>
    <message>
        <source>Fade in the morning song</source>
        <translation>晨曲淡入</translation>
    </message>
    <message>
        <source>Greet me also when I come back
to the computer</source>
        <translation>当我回到电脑前时
也向我问候</translation>
    </message>
    <message>
        <source>Look over the setup</source>
        <translation>查看列表</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>   Give you happiness everymorning.</source>
        <translation>   愿你每天早晨都快乐。</translation>
    </message>
    <message>
        <source> Looping... </source>
        <translation> 循环播放... </translation>
    </message>
    <message>
        <source> One Off... </source>
        <translation> 单次播放... </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage:</source>
        <translation>使用说明：</translation>
    </message>
    <message>
        <source>1\ Load some Media files,</source>
        <translation>1\ 载入一些媒体文件，</translation>
    </message>
    <message>
        <source>   and select the weekday in the</source>
        <translation>   在“星期”框中</translation>
    </message>
    <message>
        <source>   combox &quot;WeekIndicator&quot;,</source>
        <translation>   选择星期，</translation>
    </message>
    <message>
        <source>   then DblClick ont the file you</source>
        <translation>   然后双击要在</translation>
    </message>
    <message>
        <source>   want to setup it to auto play </source>
        <translation>   那一天自动播放的</translation>
    </message>
    <message>
        <source>   on the day.</source>
        <translation>   文件。</translation>
    </message>
    <message>
        <source>2\ If you run the program not while</source>
        <translation>2\ 如果不是在系统启动时</translation>
    </message>
    <message>
        <source>   your System start, you can use it</source>
        <translation>   运行本程序，可以把它</translation>
    </message>
    <message>
        <source>   as common player.</source>
        <translation>   当作普通播放器使用。</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <source>   Space      play / pause</source>
        <translation>   空格       播放 / 暂停</translation>
    </message>
    <message>
        <source>   S          stop</source>
        <translation>   S          停止</translation>
    </message>
    <message>
        <source>   Left Right seek 5 s (Shift: 30 s)</source>
        <translation>   ← →        跳转 5 秒（Shift：30 秒）</translation>
    </message>
    <message>
        <source>   Up Down    volume (also + -)</source>
        <translation>   ↑ ↓        音量（也可 + -）</translation>
    </message>
    <message>
        <source>   M          mute</source>
        <translation>   M          静音</translation>
    </message>
    <message>
        <source>   L          loop the list or not</source>
        <translation>   L          列表循环开关</translation>
    </message>
    <message>
        <source>   O, Ctrl+O  load media files</source>
        <translation>   O, Ctrl+O  载入媒体文件</translation>
    </message>
    <message>
        <source>   Ctrl+Q     exit</source>
        <translation>   Ctrl+Q     退出</translation>
    </message>
    <message>
        <source>   Esc        minimise</source>
        <translation>   Esc        最小化</translation>
    </message>
    <message>
        <source>   Tab        next control; Space or</source>
        <translation>   Tab        下一个控件；</translation>
    </message>
    <message>
        <source>              Enter presses it</source>
        <translation>              空格或回车键按下它</translation>
    </message>
</context>
<context>
    <name>LogOnEntry</name>
    <message>
        <source>Aubade return greeting</source>
        <translation>Aubade 回来时的问候</translation>
    </message>
    <message>
        <source>Plays today&apos;s song on the first return to the computer each day</source>
        <translation>每天第一次回到电脑前时播放今天的歌曲</translation>
    </message>
    <message>
        <source>Plays today&apos;s song at log-on</source>
        <translation>登录时播放今天的歌曲</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Not ready</source>
        <translation>未就绪</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>播放中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音中</translation>
    </message>
    <message>
        <source>Seeking</source>
        <translation>定位中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>已打开</translation>
    </message>
</context>
<context>
    <name>OpenDialog1</name>
    <message>
        <source>All files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Voice files (*.wav)</source>
        <translation>声音文件 (*.wav)</translation>
    </message>
    <message>
        <source>Midi files (*.mid)</source>
        <translation>MIDI 文件 (*.mid)</translation>
    </message>
    <message>
        <source>Avi files (*.avi)</source>
        <translation>AVI 文件 (*.avi)</translation>
    </message>
    <message>
        <source>Select media files</source>
        <translation>选择媒体文件</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoardGrid</name>
    <message>
        <location filename="../src/ui/board/board_grid.cpp" line="+59"/>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Board</source>
        <extracomment>The board&apos;s name for screen readers: a table of 8 by 8 squares.</extracomment>
        <translation>棋盘</translation>
    </message>
</context>
<context>
    <name>ChildWindow</name>
    <message>
        <location filename="../src/ui/common/child_window.cpp" line="+23"/>
        <source>E&amp;xit</source>
        <extracomment>Menu item of a window inside the main window: closes that window.</extracomment>
        <translation>关闭(&amp;X)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/command_line.cpp" line="+78"/>
        <source>Board game for two players sharing one computer.</source>
        <translation>供两位玩家在一台电脑上对弈的棋盘游戏。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>The game takes no argument; %1 is the one given.</extracomment>
        <translation>意外的参数“%1”。</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../src/game/game.cpp" line="+27"/>
        <source>The Winner is YELLOW.</source>
        <extracomment>The winner line, over the board, and told to screen readers.</extracomment>
        <translation>黄方获胜。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Winner is WHITE.</source>
        <translation>白方获胜。</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>YELLOW moves first.</source>
        <extracomment>Start Game&apos;s message; the colours are written in capitals.</extracomment>
        <translation>黄方先走。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WHITE moves first.</source>
        <translation>白方先走。</translation>
    </message>
</context>
<context>
    <name>MoveNarration</name>
    <message>
        <location filename="../src/ui/board/move_narration.cpp" line="+27"/>
        <source>Refused: there was no piece to move.</source>
        <translation>无效走法：这里没有可走的棋子。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused: a piece steps only onto a square of the other colour.</source>
        <translation>无效走法：棋子只能走到另一种颜色的格子上。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: a piece captures only diagonally, onto a square of its own colour.</source>
        <translation>无效走法：棋子只能斜着吃子，落在与自身颜色相同的格子上。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refused: your own piece stands there.</source>
        <translation>无效走法：那里是你自己的棋子。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: a palette entry copies only onto a square of its own colour.</source>
        <comment>A hidden helper square nobody sees.</comment>
        <translation>无效走法：调色板格只能复制到与自身颜色相同的格子上。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Refused.</source>
        <translation>无效走法。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>palette slot %1</source>
        <comment>A hidden helper square nobody sees; %1 is its number.</comment>
        <translation>调色板格 %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1, column %2</source>
        <comment>A square&apos;s place; rows count from Yellow&apos;s side.</comment>
        <translation>第 %1 行第 %2 列</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no picture</source>
        <translation>无图片</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty black square</source>
        <translation>空的黑格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty red square</source>
        <translation>空的红格</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>yellow piece on a black square</source>
        <translation>黑格上的黄棋子</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow piece on a red square</source>
        <translation>红格上的黄棋子</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>white piece on a black square</source>
        <translation>黑格上的白棋子</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white piece on a red square</source>
        <translation>红格上的白棋子</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifted yellow piece from %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>拿起了%1的黄棋子。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lifted white piece from %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>拿起了%1的白棋子。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lifted the %1 on %2.</source>
        <comment>%1 is what the square shows, as &quot;empty black square&quot;; %2 is its place.</comment>
        <translation>拿起了%2的%1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Put back on %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>放回%1。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>White piece moves from %1 to %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>白棋子从%1走到%2。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yellow piece moves from %1 to %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>黄棋子从%1走到%2。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yellow piece from %1 captures the yellow piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1的黄棋子吃掉%2的黄棋子。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yellow piece from %1 captures the white piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1的黄棋子吃掉%2的白棋子。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White piece from %1 captures the yellow piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1的白棋子吃掉%2的黄棋子。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White piece from %1 captures the white piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1的白棋子吃掉%2的白棋子。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refused: the game is over. %1</source>
        <comment>%1 is the winner line.</comment>
        <translation>无效走法：游戏已结束。%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 now %2; %3 now %4.</source>
        <comment>A hidden helper square copied onto a board square: %1 and %3 are places, %2 and %4 what both now show.</comment>
        <translation>%1现在是%2；%3现在是%4。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: %2</source>
        <comment>A square&apos;s place, then what it shows now.</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel Last Move: nothing to restore.</source>
        <translation>撤销上一步：没有可恢复的内容。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; </source>
        <comment>Between two squares put back, as in &quot;row 3, column 2: empty red square; row 4, column 2: yellow piece on a black square&quot;.</comment>
        <translation>；</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel Last Move restored %1.</source>
        <comment>%1 lists each square put back, as &quot;row 3, column 2: empty red square&quot;, joined by the separator above.</comment>
        <translation>已撤销上一步，恢复了：%1。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../src/ui/common/writing_direction.cpp" line="+10"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>StandardShortcut</name>
    <message>
        <location filename="../src/ui/common/standard_shortcut.cpp" line="+26"/>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tool tip: its caption, then its shortcut key in brackets.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shortcut: %1</source>
        <extracomment>Told to screen readers; %1 is a key such as Ctrl+N.</extracomment>
        <translation>快捷键：%1</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <location filename="../src/ui/shell/version_text.cpp" line="+11"/>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>版本 %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>kelvor::AboutBox</name>
    <message>
        <location filename="../src/ui/shell/about_box.cpp" line="+92"/>
        <source>About %1</source>
        <extracomment>The About box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>关于 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A board game for two players.<byte value="xd"/>
Written by the Kelvor authors.</source>
        <translation>供两位玩家对弈的棋盘游戏。<byte value="xd"/>
由 Kelvor 作者编写。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kelvor may be copied and passed on freely, as it is. It comes with no warranty of any kind.</source>
        <translation>Kelvor 可按原样自由复制和传播。不提供任何形式的担保。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>目前无法获取系统信息</translation>
    </message>
</context>
<context>
    <name>kelvor::BoardWindow</name>
    <message>
        <location filename="../src/ui/board/board_window.cpp" line="+67"/>
        <source>Playing Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Game</source>
        <extracomment>Button: sets the pieces up for a new game.</extracomment>
        <translation>开始游戏</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel Last Move</source>
        <extracomment>Button: takes the last move back.</extracomment>
        <translation>撤销上一步</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reset Counter</source>
        <extracomment>Button: sets both counts of wins back to 0.</extracomment>
        <translation>计数清零</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&amp;Directions</source>
        <extracomment>Menu item of the Playing Board that opens the rules page.</extracomment>
        <translation>规则(&amp;D)</translation>
    </message>
</context>
<context>
    <name>kelvor::DirectionsPage</name>
    <message>
        <location filename="../src/ui/shell/directions_page.cpp" line="+24"/>
        <source>1. The object of the game is to get one playing piece to the other side of the playing board.</source>
        <translation>1. 游戏的目标是让一枚棋子走到棋盘的另一边。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Pieces may move forward or side way to an un-occupied square.</source>
        <translation>2. 棋子可以向前或向旁边走到空格上。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move.To capture, move your piece into the space occupied by your opponent.</source>
        <extracomment>The English lacks a space after &quot;move.&quot; on purpose; write it as a sound sentence.</extracomment>
        <translation>3. 必须吃掉对方的棋子。只能斜着走来吃子：把你的棋子走到对方棋子所在的格子上。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. By using the Cancel Last Move button, the last move may be canceled.</source>
        <extracomment>&quot;Cancel Last Move&quot; is the caption of the Playing Board&apos;s button.</extracomment>
        <translation>4. 点击“撤销上一步”按钮可以撤销上一步。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Directions</source>
        <translation>规则</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Rules</source>
        <translation>游戏规则</translation>
    </message>
</context>
<context>
    <name>kelvor::GeneralInformationPage</name>
    <message>
        <location filename="../src/ui/shell/general_information_page.cpp" line="+22"/>
        <source>Help 1 -- General Information</source>
        <translation>帮助 1 —— 一般信息</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1. Kelvor may be copied and passed on freely.</source>
        <translation>1. Kelvor 可以自由复制和传播。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Other software is available at:  </source>
        <extracomment>Followed on the same line by a link to the notes page.</extracomment>
        <translation>2. 其他软件请见：  </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3. Kelvor was designed and written by the Kelvor authors.</source>
        <translation>3. Kelvor 由 Kelvor 作者设计和编写。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4. Direct all questions to:</source>
        <translation>4. 如有任何问题，</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Kelvor authors</source>
        <extracomment>This line and the next three make one sentence: &quot;The Kelvor authors / by way of the notes / page linked / above.&quot;</extracomment>
        <translation>请通过上方链接的</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>by way of the notes</source>
        <translation>说明页面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>page linked</source>
        <translation>联系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above.</source>
        <translation>Kelvor 作者。</translation>
    </message>
</context>
<context>
    <name>kelvor::LinkLabel</name>
    <message>
        <location filename="../src/ui/shell/link_label.cpp" line="+80"/>
        <source>Nothing on this computer could open the address
%1</source>
        <translation>这台电脑上没有程序能打开以下地址：
%1</translation>
    </message>
</context>
<context>
    <name>kelvor::MainFrame</name>
    <message>
        <location filename="../src/ui/shell/main_frame.cpp" line="+56"/>
        <source>&amp;Help</source>
        <extracomment>Menu item: opens the page of general information.</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Start</source>
        <extracomment>Menu item: opens the Playing Board.</extracomment>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <extracomment>Menu item: ends the game.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
<context>
    <name>kelvor::ScoreBoard</name>
    <message>
        <location filename="../src/ui/board/score_board.cpp" line="+37"/>
        <source>White: 1 win</source>
        <extracomment>Told to screen readers: White&apos;s count of wins is one.</extracomment>
        <translation>白方：1 胜</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>White: %n wins</source>
        <extracomment>Told to screen readers: White&apos;s count of wins (any count but one).</extracomment>
        <translation>
            <numerusform>白方：%n 胜</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yellow: 1 win</source>
        <extracomment>Told to screen readers: Yellow&apos;s count of wins is one.</extracomment>
        <translation>黄方：1 胜</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Yellow: %n wins</source>
        <extracomment>Told to screen readers: Yellow&apos;s count of wins (any count but one).</extracomment>
        <translation>
            <numerusform>黄方：%n 胜</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Score Board</source>
        <extracomment>The frame around the two counts of wins the players keep by hand.</extracomment>
        <translation>比分</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>While</source>
        <extracomment>The heading over White&apos;s count. The English reads &quot;While&quot; by an old slip kept on purpose; write the colour White.</extracomment>
        <translation>白方</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yellow</source>
        <extracomment>The heading over Yellow&apos;s count of wins.</extracomment>
        <translation>黄方</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Win</source>
        <extracomment>A button under a player&apos;s count that raises it by one.</extracomment>
        <translation>胜</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1, %2</source>
        <extracomment>Told after Reset Counter: both counts, as &quot;White: 0 wins, Yellow: 0 wins&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>kelvor::SquareView</name>
    <message>
        <location filename="../src/ui/board/square_view.cpp" line="+57"/>
        <source>square %1</source>
        <extracomment>A square&apos;s number on the board, 0 to 63, told to screen readers.</extracomment>
        <translation>第 %1 格</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>palette slot %1</source>
        <extracomment>A hidden helper square nobody sees; %1 is its number.</extracomment>
        <translation>调色板格 %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>no picture</source>
        <translation>无图片</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, lifted</source>
        <extracomment>Added to a square&apos;s number while its piece is lifted with the keyboard.</extracomment>
        <translation>%1，已拿起</translation>
    </message>
</context>
<context>
    <name>kelvor::WelcomeScreen</name>
    <message>
        <location filename="../src/ui/shell/welcome_screen.cpp" line="+19"/>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Designed and written by</source>
        <extracomment>Read together with the next line, &quot;the Kelvor authors&quot;.</extracomment>
        <translation>设计与编写</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the Kelvor authors</source>
        <translation>Kelvor 作者</translation>
    </message>
</context>
</TS>

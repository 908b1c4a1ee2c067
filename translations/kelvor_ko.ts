<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BoardGrid</name>
    <message>
        <location filename="../src/ui/board/board_grid.cpp" line="+59"/>
        <source>column %1</source>
        <translation>%1열</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>row %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Board</source>
        <extracomment>The board&apos;s name for screen readers: a table of 8 by 8 squares.</extracomment>
        <translation>판</translation>
    </message>
</context>
<context>
    <name>ChildWindow</name>
    <message>
        <location filename="../src/ui/common/child_window.cpp" line="+23"/>
        <source>E&amp;xit</source>
        <extracomment>Menu item of a window inside the main window: closes that window.</extracomment>
        <translation>닫기(&amp;X)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/command_line.cpp" line="+78"/>
        <source>Board game for two players sharing one computer.</source>
        <translation>컴퓨터 한 대를 함께 쓰는 두 사람을 위한 보드 게임입니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show this help and exit.</source>
        <translation>이 도움말을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the version and exit.</source>
        <translation>버전을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>The game takes no argument; %1 is the one given.</extracomment>
        <translation>예상하지 못한 인수 &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../src/game/game.cpp" line="+27"/>
        <source>The Winner is YELLOW.</source>
        <extracomment>The winner line, over the board, and told to screen readers.</extracomment>
        <translation>노랑의 승리입니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Winner is WHITE.</source>
        <translation>하양의 승리입니다.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>YELLOW moves first.</source>
        <extracomment>Start Game&apos;s message; the colours are written in capitals.</extracomment>
        <translation>노랑이 먼저 둡니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WHITE moves first.</source>
        <translation>하양이 먼저 둡니다.</translation>
    </message>
</context>
<context>
    <name>MoveNarration</name>
    <message>
        <location filename="../src/ui/board/move_narration.cpp" line="+27"/>
        <source>Refused: there was no piece to move.</source>
        <translation>둘 수 없는 수: 옮길 말이 없었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused: a piece steps only onto a square of the other colour.</source>
        <translation>둘 수 없는 수: 말은 다른 색 칸으로만 움직입니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: a piece captures only diagonally, onto a square of its own colour.</source>
        <translation>둘 수 없는 수: 말은 대각선으로, 자기 색 칸으로만 잡습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refused: your own piece stands there.</source>
        <translation>둘 수 없는 수: 그곳에 자기 말이 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: a palette entry copies only onto a square of its own colour.</source>
        <comment>A hidden helper square nobody sees.</comment>
        <translation>둘 수 없는 수: 팔레트 항목은 자기 색 칸에만 복사됩니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Refused.</source>
        <translation>둘 수 없는 수.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>palette slot %1</source>
        <comment>A hidden helper square nobody sees; %1 is its number.</comment>
        <translation>팔레트 칸 %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1, column %2</source>
        <comment>A square&apos;s place; rows count from Yellow&apos;s side.</comment>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no picture</source>
        <translation>그림 없음</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty black square</source>
        <translation>빈 검은 칸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty red square</source>
        <translation>빈 빨간 칸</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>yellow piece on a black square</source>
        <translation>검은 칸의 노란 말</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow piece on a red square</source>
        <translation>빨간 칸의 노란 말</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>white piece on a black square</source>
        <translation>검은 칸의 하얀 말</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white piece on a red square</source>
        <translation>빨간 칸의 하얀 말</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifted yellow piece from %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>%1에서 노란 말을 들었습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lifted white piece from %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>%1에서 하얀 말을 들었습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lifted the %1 on %2.</source>
        <comment>%1 is what the square shows, as &quot;empty black square&quot;; %2 is its place.</comment>
        <translation>%2의 %1을(를) 들었습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Put back on %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>%1에 다시 놓았습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>White piece moves from %1 to %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>하얀 말이 %1에서 %2(으)로 움직입니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yellow piece moves from %1 to %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>노란 말이 %1에서 %2(으)로 움직입니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yellow piece from %1 captures the yellow piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1의 노란 말이 %2의 노란 말을 잡습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yellow piece from %1 captures the white piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1의 노란 말이 %2의 하얀 말을 잡습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White piece from %1 captures the yellow piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1의 하얀 말이 %2의 노란 말을 잡습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White piece from %1 captures the white piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1의 하얀 말이 %2의 하얀 말을 잡습니다.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refused: the game is over. %1</source>
        <comment>%1 is the winner line.</comment>
        <translation>둘 수 없는 수: 게임이 끝났습니다. %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 now %2; %3 now %4.</source>
        <comment>A hidden helper square copied onto a board square: %1 and %3 are places, %2 and %4 what both now show.</comment>
        <translation>%1 이제 %2, %3 이제 %4.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: %2</source>
        <comment>A square&apos;s place, then what it shows now.</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel Last Move: nothing to restore.</source>
        <translation>마지막 수 취소: 되돌릴 것이 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; </source>
        <comment>Between two squares put back, as in &quot;row 3, column 2: empty red square; row 4, column 2: yellow piece on a black square&quot;.</comment>
        <translation>; </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel Last Move restored %1.</source>
        <comment>%1 lists each square put back, as &quot;row 3, column 2: empty red square&quot;, joined by the separator above.</comment>
        <translation>마지막 수를 취소하여 되돌렸습니다: %1.</translation>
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
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shortcut: %1</source>
        <extracomment>Told to screen readers; %1 is a key such as Ctrl+N.</extracomment>
        <translation>바로 가기 키: %1</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <location filename="../src/ui/shell/version_text.cpp" line="+11"/>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>버전 %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>kelvor::AboutBox</name>
    <message>
        <location filename="../src/ui/shell/about_box.cpp" line="+92"/>
        <source>About %1</source>
        <extracomment>The About box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>%1 정보</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A board game for two players.<byte value="xd"/>
Written by the Kelvor authors.</source>
        <translation>두 사람을 위한 보드 게임입니다.<byte value="xd"/>
Kelvor 개발자들이 만들었습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kelvor may be copied and passed on freely, as it is. It comes with no warranty of any kind.</source>
        <translation>Kelvor는 있는 그대로 자유롭게 복사하고 배포할 수 있습니다. 어떠한 보증도 하지 않습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;System Info...</source>
        <translation>시스템 정보(&amp;S)...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>지금은 시스템 정보를 볼 수 없습니다</translation>
    </message>
</context>
<context>
    <name>kelvor::BoardWindow</name>
    <message>
        <location filename="../src/ui/board/board_window.cpp" line="+67"/>
        <source>Playing Board</source>
        <translation>게임판</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Game</source>
        <extracomment>Button: sets the pieces up for a new game.</extracomment>
        <translation>게임 시작</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel Last Move</source>
        <extracomment>Button: takes the last move back.</extracomment>
        <translation>마지막 수 취소</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reset Counter</source>
        <extracomment>Button: sets both counts of wins back to 0.</extracomment>
        <translation>승수 초기화</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&amp;Directions</source>
        <extracomment>Menu item of the Playing Board that opens the rules page.</extracomment>
        <translation>규칙(&amp;D)</translation>
    </message>
</context>
<context>
    <name>kelvor::DirectionsPage</name>
    <message>
        <location filename="../src/ui/shell/directions_page.cpp" line="+24"/>
        <source>1. The object of the game is to get one playing piece to the other side of the playing board.</source>
        <translation>1. 게임의 목표는 말 하나를 게임판의 반대편까지 보내는 것입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Pieces may move forward or side way to an un-occupied square.</source>
        <translation>2. 말은 앞이나 옆의 빈 칸으로 움직일 수 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move.To capture, move your piece into the space occupied by your opponent.</source>
        <extracomment>The English lacks a space after &quot;move.&quot; on purpose; write it as a sound sentence.</extracomment>
        <translation>3. 상대 말은 반드시 잡아야 합니다. 잡기는 대각선으로 움직일 때만 할 수 있습니다. 잡으려면 상대 말이 있는 칸으로 자기 말을 움직이십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. By using the Cancel Last Move button, the last move may be canceled.</source>
        <extracomment>&quot;Cancel Last Move&quot; is the caption of the Playing Board&apos;s button.</extracomment>
        <translation>4. 마지막 수 취소 단추를 누르면 마지막 수를 취소할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Directions</source>
        <translation>규칙</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Rules</source>
        <translation>게임 규칙</translation>
    </message>
</context>
<context>
    <name>kelvor::GeneralInformationPage</name>
    <message>
        <location filename="../src/ui/shell/general_information_page.cpp" line="+22"/>
        <source>Help 1 -- General Information</source>
        <translation>도움말 1 — 일반 정보</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1. Kelvor may be copied and passed on freely.</source>
        <translation>1. Kelvor는 자유롭게 복사하고 배포할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Other software is available at:  </source>
        <extracomment>Followed on the same line by a link to the notes page.</extracomment>
        <translation>2. 다른 소프트웨어:  </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3. Kelvor was designed and written by the Kelvor authors.</source>
        <translation>3. Kelvor는 Kelvor 개발자들이 설계하고 만들었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4. Direct all questions to:</source>
        <translation>4. 모든 질문은</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Kelvor authors</source>
        <extracomment>This line and the next three make one sentence: &quot;The Kelvor authors / by way of the notes / page linked / above.&quot;</extracomment>
        <translation>위에 링크된</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>by way of the notes</source>
        <translation>안내 페이지를</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>page linked</source>
        <translation>통해 Kelvor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above.</source>
        <translation>개발자들에게 보내 주십시오.</translation>
    </message>
</context>
<context>
    <name>kelvor::LinkLabel</name>
    <message>
        <location filename="../src/ui/shell/link_label.cpp" line="+80"/>
        <source>Nothing on this computer could open the address
%1</source>
        <translation>이 컴퓨터의 어떤 프로그램도 다음 주소를 열지 못했습니다:
%1</translation>
    </message>
</context>
<context>
    <name>kelvor::MainFrame</name>
    <message>
        <location filename="../src/ui/shell/main_frame.cpp" line="+56"/>
        <source>&amp;Help</source>
        <extracomment>Menu item: opens the page of general information.</extracomment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Start</source>
        <extracomment>Menu item: opens the Playing Board.</extracomment>
        <translation>시작(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <extracomment>Menu item: ends the game.</extracomment>
        <translation>끝내기(&amp;X)</translation>
    </message>
</context>
<context>
    <name>kelvor::ScoreBoard</name>
    <message>
        <location filename="../src/ui/board/score_board.cpp" line="+37"/>
        <source>White: 1 win</source>
        <extracomment>Told to screen readers: White&apos;s count of wins is one.</extracomment>
        <translation>하양: 1승</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>White: %n wins</source>
        <extracomment>Told to screen readers: White&apos;s count of wins (any count but one).</extracomment>
        <translation>
            <numerusform>하양: %n승</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yellow: 1 win</source>
        <extracomment>Told to screen readers: Yellow&apos;s count of wins is one.</extracomment>
        <translation>노랑: 1승</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Yellow: %n wins</source>
        <extracomment>Told to screen readers: Yellow&apos;s count of wins (any count but one).</extracomment>
        <translation>
            <numerusform>노랑: %n승</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Score Board</source>
        <extracomment>The frame around the two counts of wins the players keep by hand.</extracomment>
        <translation>점수판</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>While</source>
        <extracomment>The heading over White&apos;s count. The English reads &quot;While&quot; by an old slip kept on purpose; write the colour White.</extracomment>
        <translation>하양</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yellow</source>
        <extracomment>The heading over Yellow&apos;s count of wins.</extracomment>
        <translation>노랑</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Win</source>
        <extracomment>A button under a player&apos;s count that raises it by one.</extracomment>
        <translation>승리</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1, %2</source>
        <extracomment>Told after Reset Counter: both counts, as &quot;White: 0 wins, Yellow: 0 wins&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>kelvor::SquareView</name>
    <message>
        <location filename="../src/ui/board/square_view.cpp" line="+57"/>
        <source>square %1</source>
        <extracomment>A square&apos;s number on the board, 0 to 63, told to screen readers.</extracomment>
        <translation>%1번 칸</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>palette slot %1</source>
        <extracomment>A hidden helper square nobody sees; %1 is its number.</extracomment>
        <translation>팔레트 칸 %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>no picture</source>
        <translation>그림 없음</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, lifted</source>
        <extracomment>Added to a square&apos;s number while its piece is lifted with the keyboard.</extracomment>
        <translation>%1, 들어 올림</translation>
    </message>
</context>
<context>
    <name>kelvor::WelcomeScreen</name>
    <message>
        <location filename="../src/ui/shell/welcome_screen.cpp" line="+19"/>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Designed and written by</source>
        <extracomment>Read together with the next line, &quot;the Kelvor authors&quot;.</extracomment>
        <translation>설계 및 제작</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the Kelvor authors</source>
        <translation>Kelvor 개발자들</translation>
    </message>
</context>
</TS>

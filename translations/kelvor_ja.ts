<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BoardGrid</name>
    <message>
        <location filename="../src/ui/board/board_grid.cpp" line="+59"/>
        <source>column %1</source>
        <translation>%1列</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>row %1</source>
        <translation>%1行</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Board</source>
        <extracomment>The board&apos;s name for screen readers: a table of 8 by 8 squares.</extracomment>
        <translation>盤</translation>
    </message>
</context>
<context>
    <name>ChildWindow</name>
    <message>
        <location filename="../src/ui/common/child_window.cpp" line="+23"/>
        <source>E&amp;xit</source>
        <extracomment>Menu item of a window inside the main window: closes that window.</extracomment>
        <translation>閉じる(&amp;X)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/command_line.cpp" line="+78"/>
        <source>Board game for two players sharing one computer.</source>
        <translation>1台のコンピューターで2人が対戦するボードゲームです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>The game takes no argument; %1 is the one given.</extracomment>
        <translation>予期しない引数「%1」が指定されました。</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../src/game/game.cpp" line="+83"/>
        <source>YELLOW moves first.</source>
        <extracomment>Start Game&apos;s message; the colours are written in capitals.</extracomment>
        <translation>先手は黄色です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WHITE moves first.</source>
        <translation>先手は白です。</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>The Winner is YELLOW.</source>
        <extracomment>The winner line, over the board, and told to screen readers.</extracomment>
        <translation>黄色の勝ちです。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Winner is WHITE.</source>
        <translation>白の勝ちです。</translation>
    </message>
</context>
<context>
    <name>MoveNarration</name>
    <message>
        <location filename="../src/ui/board/move_narration.cpp" line="+27"/>
        <source>Refused: there was no piece to move.</source>
        <translation>無効な手です：動かす駒がありませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused: a piece steps only onto a square of the other colour.</source>
        <translation>無効な手です：駒は別の色のマスにしか進めません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: a piece captures only diagonally, onto a square of its own colour.</source>
        <translation>無効な手です：駒は斜めにしか取れず、取るのは同じ色のマスの上だけです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refused: your own piece stands there.</source>
        <translation>無効な手です：そこには自分の駒があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: a palette entry copies only onto a square of its own colour.</source>
        <comment>A hidden helper square nobody sees.</comment>
        <translation>無効な手です：パレットの項目は同じ色のマスにしかコピーできません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Refused.</source>
        <translation>無効な手です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>palette slot %1</source>
        <comment>A hidden helper square nobody sees; %1 is its number.</comment>
        <translation>パレット枠 %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1, column %2</source>
        <comment>A square&apos;s place; rows count from Yellow&apos;s side.</comment>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no picture</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty black square</source>
        <translation>空の黒マス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty red square</source>
        <translation>空の赤マス</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>yellow piece on a black square</source>
        <translation>黒マスにある黄色の駒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow piece on a red square</source>
        <translation>赤マスにある黄色の駒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>white piece on a black square</source>
        <translation>黒マスにある白の駒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white piece on a red square</source>
        <translation>赤マスにある白の駒</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifted yellow piece from %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>%1の黄色の駒を持ち上げました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lifted white piece from %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>%1の白の駒を持ち上げました。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lifted the %1 on %2.</source>
        <comment>%1 is what the square shows, as &quot;empty black square&quot;; %2 is its place.</comment>
        <translation>%2の%1を持ち上げました。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Put back on %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>%1に戻しました。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>White piece moves from %1 to %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>白の駒が%1から%2へ移動しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yellow piece moves from %1 to %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>黄色の駒が%1から%2へ移動しました。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yellow piece from %1 captures the yellow piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1の黄色の駒が%2の黄色の駒を取りました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yellow piece from %1 captures the white piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1の黄色の駒が%2の白の駒を取りました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White piece from %1 captures the yellow piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1の白の駒が%2の黄色の駒を取りました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White piece from %1 captures the white piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>%1の白の駒が%2の白の駒を取りました。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refused: the game is over. %1</source>
        <comment>%1 is the winner line.</comment>
        <translation>無効な手です：ゲームは終わりました。%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 now %2; %3 now %4.</source>
        <comment>A hidden helper square copied onto a board square: %1 and %3 are places, %2 and %4 what both now show.</comment>
        <translation>%1は%2に、%3は%4になりました。</translation>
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
        <translation>最後の手を取り消す：元に戻すものはありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; </source>
        <comment>Between two squares put back, as in &quot;row 3, column 2: empty red square; row 4, column 2: yellow piece on a black square&quot;.</comment>
        <translation>、</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel Last Move restored %1.</source>
        <comment>%1 lists each square put back, as &quot;row 3, column 2: empty red square&quot;, joined by the separator above.</comment>
        <translation>最後の手を取り消しました。元に戻したマス：%1。</translation>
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
        <translation>ショートカット：%1</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <location filename="../src/ui/shell/version_text.cpp" line="+11"/>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>バージョン %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>kelvor::AboutBox</name>
    <message>
        <location filename="../src/ui/shell/about_box.cpp" line="+92"/>
        <source>About %1</source>
        <extracomment>The About box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>%1 のバージョン情報</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A board game for two players.<byte value="xd"/>
Written by the Kelvor authors.</source>
        <translation>2人で遊ぶボードゲームです。<byte value="xd"/>
Kelvor 開発者一同が作成しました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kelvor may be copied and passed on freely, as it is. It comes with no warranty of any kind.</source>
        <translation>Kelvor は、このままの形で自由に複製・配布できます。いかなる保証もありません。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;System Info...</source>
        <translation>システム情報(&amp;S)...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>現在、システム情報を利用できません</translation>
    </message>
</context>
<context>
    <name>kelvor::BoardWindow</name>
    <message>
        <location filename="../src/ui/board/board_window.cpp" line="+67"/>
        <source>Playing Board</source>
        <translation>ゲーム盤</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Game</source>
        <extracomment>Button: sets the pieces up for a new game.</extracomment>
        <translation>ゲーム開始</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel Last Move</source>
        <extracomment>Button: takes the last move back.</extracomment>
        <translation>最後の手を取り消す</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reset Counter</source>
        <extracomment>Button: sets both counts of wins back to 0.</extracomment>
        <translation>勝ち数をリセット</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&amp;Directions</source>
        <extracomment>Menu item of the Playing Board that opens the rules page.</extracomment>
        <translation>遊び方(&amp;D)</translation>
    </message>
</context>
<context>
    <name>kelvor::DirectionsPage</name>
    <message>
        <location filename="../src/ui/shell/directions_page.cpp" line="+24"/>
        <source>1. The object of the game is to get one playing piece to the other side of the playing board.</source>
        <translation>1. ゲームの目的は、自分の駒を1つ、盤の反対側まで進めることです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Pieces may move forward or side way to an un-occupied square.</source>
        <translation>2. 駒は、前または横の空いているマスへ動かせます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move.To capture, move your piece into the space occupied by your opponent.</source>
        <extracomment>The English lacks a space after &quot;move.&quot; on purpose; write it as a sound sentence.</extracomment>
        <translation>3. 相手の駒は必ず取らなければなりません。駒を取れるのは斜めに動くときだけです。取るには、相手の駒があるマスへ自分の駒を動かします。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. By using the Cancel Last Move button, the last move may be canceled.</source>
        <extracomment>&quot;Cancel Last Move&quot; is the caption of the Playing Board&apos;s button.</extracomment>
        <translation>4. 「最後の手を取り消す」ボタンを押すと、最後の手を取り消せます。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Directions</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Rules</source>
        <translation>ルール</translation>
    </message>
</context>
<context>
    <name>kelvor::GeneralInformationPage</name>
    <message>
        <location filename="../src/ui/shell/general_information_page.cpp" line="+22"/>
        <source>Help 1 -- General Information</source>
        <translation>ヘルプ 1 – 一般情報</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1. Kelvor may be copied and passed on freely.</source>
        <translation>1. Kelvor は自由に複製・配布できます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Other software is available at:  </source>
        <extracomment>Followed on the same line by a link to the notes page.</extracomment>
        <translation>2. その他のソフトウェア：  </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3. Kelvor was designed and written by the Kelvor authors.</source>
        <translation>3. Kelvor は Kelvor 開発者一同が設計・制作しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4. Direct all questions to:</source>
        <translation>4. ご質問はすべて</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Kelvor authors</source>
        <extracomment>This line and the next three make one sentence: &quot;The Kelvor authors / by way of the notes / page linked / above.&quot;</extracomment>
        <translation>Kelvor 開発者一同まで、</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>by way of the notes</source>
        <translation>上のリンク先にある</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>page linked</source>
        <translation>解説ページから</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above.</source>
        <translation>お寄せください。</translation>
    </message>
</context>
<context>
    <name>kelvor::LinkLabel</name>
    <message>
        <location filename="../src/ui/shell/link_label.cpp" line="+80"/>
        <source>Nothing on this computer could open the address
%1</source>
        <translation>このコンピューターでは次のアドレスを開けませんでした：
%1</translation>
    </message>
</context>
<context>
    <name>kelvor::MainFrame</name>
    <message>
        <location filename="../src/ui/shell/main_frame.cpp" line="+56"/>
        <source>&amp;Help</source>
        <extracomment>Menu item: opens the page of general information.</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Start</source>
        <extracomment>Menu item: opens the Playing Board.</extracomment>
        <translation>スタート(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <extracomment>Menu item: ends the game.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
<context>
    <name>kelvor::ScoreBoard</name>
    <message>
        <location filename="../src/ui/board/score_board.cpp" line="+37"/>
        <source>White: 1 win</source>
        <extracomment>Told to screen readers: White&apos;s count of wins is one.</extracomment>
        <translation>白：1勝</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Yellow: 1 win</source>
        <extracomment>Told to screen readers: Yellow&apos;s count of wins is one.</extracomment>
        <translation>黄色：1勝</translation>
    </message>
    <message numerus="yes">
        <location line="-4"/>
        <source>White: %n wins</source>
        <extracomment>Told to screen readers: White&apos;s count of wins (any count but one).</extracomment>
        <translation>
            <numerusform>白：%n勝</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Yellow: %n wins</source>
        <extracomment>Told to screen readers: Yellow&apos;s count of wins (any count but one).</extracomment>
        <translation>
            <numerusform>黄色：%n勝</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Score Board</source>
        <extracomment>The frame around the two counts of wins the players keep by hand.</extracomment>
        <translation>スコア</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>While</source>
        <extracomment>The heading over White&apos;s count. The English reads &quot;While&quot; by an old slip kept on purpose; write the colour White.</extracomment>
        <translation>白</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yellow</source>
        <extracomment>The heading over Yellow&apos;s count of wins.</extracomment>
        <translation>黄色</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Win</source>
        <extracomment>A button under a player&apos;s count that raises it by one.</extracomment>
        <translation>勝ち</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1, %2</source>
        <extracomment>Told after Reset Counter: both counts, as &quot;White: 0 wins, Yellow: 0 wins&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>kelvor::SquareView</name>
    <message>
        <location filename="../src/ui/board/square_view.cpp" line="+57"/>
        <source>square %1</source>
        <extracomment>A square&apos;s number on the board, 0 to 63, told to screen readers.</extracomment>
        <translation>マス %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>palette slot %1</source>
        <extracomment>A hidden helper square nobody sees; %1 is its number.</extracomment>
        <translation>パレット枠 %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>no picture</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, lifted</source>
        <extracomment>Added to a square&apos;s number while its piece is lifted with the keyboard.</extracomment>
        <translation>%1、持ち上げ中</translation>
    </message>
</context>
<context>
    <name>kelvor::WelcomeScreen</name>
    <message>
        <location filename="../src/ui/shell/welcome_screen.cpp" line="+19"/>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Designed and written by</source>
        <extracomment>Read together with the next line, &quot;the Kelvor authors&quot;.</extracomment>
        <translation>設計・制作</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the Kelvor authors</source>
        <translation>Kelvor 開発者一同</translation>
    </message>
</context>
</TS>

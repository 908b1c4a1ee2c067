<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoardGrid</name>
    <message>
        <location filename="../src/ui/board/board_grid.cpp" line="+59"/>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Board</source>
        <extracomment>The board&apos;s name for screen readers: a table of 8 by 8 squares.</extracomment>
        <translation>Spielbrett</translation>
    </message>
</context>
<context>
    <name>ChildWindow</name>
    <message>
        <location filename="../src/ui/common/child_window.cpp" line="+23"/>
        <source>E&amp;xit</source>
        <extracomment>Menu item of a window inside the main window: closes that window.</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/command_line.cpp" line="+78"/>
        <source>Board game for two players sharing one computer.</source>
        <translation>Brettspiel für zwei Personen an einem Computer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>The game takes no argument; %1 is the one given.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../src/game/game.cpp" line="+83"/>
        <source>YELLOW moves first.</source>
        <extracomment>Start Game&apos;s message; the colours are written in capitals.</extracomment>
        <translation>GELB zieht zuerst.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WHITE moves first.</source>
        <translation>WEISS zieht zuerst.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>The Winner is YELLOW.</source>
        <extracomment>The winner line, over the board, and told to screen readers.</extracomment>
        <translation>Der Sieger ist GELB.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Winner is WHITE.</source>
        <translation>Der Sieger ist WEISS.</translation>
    </message>
</context>
<context>
    <name>MoveNarration</name>
    <message>
        <location filename="../src/ui/board/move_narration.cpp" line="+27"/>
        <source>Refused: there was no piece to move.</source>
        <translation>Ungültiger Zug: Auf dem Feld stand kein Stein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused: a piece steps only onto a square of the other colour.</source>
        <translation>Ungültiger Zug: Ein Stein zieht nur auf ein Feld der anderen Farbe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: a piece captures only diagonally, onto a square of its own colour.</source>
        <translation>Ungültiger Zug: Ein Stein schlägt nur diagonal, auf ein Feld seiner eigenen Farbe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refused: your own piece stands there.</source>
        <translation>Ungültiger Zug: Dort steht ein eigener Stein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: a palette entry copies only onto a square of its own colour.</source>
        <comment>A hidden helper square nobody sees.</comment>
        <translation>Ungültiger Zug: Ein Palettenfeld lässt sich nur auf ein Feld seiner eigenen Farbe kopieren.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Refused.</source>
        <translation>Ungültiger Zug.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>palette slot %1</source>
        <comment>A hidden helper square nobody sees; %1 is its number.</comment>
        <translation>Palettenfeld %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1, column %2</source>
        <comment>A square&apos;s place; rows count from Yellow&apos;s side.</comment>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty black square</source>
        <translation>leeres schwarzes Feld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty red square</source>
        <translation>leeres rotes Feld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>yellow piece on a black square</source>
        <translation>gelber Stein auf schwarzem Feld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow piece on a red square</source>
        <translation>gelber Stein auf rotem Feld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>white piece on a black square</source>
        <translation>weißer Stein auf schwarzem Feld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white piece on a red square</source>
        <translation>weißer Stein auf rotem Feld</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifted yellow piece from %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>Gelben Stein von %1 aufgenommen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lifted white piece from %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>Weißen Stein von %1 aufgenommen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lifted the %1 on %2.</source>
        <comment>%1 is what the square shows, as &quot;empty black square&quot;; %2 is its place.</comment>
        <translation>Aufgenommen: %1 auf %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Put back on %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>Zurückgestellt auf %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>White piece moves from %1 to %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Weißer Stein zieht von %1 nach %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yellow piece moves from %1 to %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Gelber Stein zieht von %1 nach %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yellow piece from %1 captures the yellow piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Gelber Stein von %1 schlägt den gelben Stein auf %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yellow piece from %1 captures the white piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Gelber Stein von %1 schlägt den weißen Stein auf %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White piece from %1 captures the yellow piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Weißer Stein von %1 schlägt den gelben Stein auf %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White piece from %1 captures the white piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Weißer Stein von %1 schlägt den weißen Stein auf %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refused: the game is over. %1</source>
        <comment>%1 is the winner line.</comment>
        <translation>Ungültiger Zug: Das Spiel ist vorbei. %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 now %2; %3 now %4.</source>
        <comment>A hidden helper square copied onto a board square: %1 and %3 are places, %2 and %4 what both now show.</comment>
        <translation>%1 jetzt %2; %3 jetzt %4.</translation>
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
        <translation>Letzten Zug zurücknehmen: Es gibt keinen Zug zurückzunehmen.</translation>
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
        <translation>Letzter Zug zurückgenommen: %1.</translation>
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
        <translation>Tastenkürzel: %1</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <location filename="../src/ui/shell/version_text.cpp" line="+11"/>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>kelvor::AboutBox</name>
    <message>
        <location filename="../src/ui/shell/about_box.cpp" line="+92"/>
        <source>About %1</source>
        <extracomment>The About box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A board game for two players.<byte value="xd"/>
Written by the Kelvor authors.</source>
        <translation>Ein Brettspiel für zwei Personen.<byte value="xd"/>
Geschrieben von den Kelvor-Autoren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kelvor may be copied and passed on freely, as it is. It comes with no warranty of any kind.</source>
        <translation>Kelvor darf so, wie es ist, frei kopiert und weitergegeben werden. Es gibt keinerlei Gewährleistung.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>kelvor::BoardWindow</name>
    <message>
        <location filename="../src/ui/board/board_window.cpp" line="+67"/>
        <source>Playing Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Game</source>
        <extracomment>Button: sets the pieces up for a new game.</extracomment>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel Last Move</source>
        <extracomment>Button: takes the last move back.</extracomment>
        <translation>Letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reset Counter</source>
        <extracomment>Button: sets both counts of wins back to 0.</extracomment>
        <translation>Zähler zurücksetzen</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&amp;Directions</source>
        <extracomment>Menu item of the Playing Board that opens the rules page.</extracomment>
        <translation>&amp;Anleitung</translation>
    </message>
</context>
<context>
    <name>kelvor::DirectionsPage</name>
    <message>
        <location filename="../src/ui/shell/directions_page.cpp" line="+24"/>
        <source>1. The object of the game is to get one playing piece to the other side of the playing board.</source>
        <translation>1. Ziel des Spiels ist es, einen eigenen Stein auf die gegenüberliegende Seite des Spielbretts zu bringen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Pieces may move forward or side way to an un-occupied square.</source>
        <translation>2. Ein Stein zieht vorwärts oder seitwärts auf ein freies Feld.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move.To capture, move your piece into the space occupied by your opponent.</source>
        <extracomment>The English lacks a space after &quot;move.&quot; on purpose; write it as a sound sentence.</extracomment>
        <translation>3. Gegnerische Steine müssen geschlagen werden. Geschlagen wird nur mit einem diagonalen Zug: Ziehen Sie Ihren Stein dazu auf das Feld, auf dem der gegnerische Stein steht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. By using the Cancel Last Move button, the last move may be canceled.</source>
        <extracomment>&quot;Cancel Last Move&quot; is the caption of the Playing Board&apos;s button.</extracomment>
        <translation>4. Mit der Schaltfläche „Letzten Zug zurücknehmen“ lässt sich der letzte Zug rückgängig machen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Rules</source>
        <translation>Die Regeln</translation>
    </message>
</context>
<context>
    <name>kelvor::GeneralInformationPage</name>
    <message>
        <location filename="../src/ui/shell/general_information_page.cpp" line="+22"/>
        <source>Help 1 -- General Information</source>
        <translation>Hilfe 1 – Allgemeine Informationen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1. Kelvor may be copied and passed on freely.</source>
        <translation>1. Kelvor darf frei kopiert und weitergegeben werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Other software is available at:  </source>
        <extracomment>Followed on the same line by a link to the notes page.</extracomment>
        <translation>2. Weitere Software unter:  </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3. Kelvor was designed and written by the Kelvor authors.</source>
        <translation>3. Kelvor wurde von den Kelvor-Autoren entworfen und geschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4. Direct all questions to:</source>
        <translation>4. Fragen richten Sie bitte an</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Kelvor authors</source>
        <extracomment>This line and the next three make one sentence: &quot;The Kelvor authors / by way of the notes / page linked / above.&quot;</extracomment>
        <translation>die Kelvor-Autoren,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>by way of the notes</source>
        <translation>über die oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>page linked</source>
        <translation>verlinkte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above.</source>
        <translation>Hinweisseite.</translation>
    </message>
</context>
<context>
    <name>kelvor::LinkLabel</name>
    <message>
        <location filename="../src/ui/shell/link_label.cpp" line="+80"/>
        <source>Nothing on this computer could open the address
%1</source>
        <translation>Kein Programm auf diesem Computer konnte die Adresse öffnen:
%1</translation>
    </message>
</context>
<context>
    <name>kelvor::MainFrame</name>
    <message>
        <location filename="../src/ui/shell/main_frame.cpp" line="+56"/>
        <source>&amp;Help</source>
        <extracomment>Menu item: opens the page of general information.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Start</source>
        <extracomment>Menu item: opens the Playing Board.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <extracomment>Menu item: ends the game.</extracomment>
        <translation>B&amp;eenden</translation>
    </message>
</context>
<context>
    <name>kelvor::ScoreBoard</name>
    <message>
        <location filename="../src/ui/board/score_board.cpp" line="+37"/>
        <source>White: 1 win</source>
        <extracomment>Told to screen readers: White&apos;s count of wins is one.</extracomment>
        <translation>Weiß: 1 Sieg</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Yellow: 1 win</source>
        <extracomment>Told to screen readers: Yellow&apos;s count of wins is one.</extracomment>
        <translation>Gelb: 1 Sieg</translation>
    </message>
    <message numerus="yes">
        <location line="-4"/>
        <source>White: %n wins</source>
        <extracomment>Told to screen readers: White&apos;s count of wins (any count but one).</extracomment>
        <translation>
            <numerusform>Weiß: %n Sieg</numerusform>
            <numerusform>Weiß: %n Siege</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Yellow: %n wins</source>
        <extracomment>Told to screen readers: Yellow&apos;s count of wins (any count but one).</extracomment>
        <translation>
            <numerusform>Gelb: %n Sieg</numerusform>
            <numerusform>Gelb: %n Siege</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Score Board</source>
        <extracomment>The frame around the two counts of wins the players keep by hand.</extracomment>
        <translation>Spielstand</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>While</source>
        <extracomment>The heading over White&apos;s count. The English reads &quot;While&quot; by an old slip kept on purpose; write the colour White.</extracomment>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yellow</source>
        <extracomment>The heading over Yellow&apos;s count of wins.</extracomment>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Win</source>
        <extracomment>A button under a player&apos;s count that raises it by one.</extracomment>
        <translation>Sieg</translation>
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
        <translation>Feld %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>palette slot %1</source>
        <extracomment>A hidden helper square nobody sees; %1 is its number.</extracomment>
        <translation>Palettenfeld %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>no picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, lifted</source>
        <extracomment>Added to a square&apos;s number while its piece is lifted with the keyboard.</extracomment>
        <translation>%1, aufgenommen</translation>
    </message>
</context>
<context>
    <name>kelvor::WelcomeScreen</name>
    <message>
        <location filename="../src/ui/shell/welcome_screen.cpp" line="+19"/>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Designed and written by</source>
        <extracomment>Read together with the next line, &quot;the Kelvor authors&quot;.</extracomment>
        <translation>Entworfen und geschrieben von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the Kelvor authors</source>
        <translation>den Kelvor-Autoren</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BoardGrid</name>
    <message>
        <location filename="../src/ui/board/board_grid.cpp" line="+59"/>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Board</source>
        <extracomment>The board&apos;s name for screen readers: a table of 8 by 8 squares.</extracomment>
        <translation>Bord</translation>
    </message>
</context>
<context>
    <name>ChildWindow</name>
    <message>
        <location filename="../src/ui/common/child_window.cpp" line="+23"/>
        <source>E&amp;xit</source>
        <extracomment>Menu item of a window inside the main window: closes that window.</extracomment>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/command_line.cpp" line="+78"/>
        <source>Board game for two players sharing one computer.</source>
        <translation>Bordspel voor twee spelers aan één computer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>The game takes no argument; %1 is the one given.</extracomment>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../src/game/game.cpp" line="+83"/>
        <source>YELLOW moves first.</source>
        <extracomment>Start Game&apos;s message; the colours are written in capitals.</extracomment>
        <translation>GEEL begint.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WHITE moves first.</source>
        <translation>WIT begint.</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>The Winner is YELLOW.</source>
        <extracomment>The winner line, over the board, and told to screen readers.</extracomment>
        <translation>De winnaar is GEEL.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Winner is WHITE.</source>
        <translation>De winnaar is WIT.</translation>
    </message>
</context>
<context>
    <name>MoveNarration</name>
    <message>
        <location filename="../src/ui/board/move_narration.cpp" line="+27"/>
        <source>Refused: there was no piece to move.</source>
        <translation>Ongeldige zet: er was geen stuk om te verplaatsen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused: a piece steps only onto a square of the other colour.</source>
        <translation>Ongeldige zet: een stuk gaat alleen naar een veld van de andere kleur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: a piece captures only diagonally, onto a square of its own colour.</source>
        <translation>Ongeldige zet: een stuk slaat alleen diagonaal, op een veld van zijn eigen kleur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refused: your own piece stands there.</source>
        <translation>Ongeldige zet: daar staat al een eigen stuk.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: a palette entry copies only onto a square of its own colour.</source>
        <comment>A hidden helper square nobody sees.</comment>
        <translation>Ongeldige zet: een paletvak wordt alleen gekopieerd naar een veld van zijn eigen kleur.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Refused.</source>
        <translation>Ongeldige zet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>palette slot %1</source>
        <comment>A hidden helper square nobody sees; %1 is its number.</comment>
        <translation>paletvak %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1, column %2</source>
        <comment>A square&apos;s place; rows count from Yellow&apos;s side.</comment>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no picture</source>
        <translation>geen afbeelding</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>empty black square</source>
        <translation>leeg zwart veld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty red square</source>
        <translation>leeg rood veld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>yellow piece on a black square</source>
        <translation>geel stuk op een zwart veld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow piece on a red square</source>
        <translation>geel stuk op een rood veld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>white piece on a black square</source>
        <translation>wit stuk op een zwart veld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white piece on a red square</source>
        <translation>wit stuk op een rood veld</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifted yellow piece from %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>Geel stuk opgepakt van %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lifted white piece from %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>Wit stuk opgepakt van %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lifted the %1 on %2.</source>
        <comment>%1 is what the square shows, as &quot;empty black square&quot;; %2 is its place.</comment>
        <translation>Opgepakt: %1 op %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Put back on %1.</source>
        <comment>%1 is a square&apos;s place.</comment>
        <translation>Teruggezet op %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>White piece moves from %1 to %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Wit stuk gaat van %1 naar %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yellow piece moves from %1 to %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Geel stuk gaat van %1 naar %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yellow piece from %1 captures the yellow piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Geel stuk van %1 slaat het gele stuk op %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yellow piece from %1 captures the white piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Geel stuk van %1 slaat het witte stuk op %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White piece from %1 captures the yellow piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Wit stuk van %1 slaat het gele stuk op %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White piece from %1 captures the white piece on %2.</source>
        <comment>%1 and %2 are squares&apos; places.</comment>
        <translation>Wit stuk van %1 slaat het witte stuk op %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Refused: the game is over. %1</source>
        <comment>%1 is the winner line.</comment>
        <translation>Ongeldige zet: het spel is afgelopen. %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 now %2; %3 now %4.</source>
        <comment>A hidden helper square copied onto a board square: %1 and %3 are places, %2 and %4 what both now show.</comment>
        <translation>%1 nu %2; %3 nu %4.</translation>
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
        <translation>Laatste zet ongedaan maken: er is niets te herstellen.</translation>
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
        <translation>Laatste zet ongedaan gemaakt. Herstelde velden: %1.</translation>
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
        <translation>Sneltoets: %1</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <location filename="../src/ui/shell/version_text.cpp" line="+11"/>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers.</extracomment>
        <translation>Versie %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>kelvor::AboutBox</name>
    <message>
        <location filename="../src/ui/shell/about_box.cpp" line="+92"/>
        <source>About %1</source>
        <extracomment>The About box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>Over %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A board game for two players.<byte value="xd"/>
Written by the Kelvor authors.</source>
        <translation>Een bordspel voor twee spelers.<byte value="xd"/>
Geschreven door de makers van Kelvor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kelvor may be copied and passed on freely, as it is. It comes with no warranty of any kind.</source>
        <translation>Kelvor mag vrij worden gekopieerd en doorgegeven, zoals het is. Er wordt geen enkele garantie gegeven.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminformatie...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>kelvor::BoardWindow</name>
    <message>
        <location filename="../src/ui/board/board_window.cpp" line="+67"/>
        <source>Playing Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Start Game</source>
        <extracomment>Button: sets the pieces up for a new game.</extracomment>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel Last Move</source>
        <extracomment>Button: takes the last move back.</extracomment>
        <translation>Laatste zet ongedaan maken</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reset Counter</source>
        <extracomment>Button: sets both counts of wins back to 0.</extracomment>
        <translation>Teller op nul</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>&amp;Directions</source>
        <extracomment>Menu item of the Playing Board that opens the rules page.</extracomment>
        <translation>Spel&amp;regels</translation>
    </message>
</context>
<context>
    <name>kelvor::DirectionsPage</name>
    <message>
        <location filename="../src/ui/shell/directions_page.cpp" line="+24"/>
        <source>1. The object of the game is to get one playing piece to the other side of the playing board.</source>
        <translation>1. Het doel van het spel is om één eigen stuk naar de overkant van het speelbord te brengen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2. Pieces may move forward or side way to an un-occupied square.</source>
        <translation>2. Een stuk mag vooruit of opzij naar een leeg veld gaan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal move.To capture, move your piece into the space occupied by your opponent.</source>
        <extracomment>The English lacks a space after &quot;move.&quot; on purpose; write it as a sound sentence.</extracomment>
        <translation>3. Het slaan van een stuk van je tegenstander is verplicht. Slaan kan alleen met een diagonale zet. Om te slaan zet je je stuk op het veld waar het stuk van je tegenstander staat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. By using the Cancel Last Move button, the last move may be canceled.</source>
        <extracomment>&quot;Cancel Last Move&quot; is the caption of the Playing Board&apos;s button.</extracomment>
        <translation>4. Met de knop ‘Laatste zet ongedaan maken’ maak je de laatste zet ongedaan.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Directions</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Rules</source>
        <translation>De regels</translation>
    </message>
</context>
<context>
    <name>kelvor::GeneralInformationPage</name>
    <message>
        <location filename="../src/ui/shell/general_information_page.cpp" line="+22"/>
        <source>Help 1 -- General Information</source>
        <translation>Help 1 – Algemene informatie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1. Kelvor may be copied and passed on freely.</source>
        <translation>1. Kelvor mag vrij worden gekopieerd en doorgegeven.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Other software is available at:  </source>
        <extracomment>Followed on the same line by a link to the notes page.</extracomment>
        <translation>2. Andere software is te vinden op:  </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3. Kelvor was designed and written by the Kelvor authors.</source>
        <translation>3. Kelvor is ontworpen en geschreven door de makers van Kelvor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4. Direct all questions to:</source>
        <translation>4. Richt al je vragen aan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Kelvor authors</source>
        <extracomment>This line and the next three make one sentence: &quot;The Kelvor authors / by way of the notes / page linked / above.&quot;</extracomment>
        <translation>de makers van Kelvor,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>by way of the notes</source>
        <translation>via de hierboven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>page linked</source>
        <translation>gelinkte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above.</source>
        <translation>notitiepagina.</translation>
    </message>
</context>
<context>
    <name>kelvor::LinkLabel</name>
    <message>
        <location filename="../src/ui/shell/link_label.cpp" line="+80"/>
        <source>Nothing on this computer could open the address
%1</source>
        <translation>Geen enkel programma op deze computer kon het adres openen:
%1</translation>
    </message>
</context>
<context>
    <name>kelvor::MainFrame</name>
    <message>
        <location filename="../src/ui/shell/main_frame.cpp" line="+56"/>
        <source>&amp;Help</source>
        <extracomment>Menu item: opens the page of general information.</extracomment>
        <translation>&amp;Help</translation>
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
        <translation>&amp;Over</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <extracomment>Menu item: ends the game.</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>kelvor::ScoreBoard</name>
    <message>
        <location filename="../src/ui/board/score_board.cpp" line="+37"/>
        <source>White: 1 win</source>
        <extracomment>Told to screen readers: White&apos;s count of wins is one.</extracomment>
        <translation>Wit: 1 overwinning</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Yellow: 1 win</source>
        <extracomment>Told to screen readers: Yellow&apos;s count of wins is one.</extracomment>
        <translation>Geel: 1 overwinning</translation>
    </message>
    <message numerus="yes">
        <location line="-4"/>
        <source>White: %n wins</source>
        <extracomment>Told to screen readers: White&apos;s count of wins (any count but one).</extracomment>
        <translation>
            <numerusform>Wit: %n overwinning</numerusform>
            <numerusform>Wit: %n overwinningen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Yellow: %n wins</source>
        <extracomment>Told to screen readers: Yellow&apos;s count of wins (any count but one).</extracomment>
        <translation>
            <numerusform>Geel: %n overwinning</numerusform>
            <numerusform>Geel: %n overwinningen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Score Board</source>
        <extracomment>The frame around the two counts of wins the players keep by hand.</extracomment>
        <translation>Scorebord</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>While</source>
        <extracomment>The heading over White&apos;s count. The English reads &quot;While&quot; by an old slip kept on purpose; write the colour White.</extracomment>
        <translation>Wit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yellow</source>
        <extracomment>The heading over Yellow&apos;s count of wins.</extracomment>
        <translation>Geel</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Win</source>
        <extracomment>A button under a player&apos;s count that raises it by one.</extracomment>
        <translation>Gewonnen</translation>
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
        <translation>veld %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>palette slot %1</source>
        <extracomment>A hidden helper square nobody sees; %1 is its number.</extracomment>
        <translation>paletvak %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>no picture</source>
        <translation>geen afbeelding</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, lifted</source>
        <extracomment>Added to a square&apos;s number while its piece is lifted with the keyboard.</extracomment>
        <translation>%1, opgepakt</translation>
    </message>
</context>
<context>
    <name>kelvor::WelcomeScreen</name>
    <message>
        <location filename="../src/ui/shell/welcome_screen.cpp" line="+19"/>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Designed and written by</source>
        <extracomment>Read together with the next line, &quot;the Kelvor authors&quot;.</extracomment>
        <translation>Ontworpen en geschreven door</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the Kelvor authors</source>
        <translation>de makers van Kelvor</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quorvane [options] [FILE]</source>
        <translation>Aufruf: quorvane [Optionen] [DATEI]</translation>
    </message>
    <message>
        <source>The settings and the saved games live in ~/.config/Quorvane/.</source>
        <translation>Die Einstellungen und die gespeicherten Partien liegen in ~/.config/Quorvane/.</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Mehr dazu mit „quorvane --help“.</translation>
    </message>
    <message>
        <source>Quorvane, a chess game: play the computer at one of five levels, a friend
at the same board, or watch the computer play both sides.</source>
        <translation>Quorvane, ein Schachspiel: Spielen Sie gegen den Computer auf einer von fünf
Stufen, zu zweit am selben Brett, oder der Computer spielt beide Seiten.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Show the version of the game.</source>
        <translation>Zeigt die Version des Spiels.</translation>
    </message>
    <message>
        <source>A game (.pgn) or a position (.fen) to open at start.</source>
        <translation>Eine Partie (.pgn) oder eine Stellung (.fen), die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>PositionProblem</name>
    <message>
        <source>a game needs one white king and one black king, and this position has %1 white and %2 black kings</source>
        <translation>eine Partie braucht einen weißen und einen schwarzen König, diese Stellung hat aber %1 weiße und %2 schwarze Könige</translation>
    </message>
    <message>
        <source>there is a white pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>auf %1 steht ein weißer Bauer, und kein Bauer kann auf der ersten oder der letzten Reihe stehen</translation>
    </message>
    <message>
        <source>there is a black pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>auf %1 steht ein schwarzer Bauer, und kein Bauer kann auf der ersten oder der letzten Reihe stehen</translation>
    </message>
    <message>
        <source>Black&apos;s king is in check, but it is White&apos;s turn to move</source>
        <translation>Der schwarze König steht im Schach, aber Weiß ist am Zug</translation>
    </message>
    <message>
        <source>White&apos;s king is in check, but it is Black&apos;s turn to move</source>
        <translation>Der weiße König steht im Schach, aber Schwarz ist am Zug</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>who plays Black</source>
        <translation>wer Schwarz spielt</translation>
    </message>
    <message>
        <source>who plays White</source>
        <translation>wer Weiß spielt</translation>
    </message>
    <message>
        <source>the level</source>
        <translation>die Stufe</translation>
    </message>
    <message>
        <source>which side is at the top of the board</source>
        <translation>welche Seite oben auf dem Brett steht</translation>
    </message>
    <message>
        <source>the skin</source>
        <translation>das Design</translation>
    </message>
    <message>
        <source>the coordinates</source>
        <translation>die Koordinaten</translation>
    </message>
    <message>
        <source>the grid lines</source>
        <translation>die Gitterlinien</translation>
    </message>
    <message>
        <source>the sounds</source>
        <translation>die Töne</translation>
    </message>
    <message>
        <source>the music</source>
        <translation>die Musik</translation>
    </message>
    <message>
        <source>the board hints</source>
        <translation>die Hinweise auf dem Brett</translation>
    </message>
    <message>
        <source>asking before ending a game</source>
        <translation>das Nachfragen vor dem Beenden einer Partie</translation>
    </message>
    <message>
        <source>moving by clicking</source>
        <translation>das Ziehen per Klick</translation>
    </message>
    <message>
        <source>choosing the promotion piece</source>
        <translation>die Wahl der Umwandlungsfigur</translation>
    </message>
    <message>
        <source>the time control</source>
        <translation>die Bedenkzeit</translation>
    </message>
    <message>
        <source>the chess engine</source>
        <translation>die Schach-Engine</translation>
    </message>
    <message>
        <source>the chess engine&apos;s strength</source>
        <translation>die Spielstärke der Schach-Engine</translation>
    </message>
    <message>
        <source>opening the whole saved game</source>
        <translation>das Laden der ganzen gespeicherten Partie</translation>
    </message>
    <message>
        <source>the standard notation in the move list</source>
        <translation>die Standardnotation in der Zugliste</translation>
    </message>
    <message>
        <source>printing a score sheet</source>
        <translation>das Drucken eines Partieformulars</translation>
    </message>
    <message>
        <source>the folder of PGN files</source>
        <translation>der Ordner der PGN-Dateien</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>rank %1 is not 8 squares</source>
        <translation>Reihe %1 hat nicht 8 Felder</translation>
    </message>
    <message>
        <source>more than 8 ranks</source>
        <translation>mehr als 8 Reihen</translation>
    </message>
    <message>
        <source>unknown character &apos;%1&apos; in the placement</source>
        <translation>unbekanntes Zeichen „%1“ in der Figurenstellung</translation>
    </message>
    <message>
        <source>rank %1 has more than 8 squares</source>
        <translation>Reihe %1 hat mehr als 8 Felder</translation>
    </message>
    <message>
        <source>the placement does not describe 8 ranks of 8 squares</source>
        <translation>die Figurenstellung beschreibt nicht 8 Reihen zu je 8 Feldern</translation>
    </message>
    <message>
        <source>empty FEN</source>
        <translation>leere FEN</translation>
    </message>
    <message>
        <source>too many fields</source>
        <translation>zu viele Angaben</translation>
    </message>
    <message>
        <source>side to move must be w or b</source>
        <translation>die Seite am Zug muss w oder b sein</translation>
    </message>
    <message>
        <source>bad castling field &apos;%1&apos;</source>
        <translation>ungültige Rochadeangabe „%1“</translation>
    </message>
    <message>
        <source>bad en passant square &apos;%1&apos;</source>
        <translation>ungültiges En-passant-Feld „%1“</translation>
    </message>
    <message>
        <source>move counters must be numbers</source>
        <translation>die Zugzähler müssen Zahlen sein</translation>
    </message>
    <message>
        <source>move counter too large</source>
        <translation>Zugzähler zu groß</translation>
    </message>
    <message>
        <source>White has %1 kings and Black %2; a game needs exactly one king a side</source>
        <translation>Weiß hat %1 Könige und Schwarz %2; eine Partie braucht genau einen König je Seite</translation>
    </message>
    <message>
        <source>White has a pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>Weiß hat einen Bauern auf %1, und kein Bauer kann auf der ersten oder der letzten Reihe stehen</translation>
    </message>
    <message>
        <source>Black has a pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>Schwarz hat einen Bauern auf %1, und kein Bauer kann auf der ersten oder der letzten Reihe stehen</translation>
    </message>
    <message>
        <source>Black is in check with White to move</source>
        <translation>Schwarz steht im Schach, und Weiß ist am Zug</translation>
    </message>
    <message>
        <source>White is in check with Black to move</source>
        <translation>Weiß steht im Schach, und Schwarz ist am Zug</translation>
    </message>
    <message>
        <source>move %1. %2</source>
        <translation>Zug %1. %2</translation>
    </message>
    <message>
        <source>move %1... %2</source>
        <translation>Zug %1... %2</translation>
    </message>
    <message>
        <source>FEN tag: %1</source>
        <translation>FEN-Tag: %1</translation>
    </message>
    <message>
        <source>a variation closes that was never opened</source>
        <translation>eine Variante wird geschlossen, die nie geöffnet wurde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is only a game&apos;s result: there are no moves before it</source>
        <translation>„%1“ ist nur ein Partieergebnis: davor stehen keine Züge</translation>
    </message>
    <message>
        <source>neither a position nor a game</source>
        <translation>weder eine Stellung noch eine Partie</translation>
    </message>
    <message>
        <source>a comment is never closed</source>
        <translation>ein Kommentar wird nie geschlossen</translation>
    </message>
    <message>
        <source>a variation is never closed</source>
        <translation>eine Variante wird nie geschlossen</translation>
    </message>
    <message>
        <source>a tag is not of the form [Name &quot;value&quot;]</source>
        <translation>ein Tag hat nicht die Form [Name &quot;Wert&quot;]</translation>
    </message>
    <message>
        <source>the value of tag %1 never ends</source>
        <translation>der Wert des Tags %1 endet nie</translation>
    </message>
    <message>
        <source>tag %1 is not closed with ]</source>
        <translation>Tag %1 wird nicht mit ] geschlossen</translation>
    </message>
    <message>
        <source>%1: the board refuses it</source>
        <translation>%1: das Brett lässt den Zug nicht zu</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>that is a move for Black, but it is White&apos;s turn</source>
        <translation>das ist ein Zug von Schwarz, aber Weiß ist am Zug</translation>
    </message>
    <message>
        <source>that is a move for White, but it is Black&apos;s turn</source>
        <translation>das ist ein Zug von Weiß, aber Schwarz ist am Zug</translation>
    </message>
    <message>
        <source>White cannot castle king side here</source>
        <translation>Weiß kann hier nicht kurz rochieren</translation>
    </message>
    <message>
        <source>Black cannot castle king side here</source>
        <translation>Schwarz kann hier nicht kurz rochieren</translation>
    </message>
    <message>
        <source>White cannot castle queen side here</source>
        <translation>Weiß kann hier nicht lang rochieren</translation>
    </message>
    <message>
        <source>Black cannot castle queen side here</source>
        <translation>Schwarz kann hier nicht lang rochieren</translation>
    </message>
    <message>
        <source>there is no piece on %1</source>
        <translation>auf %1 steht keine Figur</translation>
    </message>
    <message>
        <source>the piece on %1 is White&apos;s, and it is Black&apos;s turn</source>
        <translation>die Figur auf %1 gehört Weiß, und Schwarz ist am Zug</translation>
    </message>
    <message>
        <source>the piece on %1 is Black&apos;s, and it is White&apos;s turn</source>
        <translation>die Figur auf %1 gehört Schwarz, und Weiß ist am Zug</translation>
    </message>
    <message>
        <source>the piece on %1 is a %2, not a %3</source>
        <translation>die Figur auf %1 ist %2, nicht %3</translation>
    </message>
    <message>
        <source>only a pawn that reaches the last rank is promoted</source>
        <translation>nur ein Bauer, der die letzte Reihe erreicht, wird umgewandelt</translation>
    </message>
    <message>
        <source>the %1 on %2 cannot go to %3</source>
        <translation>%1 auf %2 kann nicht nach %3 ziehen</translation>
    </message>
    <message>
        <source>no white %1 can go to %2 here</source>
        <translation>keine weiße Figur (%1) kann hier nach %2 ziehen</translation>
    </message>
    <message>
        <source>no black %1 can go to %2 here</source>
        <translation>keine schwarze Figur (%1) kann hier nach %2 ziehen</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>a null move (a pass), which no game on the board can have</source>
        <translation>ein Nullzug (ein Aussetzen), den keine Partie auf dem Brett haben kann</translation>
    </message>
    <message>
        <source>not a move</source>
        <translation>kein Zug</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>more than one move fits; write %1</source>
        <translation>mehr als ein Zug passt; schreiben Sie %1</translation>
    </message>
</context>
<context>
    <name>TChessBrd</name>
    <message>
        <source>pawn</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>%1: castles kingside</source>
        <translation>%1: kurze Rochade</translation>
    </message>
    <message>
        <source>%1: castles queenside</source>
        <translation>%1: lange Rochade</translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4 en passant</source>
        <translation>%1: %2 %3 schlägt %4 en passant</translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4</source>
        <translation>%1: %2 %3 schlägt %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 to %4</source>
        <translation>%1: %2 %3 nach %4</translation>
    </message>
    <message>
        <source>Chess board, White to move</source>
        <translation>Schachbrett, Weiß am Zug</translation>
    </message>
    <message>
        <source>Chess board, Black to move</source>
        <translation>Schachbrett, Schwarz am Zug</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>The computer is to move.</source>
        <translation>Der Computer ist am Zug.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Die Partie ist beendet.</translation>
    </message>
    <message>
        <source>The position takes no moves.</source>
        <translation>In dieser Stellung sind keine Züge möglich.</translation>
    </message>
    <message>
        <source>The board does not take it now.</source>
        <translation>Das Brett nimmt den Zug jetzt nicht an.</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>weißer Bauer</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>weißer Springer</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>weißer Läufer</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>weißer Turm</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>weiße Dame</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>weißer König</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>schwarzer Bauer</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>schwarzer Springer</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>schwarzer Läufer</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>schwarzer Turm</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>schwarze Dame</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>schwarzer König</translation>
    </message>
    <message>
        <source>%1, promoted to %2</source>
        <translation>%1, Umwandlung in %2</translation>
    </message>
    <message>
        <source>%1, checkmate</source>
        <translation>%1, Schachmatt</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, Schach</translation>
    </message>
    <message>
        <source>%1, stalemate</source>
        <translation>%1, Patt</translation>
    </message>
    <message>
        <source>%1, draw</source>
        <translation>%1, Remis</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a square and the piece on it</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TDefaultPrinter</name>
    <message>
        <source>The printer &quot;%1&quot; is stopped: it holds every job until it is started again.</source>
        <translation>Der Drucker „%1“ ist angehalten: Er hält jeden Auftrag zurück, bis er wieder gestartet wird.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped (%2): it holds every job until it is started again.</source>
        <translation>Der Drucker „%1“ ist angehalten (%2): Er hält jeden Auftrag zurück, bis er wieder gestartet wird.</translation>
    </message>
    <message>
        <source>The printer could not start the document &quot;%1&quot;.</source>
        <translation>Der Drucker konnte das Dokument „%1“ nicht beginnen.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>Der Drucker konnte das Dokument nicht abschließen.</translation>
    </message>
    <message>
        <source>There is no printer installed.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Der Druckdienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The print service does not answer.</source>
        <translation>Der Druckdienst antwortet nicht.</translation>
    </message>
    <message>
        <source>The document could not be written: %1</source>
        <translation>Das Dokument konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Chess (click double)</source>
        <translation>Schach (Doppelklick)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Zug zurück</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Zug vor</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Partie neu starten</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Partie speichern</translation>
    </message>
    <message>
        <source>load a saved game</source>
        <translation>Gespeicherte Partie laden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exibir: </source>
        <translation>Anzeige: </translation>
    </message>
    <message>
        <source>Coordenates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Gridlines</source>
        <translation>Gitterlinien</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Sound: </source>
        <translation>Ton: </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Disposition:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>White on top</source>
        <translation>Weiß oben</translation>
    </message>
    <message>
        <source>White in low</source>
        <translation>Weiß unten</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation>Stufe: </translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>This position cannot be set up: %1.</source>
        <translation>Diese Stellung lässt sich nicht aufbauen: %1.</translation>
    </message>
</context>
<context>
    <name>TFrmAbrir</name>
    <message>
        <source>Abrir</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>La&amp;den</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Gespeicherte Partien</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Die gespeicherte Partie „%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
</context>
<context>
    <name>TFrmSalvar</name>
    <message>
        <source>Salvar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFrmSobre</name>
    <message>
        <source>About Quorvane</source>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>Quorvane </source>
        <translation>Quorvane </translation>
    </message>
    <message>
        <source>Product version 3.0</source>
        <translation>Produktversion 3.0</translation>
    </message>
    <message>
        <source>Contatos:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>quorvane@example.org</source>
        <translation>quorvane@example.org</translation>
    </message>
    <message>
        <source>quorvane.example.org</source>
        <translation>quorvane.example.org</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Quorvane Help</source>
        <translation>Quorvane-Hilfe</translation>
    </message>
</context>
<context>
    <name>TPromotionChooser</name>
    <message>
        <source>Promote the pawn</source>
        <translation>Bauern umwandeln</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>D</translation>
    </message>
    <message>
        <source>R</source>
        <translation>T</translation>
    </message>
    <message>
        <source>B</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Game%1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>A title cannot contain an equals sign (=).</source>
        <translation>Ein Titel darf kein Gleichheitszeichen (=) enthalten.</translation>
    </message>
    <message>
        <source>A title must be a single line.</source>
        <translation>Ein Titel muss eine einzige Zeile sein.</translation>
    </message>
    <message>
        <source>A title cannot begin with &quot;[&quot; or &quot;;&quot;.</source>
        <translation>Ein Titel darf nicht mit „[“ oder „;“ beginnen.</translation>
    </message>
    <message>
        <source>A title cannot begin or end with a blank.</source>
        <translation>Ein Titel darf nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
</context>
<context>
    <name>TScoreSheet</name>
    <message>
        <source>Casual game</source>
        <translation>Freie Partie</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>quorvane::TDrawOfferDialog</name>
    <message>
        <source>Draw offered</source>
        <translation>Remis angeboten</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>&amp;Accept the draw</source>
        <translation>Remis &amp;annehmen</translation>
    </message>
</context>
<context>
    <name>quorvane::TForm1</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Move: %1</source>
        <translation>Zug: %1</translation>
    </message>
    <message>
        <source>Not legal: %1</source>
        <translation>Unzulässig: %1</translation>
    </message>
    <message>
        <source>%1 is not legal: %2</source>
        <translation>%1 ist unzulässig: %2</translation>
    </message>
    <message>
        <source>%1♔ %2  %3♚ %4</source>
        <translation>%1♔ %2  %3♚ %4</translation>
    </message>
    <message>
        <source>White&apos;s time is up: draw</source>
        <translation>Die Zeit von Weiß ist abgelaufen: Remis</translation>
    </message>
    <message>
        <source>Black&apos;s time is up: draw</source>
        <translation>Die Zeit von Schwarz ist abgelaufen: Remis</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>Schwarz gewinnt auf Zeit</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>Weiß gewinnt auf Zeit</translation>
    </message>
    <message>
        <source>The chess engine&apos;s move %1-%2 was refused by the board.</source>
        <translation>Das Brett hat den Zug %1-%2 der Schach-Engine abgelehnt.</translation>
    </message>
    <message>
        <source>The built-in computer plays on in its place. Choose the opponent again under &quot;Computer opponent&quot; in the game menu.</source>
        <translation>Der eingebaute Computer spielt an ihrer Stelle weiter. Wählen Sie den Gegner im Partiemenü unter „Computergegner“ neu.</translation>
    </message>
    <message>
        <source>Capture!</source>
        <translation>Geschlagen!</translation>
    </message>
    <message>
        <source>Peão Promovido!</source>
        <translation>Bauer umgewandelt!</translation>
    </message>
    <message>
        <source>Check!</source>
        <translation>Schach!</translation>
    </message>
    <message>
        <source>Not move allowed!</source>
        <translation>Zug nicht erlaubt!</translation>
    </message>
    <message>
        <source>Timer: %1 hs</source>
        <translation>Spielzeit: %1 Std.</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <translation>Schachmatt!</translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation>Schwarz gewinnt.</translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation>Weiß gewinnt.</translation>
    </message>
    <message>
        <source>Hindered game!</source>
        <translation>Remis!</translation>
    </message>
    <message>
        <source>The game is drawn.</source>
        <translation>Die Partie endet remis.</translation>
    </message>
    <message>
        <source>Hindered game</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>Level: Novice</source>
        <translation>Stufe: Anfänger</translation>
    </message>
    <message>
        <source>Level: Middle</source>
        <translation>Stufe: Mittel</translation>
    </message>
    <message>
        <source>Level: Normal</source>
        <translation>Stufe: Normal</translation>
    </message>
    <message>
        <source>Level: Difficult</source>
        <translation>Stufe: Schwer</translation>
    </message>
    <message>
        <source>Level: Master</source>
        <translation>Stufe: Meister</translation>
    </message>
    <message>
        <source>Player1 x Player2</source>
        <translation>Spieler 1 – Spieler 2</translation>
    </message>
    <message>
        <source>game in process</source>
        <translation>Partie läuft</translation>
    </message>
    <message>
        <source>Jogo Reiniciado</source>
        <translation>Partie neu gestartet</translation>
    </message>
    <message>
        <source>Hs.: %1</source>
        <translation>Uhrzeit: %1</translation>
    </message>
    <message>
        <source>White resigns: 0-1</source>
        <translation>Weiß gibt auf: 0-1</translation>
    </message>
    <message>
        <source>Black resigns: 1-0</source>
        <translation>Schwarz gibt auf: 1-0</translation>
    </message>
    <message>
        <source>White resigns. Black wins.</source>
        <translation>Weiß gibt auf. Schwarz gewinnt.</translation>
    </message>
    <message>
        <source>Black resigns. White wins.</source>
        <translation>Schwarz gibt auf. Weiß gewinnt.</translation>
    </message>
    <message>
        <source>White offers a draw. Does Black accept?</source>
        <translation>Weiß bietet Remis an. Nimmt Schwarz an?</translation>
    </message>
    <message>
        <source>Black offers a draw. Does White accept?</source>
        <translation>Schwarz bietet Remis an. Nimmt Weiß an?</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Remis vereinbart.</translation>
    </message>
    <message>
        <source>Draw declined.</source>
        <translation>Remis abgelehnt.</translation>
    </message>
    <message>
        <source>Black declines the draw.</source>
        <translation>Schwarz lehnt das Remis ab.</translation>
    </message>
    <message>
        <source>White declines the draw.</source>
        <translation>Weiß lehnt das Remis ab.</translation>
    </message>
    <message>
        <source>Draw offered…</source>
        <translation>Remis angeboten…</translation>
    </message>
    <message>
        <source>The computer declines the draw.</source>
        <translation>Der Computer lehnt das Remis ab.</translation>
    </message>
    <message>
        <source>Draw: fifty moves.</source>
        <translation>Remis: 50-Züge-Regel.</translation>
    </message>
    <message>
        <source>Draw claimed: fifty moves without a capture or a pawn move.</source>
        <translation>Remis reklamiert: fünfzig Züge ohne Schlagen und ohne Bauernzug.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>&amp;Take back</source>
        <translation>&amp;Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>&amp;Remis anbieten</translation>
    </message>
    <message>
        <source>C&amp;laim a draw</source>
        <translation>Remis re&amp;klamieren</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>&amp;Flip the board</source>
        <translation>Brett &amp;drehen</translation>
    </message>
    <message>
        <source>&amp;Copy game</source>
        <translation>Partie ko&amp;pieren</translation>
    </message>
    <message>
        <source>Copy pos&amp;ition</source>
        <translation>S&amp;tellung kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Open a PGN file…</source>
        <translation>PGN-Datei ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save as a PGN file…</source>
        <translation>Als PGN-Datei &amp;speichern…</translation>
    </message>
    <message>
        <source>Ti&amp;me control…</source>
        <translation>&amp;Bedenkzeit…</translation>
    </message>
    <message>
        <source>Comp&amp;uter opponent…</source>
        <translation>&amp;Computergegner…</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Zug&amp;vorschlag</translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Ei&amp;nstellungen…</translation>
    </message>
    <message>
        <source>A game is in progress. End it?</source>
        <translation>Eine Partie läuft. Beenden?</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Partie beenden</translation>
    </message>
    <message>
        <source>Go on playing</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>This game cannot be set up: %1.</source>
        <translation>Diese Partie lässt sich nicht aufbauen: %1.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <translation>Die Partie ist beendet.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation>%1, Partie %2</translation>
    </message>
    <message>
        <source>Cannot open %1. %2</source>
        <translation>%1 lässt sich nicht öffnen. %2</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Partie kopieren</translation>
    </message>
    <message>
        <source>Copy position</source>
        <translation>Stellung kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>A click on a move, Home, End, the arrows or the page keys show that position.</source>
        <translation>Ein Klick auf einen Zug, Pos1, Ende, die Pfeiltasten oder Bild↑ und Bild↓ zeigen die jeweilige Stellung.</translation>
    </message>
    <message>
        <source>Save as a PGN file</source>
        <translation>Als PGN-Datei speichern</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>PGN-Partien (*.pgn)</translation>
    </message>
    <message>
        <source>Open a PGN file</source>
        <translation>PGN-Datei öffnen</translation>
    </message>
    <message>
        <source>PGN games and FEN positions (*.pgn *.fen);;PGN games (*.pgn);;FEN positions (*.fen);;All files (*)</source>
        <translation>PGN-Partien und FEN-Stellungen (*.pgn *.fen);;PGN-Partien (*.pgn);;FEN-Stellungen (*.fen);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot save %1: the game has ended.</source>
        <translation>%1 lässt sich nicht speichern: Die Partie ist beendet.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>%1 lässt sich nicht speichern: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The game starts with its usual settings and leaves the file as it is.</source>
        <translation>Die Einstellungsdatei %1 lässt sich nicht lesen: %2. Das Spiel startet mit seinen üblichen Einstellungen und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>In the settings file %1, the setting &quot;%2&quot; (%3) could not be used: %4. The game uses its usual value instead; the file keeps its own.</source>
        <translation>In der Einstellungsdatei %1 ließ sich die Einstellung „%2“ (%3) nicht verwenden: %4. Das Spiel nimmt stattdessen seinen üblichen Wert; die Datei behält ihren eigenen.</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ lässt sich nicht laden: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::TFrmSalvar</name>
    <message>
        <source>Saved games</source>
        <translation>Gespeicherte Partien</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Informe um nome descritivo:</source>
        <translation>Geben Sie einen aussagekräftigen Namen ein:</translation>
    </message>
</context>
<context>
    <name>quorvane::TGameChooser</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Choose a game</source>
        <translation>Partie wählen</translation>
    </message>
    <message numerus="yes">
        <source>Choose a game of %1 (%n games)</source>
        <translation>
            <numerusform>Partie aus %1 wählen (%n Partie)</numerusform>
            <numerusform>Partie aus %1 wählen (%n Partien)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>Fi&amp;lter:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Shows only the games whose players, result, date or event hold this text</source>
        <translation>Zeigt nur die Partien, deren Spieler, Ergebnis, Datum oder Turnier diesen Text enthalten</translation>
    </message>
    <message>
        <source>Player, date, event…</source>
        <translation>Spieler, Datum, Turnier…</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quorvane::TOpponentDialog</name>
    <message>
        <source>Computer opponent</source>
        <translation>Computergegner</translation>
    </message>
    <message>
        <source>The built-in computer</source>
        <translation>Der eingebaute Computer</translation>
    </message>
    <message>
        <source>A chess engine:</source>
        <translation>Eine Schach-Engine:</translation>
    </message>
    <message>
        <source>A chess engine</source>
        <translation>Eine Schach-Engine</translation>
    </message>
    <message>
        <source>Chess engine</source>
        <translation>Schach-Engine</translation>
    </message>
    <message>
        <source>Other program…</source>
        <translation>Anderes Programm…</translation>
    </message>
    <message>
        <source>Other program</source>
        <translation>Anderes Programm</translation>
    </message>
    <message>
        <source>Strength (Elo):</source>
        <translation>Spielstärke (Elo):</translation>
    </message>
    <message>
        <source>Strength in Elo</source>
        <translation>Spielstärke in Elo</translation>
    </message>
    <message>
        <source>Time per move (seconds):</source>
        <translation>Zeit pro Zug (Sekunden):</translation>
    </message>
    <message>
        <source>Time per move in seconds</source>
        <translation>Zeit pro Zug in Sekunden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A chess engine&apos;s program</source>
        <translation>Das Programm einer Schach-Engine</translation>
    </message>
    <message>
        <source>This engine has no strength setting: its time per move decides how well it plays.</source>
        <translation>Diese Engine hat keine Einstellung der Spielstärke: Ihre Zeit pro Zug bestimmt, wie gut sie spielt.</translation>
    </message>
</context>
<context>
    <name>quorvane::TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ask before ending a game</source>
        <translation>Vor dem Beenden einer Partie nachfragen</translation>
    </message>
    <message>
        <source>Move by clicking</source>
        <translation>Per Klick ziehen</translation>
    </message>
    <message>
        <source>Choose the promotion piece</source>
        <translation>Umwandlungsfigur wählen</translation>
    </message>
    <message>
        <source>Open the whole saved game</source>
        <translation>Ganze gespeicherte Partie laden</translation>
    </message>
    <message>
        <source>Standard notation in the move list</source>
        <translation>Standardnotation in der Zugliste</translation>
    </message>
    <message>
        <source>Print a score sheet</source>
        <translation>Partieformular drucken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorvane::TTimeControlDialog</name>
    <message>
        <source>Time control</source>
        <translation>Bedenkzeit</translation>
    </message>
    <message>
        <source>No clock</source>
        <translation>Ohne Uhr</translation>
    </message>
    <message>
        <source>%1+%2</source>
        <translation>%1+%2</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Andere:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>s per move</source>
        <translation>s pro Zug</translation>
    </message>
    <message>
        <source>Minutes + seconds added after each move. It applies from the next game on.</source>
        <translation>Minuten + Sekunden Zuschlag nach jedem Zug. Gilt ab der nächsten Partie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

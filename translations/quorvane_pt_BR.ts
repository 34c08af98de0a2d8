<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quorvane [options] [FILE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings and the saved games live in ~/.config/Quorvane/.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane, a chess game: play the computer at one of five levels, a friend
at the same board, or watch the computer play both sides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game (.pgn) or a position (.fen) to open at start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PositionProblem</name>
    <message>
        <source>a game needs one white king and one black king, and this position has %1 white and %2 black kings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is a white pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is a black pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black&apos;s king is in check, but it is White&apos;s turn to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White&apos;s king is in check, but it is Black&apos;s turn to move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>who plays Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>who plays White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which side is at the top of the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the grid lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asking before ending a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving by clicking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choosing the promotion piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chess engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chess engine&apos;s strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening the whole saved game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the standard notation in the move list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printing a score sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder of PGN files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>rank %1 is not 8 squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than 8 ranks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown character &apos;%1&apos; in the placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rank %1 has more than 8 squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the placement does not describe 8 ranks of 8 squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty FEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>side to move must be w or b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad castling field &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad en passant square &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move counters must be numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move counter too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White has %1 kings and Black %2; a game needs exactly one king a side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White has a pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black has a pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black is in check with White to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White is in check with Black to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1... %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEN tag: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a variation closes that was never opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is only a game&apos;s result: there are no moves before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither a position nor a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comment is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a variation is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tag is not of the form [Name &quot;value&quot;]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value of tag %1 never ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tag %1 is not closed with ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the board refuses it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bishop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>knight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is a move for Black, but it is White&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is a move for White, but it is Black&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White cannot castle king side here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black cannot castle king side here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White cannot castle queen side here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black cannot castle queen side here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no piece on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the piece on %1 is White&apos;s, and it is Black&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the piece on %1 is Black&apos;s, and it is White&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the piece on %1 is a %2, not a %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only a pawn that reaches the last rank is promoted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 on %2 cannot go to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no white %1 can go to %2 here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no black %1 can go to %2 here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a null move (a pass), which no game on the board can have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one move fits; write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChessBrd</name>
    <message>
        <source>pawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>knight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bishop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: castles kingside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: castles queenside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4 en passant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chess board, White to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chess board, Black to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer is to move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The position takes no moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board does not take it now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white knight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white rook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black knight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black rook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black king</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, promoted to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, checkmate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, stalemate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a square and the piece on it</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDefaultPrinter</name>
    <message>
        <source>The printer &quot;%1&quot; is stopped: it holds every job until it is started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped (%2): it holds every job until it is started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start the document &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print service does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Chess (click double)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load a saved game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibir: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordenates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disposition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White in low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This position cannot be set up: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmAbrir</name>
    <message>
        <source>Abrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmSalvar</name>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmSobre</name>
    <message>
        <source>About Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product version 3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contatos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quorvane@example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quorvane.example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Quorvane Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPromotionChooser</name>
    <message>
        <source>Promote the pawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A title cannot contain an equals sign (=).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A title must be a single line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A title cannot begin with &quot;[&quot; or &quot;;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A title cannot begin or end with a blank.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScoreSheet</name>
    <message>
        <source>Casual game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::TDrawOfferDialog</name>
    <message>
        <source>Draw offered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Accept the draw</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::TForm1</name>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not legal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not legal: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1♔ %2  %3♚ %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White&apos;s time is up: draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black&apos;s time is up: draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chess engine&apos;s move %1-%2 was refused by the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in computer plays on in its place. Choose the opponent again under &quot;Computer opponent&quot; in the game menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peão Promovido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not move allowed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer: %1 hs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hindered game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hindered game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: Novice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: Difficult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level: Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player1 x Player2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game in process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jogo Reiniciado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hs.: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White resigns: 0-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black resigns: 1-0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White resigns. Black wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black resigns. White wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White offers a draw. Does Black accept?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black offers a draw. Does White accept?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw declined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black declines the draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White declines the draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw offered…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer declines the draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw: fifty moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw claimed: fifty moves without a capture or a pawn move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Take back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;laim a draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flip the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy pos&amp;ition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open a PGN file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as a PGN file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ti&amp;me control…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comp&amp;uter opponent…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game is in progress. End it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game cannot be set up: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on a move, Home, End, the arrows or the page keys show that position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as a PGN file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a PGN file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PGN games and FEN positions (*.pgn *.fen);;PGN games (*.pgn);;FEN positions (*.fen);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: the game has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The game starts with its usual settings and leaves the file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the settings file %1, the setting &quot;%2&quot; (%3) could not be used: %4. The game uses its usual value instead; the file keeps its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::TFrmSalvar</name>
    <message>
        <source>Saved games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informe um nome descritivo:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::TGameChooser</name>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Choose a game of %1 (%n games)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows only the games whose players, result, date or event hold this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player, date, event…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::TOpponentDialog</name>
    <message>
        <source>Computer opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The built-in computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chess engine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chess engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chess engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other program…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength (Elo):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength in Elo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time per move (seconds):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time per move in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chess engine&apos;s program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This engine has no strength setting: its time per move decides how well it plays.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before ending a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move by clicking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the promotion piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the whole saved game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard notation in the move list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print a score sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::TTimeControlDialog</name>
    <message>
        <source>Time control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1+%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s per move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes + seconds added after each move. It applies from the next game on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

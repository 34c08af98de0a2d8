<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quorvane [options] [FILE]</source>
        <translation>Uso: quorvane [opções] [ARQUIVO]</translation>
    </message>
    <message>
        <source>The settings and the saved games live in ~/.config/Quorvane/.</source>
        <translation>As configurações e as partidas salvas ficam em ~/.config/Quorvane/.</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Experimente &apos;quorvane --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>Quorvane, a chess game: play the computer at one of five levels, a friend
at the same board, or watch the computer play both sides.</source>
        <translation>Quorvane, um jogo de xadrez: jogue contra o computador em um de cinco níveis,
contra um amigo no mesmo tabuleiro, ou veja o computador jogar pelos dois lados.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Show the version of the game.</source>
        <translation>Mostra a versão do jogo.</translation>
    </message>
    <message>
        <source>A game (.pgn) or a position (.fen) to open at start.</source>
        <translation>Uma partida (.pgn) ou uma posição (.fen) para abrir ao iniciar.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
</context>
<context>
    <name>PositionProblem</name>
    <message>
        <source>a game needs one white king and one black king, and this position has %1 white and %2 black kings</source>
        <translation>uma partida precisa de um rei branco e um rei preto, e esta posição tem reis brancos: %1, reis pretos: %2</translation>
    </message>
    <message>
        <source>there is a white pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>há um peão branco em %1, e nenhum peão pode ficar na primeira nem na última fileira</translation>
    </message>
    <message>
        <source>there is a black pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>há um peão preto em %1, e nenhum peão pode ficar na primeira nem na última fileira</translation>
    </message>
    <message>
        <source>Black&apos;s king is in check, but it is White&apos;s turn to move</source>
        <translation>o rei preto está em xeque, mas é a vez das brancas</translation>
    </message>
    <message>
        <source>White&apos;s king is in check, but it is Black&apos;s turn to move</source>
        <translation>o rei branco está em xeque, mas é a vez das pretas</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>who plays Black</source>
        <translation>quem joga com as pretas</translation>
    </message>
    <message>
        <source>who plays White</source>
        <translation>quem joga com as brancas</translation>
    </message>
    <message>
        <source>the level</source>
        <translation>o nível</translation>
    </message>
    <message>
        <source>which side is at the top of the board</source>
        <translation>que lado fica em cima no tabuleiro</translation>
    </message>
    <message>
        <source>the skin</source>
        <translation>o tema</translation>
    </message>
    <message>
        <source>the coordinates</source>
        <translation>as coordenadas</translation>
    </message>
    <message>
        <source>the grid lines</source>
        <translation>as linhas da grade</translation>
    </message>
    <message>
        <source>the sounds</source>
        <translation>os sons</translation>
    </message>
    <message>
        <source>the music</source>
        <translation>a trilha sonora</translation>
    </message>
    <message>
        <source>the board hints</source>
        <translation>as dicas no tabuleiro</translation>
    </message>
    <message>
        <source>asking before ending a game</source>
        <translation>perguntar antes de encerrar uma partida</translation>
    </message>
    <message>
        <source>moving by clicking</source>
        <translation>mover clicando</translation>
    </message>
    <message>
        <source>choosing the promotion piece</source>
        <translation>escolher a peça da promoção</translation>
    </message>
    <message>
        <source>the time control</source>
        <translation>o controle de tempo</translation>
    </message>
    <message>
        <source>the chess engine</source>
        <translation>o motor de xadrez</translation>
    </message>
    <message>
        <source>the chess engine&apos;s strength</source>
        <translation>a força do motor de xadrez</translation>
    </message>
    <message>
        <source>opening the whole saved game</source>
        <translation>abrir a partida salva inteira</translation>
    </message>
    <message>
        <source>the standard notation in the move list</source>
        <translation>a notação padrão na lista de lances</translation>
    </message>
    <message>
        <source>printing a score sheet</source>
        <translation>imprimir a planilha da partida</translation>
    </message>
    <message>
        <source>the folder of PGN files</source>
        <translation>a pasta dos arquivos PGN</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>rank %1 is not 8 squares</source>
        <translation>a fileira %1 não tem 8 casas</translation>
    </message>
    <message>
        <source>more than 8 ranks</source>
        <translation>mais de 8 fileiras</translation>
    </message>
    <message>
        <source>unknown character &apos;%1&apos; in the placement</source>
        <translation>caractere desconhecido &apos;%1&apos; na disposição das peças</translation>
    </message>
    <message>
        <source>rank %1 has more than 8 squares</source>
        <translation>a fileira %1 tem mais de 8 casas</translation>
    </message>
    <message>
        <source>the placement does not describe 8 ranks of 8 squares</source>
        <translation>a disposição das peças não descreve 8 fileiras de 8 casas</translation>
    </message>
    <message>
        <source>empty FEN</source>
        <translation>FEN vazio</translation>
    </message>
    <message>
        <source>too many fields</source>
        <translation>campos demais</translation>
    </message>
    <message>
        <source>side to move must be w or b</source>
        <translation>o lado que joga deve ser w ou b</translation>
    </message>
    <message>
        <source>bad castling field &apos;%1&apos;</source>
        <translation>campo de roque inválido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>bad en passant square &apos;%1&apos;</source>
        <translation>casa de en passant inválida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>move counters must be numbers</source>
        <translation>os contadores de lances devem ser números</translation>
    </message>
    <message>
        <source>move counter too large</source>
        <translation>contador de lances grande demais</translation>
    </message>
    <message>
        <source>White has %1 kings and Black %2; a game needs exactly one king a side</source>
        <translation>reis brancos: %1, reis pretos: %2; uma partida precisa de exatamente um rei de cada lado</translation>
    </message>
    <message>
        <source>White has a pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>as brancas têm um peão em %1, e nenhum peão pode ficar na primeira nem na última fileira</translation>
    </message>
    <message>
        <source>Black has a pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>as pretas têm um peão em %1, e nenhum peão pode ficar na primeira nem na última fileira</translation>
    </message>
    <message>
        <source>Black is in check with White to move</source>
        <translation>as pretas estão em xeque e é a vez das brancas</translation>
    </message>
    <message>
        <source>White is in check with Black to move</source>
        <translation>as brancas estão em xeque e é a vez das pretas</translation>
    </message>
    <message>
        <source>move %1. %2</source>
        <translation>lance %1. %2</translation>
    </message>
    <message>
        <source>move %1... %2</source>
        <translation>lance %1... %2</translation>
    </message>
    <message>
        <source>FEN tag: %1</source>
        <translation>tag FEN: %1</translation>
    </message>
    <message>
        <source>a variation closes that was never opened</source>
        <translation>uma variante é fechada sem ter sido aberta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is only a game&apos;s result: there are no moves before it</source>
        <translation>“%1” é só o resultado de uma partida: não há lances antes dele</translation>
    </message>
    <message>
        <source>neither a position nor a game</source>
        <translation>não é uma posição nem uma partida</translation>
    </message>
    <message>
        <source>a comment is never closed</source>
        <translation>um comentário não é fechado</translation>
    </message>
    <message>
        <source>a variation is never closed</source>
        <translation>uma variante não é fechada</translation>
    </message>
    <message>
        <source>a tag is not of the form [Name &quot;value&quot;]</source>
        <translation>uma tag não tem a forma [Nome &quot;valor&quot;]</translation>
    </message>
    <message>
        <source>the value of tag %1 never ends</source>
        <translation>o valor da tag %1 não termina</translation>
    </message>
    <message>
        <source>tag %1 is not closed with ]</source>
        <translation>a tag %1 não é fechada com ]</translation>
    </message>
    <message>
        <source>%1: the board refuses it</source>
        <translation>%1: o tabuleiro não o aceita</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>bispo</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalo</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>peão</translation>
    </message>
    <message>
        <source>that is a move for Black, but it is White&apos;s turn</source>
        <translation>esse é um lance das pretas, mas é a vez das brancas</translation>
    </message>
    <message>
        <source>that is a move for White, but it is Black&apos;s turn</source>
        <translation>esse é um lance das brancas, mas é a vez das pretas</translation>
    </message>
    <message>
        <source>White cannot castle king side here</source>
        <translation>as brancas não podem fazer o roque pequeno aqui</translation>
    </message>
    <message>
        <source>Black cannot castle king side here</source>
        <translation>as pretas não podem fazer o roque pequeno aqui</translation>
    </message>
    <message>
        <source>White cannot castle queen side here</source>
        <translation>as brancas não podem fazer o roque grande aqui</translation>
    </message>
    <message>
        <source>Black cannot castle queen side here</source>
        <translation>as pretas não podem fazer o roque grande aqui</translation>
    </message>
    <message>
        <source>there is no piece on %1</source>
        <translation>não há peça em %1</translation>
    </message>
    <message>
        <source>the piece on %1 is White&apos;s, and it is Black&apos;s turn</source>
        <translation>a peça em %1 é das brancas, e é a vez das pretas</translation>
    </message>
    <message>
        <source>the piece on %1 is Black&apos;s, and it is White&apos;s turn</source>
        <translation>a peça em %1 é das pretas, e é a vez das brancas</translation>
    </message>
    <message>
        <source>the piece on %1 is a %2, not a %3</source>
        <translation>a peça em %1 é %2, não %3</translation>
    </message>
    <message>
        <source>only a pawn that reaches the last rank is promoted</source>
        <translation>só é promovido o peão que chega à última fileira</translation>
    </message>
    <message>
        <source>the %1 on %2 cannot go to %3</source>
        <translation>a peça em %2 (%1) não pode ir para %3</translation>
    </message>
    <message>
        <source>no white %1 can go to %2 here</source>
        <translation>aqui nenhuma peça branca (%1) pode ir para %2</translation>
    </message>
    <message>
        <source>no black %1 can go to %2 here</source>
        <translation>aqui nenhuma peça preta (%1) pode ir para %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>a null move (a pass), which no game on the board can have</source>
        <translation>um lance nulo (passar a vez), que nenhuma partida no tabuleiro pode ter</translation>
    </message>
    <message>
        <source>not a move</source>
        <translation>não é um lance</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>more than one move fits; write %1</source>
        <translation>mais de um lance serve; escreva %1</translation>
    </message>
</context>
<context>
    <name>TChessBrd</name>
    <message>
        <source>pawn</source>
        <translation>peão</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalo</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>bispo</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Brancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Pretas</translation>
    </message>
    <message>
        <source>%1: castles kingside</source>
        <translation>%1: roque pequeno</translation>
    </message>
    <message>
        <source>%1: castles queenside</source>
        <translation>%1: roque grande</translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4 en passant</source>
        <translation>%1: %2 %3 captura %4 en passant</translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4</source>
        <translation>%1: %2 %3 captura %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 to %4</source>
        <translation>%1: %2 %3 para %4</translation>
    </message>
    <message>
        <source>Chess board, White to move</source>
        <translation>Tabuleiro de xadrez, vez das brancas</translation>
    </message>
    <message>
        <source>Chess board, Black to move</source>
        <translation>Tabuleiro de xadrez, vez das pretas</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vazia</translation>
    </message>
    <message>
        <source>The computer is to move.</source>
        <translation>É a vez do computador.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>A partida terminou.</translation>
    </message>
    <message>
        <source>The position takes no moves.</source>
        <translation>A posição não aceita lances.</translation>
    </message>
    <message>
        <source>The board does not take it now.</source>
        <translation>O tabuleiro não aceita isso agora.</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>peão branco</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavalo branco</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>bispo branco</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre branca</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dama branca</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>rei branco</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>peão preto</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavalo preto</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>bispo preto</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre preta</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dama preta</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>rei preto</translation>
    </message>
    <message>
        <source>%1, promoted to %2</source>
        <translation>%1, promove a %2</translation>
    </message>
    <message>
        <source>%1, checkmate</source>
        <translation>%1, xeque-mate</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, xeque</translation>
    </message>
    <message>
        <source>%1, stalemate</source>
        <translation>%1, afogamento</translation>
    </message>
    <message>
        <source>%1, draw</source>
        <translation>%1, empate</translation>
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
        <translation>A impressora “%1” está parada: ela retém todos os trabalhos até ser iniciada de novo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped (%2): it holds every job until it is started again.</source>
        <translation>A impressora “%1” está parada (%2): ela retém todos os trabalhos até ser iniciada de novo.</translation>
    </message>
    <message>
        <source>The printer could not start the document &quot;%1&quot;.</source>
        <translation>A impressora não conseguiu iniciar o documento “%1”.</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>A impressora não conseguiu terminar o documento.</translation>
    </message>
    <message>
        <source>There is no printer installed.</source>
        <translation>Não há nenhuma impressora instalada.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>O serviço de impressão não está acessível.</translation>
    </message>
    <message>
        <source>The print service does not answer.</source>
        <translation>O serviço de impressão não responde.</translation>
    </message>
    <message>
        <source>The document could not be written: %1</source>
        <translation>Não foi possível gravar o documento: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Chess (click double)</source>
        <translation>Xadrez (clique duplo)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Voltar um lance</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Avançar um lance</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Sobre o programa</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Reiniciar a partida</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Salvar a partida</translation>
    </message>
    <message>
        <source>load a saved game</source>
        <translation>abrir uma partida salva</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exibir: </source>
        <translation>Exibir: </translation>
    </message>
    <message>
        <source>Coordenates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Gridlines</source>
        <translation>Linhas da grade</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Pedra</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Madeira</translation>
    </message>
    <message>
        <source>Sound: </source>
        <translation>Som: </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Trilha</translation>
    </message>
    <message>
        <source>Disposition:</source>
        <translation>Disposição:</translation>
    </message>
    <message>
        <source>White on top</source>
        <translation>Brancas em cima</translation>
    </message>
    <message>
        <source>White in low</source>
        <translation>Brancas embaixo</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Pretas</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Brancas</translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation>Dificuldade: </translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Intermediário</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>This position cannot be set up: %1.</source>
        <translation>Esta posição não pode ser montada: %1.</translation>
    </message>
</context>
<context>
    <name>TFrmAbrir</name>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Partidas salvas</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be opened: %2.</source>
        <translation>A partida salva “%1” não pode ser aberta: %2.</translation>
    </message>
</context>
<context>
    <name>TFrmSalvar</name>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>Sobre o Quorvane</translation>
    </message>
    <message>
        <source>Quorvane </source>
        <translation>Quorvane </translation>
    </message>
    <message>
        <source>Product version 3.0</source>
        <translation>Versão do produto 3.0</translation>
    </message>
    <message>
        <source>Contatos:</source>
        <translation>Contatos:</translation>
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
        <translation>Ajuda do Quorvane</translation>
    </message>
</context>
<context>
    <name>TPromotionChooser</name>
    <message>
        <source>Promote the pawn</source>
        <translation>Promover o peão</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Torre</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Bispo</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Cavalo</translation>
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
        <translation>B</translation>
    </message>
    <message>
        <source>N</source>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>TSavedGames</name>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>Game%1</source>
        <translation>Partida%1</translation>
    </message>
    <message>
        <source>A title cannot contain an equals sign (=).</source>
        <translation>Um título não pode conter o sinal de igual (=).</translation>
    </message>
    <message>
        <source>A title must be a single line.</source>
        <translation>Um título deve ter uma linha só.</translation>
    </message>
    <message>
        <source>A title cannot begin with &quot;[&quot; or &quot;;&quot;.</source>
        <translation>Um título não pode começar com “[” nem com “;”.</translation>
    </message>
    <message>
        <source>A title cannot begin or end with a blank.</source>
        <translation>Um título não pode começar nem terminar com um espaço.</translation>
    </message>
</context>
<context>
    <name>TScoreSheet</name>
    <message>
        <source>Casual game</source>
        <translation>Partida amistosa</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Brancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Pretas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>quorvane::TDrawOfferDialog</name>
    <message>
        <source>Draw offered</source>
        <translation>Empate oferecido</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Accept the draw</source>
        <translation>&amp;Aceitar o empate</translation>
    </message>
</context>
<context>
    <name>quorvane::TForm1</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Move: %1</source>
        <translation>Lance: %1</translation>
    </message>
    <message>
        <source>Not legal: %1</source>
        <translation>Ilegal: %1</translation>
    </message>
    <message>
        <source>%1 is not legal: %2</source>
        <translation>%1 é ilegal: %2</translation>
    </message>
    <message>
        <source>%1♔ %2  %3♚ %4</source>
        <translation>%1♔ %2  %3♚ %4</translation>
    </message>
    <message>
        <source>White&apos;s time is up: draw</source>
        <translation>Fim do tempo: empate</translation>
    </message>
    <message>
        <source>Black&apos;s time is up: draw</source>
        <translation>Fim do tempo: empate</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>Brancas sem tempo: 0-1</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>Pretas sem tempo: 1-0</translation>
    </message>
    <message>
        <source>The chess engine&apos;s move %1-%2 was refused by the board.</source>
        <translation>O tabuleiro recusou o lance %1-%2 do motor de xadrez.</translation>
    </message>
    <message>
        <source>The built-in computer plays on in its place. Choose the opponent again under &quot;Computer opponent&quot; in the game menu.</source>
        <translation>O computador interno continua jogando no lugar dele. Escolha o adversário de novo em “Computador adversário”, no menu Partida.</translation>
    </message>
    <message>
        <source>Capture!</source>
        <translation>Captura!</translation>
    </message>
    <message>
        <source>Peão Promovido!</source>
        <translation>Peão promovido!</translation>
    </message>
    <message>
        <source>Check!</source>
        <translation>Xeque!</translation>
    </message>
    <message>
        <source>Not move allowed!</source>
        <translation>Lance ilegal!</translation>
    </message>
    <message>
        <source>Timer: %1 hs</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <translation>Xeque-mate!</translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation>As pretas vencem.</translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation>As brancas vencem.</translation>
    </message>
    <message>
        <source>Hindered game!</source>
        <translation>Empate!</translation>
    </message>
    <message>
        <source>The game is drawn.</source>
        <translation>A partida terminou empatada.</translation>
    </message>
    <message>
        <source>Hindered game</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Level: Novice</source>
        <translation>Nível: Iniciante</translation>
    </message>
    <message>
        <source>Level: Middle</source>
        <translation>Nível: Intermediário</translation>
    </message>
    <message>
        <source>Level: Normal</source>
        <translation>Nível: Normal</translation>
    </message>
    <message>
        <source>Level: Difficult</source>
        <translation>Nível: Difícil</translation>
    </message>
    <message>
        <source>Level: Master</source>
        <translation>Nível: Mestre</translation>
    </message>
    <message>
        <source>Player1 x Player2</source>
        <translation>Jogador1 x Jogador2</translation>
    </message>
    <message>
        <source>game in process</source>
        <translation>partida em andamento</translation>
    </message>
    <message>
        <source>Jogo Reiniciado</source>
        <translation>Partida reiniciada</translation>
    </message>
    <message>
        <source>Hs.: %1</source>
        <translation>Hora: %1</translation>
    </message>
    <message>
        <source>White resigns: 0-1</source>
        <translation>Brancas abandonam 0-1</translation>
    </message>
    <message>
        <source>Black resigns: 1-0</source>
        <translation>Pretas abandonam 1-0</translation>
    </message>
    <message>
        <source>White resigns. Black wins.</source>
        <translation>As brancas abandonam. As pretas vencem.</translation>
    </message>
    <message>
        <source>Black resigns. White wins.</source>
        <translation>As pretas abandonam. As brancas vencem.</translation>
    </message>
    <message>
        <source>White offers a draw. Does Black accept?</source>
        <translation>As brancas oferecem empate. As pretas aceitam?</translation>
    </message>
    <message>
        <source>Black offers a draw. Does White accept?</source>
        <translation>As pretas oferecem empate. As brancas aceitam?</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Empate por acordo.</translation>
    </message>
    <message>
        <source>Draw declined.</source>
        <translation>Empate recusado.</translation>
    </message>
    <message>
        <source>Black declines the draw.</source>
        <translation>As pretas recusam o empate.</translation>
    </message>
    <message>
        <source>White declines the draw.</source>
        <translation>As brancas recusam o empate.</translation>
    </message>
    <message>
        <source>Draw offered…</source>
        <translation>Empate oferecido…</translation>
    </message>
    <message>
        <source>The computer declines the draw.</source>
        <translation>O computador recusa o empate.</translation>
    </message>
    <message>
        <source>Draw: fifty moves.</source>
        <translation>Empate: 50 lances.</translation>
    </message>
    <message>
        <source>Draw claimed: fifty moves without a capture or a pawn move.</source>
        <translation>Empate reivindicado: cinquenta lances sem captura nem lance de peão.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>&amp;Take back</source>
        <translation>&amp;Desfazer lance</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>&amp;Oferecer empate</translation>
    </message>
    <message>
        <source>C&amp;laim a draw</source>
        <translation>&amp;Reivindicar empate</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>&amp;Abandonar</translation>
    </message>
    <message>
        <source>&amp;Flip the board</source>
        <translation>&amp;Virar o tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Copy game</source>
        <translation>Copiar &amp;partida</translation>
    </message>
    <message>
        <source>Copy pos&amp;ition</source>
        <translation>Copiar po&amp;sição</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Open a PGN file…</source>
        <translation>A&amp;brir arquivo PGN…</translation>
    </message>
    <message>
        <source>&amp;Save as a PGN file…</source>
        <translation>Salvar co&amp;mo arquivo PGN…</translation>
    </message>
    <message>
        <source>Ti&amp;me control…</source>
        <translation>Controle de &amp;tempo…</translation>
    </message>
    <message>
        <source>Comp&amp;uter opponent…</source>
        <translation>&amp;Computador adversário…</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Pr&amp;eferências…</translation>
    </message>
    <message>
        <source>A game is in progress. End it?</source>
        <translation>Há uma partida em andamento. Deseja encerrar?</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Encerrar a partida</translation>
    </message>
    <message>
        <source>Go on playing</source>
        <translation>Continuar jogando</translation>
    </message>
    <message>
        <source>This game cannot be set up: %1.</source>
        <translation>Esta partida não pode ser montada: %1.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <translation>A partida terminou.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation>%1, partida %2</translation>
    </message>
    <message>
        <source>Cannot open %1. %2</source>
        <translation>Não foi possível abrir %1. %2</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Copiar partida</translation>
    </message>
    <message>
        <source>Copy position</source>
        <translation>Copiar posição</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lista de lances</translation>
    </message>
    <message>
        <source>A click on a move, Home, End, the arrows or the page keys show that position.</source>
        <translation>Um clique num lance, Home, End, as setas ou as teclas Page Up e Page Down mostram essa posição.</translation>
    </message>
    <message>
        <source>Save as a PGN file</source>
        <translation>Salvar como arquivo PGN</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>Partidas PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Open a PGN file</source>
        <translation>Abrir arquivo PGN</translation>
    </message>
    <message>
        <source>PGN games and FEN positions (*.pgn *.fen);;PGN games (*.pgn);;FEN positions (*.fen);;All files (*)</source>
        <translation>Partidas PGN e posições FEN (*.pgn *.fen);;Partidas PGN (*.pgn);;Posições FEN (*.fen);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Cannot save %1: the game has ended.</source>
        <translation>Não foi possível salvar %1: a partida foi encerrada.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Não foi possível salvar %1: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The game starts with its usual settings and leaves the file as it is.</source>
        <translation>Não foi possível ler o arquivo de configurações %1: %2. O jogo começa com as configurações padrão e deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>In the settings file %1, the setting &quot;%2&quot; (%3) could not be used: %4. The game uses its usual value instead; the file keeps its own.</source>
        <translation>No arquivo de configurações %1, não foi possível usar a configuração “%2” (%3): %4. O jogo usa o valor padrão no lugar dela; o arquivo mantém o seu.</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Não foi possível carregar a imagem “%1”: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::TFrmSalvar</name>
    <message>
        <source>Saved games</source>
        <translation>Partidas salvas</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Informe um nome descritivo:</source>
        <translation>Informe um nome descritivo:</translation>
    </message>
</context>
<context>
    <name>quorvane::TGameChooser</name>
    <message>
        <source>White</source>
        <translation>Brancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Pretas</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Choose a game</source>
        <translation>Escolha uma partida</translation>
    </message>
    <message numerus="yes">
        <source>Choose a game of %1 (%n games)</source>
        <translation>
            <numerusform>Escolha uma partida de %1 (%n partida)</numerusform>
            <numerusform>Escolha uma partida de %1 (%n partidas)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Shows only the games whose players, result, date or event hold this text</source>
        <translation>Mostra só as partidas cujos jogadores, resultado, data ou evento contêm este texto</translation>
    </message>
    <message>
        <source>Player, date, event…</source>
        <translation>Jogador, data, evento…</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quorvane::TOpponentDialog</name>
    <message>
        <source>Computer opponent</source>
        <translation>Computador adversário</translation>
    </message>
    <message>
        <source>The built-in computer</source>
        <translation>O computador interno</translation>
    </message>
    <message>
        <source>A chess engine:</source>
        <translation>Um motor de xadrez:</translation>
    </message>
    <message>
        <source>A chess engine</source>
        <translation>Um motor de xadrez</translation>
    </message>
    <message>
        <source>Chess engine</source>
        <translation>Motor de xadrez</translation>
    </message>
    <message>
        <source>Other program…</source>
        <translation>Outro programa…</translation>
    </message>
    <message>
        <source>Other program</source>
        <translation>Outro programa</translation>
    </message>
    <message>
        <source>Strength (Elo):</source>
        <translation>Força (Elo):</translation>
    </message>
    <message>
        <source>Strength in Elo</source>
        <translation>Força em Elo</translation>
    </message>
    <message>
        <source>Time per move (seconds):</source>
        <translation>Tempo por lance (segundos):</translation>
    </message>
    <message>
        <source>Time per move in seconds</source>
        <translation>Tempo por lance em segundos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A chess engine&apos;s program</source>
        <translation>O programa de um motor de xadrez</translation>
    </message>
    <message>
        <source>This engine has no strength setting: its time per move decides how well it plays.</source>
        <translation>Este motor não tem ajuste de força: o tempo por lance decide o quanto ele joga bem.</translation>
    </message>
</context>
<context>
    <name>quorvane::TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Ask before ending a game</source>
        <translation>Perguntar antes de encerrar uma partida</translation>
    </message>
    <message>
        <source>Move by clicking</source>
        <translation>Mover clicando</translation>
    </message>
    <message>
        <source>Choose the promotion piece</source>
        <translation>Escolher a peça da promoção</translation>
    </message>
    <message>
        <source>Open the whole saved game</source>
        <translation>Abrir a partida salva inteira</translation>
    </message>
    <message>
        <source>Standard notation in the move list</source>
        <translation>Notação padrão na lista de lances</translation>
    </message>
    <message>
        <source>Print a score sheet</source>
        <translation>Imprimir a planilha da partida</translation>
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
        <translation>Controle de tempo</translation>
    </message>
    <message>
        <source>No clock</source>
        <translation>Sem relógio</translation>
    </message>
    <message>
        <source>%1+%2</source>
        <translation>%1+%2</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Outro:</translation>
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
        <translation>s por lance</translation>
    </message>
    <message>
        <source>Minutes + seconds added after each move. It applies from the next game on.</source>
        <translation>Minutos + segundos acrescentados após cada lance. Vale a partir da próxima partida.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

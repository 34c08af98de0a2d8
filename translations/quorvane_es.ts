<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quorvane [options] [FILE]</source>
        <translation>Uso: quorvane [opciones] [ARCHIVO]</translation>
    </message>
    <message>
        <source>The settings and the saved games live in ~/.config/Quorvane/.</source>
        <translation>La configuración y las partidas guardadas están en ~/.config/Quorvane/.</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Pruebe «quorvane --help» para más información.</translation>
    </message>
    <message>
        <source>Quorvane, a chess game: play the computer at one of five levels, a friend
at the same board, or watch the computer play both sides.</source>
        <translation>Quorvane, un juego de ajedrez: juegue contra el ordenador en uno de cinco niveles,
contra un amigo en el mismo tablero, o vea al ordenador jugar con los dos bandos.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version of the game.</source>
        <translation>Muestra la versión del juego.</translation>
    </message>
    <message>
        <source>A game (.pgn) or a position (.fen) to open at start.</source>
        <translation>Una partida (.pgn) o una posición (.fen) que abrir al empezar.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
</context>
<context>
    <name>PositionProblem</name>
    <message>
        <source>a game needs one white king and one black king, and this position has %1 white and %2 black kings</source>
        <translation>una partida necesita un rey blanco y un rey negro, y esta posición tiene %1 reyes blancos y %2 negros</translation>
    </message>
    <message>
        <source>there is a white pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>hay un peón blanco en %1, y ningún peón puede estar en la primera ni en la última fila</translation>
    </message>
    <message>
        <source>there is a black pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>hay un peón negro en %1, y ningún peón puede estar en la primera ni en la última fila</translation>
    </message>
    <message>
        <source>Black&apos;s king is in check, but it is White&apos;s turn to move</source>
        <translation>el rey negro está en jaque, pero mueven las blancas</translation>
    </message>
    <message>
        <source>White&apos;s king is in check, but it is Black&apos;s turn to move</source>
        <translation>el rey blanco está en jaque, pero mueven las negras</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>quién lleva las negras</translation>
    </message>
    <message>
        <source>who plays White</source>
        <translation>quién lleva las blancas</translation>
    </message>
    <message>
        <source>the level</source>
        <translation>el nivel</translation>
    </message>
    <message>
        <source>which side is at the top of the board</source>
        <translation>qué bando está arriba en el tablero</translation>
    </message>
    <message>
        <source>the skin</source>
        <translation>el aspecto</translation>
    </message>
    <message>
        <source>the coordinates</source>
        <translation>las coordenadas</translation>
    </message>
    <message>
        <source>the grid lines</source>
        <translation>la cuadrícula</translation>
    </message>
    <message>
        <source>the sounds</source>
        <translation>los sonidos</translation>
    </message>
    <message>
        <source>the music</source>
        <translation>la música</translation>
    </message>
    <message>
        <source>the board hints</source>
        <translation>las ayudas del tablero</translation>
    </message>
    <message>
        <source>asking before ending a game</source>
        <translation>preguntar antes de terminar una partida</translation>
    </message>
    <message>
        <source>moving by clicking</source>
        <translation>mover con clics</translation>
    </message>
    <message>
        <source>choosing the promotion piece</source>
        <translation>elegir la pieza de la coronación</translation>
    </message>
    <message>
        <source>the time control</source>
        <translation>el ritmo de juego</translation>
    </message>
    <message>
        <source>the chess engine</source>
        <translation>el motor de ajedrez</translation>
    </message>
    <message>
        <source>the chess engine&apos;s strength</source>
        <translation>la fuerza del motor de ajedrez</translation>
    </message>
    <message>
        <source>opening the whole saved game</source>
        <translation>abrir la partida guardada entera</translation>
    </message>
    <message>
        <source>the standard notation in the move list</source>
        <translation>la notación estándar en la lista de jugadas</translation>
    </message>
    <message>
        <source>printing a score sheet</source>
        <translation>imprimir una planilla</translation>
    </message>
    <message>
        <source>the folder of PGN files</source>
        <translation>la carpeta de archivos PGN</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>rank %1 is not 8 squares</source>
        <translation>la fila %1 no tiene 8 casillas</translation>
    </message>
    <message>
        <source>more than 8 ranks</source>
        <translation>más de 8 filas</translation>
    </message>
    <message>
        <source>unknown character &apos;%1&apos; in the placement</source>
        <translation>carácter desconocido «%1» en la colocación de las piezas</translation>
    </message>
    <message>
        <source>rank %1 has more than 8 squares</source>
        <translation>la fila %1 tiene más de 8 casillas</translation>
    </message>
    <message>
        <source>the placement does not describe 8 ranks of 8 squares</source>
        <translation>la colocación de las piezas no describe 8 filas de 8 casillas</translation>
    </message>
    <message>
        <source>empty FEN</source>
        <translation>FEN vacío</translation>
    </message>
    <message>
        <source>too many fields</source>
        <translation>demasiados campos</translation>
    </message>
    <message>
        <source>side to move must be w or b</source>
        <translation>el bando que mueve debe ser w o b</translation>
    </message>
    <message>
        <source>bad castling field &apos;%1&apos;</source>
        <translation>campo de enroque incorrecto «%1»</translation>
    </message>
    <message>
        <source>bad en passant square &apos;%1&apos;</source>
        <translation>casilla de captura al paso incorrecta «%1»</translation>
    </message>
    <message>
        <source>move counters must be numbers</source>
        <translation>los contadores de jugadas deben ser números</translation>
    </message>
    <message>
        <source>move counter too large</source>
        <translation>contador de jugadas demasiado grande</translation>
    </message>
    <message>
        <source>White has %1 kings and Black %2; a game needs exactly one king a side</source>
        <translation>las blancas tienen %1 reyes y las negras %2; una partida necesita exactamente un rey por bando</translation>
    </message>
    <message>
        <source>White has a pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>las blancas tienen un peón en %1, y ningún peón puede estar en la primera ni en la última fila</translation>
    </message>
    <message>
        <source>Black has a pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>las negras tienen un peón en %1, y ningún peón puede estar en la primera ni en la última fila</translation>
    </message>
    <message>
        <source>Black is in check with White to move</source>
        <translation>las negras están en jaque y mueven las blancas</translation>
    </message>
    <message>
        <source>White is in check with Black to move</source>
        <translation>las blancas están en jaque y mueven las negras</translation>
    </message>
    <message>
        <source>move %1. %2</source>
        <translation>jugada %1. %2</translation>
    </message>
    <message>
        <source>move %1... %2</source>
        <translation>jugada %1... %2</translation>
    </message>
    <message>
        <source>FEN tag: %1</source>
        <translation>etiqueta FEN: %1</translation>
    </message>
    <message>
        <source>a variation closes that was never opened</source>
        <translation>se cierra una variante que nunca se abrió</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is only a game&apos;s result: there are no moves before it</source>
        <translation>«%1» es solo el resultado de una partida: no hay jugadas antes</translation>
    </message>
    <message>
        <source>neither a position nor a game</source>
        <translation>no es ni una posición ni una partida</translation>
    </message>
    <message>
        <source>a comment is never closed</source>
        <translation>un comentario no se cierra nunca</translation>
    </message>
    <message>
        <source>a variation is never closed</source>
        <translation>una variante no se cierra nunca</translation>
    </message>
    <message>
        <source>a tag is not of the form [Name &quot;value&quot;]</source>
        <translation>una etiqueta no tiene la forma [Nombre &quot;valor&quot;]</translation>
    </message>
    <message>
        <source>the value of tag %1 never ends</source>
        <translation>el valor de la etiqueta %1 no termina nunca</translation>
    </message>
    <message>
        <source>tag %1 is not closed with ]</source>
        <translation>la etiqueta %1 no se cierra con ]</translation>
    </message>
    <message>
        <source>%1: the board refuses it</source>
        <translation>%1: el tablero no la admite</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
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
        <translation>alfil</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>caballo</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>peón</translation>
    </message>
    <message>
        <source>that is a move for Black, but it is White&apos;s turn</source>
        <translation>esa jugada es de las negras, pero mueven las blancas</translation>
    </message>
    <message>
        <source>that is a move for White, but it is Black&apos;s turn</source>
        <translation>esa jugada es de las blancas, pero mueven las negras</translation>
    </message>
    <message>
        <source>White cannot castle king side here</source>
        <translation>las blancas no pueden enrocar corto aquí</translation>
    </message>
    <message>
        <source>Black cannot castle king side here</source>
        <translation>las negras no pueden enrocar corto aquí</translation>
    </message>
    <message>
        <source>White cannot castle queen side here</source>
        <translation>las blancas no pueden enrocar largo aquí</translation>
    </message>
    <message>
        <source>Black cannot castle queen side here</source>
        <translation>las negras no pueden enrocar largo aquí</translation>
    </message>
    <message>
        <source>there is no piece on %1</source>
        <translation>no hay ninguna pieza en %1</translation>
    </message>
    <message>
        <source>the piece on %1 is White&apos;s, and it is Black&apos;s turn</source>
        <translation>la pieza de %1 es de las blancas, y mueven las negras</translation>
    </message>
    <message>
        <source>the piece on %1 is Black&apos;s, and it is White&apos;s turn</source>
        <translation>la pieza de %1 es de las negras, y mueven las blancas</translation>
    </message>
    <message>
        <source>the piece on %1 is a %2, not a %3</source>
        <translation>en %1 hay %2, no %3</translation>
    </message>
    <message>
        <source>only a pawn that reaches the last rank is promoted</source>
        <translation>solo corona el peón que llega a la última fila</translation>
    </message>
    <message>
        <source>the %1 on %2 cannot go to %3</source>
        <translation>%1 de %2 no puede ir a %3</translation>
    </message>
    <message>
        <source>no white %1 can go to %2 here</source>
        <translation>las blancas no tienen aquí %1 que pueda ir a %2</translation>
    </message>
    <message>
        <source>no black %1 can go to %2 here</source>
        <translation>las negras no tienen aquí %1 que pueda ir a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>a null move (a pass), which no game on the board can have</source>
        <translation>una jugada nula (un pase), que ninguna partida del tablero puede tener</translation>
    </message>
    <message>
        <source>not a move</source>
        <translation>no es una jugada</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>more than one move fits; write %1</source>
        <translation>vale más de una jugada; escriba %1</translation>
    </message>
</context>
<context>
    <name>TChessBrd</name>
    <message>
        <source>pawn</source>
        <translation>peón</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>caballo</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>alfil</translation>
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
        <translation>rey</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>%1: castles kingside</source>
        <translation>%1: enroque corto</translation>
    </message>
    <message>
        <source>%1: castles queenside</source>
        <translation>%1: enroque largo</translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4 en passant</source>
        <translation>%1: %2 de %3 captura en %4 al paso</translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4</source>
        <translation>%1: %2 de %3 captura en %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 to %4</source>
        <translation>%1: %2 de %3 a %4</translation>
    </message>
    <message>
        <source>Chess board, White to move</source>
        <translation>Tablero de ajedrez, mueven las blancas</translation>
    </message>
    <message>
        <source>Chess board, Black to move</source>
        <translation>Tablero de ajedrez, mueven las negras</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacía</translation>
    </message>
    <message>
        <source>The computer is to move.</source>
        <translation>Mueve el ordenador.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partida ha terminado.</translation>
    </message>
    <message>
        <source>The position takes no moves.</source>
        <translation>La posición no admite jugadas.</translation>
    </message>
    <message>
        <source>The board does not take it now.</source>
        <translation>El tablero no la admite ahora.</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>peón blanco</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>caballo blanco</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>alfil blanco</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre blanca</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dama blanca</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>rey blanco</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>peón negro</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>caballo negro</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>alfil negro</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre negra</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dama negra</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>rey negro</translation>
    </message>
    <message>
        <source>%1, promoted to %2</source>
        <translation>%1 y corona %2</translation>
    </message>
    <message>
        <source>%1, checkmate</source>
        <translation>%1, jaque mate</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, jaque</translation>
    </message>
    <message>
        <source>%1, stalemate</source>
        <translation>%1, ahogado</translation>
    </message>
    <message>
        <source>%1, draw</source>
        <translation>%1, tablas</translation>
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
        <translation>La impresora «%1» está detenida: retiene todos los trabajos hasta que se vuelva a poner en marcha.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped (%2): it holds every job until it is started again.</source>
        <translation>La impresora «%1» está detenida (%2): retiene todos los trabajos hasta que se vuelva a poner en marcha.</translation>
    </message>
    <message>
        <source>The printer could not start the document &quot;%1&quot;.</source>
        <translation>La impresora no pudo empezar el documento «%1».</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>La impresora no pudo terminar el documento.</translation>
    </message>
    <message>
        <source>There is no printer installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>No se puede acceder al servicio de impresión.</translation>
    </message>
    <message>
        <source>The print service does not answer.</source>
        <translation>El servicio de impresión no responde.</translation>
    </message>
    <message>
        <source>The document could not be written: %1</source>
        <translation>No se pudo escribir el documento: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Chess (click double)</source>
        <translation>Ajedrez (doble clic)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Jugada anterior</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Jugada siguiente</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Reiniciar la partida</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar la partida</translation>
    </message>
    <message>
        <source>load a saved game</source>
        <translation>abrir una partida guardada</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exibir: </source>
        <translation>Mostrar: </translation>
    </message>
    <message>
        <source>Coordenates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Gridlines</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Piedra</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>Sound: </source>
        <translation>Sonido: </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Mús.</translation>
    </message>
    <message>
        <source>Disposition:</source>
        <translation>Disposición:</translation>
    </message>
    <message>
        <source>White on top</source>
        <translation>Blancas arriba</translation>
    </message>
    <message>
        <source>White in low</source>
        <translation>Blancas abajo</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation>Dificultad: </translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Intermedio</translation>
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
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Aspecto:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>This position cannot be set up: %1.</source>
        <translation>No se puede montar esta posición: %1.</translation>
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
        <translation>&amp;Borrar</translation>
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
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be opened: %2.</source>
        <translation>No se puede abrir la partida guardada «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>TFrmSalvar</name>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Vale</translation>
    </message>
</context>
<context>
    <name>TFrmSobre</name>
    <message>
        <source>About Quorvane</source>
        <translation>Acerca de Quorvane</translation>
    </message>
    <message>
        <source>Quorvane </source>
        <translation>Quorvane </translation>
    </message>
    <message>
        <source>Product version 3.0</source>
        <translation>Versión 3.0</translation>
    </message>
    <message>
        <source>Contatos:</source>
        <translation>Contacto:</translation>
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
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Quorvane Help</source>
        <translation>Ayuda de Quorvane</translation>
    </message>
</context>
<context>
    <name>TPromotionChooser</name>
    <message>
        <source>Promote the pawn</source>
        <translation>Coronar el peón</translation>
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
        <translation>Alfil</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Caballo</translation>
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
        <translation>A</translation>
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
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Game%1</source>
        <translation>Partida %1</translation>
    </message>
    <message>
        <source>A title cannot contain an equals sign (=).</source>
        <translation>Un título no puede contener el signo igual (=).</translation>
    </message>
    <message>
        <source>A title must be a single line.</source>
        <translation>Un título debe ocupar una sola línea.</translation>
    </message>
    <message>
        <source>A title cannot begin with &quot;[&quot; or &quot;;&quot;.</source>
        <translation>Un título no puede empezar por «[» ni por «;».</translation>
    </message>
    <message>
        <source>A title cannot begin or end with a blank.</source>
        <translation>Un título no puede empezar ni terminar con un espacio.</translation>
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
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
        <translation>Oferta de tablas</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>&amp;Seguir jugando</translation>
    </message>
    <message>
        <source>&amp;Accept the draw</source>
        <translation>&amp;Aceptar las tablas</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Move: %1</source>
        <translation>Jugada: %1</translation>
    </message>
    <message>
        <source>Not legal: %1</source>
        <translation>Ilegal: %1</translation>
    </message>
    <message>
        <source>%1 is not legal: %2</source>
        <translation>%1 no es legal: %2</translation>
    </message>
    <message>
        <source>%1♔ %2  %3♚ %4</source>
        <translation>%1♔ %2  %3♚ %4</translation>
    </message>
    <message>
        <source>White&apos;s time is up: draw</source>
        <translation>Tablas por tiempo</translation>
    </message>
    <message>
        <source>Black&apos;s time is up: draw</source>
        <translation>Tablas por tiempo</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>Blancas sin tiempo: 0-1</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>Negras sin tiempo: 1-0</translation>
    </message>
    <message>
        <source>The chess engine&apos;s move %1-%2 was refused by the board.</source>
        <translation>El tablero rechazó la jugada %1-%2 del motor de ajedrez.</translation>
    </message>
    <message>
        <source>The built-in computer plays on in its place. Choose the opponent again under &quot;Computer opponent&quot; in the game menu.</source>
        <translation>El ordenador integrado sigue jugando en su lugar. Vuelva a elegir el rival en «Ordenador rival» del menú Partida.</translation>
    </message>
    <message>
        <source>Capture!</source>
        <translation>¡Captura!</translation>
    </message>
    <message>
        <source>Peão Promovido!</source>
        <translation>¡Peón coronado!</translation>
    </message>
    <message>
        <source>Check!</source>
        <translation>¡Jaque!</translation>
    </message>
    <message>
        <source>Not move allowed!</source>
        <translation>¡Jugada ilegal!</translation>
    </message>
    <message>
        <source>Timer: %1 hs</source>
        <translation>Tiempo: %1 h</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <translation>¡Jaque mate!</translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation>Ganan las negras.</translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation>Ganan las blancas.</translation>
    </message>
    <message>
        <source>Hindered game!</source>
        <translation>¡Tablas!</translation>
    </message>
    <message>
        <source>The game is drawn.</source>
        <translation>La partida acaba en tablas.</translation>
    </message>
    <message>
        <source>Hindered game</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Level: Novice</source>
        <translation>Nivel: Principiante</translation>
    </message>
    <message>
        <source>Level: Middle</source>
        <translation>Nivel: Intermedio</translation>
    </message>
    <message>
        <source>Level: Normal</source>
        <translation>Nivel: Normal</translation>
    </message>
    <message>
        <source>Level: Difficult</source>
        <translation>Nivel: Difícil</translation>
    </message>
    <message>
        <source>Level: Master</source>
        <translation>Nivel: Maestro</translation>
    </message>
    <message>
        <source>Player1 x Player2</source>
        <translation>Jugador 1 – Jugador 2</translation>
    </message>
    <message>
        <source>game in process</source>
        <translation>partida en curso</translation>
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
        <translation>Blancas abandonan: 0-1</translation>
    </message>
    <message>
        <source>Black resigns: 1-0</source>
        <translation>Negras abandonan: 1-0</translation>
    </message>
    <message>
        <source>White resigns. Black wins.</source>
        <translation>Las blancas abandonan. Ganan las negras.</translation>
    </message>
    <message>
        <source>Black resigns. White wins.</source>
        <translation>Las negras abandonan. Ganan las blancas.</translation>
    </message>
    <message>
        <source>White offers a draw. Does Black accept?</source>
        <translation>Las blancas ofrecen tablas. ¿Aceptan las negras?</translation>
    </message>
    <message>
        <source>Black offers a draw. Does White accept?</source>
        <translation>Las negras ofrecen tablas. ¿Aceptan las blancas?</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Tablas acordadas.</translation>
    </message>
    <message>
        <source>Draw declined.</source>
        <translation>Tablas rechazadas.</translation>
    </message>
    <message>
        <source>Black declines the draw.</source>
        <translation>Las negras rechazan las tablas.</translation>
    </message>
    <message>
        <source>White declines the draw.</source>
        <translation>Las blancas rechazan las tablas.</translation>
    </message>
    <message>
        <source>Draw offered…</source>
        <translation>Tablas ofrecidas…</translation>
    </message>
    <message>
        <source>The computer declines the draw.</source>
        <translation>El ordenador rechaza las tablas.</translation>
    </message>
    <message>
        <source>Draw: fifty moves.</source>
        <translation>Tablas: 50 jugadas.</translation>
    </message>
    <message>
        <source>Draw claimed: fifty moves without a capture or a pawn move.</source>
        <translation>Tablas reclamadas: cincuenta jugadas sin capturas ni movimientos de peón.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>&amp;Take back</source>
        <translation>&amp;Deshacer la jugada</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>&amp;Ofrecer tablas</translation>
    </message>
    <message>
        <source>C&amp;laim a draw</source>
        <translation>&amp;Reclamar tablas</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>&amp;Abandonar</translation>
    </message>
    <message>
        <source>&amp;Flip the board</source>
        <translation>&amp;Girar el tablero</translation>
    </message>
    <message>
        <source>&amp;Copy game</source>
        <translation>&amp;Copiar la partida</translation>
    </message>
    <message>
        <source>Copy pos&amp;ition</source>
        <translation>Copiar la po&amp;sición</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Open a PGN file…</source>
        <translation>A&amp;brir un archivo PGN…</translation>
    </message>
    <message>
        <source>&amp;Save as a PGN file…</source>
        <translation>G&amp;uardar como archivo PGN…</translation>
    </message>
    <message>
        <source>Ti&amp;me control…</source>
        <translation>Ritmo de &amp;juego…</translation>
    </message>
    <message>
        <source>Comp&amp;uter opponent…</source>
        <translation>Orde&amp;nador rival…</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Pr&amp;eferencias…</translation>
    </message>
    <message>
        <source>A game is in progress. End it?</source>
        <translation>Hay una partida en curso. ¿Terminarla?</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Terminar la partida</translation>
    </message>
    <message>
        <source>Go on playing</source>
        <translation>Seguir jugando</translation>
    </message>
    <message>
        <source>This game cannot be set up: %1.</source>
        <translation>No se puede montar esta partida: %1.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <translation>La partida ha terminado.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation>%1, partida %2</translation>
    </message>
    <message>
        <source>Cannot open %1. %2</source>
        <translation>No se puede abrir %1. %2</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Copiar la partida</translation>
    </message>
    <message>
        <source>Copy position</source>
        <translation>Copiar la posición</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Lista de jugadas</translation>
    </message>
    <message>
        <source>A click on a move, Home, End, the arrows or the page keys show that position.</source>
        <translation>Un clic en una jugada, Inicio, Fin, las flechas o RePág y AvPág muestran esa posición.</translation>
    </message>
    <message>
        <source>Save as a PGN file</source>
        <translation>Guardar como archivo PGN</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>Partidas PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Open a PGN file</source>
        <translation>Abrir un archivo PGN</translation>
    </message>
    <message>
        <source>PGN games and FEN positions (*.pgn *.fen);;PGN games (*.pgn);;FEN positions (*.fen);;All files (*)</source>
        <translation>Partidas PGN y posiciones FEN (*.pgn *.fen);;Partidas PGN (*.pgn);;Posiciones FEN (*.fen);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot save %1: the game has ended.</source>
        <translation>No se puede guardar %1: la partida ha terminado.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>No se puede guardar %1: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The game starts with its usual settings and leaves the file as it is.</source>
        <translation>No se puede leer el archivo de configuración %1: %2. El juego empieza con su configuración habitual y deja el archivo como está.</translation>
    </message>
    <message>
        <source>In the settings file %1, the setting &quot;%2&quot; (%3) could not be used: %4. The game uses its usual value instead; the file keeps its own.</source>
        <translation>En el archivo de configuración %1 no se pudo usar el ajuste «%2» (%3): %4. El juego usa en su lugar el valor habitual; el archivo conserva el suyo.</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>No se puede cargar la imagen «%1»: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::TFrmSalvar</name>
    <message>
        <source>Saved games</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Informe um nome descritivo:</source>
        <translation>Escriba un nombre descriptivo:</translation>
    </message>
</context>
<context>
    <name>quorvane::TGameChooser</name>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Choose a game</source>
        <translation>Elija una partida</translation>
    </message>
    <message numerus="yes">
        <source>Choose a game of %1 (%n games)</source>
        <translation>
            <numerusform>Elija una partida de %1 (%n partida)</numerusform>
            <numerusform>Elija una partida de %1 (%n partidas)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtrar:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Shows only the games whose players, result, date or event hold this text</source>
        <translation>Muestra solo las partidas cuyos jugadores, resultado, fecha o evento contienen este texto</translation>
    </message>
    <message>
        <source>Player, date, event…</source>
        <translation>Jugador, fecha, evento…</translation>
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
        <translation>Ordenador rival</translation>
    </message>
    <message>
        <source>The built-in computer</source>
        <translation>El ordenador integrado</translation>
    </message>
    <message>
        <source>A chess engine:</source>
        <translation>Un motor de ajedrez:</translation>
    </message>
    <message>
        <source>A chess engine</source>
        <translation>Un motor de ajedrez</translation>
    </message>
    <message>
        <source>Chess engine</source>
        <translation>Motor de ajedrez</translation>
    </message>
    <message>
        <source>Other program…</source>
        <translation>Otro programa…</translation>
    </message>
    <message>
        <source>Other program</source>
        <translation>Otro programa</translation>
    </message>
    <message>
        <source>Strength (Elo):</source>
        <translation>Fuerza (Elo):</translation>
    </message>
    <message>
        <source>Strength in Elo</source>
        <translation>Fuerza en Elo</translation>
    </message>
    <message>
        <source>Time per move (seconds):</source>
        <translation>Tiempo por jugada (s):</translation>
    </message>
    <message>
        <source>Time per move in seconds</source>
        <translation>Tiempo por jugada en segundos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A chess engine&apos;s program</source>
        <translation>El programa de un motor de ajedrez</translation>
    </message>
    <message>
        <source>This engine has no strength setting: its time per move decides how well it plays.</source>
        <translation>Este motor no tiene ajuste de fuerza: su tiempo por jugada decide lo bien que juega.</translation>
    </message>
</context>
<context>
    <name>quorvane::TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Ask before ending a game</source>
        <translation>Preguntar antes de terminar una partida</translation>
    </message>
    <message>
        <source>Move by clicking</source>
        <translation>Mover con clics</translation>
    </message>
    <message>
        <source>Choose the promotion piece</source>
        <translation>Elegir la pieza de la coronación</translation>
    </message>
    <message>
        <source>Open the whole saved game</source>
        <translation>Abrir la partida guardada entera</translation>
    </message>
    <message>
        <source>Standard notation in the move list</source>
        <translation>Notación estándar en la lista de jugadas</translation>
    </message>
    <message>
        <source>Print a score sheet</source>
        <translation>Imprimir una planilla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>quorvane::TTimeControlDialog</name>
    <message>
        <source>Time control</source>
        <translation>Ritmo de juego</translation>
    </message>
    <message>
        <source>No clock</source>
        <translation>Sin reloj</translation>
    </message>
    <message>
        <source>%1+%2</source>
        <translation>%1+%2</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Otro:</translation>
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
        <translation>s por jugada</translation>
    </message>
    <message>
        <source>Minutes + seconds added after each move. It applies from the next game on.</source>
        <translation>Minutos + segundos añadidos tras cada jugada. Se aplica a partir de la próxima partida.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>

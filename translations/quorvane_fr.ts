<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quorvane [options] [FILE]</source>
        <translation>Utilisation&#xa0;: quorvane [options] [FICHIER]</translation>
    </message>
    <message>
        <source>The settings and the saved games live in ~/.config/Quorvane/.</source>
        <translation>Les réglages et les parties enregistrées sont dans ~/.config/Quorvane/.</translation>
    </message>
    <message>
        <source>Try &apos;quorvane --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;quorvane --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Quorvane, a chess game: play the computer at one of five levels, a friend
at the same board, or watch the computer play both sides.</source>
        <translation>Quorvane, un jeu d&apos;échecs&#xa0;: affrontez l&apos;ordinateur à l&apos;un de ses cinq niveaux,
un ami sur le même échiquier, ou regardez l&apos;ordinateur jouer les deux camps.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Show the version of the game.</source>
        <translation>Affiche la version du jeu.</translation>
    </message>
    <message>
        <source>A game (.pgn) or a position (.fen) to open at start.</source>
        <translation>Une partie (.pgn) ou une position (.fen) à ouvrir au démarrage.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
</context>
<context>
    <name>PositionProblem</name>
    <message>
        <source>a game needs one white king and one black king, and this position has %1 white and %2 black kings</source>
        <translation>une partie demande un roi blanc et un roi noir, et cette position compte %1 roi(s) blanc(s) et %2 roi(s) noir(s)</translation>
    </message>
    <message>
        <source>there is a white pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>il y a un pion blanc en %1, or aucun pion ne peut se trouver sur la première ni sur la dernière rangée</translation>
    </message>
    <message>
        <source>there is a black pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>il y a un pion noir en %1, or aucun pion ne peut se trouver sur la première ni sur la dernière rangée</translation>
    </message>
    <message>
        <source>Black&apos;s king is in check, but it is White&apos;s turn to move</source>
        <translation>le roi noir est en échec, mais c&apos;est aux Blancs de jouer</translation>
    </message>
    <message>
        <source>White&apos;s king is in check, but it is Black&apos;s turn to move</source>
        <translation>le roi blanc est en échec, mais c&apos;est aux Noirs de jouer</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>who plays Black</source>
        <translation>qui joue les Noirs</translation>
    </message>
    <message>
        <source>who plays White</source>
        <translation>qui joue les Blancs</translation>
    </message>
    <message>
        <source>the level</source>
        <translation>le niveau</translation>
    </message>
    <message>
        <source>which side is at the top of the board</source>
        <translation>le camp placé en haut de l&apos;échiquier</translation>
    </message>
    <message>
        <source>the skin</source>
        <translation>le thème</translation>
    </message>
    <message>
        <source>the coordinates</source>
        <translation>les coordonnées</translation>
    </message>
    <message>
        <source>the grid lines</source>
        <translation>le quadrillage</translation>
    </message>
    <message>
        <source>the sounds</source>
        <translation>les sons</translation>
    </message>
    <message>
        <source>the music</source>
        <translation>la musique</translation>
    </message>
    <message>
        <source>the board hints</source>
        <translation>les repères sur l&apos;échiquier</translation>
    </message>
    <message>
        <source>asking before ending a game</source>
        <translation>la confirmation avant de terminer une partie</translation>
    </message>
    <message>
        <source>moving by clicking</source>
        <translation>le déplacement des pièces par clics</translation>
    </message>
    <message>
        <source>choosing the promotion piece</source>
        <translation>le choix de la pièce de promotion</translation>
    </message>
    <message>
        <source>the time control</source>
        <translation>la cadence</translation>
    </message>
    <message>
        <source>the chess engine</source>
        <translation>le moteur d&apos;échecs</translation>
    </message>
    <message>
        <source>the chess engine&apos;s strength</source>
        <translation>la force du moteur d&apos;échecs</translation>
    </message>
    <message>
        <source>opening the whole saved game</source>
        <translation>l&apos;ouverture de la partie enregistrée en entier</translation>
    </message>
    <message>
        <source>the standard notation in the move list</source>
        <translation>la notation standard des coups</translation>
    </message>
    <message>
        <source>printing a score sheet</source>
        <translation>l&apos;impression d&apos;une feuille de partie</translation>
    </message>
    <message>
        <source>the folder of PGN files</source>
        <translation>le dossier des fichiers PGN</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>rank %1 is not 8 squares</source>
        <translation>la rangée %1 ne compte pas 8 cases</translation>
    </message>
    <message>
        <source>more than 8 ranks</source>
        <translation>plus de 8 rangées</translation>
    </message>
    <message>
        <source>unknown character &apos;%1&apos; in the placement</source>
        <translation>caractère inconnu «&#xa0;%1&#xa0;» dans le placement des pièces</translation>
    </message>
    <message>
        <source>rank %1 has more than 8 squares</source>
        <translation>la rangée %1 compte plus de 8 cases</translation>
    </message>
    <message>
        <source>the placement does not describe 8 ranks of 8 squares</source>
        <translation>le placement des pièces ne décrit pas 8 rangées de 8 cases</translation>
    </message>
    <message>
        <source>empty FEN</source>
        <translation>FEN vide</translation>
    </message>
    <message>
        <source>too many fields</source>
        <translation>trop de champs</translation>
    </message>
    <message>
        <source>side to move must be w or b</source>
        <translation>le camp au trait doit être w ou b</translation>
    </message>
    <message>
        <source>bad castling field &apos;%1&apos;</source>
        <translation>champ de roque incorrect «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>bad en passant square &apos;%1&apos;</source>
        <translation>case de prise en passant incorrecte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>move counters must be numbers</source>
        <translation>les compteurs de coups doivent être des nombres</translation>
    </message>
    <message>
        <source>move counter too large</source>
        <translation>compteur de coups trop grand</translation>
    </message>
    <message>
        <source>White has %1 kings and Black %2; a game needs exactly one king a side</source>
        <translation>les Blancs ont %1 roi(s) et les Noirs %2&#xa0;; une partie demande exactement un roi par camp</translation>
    </message>
    <message>
        <source>White has a pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>les Blancs ont un pion en %1, or aucun pion ne peut se trouver sur la première ni sur la dernière rangée</translation>
    </message>
    <message>
        <source>Black has a pawn on %1, and no pawn can stand on the first or the last rank</source>
        <translation>les Noirs ont un pion en %1, or aucun pion ne peut se trouver sur la première ni sur la dernière rangée</translation>
    </message>
    <message>
        <source>Black is in check with White to move</source>
        <translation>les Noirs sont en échec alors que les Blancs ont le trait</translation>
    </message>
    <message>
        <source>White is in check with Black to move</source>
        <translation>les Blancs sont en échec alors que les Noirs ont le trait</translation>
    </message>
    <message>
        <source>move %1. %2</source>
        <translation>coup %1. %2</translation>
    </message>
    <message>
        <source>move %1... %2</source>
        <translation>coup %1... %2</translation>
    </message>
    <message>
        <source>FEN tag: %1</source>
        <translation>balise FEN&#xa0;: %1</translation>
    </message>
    <message>
        <source>a variation closes that was never opened</source>
        <translation>une variante se ferme sans avoir été ouverte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is only a game&apos;s result: there are no moves before it</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est que le résultat d&apos;une partie&#xa0;: aucun coup ne le précède</translation>
    </message>
    <message>
        <source>neither a position nor a game</source>
        <translation>ni une position ni une partie</translation>
    </message>
    <message>
        <source>a comment is never closed</source>
        <translation>un commentaire n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>a variation is never closed</source>
        <translation>une variante n&apos;est jamais fermée</translation>
    </message>
    <message>
        <source>a tag is not of the form [Name &quot;value&quot;]</source>
        <translation>une balise n&apos;a pas la forme [Nom &quot;valeur&quot;]</translation>
    </message>
    <message>
        <source>the value of tag %1 never ends</source>
        <translation>la valeur de la balise %1 ne se termine jamais</translation>
    </message>
    <message>
        <source>tag %1 is not closed with ]</source>
        <translation>la balise %1 n&apos;est pas fermée par ]</translation>
    </message>
    <message>
        <source>%1: the board refuses it</source>
        <translation>%1&#xa0;: l&apos;échiquier le refuse</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>fou</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>pion</translation>
    </message>
    <message>
        <source>that is a move for Black, but it is White&apos;s turn</source>
        <translation>c&apos;est un coup des Noirs, mais les Blancs ont le trait</translation>
    </message>
    <message>
        <source>that is a move for White, but it is Black&apos;s turn</source>
        <translation>c&apos;est un coup des Blancs, mais les Noirs ont le trait</translation>
    </message>
    <message>
        <source>White cannot castle king side here</source>
        <translation>les Blancs ne peuvent pas faire le petit roque ici</translation>
    </message>
    <message>
        <source>Black cannot castle king side here</source>
        <translation>les Noirs ne peuvent pas faire le petit roque ici</translation>
    </message>
    <message>
        <source>White cannot castle queen side here</source>
        <translation>les Blancs ne peuvent pas faire le grand roque ici</translation>
    </message>
    <message>
        <source>Black cannot castle queen side here</source>
        <translation>les Noirs ne peuvent pas faire le grand roque ici</translation>
    </message>
    <message>
        <source>there is no piece on %1</source>
        <translation>il n&apos;y a pas de pièce en %1</translation>
    </message>
    <message>
        <source>the piece on %1 is White&apos;s, and it is Black&apos;s turn</source>
        <translation>la pièce en %1 est blanche, et les Noirs ont le trait</translation>
    </message>
    <message>
        <source>the piece on %1 is Black&apos;s, and it is White&apos;s turn</source>
        <translation>la pièce en %1 est noire, et les Blancs ont le trait</translation>
    </message>
    <message>
        <source>the piece on %1 is a %2, not a %3</source>
        <translation>la pièce en %1 est de type %2, pas %3</translation>
    </message>
    <message>
        <source>only a pawn that reaches the last rank is promoted</source>
        <translation>seul un pion qui atteint la dernière rangée est promu</translation>
    </message>
    <message>
        <source>the %1 on %2 cannot go to %3</source>
        <translation>la pièce en %2 (%1) ne peut pas aller en %3</translation>
    </message>
    <message>
        <source>no white %1 can go to %2 here</source>
        <translation>aucune pièce blanche de type %1 ne peut aller en %2 ici</translation>
    </message>
    <message>
        <source>no black %1 can go to %2 here</source>
        <translation>aucune pièce noire de type %1 ne peut aller en %2 ici</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>a null move (a pass), which no game on the board can have</source>
        <translation>un coup nul (une passe), qu&apos;aucune partie sur l&apos;échiquier ne peut contenir</translation>
    </message>
    <message>
        <source>not a move</source>
        <translation>pas un coup</translation>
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
        <translation>plusieurs coups conviennent&#xa0;; écrivez %1</translation>
    </message>
</context>
<context>
    <name>TChessBrd</name>
    <message>
        <source>pawn</source>
        <translation>pion</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>fou</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>%1: castles kingside</source>
        <translation>%1&#xa0;: petit roque</translation>
    </message>
    <message>
        <source>%1: castles queenside</source>
        <translation>%1&#xa0;: grand roque</translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4 en passant</source>
        <translation>%1&#xa0;: %2 %3 prend %4 en passant</translation>
    </message>
    <message>
        <source>%1: %2 %3 takes %4</source>
        <translation>%1&#xa0;: %2 %3 prend %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 to %4</source>
        <translation>%1&#xa0;: %2 %3 en %4</translation>
    </message>
    <message>
        <source>Chess board, White to move</source>
        <translation>Échiquier, trait aux Blancs</translation>
    </message>
    <message>
        <source>Chess board, Black to move</source>
        <translation>Échiquier, trait aux Noirs</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>The computer is to move.</source>
        <translation>C&apos;est à l&apos;ordinateur de jouer.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>The position takes no moves.</source>
        <translation>Cette position n&apos;admet aucun coup.</translation>
    </message>
    <message>
        <source>The board does not take it now.</source>
        <translation>L&apos;échiquier ne l&apos;accepte pas pour le moment.</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavalier blanc</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>fou blanc</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>tour blanche</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dame blanche</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>roi blanc</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavalier noir</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>fou noir</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>tour noire</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dame noire</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>roi noir</translation>
    </message>
    <message>
        <source>%1, promoted to %2</source>
        <translation>%1, promu en %2</translation>
    </message>
    <message>
        <source>%1, checkmate</source>
        <translation>%1, échec et mat</translation>
    </message>
    <message>
        <source>%1, check</source>
        <translation>%1, échec</translation>
    </message>
    <message>
        <source>%1, stalemate</source>
        <translation>%1, pat</translation>
    </message>
    <message>
        <source>%1, draw</source>
        <translation>%1, partie nulle</translation>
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
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» est arrêtée&#xa0;: elle garde chaque impression en attente jusqu&apos;à sa remise en marche.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped (%2): it holds every job until it is started again.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» est arrêtée (%2)&#xa0;: elle garde chaque impression en attente jusqu&apos;à sa remise en marche.</translation>
    </message>
    <message>
        <source>The printer could not start the document &quot;%1&quot;.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer le document «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The printer could not finish the document.</source>
        <translation>L&apos;imprimante n&apos;a pas pu terminer le document.</translation>
    </message>
    <message>
        <source>There is no printer installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>The print service cannot be reached.</source>
        <translation>Le service d&apos;impression est injoignable.</translation>
    </message>
    <message>
        <source>The print service does not answer.</source>
        <translation>Le service d&apos;impression ne répond pas.</translation>
    </message>
    <message>
        <source>The document could not be written: %1</source>
        <translation>Le document n&apos;a pas pu être écrit&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Chess (click double)</source>
        <translation>Échecs (double-clic)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Move back</source>
        <translation>Coup précédent</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Coup suivant</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Restart game</source>
        <translation>Recommencer la partie</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>load a saved game</source>
        <translation>ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exibir: </source>
        <translation>Afficher&#xa0;: </translation>
    </message>
    <message>
        <source>Coordenates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Gridlines</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Sound: </source>
        <translation>Son&#xa0;: </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Airs</translation>
    </message>
    <message>
        <source>Disposition:</source>
        <translation>Disposition&#xa0;:</translation>
    </message>
    <message>
        <source>White on top</source>
        <translation>Blancs en haut</translation>
    </message>
    <message>
        <source>White in low</source>
        <translation>Blancs en bas</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation>Difficulté&#xa0;: </translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Thème&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>This position cannot be set up: %1.</source>
        <translation>Cette position ne peut pas être mise en place&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>TFrmAbrir</name>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Parties enregistrées</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be opened: %2.</source>
        <translation>La partie enregistrée «&#xa0;%1&#xa0;» ne peut pas être ouverte&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TFrmSalvar</name>
    <message>
        <source>Salvar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>Quorvane </source>
        <translation>Quorvane </translation>
    </message>
    <message>
        <source>Product version 3.0</source>
        <translation>Version du jeu 3.0</translation>
    </message>
    <message>
        <source>Contatos:</source>
        <translation>Contacts&#xa0;:</translation>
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
        <translation>Aide de Quorvane</translation>
    </message>
</context>
<context>
    <name>TPromotionChooser</name>
    <message>
        <source>Promote the pawn</source>
        <translation>Promouvoir le pion</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Fou</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Cavalier</translation>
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
        <translation>F</translation>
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
        <translation>Vide</translation>
    </message>
    <message>
        <source>Game%1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>A title cannot contain an equals sign (=).</source>
        <translation>Un titre ne peut pas contenir de signe égal (=).</translation>
    </message>
    <message>
        <source>A title must be a single line.</source>
        <translation>Un titre doit tenir sur une seule ligne.</translation>
    </message>
    <message>
        <source>A title cannot begin with &quot;[&quot; or &quot;;&quot;.</source>
        <translation>Un titre ne peut pas commencer par «&#xa0;[&#xa0;» ni par «&#xa0;;&#xa0;».</translation>
    </message>
    <message>
        <source>A title cannot begin or end with a blank.</source>
        <translation>Un titre ne peut ni commencer ni finir par une espace.</translation>
    </message>
</context>
<context>
    <name>TScoreSheet</name>
    <message>
        <source>Casual game</source>
        <translation>Partie amicale</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>quorvane::TDrawOfferDialog</name>
    <message>
        <source>Draw offered</source>
        <translation>Nulle proposée</translation>
    </message>
    <message>
        <source>&amp;Play on</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Accept the draw</source>
        <translation>&amp;Accepter la nulle</translation>
    </message>
</context>
<context>
    <name>quorvane::TForm1</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Move: %1</source>
        <translation>Coup&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not legal: %1</source>
        <translation>Illégal&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not legal: %2</source>
        <translation>%1 n&apos;est pas légal&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1♔ %2  %3♚ %4</source>
        <translation>%1♔ %2  %3♚ %4</translation>
    </message>
    <message>
        <source>White&apos;s time is up: draw</source>
        <translation>Blancs au temps&#xa0;: nulle</translation>
    </message>
    <message>
        <source>Black&apos;s time is up: draw</source>
        <translation>Noirs au temps&#xa0;: nulle</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>Blancs au temps&#xa0;: 0-1</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>Noirs au temps&#xa0;: 1-0</translation>
    </message>
    <message>
        <source>The chess engine&apos;s move %1-%2 was refused by the board.</source>
        <translation>L&apos;échiquier a refusé le coup %1-%2 du moteur d&apos;échecs.</translation>
    </message>
    <message>
        <source>The built-in computer plays on in its place. Choose the opponent again under &quot;Computer opponent&quot; in the game menu.</source>
        <translation>L&apos;ordinateur intégré continue à sa place. Choisissez de nouveau l&apos;adversaire avec «&#xa0;Adversaire ordinateur&#xa0;» dans le menu de la partie.</translation>
    </message>
    <message>
        <source>Capture!</source>
        <translation>Prise&#xa0;!</translation>
    </message>
    <message>
        <source>Peão Promovido!</source>
        <translation>Pion promu&#xa0;!</translation>
    </message>
    <message>
        <source>Check!</source>
        <translation>Échec&#xa0;!</translation>
    </message>
    <message>
        <source>Not move allowed!</source>
        <translation>Coup interdit&#xa0;!</translation>
    </message>
    <message>
        <source>Timer: %1 hs</source>
        <translation>Durée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Checkmate!</source>
        <translation>Échec et mat&#xa0;!</translation>
    </message>
    <message>
        <source>Black wins.</source>
        <translation>Les Noirs gagnent.</translation>
    </message>
    <message>
        <source>White wins.</source>
        <translation>Les Blancs gagnent.</translation>
    </message>
    <message>
        <source>Hindered game!</source>
        <translation>Partie nulle&#xa0;!</translation>
    </message>
    <message>
        <source>The game is drawn.</source>
        <translation>La partie est nulle.</translation>
    </message>
    <message>
        <source>Hindered game</source>
        <translation>Partie nulle</translation>
    </message>
    <message>
        <source>Level: Novice</source>
        <translation>Niveau&#xa0;: Débutant</translation>
    </message>
    <message>
        <source>Level: Middle</source>
        <translation>Niveau&#xa0;: Moyen</translation>
    </message>
    <message>
        <source>Level: Normal</source>
        <translation>Niveau&#xa0;: Normal</translation>
    </message>
    <message>
        <source>Level: Difficult</source>
        <translation>Niveau&#xa0;: Difficile</translation>
    </message>
    <message>
        <source>Level: Master</source>
        <translation>Niveau&#xa0;: Maître</translation>
    </message>
    <message>
        <source>Player1 x Player2</source>
        <translation>Joueur 1 – Joueur 2</translation>
    </message>
    <message>
        <source>game in process</source>
        <translation>partie en cours</translation>
    </message>
    <message>
        <source>Jogo Reiniciado</source>
        <translation>Partie recommencée</translation>
    </message>
    <message>
        <source>Hs.: %1</source>
        <translation>Heure&#xa0;: %1</translation>
    </message>
    <message>
        <source>White resigns: 0-1</source>
        <translation>Abandon blanc&#xa0;: 0-1</translation>
    </message>
    <message>
        <source>Black resigns: 1-0</source>
        <translation>Abandon noir&#xa0;: 1-0</translation>
    </message>
    <message>
        <source>White resigns. Black wins.</source>
        <translation>Les Blancs abandonnent. Les Noirs gagnent.</translation>
    </message>
    <message>
        <source>Black resigns. White wins.</source>
        <translation>Les Noirs abandonnent. Les Blancs gagnent.</translation>
    </message>
    <message>
        <source>White offers a draw. Does Black accept?</source>
        <translation>Les Blancs proposent la nulle. Les Noirs acceptent-ils&#xa0;?</translation>
    </message>
    <message>
        <source>Black offers a draw. Does White accept?</source>
        <translation>Les Noirs proposent la nulle. Les Blancs acceptent-ils&#xa0;?</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Nulle acceptée.</translation>
    </message>
    <message>
        <source>Draw declined.</source>
        <translation>Nulle refusée.</translation>
    </message>
    <message>
        <source>Black declines the draw.</source>
        <translation>Les Noirs refusent la nulle.</translation>
    </message>
    <message>
        <source>White declines the draw.</source>
        <translation>Les Blancs refusent la nulle.</translation>
    </message>
    <message>
        <source>Draw offered…</source>
        <translation>Nulle proposée…</translation>
    </message>
    <message>
        <source>The computer declines the draw.</source>
        <translation>L&apos;ordinateur refuse la nulle.</translation>
    </message>
    <message>
        <source>Draw: fifty moves.</source>
        <translation>Nulle&#xa0;: 50 coups.</translation>
    </message>
    <message>
        <source>Draw claimed: fifty moves without a capture or a pawn move.</source>
        <translation>Nulle réclamée&#xa0;: cinquante coups sans prise ni coup de pion.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>&amp;Take back</source>
        <translation>&amp;Reprendre le coup</translation>
    </message>
    <message>
        <source>Offer a &amp;draw</source>
        <translation>&amp;Proposer la nulle</translation>
    </message>
    <message>
        <source>C&amp;laim a draw</source>
        <translation>Réclamer la &amp;nulle</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Flip the board</source>
        <translation>&amp;Tourner l&apos;échiquier</translation>
    </message>
    <message>
        <source>&amp;Copy game</source>
        <translation>&amp;Copier la partie</translation>
    </message>
    <message>
        <source>Copy pos&amp;ition</source>
        <translation>Copier la pos&amp;ition</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Open a PGN file…</source>
        <translation>&amp;Ouvrir un fichier PGN…</translation>
    </message>
    <message>
        <source>&amp;Save as a PGN file…</source>
        <translation>&amp;Enregistrer dans un fichier PGN…</translation>
    </message>
    <message>
        <source>Ti&amp;me control…</source>
        <translation>Ca&amp;dence…</translation>
    </message>
    <message>
        <source>Comp&amp;uter opponent…</source>
        <translation>Ad&amp;versaire ordinateur…</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggestion</translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>Pré&amp;férences…</translation>
    </message>
    <message>
        <source>A game is in progress. End it?</source>
        <translation>Une partie est en cours. La terminer&#xa0;?</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Terminer la partie</translation>
    </message>
    <message>
        <source>Go on playing</source>
        <translation>Continuer à jouer</translation>
    </message>
    <message>
        <source>This game cannot be set up: %1.</source>
        <translation>Cette partie ne peut pas être mise en place&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation>%1, partie %2</translation>
    </message>
    <message>
        <source>Cannot open %1. %2</source>
        <translation>Impossible d&apos;ouvrir %1. %2</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Copier la partie</translation>
    </message>
    <message>
        <source>Copy position</source>
        <translation>Copier la position</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Pendule</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Move list</source>
        <translation>Liste des coups</translation>
    </message>
    <message>
        <source>A click on a move, Home, End, the arrows or the page keys show that position.</source>
        <translation>Un clic sur un coup, Début, Fin, les flèches ou Pg préc et Pg suiv affichent cette position.</translation>
    </message>
    <message>
        <source>Save as a PGN file</source>
        <translation>Enregistrer dans un fichier PGN</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>Parties PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Open a PGN file</source>
        <translation>Ouvrir un fichier PGN</translation>
    </message>
    <message>
        <source>PGN games and FEN positions (*.pgn *.fen);;PGN games (*.pgn);;FEN positions (*.fen);;All files (*)</source>
        <translation>Parties PGN et positions FEN (*.pgn *.fen);;Parties PGN (*.pgn);;Positions FEN (*.fen);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot save %1: the game has ended.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: la partie est terminée.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The game starts with its usual settings and leaves the file as it is.</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu&#xa0;: %2. Le jeu démarre avec ses réglages habituels et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>In the settings file %1, the setting &quot;%2&quot; (%3) could not be used: %4. The game uses its usual value instead; the file keeps its own.</source>
        <translation>Dans le fichier de réglages %1, le réglage «&#xa0;%2&#xa0;» (%3) n&apos;a pas pu être utilisé&#xa0;: %4. Le jeu prend sa valeur habituelle à la place&#xa0;; le fichier garde la sienne.</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Impossible de charger l&apos;image «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quorvane::TFrmSalvar</name>
    <message>
        <source>Saved games</source>
        <translation>Parties enregistrées</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Informe um nome descritivo:</source>
        <translation>Donnez un nom descriptif&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quorvane::TGameChooser</name>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Choose a game</source>
        <translation>Choisir une partie</translation>
    </message>
    <message numerus="yes">
        <source>Choose a game of %1 (%n games)</source>
        <translation>
            <numerusform>Choisissez une partie de %1 (%n partie)</numerusform>
            <numerusform>Choisissez une partie de %1 (%n parties)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Shows only the games whose players, result, date or event hold this text</source>
        <translation>N&apos;affiche que les parties dont les joueurs, le résultat, la date ou l&apos;événement contiennent ce texte</translation>
    </message>
    <message>
        <source>Player, date, event…</source>
        <translation>Joueur, date, événement…</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quorvane::TOpponentDialog</name>
    <message>
        <source>Computer opponent</source>
        <translation>Adversaire ordinateur</translation>
    </message>
    <message>
        <source>The built-in computer</source>
        <translation>L&apos;ordinateur intégré</translation>
    </message>
    <message>
        <source>A chess engine:</source>
        <translation>Un moteur d&apos;échecs&#xa0;:</translation>
    </message>
    <message>
        <source>A chess engine</source>
        <translation>Un moteur d&apos;échecs</translation>
    </message>
    <message>
        <source>Chess engine</source>
        <translation>Moteur d&apos;échecs</translation>
    </message>
    <message>
        <source>Other program…</source>
        <translation>Autre programme…</translation>
    </message>
    <message>
        <source>Other program</source>
        <translation>Autre programme</translation>
    </message>
    <message>
        <source>Strength (Elo):</source>
        <translation>Force (Elo)&#xa0;:</translation>
    </message>
    <message>
        <source>Strength in Elo</source>
        <translation>Force en Elo</translation>
    </message>
    <message>
        <source>Time per move (seconds):</source>
        <translation>Temps par coup (secondes)&#xa0;:</translation>
    </message>
    <message>
        <source>Time per move in seconds</source>
        <translation>Temps par coup en secondes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A chess engine&apos;s program</source>
        <translation>Programme d&apos;un moteur d&apos;échecs</translation>
    </message>
    <message>
        <source>This engine has no strength setting: its time per move decides how well it plays.</source>
        <translation>Ce moteur n&apos;a pas de réglage de force&#xa0;: c&apos;est son temps par coup qui décide de son niveau de jeu.</translation>
    </message>
</context>
<context>
    <name>quorvane::TPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Ask before ending a game</source>
        <translation>Demander avant de terminer une partie</translation>
    </message>
    <message>
        <source>Move by clicking</source>
        <translation>Déplacer les pièces par clics</translation>
    </message>
    <message>
        <source>Choose the promotion piece</source>
        <translation>Choisir la pièce de promotion</translation>
    </message>
    <message>
        <source>Open the whole saved game</source>
        <translation>Ouvrir la partie enregistrée en entier</translation>
    </message>
    <message>
        <source>Standard notation in the move list</source>
        <translation>Notation standard des coups</translation>
    </message>
    <message>
        <source>Print a score sheet</source>
        <translation>Imprimer une feuille de partie</translation>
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
        <translation>Cadence</translation>
    </message>
    <message>
        <source>No clock</source>
        <translation>Sans pendule</translation>
    </message>
    <message>
        <source>%1+%2</source>
        <translation>%1+%2</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Autre&#xa0;:</translation>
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
        <translation>s par coup</translation>
    </message>
    <message>
        <source>Minutes + seconds added after each move. It applies from the next game on.</source>
        <translation>Minutes + secondes ajoutées après chaque coup. S&apos;applique dès la partie suivante.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

// Writes the game's help document: HTML text, saved under the name the game looks for
// ("chess.hlp"). The same program always writes the same bytes.
//
// Usage: make_help <output file>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Builds one HTML page in memory from a fixed table of sections and writes it to the path given on
// the command line. Each table row holds an anchor, a title and a ready-made HTML body. Document()
// goes through the table twice, first for the linked contents list and then for the sections
// themselves, so row order sets the order of both. main() checks the arguments, opens the file,
// writes the finished string and turns the outcome into an exit code. The page depends on the
// compiled-in text alone; the argument decides only where it goes.
struct TSection {
    // Link target of the section, without the leading '#'. It must be unique in the table, because
    // the contents list and links inside other bodies both jump to it. Bodies spell these names
    // out by hand, as in href="#levels", so renaming an anchor means changing those links too;
    // neither the compiler nor this program checks them.
    const char* Anchor;
    // Used twice, as the link text in the contents and as the section heading. It is inserted
    // without escaping, so a character such as '&' or '<' has to be written here as an HTML
    // entity.
    const char* Title;
    // Adjacent literals in a row are joined with nothing between them, so a phrase that runs over
    // two source lines needs its own space at the break. Markup goes out exactly as written: tags
    // must be closed within the same body, or they would affect the sections after it. Letters
    // outside ASCII are written as entities, for example &atilde;, which keeps the bytes
    // independent of the source file's encoding. As with the other two fields, a null pointer is
    // not allowed, since all three are turned into string text.
    const char* Body; // HTML
};

// clang-format off
const std::vector<TSection> Sections = {
    { "start", "Starting a game",
      "<p>When Quorvane starts, the <b>players panel</b> lies over the board. Choose who plays each "
      "colour, how strongly the computer plays, and the look of the window, then press "
      "<b>Play</b>.</p>"
      "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">"
      "<tr><th align=\"left\">Control</th><th align=\"left\">What it does</th></tr>"
      "<tr><td>Black, White</td><td><i>Player</i> for a person at this computer, <i>Computer</i> "
      "for the program. Two players play against each other on the same board; two computers "
      "play a game on their own while you watch.</td></tr>"
      "<tr><td>Difficulty</td><td>How far ahead the computer looks (see <a href=\"#levels\">"
      "Levels</a>). The list is greyed while both sides are played by persons.</td></tr>"
      "<tr><td>Skin</td><td>The look of the window and of the squares (see <a href=\"#options\">"
      "Options</a>).</td></tr>"
      "<tr><td>Play</td><td>Starts a new game with the players and the level chosen. When the "
      "computer plays White it makes the first move at once.</td></tr>"
      "<tr><td>Cancel</td><td>Closes the panel and goes on with the game that was being played "
      "(available once a game has been started).</td></tr>"
      "<tr><td>Exit</td><td>Closes the program.</td></tr>"
      "</table>"
      "<p>The lowest line under the move list shows the match: <i>Player1 x Player2</i> for two "
      "persons, or the computer's level, for example <i>Level: Normal</i>.</p>" },

    { "moving", "Moving the pieces",
      "<p>Press the mouse button on one of your pieces, drag it to the square you want and "
      "release it there. If the move is allowed the piece stays and the move is written in the "
      "move list; otherwise it goes back to its square and the status line says "
      "<i>Not move allowed!</i>.</p>"
      "<p>The board knows every rule of chess:</p>"
      "<ul>"
      "<li><b>Castling</b>: drag the king two squares towards the rook; the rook jumps over by "
      "itself. Castling is not allowed when the king or that rook has moved, when a square "
      "between them is occupied, or when the king stands in check, passes over an attacked square "
      "or would land in check.</li>"
      "<li><b>En passant</b>: a pawn that has just advanced two squares can be taken by an enemy "
      "pawn beside it as if it had advanced only one.</li>"
      "<li><b>Promotion</b>: a pawn that reaches the last rank becomes a queen "
      "(<i>Pe&atilde;o Promovido!</i>).</li>"
      "<li>No move may leave your own king in check.</li>"
      "</ul>"
      "<p>The status line reports what happened: <i>Capture!</i>, <i>Check!</i>, "
      "<i>Checkmate!</i> and <i>Hindered game!</i> for a draw.</p>" },

    { "end", "The end of a game",
      "<p>A game ends with <b>checkmate</b> or with a <b>draw</b>. The board declares a draw on "
      "stalemate (the side to move has no legal move but is not in check), when neither side has "
      "enough material left to mate (for example king and bishop against king, or king and "
      "knight against king and knight), and when the same position appears for the third "
      "time.</p>"
      "<p>At the end the move list gets the result and the length of the game (<i>Timer: "
      "hh:mm:ss hs</i>), and the board takes no more moves. Press <b>Move back</b> to continue "
      "from an earlier position, <b>Restart game</b> to play the same match again, or <b>New "
      "game</b> to choose new players.</p>" },

    { "levels", "Levels",
      "<p>The level tells the computer how many half-moves ahead it looks. Higher levels play "
      "better and think longer.</p>"
      "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">"
      "<tr><th align=\"left\">Level</th><th>Depth (half-moves)</th></tr>"
      "<tr><td>Novice</td><td align=\"center\">1</td></tr>"
      "<tr><td>Middle</td><td align=\"center\">2</td></tr>"
      "<tr><td>Normal</td><td align=\"center\">3</td></tr>"
      "<tr><td>Difficult</td><td align=\"center\">4</td></tr>"
      "<tr><td>Master</td><td align=\"center\">5</td></tr>"
      "</table>"
      "<p>A level chosen in the list takes effect when you press <b>Play</b>; the match line "
      "then shows it, for example <i>Level: Normal</i>. The level is kept for the next time you "
      "start the program.</p>" },

    { "buttons", "The buttons beside the board",
      "<p>The side panel holds the move list and ten buttons; rest the mouse on one to see its "
      "name.</p>"
      "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">"
      "<tr><th align=\"left\">Button</th><th align=\"left\">What it does</th></tr>"
      "<tr><td>Move back</td><td>Takes back one half-move. The board takes moves again, even "
      "after the end of a game.</td></tr>"
      "<tr><td>Move forward</td><td>Plays again a half-move that was taken back.</td></tr>"
      "<tr><td>Print</td><td>Prints the move list on the default printer.</td></tr>"
      "<tr><td>Options</td><td>Opens the options panel (see <a href=\"#options\">Options</a>)."
      "</td></tr>"
      "<tr><td>About the program</td><td>Shows the credits.</td></tr>"
      "<tr><td>New game</td><td>Opens the players panel to set up a new game.</td></tr>"
      "<tr><td>Restart game</td><td>Starts the same match again from the beginning "
      "(<i>Jogo Reiniciado</i>).</td></tr>"
      "<tr><td>Save game</td><td>Saves the position on the board (see <a href=\"#saving\">"
      "Saving and opening games</a>).</td></tr>"
      "<tr><td>load a saved game</td><td>Opens a saved position.</td></tr>"
      "<tr><td>Exit</td><td>Closes the program.</td></tr>"
      "</table>"
      "<p>Under the side panel you find the clock (<i>Hs.:</i>), the status line, the length "
      "of a finished game and the match.</p>" },

    { "options", "Options",
      "<p>The <b>Options</b> button opens the options panel in place of the side panel. The "
      "board stays playable meanwhile; <b>OK</b> closes the panel, and so does a move made on "
      "the board. Every choice is kept for the next time you start the program.</p>"
      "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">"
      "<tr><th align=\"left\">Option</th><th align=\"left\">What it does</th></tr>"
      "<tr><td>Coordenates</td><td>Shows the letters of the files and the numbers of the ranks "
      "around the board.</td></tr>"
      "<tr><td>Gridlines</td><td>Draws thin lines between the squares.</td></tr>"
      "<tr><td>Skin</td><td>The look of the window and of the squares: <i>Red</i>, <i>Blue</i>, "
      "<i>Stone</i> or <i>Wood</i>.</td></tr>"
      "<tr><td>Sound</td><td>The sounds of moves, captures, check, promotion, mate and draw."
      "</td></tr>"
      "<tr><td>Music</td><td>The tune that plays while you set up a game or choose options. "
      "Ticking it starts the tune from the beginning; unticking it stops the tune.</td></tr>"
      "<tr><td>Disposition</td><td><i>White on top</i> turns the board so that White plays "
      "down the screen; <i>White in low</i> is the usual view.</td></tr>"
      "<tr><td>Hints</td><td>Beside <b>OK</b>, off at first: tints the two squares of the "
      "last move, rings a king in check, and while you drag a piece marks the squares it may "
      "go to.</td></tr>"
      "</table>" },

    { "saving", "Saving and opening games",
      "<p><b>Save game</b> shows twenty places for games. Choose one (an unused place reads "
      "<i>Empty</i>), press <b>Save</b> and give the game a name "
      "(<i>Informe um nome descritivo:</i>). Saving into a used place replaces what was "
      "there.</p>"
      "<p><b>load a saved game</b> lists the saved games. A click on a name shows the position "
      "on the small board; <b>Open</b> (or a double click) puts it on the game board, and "
      "<b>Delete</b> removes it at once, without asking.</p>"
      "<p>Only the position of the pieces is saved. An opened position continues with White "
      "to move and an empty move list; the players and the level stay as they are.</p>" },

    { "text", "Games in and out: PGN and FEN",
      "<p>Games and positions travel to and from other chess programs, web sites and e-mail as "
      "text. A right click on the move list offers the three commands; each has a key too.</p>"
      "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">"
      "<tr><th align=\"left\">Command</th><th align=\"left\">Key</th>"
      "<th align=\"left\">What it does</th></tr>"
      "<tr><td>Copy game</td><td>Ctrl+C</td><td>Copies the whole game, from its first position, "
      "as PGN: the players (<i>Player</i> or <i>Computer</i> with its level), the date, every move "
      "in the usual notation (<i>Nf3</i>, <i>exd5</i>, <i>O-O</i>, <i>e8=Q+</i>) and the "
      "result.</td></tr>"
      "<tr><td>Copy position</td><td>Ctrl+Shift+C</td><td>Copies the position on the board as "
      "FEN, with the side to move, castling, en passant, the moves since the last capture or "
      "pawn move, and the move number.</td></tr>"
      "<tr><td>Paste</td><td>Ctrl+V</td><td>Sets up the FEN position or replays the PGN game "
      "that was copied (its main line; comments and variations are left out). The move list, "
      "<b>Move back</b> and <b>Move forward</b> then go through the game. The players and the "
      "level stay as they are. Text the board cannot take changes nothing; a message says "
      "why.</td></tr>"
      "</table>"
      "<p>A <i>.pgn</i> or <i>.fen</i> file named when the program starts "
      "(<i>quorvane game.pgn</i>), or opened from the file manager, is set up the same way.</p>" },

    { "keys", "Keyboard",
      "<p>These keys act as the buttons do, while no panel and no window of the program is "
      "open over the board:</p>"
      "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">"
      "<tr><th align=\"left\">Key</th><th align=\"left\">Button</th></tr>"
      "<tr><td>Ctrl+Z</td><td>Move back</td></tr>"
      "<tr><td>Ctrl+Shift+Z, Ctrl+Y</td><td>Move forward</td></tr>"
      "<tr><td>Ctrl+N</td><td>New game</td></tr>"
      "<tr><td>Ctrl+R</td><td>Restart game</td></tr>"
      "<tr><td>Ctrl+S</td><td>Save game</td></tr>"
      "<tr><td>Ctrl+O</td><td>load a saved game</td></tr>"
      "<tr><td>Ctrl+P</td><td>Print</td></tr>"
      "<tr><td>F1</td><td>Help</td></tr>"
      "<tr><td>Ctrl+Q</td><td>X: closes the program</td></tr>"
      "<tr><td>Ctrl+C, Ctrl+Shift+C, Ctrl+V</td><td>Copy game, Copy position, Paste (see "
      "<a href=\"#text\">Games in and out</a>)</td></tr>"
      "</table>" },

    { "window", "The window",
      "<p>Quorvane's window has no title bar of the system. Drag the strip along the top of the "
      "window to move it. The three buttons at its top right are:</p>"
      "<ul>"
      "<li><b>Help</b>: this document.</li>"
      "<li><b>-</b>: minimises the window.</li>"
      "<li><b>X</b>: stops the computer's thinking and closes the program.</li>"
      "</ul>"
      "<p>When the program closes it keeps your choices and shows the credits once more; close "
      "them with <b>OK</b> or the Esc key.</p>" },
};
// clang-format on

std::string Document()
{
    // The whole page is gathered here before anything is output, so this function knows nothing of
    // files or write errors.
    std::string html;
    // The charset is declared at the start of the head, ahead of the title, so a reader knows the
    // encoding before it meets any text.
    html += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n";
    html += "<title>Quorvane Help</title>\n</head>\n<body>\n";
    html += "<h1>Quorvane</h1>\n";
    html += "<p>Quorvane is a game of chess against the computer or between two persons at the "
            "same computer.</p>\n";
    // The list opened here is closed after the first loop; the entries must stay between the two
    // tags.
    html += "<h3>Contents</h3>\n<ul>\n";
    // First pass: one contents entry per row. The row with anchor "levels" and title "Levels"
    // gives <li><a href="#levels">Levels</a></li>. The explicit std::string makes the first '+' a
    // string concatenation; two plain character pointers cannot be added.
    for (const TSection& section : Sections)
        html += std::string("<li><a href=\"#") + section.Anchor + "\">" + section.Title
            + "</a></li>\n";
    html += "</ul>\n";
    // Second pass over the same table, so each contents entry has its section and a new row
    // appears in both places without further changes.
    for (const TSection& section : Sections) {
        // The empty named anchor is the target of the '#' links, and it stands inside the heading
        // so that a jump lands on the title. For "levels" the line becomes <h2><a
        // name="levels"></a>Levels</h2>.
        html += std::string("<h2><a name=\"") + section.Anchor + "\"></a>" + section.Title
            + "</h2>\n";
        // The bodies contain no line breaks of their own, so each one becomes a single long line
        // in the output, ended by the newline added here.
        html += std::string(section.Body) + "\n";
    }
    // Closes the body and html elements opened in the first two appends.
    html += "</body>\n</html>\n";
    return html;
}

} // namespace

// Exit codes: 0 when the document was written, 1 when the file could not be opened or written, 2
// for wrong usage. Messages go to the error stream, so standard output stays empty.
int main(int argc, char** argv)
{
    // argc counts the program name, so exactly one argument gives 2. A path with a space that is
    // not quoted arrives as two arguments, makes argc 3 and is refused here. The test must come
    // before argv[1] is used.
    if (argc != 2) {
        std::cerr << "usage: make_help <output file>\n";
        return 2;
    }
    // Binary mode stops the library from turning "\n" into "\r\n" on Windows, which would make the
    // bytes differ between platforms. Truncation empties an existing file, so no tail of a longer
    // earlier document remains.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    // If the open failed, the stream is already in a failed state and this insertion writes
    // nothing; the check below reports it.
    out << Document();
    // Output is buffered, so an error such as a full disk may show up only when the last bytes are
    // flushed. Closing here puts that result into the stream state while it can still be tested;
    // left to the destructor, the failure would go unnoticed.
    out.close();
    // One test covers a failed open, write or close, because the error state stays set once it is
    // raised. The file has been truncated by then if it could be opened, so after exit code 1 its
    // contents may be incomplete.
    if (!out) {
        std::cerr << "make_help: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}

// quorvane-engine: the Quorvane engine for any program that speaks UCI.
// Commands may also be given as arguments: "quorvane-engine bench 5" runs one and exits.
#include "engine/UciEngine.h"

#include <iostream>
#include <string>

namespace {

constexpr const char* Usage = "Usage: quorvane-engine [options]\n"
                              "       quorvane-engine COMMAND [ARGUMENT ...]\n";

constexpr const char* Help
    = "The Quorvane chess engine. It speaks the Universal Chess Interface (UCI) on its\n"
      "standard input and output; given a command as arguments, it runs that one command\n"
      "and exits (for example: quorvane-engine bench 5).\n"
      "\n"
      "Options:\n"
      "  -h, --help     Show this help.\n"
      "  -v, --version  Show the version of the engine.\n"
      "\n"
      "Commands: uci, isready, ucinewgame, position (startpos | fen FEN) [moves ...],\n"
      "go [depth N | movetime MS | nodes N | wtime MS btime MS [winc MS binc MS movestogo N] |\n"
      "infinite | perft N], stop, setoption name Depth value N,\n"
      "setoption name Move Overhead value MS, quit;\n"
      "and bench [DEPTH], eval, legal, d (the board). See quorvane-engine(6).\n";

// An option stands alone as the first argument; anything else beginning with '-' there is an
// error. Returns the exit status, or -1 when the arguments are commands for the engine.
int AnswerOption(int argc, char** argv)
{
    if (argc < 2 || argv[1][0] != '-') return -1;
    const std::string option = argv[1];
    std::string error;
    if (argc > 2)
        error = "unexpected argument '" + std::string(argv[2]) + "' after " + option;
    else if (option == "-h" || option == "--help") {
        std::cout << Usage << Help;
        return 0;
    } else if (option == "-v" || option == "--version") {
        std::cout << "quorvane-engine " QUORVANE_VERSION "\n";
        return 0;
    } else
        error = "unknown option '" + option + "'";
    std::cerr << "quorvane-engine: " << error << "\n"
              << Usage << "Try 'quorvane-engine --help' for more information.\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (const int status = AnswerOption(argc, argv); status >= 0) return status;

    std::ios::sync_with_stdio(false);
    quorvane::TUciEngine uci(std::cout);
    if (argc > 1) {
        std::string line;
        for (int i = 1; i < argc; ++i)
            line += std::string(i > 1 ? " " : "") + argv[i];
        uci.Handle(line);
        uci.WaitForSearch();
        return 0;
    }
    uci.Run(std::cin);
    return 0;
}

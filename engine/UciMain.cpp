// quorvane-engine: the Quorvane engine for any program that speaks UCI.
// Commands may also be given as arguments: "quorvane-engine bench 5" runs one and exits.
#include "engine/UciEngine.h"

#include <iostream>

int main(int argc, char** argv)
{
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

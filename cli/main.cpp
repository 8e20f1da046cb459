// Program entry of `brokkel`: the commands that need only the solver and
// the puzzle files run here; `scan` and `boekje` by the picture program.
#include <iostream>

#include "cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::runCommands(args, std::cout, std::cerr, cli::execPictureProgram);
}

// The headless player's command line.

#include <iostream>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/headless_player.h"

int main(int argc, char** argv) {
    // Skips the program name. The views point into argv, which lasts as long as the program, so
    // nothing is copied.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::CommandLine line = app::ParseCommandLine(args);
    switch (line.outcome) {
        case app::CommandLine::Outcome::Help: std::cout << app::HelpText(); return 0;
        // Exits with 2, the code Run also gives for a script it cannot read or parse.
        case app::CommandLine::Outcome::Error: std::cerr << "game: " << line.error << " (see --help)\n"; return 2;
        case app::CommandLine::Outcome::Run: break;
    }
    return app::HeadlessPlayer(line.options).Run(std::cout, std::cerr);
}

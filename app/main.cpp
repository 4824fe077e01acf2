// The headless player's command line.

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "app/headless_player.h"

namespace {

void PrintHelp() {
    std::cout << "usage: game [options]\n"
                 "  --script FILE    input script to play (default: none)\n"
                 "  --data-dir DIR   folder for saves and reports (default: game-data)\n"
                 "  --scene NAME     scene to start with (default: the first start-up scene)\n"
                 "  --frames N       frames to run (default: the script's length and two seconds, or 600)\n"
                 "  --seed N         seed of the random source (default: 1)\n"
                 "  --trace          also print every engine log message\n"
                 "  --help           this text\n";
}

}  // namespace

int main(int argc, char** argv) {
    app::PlayerOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "game: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--scene") o.scene = value();
        else if (a == "--script") o.scriptPath = value();
        else if (a == "--frames") o.frames = std::atoi(value());
        else if (a == "--seed") o.seed = static_cast<unsigned>(std::strtoul(value(), nullptr, 10));
        else if (a == "--trace") o.verbose = true;
        else {
            std::cerr << "game: unknown option " << a << " (see --help)\n";
            return 2;
        }
    }
    return app::HeadlessPlayer(o).Run(std::cout, std::cerr);
}

#pragma once
// The player's command line: strict parsing of its options into PlayerOptions.

#include <span>
#include <string>
#include <string_view>

#include "app/headless_player.h"

namespace app {

struct CommandLine {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Run;
    PlayerOptions options;
    std::string error;  // one line, for Outcome::Error
};

// Parses the arguments after the program name. A value that is not exactly what its option takes
// (a whole number in range, a known language) is an error, never a silent default.
CommandLine ParseCommandLine(std::span<const std::string_view> args);

// The text of --help, with the frame rate and screen size of the headless device.
std::string HelpText();

}  // namespace app

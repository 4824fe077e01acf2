/*
 * Turns the arguments into PlayerOptions plus an outcome, and builds the usage text. The parser
 * walks the list once, left to right, over a result that starts as a plain run with default
 * options. Its helpers for numbers and language names hand back an empty optional for text they do
 * not accept, and the parser turns that into an Error outcome with a message. Nothing here prints
 * or exits; the caller acts on the outcome. The usage text takes its limits, frame rate and screen
 * size from the constants and defaults in the code, so it follows them when they change.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "app/input_script.h"
#include "engine/device.h"

namespace app {

namespace {

using engine::SystemLanguage;

// Searched from the front, so the order carries no meaning. The names are single words without
// blanks: "ChineseSimplified" is found, "Chinese Simplified" is not.
constexpr std::pair<std::string_view, SystemLanguage> LanguageNames[] = {
    {"Afrikaans", SystemLanguage::Afrikaans}, {"Arabic", SystemLanguage::Arabic},
    {"Basque", SystemLanguage::Basque}, {"Belarusian", SystemLanguage::Belarusian},
    {"Bulgarian", SystemLanguage::Bulgarian}, {"Catalan", SystemLanguage::Catalan},
    {"Chinese", SystemLanguage::Chinese}, {"Czech", SystemLanguage::Czech},
    {"Danish", SystemLanguage::Danish}, {"Dutch", SystemLanguage::Dutch},
    {"English", SystemLanguage::English}, {"Estonian", SystemLanguage::Estonian},
    {"Faroese", SystemLanguage::Faroese}, {"Finnish", SystemLanguage::Finnish},
    {"French", SystemLanguage::French}, {"German", SystemLanguage::German},
    {"Greek", SystemLanguage::Greek}, {"Hebrew", SystemLanguage::Hebrew},
    {"Hungarian", SystemLanguage::Hungarian}, {"Icelandic", SystemLanguage::Icelandic},
    {"Indonesian", SystemLanguage::Indonesian}, {"Italian", SystemLanguage::Italian},
    {"Japanese", SystemLanguage::Japanese}, {"Korean", SystemLanguage::Korean},
    {"Latvian", SystemLanguage::Latvian}, {"Lithuanian", SystemLanguage::Lithuanian},
    {"Norwegian", SystemLanguage::Norwegian}, {"Polish", SystemLanguage::Polish},
    {"Portuguese", SystemLanguage::Portuguese}, {"Romanian", SystemLanguage::Romanian},
    {"Russian", SystemLanguage::Russian}, {"SerboCroatian", SystemLanguage::SerboCroatian},
    {"Slovak", SystemLanguage::Slovak}, {"Slovenian", SystemLanguage::Slovenian},
    {"Spanish", SystemLanguage::Spanish}, {"Swedish", SystemLanguage::Swedish},
    {"Thai", SystemLanguage::Thai}, {"Turkish", SystemLanguage::Turkish},
    {"Ukrainian", SystemLanguage::Ukrainian}, {"Vietnamese", SystemLanguage::Vietnamese},
    {"ChineseSimplified", SystemLanguage::ChineseSimplified},
    {"ChineseTraditional", SystemLanguage::ChineseTraditional}, {"Hindi", SystemLanguage::Hindi},
};

bool SameLetters(std::string_view a, std::string_view b) {
    // Besides being quick, this keeps b[i] in range below and stops "Chinese" from matching
    // "ChineseSimplified".
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds A to Z only, whatever the locale: 'G' is 71, and 71 - 65 + 97 gives 103, 'g'.
        // Other bytes must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<SystemLanguage> LanguageByName(std::string_view name) {
    for (const auto& [text, language] : LanguageNames)
        if (SameLetters(text, name)) return language;
    // An empty name ends here too, as no entry is empty.
    return std::nullopt;
}

// Decimal digits only, within [0, max].
std::optional<std::uint64_t> WholeNumber(std::string_view text, std::uint64_t max) {
    std::uint64_t value = 0;
    // The empty test must come first, since front() needs a character. Signs and leading blanks
    // are refused here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not a digit, so "12x" leaves end before the
    // x and is refused. A number too big for 64 bits comes back as an error, and one that fits is
    // still held against max.
    if (error != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
    return value;
}

}  // namespace

// The first --help or error ends the parse, so "--help --bogus" gives the help and "--bogus
// --help" an error. An option given twice keeps its last value.
CommandLine ParseCommandLine(std::span<const std::string_view> args) {
    CommandLine result;
    PlayerOptions& o = result.options;
    // Returns a copy of the result with the options read so far still in it; the outcome tells the
    // caller not to use them.
    auto fail = [&](std::string why) {
        result.outcome = CommandLine::Outcome::Error;
        result.error = std::move(why);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        if (option == "--help" || option == "-h") {
            result.outcome = CommandLine::Outcome::Help;
            return result;
        }
        if (option == "--trace") {
            o.verbose = true;
            continue;
        }
        // Checked before a value is asked for, so an unknown name at the end of the list is
        // reported as unknown and not as lacking a value. A new option needs a branch below as
        // well: a name added only here would fall into the last else and be read as a language.
        if (option != "--data-dir" && option != "--resources" && option != "--scene" && option != "--script" && option != "--frames" &&
            option != "--seed" && option != "--language")
            return fail("unknown option " + std::string(option));
        if (i + 1 >= args.size()) return fail(std::string(option) + " needs a value");
        // The next argument is taken as the value whatever it looks like: "--seed --trace" tries
        // "--trace" as the seed and fails.
        const std::string_view value = args[++i];
        const std::string quoted = " '" + std::string(value) + "'";
        if (option == "--data-dir") {
            o.dataDir = std::string(value);
        } else if (option == "--resources") {
            if (value.empty()) return fail("--resources needs a folder");
            o.resourcesDir = std::string(value);
        } else if (option == "--scene") {
            o.scene = value;
        } else if (option == "--script") {
            // An empty scriptPath means no input in PlayerOptions, so letting one through would
            // play without the script that was asked for.
            if (value.empty()) return fail("--script needs a file");
            o.scriptPath = value;
        } else if (option == "--frames") {
            const auto frames = WholeNumber(value, InputScript::MaxFrames);
            if (!frames)
                return fail("--frames takes a whole number from 0 to " + std::to_string(InputScript::MaxFrames) + ", not" + quoted);
            // The cast cannot overflow, as MaxFrames is 1,000,000. A 0 is kept as a real choice,
            // apart from the default of -1.
            o.frames = static_cast<int>(*frames);
        } else if (option == "--seed") {
            const auto seed = WholeNumber(value, UINT32_MAX);
            if (!seed) return fail("--seed takes a whole number from 0 to " + std::to_string(UINT32_MAX) + ", not" + quoted);
            o.seed = static_cast<std::uint32_t>(*seed);
        } else {
            const auto language = LanguageByName(value);
            if (!language) return fail("--language takes a language name such as English, German or Japanese, not" + quoted);
            o.systemLanguage = *language;
        }
    }
    return result;
}

std::string HelpText() {
    const PlayerOptions defaults;
    const engine::DeviceProfile device;
    // Rounded to the nearest whole number, because 1.0f / 60.0f is not exact and plain truncation
    // could turn a result just under 60 into 59.
    const long fps = std::lround(1.0f / defaults.frameTime);
    return "usage: game [options]\n"
           "Plays the sample content headlessly on a phone of " + std::to_string(device.screenWidth) + " x " +
           std::to_string(device.screenHeight) + " pixels at " + std::to_string(fps) +
           " frames a second,\nfeeding it the input script and printing a trace.\n"
           "  --script FILE     input script to play (default: none; the format is in the README):\n"
           "                    wait SECONDS, frames N, tap X Y, click X Y, press X Y [FINGER],\n"
           "                    move X Y [FINGER], release [FINGER], drag X1 Y1 X2 Y2 SECONDS [FINGER],\n"
           "                    key NAME, hold NAME SECONDS, hover X Y (the pointer moved without a press),\n"
           "                    type TEXT (\\n in TEXT ends a line)\n"
           "  --data-dir DIR    folder for saves and reports\n"
           "                    (default: $XDG_DATA_HOME/" + std::string(GameFolderName) + " or ~/.local/share/" +
           GameFolderName + ")\n"
           "  --resources DIR   folder of the game's resources (default: \"resources\" beside the program,\n"
           "                    else the source tree it was built from)\n"
           "  --scene NAME      scene to start with (default: the first start-up scene)\n"
           "  --frames N        frames to run, 0 to " + std::to_string(InputScript::MaxFrames) +
           " (default: the script's length and two seconds, or 600)\n"
           "  --seed N          seed of the random source, 0 to " + std::to_string(UINT32_MAX) + " (default: 1)\n"
           "  --language NAME   the device's system language, e.g. German or Japanese (default: English)\n"
           "  --trace           also print every engine log message\n"
           "  --help            this text\n";
}

}  // namespace app

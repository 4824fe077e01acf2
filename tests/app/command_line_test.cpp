/*
 * Checks how the player's command line is turned into options, an error text or a request for
 * help. The arguments go straight to the parser, without a program name in front, and the tests
 * compare the outcome, the exact error wording and the parsed fields. The help text is searched
 * for the options and script commands it has to mention, so a change of wording there shows up
 * here.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace {

using app::CommandLine;

// Takes a vector so that a test can pass a braced list. The views point at string literals, which
// outlive the call.
CommandLine Parse(std::vector<std::string_view> args) { return app::ParseCommandLine(args); }

TEST(CommandLine, BadValuesAreErrorsNamingTheOptionAndTheValue) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // The numbers sit at the edges: 1000001 is one past the largest frame count, 4294967296 is one
    // past the largest 32-bit seed, and the twenty nines do not fit 64 bits either, so an overflow
    // must not wrap into the range. "12x" and "+3" show that the whole text has to be digits.
    // --trace takes no value, so the --seed after it is read as an option of its own and is then
    // the one that lacks a value.
    const Case cases[] = {
        {{"--frames", "-5"}, "--frames takes a whole number from 0 to 1000000, not '-5'"},
        {{"--frames", "abc"}, "--frames takes a whole number from 0 to 1000000, not 'abc'"},
        {{"--frames", "99999999999999999999"}, "--frames takes a whole number from 0 to 1000000, not '99999999999999999999'"},
        {{"--frames", "1000001"}, "--frames takes a whole number from 0 to 1000000, not '1000001'"},
        {{"--frames", "12x"}, "--frames takes a whole number from 0 to 1000000, not '12x'"},
        {{"--frames", "+3"}, "--frames takes a whole number from 0 to 1000000, not '+3'"},
        {{"--frames", ""}, "--frames takes a whole number from 0 to 1000000, not ''"},
        {{"--seed", "xyz"}, "--seed takes a whole number from 0 to 4294967295, not 'xyz'"},
        {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--language", "Klingon"}, "--language takes a language name such as English, German or Japanese, not 'Klingon'"},
        {{"--script", ""}, "--script needs a file"},
        {{"--resources", ""}, "--resources needs a folder"},
        {{"--frames"}, "--frames needs a value"},
        {{"--trace", "--seed"}, "--seed needs a value"},
        {{"--fast"}, "unknown option --fast"},
        {{"script.txt"}, "unknown option script.txt"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.args);
        EXPECT_EQ(line.outcome, CommandLine::Outcome::Error) << c.error;
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLine, GoodValuesReachTheOptions) {
    // Both numbers are limits that are still accepted: 0 frames, and 4294967295, which is 2 to the
    // power 32 minus 1. The language is in lower case on purpose, as its name is matched without
    // regard to case.
    const CommandLine line = Parse({"--frames", "0", "--seed", "4294967295", "--script", "s.txt", "--data-dir", "d",
                                    "--resources", "r", "--scene", "MainMenu", "--language", "japanese", "--trace"});
    ASSERT_EQ(line.outcome, CommandLine::Outcome::Run) << line.error;
    EXPECT_EQ(line.options.frames, 0);
    EXPECT_EQ(line.options.seed, 4294967295u);
    EXPECT_EQ(line.options.scriptPath, "s.txt");
    EXPECT_EQ(line.options.dataDir, "d");
    EXPECT_EQ(line.options.resourcesDir, "r");
    EXPECT_EQ(line.options.scene, "MainMenu");
    EXPECT_EQ(line.options.systemLanguage, engine::SystemLanguage::Japanese);
    EXPECT_TRUE(line.options.verbose);

    const CommandLine defaults = Parse({});
    EXPECT_EQ(defaults.outcome, CommandLine::Outcome::Run);
    EXPECT_FALSE(defaults.options.dataDir.has_value()) << "the per-user folder";
    // -1 lies outside the 0 to 1000000 a user can give, so "not given" stays distinct from
    // "--frames 0".
    EXPECT_EQ(defaults.options.frames, -1);
    EXPECT_EQ(Parse({"--frames", "1000000"}).options.frames, 1000000);
    EXPECT_EQ(Parse({"--language", "GERMAN"}).options.systemLanguage, engine::SystemLanguage::German);
    // The first option that settles the outcome wins: the bad seed is reached before --help here,
    // while in the next line --help comes first and the bad seed no longer matters.
    EXPECT_EQ(Parse({"--seed", "x", "--help"}).outcome, CommandLine::Outcome::Error) << "options are read in order";
    EXPECT_EQ(Parse({"--help", "--seed", "x"}).outcome, CommandLine::Outcome::Help);
}

TEST(CommandLine, HelpStatesTheHeadlessDevice) {
    const std::string help = app::HelpText();
    EXPECT_NE(help.find("1920 x 1080 pixels at 60 frames a second"), std::string::npos) << help;
    for (const char* option : {"--script", "--data-dir", "--resources", "--scene", "--frames", "--seed", "--language", "--trace"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Every script command, with the line end of type.
    for (const char* command : {"wait SECONDS", "frames N", "tap X Y", "click X Y", "press X Y", "move X Y", "release",
                                "drag X1 Y1 X2 Y2 SECONDS", "key NAME", "hold NAME SECONDS", "type TEXT (\\n in TEXT ends a line)"})
        EXPECT_NE(help.find(command), std::string::npos) << command;
}

}  // namespace

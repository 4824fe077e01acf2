// Pins what every content script does: the SHA-256 of its trace and of every file it leaves in the data
// folder, stored one line a script in script_digests.txt beside this file. A script that continues
// another plays in the folder the other left.
//
// A change that means to alter a trace or a saved file updates the script's line in the same commit and
// says why; the failure message prints the new line.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "platform/sha256.h"
#include "play_fixture.h"

namespace e2e_test {
namespace {

// Digests of one script's run: the trace and each file by its path in the data folder.
using Digests = std::map<std::string, std::string>;

constexpr const char* kTracePart = "trace";

// The scripts in the order the README plays them, those it does not name after them; a script that
// continues another follows it in the same chain.
const std::vector<std::vector<std::string>> kChains = {
    {"play_through.txt", "resume.txt"},
    {"inventory.txt"},
    {"tanks.txt"},
    {"pipes.txt"},
    {"hex_towers.txt"},
    {"boiler.txt"},
    {"chest.txt", "chest_resume.txt"},
    {"test_tube.txt"},
    {"door_lock.txt"},
    {"sliding_lid.txt"},
    {"menu_pointer.txt"},
    {"cabinet.txt"},
    {"chapter_sounds.txt"},
    {"mechanisms.txt"},
    {"menus.txt", "delete_profile.txt"},
    {"menus_double_enter.txt"},
    {"powers.txt"},
};

fs::path TablePath() { return fs::path(GAME_CONTENT_DIR).parent_path() / "tests" / "e2e" / "script_digests.txt"; }

// The stored table: script name to its digests. A line reads
//   SCRIPT trace=HEX PATH=HEX ...
std::map<std::string, Digests> ReadTable() {
    std::map<std::string, Digests> table;
    std::istringstream in(ReadFile(TablePath()));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string script;
        words >> script;
        Digests& digests = table[script];
        for (std::string word; words >> word;) {
            const auto at = word.rfind('=');
            if (at == std::string::npos) continue;
            digests[word.substr(0, at)] = word.substr(at + 1);
        }
    }
    return table;
}

std::string TableLine(const std::string& script, const Digests& digests) {
    std::string line = script + " " + kTracePart + "=" + digests.at(kTracePart);
    for (const auto& [part, digest] : digests)
        if (part != kTracePart) line += " " + part + "=" + digest;
    return line;
}

// Every regular file under the folder, by its path relative to it with '/' between names.
Digests FileDigests(const fs::path& folder) {
    Digests digests;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        digests[fs::relative(entry.path(), folder).generic_string()] = platform::Sha256Hex(ReadFile(entry.path()));
    }
    return digests;
}

// What differs between the stored digests and this run's, one line a part.
std::string Differences(const Digests& stored, const Digests& now) {
    std::set<std::string> parts;
    for (const auto& [part, digest] : stored) parts.insert(part);
    for (const auto& [part, digest] : now) parts.insert(part);
    std::string text;
    for (const std::string& part : parts) {
        const auto was = stored.find(part);
        const auto is = now.find(part);
        const std::string before = was == stored.end() ? "(none)" : was->second;
        const std::string after = is == now.end() ? "(none)" : is->second;
        if (before == after) continue;
        text += "  " + (part == kTracePart ? std::string(kTracePart) : "file " + part) + ": stored " + before +
                ", now " + after + "\n";
    }
    return text;
}

class ScriptDigests : public PlayFixture, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ScriptDigests, TraceAndFilesMatchTheStoredDigests) {
    const auto table = ReadTable();
    const fs::path data = root / "data";
    for (const std::string& script : GetParam()) {
        const PlayRun run = Play(Script(script.c_str()), data);
        Digests now = FileDigests(data);
        now[kTracePart] = platform::Sha256Hex(run.trace);
        const auto stored = table.find(script);
        const std::string differences = Differences(stored == table.end() ? Digests{} : stored->second, now);
        if (differences.empty()) continue;
        ADD_FAILURE() << script << " no longer plays as stored:\n"
                      << differences << "If the change is meant, replace the line of " << script
                      << " in tests/e2e/script_digests.txt with\n"
                      << TableLine(script, now) << "\nand say why in the commit message.";
    }
}

// A script's first comment says what it starts from, as its chain plays it.
TEST(ScriptDigestTable, EachScriptSaysWhatItStartsFrom) {
    for (const auto& chain : kChains) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const std::string text = Script(chain[i].c_str());
            const std::string first = text.substr(0, text.find('\n'));
            const std::string start =
                i == 0 ? "# Starts from a fresh data folder." : "# Starts where " + chain[i - 1] + " left its data folder.";
            EXPECT_TRUE(first.starts_with(start)) << chain[i] << ": " << first;
        }
    }
}

std::string ChainName(const ::testing::TestParamInfo<std::vector<std::string>>& info) {
    std::string name = info.param.front().substr(0, info.param.front().find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(ContentScripts, ScriptDigests, ::testing::ValuesIn(kChains), ChainName);

TEST(ScriptDigestTable, EveryContentScriptIsPlayedAndPinned) {
    std::set<std::string> played;
    for (const auto& chain : kChains) played.insert(chain.begin(), chain.end());
    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(fs::path(GAME_CONTENT_DIR) / "scripts"))
        if (entry.path().extension() == ".txt") present.insert(entry.path().filename().string());
    EXPECT_EQ(played, present) << "every script under content/scripts is played here";
    std::set<std::string> pinned;
    for (const auto& [script, digests] : ReadTable()) pinned.insert(script);
    EXPECT_EQ(pinned, present) << "tests/e2e/script_digests.txt holds one line per script";
}

}  // namespace
}  // namespace e2e_test

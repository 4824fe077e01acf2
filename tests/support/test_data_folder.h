#pragma once
// Every test program runs inside a temporary data folder of its own, made before the first test and
// removed after the last, so no test writes into a real data folder or the file-system root. The data
// folder is set back to it at the start of every test, whatever the test before set, and
// $XDG_DATA_HOME points inside it, so a player started with its per-user default stays inside too.
// $TMPDIR is the program's folder as well: files a test makes in the system's temporary folder go
// with the rest, and two runs at once never share a name.

#include <filesystem>

namespace testing_support {

class TestDataFolder {
public:
    // Registers the environment and the per-test reset with GoogleTest; call once, after InitGoogleTest.
    static void Install();
    // The program's folder; empty before Install.
    static const std::filesystem::path& Root();
    // The data folder every test starts with, inside Root().
    static std::filesystem::path DataFolder();
    // Sets the engine's data folder back to DataFolder(), making it again if a test removed it.
    static void Reset();
};

}  // namespace testing_support

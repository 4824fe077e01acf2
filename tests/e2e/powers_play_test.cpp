// The powers played headless through the HUD: echo waves on and off, the time shift with a wrong and
// a right symbol, the time handle moved to the second window, and off again. Assertions read the trace.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_player.h"

namespace {

namespace fs = std::filesystem;

std::string PowersScript() {
    std::ifstream in(fs::path(GAME_CONTENT_DIR) / "scripts" / "powers.txt", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class PowersPlay : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("e2e_powers_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    std::string Play(const fs::path& dataDir) {
        app::PlayerOptions options;
        options.dataDir = dataDir.string();
        options.scriptText = PowersScript();
        std::ostringstream out, err;
        EXPECT_EQ(app::HeadlessPlayer(options).Run(out, err), 0);
        EXPECT_EQ(err.str(), "");
        return out.str();
    }
    // The trace lines about powers, windows and the hall's signals, without their frame numbers.
    static std::vector<std::string> PowerLines(const std::string& trace) {
        std::vector<std::string> out;
        std::istringstream lines(trace);
        for (std::string line; std::getline(lines, line);) {
            const std::string text = line.substr(line.find("] ") + 2);
            if (text.rfind("log ", 0) == 0) continue;
            if (text.find("power") != std::string::npos || text.rfind("time window", 0) == 0 ||
                text.find("to Stage Hall") != std::string::npos)
                out.push_back(text);
        }
        return out;
    }

    fs::path root;
};

TEST_F(PowersPlay, PowerChangesSignalsAndWindowsReachTheHallInOrder) {
    const std::vector<std::string> expected = {
        // echo waves on, then off by the same button
        "signal \"sys_nonePowerOff\" to Stage Hall",
        "signal \"sys_echoWavesOn\" to Stage Hall",
        "power changed to echo waves",
        "power event echo waves to Stage Hall",
        "signal \"sys_echoWavesOff\" to Stage Hall",
        "signal \"sys_nonePowerOn\" to Stage Hall",
        "power changed to none",
        "power event none to Stage Hall",
        // the time shift: the hall's anomaly goes on to the symbol inside the same change
        "signal \"sys_nonePowerOff\" to Stage Hall",
        "signal \"sys_timeShiftAnomalyPhaseOn\" to Stage Hall",
        "signal \"sys_timeShiftAnomalyPhaseOff\" to Stage Hall",
        "signal \"sys_timeShiftSpheresPhaseOn\" to Stage Hall",
        "power changed to time shift spheres phase",
        "power event time shift spheres phase to Stage Hall",
        "power changed to time shift anomaly phase",
        "power event time shift spheres phase to Stage Hall",
        // the wrong drawing changes nothing; the right one opens the windows at the default handle
        "signal \"sys_timeShiftSpheresPhaseOff\" to Stage Hall",
        "time window 0 at handle 0.25",
        "signal \"sys_timeShiftWindowPhaseOn\" to Stage Hall",
        "power changed to time shift window phase",
        "power event time shift window phase to Stage Hall",
        "signal \"timeWindowsOpen\" to Stage Hall",
        // the slider into the second window, where the old clock shows
        "signal \"clockInWindow1\" to Stage Hall",
        "time window 1 at handle 0.44",
        "signal \"clockInWindow1\" to Stage Hall",
        "time window 1 at handle 0.6",
        // off again
        "signal \"sys_timeShiftWindowPhaseOff\" to Stage Hall",
        "signal \"sys_nonePowerOn\" to Stage Hall",
        "power changed to none",
        "power event none to Stage Hall",
    };
    EXPECT_EQ(PowerLines(Play(root / "data")), expected);
}

TEST_F(PowersPlay, SameScriptAndSeedGiveTheSameTrace) {
    std::string a = Play(root / "a");
    std::string b = Play(root / "b");
    // The data folders differ by name only.
    for (std::string* t : {&a, &b}) {
        const std::string folder = (t == &a ? root / "a" : root / "b").string();
        for (auto at = t->find(folder); at != std::string::npos; at = t->find(folder)) t->replace(at, folder.size(), "DATA");
    }
    EXPECT_EQ(a, b);
}

}  // namespace

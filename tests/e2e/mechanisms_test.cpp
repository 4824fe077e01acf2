// The desk's mechanisms played as a player would: the valve turned into its open range snaps there,
// turns its gate and reaches the desk's graph; the tile's piece crosses onto the east arm.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless_player.h"

namespace {

namespace fs = std::filesystem;

TEST(Mechanisms, TheValveSnapsOpenAndTheTilePieceCrossesToTheEast) {
    std::ifstream file(fs::path(GAME_CONTENT_DIR) / "scripts" / "mechanisms.txt");
    std::stringstream script;
    script << file.rdbuf();
    const fs::path data = fs::temp_directory_path() / ("e2e_mechanisms_" + std::to_string(::getpid()));
    fs::remove_all(data);
    app::PlayerOptions options;
    options.dataDir = data.string();
    options.scriptText = script.str();
    std::ostringstream out, err;
    ASSERT_EQ(app::HeadlessPlayer(options).Run(out, err), 0) << err.str();
    fs::remove_all(data);
    const std::string trace = out.str();

    // Each line once, in this order, after the desk is entered.
    std::size_t at = trace.find("entered Desk");
    ASSERT_NE(at, std::string::npos) << trace;
    for (const char* line : {"] trigger Valve\n", "] signal \"valveOpened\" to Stage Desk\n", "] snap start Valve\n",
                             "] snap end Valve\n", "] pose ValveGate 45.0 0.0 0.0\n", "] trigger TileHorizontal\n"}) {
        const std::size_t next = trace.find(line, at);
        EXPECT_NE(next, std::string::npos) << line << "\n" << trace;
        if (next != std::string::npos) at = next;
    }
    // The trigger, its graph's signal and the snap start share the release frame.
    const auto frameOf = [&trace](const std::string& text) {
        const std::size_t p = trace.find(text);
        return p == std::string::npos ? std::string() : trace.substr(trace.rfind('[', p), trace.find(']', trace.rfind('[', p)) - trace.rfind('[', p));
    };
    EXPECT_EQ(frameOf("trigger Valve"), frameOf("signal \"valveOpened\""));
    EXPECT_EQ(frameOf("trigger Valve"), frameOf("snap start Valve"));
    EXPECT_EQ(trace.find("log Error", trace.find("entered Desk")), std::string::npos) << trace;
}

}  // namespace

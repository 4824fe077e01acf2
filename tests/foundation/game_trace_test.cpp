// The game's trace channel: lines reach every listener with their kind, texts are built only while
// someone listens, and a bug-report line's copy to the engine log is told apart from other messages.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "foundation/game_trace.h"

namespace {

using game::GameTrace;
using Lines = std::vector<std::pair<GameTrace::Kind, std::string>>;

TEST(GameTrace, BuildsNoTextWhileNobodyListens) {
    int built = 0;
    auto build = [&] {
        ++built;
        return std::string("stage left none, entered Hall");
    };
    ASSERT_FALSE(GameTrace::Listening());
    GameTrace::Write(GameTrace::Kind::Stage, build);
    EXPECT_EQ(built, 0);

    Lines lines;
    {
        const engine::Subscription listening = GameTrace::Listen(
            [&](GameTrace::Kind kind, std::string_view text) { lines.emplace_back(kind, std::string(text)); });
        EXPECT_TRUE(GameTrace::Listening());
        GameTrace::Write(GameTrace::Kind::Stage, build);
        GameTrace::Write(GameTrace::Kind::Panel, [] { return std::string(); });  // an empty text is no line
    }
    EXPECT_FALSE(GameTrace::Listening()) << "the channel falls silent with its last listener";
    GameTrace::Write(GameTrace::Kind::Stage, build);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(lines, (Lines{{GameTrace::Kind::Stage, "stage left none, entered Hall"}}));
}

TEST(GameTrace, AReportsCopyToTheEngineLogIsKnownByHowItWasMade) {
    Lines lines;
    const engine::Subscription listening = GameTrace::Listen(
        [&](GameTrace::Kind kind, std::string_view text) { lines.emplace_back(kind, std::string(text)); });
    std::vector<std::pair<std::string, bool>> logged;  // each engine message and whether it is a report's copy
    const engine::Subscription log = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogType) {
        logged.emplace_back(text, GameTrace::WritingReport());
    });
    // A plain message that looks like a report line is still a plain message.
    engine::Log::Error("ERROR | not a report");
    GameTrace::Report("EXCEPTION | Could not find file", [] { engine::Log::Error("EXCEPTION | Could not find file"); });
    engine::Log::Info("after");
    EXPECT_EQ(lines, (Lines{{GameTrace::Kind::Report, "EXCEPTION | Could not find file"}}));
    EXPECT_EQ(logged, (std::vector<std::pair<std::string, bool>>{
                          {"ERROR | not a report", false}, {"EXCEPTION | Could not find file", true}, {"after", false}}));
}

}  // namespace

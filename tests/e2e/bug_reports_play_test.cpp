// A run of the player keeps its bug reports: each scene's report manager rewrites the global
// information file and adds every logged message to the ring, dated by the engine clock from its fixed
// start, so that the reports of one script are the same on every machine and at every hour.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "play_fixture.h"

namespace e2e_test {
namespace {

struct Entry {
    std::string date, tag, profile, priority, content;
};

// The entries of a report file, each on its own line after a newline.
std::vector<Entry> Entries(const std::string& text) {
    static const std::regex header(R"(^\( (\d\d/\d\d/\d{4} \d\d:\d\d:\d\d) \| T (\w+) \| < PRO (.*?) > ! PRI (\w+) ! \): (.*)$)");
    std::vector<Entry> entries;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "") << "a report begins with an empty line";
    while (std::getline(lines, line)) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(line, m, header)) << line;
        if (m.size() == 6) entries.push_back({m[1], m[2], m[3], m[4], m[5]});
    }
    return entries;
}

class BugReportsPlay : public PlayFixture {};

TEST_F(BugReportsPlay, ARunWritesTheGlobalInformationAndTheRingDatedByTheEngineClock) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("play_through.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    const fs::path folder = data / "BugReports";

    // Rewritten at each scene start: one set of device facts, the last scene's.
    const std::vector<Entry> global = Entries(ReadFile(folder / "GlobalInformationReport.txt"));
    ASSERT_EQ(global.size(), 27u);
    EXPECT_EQ(global.front().content.rfind("versionCode - ", 0), 0u) << global.front().content;
    EXPECT_EQ(global.back().content.rfind("qualitySettingsName - ", 0), 0u) << global.back().content;
    for (const Entry& e : global) {
        EXPECT_EQ(e.tag, "GLOBALINFORMATION");
        EXPECT_EQ(e.priority, "INFO");
    }
    EXPECT_TRUE(run.Has("saved BugReports/GlobalInformationReport.txt")) << run.trace;

    // The ring holds the messages of every scene, the first file only in so short a run.
    const std::vector<Entry> ring = Entries(ReadFile(folder / "BugReport-1.txt"));
    ASSERT_FALSE(ring.empty());
    EXPECT_FALSE(fs::exists(folder / "BugReport-2.txt")) << "the next file is made only when the first is full";
    EXPECT_EQ(ring.front().profile, "NOT INITIALIZED");
    EXPECT_EQ(ring.back().profile, "Ada") << "messages after the profile is made carry its name";
    // The run's dates: the engine clock from midnight of 1 January 2000, on with the frames (the
    // chapter starts about nine seconds in), in order.
    EXPECT_EQ(ring.front().date.rfind("01/01/2000 00:00:0", 0), 0u) << ring.front().date;
    EXPECT_GE(ring.back().date, "01/01/2000 00:00:09");
    for (std::size_t i = 1; i < ring.size(); ++i) EXPECT_LE(ring[i - 1].date, ring[i].date) << i;
    // The run's errors are in it (the saves a first start looks for in vain).
    bool error = false;
    for (const Entry& e : ring) error = error || e.priority == "ERROR";
    EXPECT_TRUE(error) << ReadFile(folder / "BugReport-1.txt");
}

// The reports of one script are byte for byte the same in any time zone: nothing in them comes from
// the machine's clock.
TEST_F(BugReportsPlay, TheSameScriptWritesTheSameReportsInAnyTimeZone) {
    const char* zone = std::getenv("TZ");
    const std::string saved = zone ? zone : "";
    std::string reports[2];
    const char* zones[] = {"UTC", "Asia/Tokyo"};
    for (int i = 0; i < 2; ++i) {
        ::setenv("TZ", zones[i], 1);
        const fs::path data = root / ("data" + std::to_string(i));
        ASSERT_EQ(Play(Script("menus.txt"), data).code, 0);
        for (const char* file : {"GlobalInformationReport.txt", "BugReport-1.txt"})
            reports[i] += ReadFile(data / "BugReports" / file) + "\n--\n";
    }
    if (zone) ::setenv("TZ", saved.c_str(), 1);
    else ::unsetenv("TZ");
    EXPECT_EQ(reports[0], reports[1]);
}

}  // namespace
}  // namespace e2e_test

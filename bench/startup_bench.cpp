// Start-up of the release player as a whole process, from its start to the chapter's second frame,
// resuming the save play_through.txt leaves, against the empty program linked with the same libraries.
// Each is run many times, in turns; the medians of the wall time and of the processor time (user and
// system, which other work on a busy machine inflates less) are printed with their ratios beside the
// 2x limit.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes.h"
#include "median.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 40;

struct Run {
    int code = -1;
    double wallMs = 0.0;
    double cpuMs = 0.0;
};

double Ms(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; }

// Runs the program with its output in the given file, waits for it and takes its times.
Run Spawn(std::vector<std::string> args, const fs::path& output) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const bool started = ::posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    if (!started) return run;
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    run.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> Player(const fs::path& data, const char* script, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {GAME_PLAYER_PATH, "--script", std::string(GAME_CONTENT_DIR "/scripts/") + script,
                                     "--data-dir", data.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The frame count that ends on the chapter's second frame: the trace numbers each line with the frame
// it belongs to, and the chapter comes in at the end of the frame its load line names.
std::optional<int> ChapterSecondFrame(const fs::path& trace) {
    const std::string loaded = std::string("] scene loaded \"") + content::kChapterScene + "\"";
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.size() > 1 && line[0] == '[' && line.find(loaded) != std::string::npos)
            return std::stoi(line.substr(1)) + 2;
    }
    return std::nullopt;
}

void FreshCopy(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

void BM_StartUpToTheChapter(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "startup_bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path saved = folder / "saved";
    const fs::path data = folder / "data";
    const fs::path output = folder / "trace";
    if (Spawn(Player(saved, "play_through.txt"), output).code != 0) {
        state.SkipWithError("play_through.txt failed");
        return;
    }
    FreshCopy(saved, data);
    Spawn(Player(data, "resume.txt"), output);
    const std::optional<int> frames = ChapterSecondFrame(output);
    if (!frames) {
        state.SkipWithError("resume.txt never reached the chapter");
        return;
    }
    const std::vector<std::string> player = Player(data, "resume.txt", {"--frames", std::to_string(*frames)});
    std::vector<double> playerWall, playerCpu, emptyWall, emptyCpu;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            FreshCopy(saved, data);
            const Run game = Spawn(player, output);
            const Run empty = Spawn({GAME_EMPTY_PROGRAM_PATH}, output);
            if (game.code != 0 || empty.code != 0) {
                state.SkipWithError("a run failed");
                return;
            }
            playerWall.push_back(game.wallMs);
            playerCpu.push_back(game.cpuMs);
            emptyWall.push_back(empty.wallMs);
            emptyCpu.push_back(empty.cpuMs);
        }
    }
    const double pw = bench::Median(playerWall), pc = bench::Median(playerCpu);
    const double ew = bench::Median(emptyWall), ec = bench::Median(emptyCpu);
    state.counters["frames"] = *frames;
    state.counters["player_ms"] = pw;
    state.counters["empty_ms"] = ew;
    state.counters["ratio"] = ew > 0.0 ? pw / ew : 0.0;
    state.counters["player_cpu_ms"] = pc;
    state.counters["empty_cpu_ms"] = ec;
    state.counters["cpu_ratio"] = ec > 0.0 ? pc / ec : 0.0;
    state.counters["limit"] = 2.0;
    fs::remove_all(folder);
}
BENCHMARK(BM_StartUpToTheChapter)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Cost of writing and reading one save-block file of checkpoint size, through the real file system; one
// bug-report line with the report manager present (limits: 3 microseconds, one system call).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <chrono>

#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "progress/save_file.h"
#include "services/reports/bug_report_manager.h"
#include "services/reports/global_settings_manager.h"
#include "syscall_counter.h"

namespace {

namespace fs = std::filesystem;

// A progress block: a value-graph record of the given number of named values, plus a stage name.
game::SaveRecords CheckpointRecords(int values) {
    std::string graph = std::to_string(values);
    for (int i = 0; i < values; ++i) graph += "\nCH1_Value_" + std::to_string(i) + "\n" + std::to_string(i % 7) + ",5";
    return {graph, std::string("CH1_Hall_Stage_12")};
}

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (fs::temp_directory_path() / "services_bench_XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
        engine::FileSystem::SetDataFolder(path_);
    }
    ~TempDataFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path Root() const { return path_ / "Profiles/"; }

private:
    fs::path path_;
};

void BM_SaveBlock(benchmark::State& state) {
    TempDataFolder folder;
    const game::SaveRecords records = CheckpointRecords(static_cast<int>(state.range(0)));
    for (auto _ : state) game::SaveFile::SaveObjectData(folder.Root(), "0", "CH1_PROGRESS", records);
}
BENCHMARK(BM_SaveBlock)->Arg(50)->Arg(500);

void BM_LoadBlock(benchmark::State& state) {
    TempDataFolder folder;
    game::SaveFile::SaveObjectData(folder.Root(), "0", "CH1_PROGRESS", CheckpointRecords(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(game::SaveFile::LoadObjectData(folder.Root(), "0", "CH1_PROGRESS"));
}
BENCHMARK(BM_LoadBlock)->Arg(50)->Arg(500);

// A log line while the scene's report manager writes the ring of report files.
void BM_BugReportLine(benchmark::State& state) {
    TempDataFolder folder;
    engine::Runtime rt;
    engine::GameObject::Create("Settings")->AddComponent<game::GlobalSettingsManager>();
    engine::GameObject::Create("Reports")->AddComponent<game::BugReportManager>();
    rt.Step(0.02f);
    engine::Log::Info("DEBUG | the first line opens the file");
    const std::uint64_t calls = bench::SyscallCount();
    std::int64_t lines = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        // 50 lines, then a frame: the ring file stays below its size limit.
        bench::SetSyscallCounting(true);
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 50; ++i) engine::Log::Info("PROGRESSNODE | value Chapter1_Value_12 = 0.5 in the hall");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        bench::SetSyscallCounting(false);
        lines += 50;
        state.PauseTiming();
        rt.Step(0.02f);
        if (engine::FileSystem::FileSize("BugReports/BugReport-1.txt").value_or(0) > 400000)
            engine::FileSystem::WriteAtomic("BugReports/BugReport-1.txt", "");
        state.ResumeTiming();
    }
    state.counters["us_per_line"] = seconds * 1e6 / static_cast<double>(lines);
    state.counters["limit_us"] = 3.0;
    state.counters["system_calls_per_line"] =
        static_cast<double>(bench::SyscallCount() - calls) / static_cast<double>(lines);
    state.counters["limit_system_calls"] = 1.0;
}
BENCHMARK(BM_BugReportLine)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Cost of writing and reading one save-block file of checkpoint size, through the real file system.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/file_system.h"
#include "progress/save_file.h"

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

}  // namespace

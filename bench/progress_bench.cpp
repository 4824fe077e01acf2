// A chapter start over ten saved blocks of 200 values each; a checkpoint and one block save, each next
// to the atomic minimum of the same bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "atomic_minimum.h"
#include "disk_flushes.h"
#include "paired_times.h"
#include "engine/file_system.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "frontend/audio/audio_mixer_manager.h"
#include "frontend/texts/localisation_manager.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "progress/profiles/profile_manager.h"
#include "progress/save_file.h"
#include "progress/saves/check_point_manager.h"
#include "progress/saves/persistence_manager.h"
#include "progress/saves/persistent_chapter_time_counter.h"
#include "progress/saves/time_manager.h"
#include "progress/stages/stage_manager.h"

namespace {

constexpr int kBlocks = 10;
constexpr int kValues = 200;

struct Chapter {
    Chapter() {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("progress_bench_" + std::to_string(rd()));
        std::filesystem::create_directories(folder);
        engine::FileSystem::SetDataFolder(folder);
        engine::Resources::SetResourceFolder(GAME_CONTENT_DIR "/resources");
        for (int b = 0; b < kBlocks; ++b) {
            auto graph = engine::MakeAsset<game::ValueGraph>("Graph" + std::to_string(b));
            for (int i = 0; i < kValues; ++i) {
                auto node = engine::MakeAsset<game::ProgressValueNode>("Value");
                node->SetNodeName("Block" + std::to_string(b) + "_Value_" + std::to_string(i));
                node->SetParentGraph(graph.get());
                node->SetIsCheckPoint(b == 0 && i == 0);
                graph->ValueNodes().push_back(node);
            }
            graphs.push_back(graph);
        }
    }
    ~Chapter() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // The managers of the chapter's start-up, in their order; the first frame runs the start.
    void Start(engine::Runtime& rt) {
        rt.SetExecutionOrder<game::ProfileManager>(-50);
        rt.SetExecutionOrder<game::PersistenceManager>(-40);
        rt.SetExecutionOrder<game::TimeManager>(-35);
        rt.SetExecutionOrder<game::CheckPointManager>(-30);
        rt.SetExecutionOrder<game::StageManager>(-20);
        engine::GameObject::Create("Mixer")->AddComponent<game::AudioMixerManager>();
        engine::GameObject::Create("Texts")->AddComponent<game::LocalisationManager>();
        engine::GameObject::Create("Profiles")->AddComponent<game::ProfileManager>();
        engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
        auto* checkpoints = engine::GameObject::Create("Checkpoints")->AddComponent<game::CheckPointManager>();
        checkpoints->SetValueProgressGraph(graphs[0]);
        persistence = engine::GameObject::Create("Persistence")->AddComponent<game::PersistenceManager>();
        persistence->ProgressBlock().SetBlockID("CH1_PROGRESS");
        persistence->ProgressBlock().PersistenceList() = {graphs[0]};
        persistence->AchievementsBlock().SetBlockID("ACHIEVEMENTS");
        persistence->AchievementsBlock().PersistenceList() = {graphs[1]};
        persistence->PersistenceBlocks().resize(kBlocks - 1);
        persistence->PersistenceBlocks()[0].SetBlockID("CH1_TIME");
        persistence->PersistenceBlocks()[0].PersistenceList() = {time};
        for (int b = 2; b < kBlocks; ++b) {
            persistence->PersistenceBlocks()[b - 1].SetBlockID("CH1_OTHER" + std::to_string(b));
            persistence->PersistenceBlocks()[b - 1].PersistenceList() = {graphs[b]};
        }
        engine::GameObject::Create("Time")->AddComponent<game::TimeManager>()->SetPersistentTimeCounter(time);
        rt.Step(0.02f);
    }

    std::filesystem::path folder;
    std::vector<std::shared_ptr<game::ValueGraph>> graphs;
    std::shared_ptr<game::PersistentChapterTimeCounter> time = engine::MakeAsset<game::PersistentChapterTimeCounter>("Time");
    game::PersistenceManager* persistence = nullptr;
};

// Saved blocks and a profile, written once by a first start.
void PrepareSavedChapter(Chapter& chapter) {
    engine::Runtime rt;
    auto* profiles = engine::GameObject::Create("Profiles")->AddComponent<game::ProfileManager>();
    profiles->AddNewPlayerProfile("Bench");
    profiles->ActivateAnotherProfile("Bench", false);
    chapter.Start(rt);
    for (auto& graph : chapter.graphs)
        for (auto& node : graph->ValueNodes()) node->SetInitValue(0.5f);
    chapter.persistence->SaveAllBlocks(true, true, true, true, true);
}

void BM_ChapterStart(benchmark::State& state) {
    Chapter chapter;
    PrepareSavedChapter(chapter);
    for (auto _ : state) {
        engine::Runtime rt;
        chapter.Start(rt);
        benchmark::DoNotOptimize(chapter.persistence->InLoadPhase());
    }
    state.SetLabel("10 blocks of 200 values");
}
BENCHMARK(BM_ChapterStart)->Unit(benchmark::kMillisecond);

void BM_CheckpointSave(benchmark::State& state) {
    Chapter chapter;
    PrepareSavedChapter(chapter);
    engine::Runtime rt;
    chapter.Start(rt);
    game::ValueNode& checkpoint = *chapter.graphs[0]->ValueNodes()[0];
    float value = 0.0f;
    for (auto _ : state) checkpoint.SetValue(value += 1.0f);
    state.SetLabel("progress block, then the other blocks with the play time");
}
BENCHMARK(BM_CheckpointSave)->Unit(benchmark::kMicrosecond);

// A checkpoint next to the atomic minimum of the same files (those the checkpoint writes, wherever they
// lie): each file through a flushed temporary file and a rename, then one flush of each folder.
void BM_CheckpointAgainstAtomicMinimum(benchmark::State& state) {
    Chapter chapter;
    PrepareSavedChapter(chapter);
    engine::Runtime rt;
    chapter.Start(rt);
    game::ValueNode& checkpoint = *chapter.graphs[0]->ValueNodes()[0];
    float value = 0.0f;
    std::vector<std::filesystem::path> written;
    {
        const engine::Subscription record =
            engine::FileSystem::written().Subscribe([&](const engine::FileSystem::Path& path) { written.push_back(path); });
        checkpoint.SetValue(value += 1.0f);
    }
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    std::vector<std::filesystem::path> folders;
    for (const auto& path : written) {
        files.emplace_back(path.string() + ".min", *engine::FileSystem::ReadBytes(path));
        if (std::find(folders.begin(), folders.end(), path.parent_path()) == folders.end()) folders.push_back(path.parent_path());
    }
    bench::PairedTimes times;
    for (auto _ : state)
        times.Round([&] { checkpoint.SetValue(value += 1.0f); }, [&] { bench::ReplaceAtomically(files, folders); });
    state.counters["checkpoint_us"] = times.FirstMicroseconds();
    state.counters["minimum_us"] = times.SecondMicroseconds();
    state.counters["ratio"] = times.Ratio();
    state.counters["cpu_ratio"] = times.CpuRatio();
    state.counters["limit"] = 1.05;
    state.SetLabel(std::to_string(files.size()) + " files in " + std::to_string(folders.size()) + " folders");
}
BENCHMARK(BM_CheckpointAgainstAtomicMinimum)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

// One block save of 200 values next to the atomic minimum of the same bytes; with the flushes to disk
// taken out of both when flushes is 0 (the CPU's part and the other system calls alone). Medians of
// interleaved rounds, on the wall clock (ratio) and on the thread's CPU clock (cpu_ratio).
void BM_BlockSaveAgainstAtomicMinimum(benchmark::State& state) {
    const bool flushes = state.range(0) != 0;
    Chapter chapter;
    const std::filesystem::path root = chapter.folder / "Profiles";
    game::SaveRecords records;
    for (int i = 0; i < kValues; ++i) records.emplace_back("Block0_Value_" + std::to_string(i) + "\n0.5\n0");
    game::SaveFile::SaveObjectData(root, "0", "BLOCK", records);
    const std::filesystem::path folder = root / "0";
    const std::vector<std::pair<std::filesystem::path, std::string>> files{
        {folder / "BLOCK.min", game::SaveFile::EncodeEnvelope(game::SaveFile::BuildBlockBody(records))}};
    std::optional<bench::NoDiskFlushes> noFlushes;
    if (!flushes) noFlushes.emplace();
    bench::PairedTimes times;
    for (auto _ : state) {
        times.Round([&] { game::SaveFile::SaveObjectData(root, "0", "BLOCK", records); },
                    [&] { bench::ReplaceAtomically(files, folder); });
    }
    state.counters["save_us"] = times.FirstMicroseconds();
    state.counters["minimum_us"] = times.SecondMicroseconds();
    state.counters["ratio"] = times.Ratio();
    state.counters["cpu_ratio"] = times.CpuRatio();
    state.counters["limit"] = flushes ? 1.05 : 1.10;
    // Without the flushes the disk still stalls a rename now and then: the limit reads the CPU clocks.
    state.SetLabel(std::to_string(files[0].second.size()) +
                   (flushes ? " bytes, limit on ratio" : " bytes, no flushes to disk, limit on cpu_ratio"));
}
BENCHMARK(BM_BlockSaveAgainstAtomicMinimum)->ArgName("flushes")->Arg(1)->Arg(0)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

// The CPU part of one block save of 200 values: building, encoding and checking paths, without the disk.
void BM_BlockSaveEncoding(benchmark::State& state) {
    game::SaveRecords records;
    for (int i = 0; i < kValues; ++i) records.emplace_back("Block0_Value_" + std::to_string(i) + "\n0.5\n0");
    for (auto _ : state) benchmark::DoNotOptimize(game::SaveFile::EncodeEnvelope(game::SaveFile::BuildBlockBody(records)));
}
BENCHMARK(BM_BlockSaveEncoding)->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once
// A runtime over a fresh temporary data folder, and the managers of a chapter scene made on demand.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/culture.h"
#include "engine/device.h"
#include "engine/file_system.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "frontend/audio/audio_mixer_manager.h"
#include "frontend/texts/localisation_manager.h"
#include "platform/utf16.h"
#include "progress/profiles/profile_manager.h"
#include "progress/save_file.h"

namespace progress_test {

// A fresh data folder, removed with everything in it at the end.
struct TempDataFolder {
    TempDataFolder() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("progress_test_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
        engine::FileSystem::SetDataFolder(path);
    }
    ~TempDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        engine::Culture::SetCurrent(engine::Culture::Invariant());
        engine::Device::Current() = engine::DeviceProfile{};
    }
    std::filesystem::path path;
};

// The text of a file in the save envelope, or empty when it is missing or damaged.
inline std::string EnvelopeBody(const std::filesystem::path& path) {
    try {
        return game::SaveFile::ReadEnvelope(path, "test");
    } catch (const game::SaveFileError&) {
        return {};
    }
}

class DataFolderTest : public ::testing::Test {
protected:

    std::filesystem::path ProfilesFolder() const { return folder_ / "Profiles"; }
    std::filesystem::path ListFile() const { return ProfilesFolder() / "plist"; }

    static std::string Body(const std::filesystem::path& path) { return EnvelopeBody(path); }
    static void WriteBody(const std::filesystem::path& path, const std::string& body) {
        std::filesystem::create_directories(path.parent_path());
        game::SaveFile::WriteEnvelope(path, body);
    }

    // Managers made the way a scene has them: each on its own object, awake at once.
    game::ProfileManager* Profiles() {
        if (!profiles_) {
            Mixer();
            Localisation();
            profiles_ = engine::GameObject::Create("Profiles")->AddComponent<game::ProfileManager>();
        }
        return profiles_;
    }
    game::AudioMixerManager* Mixer() {
        if (!mixer_) mixer_ = engine::GameObject::Create("Mixer")->AddComponent<game::AudioMixerManager>();
        return mixer_;
    }
    game::LocalisationManager* Localisation() {
        if (!localisation_) localisation_ = engine::GameObject::Create("Texts")->AddComponent<game::LocalisationManager>();
        return localisation_;
    }

    TempDataFolder data_;
    const std::filesystem::path& folder_ = data_.path;
    engine::Runtime rt;
    game::ProfileManager* profiles_ = nullptr;
    game::AudioMixerManager* mixer_ = nullptr;
    game::LocalisationManager* localisation_ = nullptr;
};

}  // namespace progress_test

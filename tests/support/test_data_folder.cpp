#include "support/test_data_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/file_system.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

fs::path& RootPath() {
    static fs::path root;
    return root;
}

class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        // A run started by this one (a death test's child, which ends without tearing down) works in
        // the folder of the run that started it, which removes it.
        if (const char* inherited = std::getenv(kRootVariable); inherited && *inherited && fs::is_directory(inherited)) {
            RootPath() = inherited;
        } else {
            std::string pattern = (fs::temp_directory_path() / "game_tests_XXXXXX").string();
            if (!::mkdtemp(pattern.data())) {
                std::perror("cannot make the tests' temporary data folder");
                std::abort();
            }
            RootPath() = pattern;
            owned_ = true;
            ::setenv(kRootVariable, pattern.c_str(), 1);
        }
        ::setenv("XDG_DATA_HOME", (RootPath() / "user-data").c_str(), 1);
        // What a test writes in "the" temporary folder lands in the program's own and goes with it.
        ::setenv("TMPDIR", RootPath().c_str(), 1);
        TestDataFolder::Reset();
    }
    void TearDown() override {
        if (!owned_) return;
        std::error_code error;
        fs::remove_all(RootPath(), error);
    }

private:
    static constexpr const char* kRootVariable = "GAME_TESTS_ROOT";
    bool owned_ = false;
};

class ResetEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { TestDataFolder::Reset(); }
};

}  // namespace

void TestDataFolder::Install() {
    ::testing::AddGlobalTestEnvironment(new Environment);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetEachTest);
}

const fs::path& TestDataFolder::Root() { return RootPath(); }

fs::path TestDataFolder::DataFolder() { return RootPath() / "data"; }

void TestDataFolder::Reset() {
    std::error_code error;
    fs::create_directories(DataFolder(), error);
    engine::FileSystem::SetDataFolder(DataFolder());
}

}  // namespace testing_support

/*
 * Starts a test program: GoogleTest takes its own flags first, then the folders are set and the
 * tests run.
 */
#include <gtest/gtest.h>

#include "engine/resources.h"
#include "support/test_data_folder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Resources::SetResourceFolder(GAME_CONTENT_DIR "/resources");
    testing_support::TestDataFolder::Install();
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include "engine/resources.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Resources::SetResourceFolder(GAME_CONTENT_DIR "/resources");
    return RUN_ALL_TESTS();
}

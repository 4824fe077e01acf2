// A player who has finished the game: the main menu's play opens the chapter selection instead of
// sending "play", and the chapter chosen there starts through the loading scene.

#include <gtest/gtest.h>

#include "play_fixture.h"
#include "progress/profiles/profile_data.h"
#include "progress/profiles/profile_manager.h"

namespace e2e_test {
namespace {

// From the first start: the profile "Ada" typed in, back on the main menu.
constexpr const char* kMakeProfile = R"(wait 5.5
key down
key return
type Ada\n
wait 0.5
key down
key return
wait 0.5
)";

// The next start: play, then the chapter of the selection.
constexpr const char* kChooseChapter = R"(wait 5.5
key down            # the main menu: play
key return
wait 0.5
key down            # the chapter selection: the chapter
key return
wait 3
)";

class ChapterSelectPlay : public PlayFixture {
protected:
    // The profile made in the menus, then marked by the profile manager as having finished the game.
    void MakeProfile(const fs::path& data, bool finished) {
        ASSERT_NO_FATAL_FAILURE(PlayHere(kMakeProfile, data));
        game::ProfileManager* profiles = game::ProfileManager::Instance();
        ASSERT_NE(profiles->CurrentProfile(), nullptr);
        profiles->CurrentProfile()->SetBitOnProfileDataFlag(game::ProfileData::ProfileDataFlagsEnum::GameCompleted, finished);
        profiles->SaveProfilesList();
        runtime.reset();
    }
};

TEST_F(ChapterSelectPlay, PlayOnAFinishedGameOpensTheChapterSelectionWhichStartsTheChapter) {
    const fs::path data = root / "data";
    ASSERT_NO_FATAL_FAILURE(MakeProfile(data, true));
    const PlayRun run = Play(kChooseChapter, data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    for (const char* line : {"scene loaded \"MainMenu\"", "panel opened MainMenuPanel", "panel opened ChapterSelectPanel",
                             "saved Profiles/plist", "scene loaded \"Loading\"", "scene loaded \"Introduction\""}) {
        ASSERT_GE(run.FrameOf(line, at, &at), 0) << line << "\n" << run.trace;
        ++at;
    }
    EXPECT_FALSE(run.Has("signal \"play\"")) << "a finished game sends no play signal\n" << run.trace;
}

TEST_F(ChapterSelectPlay, PlayOnAGameNotFinishedSendsPlayAsBefore) {
    const fs::path data = root / "data";
    ASSERT_NO_FATAL_FAILURE(MakeProfile(data, false));
    const PlayRun run = Play(kChooseChapter, data);
    ASSERT_EQ(run.code, 0) << run.trace;
    EXPECT_TRUE(run.Has("signal \"play\" to Stage Menu")) << run.trace;
    EXPECT_FALSE(run.Has("panel opened ChapterSelectPanel")) << run.trace;
    EXPECT_TRUE(run.Has("scene loaded \"Introduction\"")) << run.trace;
}

}  // namespace
}  // namespace e2e_test

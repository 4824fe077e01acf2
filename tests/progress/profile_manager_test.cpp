/*
 * Runs a ProfileManager against real files in a data folder and checks both its result codes and
 * the bytes it leaves on disk. Many tests follow one path: change profiles or sound settings, or
 * write a list file by hand, then call Restart and compare what a new manager read back. The list
 * is a digest line followed by one value per line, which is why damaged digests, line ends inside
 * values and odd numbers each have a test. State passes between two managers through the files, so
 * a pointer taken from the old manager is dead after Restart. The last test needs no manager and
 * checks ProfileData by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sha256.h"
#include "progress_fixture.h"
#include "support/log_capture.h"

namespace {

using game::ProfileData;
using game::ProfileManager;
using Add = ProfileManager::AddProfileResultEnum;
using Remove = ProfileManager::RemoveProfileResultEnum;
using Activate = ProfileManager::ActivateProfileResultEnum;

// The objects behind profiles_, mixer_ and localisation_ come from the base fixture and are
// reached through Profiles(), Mixer() and Localisation(). Restart adds the one thing these tests
// need beyond that, a second start over the same folder.
class ProfileManagerTest : public progress_test::DataFolderTest {
protected:
    // A new manager of a new scene that reads the list at its first frame.
    ProfileManager* Restart() {
        // A pointer is null when its object has not been built in this test, so Restart also works
        // as the first call of a test.
        for (auto* go : {profiles_ ? profiles_->gameObject() : nullptr, mixer_ ? mixer_->gameObject() : nullptr,
                         localisation_ ? localisation_->gameObject() : nullptr})
            if (go) engine::DestroyImmediate(go);
        // Cleared before Profiles() is called again, since the objects they pointed to have just
        // been destroyed.
        profiles_ = nullptr;
        mixer_ = nullptr;
        localisation_ = nullptr;
        ProfileManager* manager = Profiles();
        rt.Step(0.02f);
        return manager;
    }
};

// One manager receives all rows, so the rows depend on each other: the second "Ann" is a duplicate
// because the padded "  Ann  " was stored trimmed two rows earlier. Seven names are accepted in
// total, which stays under the limit of fifteen; new accepted rows must keep it so, or the result
// turns into TooManyProfiles.
TEST_F(ProfileManagerTest, NameRulesDecideTheResultInTheirOrder) {
    // stored is the name expected in the list after trimming, or nullptr where the add must be
    // refused. The length limit is pinned from both sides: "fifteen chars15" has 15 characters and
    // passes, "sixteen chars 16" has 16 and fails.
    struct Case {
        std::string name;
        Add result;
        const char* stored;
    } cases[] = {
        {"", Add::EmptyName, nullptr},
        {"   \t ", Add::EmptyName, nullptr},
        {"  Ann  ", Add::Succefull, "Ann"},
        {"ann", Add::Succefull, "ann"},  // letter case makes another name
        {"Ann", Add::DuplicitName, nullptr},
        {"fifteen chars15", Add::Succefull, "fifteen chars15"},
        {"sixteen chars 16", Add::NameTooLong, nullptr},
        {"sixteen:chars 16", Add::WrongCharacters, nullptr},  // the character test comes first
        {"a/b", Add::WrongCharacters, nullptr},
        {"a\\b", Add::WrongCharacters, nullptr},
        {"quote\"", Add::WrongCharacters, nullptr},
        {"tab\tinside", Add::WrongCharacters, nullptr},
        {"bell\x07", Add::WrongCharacters, nullptr},
        {"del\x7f", Add::WrongCharacters, nullptr},
        {"c1\xc2\x85x", Add::WrongCharacters, nullptr},   // U+0085
        {"ls\xe2\x80\xa8x", Add::WrongCharacters, nullptr},  // U+2028
        {"ps\xe2\x80\xa9x", Add::WrongCharacters, nullptr},  // U+2029
        {"Žofia Čierna", Add::Succefull, "Žofia Čierna"},
        {"Ada\xe3\x80\x80", Add::Succefull, "Ada"},             // U+3000
        {"\xc2\xa0" "Bea\xc2\xa0", Add::Succefull, "Bea"},          // U+00A0
        {"\xe3\x80\x80 \xc2\xa0", Add::EmptyName, nullptr},
        {"bad\xff", Add::WrongCharacters, nullptr},             // not UTF-8: stored changed, never found
        {"cut\xc3", Add::WrongCharacters, nullptr},
        {"half\xed\xa0\x80", Add::WrongCharacters, nullptr},   // a lone surrogate
        {"\xef\xbf\xbd", Add::Succefull, "\xef\xbf\xbd"},        // U+FFFD typed as such is a character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Profiles()->AddNewPlayerProfile(c.name), c.result) << c.name;
        if (c.stored) {
            EXPECT_TRUE(Profiles()->ProfileListContainsProfileName(c.stored)) << c.name;
        }
    }
    // The list keeps creation order. Refused names use up no folder number: "Žofia Čierna" is the
    // fourth accepted name and gets folder 3, although many refused rows come before it.
    EXPECT_EQ(Profiles()->getProfileNames(),
              (std::vector<std::string>{"Ann", "ann", "fifteen chars15", "Žofia Čierna", "Ada", "Bea", "\xef\xbf\xbd"}));
    for (const std::string& name : Profiles()->getProfileNames())
        EXPECT_EQ(game::ProfileManager::TrimmedName(name), name) << "trimming a stored name changes nothing";
    // Folders are numbered in creation order and not created yet.
    EXPECT_EQ(Profiles()->ProfilesList()[3]->FolderName(), "3");
    // Adding a profile writes the list but makes no folder; tests that need one on disk create it
    // themselves or save data first.
    EXPECT_FALSE(std::filesystem::exists(ProfilesFolder() / "0"));
}

TEST_F(ProfileManagerTest, FifteenProfilesAreTheMost) {
    // P0 to P14 fill the list exactly, so the next add is the first one over the limit.
    for (int i = 0; i < 15; ++i) ASSERT_EQ(Profiles()->AddNewPlayerProfile("P" + std::to_string(i)), Add::Succefull);
    EXPECT_EQ(Profiles()->AddNewPlayerProfile("P15"), Add::TooManyProfiles);
    // An empty name would give EmptyName on a list with room, so this result shows that the count
    // is tested before the name.
    EXPECT_EQ(Profiles()->AddNewPlayerProfile(""), Add::TooManyProfiles);
}

// "One" gets folder 0 and "Two" folder 1, which is what the folder checks further down rely on.
TEST_F(ProfileManagerTest, RemoveAndActivateResults) {
    int activations = 0;
    auto sub = Profiles()->activateAnotherProfile.Subscribe([&] { ++activations; });
    ASSERT_EQ(Profiles()->AddNewPlayerProfile("One"), Add::Succefull);
    ASSERT_EQ(Profiles()->AddNewPlayerProfile("Two"), Add::Succefull);
    EXPECT_EQ(Profiles()->ActivateAnotherProfile("", false), Activate::EmptyName);
    EXPECT_EQ(Profiles()->ActivateAnotherProfile("Three", false), Activate::NameNotFound);
    EXPECT_EQ(Profiles()->ActivateAnotherProfile("One", false), Activate::Succefull);
    EXPECT_EQ(Profiles()->ActivateAnotherProfile("One", false), Activate::AlreadyActive);
    // Four calls were made, but the refused ones and the repeated activation raise no event, so
    // the count is 1.
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(Profiles()->LastActiveProfile(), "One");

    // Both folders are made by hand, because a removal that deletes a folder can be told from one
    // that does not only if the folder was there before.
    std::filesystem::create_directories(ProfilesFolder() / "0");
    std::filesystem::create_directories(ProfilesFolder() / "1");
    EXPECT_EQ(Profiles()->RemovePlayerProfile(""), Remove::EmptyName);
    EXPECT_EQ(Profiles()->RemovePlayerProfile("One"), Remove::CurrentlyActive);
    // The refusal must come before any deletion, so the active profile still has its folder.
    EXPECT_TRUE(std::filesystem::exists(ProfilesFolder() / "0"));
    EXPECT_EQ(Profiles()->RemovePlayerProfile(" Two"), Remove::NotFound);  // not trimmed
    EXPECT_EQ(Profiles()->RemovePlayerProfile("Two"), Remove::Succefull);
    EXPECT_FALSE(std::filesystem::exists(ProfilesFolder() / "1"));
    EXPECT_EQ(Profiles()->getProfileNames(), std::vector<std::string>{"One"});
}

// The body holds the next folder number, the last active name, the profile count, then for the
// profile its name, folder, scene, language, two booleans, flags and three extra strings, here
// empty. The sound block follows with the master switch and the ambient, music and effects
// volumes. Any change of order or spelling breaks lists already stored.
TEST_F(ProfileManagerTest, ListFileHoldsExactlyTheBytesOfTheFormat) {
    // With no active profile a new one takes the system language, so this fixes the "EN" line of
    // the expected body.
    engine::Device::Current().systemLanguage = engine::SystemLanguage::English;
    ASSERT_EQ(Profiles()->AddNewPlayerProfile("Apprentice"), Add::Succefull);
    ASSERT_EQ(Profiles()->ActivateAnotherProfile("Apprentice", false), Activate::Succefull);
    const std::string body =
        "1\nApprentice\n1\nApprentice\n0\nIntroduction\nEN\nFalse\nTrue\n0\n\n\n\n"
        "-------------- SOUND --------------\nTrue\n1\n1\n1\n-----------------------------------";
    const auto bytes = engine::FileSystem::ReadBytes(ListFile());
    ASSERT_TRUE(bytes);
    // The digest covers the body alone, without the line break that joins the two, and the whole
    // text is stored as UTF-16 little endian behind a byte order mark.
    EXPECT_EQ(*bytes, platform::Utf8ToUtf16LeBytes(platform::Sha256Hex(body) + "\n" + body, true));
    // Checks the mark against literal bytes, so it does not depend on the conversion helper used
    // for the expected value above.
    EXPECT_EQ(bytes->substr(0, 2), "\xff\xfe");
}

// Gives Bob values that differ from those of a new profile, so a field the loader skipped would
// show up as a default after the restart.
TEST_F(ProfileManagerTest, EverythingSurvivesANewSceneAndVolumesUseTheCulture) {
    // German writes decimals with a comma, which makes the culture visible in the stored volumes.
    engine::Culture::SetCurrent(engine::Culture::ForName("de-DE"));
    Profiles()->AddNewPlayerProfile("Ann");
    Profiles()->AddNewPlayerProfile("Bob");
    ProfileData* bob = Profiles()->ProfilesList()[1].get();
    bob->SetAddProfileString1("one");
    bob->SetAddProfileString3("three");
    bob->SetBitOnProfileDataFlag(ProfileData::ProfileDataFlagsEnum::Chapter2_Finish, true);
    bob->SetLoadMainMenu(true);
    Profiles()->ActivateAnotherProfile("Bob", false);
    Profiles()->saveHintEnabled(false);
    Profiles()->SetCurrentProfileEngineScene("Chapter2");
    Mixer()->SetLoadingAudio(true);
    Mixer()->setAmbientVol(0.25f);
    Mixer()->setMasterVol(game::AudioMixerManager::MasterSoundEnabled::OFF);
    Mixer()->SetLoadingAudio(false);
    Mixer()->setMusicVol(0.5f);  // saves the list
    // Master off, ambient 0.25, music 0.5 and untouched effects at 1 appear as False, 0,25, 0,5
    // and 1. The values set while the loading flag was on are stored too, by the save that the
    // music volume triggers.
    EXPECT_NE(Body(ListFile()).find("\nFalse\n0,25\n0,5\n1\n"), std::string::npos) << Body(ListFile());

    engine::Culture::SetCurrent(engine::Culture::Invariant());  // a list written under a comma culture still loads
    // bob belongs to the manager destroyed here, so from now on the values are read through the
    // new current profile.
    ProfileManager* manager = Restart();
    ASSERT_NE(manager->CurrentProfile(), nullptr);
    const ProfileData& p = *manager->CurrentProfile();
    EXPECT_EQ(p.ProfileName(), "Bob");
    EXPECT_EQ(p.FolderName(), "1");
    EXPECT_EQ(p.EngineScene(), "Chapter2");
    EXPECT_TRUE(p.LoadMainMenu());
    EXPECT_FALSE(p.HintsEnable());
    EXPECT_TRUE(p.IsSetProfileDataFlag(ProfileData::ProfileDataFlagsEnum::Chapter2_Finish));
    EXPECT_EQ(p.AddProfileString1(), "one");
    EXPECT_EQ(p.AddProfileString2(), "");
    EXPECT_EQ(p.AddProfileString3(), "three");
    EXPECT_FALSE(Mixer()->getMasterVol());
    EXPECT_FLOAT_EQ(Mixer()->getAmbientVol(), 0.25f);
    EXPECT_FLOAT_EQ(Mixer()->getMusicVol(), 0.5f);
    // Ann took folder 0 and Bob folder 1, so the counter read back from the list stands at 2.
    EXPECT_EQ(manager->NextUniqueNumber(), 2);
    EXPECT_EQ(Localisation()->LanguageName(), "English");
}

TEST_F(ProfileManagerTest, ActivatingAtStartDoesNotRewriteTheList) {
    Profiles()->AddNewPlayerProfile("Ann");
    Profiles()->ActivateAnotherProfile("Ann", false);
    const auto before = std::filesystem::last_write_time(ListFile());
    // The time is moved back an hour so that a rewrite shows even if it lands within the
    // resolution of the file system's clock.
    std::filesystem::last_write_time(ListFile(), before - std::chrono::hours(1));
    // Read back rather than computed, because the file system may round the time it was given.
    const auto marked = std::filesystem::last_write_time(ListFile());
    ProfileManager* manager = Restart();
    EXPECT_EQ(manager->CurrentProfile()->ProfileName(), "Ann");
    EXPECT_EQ(std::filesystem::last_write_time(ListFile()), marked);
}

TEST_F(ProfileManagerTest, BooleansReadInAnyCaseButNotAsDigits) {
    const std::string tail = "\n0\n\n\n\n-------------- SOUND --------------\nTrue\n1\n1\n1\n-----------------------------------";
    // Blanks around a boolean are accepted as well as any letter case, as " false " shows.
    WriteBody(ListFile(), "1\nAnn\n1\nAnn\n0\nIntroduction\nEN\n false \nTRUE" + tail);
    EXPECT_EQ(Restart()->CurrentProfile()->ProfileName(), "Ann");
    // Differs from the body above in its first boolean, now the digit 0. One unreadable value
    // refuses the whole list, so no profile is left, not even one with defaults.
    WriteBody(ListFile(), "1\nAnn\n1\nAnn\n0\nIntroduction\nEN\n0\ntrue" + tail);
    EXPECT_EQ(Restart()->CurrentProfile(), nullptr);
    EXPECT_FALSE(Profiles()->isExistSomeProfile());
}

// Each body is refused for its own reason. The manager must then start empty, move the list to
// plist.bad byte for byte, and give a new profile a folder number that no old folder uses, since
// the counter in the refused list is lost.
TEST_F(ProfileManagerTest, UnreadableListIsKeptAsideAndNewFoldersAvoidOldOnes) {
    struct Case {
        const char* name;
        std::string body;
        bool damageDigest;
    } cases[] = {
        {"digest", "3\nAnn\n1\nAnn\n2\nIntroduction\nEN\nFalse\nTrue\n0\n\n\n\n-", true},
        {"short", "3\nAnn\n1\nAnn\n2\nIntroduction", false},
        {"folder is a path", "3\nAnn\n1\nAnn\n../..\nIntroduction\nEN\nFalse\nTrue\n0\n\n\n\n-\nTrue\n1\n1\n1\n-", false},
        {"negative next folder", "-1\nAnn\n1\nAnn\n2\nIntroduction\nEN\nFalse\nTrue\n0\n\n\n\n-\nTrue\n1\n1\n1\n-", false},
        {"control character", "3\nA\x01n\n1\nA\x01n\n2\nIntroduction\nEN\nFalse\nTrue\n0\n\n\n\n-\nTrue\n1\n1\n1\n-", false},
    };
    for (const Case& c : cases) {
        // Starts each case with an empty folder; a plist.bad left from the case before would push
        // the next one to a numbered name.
        std::filesystem::remove_all(ProfilesFolder());
        WriteBody(ListFile(), c.body);
        if (c.damageDigest) {
            auto bytes = *engine::FileSystem::ReadBytes(ListFile());
            // In UTF-16 little endian the byte before the last is the low half of the final
            // character, so the closing '-' becomes 'x' while the digest line stays as it was.
            bytes[bytes.size() - 2] = 'x';
            ASSERT_TRUE(engine::FileSystem::WriteAtomic(ListFile(), bytes));
        }
        // Taken after the damage, so the comparison with plist.bad expects the damaged bytes, not
        // the ones first written.
        const auto original = engine::FileSystem::ReadBytes(ListFile());
        // Stands for a profile folder left from the refused list. The highest number on disk is 2,
        // so the next profile must get 3 and leave this progress file alone.
        std::filesystem::create_directories(ProfilesFolder() / "2");
        WriteBody(ProfilesFolder() / "2" / "progress", "1\n3\nold");
        testing_support::LogCapture log;
        ProfileManager* manager = Restart();
        EXPECT_EQ(manager->CurrentProfile(), nullptr) << c.name;
        EXPECT_FALSE(manager->isExistSomeProfile()) << c.name;
        // The digest message must appear for the damaged digest and stay away for the other
        // bodies, which are refused for their contents.
        EXPECT_EQ(log.Contains("Hashes are not same! In LoadProfilesList, Incosistent data! Error."), c.damageDigest)
            << c.name;
        EXPECT_FALSE(std::filesystem::exists(ListFile())) << c.name;
        EXPECT_EQ(engine::FileSystem::ReadBytes(ProfilesFolder() / "plist.bad"), original) << c.name;
        // New profiles number their folders above every folder on disk.
        ASSERT_EQ(manager->AddNewPlayerProfile("New"), Add::Succefull);
        EXPECT_EQ(manager->ProfilesList()[0]->FolderName(), "3") << c.name;
        EXPECT_EQ(Body(ProfilesFolder() / "2" / "progress"), "1\n3\nold") << c.name;
    }
}

// A missing list is a normal first start, unlike an unreadable one, so nothing is put aside.
TEST_F(ProfileManagerTest, FirstStartWithoutAListBeginsWithNoProfileAndKeepsSoundSettings) {
    ProfileManager* manager = Restart();
    EXPECT_EQ(manager->CurrentProfile(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(ProfilesFolder() / "plist.bad"));
    EXPECT_EQ(Localisation()->LanguageName(), "English");  // the system language's pack
    Mixer()->setSFXVol(0.75f);
    // The volume was stored in a list without profiles, and that list must load again as a valid
    // empty one.
    EXPECT_FALSE(Restart()->isExistSomeProfile());
    EXPECT_FLOAT_EQ(Mixer()->getSFXVol(), 0.75f);
}

TEST_F(ProfileManagerTest, StoredLanguageMarkBecomesAPackPathOnlyWhenItIsKnown) {
    // Closes with a single dash instead of the full line, which the loader accepts.
    const std::string tail = "\nFalse\nTrue\n0\n\n\n\n-------------- SOUND --------------\nTrue\n1\n1\n1\n-";
    struct Case {
        const char* mark;
        const char* language;
    } cases[] = {{"DE", "Deutsch"}, {"../../../etc/passwd", "English"}, {"Languages/DE", "English"}, {"de", "English"}};
    // A mark must match exactly, letter case included: "DE" finds the German pack, "de" does not
    // and ends at English. The profile keeps the stored mark unchanged in both cases.
    for (const Case& c : cases) {
        WriteBody(ListFile(), std::string("1\nAnn\n1\nAnn\n0\nIntroduction\n") + c.mark + tail);
        Restart();
        EXPECT_EQ(Localisation()->LanguageName(), c.language) << c.mark;
        EXPECT_EQ(Profiles()->CurrentProfile()->ProfileLanguage(), c.mark);
    }
}

// Ann is created with nobody active and takes SK from the system. Bob is created while Ann is
// active with DE, so the active language wins over the system's Slovak.
TEST_F(ProfileManagerTest, NewProfileTakesTheActiveLanguageOrTheSystemOne) {
    engine::Device::Current().systemLanguage = engine::SystemLanguage::Slovak;
    Profiles()->AddNewPlayerProfile("Ann");
    EXPECT_EQ(Profiles()->ProfilesList()[0]->ProfileLanguage(), "SK");
    Profiles()->ActivateAnotherProfile("Ann", false);
    Profiles()->saveLanguageSettings("DE");
    Profiles()->AddNewPlayerProfile("Bob");
    EXPECT_EQ(Profiles()->ProfilesList()[1]->ProfileLanguage(), "DE");
}

TEST_F(ProfileManagerTest, SmallOperations) {
    EXPECT_FALSE(Profiles()->SetCurrentProfileEngineScene("Chapter1"));  // no profile
    Profiles()->AddNewPlayerProfile("Ann");
    Profiles()->ActivateAnotherProfile("Ann", false);
    EXPECT_FALSE(Profiles()->SetCurrentProfileEngineScene(""));
    EXPECT_TRUE(Profiles()->SetCurrentProfileEngineScene("Chapter1"));
    EXPECT_TRUE(ProfileManager::IsCharacterInAlphabet("b", "abc"));
    // The letter takes two bytes in UTF-8, so the search has to compare whole characters.
    EXPECT_TRUE(ProfileManager::IsCharacterInAlphabet("č", "áčd"));
    // Two characters are refused even though they occur in the alphabet side by side; the empty
    // string is refused as well.
    EXPECT_FALSE(ProfileManager::IsCharacterInAlphabet("ab", "abc"));
    EXPECT_FALSE(ProfileManager::IsCharacterInAlphabet("", "abc"));
    // Joined to the profiles folder, an empty name would mean that folder itself and ".." its
    // parent. Both are refused, and the list file is still there to prove it.
    EXPECT_FALSE(Profiles()->DeletePlayerProfileFolderIfExist(""));
    EXPECT_FALSE(Profiles()->DeletePlayerProfileFolderIfExist(".."));
    EXPECT_TRUE(std::filesystem::exists(ListFile()));
    Profiles()->ResetProfileManager();
    EXPECT_EQ(Profiles()->CurrentProfile(), nullptr);
    EXPECT_EQ(Profiles()->NextUniqueNumber(), 0);
}

TEST_F(ProfileManagerTest, ProfileFolderIsTheDataFolderJoinedAsAPath) {
    EXPECT_EQ(std::filesystem::path(Profiles()->ProfileDataPath()), engine::FileSystem::dataFolder() / "Profiles");
}

// Nothing can exist below a regular file, so the list read fails in a different way from a list
// that is merely absent. The start must log the error, go on without a profile and still choose a
// language.
TEST_F(ProfileManagerTest, DataPathThatIsAFileTakesTheFailurePathOfTheListLoad) {
    const std::filesystem::path file = engine::FileSystem::dataFolder() / "a file";
    WriteBody(file, "not a folder");
    ASSERT_TRUE(engine::FileSystem::SetDataFolder(file));
    engine::Device::Current().systemLanguage = engine::SystemLanguage::German;
    testing_support::LogCapture log;
    ProfileManager* manager = Restart();
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);  // nothing escaped the start
    EXPECT_GE(log.Count(engine::LogType::Error), 1);  // the failed read, reported
    EXPECT_EQ(manager->CurrentProfile(), nullptr);
    EXPECT_EQ(Localisation()->LanguageName(), "Deutsch");  // the language was still resolved
}

// Folder numbers end at 2147483647. With a stray folder 2147483646 the first profile gets
// 2147483647 and the second is refused with NoFreeFolder, while 9999999999 does not fit the range
// and leaves numbering to start at 0.
TEST_F(ProfileManagerTest, FolderNumbersStopAtTheLargestAndNeverWrap) {
    struct Case {
        const char* name;
        const char* strayFolder;
        // Written as the first line of a list that has no last active name and zero profiles, so
        // the counter is the one thing it brings.
        const char* listedNext;
        std::vector<const char*> folders;  // of the profiles added in turn; nullptr: refused
    } cases[] = {
        {"stray folder below the largest", "2147483646", nullptr, {"2147483647", nullptr}},
        {"stray folder at the largest", "2147483647", nullptr, {nullptr}},
        {"stored counter at the largest", nullptr, "2147483647", {"2147483647", nullptr}},
        {"stray folder past 32 bits is ignored", "9999999999", nullptr, {"0", "1"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(ProfilesFolder());
        if (c.strayFolder) std::filesystem::create_directories(ProfilesFolder() / c.strayFolder);
        if (c.listedNext)
            WriteBody(ListFile(), std::string(c.listedNext) +
                                      "\n\n0\n-------------- SOUND --------------\nTrue\n1\n1\n1\n-");
        ProfileManager* manager = Restart();
        for (std::size_t i = 0; i < c.folders.size(); ++i) {
            const std::string name = "P" + std::to_string(i);
            if (!c.folders[i]) {
                EXPECT_EQ(manager->AddNewPlayerProfile(name), Add::NoFreeFolder) << c.name;
                continue;
            }
            ASSERT_EQ(manager->AddNewPlayerProfile(name), Add::Succefull) << c.name;
            EXPECT_EQ(manager->ProfilesList().back()->FolderName(), c.folders[i]) << c.name;
        }
        // The stored list still reads back with every profile that was added.
        const std::size_t added = manager->ProfilesList().size();
        // A counter that wrapped to a negative value would make the loader refuse the list, and
        // the profiles just added would be missing here.
        EXPECT_EQ(Restart()->ProfilesList().size(), added) << c.name;
        EXPECT_GE(Profiles()->NextUniqueNumber(), 0) << c.name;
    }
}

// The list has one value per line, so a line end inside a value would shift all lines after it and
// make the stored list unreadable. The setters therefore refuse such a value and keep the old one.
TEST_F(ProfileManagerTest, LineEndInAnyFieldIsRefusedByItsSetterAndLaterSavesStillLand) {
    using Setter = bool (*)(ProfileData&, const std::string&);
    using Getter = const std::string& (ProfileData::*)() const;
    struct Case {
        // Doubles as the word the log message uses for the field, as in "The folder of profile
        // 'Ann' cannot hold a line end".
        const char* field;
        Setter set;
        Getter get;
    } cases[] = {
        {"name", [](ProfileData& p, const std::string& v) { return p.SetProfileName(v); }, &ProfileData::ProfileName},
        {"folder", [](ProfileData& p, const std::string& v) { return p.SetFolderName(v); }, &ProfileData::FolderName},
        {"scene", [](ProfileData& p, const std::string& v) { return p.SetEngineScene(v); }, &ProfileData::EngineScene},
        {"language", [](ProfileData& p, const std::string& v) { return p.SetProfileLanguage(v); },
         &ProfileData::ProfileLanguage},
        {"string 1", [](ProfileData& p, const std::string& v) { return p.SetAddProfileString1(v); },
         &ProfileData::AddProfileString1},
        {"string 2", [](ProfileData& p, const std::string& v) { return p.SetAddProfileString2(v); },
         &ProfileData::AddProfileString2},
        {"string 3", [](ProfileData& p, const std::string& v) { return p.SetAddProfileString3(v); },
         &ProfileData::AddProfileString3},
    };
    ASSERT_EQ(Profiles()->AddNewPlayerProfile("Ann"), Add::Succefull);
    ASSERT_EQ(Profiles()->ActivateAnotherProfile("Ann", false), Activate::Succefull);
    // The reference outlives the adds in the loop, because the list holds pointers and its growth
    // does not move the profiles.
    ProfileData& ann = *Profiles()->ProfilesList()[0];
    ann.SetAddProfileString1("kept");
    int added = 0;
    for (const Case& c : cases) {
        for (const char* lineEnd : {"\n", "\r", "\r\n"}) {
            SCOPED_TRACE(std::string(c.field) + " " + (lineEnd[0] == '\n' ? "LF" : "CR"));
            // A copy on purpose: the getter returns a reference, and comparing that with itself
            // later would pass whatever the setter did.
            const std::string before = (ann.*c.get)();
            testing_support::LogCapture log;
            EXPECT_FALSE(c.set(ann, std::string("two") + lineEnd + "lines"));
            EXPECT_EQ((ann.*c.get)(), before) << "the old value stays";
            EXPECT_TRUE(log.Contains(std::string("The ") + c.field + " of profile 'Ann' cannot hold a line end"));
            EXPECT_TRUE(Profiles()->SaveProfilesList());
        }
        // Later saves of the run still land: a profile added now is there at the next start.
        EXPECT_EQ(Profiles()->AddNewPlayerProfile("P" + std::to_string(added++)), Add::Succefull) << c.field;
    }
    EXPECT_FALSE(Profiles()->SetCurrentProfileEngineScene("Scene\nTwo"));
    // The last active name is a line of the list too. It stays "Ann", which is what lets the
    // restart below activate her.
    Profiles()->SetLastActiveProfile("Ann\nBob");
    EXPECT_EQ(Profiles()->LastActiveProfile(), "Ann");
    ProfileManager* restarted = Restart();
    EXPECT_EQ(restarted->CurrentProfile()->ProfileName(), "Ann");
    EXPECT_EQ(restarted->CurrentProfile()->AddProfileString1(), "kept");
    EXPECT_EQ(restarted->ProfilesList().size(), 1u + added);
}

// An add counts as done once the list is stored. If the save fails, the new profile is taken out
// of memory again, so the manager and the file keep agreeing.
TEST_F(ProfileManagerTest, AnAddWhoseSaveFailsIsRefusedAndLeavesNothingBehind) {
    ASSERT_EQ(Profiles()->AddNewPlayerProfile("Ann"), Add::Succefull);
    const auto stored = engine::FileSystem::ReadBytes(ListFile());
    testing_support::LogCapture log;
    // The next write fails before its first byte. It affects that one write, so the second attempt
    // for Bob goes through.
    engine::FileSystem::SetFailNextWriteAfterBytes(0);
    EXPECT_EQ(Profiles()->AddNewPlayerProfile("Bob"), Add::NotSaved);
    EXPECT_TRUE(log.Contains("SaveProfilesList Exception! "));
    EXPECT_EQ(Profiles()->getProfileNames(), std::vector<std::string>{"Ann"}) << "as the stored list has it";
    EXPECT_EQ(engine::FileSystem::ReadBytes(ListFile()), stored);
    EXPECT_EQ(Profiles()->AddNewPlayerProfile("Bob"), Add::Succefull) << "the name is free for another try";
    EXPECT_EQ(Restart()->getProfileNames(), (std::vector<std::string>{"Ann", "Bob"}));
}

// Putting a list aside must not overwrite an earlier one: the first becomes plist.bad, the next
// plist.bad.1, then plist.bad.2.
TEST_F(ProfileManagerTest, EachDamagedListIsKeptUnderItsOwnName) {
    const char* kept[] = {"plist.bad", "plist.bad.1", "plist.bad.2"};
    for (int i = 0; i < 3; ++i) {
        const std::string body = "damaged " + std::to_string(i);
        WriteBody(ListFile(), body);
        testing_support::LogCapture log;
        Restart();
        EXPECT_EQ(Body(ProfilesFolder() / kept[i]), body);
        int warnings = 0;
        // Each matching warning adds 1. "Profiles/plist.bad" is also the start of the numbered
        // names, but the log is new in each round and holds the message for one file.
        for (const auto& m : log.messages)
            warnings += m.type == engine::LogType::Warning &&
                        m.text.find(std::string("Profiles/") + kept[i]) != std::string::npos;
        EXPECT_EQ(warnings, 1) << kept[i];
    }
    EXPECT_EQ(Body(ProfilesFolder() / "plist.bad"), "damaged 0");
}

TEST(ProfileDataTest, FlagsAndSetters) {
    using F = ProfileData::ProfileDataFlagsEnum;
    // Empty arguments are replaced by the defaults checked below.
    ProfileData p("", "", "", "");
    EXPECT_EQ(p.ProfileName(), "Apprentice");
    EXPECT_EQ(p.FolderName(), "0");
    EXPECT_EQ(p.EngineScene(), "Introduction");
    EXPECT_EQ(p.ProfileLanguage(), "EN");
    // A plain mask test would call zero set, because no bit is missing; zero must answer false.
    EXPECT_FALSE(p.IsSetProfileDataFlag(static_cast<F>(0)));
    p.SetBitOnProfileDataFlag(F::FirstRun | F::ShowRateUs, true);
    EXPECT_TRUE(p.IsSetProfileDataFlag(F::FirstRun));
    EXPECT_TRUE(p.IsSetProfileDataFlag(F::FirstRun | F::ShowRateUs));
    // A combined flag counts as set when all of its bits are, and GameCompleted is not.
    EXPECT_FALSE(p.IsSetProfileDataFlag(F::FirstRun | F::GameCompleted));
    p.SetBitOnProfileDataFlag(F::FirstRun, false);
    // Clearing FirstRun leaves the bit of ShowRateUs, worth 8, untouched.
    EXPECT_EQ(static_cast<int>(p.ProfileDataFlags()), 8);
}

}  // namespace

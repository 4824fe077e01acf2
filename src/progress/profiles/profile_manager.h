#pragma once
// The player profiles: reads the profile list at start, re-activates the last profile, and creates,
// deletes and activates profiles. The list file also carries the sound settings.

#include <cstdint>
#include <climits>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "foundation/mono_singleton.h"
#include "progress/profiles/profile_data.h"
#include "progress/save_file.h"

namespace game {

class ProfileManager : public MonoSingleton<ProfileManager> {
public:
    // NoFreeFolder: every decimal folder number up to 2147483647 is taken or passed. NotSaved: the list
    // could not be written (reported), so the profile was not added.
    enum class AddProfileResultEnum {
        Succefull = 1, EmptyName = 2, DuplicitName = 3, WrongCharacters = 4, NameTooLong = 5, TooManyProfiles = 6,
        NoFreeFolder = 7, NotSaved = 8
    };
    enum class RemoveProfileResultEnum { Succefull = 1, EmptyName = 2, CurrentlyActive = 3, NotFound = 4 };
    enum class ActivateProfileResultEnum { Succefull = 1, EmptyName = 2, NameNotFound = 3, AlreadyActive = 4 };

    using delegateVoidProfileManager = engine::Event<>::Callback;

    static constexpr int MaxNameSize = 15;
    static constexpr int MaxNumberOfProfiles = 15;
    static constexpr std::string_view NotAvailableCharacters = "!@#$%^&*(){}\\/<>?'\":";
    static inline const std::string ProfilesListFileName = "plist";
    // Where an unreadable profile list is kept, so that nothing overwrites it: "plist.bad", then
    // "plist.bad.1", "plist.bad.2", ... when earlier ones are still there.
    static inline const std::string DamagedProfilesListFileName = "plist.bad";

    AddProfileResultEnum AddNewPlayerProfile(const std::string& name);
    RemoveProfileResultEnum RemovePlayerProfile(const std::string& name);
    ActivateProfileResultEnum ActivateAnotherProfile(const std::string& name, bool isLoad);
    bool SaveProfilesList();
    void saveProfile() { SaveProfilesList(); }
    void LoadProfilesList();
    bool SetCurrentProfileEngineScene(const std::string& sceneName);
    void saveLanguageSettings(const std::string& language);
    void saveHintEnabled(bool hintEnabled);
    bool isExistSomeProfile() const { return !_profilesList.empty(); }
    std::vector<std::string> getProfileNames() const;
    bool ProfileListContainsProfileName(const std::string& name) const;
    static bool IsCharacterInAlphabet(std::string_view input, std::string_view alphabet);
    void ResetProfileManager();
    bool DeletePlayerProfileFolderIfExist(const std::string& playerProfileFolder);

    // Save-block files of the current profile.
    void SaveObjectData(const std::string& componentID, const SaveRecords& dataArray);
    std::optional<std::vector<std::string>> LoadObjectData(const std::string& componentID);
    static std::int64_t CountValidData(const SaveRecords* dataArray);
    std::string CreateProfileDataFolderIfDoestExist();
    std::optional<std::string> CreatePlayerProfileFolderIfDoesntExist(const std::string& playerProfileFolder);
    static std::string CombinePathPlatformDependant(const std::string& path, const std::string& whatToAdd);

    ProfileData* CurrentProfile() const { return _currentProfile.get(); }
    const std::vector<std::shared_ptr<ProfileData>>& ProfilesList() const { return _profilesList; }
    void SetProfilesList(std::vector<std::shared_ptr<ProfileData>> value) { _profilesList = std::move(value); }
    // Hands out the current folder number and advances it; it stops at the largest number, never wraps.
    std::int32_t NextUniqueNumber() { return _nextUniqueNumber < INT32_MAX ? _nextUniqueNumber++ : _nextUniqueNumber; }
    void SetNextUniqueNumber(std::int32_t value) { _nextUniqueNumber = value; }
    const std::string& LastActiveProfile() const { return _lastActiveProfile; }
    // A name with a line end is kept out of the list's line format.
    void SetLastActiveProfile(std::string value) {
        if (!ProfileData::HoldsLineEnd(value)) _lastActiveProfile = std::move(value);
    }
    const std::string& ProfileDataPath() const { return profileDataPath; }

    engine::Event<> activateAnotherProfile;

    // A typed name as a profile stores it: without the (Unicode) white space at either end. The menus
    // trim by this too, so the name they activate is the one stored.
    static std::string_view TrimmedName(std::string_view name);
    // A name refused by these characters: the listed ones and control characters.
    static bool ContainsForbiddenCharacter(std::u16string_view name);
    // A folder name usable as a path: a non-empty run of decimal digits.
    static bool IsFolderNumber(std::string_view folder);

protected:
    void Init() override;
    void Start() override;

private:
    std::string profilesListBody() const;
    void readProfilesList(const std::string& body);
    std::filesystem::path profileListPath();
    // A folder number above the counter, every numbered folder on disk and every listed profile's
    // folder, and advances the counter past it; nothing when no such number fits in 32 bits.
    std::optional<std::int32_t> takeFreshFolderNumber();
    // Moves an unreadable list aside under a name no earlier damaged list has.
    void keepDamagedList(const std::filesystem::path& path);

    std::shared_ptr<ProfileData> _currentProfile;
    std::vector<std::shared_ptr<ProfileData>> _profilesList;
    std::int32_t _nextUniqueNumber = 0;
    std::string _lastActiveProfile;
    std::string profileDataPath;
};

}  // namespace game

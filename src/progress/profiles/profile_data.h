#pragma once
// One player profile: name, folder of save blocks, resume scene, language, two switches and flags.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class ProfileData {
public:
    enum class ProfileDataFlagsEnum : std::int32_t {
        GameCompleted = 1,
        FirstRun = 2,
        ShowTotalPlayTime = 4,
        ShowRateUs = 8,
        Introduction_Finish = 16,
        Chapter1_Finish = 32,
        Chapter2_Finish = 64,
        Chapter3a_Finish = 128,
        Chapter3b_Finish = 256,
        Chapter4_Finish = 512,
        Chapter5_Finish = 1024,
        Chapter6_Finish = 2048,
        LoadAchievementScene = 4096,
        ResetAchievementInconsistencyFix = 8192,
    };

    static inline const std::string DefaultProfileName = "Apprentice";
    static inline const std::string DefaultEngineScene = "Introduction";

    ProfileData() = default;
    ProfileData(const std::string& name, const std::string& folder, const std::string& scene,
                const std::string& language);

    // The text setters keep the old value, and answer false, for a value that would break the profile
    // list's line format (a line end); the first four also keep it for an empty value.
    const std::string& ProfileName() const { return _profileName; }
    bool SetProfileName(const std::string& value) { return setIfNotEmpty(_profileName, value, "name"); }
    const std::string& FolderName() const { return _folderName; }
    bool SetFolderName(const std::string& value) { return setIfNotEmpty(_folderName, value, "folder"); }
    const std::string& EngineScene() const { return _engineScene; }
    bool SetEngineScene(const std::string& value) { return setIfNotEmpty(_engineScene, value, "scene"); }
    const std::string& ProfileLanguage() const { return _language; }
    bool SetProfileLanguage(const std::string& value) { return setIfNotEmpty(_language, value, "language"); }
    bool LoadMainMenu() const { return loadMainMenu; }
    void SetLoadMainMenu(bool value) { loadMainMenu = value; }
    bool HintsEnable() const { return hintsEnable; }
    void SetHintsEnable(bool value) { hintsEnable = value; }
    ProfileDataFlagsEnum ProfileDataFlags() const { return _profileDataFlags; }
    void SetProfileDataFlags(ProfileDataFlagsEnum value) { _profileDataFlags = value; }
    const std::string& AddProfileString1() const { return _addProfileString1; }
    bool SetAddProfileString1(std::string value) { return setLine(_addProfileString1, std::move(value), "string 1"); }
    const std::string& AddProfileString2() const { return _addProfileString2; }
    bool SetAddProfileString2(std::string value) { return setLine(_addProfileString2, std::move(value), "string 2"); }
    const std::string& AddProfileString3() const { return _addProfileString3; }
    bool SetAddProfileString3(std::string value) { return setLine(_addProfileString3, std::move(value), "string 3"); }

    // True when the text holds a line end, which no field of the profile list may hold.
    static bool HoldsLineEnd(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

    // True when checkValue is non-zero and all of its bits are set.
    bool IsSetProfileDataFlag(ProfileDataFlagsEnum checkValue) const;
    // Sets or clears the given bits; nothing is saved.
    void SetBitOnProfileDataFlag(ProfileDataFlagsEnum whatToSet, bool val);

private:
    bool setIfNotEmpty(std::string& field, const std::string& value, const char* what) {
        return !value.empty() && setLine(field, value, what);
    }
    // Stores value unless it holds a line end, which is reported.
    bool setLine(std::string& field, std::string value, const char* what);

    std::string _profileName = DefaultProfileName;
    std::string _folderName = "0";
    std::string _engineScene = DefaultEngineScene;
    std::string _language = "EN";
    bool loadMainMenu = false;
    bool hintsEnable = true;
    ProfileDataFlagsEnum _profileDataFlags = static_cast<ProfileDataFlagsEnum>(0);
    std::string _addProfileString1;
    std::string _addProfileString2;
    std::string _addProfileString3;
};

constexpr ProfileData::ProfileDataFlagsEnum operator|(ProfileData::ProfileDataFlagsEnum a,
                                                      ProfileData::ProfileDataFlagsEnum b) {
    return static_cast<ProfileData::ProfileDataFlagsEnum>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace game

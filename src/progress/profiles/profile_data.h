#pragma once
// One player profile: name, folder of save blocks, resume scene, language, two switches and flags.

#include <cstdint>
#include <string>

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

    const std::string& ProfileName() const { return _profileName; }
    void SetProfileName(const std::string& value) { setIfNotEmpty(_profileName, value); }
    const std::string& FolderName() const { return _folderName; }
    void SetFolderName(const std::string& value) { setIfNotEmpty(_folderName, value); }
    const std::string& EngineScene() const { return _engineScene; }
    void SetEngineScene(const std::string& value) { setIfNotEmpty(_engineScene, value); }
    const std::string& ProfileLanguage() const { return _language; }
    void SetProfileLanguage(const std::string& value) { setIfNotEmpty(_language, value); }
    bool LoadMainMenu() const { return loadMainMenu; }
    void SetLoadMainMenu(bool value) { loadMainMenu = value; }
    bool HintsEnable() const { return hintsEnable; }
    void SetHintsEnable(bool value) { hintsEnable = value; }
    ProfileDataFlagsEnum ProfileDataFlags() const { return _profileDataFlags; }
    void SetProfileDataFlags(ProfileDataFlagsEnum value) { _profileDataFlags = value; }
    const std::string& AddProfileString1() const { return _addProfileString1; }
    void SetAddProfileString1(std::string value) { _addProfileString1 = std::move(value); }
    const std::string& AddProfileString2() const { return _addProfileString2; }
    void SetAddProfileString2(std::string value) { _addProfileString2 = std::move(value); }
    const std::string& AddProfileString3() const { return _addProfileString3; }
    void SetAddProfileString3(std::string value) { _addProfileString3 = std::move(value); }

    // True when checkValue is non-zero and all of its bits are set.
    bool IsSetProfileDataFlag(ProfileDataFlagsEnum checkValue) const;
    // Sets or clears the given bits; nothing is saved.
    void SetBitOnProfileDataFlag(ProfileDataFlagsEnum whatToSet, bool val);

private:
    static void setIfNotEmpty(std::string& field, const std::string& value) {
        if (!value.empty()) field = value;
    }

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

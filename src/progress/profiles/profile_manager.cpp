/*
 * Holds the player profiles and the current one, and mirrors them in a text file. At start the
 * list is read and the last active profile becomes current; adding, removing or choosing a profile
 * changes the list in memory and then writes the whole file again. Fields are written and read in
 * one fixed line order, so profilesListBody and readProfilesList have to change together. Save
 * blocks go to the current profile's folder, whose number comes from takeFreshFolderNumber.
 * Listeners learn of a newly current profile through activateAnotherProfile.
 */
#include "progress/profiles/profile_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/culture.h"
#include "engine/file_system.h"
#include "foundation/game_trace.h"
#include "foundation/logging.h"
#include "frontend/audio/audio_mixer_manager.h"
#include "frontend/texts/localisation_manager.h"
#include "platform/utf16.h"
#include "progress/save_file.h"
#include "progress/saves/record_lines.h"
#include "progress/text_trim.h"

namespace game {

namespace {

// These lines frame the sound settings for a human reader; readProfilesList skips the header
// without comparing it and stops before the footer.
constexpr std::string_view kSoundHeader = "-------------- SOUND --------------";
constexpr std::string_view kSoundFooter = "-----------------------------------";

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Accepts what BoolText writes, in any letter case and with white space around it. Other text
// throws, which makes LoadProfilesList treat the whole list as unreadable.
bool ParseBool(std::string_view text) {
    const std::string_view t = TrimWhiteSpace(text);
    // Setting bit 0x20 folds ASCII upper case to lower case, so 'T' (0x54) and 't' (0x74) compare
    // equal.
    auto equalsNoCase = [&](std::string_view word) {
        return t.size() == word.size() &&
               std::equal(t.begin(), t.end(), word.begin(), [](char a, char b) { return (a | 0x20) == (b | 0x20); });
    };
    if (equalsNoCase("true")) return true;
    if (equalsNoCase("false")) return false;
    throw std::runtime_error("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

// Parses into 64 bits first so that the range test can see an oversized value: 2147483648 throws
// here instead of wrapping to a negative number.
std::int32_t ParseInt32(std::string_view text) {
    std::int64_t value = 0;
    if (!engine::Culture::Current().ParseInt(text, value) || value < INT32_MIN || value > INT32_MAX)
        throw std::runtime_error("Input string '" + std::string(text) + "' was not in a correct format.");
    return static_cast<std::int32_t>(value);
}

float ParseFloat(std::string_view text) {
    float value = 0.0f;
    if (!engine::Culture::Current().ParseFloat(text, value))
        throw std::runtime_error("Input string '" + std::string(text) + "' was not in a correct format.");
    return value;
}

}  // namespace

// Looks at UTF-16 units. Refused are the control ranges up to 0x1F and 0x7F to 0x9F, and the
// Unicode line and paragraph separators 0x2028 and 0x2029.
bool ProfileManager::ContainsForbiddenCharacter(std::u16string_view name) {
    for (char16_t c : name) {
        if (c <= 0x1F || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) return true;
        // The test for ASCII must come before the cast to char: 0x0121 would otherwise narrow to
        // 0x21 and be refused as '!'.
        if (c < 0x80 && NotAvailableCharacters.find(static_cast<char>(c)) != std::string_view::npos) return true;
    }
    return false;
}

std::string_view ProfileManager::TrimmedName(std::string_view name) { return platform::TrimUnicodeWhiteSpace(name); }

// Ten digits at most, so the largest accepted text, 9999999999, still fits the 64-bit number that
// takeFreshFolderNumber parses. Digits alone also keep separators and dots out of the paths built
// from it.
bool ProfileManager::IsFolderNumber(std::string_view folder) {
    return !folder.empty() && folder.size() <= 10 &&
           std::all_of(folder.begin(), folder.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void ProfileManager::Init() {
    MonoSingleton::Init();
    // The list and the profile folders are found through this path, so it must be set before Start
    // loads the list.
    profileDataPath = (engine::FileSystem::dataFolder() / "Profiles").string();
}

void ProfileManager::Start() {
    // Loading the list first makes the last profile current and loads its language pack before the
    // language check runs.
    LoadProfilesList();
    LocalisationManager::Instance()->CheckResolveLanguageMarkBySystemLanguage();
}

// The first failed check decides the result. A folder number is taken only after every check on
// the name has passed, so a refused name uses none up.
ProfileManager::AddProfileResultEnum ProfileManager::AddNewPlayerProfile(const std::string& name) {
    if (static_cast<int>(_profilesList.size()) > MaxNumberOfProfiles - 1) return AddProfileResultEnum::TooManyProfiles;
    if (name.empty()) return AddProfileResultEnum::EmptyName;
    const std::string profileName(TrimmedName(name));
    if (profileName.empty()) return AddProfileResultEnum::EmptyName;
    // Stored as typed, so the name activates as typed: a bad sequence would be stored changed.
    if (!platform::IsValidUtf8(profileName)) return AddProfileResultEnum::WrongCharacters;
    const std::u16string wide = platform::Utf8ToUtf16(profileName);
    if (ContainsForbiddenCharacter(wide)) return AddProfileResultEnum::WrongCharacters;
    // Length is counted in UTF-16 units, so a character that needs a surrogate pair uses two of
    // the 15.
    if (static_cast<int>(wide.size()) > MaxNameSize) return AddProfileResultEnum::NameTooLong;
    if (ProfileListContainsProfileName(profileName)) return AddProfileResultEnum::DuplicitName;

    // A new profile starts in the language of the current one; the system language decides only
    // while no profile is current.
    const std::string language =
        _currentProfile ? _currentProfile->ProfileLanguage() : LocalisationManager::ResolveLanguageMarkBySystemLanguage();
    const std::optional<std::int32_t> number = takeFreshFolderNumber();
    if (!number) {
        Logging::LogBugReport("A new profile needs a folder number, and every one up to 2147483647 is taken.",
                              LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::WARNING);
        return AddProfileResultEnum::NoFreeFolder;
    }
    const std::string folder = std::to_string(*number);
    _profilesList.push_back(std::make_shared<ProfileData>(profileName, folder, ProfileData::DefaultEngineScene, language));
    // A profile that is not in the stored list would be gone at the next start: it is not added.
    if (!SaveProfilesList()) {
        // Only the list entry is taken back; the counter stays where takeFreshFolderNumber left
        // it.
        _profilesList.pop_back();
        return AddProfileResultEnum::NotSaved;
    }
    GameTrace::Write(GameTrace::Kind::Profile,
                     [&] { return "profile created " + profileName + " in folder " + folder; });
    return AddProfileResultEnum::Succefull;
}

// With the counter at 3, folders 0 and 7 on disk and a listed profile in folder 5, the result is 8
// and the counter becomes 9. The disk is scanned as well as the list because ResetProfileManager
// sets the counter to 0 while folders remain, and a new profile must not pick up the blocks of an
// old one.
std::optional<std::int32_t> ProfileManager::takeFreshFolderNumber() {
    std::int64_t fresh = std::max<std::int64_t>(_nextUniqueNumber, 0);
    // Numbers past 32 bits are never handed out, so such folders cannot collide with a new one.
    auto above = [&](std::string_view folder) {
        if (!IsFolderNumber(folder)) return;
        const std::int64_t number = std::stoll(std::string(folder));
        if (number <= INT32_MAX) fresh = std::max(fresh, number + 1);
    };
    const std::filesystem::path root = CreateProfileDataFolderIfDoestExist();
    for (const std::string& entry : engine::FileSystem::List(root))
        if (engine::FileSystem::IsDirectory(root / entry)) above(entry);
    for (const auto& profile : _profilesList) above(profile->FolderName());
    // A folder numbered 2147483647 raises fresh to 2147483648, so nothing is handed out even when
    // lower numbers are free.
    if (fresh > INT32_MAX) return std::nullopt;
    // Capped because handing out 2147483647 itself would otherwise push the counter past 32 bits.
    _nextUniqueNumber = static_cast<std::int32_t>(std::min<std::int64_t>(fresh + 1, INT32_MAX));
    return static_cast<std::int32_t>(fresh);
}

// The current profile is refused, so removal cannot leave _currentProfile pointing at a profile
// that is no longer listed.
ProfileManager::RemoveProfileResultEnum ProfileManager::RemovePlayerProfile(const std::string& name) {
    if (name.empty()) return RemoveProfileResultEnum::EmptyName;
    if (_currentProfile && _currentProfile->ProfileName() == name) return RemoveProfileResultEnum::CurrentlyActive;
    const auto it = std::find_if(_profilesList.begin(), _profilesList.end(),
                                 [&](const std::shared_ptr<ProfileData>& p) { return p->ProfileName() == name; });
    if (it == _profilesList.end()) return RemoveProfileResultEnum::NotFound;
    // The folder name is read from the entry, so this has to happen before erase invalidates the
    // iterator and drops the list's reference.
    DeletePlayerProfileFolderIfExist((*it)->FolderName());
    GameTrace::Write(GameTrace::Kind::Profile, [&] { return "profile deleted " + name; });
    _profilesList.erase(it);
    SaveProfilesList();
    return RemoveProfileResultEnum::Succefull;
}

// Names are compared exactly, so the caller has to pass the name as stored, already trimmed. An
// empty name or the already current one returns early, without raising the event.
ProfileManager::ActivateProfileResultEnum ProfileManager::ActivateAnotherProfile(const std::string& name, bool isLoad) {
    if (name.empty()) return ActivateProfileResultEnum::EmptyName;
    if (_currentProfile && _currentProfile->ProfileName() == name) return ActivateProfileResultEnum::AlreadyActive;
    const auto it = std::find_if(_profilesList.begin(), _profilesList.end(),
                                 [&](const std::shared_ptr<ProfileData>& p) { return p->ProfileName() == name; });
    if (it == _profilesList.end()) return ActivateProfileResultEnum::NameNotFound;
    // The pointer is shared with the list entry, so later edits through _currentProfile are what
    // SaveProfilesList writes.
    _currentProfile = *it;
    _lastActiveProfile = _currentProfile->ProfileName();
    // Not when a scene's start makes the last profile current again.
    if (!isLoad) GameTrace::Write(GameTrace::Kind::Profile, [&] { return "profile chosen " + name; });
    // Only a known mark becomes a resource path.
    const std::string& mark = _currentProfile->ProfileLanguage();
    LocalisationManager::Instance()->LanguagePackLoad(LocalisationManager::IsLanguageMark(mark) ? mark
                                                                                               : LocalisationManager::English_Mark);
    // On load the name has just been read from the list, so nothing needs writing back.
    if (!isLoad) SaveProfilesList();
    // Raised last, so that subscribers already find the new profile through CurrentProfile().
    activateAnotherProfile.Raise();
    return ActivateProfileResultEnum::Succefull;
}

// False can mean an empty scene name, no current profile, a name with a line end or a failed
// write. After a failed write the new scene still stands in memory.
bool ProfileManager::SetCurrentProfileEngineScene(const std::string& sceneName) {
    if (sceneName.empty() || !_currentProfile) return false;
    if (!_currentProfile->SetEngineScene(sceneName)) return false;
    return SaveProfilesList();
}

// An empty mark or one with a line end is refused by the setter, and the list is then written with
// the old language.
void ProfileManager::saveLanguageSettings(const std::string& language) {
    if (!_currentProfile) return;
    _currentProfile->SetProfileLanguage(language);
    SaveProfilesList();
}

void ProfileManager::saveHintEnabled(bool hintEnabled) {
    if (!_currentProfile) return;
    _currentProfile->SetHintsEnable(hintEnabled);
    SaveProfilesList();
}

std::vector<std::string> ProfileManager::getProfileNames() const {
    std::vector<std::string> names;
    names.reserve(_profilesList.size());
    for (const auto& p : _profilesList) names.push_back(p->ProfileName());
    return names;
}

// An exact comparison: "Anna" and "anna" count as two different names.
bool ProfileManager::ProfileListContainsProfileName(const std::string& name) const {
    return std::any_of(_profilesList.begin(), _profilesList.end(),
                       [&](const std::shared_ptr<ProfileData>& p) { return p->ProfileName() == name; });
}

// The input must be exactly one UTF-16 unit: empty text, two letters or a character that needs a
// surrogate pair all give false.
bool ProfileManager::IsCharacterInAlphabet(std::string_view input, std::string_view alphabet) {
    const std::u16string in = platform::Utf8ToUtf16(input);
    if (in.size() != 1) return false;
    return platform::Utf8ToUtf16(alphabet).find(in[0]) != std::u16string::npos;
}

// Clears memory only; the list file and the profile folders stay on disk. No event is raised, so
// listeners are not told that the current profile is gone.
void ProfileManager::ResetProfileManager() {
    _nextUniqueNumber = 0;
    _currentProfile.reset();
    _lastActiveProfile.clear();
    _profilesList.clear();
}

std::string ProfileManager::CreateProfileDataFolderIfDoestExist() {
    engine::FileSystem::CreateDirectories(profileDataPath);
    return profileDataPath;
}

std::optional<std::string> ProfileManager::CreatePlayerProfileFolderIfDoesntExist(const std::string& playerProfileFolder) {
    if (!IsFolderNumber(playerProfileFolder)) return std::nullopt;
    const auto folder = SaveFile::CreatePlayerProfileFolderIfDoesntExist(profileDataPath, playerProfileFolder);
    return folder ? std::optional<std::string>(folder->string()) : std::nullopt;
}

bool ProfileManager::DeletePlayerProfileFolderIfExist(const std::string& playerProfileFolder) {
    // An empty name could stand for the Profiles folder itself, and the delete is recursive. The
    // digit check below likewise stops names such as "..".
    if (playerProfileFolder.empty()) return false;
    const auto folder = engine::FileSystem::SafeJoin(profileDataPath, playerProfileFolder);
    if (!folder || !IsFolderNumber(playerProfileFolder)) return false;
    return engine::FileSystem::DeleteDirectoryRecursive(*folder);
}

std::string ProfileManager::CombinePathPlatformDependant(const std::string& path, const std::string& whatToAdd) {
    return (std::filesystem::path(path) / whatToAdd).string();
}

void ProfileManager::SaveObjectData(const std::string& componentID, const SaveRecords& dataArray) {
    // Without a current profile there is no folder to write to, so the call does nothing;
    // LoadObjectData answers none in the same case.
    if (!_currentProfile) return;
    SaveFile::SaveObjectData(profileDataPath, _currentProfile->FolderName(), componentID, dataArray);
}

std::optional<std::vector<std::string>> ProfileManager::LoadObjectData(const std::string& componentID) {
    if (!_currentProfile) return std::nullopt;
    return SaveFile::LoadObjectData(profileDataPath, _currentProfile->FolderName(), componentID);
}

std::int64_t ProfileManager::CountValidData(const SaveRecords* dataArray) {
    return dataArray ? SaveFile::CountValidData(*dataArray) : 0;
}

std::filesystem::path ProfileManager::profileListPath() {
    return SaveFile::CreateProfileDataFolderIfDoestExist(profileDataPath) / ProfilesListFileName;
}

// The layout is the next folder number, the last active name, the profile count, ten lines for
// each profile and six lines of sound settings. That makes 9 + 10 per profile, so two profiles
// give 29 lines. Line feeds stand between the lines, with none after the last.
std::string ProfileManager::profilesListBody() const {
    const engine::Culture& culture = engine::Culture::Current();
    std::vector<std::string> lines;
    lines.reserve(9 + 10 * _profilesList.size());
    lines.push_back(std::to_string(_nextUniqueNumber));
    lines.push_back(_lastActiveProfile);
    lines.push_back(std::to_string(_profilesList.size()));
    for (const auto& p : _profilesList) {
        lines.push_back(p->ProfileName());
        lines.push_back(p->FolderName());
        lines.push_back(p->EngineScene());
        lines.push_back(p->ProfileLanguage());
        lines.push_back(BoolText(p->LoadMainMenu()));
        lines.push_back(BoolText(p->HintsEnable()));
        lines.push_back(std::to_string(static_cast<std::int32_t>(p->ProfileDataFlags())));
        lines.push_back(p->AddProfileString1());
        lines.push_back(p->AddProfileString2());
        lines.push_back(p->AddProfileString3());
    }
    AudioMixerManager* mixer = AudioMixerManager::Instance();
    lines.emplace_back(kSoundHeader);
    lines.push_back(BoolText(mixer->getMasterVol()));
    // The volumes are formatted with the current culture, and ParseFloat reads them with the
    // current culture too; changing one side alone could make the numbers unreadable.
    lines.push_back(culture.FormatGeneral(mixer->getAmbientVol()));
    lines.push_back(culture.FormatGeneral(mixer->getMusicVol()));
    lines.push_back(culture.FormatGeneral(mixer->getSFXVol()));
    lines.emplace_back(kSoundFooter);
    std::string body;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) body += '\n';
        body += lines[i];
    }
    return body;
}

// A SaveFileError is reported and becomes false; any other exception passes on to the caller.
bool ProfileManager::SaveProfilesList() {
    // Each field is one line of the list; the setters keep line ends out of every field.
    try {
        SaveFile::WriteEnvelope(profileListPath(), profilesListBody());
        return true;
    } catch (const SaveFileError& e) {
        Logging::LogBugReportException(std::string("SaveProfilesList Exception! ") + e.what() + " StackTrace:" +
                                       e.stackTrace());
        return false;
    }
}

// Throws at the first bad value, when the counter, the last name and some profiles may already be
// filled in; LoadProfilesList therefore resets everything on failure. Profiles are appended, so
// the list has to be empty beforehand.
void ProfileManager::readProfilesList(const std::string& body) {
    RecordLines reader(body);
    _nextUniqueNumber = ParseInt32(reader.Next());
    // New profiles take their folder from this number, and a folder is always a decimal number.
    if (_nextUniqueNumber < 0) throw std::runtime_error("The next folder number is negative.");
    _lastActiveProfile = std::string(reader.Next());
    const std::int32_t count = ParseInt32(reader.Next());
    if (count < 0) throw std::runtime_error("The profile count is negative.");
    for (std::int32_t i = 0; i < count; ++i) {
        // Starts from the defaults because the setters for name, folder, scene and language ignore
        // an empty value: an empty folder line, for example, leaves "0".
        auto profile = std::make_shared<ProfileData>();
        const std::string name(reader.Next());
        if (ContainsForbiddenCharacter(platform::Utf8ToUtf16(name)))
            throw std::runtime_error("The profile name '" + name + "' holds a forbidden character.");
        profile->SetProfileName(name);
        const std::string folder(reader.Next());
        if (!folder.empty() && !IsFolderNumber(folder))
            throw std::runtime_error("The profile folder '" + folder + "' is not a number.");
        profile->SetFolderName(folder);
        profile->SetEngineScene(std::string(reader.Next()));
        profile->SetProfileLanguage(std::string(reader.Next()));
        profile->SetLoadMainMenu(ParseBool(reader.Next()));
        profile->SetHintsEnable(ParseBool(reader.Next()));
        profile->SetProfileDataFlags(static_cast<ProfileData::ProfileDataFlagsEnum>(ParseInt32(reader.Next())));
        profile->SetAddProfileString1(std::string(reader.Next()));
        profile->SetAddProfileString2(std::string(reader.Next()));
        profile->SetAddProfileString3(std::string(reader.Next()));
        _profilesList.push_back(std::move(profile));
    }
    reader.Next();  // the sound header
    AudioMixerManager* mixer = AudioMixerManager::Instance();
    // Loading mode surrounds the four setters. If a sound line fails to parse, the closing call is
    // skipped, and the handler in LoadProfilesList makes it instead.
    mixer->SetLoadingAudio(true);
    mixer->setMasterVol(ParseBool(reader.Next()) ? AudioMixerManager::MasterSoundEnabled::ON
                                                 : AudioMixerManager::MasterSoundEnabled::OFF);
    mixer->setAmbientVol(ParseFloat(reader.Next()));
    mixer->setMusicVol(ParseFloat(reader.Next()));
    mixer->setSFXVol(ParseFloat(reader.Next()));
    mixer->SetLoadingAudio(false);
}

void ProfileManager::keepDamagedList(const std::filesystem::path& path) {
    std::filesystem::path kept = path.parent_path() / DamagedProfilesListFileName;
    for (int n = 1; engine::FileSystem::Exists(kept); ++n)
        kept = path.parent_path() / (DamagedProfilesListFileName + "." + std::to_string(n));
    if (!engine::FileSystem::Move(path, kept)) {
        Logging::LogBugReport("The unreadable profile list could not be kept aside: " + engine::FileSystem::lastError(),
                              LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::WARNING);
        return;
    }
    // The report names the file relative to the data folder, with forward slashes on every
    // platform.
    Logging::LogBugReport("The unreadable profile list is kept as " +
                              (std::filesystem::path("Profiles") / kept.filename()).generic_string(),
                          LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::WARNING);
}

// Whatever exception the reading throws, the outcome is an empty list, counter 0 and no last name,
// so the game goes on without a profile.
void ProfileManager::LoadProfilesList() {
    const std::filesystem::path path = std::filesystem::path(profileDataPath) / ProfilesListFileName;
    try {
        readProfilesList(SaveFile::ReadEnvelope(profileListPath(),
                                                "Hashes are not same! In LoadProfilesList, Incosistent data! Error."));
    } catch (const std::exception& e) {
        const auto* fileError = dynamic_cast<const SaveFileError*>(&e);
        Logging::LogBugReportException(std::string(e.what()) + (fileError ? fileError->stackTrace() : std::string()));
        // Keep the unreadable list aside before a save can overwrite it.
        if (engine::FileSystem::Exists(path)) keepDamagedList(path);
        ResetProfileManager();
        AudioMixerManager::Instance()->SetLoadingAudio(false);
    }
    // After a reset the name is empty and this returns at once, leaving no profile current. The
    // same happens when the stored name matches no listed profile.
    ActivateAnotherProfile(_lastActiveProfile, true);
}

}  // namespace game

/*
 * Keeps every text field of a profile to a single line and reads and changes its flag bits. The
 * constructor uses the same setters as later edits, so a refused argument leaves that member's
 * default in place.
 */
#include "progress/profiles/profile_data.h"

#include "foundation/logging.h"

namespace game {

ProfileData::ProfileData(const std::string& name, const std::string& folder, const std::string& scene,
                         const std::string& language) {
    SetProfileName(name);
    SetFolderName(folder);
    SetEngineScene(scene);
    SetProfileLanguage(language);
}

bool ProfileData::setLine(std::string& field, std::string value, const char* what) {
    if (HoldsLineEnd(value)) {
        Logging::LogBugReport(std::string("The ") + what + " of profile '" + _profileName +
                                  "' cannot hold a line end; it keeps its value.",
                              LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::WARNING);
        return false;
    }
    field = std::move(value);
    return true;
}

bool ProfileData::IsSetProfileDataFlag(ProfileDataFlagsEnum checkValue) const {
    const auto bits = static_cast<std::int32_t>(checkValue);
    // With flags 48 (16 + 32), a check for 32 is true, while a check for 96 (32 + 64) is false
    // because 64 is missing.
    return bits != 0 && (static_cast<std::int32_t>(_profileDataFlags) & bits) == bits;
}

void ProfileData::SetBitOnProfileDataFlag(ProfileDataFlagsEnum whatToSet, bool val) {
    const auto bits = static_cast<std::int32_t>(whatToSet);
    auto flags = static_cast<std::int32_t>(_profileDataFlags);
    flags = val ? (flags | bits) : (flags & ~bits);
    _profileDataFlags = static_cast<ProfileDataFlagsEnum>(flags);
}

}  // namespace game

// The testers' debug panel of Logging: the log list on screen, its filter, the switches, the save
// snapshots of the current chapter, the chapter reload and the hint times.

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/file_system.h"
#include "engine/game_object.h"
#include "engine/object_template.h"
#include "engine/objects.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/culture.h"
#include "foundation/logging.h"
#include "foundation/transform_deep_child_extension.h"
#include "progress/hints/hint_manager.h"
#include "progress/profiles/profile_manager.h"
#include "progress/save_file.h"
#include "progress/saves/persistence_manager.h"
#include "progress/text_trim.h"
#include "services/debug/development_build.h"
#include "services/debug/resume_through_loading.h"

namespace game {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string_view text) {
    std::string s(text);
    // The character is taken as unsigned char because tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The length is compared first; otherwise the subtraction would wrap around for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A snapshot name becomes part of file names: only letters, digits, '_' and '-' pass.
bool IsSnapshotName(std::string_view name) {
    if (name.empty() || name.size() > Logging::MaxSnapshotNameLength) return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

template <typename T>
engine::Ref<T> Element(engine::Transform* root, std::string_view name) {
    engine::Transform* found = TransformDeepChildExtension::FindDeepChild(root, name);
    // A missing child gives an empty reference instead of a failure, so the panel works with a
    // template that lacks some parts. Users of these fields have to test them first.
    return found ? engine::Ref<T>(found->GetComponent<T>()) : engine::Ref<T>();
}

engine::GameObject* ElementObject(engine::Transform* root, std::string_view name) {
    engine::Transform* found = TransformDeepChildExtension::FindDeepChild(root, name);
    return found ? found->gameObject() : nullptr;
}

void Toggle(const engine::Ref<engine::GameObject>& go) {
    if (go) go->SetActive(!go->activeSelf());
}

// The three snapshot files and the profile's blocks they copy, in this order.
struct SnapshotPart {
    const char* suffix;
    // A pointer to a member function, called as (persistence->*part.block)(), lets one table drive
    // both saving and loading; deleting needs just the suffix.
    PersistenceBlock& (PersistenceManager::*block)();
};
// The progress part is the one that makes a snapshot visible: loadGame lists a name only if its
// progress file exists, and OnButtonClick refuses to load without it.
const SnapshotPart kParts[] = {
    {Logging::progress, &PersistenceManager::ProgressBlock},
    {Logging::stageInfo, &PersistenceManager::StageBlock},
    {Logging::previousStageInfo, &PersistenceManager::StagePreviousBlock},
};

// The block's file in the current profile's folder, or nothing for a block without identifier.
std::optional<fs::path> BlockFile(PersistenceBlock& block) {
    ProfileManager* profiles = ProfileManager::Instance();
    const std::string_view id = TrimWhiteSpace(block.BlockID());
    // Also nothing when no profile is chosen, since the path is built from that profile's folder.
    if (id.empty() || !profiles || !profiles->CurrentProfile()) return std::nullopt;
    // Both callers run this inside a try block, so a standard exception thrown while the path is
    // built ends as a log line.
    return SaveFile::RequireBlockPath(profiles->ProfileDataPath(), profiles->CurrentProfile()->FolderName(), id,
                                      "debug panel");
}

}  // namespace

void Logging::DebugLogUI(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority,
                         LoggingColorsEnum color, int size) {
    if (!IsDevelopmentBuild()) return;  // a testers' tool: nothing in a release build
    // Only an unset colour is derived from the priority: an error turns red, a warning orange, and
    // a debug line keeps the default. A colour given by the caller stays.
    if (color == LoggingColorsEnum::DEFAULT) {
        if (priority == LoggingPriorityEnum::ERROR) color = LoggingColorsEnum::RED;
        if (priority == LoggingPriorityEnum::WARNING) color = LoggingColorsEnum::ORANGE;
    }
    // The panel is built on the first line that needs it. The line is stored even if that fails,
    // so it appears once a later call succeeds.
    createUI();
    logList.push_back(DatedLine(text, tag, color, size));
    // Shows the full list, so a filter applied earlier is dropped from view until filterList runs
    // again.
    refreshUI(logList);
}

void Logging::createUI() {
    if (loggingTarget) return;
    const auto canvasTemplate = engine::Resources::Load<engine::ObjectTemplate>("DebugPanel/Canvas");
    if (!canvasTemplate) {
        // createUI tries again with each new line while the panel is missing; the flag keeps that
        // from repeating the same report.
        if (!_panelMissingReported) LogBugReport("Logging: no debug panel template \"DebugPanel/Canvas\"",
                                                 LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
        _panelMissingReported = true;
        return;
    }
    engine::Transform* root = canvasTemplate->Instantiate()->transform();
    loggingTarget = Element<engine::Text>(root, "TextLoggingScroll");
    panelTextLogging = ElementObject(root, "PanelLOGGING");
    inputFieldFilter = Element<engine::InputField>(root, "FilterLOGGINGIF");
    parentUI = ElementObject(root, "ParentUI");
    performancePanel = ElementObject(root, "PerformancePanel");
    saveGameFilter = Element<engine::InputField>(root, "SAVENAME");
    loadList = ElementObject(root, "LoadList");
    if (engine::GameObject* rows = ElementObject(root, "ElementOptions")) buttonList = rows->transform();
    FirstHintTimer = Element<engine::Text>(root, "FirstTimerText");
    SecondHintTimer = Element<engine::Text>(root, "SecondTimerText");
    ThirdHintTimer = Element<engine::Text>(root, "ThirdTimerText");

    // Must be set before the connect calls, which look for their buttons below this root.
    _panelRoot = root;
    connect("ClearLOGGING", &Logging::clearList);
    connect("FilterLOGGING", &Logging::filterList);
    connect("HideLOGGING", &Logging::enableTextPanel);
    connect("DEBUGUI", &Logging::enableUI);
    connect("SAVE", &Logging::saveGame);
    connect("RemoveALL", &Logging::removeAll);
    connect("LOAD", [](Logging& self) { self.loadGame(true); });
    connect("RELOAD", &Logging::reLoadGame);
    connect("ApplyHint", &Logging::applyHintTimers);
    // Both parts start hidden; HideLOGGING toggles the first and LOAD the second.
    if (panelTextLogging) panelTextLogging->SetActive(false);
    if (loadList) loadList->SetActive(false);
}

void Logging::connect(const char* buttonName, std::function<void(Logging&)> action) {
    // A missing button is reported and skipped, so the other buttons still get their actions.
    engine::Ref<engine::Button> button = Element<engine::Button>(_panelRoot.get(), buttonName);
    if (!button) {
        LogBugReport(std::string("Logging: the debug panel has no button \"") + buttonName + "\"", LoggingTagsEnum::ERROR,
                     LoggingPriorityEnum::WARNING);
        return;
    }
    // The action is copied into the handler because the parameter ends with this call. The handler
    // also keeps this, so the subscription must not outlive the object.
    _panelButtons.Add(button->onClick.Subscribe([this, action] { action(*this); }));
}

void Logging::refreshUI(const std::vector<std::string>& lines) {
    if (!loggingTarget) return;
    std::string text;
    // The whole text is rebuilt from the given lines with a line break between them, so the cost
    // of one new line grows with the list.
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    loggingTarget->SetText(std::move(text));
}

void Logging::clearList() {
    logList.clear();
    if (loggingTarget) loggingTarget->SetText("");
}

bool Logging::FilterListByString(std::string_view s) const {
    // A missing or empty filter field lets any line pass. Both sides are lowered, so "err" finds
    // "ERROR".
    const std::string filter = inputFieldFilter ? Lower(inputFieldFilter->text()) : std::string();
    return filter.empty() || Lower(s).find(filter) != std::string::npos;
}

void Logging::filterList() {
    // logList itself stays whole, so emptying the field and filtering again brings the hidden
    // lines back.
    std::vector<std::string> shown;
    for (const std::string& line : logList)
        if (FilterListByString(line)) shown.push_back(line);
    refreshUI(shown);
}

void Logging::enableTextPanel() { Toggle(panelTextLogging); }

void Logging::enableUI() {
    // The two parts are flipped separately, so if one is shown while the other is hidden they swap
    // instead of aligning.
    Toggle(parentUI);
    Toggle(performancePanel);
}

// Snapshots are kept per profile and per scene, as in "P1/saves/Chapter2" below the profile data
// path. The folder is worked out anew on each call, so it follows a change of either one.
std::optional<fs::path> Logging::snapshotFolder() {
    ProfileManager* profiles = ProfileManager::Instance();
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!profiles || !profiles->CurrentProfile() || !scene) return std::nullopt;
    const auto profile = engine::FileSystem::SafeJoin(profiles->ProfileDataPath(), profiles->CurrentProfile()->FolderName());
    if (!profile) return std::nullopt;
    return engine::FileSystem::SafeJoin(*profile, fs::path("saves") / scene->name());
}

void Logging::saveGame() {
    if (!saveGameFilter || saveGameFilter->text().empty()) return;
    std::string name(TrimWhiteSpace(saveGameFilter->text()));
    // The name is trimmed and its inner spaces are removed, so " before boss " becomes
    // "beforeboss". A field of spaces alone ends up empty and is refused below with a log line.
    std::erase(name, ' ');
    if (!IsSnapshotName(name)) {
        // Appended step by step: GCC 12 wrongly warns about a literal + string chain here.
        std::string text = "Logging: snapshot name refused (letters, digits, '_' and '-', at most ";
        text += std::to_string(MaxSnapshotNameLength);
        text += "): ";
        text += name;
        LogBugReport(text, LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
        return;
    }
    PersistenceManager* persistence = PersistenceManager::Instance();
    const auto folder = snapshotFolder();
    if (!persistence || !folder) return;
    try {
        // A failed file operation is thrown here so that it ends in the same log line as an
        // exception from building a block's path.
        if (!engine::FileSystem::CreateDirectories(*folder)) throw std::runtime_error(engine::FileSystem::lastError());
        for (const SnapshotPart& part : kParts) {
            const auto block = BlockFile((persistence->*part.block)());
            // A block without identifier or without a file yet is skipped, so a snapshot may
            // consist of fewer than three files.
            if (!block || !engine::FileSystem::Exists(*block)) continue;
            if (!engine::FileSystem::Copy(*block, *folder / (name + part.suffix)))
                throw std::runtime_error(engine::FileSystem::lastError());
        }
    } catch (const std::exception& e) {
        LogBugReport(std::string("Logging: snapshot not saved: ") + e.what(), LoggingTagsEnum::ERROR,
                     LoggingPriorityEnum::WARNING);
        return;
    }
    // An open list is rebuilt to show the new snapshot and stays open. A closed one can wait,
    // since LOAD rebuilds it anyway.
    if (loadList && loadList->activeSelf()) loadGame(false);
}

// Rebuilds the rows from the files on disk. With withSetActive the list is also flipped between
// shown and hidden; without it an already visible list is just refreshed.
void Logging::loadGame(bool withSetActive) {
    const auto folder = snapshotFolder();
    // Before the first snapshot of a scene there is no folder, and the list is left as it is.
    if (!folder || !engine::FileSystem::IsDirectory(*folder)) return;
    DestroyChildren(buttonList.get());
    // The handlers of the old rows go along with the rows, before new ones are added.
    _rowButtons.Clear();
    const std::vector<std::string> files = engine::FileSystem::List(*folder);
    if (files.empty()) {
        // An empty folder hides the list whatever withSetActive says, so deleting the last
        // snapshot also closes it.
        if (loadList) loadList->SetActive(false);
        return;
    }
    const auto rowTemplate = engine::Resources::Load<engine::ObjectTemplate>("DebugPanel/HorLayout");
    const auto loadTemplate = engine::Resources::Load<engine::ObjectTemplate>("DebugPanel/Button");
    const auto deleteTemplate = engine::Resources::Load<engine::ObjectTemplate>("DebugPanel/ButtonDel");
    if (rowTemplate && loadTemplate && deleteTemplate && buttonList) {
        for (const std::string& file : files) {
            // One row per snapshot: of its files only the progress one counts, and the name is
            // what remains without that suffix.
            if (!EndsWith(file, progress)) continue;
            const std::string name = file.substr(0, file.size() - std::string_view(progress).size());
            // The path without a suffix; the row's handlers append the suffix of each part to it.
            const std::string level = (*folder / name).string();
            engine::Transform* row = rowTemplate->Instantiate(buttonList.get())->transform();
            engine::GameObject* load = loadTemplate->Instantiate(row);
            if (auto* label = load->GetComponentInChildren<engine::Text>(true)) label->SetText(name);
            // The path is captured by value, since the click comes long after this loop has ended.
            if (auto* button = load->GetComponent<engine::Button>())
                _rowButtons.Add(button->onClick.Subscribe([this, level] { OnButtonClick(level); }));
            engine::GameObject* remove = deleteTemplate->Instantiate(row);
            if (auto* button = remove->GetComponent<engine::Button>())
                _rowButtons.Add(button->onClick.Subscribe([this, level] { OnButtonClickRemove(level); }));
        }
    }
    if (withSetActive) Toggle(loadList);
}

void Logging::OnButtonClick(const std::string& level) {
    const auto folder = snapshotFolder();
    PersistenceManager* persistence = PersistenceManager::Instance();
    // The row keeps the path from the time of the listing. If the profile or the scene has changed
    // since, the path lies outside the present folder and the click is ignored.
    if (!folder || !persistence || !engine::FileSystem::IsInside(*folder, level)) return;
    // A row outlives its files (deleted since the listing): the chapter is not reloaded from nothing.
    if (!engine::FileSystem::Exists(level + progress)) {
        LogBugReport("Logging: snapshot not loaded, its files are gone: " + fs::path(level).filename().string(),
                     LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
        return;
    }
    try {
        for (const SnapshotPart& part : kParts) {
            const fs::path file = level + part.suffix;
            const auto block = BlockFile((persistence->*part.block)());
            // The reverse of the copy in saveGame. A part that the snapshot lacks leaves the
            // profile's present file as it is.
            if (block && engine::FileSystem::Exists(file)) engine::FileSystem::Copy(file, *block);
        }
    } catch (const std::exception& e) {
        LogBugReport(std::string("Logging: snapshot not loaded: ") + e.what(), LoggingTagsEnum::ERROR,
                     LoggingPriorityEnum::WARNING);
        return;
    }
    // Comes last, so that the scene is started again only after the block files have been
    // replaced.
    reLoadGame();
}

void Logging::OnButtonClickRemove(const std::string& level) {
    const auto folder = snapshotFolder();
    if (!folder || !engine::FileSystem::IsInside(*folder, level)) return;
    for (const SnapshotPart& part : kParts) {
        const fs::path file = level + part.suffix;
        // Parts that were not saved are skipped, so an incomplete snapshot can be removed too.
        if (engine::FileSystem::Exists(file)) engine::FileSystem::DeleteFile(file);
    }
    // This clears the handler that the call came from, and level refers to the string held in it,
    // so level must not be used after this line.
    loadGame(false);
}

// Empties the folder of everything, subfolders and files that are no snapshots included, but keeps
// the folder itself. loadGame therefore still gets past its folder test, finds no entries and
// hides the list.
void Logging::removeAll() {
    const auto folder = snapshotFolder();
    if (!folder || !engine::FileSystem::IsDirectory(*folder)) return;
    for (const std::string& entry : engine::FileSystem::List(*folder)) {
        const fs::path path = *folder / entry;
        if (engine::FileSystem::IsDirectory(path)) {
            engine::FileSystem::DeleteDirectoryRecursive(path);
        } else {
            engine::FileSystem::DeleteFile(path);
        }
    }
    loadGame(true);
}

void Logging::reLoadGame() {
    // Without an active scene there is no name to reload, and nothing happens.
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) ResumeThroughLoading(scene->name());
}

void Logging::applyHintTimers() {
    HintManager* hints = HintManager::Instance();
    if (!hints) return;
    const engine::Culture& culture = engine::Culture::Current();
    // False for a missing, empty or unreadable field, and the setter is then not called, so that
    // hint time keeps its value. The three times can thus be changed one by one. Numbers are read
    // in the form of the current culture.
    auto read = [&culture](const engine::Ref<engine::Text>& text, float& seconds) {
        return text && !text->text().empty() && culture.ParseFloat(text->text(), seconds);
    };
    float seconds = 0.0f;
    if (read(FirstHintTimer, seconds)) hints->SetHintTimeForNextHint(seconds);
    if (read(SecondHintTimer, seconds)) hints->SetHintSecondLevelTime(seconds);
    if (read(ThirdHintTimer, seconds)) hints->SetHintMoreThanSecondLevelTime(seconds);
}

void Logging::DestroyChildren(engine::Transform* root) {
    if (!root) return;
    // Runs from the last child to the first because detaching shrinks the list. Counting up with
    // three children, removing number 0 would move number 1 into its place and the loop would skip
    // it.
    for (int i = root->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = root->GetChild(i);
        // Detached at once, so a listing right after sees no old rows.
        child->SetParent(nullptr, false);
        engine::Destroy(child->gameObject());
    }
}

}  // namespace game

/*
 * Routes permission, expansion file and Java field requests through global pointers that begin at
 * headless objects. Those answer from their public fields, and the expansion service also tracks a
 * fetch that later path queries complete. Setting null returns to the headless object with
 * whatever state it has by then.
 */
#include "platform/device_services.h"

namespace platform {

bool HeadlessPermissionService::IsGranted(const std::string& permission) {
    calls.push_back("IsGranted " + permission);
    // The call is logged before the throw, so failed queries appear in the record too.
    if (stateQueryFails) throw ServiceError("permission state unavailable");
    return granted;
}

void HeadlessPermissionService::Request(const std::string& permission, std::function<void()> onGranted,
                                        std::function<void()> onDenied) {
    calls.push_back("Request " + permission);
    if (requestFails) throw ServiceError("permission request failed");
    if (answerGrant) {
        // Changed before the callback runs, so a callback that asks IsGranted already gets true.
        granted = true;
        if (onGranted) onGranted();
    } else if (onDenied) {
        onDenied();
    }
}

std::optional<std::string> HeadlessExpansionFileService::ExpansionFolder() {
    calls.push_back("ExpansionFolder");
    if (!storageAvailable) return std::nullopt;
    return std::string("/sdcard/Android/obb/game");
}

std::optional<std::string> HeadlessExpansionFileService::MainFilePath(const std::string& folder) {
    calls.push_back("MainFilePath");
    // Queries stand for the passing of time and count only after a Fetch while the file is absent.
    // With queriesUntilFetched at 3, two queries return none and the third finds the file.
    if (fetching_ && !filePresent && ++queriesSinceFetch_ >= queriesUntilFetched) filePresent = true;
    if (!filePresent) return std::nullopt;
    return folder + "/main.obb";
}

void HeadlessExpansionFileService::Fetch(const std::string&) {
    calls.push_back("Fetch");
    fetching_ = true;
    // Another Fetch starts the count over, so a file still absent is again the full number of
    // queries away.
    queriesSinceFetch_ = 0;
}

std::optional<int> HeadlessJavaBridge::GetStaticInt(const std::string& className, const std::string& field) {
    // The key joins class and field with a dot: "android.os.Build$VERSION" and "SDK_INT" find the
    // default entry, 29.
    auto it = fields.find(className + "." + field);
    if (it == fields.end()) return std::nullopt;
    return it->second;
}

namespace {
HeadlessJavaBridge g_defaultJava;
JavaBridge* g_java = &g_defaultJava;
HeadlessPermissionService g_defaultPermissions;
HeadlessExpansionFileService g_defaultExpansion;
PermissionService* g_permissions = &g_defaultPermissions;
ExpansionFileService* g_expansion = &g_defaultExpansion;
}  // namespace

PermissionService& Permissions() { return *g_permissions; }
ExpansionFileService& ExpansionFiles() { return *g_expansion; }
JavaBridge& Java() { return *g_java; }
// As with the two setters below, the object is borrowed and must stay alive until it is replaced.
void SetJava(JavaBridge* bridge) { g_java = bridge ? bridge : &g_defaultJava; }
void SetPermissions(PermissionService* service) { g_permissions = service ? service : &g_defaultPermissions; }
void SetExpansionFiles(ExpansionFileService* service) { g_expansion = service ? service : &g_defaultExpansion; }

}  // namespace platform

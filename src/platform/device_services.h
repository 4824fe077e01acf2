#pragma once
// Phone services the start-up scene needs: storage permissions and the expansion file. The headless
// stand-ins answer as a test or the app configures them and record every call.

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Thrown by a service call that fails on the device.
struct ServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class PermissionService {
public:
    virtual ~PermissionService() = default;
    // Throws ServiceError when the state cannot be read.
    virtual bool IsGranted(const std::string& permission) = 0;
    // Asks the player; the answer arrives through one of the callbacks. Throws ServiceError on failure.
    virtual void Request(const std::string& permission, std::function<void()> granted, std::function<void()> denied) = 0;
};

// Static fields of the platform's Java classes.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    // None when the class or field cannot be read.
    virtual std::optional<int> GetStaticInt(const std::string& className, const std::string& field) = 0;
};

class ExpansionFileService {
public:
    virtual ~ExpansionFileService() = default;
    // The expansion folder; none when external storage is unavailable.
    virtual std::optional<std::string> ExpansionFolder() = 0;
    // The main expansion file in that folder; none while it is missing.
    virtual std::optional<std::string> MainFilePath(const std::string& folder) = 0;
    virtual void Fetch(const std::string& folder) = 0;
};

class HeadlessPermissionService : public PermissionService {
public:
    bool granted = true;            // the current state
    bool answerGrant = true;        // what the player answers to a request
    bool stateQueryFails = false;
    bool requestFails = false;
    std::vector<std::string> calls;

    bool IsGranted(const std::string& permission) override;
    void Request(const std::string& permission, std::function<void()> onGranted, std::function<void()> onDenied) override;
};

// Answers from a table of "class.field" entries; by default an API level 29 device.
class HeadlessJavaBridge : public JavaBridge {
public:
    std::map<std::string, int> fields{{"android.os.Build$VERSION.SDK_INT", 29}};
    std::optional<int> GetStaticInt(const std::string& className, const std::string& field) override;
};

class HeadlessExpansionFileService : public ExpansionFileService {
public:
    bool storageAvailable = true;
    bool filePresent = true;
    // Fetching makes the file present after this many path queries.
    int queriesUntilFetched = 1;
    std::vector<std::string> calls;

    std::optional<std::string> ExpansionFolder() override;
    std::optional<std::string> MainFilePath(const std::string& folder) override;
    void Fetch(const std::string& folder) override;

private:
    bool fetching_ = false;
    int queriesSinceFetch_ = 0;
};

// The services the game uses; the headless ones by default.
PermissionService& Permissions();
ExpansionFileService& ExpansionFiles();
JavaBridge& Java();
void SetPermissions(PermissionService* service);
void SetExpansionFiles(ExpansionFileService* service);
void SetJava(JavaBridge* bridge);

}  // namespace platform

/*
 * Stores identifier assets in a flat list and in named groups, beside a note and a running suffix
 * number. The lists are handed out by mutable reference, so callers edit the asset's own data, and
 * nothing here keeps the flat list and the groups in step.
 */
#pragma once
// The designers' catalogue of identifier assets, and the counter that mints their suffixes.

#include <memory>
#include <string>
#include <vector>

#include "engine/data_asset.h"
#include "foundation/object_id.h"

namespace game {

class IdentificatorsGroup {
public:
    const std::string& GroupName() const { return _groupName; }
    void SetGroupName(std::string value) { _groupName = std::move(value); }
    std::vector<std::shared_ptr<ObjectID>>& IDsInGroup() { return _IDsInGroup; }
    bool Foldout() const { return _foldout; }
    void SetFoldout(bool value) { _foldout = value; }

private:
    std::string _groupName = "Group Name";
    // Shared pointers let the same ObjectID sit in a group and in the holder's flat list without
    // being duplicated.
    std::vector<std::shared_ptr<ObjectID>> _IDsInGroup;
    bool _foldout = true;
};

class IdentificatorsDataHolder : public engine::DataAsset {
public:
    const std::string& Note() const { return _note; }
    void SetNote(std::string value) { _note = std::move(value); }
    int UniqueIDSufix() const { return _uniqueIDSufix; }
    // Setting a lower value makes GetNextUniqueSufix hand out numbers it has already given.
    void SetUniqueIDSufix(int value) { _uniqueIDSufix = value; }
    std::vector<std::shared_ptr<ObjectID>>& ObjectIDs() { return _objectIDs; }
    std::vector<IdentificatorsGroup>& IDGroups() { return _idGroups; }

    // The current suffix; the next call gives the one after it.
    int GetNextUniqueSufix() { return _uniqueIDSufix++; }

private:
    std::string _note;
    int _uniqueIDSufix = 0;
    std::vector<std::shared_ptr<ObjectID>> _objectIDs;
    std::vector<IdentificatorsGroup> _idGroups;
};

}  // namespace game

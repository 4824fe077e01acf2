/*
 * A plain data asset that ties a scene name and a folder name to the phase's light-info holder and
 * to a list of objects with their active flags.
 */
#pragma once
// Editor baking record of one light phase of a scene; nothing reads it while the game runs.

#include <memory>
#include <string>
#include <vector>

#include "engine/data_asset.h"
#include "services/lighting/light_info_holder.h"

namespace game::tools {

class SceneLMPhaseBake : public engine::DataAsset {
public:
    const std::string& CheckSceneName() const { return _checkSceneName; }
    void SetCheckSceneName(std::string name) { _checkSceneName = std::move(name); }
    const std::string& FolderLMPhaseName() const { return _folderLMPhaseName; }
    void SetFolderLMPhaseName(std::string name) { _folderLMPhaseName = std::move(name); }
    // Null until a holder is set. The holder is shared, so a change made through this pointer is
    // seen by its other owners too.
    const std::shared_ptr<LightInfoHolder>& LinkedLightInfoHolder() const { return _linkedLightInfoHolder; }
    void SetLinkedLightInfoHolder(std::shared_ptr<LightInfoHolder> holder) { _linkedLightInfoHolder = std::move(holder); }
    const std::vector<IDActivation>& PreBake() const { return _preBake; }
    void SetPreBake(std::vector<IDActivation> list) { _preBake = std::move(list); }

    // Compares addresses, so two identifier assets with equal contents do not match, and a null
    // argument matches an entry without an identifier. The linked holder's own list is not
    // searched.
    bool ContainsObjectID(const ObjectID* id) const { return ContainsID(_preBake, id); }

private:
    // A new record carries these two strings until the setters replace them.
    std::string _checkSceneName = "CH";
    std::string _folderLMPhaseName = "PhaseX";
    std::shared_ptr<LightInfoHolder> _linkedLightInfoHolder;
    std::vector<IDActivation> _preBake;
};

}  // namespace game::tools

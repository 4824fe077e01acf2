/*
 * Sets one elapsed time on a list of materials directly, with no renderer involved.
 */
#pragma once
// Periodic time written to every listed material.

#include <memory>
#include <vector>

#include "engine/rendering/material.h"
#include "foundation/periodic_time_property.h"

namespace game {

class SetPeriodicalyTimeToMaterial : public PeriodicTimeProperty {
public:
    // Null entries are allowed and skipped; a material listed twice simply receives the same value
    // twice.
    std::vector<std::shared_ptr<engine::Material>> SharedMaterials;

protected:
    void WriteTime(float elapsed) override {
        for (const auto& material : SharedMaterials)
            if (material) material->SetFloat(_cashetTimeProperty, elapsed);
    }
};

}  // namespace game

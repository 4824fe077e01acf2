#pragma once
// The desk's mechanisms beside the drawer: a valve that snaps open and turns a gate through an
// observer, and a cross tile whose piece crosses from the vertical track to the horizontal one.

#include <memory>

#include "engine/math/vector3.h"

namespace game {
class LogicGraph;
class ObjectID;
class PhaseInfo;
}  // namespace game

namespace content {

struct MechanismAssets {
    std::shared_ptr<game::ObjectID> valveId, tileEastId, deskHandlerId;
    std::shared_ptr<game::PhaseInfo> valveOpen, tileEast;
};

// The identifiers and ranges, and the desk graph's answer to an opened valve: the signal
// "valveOpened" to the desk's own handler.
std::shared_ptr<MechanismAssets> MakeMechanismAssets(game::LogicGraph& deskGraph, const std::shared_ptr<game::ObjectID>& deskHandlerId);

// The valve and the tile around the desk's pivot.
void AddMechanisms(const MechanismAssets& a, engine::Vector3 pivot);

}  // namespace content

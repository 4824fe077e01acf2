#pragma once
// A logic graph on the camera rig: a signal starts one node, whose outputs lead to probes "O1" and "O2".

#include <memory>

#include "logic/verifiers/custom_signal_event_verifier.h"
#include "support/logic_fixture.h"
#include "tests/camera/camera_rig_fixture.h"

namespace camera_test {

class CameraNodeFixture : public logic_test::LogicFixture {
protected:
    // node, started by the empty signal, with its outputs probed.
    template <typename T> std::shared_ptr<T> Entry() {
        auto node = Add<T>();
        Connect(AddVerifier<game::CustomSignalEventVerifier>(), node);
        Connect(node, Probe("O1"));
        if (node->SlotOut2()) Connect(node, Probe("O2"), game::NodeSlotEnum::S2);
        return node;
    }
    // Runs the graph and tells which output the node followed ("O1", "O2" or "" for none yet).
    std::string Run() {
        ClearJournal();
        Signal("");
        return Followed();
    }
    std::string Followed() const {
        for (const auto& line : *journal)
            if (line == "start O1" || line == "start O2") return line.substr(6);
        return "";
    }

    CameraRigScene rig{runtime};
    game::CameraManager* manager = rig.manager;
    game::CameraPrimary* camera = rig.camera;
};

}  // namespace camera_test

#pragma once
// The rest of the camera rig. The rig's frame is a fixed function of what it reads: a frame that left
// everything as it found it leaves it so again, for as long as nothing it reads changes. So after such a
// frame the rig rests, and each later frame only takes a record of what it would read (values, objects,
// pose versions) and compares it with the one taken when the rest began; the first difference, whoever
// wrote it and whenever before the rig's turn, runs the frame in full again.
//
// describe(record) lists what the frame reads into the record; it must have no effects.

#include "player/camera/camera_rest_record.h"

namespace game {

class CameraRest {
public:
    // At the rig's turn: true while it rests and nothing it reads has changed, and the frame is skipped.
    template <typename Describe> bool Holds(const Describe& describe) {
        _now.Start(CameraRestRecord::Kind::Versions);
        describe(_now);
        if (_resting && _now == _rest) return true;
        _resting = false;
        return false;
    }
    // Around a frame run in full, after Holds said no.
    template <typename Describe> void BeforeFrame(const Describe& describe) {
        if (_now.Refused()) return;
        _before.Start(CameraRestRecord::Kind::Poses);
        describe(_before);
    }
    template <typename Describe> void AfterFrame(const Describe& describe) {
        if (_now.Refused()) return;
        _after.Start(CameraRestRecord::Kind::Poses);
        describe(_after);
        if (!(_after == _before)) return;
        _rest.Start(CameraRestRecord::Kind::KeptVersions);
        describe(_rest);
        _resting = !_rest.Refused();
    }

    bool Resting() const { return _resting; }

private:
    bool _resting = false;
    CameraRestRecord _now;
    CameraRestRecord _before;
    CameraRestRecord _after;
    CameraRestRecord _rest;
};

}  // namespace game

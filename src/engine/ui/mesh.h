#pragma once
// A mesh as data: its vertices and triangle indices, for renderers to hold and tests to read.

#include <cstdint>
#include <vector>

#include "engine/data_asset.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh : public DataAsset {
public:
    std::vector<Vector3> vertices;
    std::vector<std::int32_t> triangles;
};

}  // namespace engine

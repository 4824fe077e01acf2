/*
 * Gives each variant kind the word used for it in messages, such as the one
 * ReflectedMethod::Invoke writes for a refused argument.
 */
#include "engine/reflection/variant.h"

namespace engine {

const char* VariantKindName(VariantKind kind) {
    switch (kind) {
        case VariantKind::Nil: return "nothing";
        case VariantKind::Bool: return "bool";
        case VariantKind::Int: return "int";
        case VariantKind::Float: return "float";
        case VariantKind::Double: return "double";
        case VariantKind::String: return "text";
        case VariantKind::Vector2: return "Vector2";
        case VariantKind::Vector3: return "Vector3";
        case VariantKind::Color: return "Color";
        case VariantKind::Asset: return "data asset";
    }
    // Reached only by a value outside the cases above, so a new kind needs its own case.
    return "unknown";
}

}  // namespace engine

#include "engine/build_scope.h"

#include "engine/runtime.h"

namespace engine {

BuildScope::BuildScope() : runtime_(Runtime::Current()), previousTarget_(runtime_.BeginBuild(nullptr)) {}

BuildScope::BuildScope(Scene& target) : runtime_(Runtime::Current()), previousTarget_(runtime_.BeginBuild(&target)) {}

BuildScope::~BuildScope() { runtime_.EndBuild(previousTarget_); }

}  // namespace engine

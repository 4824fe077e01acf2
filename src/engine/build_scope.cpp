/*
 * Opens a build on the current runtime when constructed and, when destroyed, hands back the target
 * BeginBuild returned, which lets scopes nest.
 */
#include "engine/build_scope.h"

#include "engine/runtime_access.h"

namespace engine {

// runtime_ must stay declared before previousTarget_, whose initialiser uses it.
BuildScope::BuildScope() : runtime_(Runtime::Current()), previousTarget_(RuntimeAccess::BeginBuild(runtime_, nullptr)) {}

BuildScope::BuildScope(Scene& target) : runtime_(Runtime::Current()), previousTarget_(RuntimeAccess::BeginBuild(runtime_, &target)) {}

BuildScope::~BuildScope() { RuntimeAccess::EndBuild(runtime_, previousTarget_); }

}  // namespace engine

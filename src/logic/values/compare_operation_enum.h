/*
 * Names five ways to compare, numbered from Less to Greater.
 */
#pragma once

namespace game {

enum class CompareOperationEnum : int { Less = 0, LessOrEqual = 1, Equal = 2, GreaterOrEqual = 3, Greater = 4 };

}  // namespace game

/*
 * Selects whether all tested entries must qualify or one is enough.
 */
#pragma once

namespace game {

enum class ValueNodeQueryTypeEnum : int { Use_And = 0, Use_Or = 1 };

}  // namespace game

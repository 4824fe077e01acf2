/*
 * Names the four arithmetic operations and gives each a fixed number.
 */
#pragma once

namespace game {

enum class ArithmeticOperationEnum : int { Addition = 0, Subtraction = 1, Multiplication = 2, Division = 3 };

}  // namespace game

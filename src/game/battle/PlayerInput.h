#pragma once
// The battle's input words, from keys, wheel and swipes. Each is false while any input handle is taken.

namespace PlayerInput {

bool Forward();
bool BackWard();
bool EndMyTurn();
bool ExitDisplay();

} // namespace PlayerInput

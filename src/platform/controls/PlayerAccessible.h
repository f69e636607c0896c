// The media player control as assistive technology sees it: a group of three
// push buttons, Play, Pause and Stop, each with its state and a press action.
#pragma once

namespace platform {

// Puts the control's accessible interface in force; the control calls it once
// when the first one is made, so every copy of the program and every test has it.
void InstallPlayerAccessibility();

}  // namespace platform

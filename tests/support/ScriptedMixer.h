// A mixer for the program's tests: the test sets which lines and controls the
// device has, their levels, and which operations fail, then reads back what the
// program opened, wrote and closed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/mixer/Mixer.h"

namespace platform {

// One control on a scripted line: the top of its scale and its present value
// (for a mute control, maximum 1 and value 1 = muted, 0 = sound).
// A volume control may have a level of its own on each channel (`channels`,
// left empty for one level on all); its value is then the loudest of them.
struct ScriptedControl {
  ScriptedControl(std::uint32_t maximum_ = 0, std::uint32_t value_ = 0)
      : maximum(maximum_), value(value_) {}
  std::uint32_t maximum;
  std::uint32_t value;
  std::vector<std::uint32_t> channels;
};

// What the scripted device has and what happened to it. Shared between the test
// and every mixer the factory opens, so it outlives them and shows their doings.
struct ScriptedMixerState {
  // Set by the test.
  bool open_fails = false;   // the factory answers null, as for a missing device
  bool read_fails = false;   // Read answers nothing
  bool write_fails = false;  // Write answers false and changes nothing
  // Once a mixer has written, its reads fail: a change made but not seen.
  bool read_fails_after_write = false;
  // The output the mixer reaches, and the only one it can turn to.
  std::string output = "scripted-output";
  // The controls the device has; a component without an entry has no such control.
  std::map<std::pair<MixerComponent, MixerControlType>, ScriptedControl> controls;

  // Recorded by the mixers.
  int open_count = 0;                 // mixers handed out (failed opens not counted)
  int close_count = 0;                // mixers destroyed
  int last_device = -1;               // the device number of the last open asked for, failed or not
  std::vector<std::uint32_t> writes;  // values successfully written, to any control, in order
};

// Opens scripted mixers on the state; tests put it into services().open_mixer.
std::function<std::unique_ptr<Mixer>(int device)> ScriptedMixerFactory(
    std::shared_ptr<ScriptedMixerState> state);

}  // namespace platform

// Today's song as the start will play it, told before the window exists, so
// that the runtime can open and play it ahead while the window is built.
#pragma once

#include <optional>

#include "platform/media/EarlyDevice.h"

// Today's entry of list.txt when the list is there and the entry names a file
// that exists, with the start-up mode's wait for the sound server; nothing
// otherwise. The form's own open decides every other case as it always has.
std::optional<platform::SongAhead> TodaysSongAhead();

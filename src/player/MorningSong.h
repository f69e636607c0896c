// The morning song's fade-in: the song's own loudness rises from silence to
// full over its first seconds of play, step by step; and the note of the day
// a morning run greeted.
#pragma once

#include <cstdint>

#include "platform/core/Services.h"

constexpr int kFadeStepMs = 50;
constexpr std::int64_t kFadeInMs = 5000;

// The loudness, 0 to 1, at a position of the song: it follows the song's own
// time, so a pause (a call) holds the fade where it is.
double FadeShare(std::int64_t position_ms);

// Notes the date whose song a morning run plays as greeted, once it plays,
// so that the watcher does not greet that date again when the user comes
// back.
void NoteMorningGreeting(const platform::LocalDate& played);

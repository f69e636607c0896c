// The names the watcher answers to on the session bus: one name per session,
// so that a second watcher knows it is not needed, and the method that ends
// it when the user turns the greeting off.
#pragma once

namespace platform {

inline constexpr char kWatchBusName[] = "io.github.aubade.Aubade.ReturnWatch";
inline constexpr char kWatchObjectPath[] = "/io/github/aubade/Aubade/ReturnWatch";
inline constexpr char kWatchInterface[] = "io.github.aubade.Aubade.ReturnWatch";
inline constexpr char kWatchQuitMethod[] = "Quit";

}  // namespace platform

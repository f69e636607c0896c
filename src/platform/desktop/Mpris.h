// The desktop's media controls reach the player through MPRIS2 on the session
// bus: media keys, the desktop's media panels and lock screen, playerctl.
#pragma once

namespace platform {

class PlayerRemote;

// Puts the remote on the session bus once the event loop runs, under
// org.mpris.MediaPlayer2.aubade (.instance<pid> when another copy holds that
// name). Without a session bus one warning is logged and nothing else
// happens. The publication lives as long as the remote.
void PublishOnSessionBus(PlayerRemote& remote);

}  // namespace platform

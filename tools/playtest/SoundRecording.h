#pragma once

// Records all that the game plays, mixed as a player hears it, into a 16-bit stereo wave file at the device's rate.
// Each frame adds exactly as much sound as it lasted in simulated time, so the file keeps time with the run.

#include <string>

namespace game::playtest {

/// Opens the device that plays into the file, before anything is played. Throws when there is no such device or the
/// file cannot be written.
void RecordSoundTo(const std::string& path);
/// Adds the sound of a frame of that many seconds; does nothing while nothing is recorded.
void RecordFrame(float seconds);
/// Completes the file and closes the device. A run that fails still leaves a file that plays.
void FinishSoundRecording();

} // namespace game::playtest

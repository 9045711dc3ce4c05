// Recording and replaying what the game receives from the layer. Every call that hands the
// game a value that can differ from run to run (messages, key states, clocks, joysticks, what
// it sees of sound, window activation) tees it into the recording at the call, or, in a
// replay, takes it from the recording at the same call instead of from the host.
//
// The service starts from the environment at the program's start (PlatformStart) or at the
// first call that needs it, and PlatformStop ends it:
//   VORNEL_RECORD=FILE       record the run into FILE
//   VORNEL_REPLAY=FILE       replay FILE: the player's input is left out; at its end the
//                            program ends with status 0, a call it does not hold ends it with
//                            status 3, a file it cannot read (missing, truncated, damaged,
//                            foreign) with status 2, before the game runs
//   VORNEL_REPLAY_FAST=1     replay without the real waits: the clocks jump to their values
//   VORNEL_FRAME_LOG=FILE    any run: a line per presented frame, its number and pixel hash
// Not for game code.
#pragma once

#include <stdint.h>

#include <string>

#include "pixels/pixel_buffer.h"
#include "replay/recording_file.h"

// The environment's settings, read once.
void ReplayStart();
// Finishes the recording (its end record and checksum), closes the frame log; in a replay
// that ended before its recording did, ends the program with status 3.
void ReplayStop();

struct ReplaySettings {
  std::string record;    // VORNEL_RECORD: the file to record into, "" for none
  std::string replay;    // VORNEL_REPLAY: the recording to replay, "" for none
  std::string frameLog;  // VORNEL_FRAME_LOG: the frame log, "" for none
  bool fast = false;     // VORNEL_REPLAY_FAST
};

// Starts the service afresh with these settings instead of the environment's (which then
// stays unread for the rest of the process). A file that cannot be read or written ends the
// program with status 2, as at the start from the environment.
void ReplayStartWith(const ReplaySettings& settings);

bool Recording();
bool Replaying();
bool ReplayFast();

// Recording: one more record (in a replay that also records, the served values are recorded
// as they are served).
void RecordValue(const Record& r);
// Replaying: the next record, which must be of `kind`. Otherwise the program ends: status 0
// when the recording has ended, 3 when it holds another call there.
Record TakeRecord(uint8_t kind);
// The kind of the next record in a replay (RECORD_END at its end).
uint8_t NextRecordKind();
// Ends a replay whose game asked for something else than the recording holds (status 3),
// naming the call, what the recording holds and the frame.
[[noreturn]] void ReplayMismatch(const std::string& call, const std::string& recorded);

// The window was closed, or the program asked to end from outside, during a replay: it ends
// (status 0) where it is.
[[noreturn]] void ReplayInterrupted();

// A frame went to the screen: its line in the frame log, its record (or its check in a
// replay).
void NoteFramePresented(const PixelBuffer& screen);
// The number of frames presented so far.
uint32_t FramesPresented();

// A replay of a recorded millisecond clock reading: sleeps until the reading's time has come,
// counted from the replay's first reading, unless the replay is fast.
void PaceReplayedMilliseconds(uint32_t ms);
// The same for the performance counter, in counts of the recorded frequency (10^9 a second
// until the recording gave another).
void PaceReplayedCounter(int64_t count);
void NoteReplayedFrequency(int64_t countsPerSecond);
// The first screen mode the game set, into the recording's header.
void NoteScreenMode(uint32_t width, uint32_t height, uint32_t bits);

// Saved data. A recording keeps what each file below the application-data folder held when
// the game opened it; a replay gives the game a private folder for it instead (made at the
// first call, removed at the end), where each such file is put as the recorded run found it
// just before the game opens it, so that a replay neither reads nor changes the player's files.
void NoteDataFolderGiven(const char* folder);
const char* ReplayDataFolder();
// Every opening of a file (its POSIX path), before it is opened.
void NoteSavedFileOpened(const std::string& path);

// The hash of a screen's pixels the frame log shows (64 bits).
uint64_t ScreenHash(const PixelBuffer& screen);

// The recording file in plain types: its header and records, written one at a time by the
// replay service and read back whole, every byte checked, before a replay starts. The layout
// is described in docs/replays.md; a change to it takes a new RecordingFormatVersion.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

const uint16_t RecordingFormatVersion = 1;
extern const uint8_t RecordingMagic[8];

// What a record holds, one kind per call the game received a value from (and the frames,
// and the window events the message queue acted on without a message).
enum RecordKind : uint8_t {
  RECORD_END = 0,             // v0: the number of records before it; a checksum follows
  RECORD_FRAME = 1,           // a frame was presented
  RECORD_TICK_COUNT = 2,      // GetTickCount: v0
  RECORD_TIME_GET_TIME = 3,   // timeGetTime: v0
  RECORD_KEY_STATE = 4,       // GetAsyncKeyState: v0 the key, v1 the result
  RECORD_PEEK = 5,            // PeekMessageA: see RecordPeek*
  RECORD_ACTIVATION = 6,      // a window became active (flags bit 0) or inactive: v0 its handle
  RECORD_WINDOW_GONE = 7,     // the host destroyed a window: v0 its handle
  RECORD_JOYSTICK_FOUND = 8,  // EnumDevices reported a joystick: v0 its type, bytes as below
  RECORD_JOYSTICKS_END = 9,   // EnumDevices returned: v0 its result
  RECORD_JOYSTICK_MADE = 10,  // CreateDeviceEx: v0 result, v1 axes
  RECORD_JOYSTICK_CALL = 11,  // flags: 0 Acquire, 1 Unacquire, 2 Poll; v0 the result
  RECORD_JOYSTICK_STATE = 12, // GetDeviceState: v0 result; bytes the DIJOYSTATE when it is 0
  RECORD_SOUND_STATUS = 13,   // IDirectSoundBuffer::GetStatus: v0 result, v1 status
  RECORD_SOUND_POSITION = 14, // GetCurrentPosition: v0 result, v1 play, v2 write cursor
  RECORD_SCREEN_MODE = 15,    // SetDisplayMode: v0 width, v1 height, v2 bits
  RECORD_MESSAGE_BOX = 16,    // MessageBoxA: v0 the button
  RECORD_PERFORMANCE_COUNTER = 17,    // QueryPerformanceCounter: v0 result, v1 the count
  RECORD_PERFORMANCE_FREQUENCY = 18,  // QueryPerformanceFrequency: v0 result, v1 counts a second
  RECORD_DATA_FOLDER = 19,    // SHGetFolderPathA for the application-data folder: v0 result
  RECORD_SAVED_FILE = 20,     // a file or folder below it used: flags bit 0 it was there, bit 1
                              // a folder; bytes as below
  RECORD_KIND_COUNT = 21,
};

// RECORD_PEEK: flags bit 0 a message was returned, bit 1 PM_REMOVE, bit 2 the message
// became the one TranslateMessage reads (bytes: the characters it typed). v0..v6 the MSG's
// window, message, wParam, lParam, time, point x and y; v7 where it came from.
enum RecordPeekSource { PEEK_FROM_POSTED = 0, PEEK_FROM_QUIT = 1, PEEK_FROM_INPUT = 2, PEEK_FROM_TIMER = 3 };
const int RecordPeekReturned = 1, RecordPeekRemoved = 2, RecordPeekTyped = 4;

// RECORD_JOYSTICK_FOUND's bytes: instance and product GUIDs (16 bytes each, as in memory),
// then the instance name, a zero byte and the product name.
const size_t JoystickStateBytes = 80;  // a DIJOYSTATE: 20 four-byte words

// RECORD_SAVED_FILE's bytes: the file's path below the application-data folder ('/' between
// folders), a zero byte, and what the file held when it was opened (nothing when it was not
// there). Larger files than this are not kept: the record says it was not there.
const size_t MaxSavedFileBytes = 1u << 20;
const size_t MaxSavedPathBytes = 259;

struct Record {
  uint8_t kind = RECORD_END;
  uint8_t flags = 0;  // 0..7
  int64_t v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  std::string bytes;
};

struct RecordingHeader {
  std::string framework;  // the framework's version that wrote it, at most 32 characters
  uint32_t width = 0, height = 0, bits = 0;  // the game's screen mode; 0 before it set one
};

// The name of a record's call as a message names it ("GetTickCount").
const char* RecordCallName(uint8_t kind);

// What the deltas of the records are taken from: the last value of each running quantity.
struct RecordContext {
  uint32_t milliseconds = 0;
  uint32_t messageTime = 0;
  uint64_t counter = 0;
  uint8_t joystick[JoystickStateBytes] = {};
};

// Writes records; the bytes grow in `out` and are taken by the caller whenever it likes.
class RecordingWriter {
 public:
  // The header's bytes, of a fixed size for a given framework version, so that it can be
  // rewritten in place once the screen mode is known.
  static std::vector<uint8_t> HeaderBytes(const RecordingHeader& header);
  void Append(const Record& r);
  // The last record, with the count of the records and the checksum of all their bytes.
  void Finish();
  std::vector<uint8_t> out;

 private:
  void Put(uint8_t b);
  void PutVarint(uint64_t v);
  void PutSigned(int64_t v);
  RecordContext context_;
  uint32_t crc_ = 0xFFFFFFFFu;
  uint64_t count_ = 0;
};

// Reads a whole file. Open checks all of it (header, every record, the end and its
// checksum); after a successful Open, Next gives the records in order and never fails.
class RecordingReader {
 public:
  bool Open(const uint8_t* data, size_t size, std::string* error);
  const RecordingHeader& Header() const { return header_; }
  // False at the end record.
  bool Next(Record* r);
  uint64_t RecordCount() const { return count_; }

 private:
  // One record at `at`; false, with the reason, when it is malformed.
  bool Decode(size_t* at, RecordContext* context, Record* r, std::string* error) const;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t first_ = 0, next_ = 0;
  RecordContext context_;
  RecordingHeader header_;
  uint64_t count_ = 0;
};

// The checksum the file ends with (CRC-32, as zlib's), continued from `crc` (start 0xFFFFFFFF,
// and the final value is its complement).
uint32_t RecordingCrc(uint32_t crc, const uint8_t* data, size_t size);

// The recording file: every kind of record comes back as written, through the deltas and
// their wrap-arounds, and a file that is cut, changed, extended or of another format is
// refused with its reason, never read in part.
#include <gtest/gtest.h>

#include <string.h>

#include "replay/recording_file.h"

namespace {

// Values fill v from its start and the rest stay as Record sets them up. Nothing checks the length
// of the list, so it must not be longer than v.
Record Make(uint8_t kind, std::initializer_list<int64_t> values, uint8_t flags = 0, std::string bytes = "") {
  Record r;
  r.kind = kind;
  r.flags = flags;
  int i = 0;
  for (int64_t v : values) r.v[i++] = v;
  r.bytes = bytes;
  return r;
}

// 32 bytes from 0xA0 to 0xBF, then the two names with one zero between them and none after the
// second. Empty names still leave that zero, 33 bytes in all.
std::string JoystickBytes(const char* instance, const char* product) {
  std::string b(32, '\0');
  for (int i = 0; i < 32; i++) b[i] = (char)(0xA0 + i);
  return b + instance + std::string(1, '\0') + product;
}

// Seed 0 gives a state of zeros, since anything modulo 1 is 0. Seed 3 gives 3, 10, 17 and so on,
// wrapping at 251.
std::string StateBytes(int seed) {
  std::string s(JoystickStateBytes, '\0');
  for (size_t i = 0; i < s.size(); i++) s[i] = (char)((i * 7 + seed) % (seed == 0 ? 1 : 251));
  return s;
}

// One of each kind, with the values that stretch their encodings: clocks standing still,
// going on by a little, by a lot, wrapping past 2^32 and (another clock) going back.
std::vector<Record> Session() {
  // From 0xFFFFFFF0 to 5 the tick count goes on by 21 across the wrap, then steps back to 1. The
  // joystick states go from zeros to a pattern, repeat it, fail without bytes and return to zeros,
  // so a state is met changed, unchanged and after a failure. Strings with zeros inside are given
  // their length, which a plain literal would lose at the first zero.
  return {
      Make(RECORD_SCREEN_MODE, {800, 600, 16}),
      Make(RECORD_TICK_COUNT, {0xFFFFFFF0}),
      Make(RECORD_TICK_COUNT, {0xFFFFFFF0}),
      Make(RECORD_TIME_GET_TIME, {0xFFFFFFF6}),
      Make(RECORD_TICK_COUNT, {5}),
      Make(RECORD_TICK_COUNT, {1}),
      Make(RECORD_TICK_COUNT, {100000}),
      Make(RECORD_KEY_STATE, {0x25, 0}),
      Make(RECORD_KEY_STATE, {0x7B, 0x8000}),
      Make(RECORD_KEY_STATE, {0x41, 0x8001}),
      Make(RECORD_KEY_STATE, {0xFF, 0x0001}),
      Make(RECORD_KEY_STATE, {0x20, 0x1234}),
      Make(RECORD_PEEK, {}, RecordPeekRemoved),
      Make(RECORD_PEEK, {}, 0),
      Make(RECORD_PEEK, {0x10010, 0x0100, 0x41, 0x001E0001, 70000, 12, -7, PEEK_FROM_INPUT},
           RecordPeekReturned | RecordPeekRemoved | RecordPeekTyped, "a"),
      Make(RECORD_PEEK, {0x10010, 0x0102, 0xE9, -1, 69990, -40000, 40000, PEEK_FROM_POSTED},
           RecordPeekReturned | RecordPeekRemoved | RecordPeekTyped, std::string("\0\xff\x01\x02\x03\x04\x05\x06", 8)),
      Make(RECORD_PEEK, {0, 0x0012, 0, 0, 0xFFFFFFFF, 0, 0, PEEK_FROM_QUIT}, RecordPeekReturned | RecordPeekRemoved),
      Make(RECORD_PEEK, {0x10010, 0x0113, 1, 0, 3, 0, 0, PEEK_FROM_TIMER}, RecordPeekReturned),
      Make(RECORD_PEEK, {(int64_t)0xFFFFFFFFFFFFFFF0ull, 0xFFFFFFFF, (int64_t)0xFFFFFFFFFFFFFFFFull, INT64_MIN, 3,
                         INT32_MIN, INT32_MAX, PEEK_FROM_POSTED},
           RecordPeekReturned),
      Make(RECORD_ACTIVATION, {0x10010}, 1),
      Make(RECORD_ACTIVATION, {0x10010}, 0),
      Make(RECORD_WINDOW_GONE, {0x10011}),
      Make(RECORD_JOYSTICK_FOUND, {0x14}, 0, JoystickBytes("Test joystick", "Pad")),
      Make(RECORD_JOYSTICK_FOUND, {0x14}, 0, JoystickBytes("", "")),
      Make(RECORD_JOYSTICKS_END, {0}),
      Make(RECORD_JOYSTICK_MADE, {0, 2}),
      Make(RECORD_JOYSTICK_MADE, {(int32_t)0x80040154, 0}),
      Make(RECORD_JOYSTICK_CALL, {0}, 0),
      Make(RECORD_JOYSTICK_CALL, {1}, 1),
      Make(RECORD_JOYSTICK_CALL, {(int32_t)0x8007001E}, 2),
      Make(RECORD_JOYSTICK_STATE, {0}, 0, StateBytes(0)),
      Make(RECORD_JOYSTICK_STATE, {0}, 0, StateBytes(3)),
      Make(RECORD_JOYSTICK_STATE, {0}, 0, StateBytes(3)),
      Make(RECORD_JOYSTICK_STATE, {(int32_t)0x8007000C}),
      Make(RECORD_JOYSTICK_STATE, {0}, 0, StateBytes(0)),
      Make(RECORD_SOUND_STATUS, {0, 5}),
      Make(RECORD_SOUND_STATUS, {(int32_t)0x88780096, 0}),
      Make(RECORD_SOUND_POSITION, {0, 44100, 0xFFFFFFFF}),
      Make(RECORD_MESSAGE_BOX, {1}),
      Make(RECORD_PERFORMANCE_FREQUENCY, {1, 1000000000}),
      Make(RECORD_PERFORMANCE_COUNTER, {1, 123456789012345}),
      Make(RECORD_PERFORMANCE_COUNTER, {1, 5}),
      Make(RECORD_DATA_FOLDER, {0}),
      Make(RECORD_DATA_FOLDER, {(int32_t)0x80004005}),
      Make(RECORD_SAVED_FILE, {}, 1, std::string("game/scores.txt\0" "100\0\xff", 21)),
      Make(RECORD_SAVED_FILE, {}, 0, std::string("game/none.txt\0", 14)),
      Make(RECORD_SAVED_FILE, {}, 3, std::string("game\0", 5)),
      Make(RECORD_FRAME, {}),
  };
}

// The header is made apart from the writer, whose output holds just the records and their ending,
// so the two are joined here.
std::vector<uint8_t> FileOf(const std::vector<Record>& records, uint32_t width = 800) {
  RecordingHeader header;
  header.framework = "9.8.7";
  header.width = width;
  header.height = 600;
  header.bits = 16;
  RecordingWriter writer;
  std::vector<uint8_t> file = RecordingWriter::HeaderBytes(header);
  for (const Record& r : records) writer.Append(r);
  // Has to follow the last Append and come before the output is copied: a file without its ending
  // is refused as truncated.
  writer.Finish();
  file.insert(file.end(), writer.out.begin(), writer.out.end());
  return file;
}

// For tests that need the verdict and its reason alone; the reader is gone on return.
bool Opens(const std::vector<uint8_t>& file, std::string* error) {
  RecordingReader reader;
  return reader.Open(file.data(), file.size(), error);
}

TEST(RecordingFile, EveryKindOfRecordComesBackAsWritten) {
  std::vector<Record> written = Session();
  std::vector<uint8_t> file = FileOf(written);
  RecordingReader reader;
  std::string error;
  ASSERT_TRUE(reader.Open(file.data(), file.size(), &error)) << error;
  EXPECT_EQ("9.8.7", reader.Header().framework);
  EXPECT_EQ(800u, reader.Header().width);
  EXPECT_EQ(600u, reader.Header().height);
  EXPECT_EQ(16u, reader.Header().bits);
  // The count leaves out the end record, which the writer adds by itself.
  EXPECT_EQ(written.size(), reader.RecordCount());
  // One record serves every call, so a value or byte left over from a longer record before it
  // would show in the comparison.
  Record r;
  for (size_t i = 0; i < written.size(); i++) {
    SCOPED_TRACE("record " + std::to_string(i) + ", " + RecordCallName(written[i].kind));
    ASSERT_TRUE(reader.Next(&r));
    EXPECT_EQ(written[i].kind, r.kind);
    EXPECT_EQ(written[i].flags, r.flags);
    // All eight are compared, also those the kind does not use, which must come back as Make left
    // them.
    for (int k = 0; k < 8; k++) EXPECT_EQ(written[i].v[k], r.v[k]) << "value " << k;
    EXPECT_EQ(written[i].bytes, r.bytes);
  }
  // The end is told by a false return with RECORD_END as the kind, and asking again must stay
  // false.
  EXPECT_FALSE(reader.Next(&r));
  EXPECT_EQ(RECORD_END, r.kind);
  EXPECT_FALSE(reader.Next(&r));
}

TEST(RecordingFile, ClockReadingsAndEmptyPeeksTakeAByteEach) {
  auto frames = [](int n) {
    std::vector<Record> records;
    // Three readings in each millisecond, so the clock steps by 0 or 1, as when a game polls it in
    // a loop.
    for (int ms = 0; ms < n; ms++) records.push_back(Make(RECORD_TICK_COUNT, {ms / 3}));
    for (int i = 0; i < n; i++) records.push_back(Make(RECORD_PEEK, {}, RecordPeekRemoved));
    return records;
  };
  // The longer file has 100 more readings and 100 more peeks, so one byte each makes 200.
  // Comparing two files leaves the header and the ending out of the sum.
  EXPECT_EQ(FileOf(frames(100)).size() + 200, FileOf(frames(200)).size());
}

TEST(RecordingFile, TheHeaderKeepsItsSizeWhenTheScreenModeIsFilledIn) {
  RecordingHeader header;
  header.framework = "0.1.0";
  // The size must not depend on the mode's values, so that a header written before the mode is
  // known can be overwritten in place without moving the records after it.
  size_t before = RecordingWriter::HeaderBytes(header).size();
  header.width = 4096;
  header.height = 4096;
  header.bits = 32;
  EXPECT_EQ(before, RecordingWriter::HeaderBytes(header).size());
}

TEST(RecordingFile, EveryCutOfAFileIsRefusedAsTruncatedOrNotARecording) {
  std::vector<uint8_t> file = FileOf(Session());
  // Starts at the empty file and stops one byte short of the whole one, so cuts within the header,
  // within records and within the ending are all tried.
  for (size_t size = 0; size < file.size(); size++) {
    std::vector<uint8_t> cut(file.begin(), file.begin() + (long)size);
    std::string error;
    ASSERT_FALSE(Opens(cut, &error)) << "cut to " << size << " bytes";
    // A shorter piece may be called not a recording; from eight bytes on the reason must be the
    // cut.
    if (size >= 8) {
      EXPECT_NE(std::string::npos, error.find("truncated")) << size << ": " << error;
    }
  }
}

TEST(RecordingFile, EveryChangedByteIsRefused) {
  std::vector<uint8_t> file = FileOf(Session());
  for (size_t at = 0; at < file.size(); at++)
    for (uint8_t change : {0x01, 0x80, 0xFF}) {
      std::vector<uint8_t> damaged = file;
      damaged[at] ^= change;
      std::string error;
      ASSERT_FALSE(Opens(damaged, &error)) << "byte " << at << " ^ " << (int)change;
      // Which reason is given depends on where the byte lies, so it is enough that there is one.
      EXPECT_FALSE(error.empty());
    }
}

TEST(RecordingFile, ForeignFilesOtherFormatsAndTrailingBytesAreRefusedWithTheirReason) {
  std::vector<uint8_t> good = FileOf(Session());
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    const char* reason;
  };
  std::vector<uint8_t> later = good;
  // The format number is changed without mending anything else, so the reader has to judge the
  // format before it can complain of damage.
  later[8] = 2;
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  // Fourteen bytes, more than the eight at which a cut recording is called truncated, so it must
  // be told by its content and not its length.
  std::vector<uint8_t> bitmap = {'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0};
  std::vector<uint8_t> twice = good;
  // The first recording is complete and valid by itself; the reader must still refuse the whole
  // instead of stopping at its end.
  twice.insert(twice.end(), good.begin(), good.end());
  Case cases[] = {
      {"a bitmap", bitmap, "not a recording"},
      {"nothing", {}, "not a recording"},
      {"format 2", later, "format 2"},
      {"a byte after the end", longer, "bytes after its end"},
      {"two recordings in a row", twice, "bytes after its end"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Opens(c.file, &error)) << c.what;
    EXPECT_NE(std::string::npos, error.find(c.reason)) << c.what << ": " << error;
  }
  std::string error;
  // The untouched file opens, so the refusals above come from what was changed in each copy.
  EXPECT_TRUE(Opens(good, &error)) << error;
}

TEST(RecordingFile, ARecordThatBreaksItsKindsLimitsIsRefusedEvenWithAGoodChecksum) {
  // Hand-made records the writer never makes, each given the right checksum.
  struct Case {
    const char* what;
    std::vector<uint8_t> record;
  };
  // The first byte holds the kind in its low five bits and the flags above them; << binds before
  // |, so just the flags are shifted. Text is preceded by its length, which counts the zero after
  // a path: 7 covers "../a", its zero and two bytes of content. Nine typed characters are one more
  // than the eight that Session writes and reads back.
  Case cases[] = {
      {"an unknown kind", {RECORD_KIND_COUNT}},
      {"a peek from nowhere", {RECORD_PEEK | RecordPeekReturned << 5, 9, 0, 0, 0, 0, 0, 0, 0}},
      {"typed characters without a message", {RECORD_PEEK | RecordPeekTyped << 5}},
      {"nine typed characters",
       {RECORD_PEEK | (RecordPeekReturned | RecordPeekTyped) << 5, 2, 0, 0, 0, 0, 0, 0, 0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"a joystick with nine axes", {RECORD_JOYSTICK_MADE, 0, 9}},
      {"a joystick call of a fourth kind", {RECORD_JOYSTICK_CALL | 3 << 5, 0}},
      {"a joystick without names", {RECORD_JOYSTICK_FOUND, 0x14, 3, 1, 2, 3}},
      {"a number of eleven bytes", {RECORD_MESSAGE_BOX, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}},
      {"a result past 32 bits", {RECORD_MESSAGE_BOX, 0x80, 0x80, 0x80, 0x80, 0x20}},
      {"a frame with flags", {RECORD_FRAME | 1 << 5}},
      {"a saved file above its folder", {RECORD_SAVED_FILE | 1 << 5, 7, '.', '.', '/', 'a', 0, 'x', 'y'}},
      {"a saved file at an absolute path", {RECORD_SAVED_FILE, 3, '/', 'a', 0}},
      {"a saved file without a path", {RECORD_SAVED_FILE, 1, 0}},
      {"content of a file that was not there", {RECORD_SAVED_FILE, 3, 'a', 0, 'x'}},
  };
  for (const Case& c : cases) {
    RecordingHeader header;
    std::vector<uint8_t> file = RecordingWriter::HeaderBytes(header);
    // The checksum starts here, after the header, and takes in the end record too.
    size_t first = file.size();
    file.insert(file.end(), c.record.begin(), c.record.end());
    file.push_back(RECORD_END);
    file.push_back(1);
    // Started from all ones and inverted at the end, then stored low byte first: 0x12345678 goes
    // out as 78 56 34 12.
    uint32_t crc = ~RecordingCrc(0xFFFFFFFFu, file.data() + first, file.size() - first);
    for (int i = 0; i < 4; i++) file.push_back((uint8_t)(crc >> (8 * i)));
    std::string error;
    EXPECT_FALSE(Opens(file, &error)) << c.what;
    // As the checksum is right, the refusal has to come from the record's own content.
    EXPECT_NE(std::string::npos, error.find("damaged")) << c.what << ": " << error;
  }
}

}  // namespace

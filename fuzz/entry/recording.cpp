// Fuzz entry of the recording reader: any bytes are refused whole or read whole, and what it
// accepts reads back the same when written again.
#include "fuzz/entry/fuzz_entry.h"
#include "replay/recording_file.h"

namespace {

// Round-trips a recording through both halves of its format code. Records read from the input are
// kept in a vector, written again behind the bytes of the same header, and compared field by field
// with what a second reader returns. The comparison is between records, not with the input's
// bytes. The seed builder writes in the same order: header bytes first, then writer.out, copied
// only after Finish.
bool SameRecord(const Record& a, const Record& b) {
  if (a.kind != b.kind || a.flags != b.flags || a.bytes != b.bytes) return false;
  for (int i = 0; i < 8; i++)
    if (a.v[i] != b.v[i]) return false;
  return true;
}

}  // namespace

int FuzzRecording(const uint8_t* data, size_t size) {
  RecordingReader reader;
  std::string error;
  if (!reader.Open(data, size, &error)) return error.empty() ? 1 : 0;  // a refusal says why
  std::vector<Record> records;
  Record r;
  while (reader.Next(&r)) records.push_back(r);
  // The loop ends on the Next that returns false, and r is read after that. The check therefore
  // depends on that last call leaving the end record's kind in r, though the record itself is not
  // pushed.
  if (r.kind != RECORD_END) return 2;  // an accepted file reads to its end
  if (records.size() != reader.RecordCount()) return 3;

  std::vector<uint8_t> again = RecordingWriter::HeaderBytes(reader.Header());
  RecordingWriter writer;
  for (const Record& each : records) writer.Append(each);
  writer.Finish();
  again.insert(again.end(), writer.out.begin(), writer.out.end());
  RecordingReader second;
  if (!second.Open(again.data(), again.size(), &error)) return 4;  // what it read, it can write
  for (const Record& each : records)
    if (!second.Next(&r) || !SameRecord(each, r)) return 5;
  return 0;
}

// A small recording with every kind of record, the seed of the target's corpus.
std::vector<uint8_t> RecordingSeed() {
  RecordingHeader header;
  header.framework = "0.1.0";
  header.width = 800;
  header.height = 600;
  header.bits = 16;
  std::vector<uint8_t> file = RecordingWriter::HeaderBytes(header);
  RecordingWriter writer;
  // Values fill v from index 0 with no bound check, so a call must not pass more than v holds; the
  // RECORD_PEEK one below passes eight.
  auto add = [&](uint8_t kind, std::initializer_list<int64_t> values, uint8_t flags = 0, std::string bytes = "") {
    Record rec;
    rec.kind = kind;
    rec.flags = flags;
    int i = 0;
    for (int64_t v : values) rec.v[i++] = v;
    rec.bytes = bytes;
    writer.Append(rec);
  };
  add(RECORD_SCREEN_MODE, {800, 600, 16});
  add(RECORD_JOYSTICK_FOUND, {0x14}, 0, std::string(32, '\x01') + "pad" + std::string(1, '\0') + "Pad");
  add(RECORD_JOYSTICK_MADE, {0, 2});
  add(RECORD_JOYSTICKS_END, {0});
  add(RECORD_JOYSTICK_CALL, {0}, 0);
  for (int frame = 0; frame < 3; frame++) {
    add(RECORD_PEEK, {}, RecordPeekRemoved);
    add(RECORD_PEEK, {0x10010, 0x100, 0x25, 0x14B0001, 1000 + frame, 5, 6, PEEK_FROM_INPUT},
        RecordPeekReturned | RecordPeekRemoved | RecordPeekTyped, "a");
    add(RECORD_ACTIVATION, {0x10010}, 1);
    add(RECORD_TICK_COUNT, {1000 + 10 * frame});
    add(RECORD_TIME_GET_TIME, {1003 + 10 * frame});
    add(RECORD_KEY_STATE, {0x25, frame ? 0x8000 : 0});
    add(RECORD_JOYSTICK_CALL, {0}, 2);
    add(RECORD_JOYSTICK_STATE, {0}, 0, std::string(80, (char)frame));
    add(RECORD_SOUND_STATUS, {0, 1});
    add(RECORD_SOUND_POSITION, {0, 100, 200});
    add(RECORD_PERFORMANCE_COUNTER, {1, 100000 * frame});
    add(RECORD_FRAME, {});
  }
  add(RECORD_PERFORMANCE_FREQUENCY, {1, 1000000});
  add(RECORD_MESSAGE_BOX, {1});
  add(RECORD_DATA_FOLDER, {0});
  add(RECORD_SAVED_FILE, {}, 3, std::string("game\0", 5));
  // The explicit length keeps the zero byte inside the string: 15 characters of path, the zero and
  // 5 of content make 21. The literal is split because "\01" would be read as a single octal
  // escape.
  add(RECORD_SAVED_FILE, {}, 1, std::string("game/scores.txt\0" "1 2 3", 21));
  add(RECORD_WINDOW_GONE, {0x10010});
  writer.Finish();
  file.insert(file.end(), writer.out.begin(), writer.out.end());
  return file;
}

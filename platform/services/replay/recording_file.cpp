/*
 * Packs records of platform calls into a compact byte stream and reads them back. A stream is a
 * header with its own checksum, the records, an end record with their count, and a CRC. Append and
 * Decode mirror each other: both carry a RecordContext with the last clock reading, message time,
 * counter and joystick state, and store or add differences to it, so records only make sense in
 * the order written. Open decodes the whole stream once to check it; Next then hands the records
 * out from the first. A change of a record's layout has to be made on both sides.
 */
#include "replay/recording_file.h"

#include <string.h>

const uint8_t RecordingMagic[8] = {'V', 'R', 'N', 'L', 'R', 'E', 'C', 0x1A};

namespace {

const size_t MaxFrameworkName = 32;
// A record's first byte holds its kind in the low five bits and three flag bits above them, so
// kinds must stay below 32.
const uint8_t KindMask = 0x1F;
const int FlagShift = 5;
const uint8_t ClockInFlags = 7;   // flags 0..6: the clock moved on by so many milliseconds
const size_t MaxTyped = 8;
// An upper bound for the length field only; Decode's own checks are tighter and pass at most 32 +
// 259 + 1 + 259 = 551 bytes.
const size_t MaxJoystickBytes = 32 + 260 + 1 + 260;
const int JoystickWords = (int)(JoystickStateBytes / 4);

// Indexed by the record kind, so the order here must follow the enumeration's.
const char* const CallNames[RECORD_KIND_COUNT] = {
    "the end of the recording",
    "a presented frame",
    "GetTickCount",
    "timeGetTime",
    "GetAsyncKeyState",
    "PeekMessageA",
    "a window's activation",
    "a window's destruction by the host",
    "IDirectInput7A::EnumDevices (a joystick)",
    "IDirectInput7A::EnumDevices (its end)",
    "IDirectInput7A::CreateDeviceEx",
    "an IDirectInputDevice7A call",
    "IDirectInputDevice7A::GetDeviceState",
    "IDirectSoundBuffer::GetStatus",
    "IDirectSoundBuffer::GetCurrentPosition",
    "IDirectDraw7::SetDisplayMode",
    "MessageBoxA",
    "QueryPerformanceCounter",
    "QueryPerformanceFrequency",
    "SHGetFolderPathA",
    "CreateFileA (a saved file)",
};

// The top byte is widened to unsigned first, since shifting it by 24 as an int could run into the
// sign bit.
uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; i++) out.push_back((uint8_t)(v >> (8 * i)));
}

// Folds the sign into the lowest bit so that small negative numbers stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. Without it -1 would take ten bytes.
uint64_t ZigZag(int64_t v) { return ((uint64_t)v << 1) ^ (uint64_t)(v >> 63); }
int64_t UnZigZag(uint64_t v) { return (int64_t)(v >> 1) ^ -(int64_t)(v & 1); }

// A cursor over the checked bytes: every read fails past the end or on an overlong number.
struct Cursor {
  const uint8_t* data;
  size_t size;
  size_t at;
  // Lets Decode tell a stream that was cut off from one whose bytes are wrong.
  bool ended = false;  // a read went past the end
  bool Byte(uint8_t* b) {
    if (at >= size) {
      ended = true;
      return false;
    }
    *b = data[at++];
    return true;
  }
  // Seven bits a byte, lowest first, the top bit saying that more follow: 0xAC 0x02 gives 0x2C +
  // (2 << 7) = 300. *v is written only on success.
  bool Varint(uint64_t* v) {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      uint8_t b;
      if (!Byte(&b)) return false;
      // Nine bytes already carry 63 bits, so the tenth may add just one, and no eleventh may
      // follow.
      if (shift == 63 && b > 1) return false;  // past 64 bits
      value |= (uint64_t)(b & 0x7F) << shift;
      if ((b & 0x80) == 0) {
        *v = value;
        return true;
      }
    }
    return false;
  }
  // With a max of UINT64_MAX every value passes and the same 64 bits land in the signed field, so
  // large ones read as negative.
  bool Unsigned(int64_t* v, uint64_t max) {
    uint64_t u;
    if (!Varint(&u) || u > max) return false;
    *v = (int64_t)u;
    return true;
  }
  bool Signed(int64_t* v, int64_t min, int64_t max) {
    uint64_t u;
    if (!Varint(&u)) return false;
    int64_t s = UnZigZag(u);
    if (s < min || s > max) return false;
    *v = s;
    return true;
  }
  bool Bytes(std::string* s, size_t n) {
    // Compared as a remainder, because at + n could wrap round; this relies on at never passing
    // size.
    if (n > size - at) {
      ended = true;
      return false;
    }
    s->assign((const char*)data + at, n);
    at += n;
    return true;
  }
};

const int64_t Int32Min = -2147483647LL - 1, Int32Max = 2147483647LL;
const uint64_t Uint32Max = 0xFFFFFFFFull;

}  // namespace

const char* RecordCallName(uint8_t kind) { return kind < RECORD_KIND_COUNT ? CallNames[kind] : "an unknown call"; }

// The usual reflected CRC-32, one bit at a time, without the inversions: callers start from
// 0xFFFFFFFF and complement the result. That lets the writer carry the raw value on from byte to
// byte.
uint32_t RecordingCrc(uint32_t crc, const uint8_t* data, size_t size) {
  for (size_t i = 0; i < size; i++) {
    crc ^= data[i];
    // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; k++) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return crc;
}

std::vector<uint8_t> RecordingWriter::HeaderBytes(const RecordingHeader& header) {
  std::vector<uint8_t> out(RecordingMagic, RecordingMagic + 8);
  out.push_back((uint8_t)(RecordingFormatVersion & 0xFF));
  out.push_back((uint8_t)(RecordingFormatVersion >> 8));
  // Cut to the length that Open accepts; a longer name would make the header unreadable.
  size_t n = header.framework.size() < MaxFrameworkName ? header.framework.size() : MaxFrameworkName;
  out.push_back((uint8_t)n);
  out.insert(out.end(), header.framework.begin(), header.framework.begin() + (long)n);
  PutLe32(out, header.width);
  PutLe32(out, header.height);
  PutLe32(out, header.bits);
  // Covers all the header bytes before it, the signature included; the records have a separate
  // checksum.
  PutLe32(out, ~RecordingCrc(0xFFFFFFFFu, out.data(), out.size()));
  return out;
}

// Record bytes must go through here, or the final checksum would not match them.
void RecordingWriter::Put(uint8_t b) {
  out.push_back(b);
  crc_ = RecordingCrc(crc_, &b, 1);
}

void RecordingWriter::PutVarint(uint64_t v) {
  while (v >= 0x80) {
    Put((uint8_t)(v | 0x80));
    v >>= 7;
  }
  Put((uint8_t)v);
}

void RecordingWriter::PutSigned(int64_t v) { PutVarint(ZigZag(v)); }

// Writes one record and updates the context just as Decode will on reading it. Clock and key
// records use the flag bits for their own data and return early; the others store the caller's
// flags as given.
void RecordingWriter::Append(const Record& r) {
  RecordContext& c = context_;
  uint8_t flags = r.flags & 7;
  count_++;
  switch (r.kind) {
    case RECORD_TICK_COUNT:
    case RECORD_TIME_GET_TIME: {
      // The 32-bit subtraction survives the clock's wrap: from 0xFFFFFFFE to 3 is 5. Both clock
      // calls share one last reading, so a reading of either is stored relative to whichever came
      // before.
      int64_t delta = (int32_t)((uint32_t)r.v[0] - c.milliseconds);
      c.milliseconds = (uint32_t)r.v[0];
      // A step of 0 to 6 ms fits in the flags and the whole record is one byte; a longer or
      // backward step is marked with 7 and follows as a signed number.
      if (delta >= 0 && delta < ClockInFlags) {
        Put((uint8_t)(r.kind | delta << FlagShift));
      } else {
        Put((uint8_t)(r.kind | ClockInFlags << FlagShift));
        PutSigned(delta);
      }
      return;
    }
    case RECORD_KEY_STATE: {
      uint16_t result = (uint16_t)r.v[1];
      // The caller's flags are replaced: 0x8000 and 0x0001 get a bit each, and the third says that
      // other bits are set and the full result follows. A result of 0x8001 gives flags 3 and needs
      // only the key byte after them.
      flags = (result & 0x8000 ? 1 : 0) | (result & 0x0001 ? 2 : 0) | (result & 0x7FFE ? 4 : 0);
      Put((uint8_t)(r.kind | flags << FlagShift));
      Put((uint8_t)r.v[0]);
      if (flags & 4) PutVarint(result);
      return;
    }
    default: break;
  }
  Put((uint8_t)(r.kind | flags << FlagShift));
  switch (r.kind) {
    case RECORD_END: PutVarint(r.v[0]); break;
    case RECORD_FRAME: break;
    case RECORD_PEEK:
      // A call that returned no message is complete in its first byte, and the message time stays
      // as it was.
      if (!(flags & RecordPeekReturned)) break;
      PutVarint((uint64_t)r.v[7]);
      PutVarint((uint64_t)r.v[0]);
      PutVarint((uint32_t)r.v[1]);
      PutVarint((uint64_t)r.v[2]);
      PutSigned(r.v[3]);
      // Stored as a wrapping 32-bit difference from the last recorded message, kept apart from the
      // clock's reading.
      PutSigned((int32_t)((uint32_t)r.v[4] - c.messageTime));
      c.messageTime = (uint32_t)r.v[4];
      PutSigned(r.v[5]);
      PutSigned(r.v[6]);
      if (flags & RecordPeekTyped) {
        size_t n = r.bytes.size() < MaxTyped ? r.bytes.size() : MaxTyped;
        Put((uint8_t)n);
        for (size_t i = 0; i < n; i++) Put((uint8_t)r.bytes[i]);
      }
      break;
    case RECORD_ACTIVATION:
    case RECORD_WINDOW_GONE: PutVarint((uint64_t)r.v[0]); break;
    case RECORD_JOYSTICK_FOUND: {
      PutVarint((uint32_t)r.v[0]);
      size_t n = r.bytes.size() < MaxJoystickBytes ? r.bytes.size() : MaxJoystickBytes;
      PutVarint(n);
      for (size_t i = 0; i < n; i++) Put((uint8_t)r.bytes[i]);
      break;
    }
    case RECORD_JOYSTICKS_END:
    case RECORD_JOYSTICK_CALL:
    case RECORD_MESSAGE_BOX: PutSigned((int32_t)r.v[0]); break;
    case RECORD_JOYSTICK_MADE:
      PutSigned((int32_t)r.v[0]);
      PutVarint((uint64_t)r.v[1] & 0xFF);
      break;
    case RECORD_JOYSTICK_STATE: {
      PutSigned((int32_t)r.v[0]);
      // A failed call carries no state and leaves the remembered one alone, so the next success is
      // compared with the last successful state.
      if (r.v[0] != 0) break;
      // Starts as zeros so that a shorter state is padded rather than read past its end.
      uint8_t state[JoystickStateBytes] = {};
      memcpy(state, r.bytes.data(), r.bytes.size() < JoystickStateBytes ? r.bytes.size() : JoystickStateBytes);
      // One bit for each 4-byte word that differs from the last state; just those words follow,
      // lowest first. An unchanged state costs a single zero byte here.
      uint32_t changed = 0;
      for (int w = 0; w < JoystickWords; w++)
        if (memcmp(state + 4 * w, c.joystick + 4 * w, 4) != 0) changed |= 1u << w;
      PutVarint(changed);
      for (int w = 0; w < JoystickWords; w++)
        if (changed & (1u << w)) PutVarint(Le32(state + 4 * w));
      memcpy(c.joystick, state, JoystickStateBytes);
      break;
    }
    case RECORD_SOUND_STATUS:
      PutSigned((int32_t)r.v[0]);
      PutVarint((uint32_t)r.v[1]);
      break;
    case RECORD_SOUND_POSITION:
      PutSigned((int32_t)r.v[0]);
      PutVarint((uint32_t)r.v[1]);
      PutVarint((uint32_t)r.v[2]);
      break;
    case RECORD_SCREEN_MODE:
      for (int i = 0; i < 3; i++) PutVarint((uint32_t)r.v[i]);
      break;
    case RECORD_PERFORMANCE_COUNTER:
      PutSigned((int32_t)r.v[0]);
      // Subtracted as unsigned, so that a wrap is well defined; Decode undoes it with the matching
      // unsigned addition.
      PutSigned((int64_t)((uint64_t)r.v[1] - c.counter));
      c.counter = (uint64_t)r.v[1];
      break;
    case RECORD_PERFORMANCE_FREQUENCY:
      PutSigned((int32_t)r.v[0]);
      PutVarint((uint64_t)r.v[1]);
      break;
    case RECORD_DATA_FOLDER: PutSigned((int32_t)r.v[0]); break;
    case RECORD_SAVED_FILE: {
      size_t n = r.bytes.size() < MaxSavedPathBytes + 1 + MaxSavedFileBytes ? r.bytes.size()
                                                                             : MaxSavedPathBytes + 1 + MaxSavedFileBytes;
      PutVarint(n);
      for (size_t i = 0; i < n; i++) Put((uint8_t)r.bytes[i]);
      break;
    }
  }
}

// Call once, after the last record: nothing may follow the checksum.
void RecordingWriter::Finish() {
  Record end;
  end.kind = RECORD_END;
  // Read before Append raises the count, so the end record does not count itself, as Open expects.
  end.v[0] = (int64_t)count_;
  Append(end);
  // Written past Put, since the checksum must not cover its own bytes.
  PutLe32(out, ~crc_);
}

// Accepts a recording only after decoding it to its last byte, so damage is reported before any
// record is used. The bytes are not copied: they must outlive the calls of Next. After a failure
// the data pointer is null and Next returns false.
bool RecordingReader::Open(const uint8_t* data, size_t size, std::string* error) {
  data_ = data;
  size_ = size;
  count_ = 0;
  context_ = RecordContext();
  auto fail = [&](const std::string& why) {
    *error = why;
    data_ = nullptr;
    size_ = 0;
    return false;
  };
  if (size < 8 || memcmp(data, RecordingMagic, 8) != 0) return fail("not a recording (no recording's signature)");
  if (size < 11) return fail("truncated in its header");
  uint16_t version = (uint16_t)(data[8] | data[9] << 8);
  // Tested before the rest of the header, so another format is named as such and not taken for
  // damage.
  if (version != RecordingFormatVersion)
    return fail("a recording of format " + std::to_string(version) + ", this program reads format " +
                std::to_string(RecordingFormatVersion));
  size_t n = data[10];
  if (n > MaxFrameworkName) return fail("damaged header (framework version too long)");
  // Signature, version and name length take 11 bytes; three numbers and the checksum take 16 after
  // the name. A name of 5 bytes gives 32, with the width at 16 and the checksum at 28.
  size_t headerSize = 11 + n + 16;
  if (size < headerSize) return fail("truncated in its header");
  if (Le32(data + headerSize - 4) != ~RecordingCrc(0xFFFFFFFFu, data, headerSize - 4))
    return fail("damaged header (checksum)");
  header_.framework.assign((const char*)data + 11, n);
  header_.width = Le32(data + 11 + n);
  header_.height = Le32(data + 15 + n);
  header_.bits = Le32(data + 19 + n);
  first_ = headerSize;

  // Every record, then the end record, the checksum and nothing after.
  size_t at = first_;
  // The trial pass has its own context, leaving context_ at its starting values for Next.
  RecordContext context;
  Record r;
  uint64_t count = 0;
  for (;;) {
    if (at >= size) return fail("truncated after " + std::to_string(count) + " records (no end record)");
    size_t start = at;
    std::string why;
    if (!Decode(&at, &context, &r, &why)) {
      if (why == "truncated") return fail("truncated in record " + std::to_string(count) + " (no end record)");
      return fail("damaged at byte " + std::to_string(start) + " (record " + std::to_string(count) + ": " + why + ")");
    }
    if (r.kind == RECORD_END) break;
    count++;
  }
  // Catches records lost or added even where each one that remains decodes well.
  if ((uint64_t)r.v[0] != count) return fail("damaged (its end counts another number of records)");
  if (size - at < 4) return fail("truncated in its checksum");
  if (size - at > 4) return fail("damaged (bytes after its end)");
  // From the first record through the end record; the header has its own checksum.
  if (Le32(data + at) != ~RecordingCrc(0xFFFFFFFFu, data + first_, at - first_))
    return fail("damaged (the records' checksum does not match)");
  count_ = count;
  next_ = first_;
  return true;
}

bool RecordingReader::Next(Record* r) {
  if (data_ == nullptr) return false;
  std::string ignored;
  if (!Decode(&next_, &context_, r, &ignored)) return false;  // not after a successful Open
  return r->kind != RECORD_END;
}

// Reads the record at *at, moving *at past it only on success, though the context may already have
// changed by a later failure. The position and context come from the caller, so Open and Next can
// each run their own pass.
bool RecordingReader::Decode(size_t* at, RecordContext* context, Record* r, std::string* error) const {
  Cursor in{data_, size_, *at};
  RecordContext& c = *context;
  *r = Record();
  uint8_t first;
  if (!in.Byte(&first)) {
    *error = "truncated";
    return false;
  }
  r->kind = first & KindMask;
  r->flags = first >> FlagShift;
  // Running out of bytes wins over the field's own message; Open compares this exact word to
  // report a cut-off recording.
  auto bad = [&](const char* why) {
    *error = in.ended ? "truncated" : why;
    return false;
  };
  int64_t v;
  switch (r->kind) {
    case RECORD_END:
      if (r->flags || !in.Unsigned(&r->v[0], UINT64_MAX >> 1)) return bad("end record");
      break;
    case RECORD_FRAME:
      if (r->flags) return bad("frame record");
      break;
    case RECORD_TICK_COUNT:
    case RECORD_TIME_GET_TIME:
      if (r->flags < ClockInFlags) {
        v = r->flags;
      } else if (!in.Signed(&v, Int32Min, Int32Max)) {
        return bad("clock reading");
      }
      // The flags held the time step and mean nothing to the caller.
      r->flags = 0;
      c.milliseconds += (uint32_t)v;
      r->v[0] = c.milliseconds;
      break;
    case RECORD_KEY_STATE: {
      uint8_t key;
      if (!in.Byte(&key)) return bad("key state");
      r->v[0] = key;
      int64_t result = (r->flags & 1 ? 0x8000 : 0) | (r->flags & 2 ? 1 : 0);
      if (r->flags & 4) {
        if (!in.Unsigned(&result, 0xFFFF)) return bad("key state");
        // The full form is taken only where Append would have used it: some middle bit set, and
        // both flag copies agreeing with the result.
        if (!(result & 0x7FFE) || ((result & 0x8000) != 0) != ((r->flags & 1) != 0) ||
            ((result & 1) != 0) != ((r->flags & 2) != 0))
          return bad("key state");
      }
      r->v[1] = result;
      r->flags = 0;
      break;
    }
    case RECORD_PEEK: {
      if (!(r->flags & RecordPeekReturned)) {
        if (r->flags & RecordPeekTyped) return bad("message");
        break;
      }
      int64_t delta;
      if (!in.Unsigned(&r->v[7], PEEK_FROM_TIMER) || !in.Unsigned(&r->v[0], UINT64_MAX) ||
          !in.Unsigned(&r->v[1], Uint32Max) || !in.Unsigned(&r->v[2], UINT64_MAX) ||
          !in.Signed(&r->v[3], INT64_MIN, INT64_MAX) || !in.Signed(&delta, Int32Min, Int32Max) ||
          !in.Signed(&r->v[5], Int32Min, Int32Max) || !in.Signed(&r->v[6], Int32Min, Int32Max))
        return bad("message");
      c.messageTime += (uint32_t)delta;
      r->v[4] = c.messageTime;
      if (r->flags & RecordPeekTyped) {
        uint8_t n;
        if (!in.Byte(&n) || n > MaxTyped || !in.Bytes(&r->bytes, n)) return bad("typed characters");
      }
      break;
    }
    case RECORD_ACTIVATION:
      if (r->flags > 1 || !in.Unsigned(&r->v[0], UINT64_MAX >> 1)) return bad("activation");
      break;
    case RECORD_WINDOW_GONE:
      if (r->flags || !in.Unsigned(&r->v[0], UINT64_MAX >> 1)) return bad("window");
      break;
    case RECORD_JOYSTICK_FOUND: {
      int64_t n;
      if (r->flags || !in.Unsigned(&r->v[0], Uint32Max) || !in.Unsigned(&n, MaxJoystickBytes) ||
          !in.Bytes(&r->bytes, (size_t)n))
        return bad("joystick");
      // Two GUIDs, then two names of at most 259 characters, split by the one zero byte.
      size_t zero = r->bytes.find('\0', 32);
      // At least 33 bytes: two GUIDs and the separator, with both names empty. The search starts
      // at 32 because a GUID may itself contain zeros.
      if (r->bytes.size() < 33 || zero == std::string::npos || zero - 32 > 259 ||
          r->bytes.size() - zero - 1 > 259 || r->bytes.find('\0', zero + 1) != std::string::npos)
        return bad("joystick");
      break;
    }
    case RECORD_JOYSTICKS_END:
    case RECORD_MESSAGE_BOX:
      if (r->flags || !in.Signed(&r->v[0], Int32Min, Int32Max)) return bad("result");
      break;
    case RECORD_JOYSTICK_CALL:
      if (r->flags > 2 || !in.Signed(&r->v[0], Int32Min, Int32Max)) return bad("joystick call");
      break;
    case RECORD_JOYSTICK_MADE:
      if (r->flags || !in.Signed(&r->v[0], Int32Min, Int32Max) || !in.Unsigned(&r->v[1], 8))
        return bad("joystick device");
      break;
    case RECORD_JOYSTICK_STATE: {
      if (r->flags || !in.Signed(&r->v[0], Int32Min, Int32Max)) return bad("joystick state");
      if (r->v[0] != 0) break;
      int64_t changed;
      // The mask may name only words that exist, which keeps the writes below inside the context's
      // state; the shift needs fewer than 32 words.
      if (!in.Unsigned(&changed, (1u << JoystickWords) - 1)) return bad("joystick state");
      for (int w = 0; w < JoystickWords; w++) {
        if (!(changed & (1 << w))) continue;
        int64_t word;
        if (!in.Unsigned(&word, Uint32Max)) return bad("joystick state");
        for (int i = 0; i < 4; i++) c.joystick[4 * w + i] = (uint8_t)(word >> (8 * i));
      }
      // The caller gets the whole state, with unchanged words taken from earlier records.
      r->bytes.assign((const char*)c.joystick, JoystickStateBytes);
      break;
    }
    case RECORD_SOUND_STATUS:
      if (r->flags || !in.Signed(&r->v[0], Int32Min, Int32Max) || !in.Unsigned(&r->v[1], Uint32Max))
        return bad("sound status");
      break;
    case RECORD_SOUND_POSITION:
      if (r->flags || !in.Signed(&r->v[0], Int32Min, Int32Max) || !in.Unsigned(&r->v[1], Uint32Max) ||
          !in.Unsigned(&r->v[2], Uint32Max))
        return bad("sound position");
      break;
    case RECORD_SCREEN_MODE:
      for (int i = 0; i < 3; i++)
        if (r->flags || !in.Unsigned(&r->v[i], Uint32Max)) return bad("screen mode");
      break;
    case RECORD_PERFORMANCE_COUNTER: {
      int64_t delta;
      if (r->flags || !in.Signed(&r->v[0], Int32Min, Int32Max) || !in.Signed(&delta, INT64_MIN, INT64_MAX))
        return bad("performance counter");
      c.counter += (uint64_t)delta;
      r->v[1] = (int64_t)c.counter;
      break;
    }
    case RECORD_PERFORMANCE_FREQUENCY:
      if (r->flags || !in.Signed(&r->v[0], Int32Min, Int32Max) || !in.Unsigned(&r->v[1], INT64_MAX))
        return bad("performance frequency");
      break;
    case RECORD_DATA_FOLDER:
      if (r->flags || !in.Signed(&r->v[0], Int32Min, Int32Max)) return bad("data folder");
      break;
    case RECORD_SAVED_FILE: {
      int64_t n;
      if (r->flags > 3 || !in.Unsigned(&n, MaxSavedPathBytes + 1 + MaxSavedFileBytes) || !in.Bytes(&r->bytes, (size_t)n))
        return bad("saved file");
      // A relative path of at most 259 characters, without "." or ".." parts, then its zero.
      size_t zero = r->bytes.find('\0');
      // The first zero ends the path; later ones belong to the contents. Only flags of 1 may carry
      // contents, so with other values the zero must be the last byte.
      if (zero == std::string::npos || zero == 0 || zero > MaxSavedPathBytes || r->bytes.size() - zero - 1 > MaxSavedFileBytes ||
          (r->flags != 1 && r->bytes.size() != zero + 1))
        return bad("saved file");
      // With a slash at both ends, one search also finds the first and last parts: ".." becomes
      // "/../", and an absolute "/a" becomes "//a/" and is refused. A name such as "..a" still
      // passes.
      std::string path = "/" + r->bytes.substr(0, zero) + "/";
      if (path.find("//") != std::string::npos || path.find("/./") != std::string::npos ||
          path.find("/../") != std::string::npos || path.find('\\') != std::string::npos)
        return bad("saved file");
      break;
    }
    default: return bad("unknown kind of record");
  }
  *at = in.at;
  return true;
}

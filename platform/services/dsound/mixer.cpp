#include "dsound/mixer.h"

#include <string.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "dsound/buffer_object.h"
#include "host/host_audio.h"
#include "win32/clocks.h"

namespace {

struct MixerState {
  std::mutex lock;
  std::vector<DsoundBuffer*> buffers;
  int users = 0;        // device objects alive
  bool device = false;  // an audio device pulls the mix
  bool driven = false;  // tests pull the mix
  // Without a device: the tick clock's time since the output opened, and the frames it
  // stands for that the buffers have been moved on by.
  DWORD lastTick = 0;
  unsigned long long elapsedMs = 0;
  unsigned long long framesMixed = 0;
  unsigned long long framesResampled = 0;  // output frames made by the converters, ever

  // A program that ends without releasing its device object must stop the audio thread
  // before the state it reads goes away.
  ~MixerState() {
    if (device) HostCloseAudioOutput();
  }
};

MixerState Mixer;

const int ChunkFrames = 512;

// Hands the converter enough source frames for about `outFrames` output frames; false when
// a once-played buffer has nothing left to give.
bool FeedBuffer(DsoundBuffer* b, int outFrames) {
  if (b->position >= b->playableBytes) {
    if (!b->looping) return false;
    b->position = 0;
  }
  unsigned long long frames = (unsigned long long)outFrames * b->frequency / MixerRate + 64;
  DWORD bytes = (DWORD)std::min<unsigned long long>(frames * b->blockAlign, b->playableBytes - b->position);
  if (!HostConverterPut(b->converter, b->samples + b->position, (int)bytes)) {
    b->playing = false;  // out of memory: the sound stops rather than stalls the mix
    return true;
  }
  // Each put stops at the end of the buffer, so a sound that stops looping ends there.
  b->position += bytes;
  return true;
}

void EndPlay(DsoundBuffer* b) {
  b->playing = false;
  b->position = 0;
  b->flushed = false;
  HostConverterClear(b->converter);
}

void FlushOnce(DsoundBuffer* b) {
  if (b->flushed) return;
  HostConverterFlush(b->converter);
  b->flushed = true;
}

// Adds up to `frames` frames of one buffer to the mix. A once-played buffer ends with its
// last frame, and starts from its beginning when played again.
void MixBuffer(DsoundBuffer* b, float* mix, int frames) {
  float chunk[2 * ChunkFrames];
  int done = 0;
  while (done < frames && b->playing) {
    int got = HostConverterGet(b->converter, chunk, std::min(frames - done, ChunkFrames));
    if (got > 0) {
      float* out = mix + 2 * done;
      for (int i = 0; i < got; i++) {
        out[2 * i] += chunk[2 * i] * b->gainLeft;
        out[2 * i + 1] += chunk[2 * i + 1] * b->gainRight;
      }
      done += got;
      Mixer.framesResampled += (unsigned long long)got;
    } else if (!FeedBuffer(b, frames - done)) {
      if (b->flushed)
        EndPlay(b);
      else
        FlushOnce(b);
    }
  }
  if (b->playing && !b->looping && b->position >= b->playableBytes) {
    FlushOnce(b);
    if (HostConverterAvailable(b->converter) == 0) EndPlay(b);
  }
}

bool Audible(const DsoundBuffer* b) { return b->playing && b->locks == 0 && b->device != nullptr; }

void MixFrames(float* out, int frames) {
  memset(out, 0, sizeof(float) * 2 * (size_t)frames);
  for (DsoundBuffer* b : Mixer.buffers)
    if (Audible(b)) MixBuffer(b, out, frames);
  for (int i = 0; i < 2 * frames; i++) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void PullFromDevice(float* out, int frames) {
  std::lock_guard<std::mutex> hold(Mixer.lock);
  if (Mixer.driven)
    memset(out, 0, sizeof(float) * 2 * (size_t)frames);
  else
    MixFrames(out, frames);
}

// Moves a buffer on by `frames` output frames at its frequency, as the mix would play it: a
// looping buffer wraps around, a once-played one ends with its last frame. The parts of an
// output frame left over are kept for the next move, so short steps add up exactly.
void AdvanceBuffer(DsoundBuffer* b, unsigned long long frames) {
  unsigned long long total = b->playableBytes / b->blockAlign;
  unsigned long long scaled = frames * b->frequency + b->silentRemainder;
  unsigned long long played = b->position / b->blockAlign + scaled / MixerRate;
  b->silentRemainder = scaled % MixerRate;
  b->flushed = false;
  HostConverterClear(b->converter);  // what it held stands for time now gone
  if (played >= total && !b->looping) {
    EndPlay(b);
    b->silentRemainder = 0;
    return;
  }
  b->position = (DWORD)(played % total * b->blockAlign);
}

// The silent output: its samples would be thrown away, so instead of mixing the frames that
// the elapsed time stands for it moves each playing buffer on by them. A long pause costs no
// more than a short one.
void CatchUpWithClock() {
  if (Mixer.device || Mixer.driven || Mixer.users == 0) return;
  DWORD now = GetTickCount();
  Mixer.elapsedMs += (DWORD)(now - Mixer.lastTick);
  Mixer.lastTick = now;
  unsigned long long target = Mixer.elapsedMs * MixerRate / 1000;
  unsigned long long frames = target - Mixer.framesMixed;
  Mixer.framesMixed = target;
  if (frames == 0) return;
  for (DsoundBuffer* b : Mixer.buffers)
    if (Audible(b)) AdvanceBuffer(b, frames);
}

}  // namespace

void MixerAttach() {
  if (Mixer.users++ > 0) return;
  // Opened outside the lock: the device's thread takes the lock in its first pull.
  bool device = HostOpenAudioOutput(MixerRate, PullFromDevice);
  std::lock_guard<std::mutex> hold(Mixer.lock);
  Mixer.device = device;
  Mixer.lastTick = GetTickCount();
  Mixer.elapsedMs = 0;
  Mixer.framesMixed = 0;
}

void MixerDetach() {
  if (Mixer.users == 0 || --Mixer.users > 0) return;
  HostCloseAudioOutput();  // outside the lock, which the device's last pull may still want
  std::lock_guard<std::mutex> hold(Mixer.lock);
  Mixer.device = false;
}

MixerSection::MixerSection() {
  Mixer.lock.lock();
  CatchUpWithClock();
}

MixerSection::~MixerSection() { Mixer.lock.unlock(); }

void MixerAdd(DsoundBuffer* buffer) { Mixer.buffers.push_back(buffer); }

void MixerRemove(DsoundBuffer* buffer) {
  Mixer.buffers.erase(std::remove(Mixer.buffers.begin(), Mixer.buffers.end(), buffer), Mixer.buffers.end());
}

void MixerForget(DsoundDevice* device) {
  for (DsoundBuffer* b : Mixer.buffers) {
    if (b->device != device) continue;
    b->device = nullptr;
    b->playing = false;
  }
  Mixer.buffers.erase(std::remove_if(Mixer.buffers.begin(), Mixer.buffers.end(),
                                     [](DsoundBuffer* b) { return b->device == nullptr; }),
                      Mixer.buffers.end());
}

void MixerDriveByTests(bool driven) {
  std::lock_guard<std::mutex> hold(Mixer.lock);
  if (Mixer.driven && !driven) {
    Mixer.lastTick = GetTickCount();
    Mixer.framesMixed = Mixer.elapsedMs * MixerRate / 1000;
  }
  Mixer.driven = driven;
}

void MixerPull(float* out, int frames) {
  std::lock_guard<std::mutex> hold(Mixer.lock);
  MixFrames(out, frames);
}

bool MixerHasDevice() {
  std::lock_guard<std::mutex> hold(Mixer.lock);
  return Mixer.device;
}

unsigned long long MixerResampledFrames() {
  std::lock_guard<std::mutex> hold(Mixer.lock);
  return Mixer.framesResampled;
}

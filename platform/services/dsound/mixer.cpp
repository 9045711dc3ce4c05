#include "dsound/mixer.h"

#include <string.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "dsound/dsound_objects.h"
#include "dsound/dsound_state.h"
#include "host/host_audio.h"
#include "seam_points.h"
#include "win32/layer_clock.h"

namespace {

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
  if (!PutSamples(b->converter.get(), b->samples.get() + b->position, (int)bytes)) {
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
  ClearSamples(b->converter.get());
}

void FlushOnce(DsoundBuffer* b) {
  if (b->flushed) return;
  FlushSamples(b->converter.get());
  b->flushed = true;
}

// Adds up to `frames` frames of one buffer to the mix. A once-played buffer ends with its
// last frame, and starts from its beginning when played again.
void MixBuffer(DsoundBuffer* b, float* mix, int frames, unsigned long long* resampled) {
  float chunk[2 * ChunkFrames];
  int done = 0;
  while (done < frames && b->playing) {
    int got = TakeFrames(b->converter.get(), chunk, std::min(frames - done, ChunkFrames));
    if (got > 0) {
      float* out = mix + 2 * done;
      for (int i = 0; i < got; i++) {
        out[2 * i] += chunk[2 * i] * b->gainLeft;
        out[2 * i + 1] += chunk[2 * i + 1] * b->gainRight;
      }
      done += got;
      *resampled += (unsigned long long)got;
    } else if (!FeedBuffer(b, frames - done)) {
      if (b->flushed)
        EndPlay(b);
      else
        FlushOnce(b);
    }
  }
  if (b->playing && !b->looping && b->position >= b->playableBytes) {
    FlushOnce(b);
    if (FramesReady(b->converter.get()) == 0) EndPlay(b);
  }
}

bool Audible(const DsoundBuffer* b) { return b->playing && b->locks == 0 && b->device != nullptr; }

void MixFrames(DsoundState& dsound, float* out, int frames) {
  memset(out, 0, sizeof(float) * 2 * (size_t)frames);
  dsound.buffers.ForEach([&dsound, out, frames](DsoundBuffer* b) {
    if (Audible(b)) MixBuffer(b, out, frames, &dsound.framesResampled);
  });
  for (int i = 0; i < 2 * frames; i++) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// On the host's audio thread, which runs only while the state does.
void PullFromDevice(float* out, int frames) {
  DsoundState& dsound = *DsoundIfStarted();
  std::lock_guard<std::mutex> hold(dsound.lock);
  if (dsound.driven)
    memset(out, 0, sizeof(float) * 2 * (size_t)frames);
  else
    MixFrames(dsound, out, frames);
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
  ClearSamples(b->converter.get());  // what it held stands for time now gone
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
void CatchUpWithClock(DsoundState& dsound) {
  if (dsound.device || dsound.driven || dsound.users == 0) return;
  DWORD now = ReadMilliseconds();
  dsound.elapsedMs += (DWORD)(now - dsound.lastTick);
  dsound.lastTick = now;
  unsigned long long target = dsound.elapsedMs * MixerRate / 1000;
  unsigned long long frames = target - dsound.framesMixed;
  dsound.framesMixed = target;
  if (frames == 0) return;
  dsound.buffers.ForEach([frames](DsoundBuffer* b) {
    if (Audible(b)) AdvanceBuffer(b, frames);
  });
}

// The mix as the test seam sees it (MixerView): pulled as the output would, held from the
// output, and read.
void PullMix(float* out, int frames) {
  DsoundState& dsound = Dsound();
  std::lock_guard<std::mutex> hold(dsound.lock);
  MixFrames(dsound, out, frames);
}

// Held, the output stops advancing the mix; given back, a silent output counts its time from
// then on.
void HoldFromOutput(bool driven) {
  DsoundState& dsound = Dsound();
  std::lock_guard<std::mutex> hold(dsound.lock);
  if (dsound.driven && !driven) {
    dsound.lastTick = ReadMilliseconds();
    dsound.framesMixed = dsound.elapsedMs * MixerRate / 1000;
  }
  dsound.driven = driven;
}

bool OutputHasDevice() {
  DsoundState& dsound = Dsound();
  std::lock_guard<std::mutex> hold(dsound.lock);
  return dsound.device;
}

unsigned long long FramesResampled() {
  DsoundState& dsound = Dsound();
  std::lock_guard<std::mutex> hold(dsound.lock);
  return dsound.framesResampled;
}

const SeamMixer MixerView = {PullMix, HoldFromOutput, OutputHasDevice, FramesResampled};

}  // namespace

void MixerAttach() {
  DsoundState& dsound = Dsound();
  if (dsound.users++ > 0) return;
  SeamMixerOpened(&MixerView);
  // Opened outside the lock: the device's thread takes the lock in its first pull.
  bool device = HostOpenAudioOutput(MixerRate, PullFromDevice);
  std::lock_guard<std::mutex> hold(dsound.lock);
  dsound.device = device;
  dsound.lastTick = ReadMilliseconds();
  dsound.elapsedMs = 0;
  dsound.framesMixed = 0;
}

void MixerDetach() {
  DsoundState& dsound = Dsound();
  if (dsound.users == 0 || --dsound.users > 0) return;
  HostCloseAudioOutput();  // outside the lock, which the device's last pull may still want
  std::lock_guard<std::mutex> hold(dsound.lock);
  dsound.device = false;
}

MixerSection::MixerSection() : dsound_(Dsound()) {
  CountLayerCall();  // every buffer call of the program's passes here; the device's thread does not
  dsound_.lock.lock();
  CatchUpWithClock(dsound_);
}

MixerSection::~MixerSection() { dsound_.lock.unlock(); }

void MixerForget(DsoundDevice* device) {
  // The buffers stay until released, but never play again.
  Dsound().buffers.ForEach([device](DsoundBuffer* b) {
    if (b->device != device) return;
    b->device = nullptr;
    b->playing = false;
  });
}

#include "dsound/buffer_gain.h"

#include <math.h>

#include "dsound/buffer_object.h"

namespace {

// Hundredths of a decibel of attenuation as an amplitude factor; the minimum is silence.
float AttenuationGain(LONG hundredths) {
  if (hundredths <= DSBVOLUME_MIN) return 0.0f;
  return powf(10.0f, (float)hundredths / 2000.0f);
}

}  // namespace

// Pan attenuates only the far side: to the right it lowers the left channel, and back.
void UpdateBufferGains(DsoundBuffer* buffer) {
  float volume = AttenuationGain(buffer->volume);
  buffer->gainLeft = volume * (buffer->pan > 0 ? AttenuationGain(-buffer->pan) : 1.0f);
  buffer->gainRight = volume * (buffer->pan < 0 ? AttenuationGain(buffer->pan) : 1.0f);
}

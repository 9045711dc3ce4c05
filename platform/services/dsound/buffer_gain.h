// A buffer's pan and volume as the gains the mixer applies to its left and right channels.
#pragma once

struct DsoundBuffer;

void UpdateBufferGains(DsoundBuffer* buffer);

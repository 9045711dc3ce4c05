// Wave files as the generators write them: 16-bit PCM with the canonical 44-byte header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Samples interleaved by channel, -32768 to 32767.
bool WriteWave16(const std::string& path, int rate, int channels, const std::vector<int16_t>& samples);

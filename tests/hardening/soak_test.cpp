// The soak: 100,000 frames of the scene on the real layer, the clock advancing 1 ms a read so
// the frame's wait ends at once, a screenshot every 10,000 frames, and a sound loaded into a
// slot every 10 frames (10,000 loads, each replacing the slot's buffer after the first 400).
// Resident memory must stay flat. Not part of the default run: script/soak runs it.
#include <gtest/gtest.h>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scene/scene.h"
#include "sound/sound.h"
#include "testing/seam.h"
#include "video/video.h"

namespace {

long ResidentKilobytes() {
  long pages = 0, resident = 0;
  FILE* f = fopen("/proc/self/statm", "r");
  if (f == NULL) return -1;
  if (fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = -1;
  fclose(f);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes the program holds on the heap now (the sanitizer's allocator keeps its own count).
long HeapKilobytes() {
#if defined(__SANITIZE_ADDRESS__)
  return (long)(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  return (long)(mallinfo2().uordblks / 1024);
#endif
}

void WriteWave(const std::string& path, int bits, int samples) {
  std::vector<unsigned char> f(44 + (size_t)samples);
  auto put = [&](size_t at, unsigned v, int n) {
    for (int i = 0; i < n; i++) f[at + i] = (unsigned char)(v >> (8 * i));
  };
  memcpy(&f[0], "RIFF", 4);
  put(4, 36 + samples, 4);
  memcpy(&f[8], "WAVEfmt ", 8);
  put(16, 16, 4);
  put(20, 1, 2);
  put(22, 1, 2);
  put(24, 22050, 4);
  put(28, 22050 * bits / 8, 4);
  put(32, bits / 8, 2);
  put(34, bits, 2);
  memcpy(&f[36], "data", 4);
  put(40, samples, 4);
  for (int i = 0; i < samples; i++) f[44 + i] = (unsigned char)(i * 7);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), (std::streamsize)f.size());
}

TEST(Soak, DISABLED_HundredThousandFramesAndTenThousandSoundLoadsKeepMemoryFlat) {
  char name[] = "/tmp/soak_XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  std::string dir = name;
  std::filesystem::copy(std::string(GAME_SOURCE_DIR) + "/data", dir + "/data");
  ASSERT_EQ(0, chdir(dir.c_str()));
  WriteWave("a.wav", 8, 4000);
  WriteWave("b.wav", 16, 9000);

  TestRecordMessageBoxes();
  TestSetClock(1000, 1);
  ScreenWidth = 800;
  ScreenHeight = 600;
  AppActive = 1;
  static int soundWindow;  // the sound device wants a window handle; it is never drawn
  ASSERT_TRUE(InitDirectSound(reinterpret_cast<HWND>(&soundWindow)));
  ASSERT_TRUE(InitDirectDraw(NULL, 16));
  InitGame();
  ASSERT_NE(pStarSheet, nullptr);
  ASSERT_NE(pShipSheet, nullptr);

  std::vector<long> resident, heap;
  int loads = 0;
  for (int frame = 1; frame <= 100000; frame++) {
    ASSERT_TRUE(RestoreSurfaces());
    GameFrame();
    if (frame % 10 == 0) {
      int slot = loads % SOUND_SLOTS;
      ASSERT_TRUE(LoadSoundToSlot(slot, loads % 2 ? "b.wav" : "a.wav")) << "load " << loads;
      PlaySlotOnce(0, 0, slot);
      loads++;
    }
    if (frame % 10000 == 0) {
      ASSERT_TRUE(SaveScreenBitmap(0, 0, ScreenWidth, ScreenHeight, pScreen, "screen.bmp"));
      resident.push_back(ResidentKilobytes());
      heap.push_back(HeapKilobytes());
      printf("frame %6d: %5d sound loads, resident %ld KB, heap in use %ld KB\n", frame, loads, resident.back(),
             heap.back());
    }
  }
  EXPECT_EQ(loads, 10000);
  EXPECT_TRUE(TestMessageBoxes().empty());
  EXPECT_EQ(std::filesystem::file_size("screen.bmp"), 960054u);
  // Flat: after the first checkpoint (every slot filled, every cache warm) memory may move
  // by allocator noise only, far less than one leaked frame per checkpoint.
  printf("resident memory: first %ld KB, last %ld KB; heap in use: first %ld KB, last %ld KB\n", resident.front(),
         resident.back(), heap.front(), heap.back());
  EXPECT_LT(resident.back() - resident.front(), 2048) << "resident memory grew";
  EXPECT_LT(heap.back() - heap.front(), 1024) << "the heap grew";  // sounds playing hold mix buffers

  ReleaseDirectDraw();
  ReleaseDirectSound();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace

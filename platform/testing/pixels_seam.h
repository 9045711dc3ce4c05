// Test seam for the pixel kernels: the widest code they may pick.
#pragma once

// 0 plain, 1 up to SSSE3, 2 AVX2 as well (where the processor has them).
void TestLimitPixelRowCode(int level);

/*
 * Checks the conversion between Cp1251 and UTF-8 both ways: whole strings to UTF-8, with '?' for
 * an undefined byte, and single characters back, with -1 for no match.
 */
#include <gtest/gtest.h>

#include "win32/host_translation.h"

TEST(CodePage, Cp1251TextBecomesUtf8) {
  EXPECT_EQ(Cp1251ToUtf8("\xCE\xF8\xE8\xE1\xEA\xE0 \xE2 pWave"), "Ошибка в pWave");
  EXPECT_EQ(Cp1251ToUtf8("Brevok"), "Brevok");
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "?");  // the one byte the code page leaves undefined
}

TEST(CodePage, Utf8CharactersMapToTheirCp1251Byte) {
  EXPECT_EQ(Utf8CharToCp1251("A"), 'A');
  EXPECT_EQ(Utf8CharToCp1251("Ж"), 0xC6);
  EXPECT_EQ(Utf8CharToCp1251("ё"), 0xB8);
  EXPECT_EQ(Utf8CharToCp1251("€"), 0x88);
  EXPECT_EQ(Utf8CharToCp1251("日"), -1);
}

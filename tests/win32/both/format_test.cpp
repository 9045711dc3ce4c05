// wsprintfA: the conversions, flags, widths and precisions a game uses, and the cut at the end.
#include <ctype.h>

#include <string>

#include <gtest/gtest.h>

#include "../../support/on_both.h"
#include "platform.h"

namespace {

struct FormatCase {
  const char* format;
  int value;
  const char* expected;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would be
// shown as raw bytes.
inline std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
  return out << '"' << c.format << "\" of " << c.value;
}

class FormatIntegers : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatIntegers, WritesTheDigitsTheSystemExpects) {
  char buffer[100];
  // The result counts the characters written without the terminator, hence the comparison with
  // strlen.
  int n = wsprintfA(buffer, GetParam().format, GetParam().value);
  EXPECT_STREQ(buffer, GetParam().expected);
  EXPECT_EQ(n, (int)strlen(GetParam().expected));
}

// A width is a minimum that counts the sign: "%03d" turns -5 into "-05" but leaves 1234 whole. The
// lowest int is written as a subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Conversions, FormatIntegers,
                         testing::Values(FormatCase{"Fps - %03d", 0, "Fps - 000"},
                                         FormatCase{"Fps - %03d", 62, "Fps - 062"},
                                         FormatCase{"Fps - %03d", 1234, "Fps - 1234"},
                                         FormatCase{"%03d", -5, "-05"}, FormatCase{"%d", -2147483647 - 1, "-2147483648"},
                                         FormatCase{"%5d|", 42, "   42|"}, FormatCase{"%-5d|", 42, "42   |"},
                                         FormatCase{"%u", -1, "4294967295"}, FormatCase{"%x", 255, "ff"},
                                         FormatCase{"%04X", 0xBEE, "0BEE"}, FormatCase{"100%%", 0, "100%"}),
                         [](const testing::TestParamInfo<FormatCase>& info) {
                           // The expected text, letters and digits only, numbered to stay unique.
                           std::string name = std::to_string(info.index) + "_";
                           // Test names may hold only letters, digits and underscores. "   42|"
                           // and "42   |" both shrink to "42", so the index in front keeps them
                           // apart, as 5_42 and 6_42.
                           for (const char* c = info.param.expected; *c; c++)
                             if (isalnum((unsigned char)*c)) name += *c;
                           return name;
                         });

TEST(Format, StringsAndPrecision) {
  char buffer[64];
  wsprintfA(buffer, "%s", "Saturation Error");
  EXPECT_STREQ(buffer, "Saturation Error");
  // The precision cuts "abcdef" to 3 characters, while the widths pad "ab" on the left to 6 and,
  // with the minus flag, "cd" on the right to 4.
  wsprintfA(buffer, "[%.3s][%6s][%-4s]", "abcdef", "ab", "cd");
  EXPECT_STREQ(buffer, "[abc][    ab][cd  ]");
  wsprintfA(buffer, "%c%c", 'o', 'k');
  EXPECT_STREQ(buffer, "ok");
}


// Of the 1500 characters, 1023 are kept and the terminator takes index 1023. The buffer is larger
// than the limit and filled with 'G', so a write past the cut would show at index 1024.
TEST(Format, PlainPointerDestinationIsCutAt1024Bytes) {
  std::vector<char> big(2048, 'G');
  std::string longText(1500, 'y');
  char* destination = big.data();
  int n = wsprintfA(destination, "%s", longText.c_str());
  EXPECT_EQ(big[1023], '\0');
  EXPECT_EQ(big[1024], 'G');
  DIFFERS_UNDER_WINE("it answers 1024 for the 1023 characters it keeps");
  EXPECT_EQ(n, 1023);
}

}  // namespace

// Code-page conversions through the C library's iconv.
#include <errno.h>
#include <iconv.h>
#include <string.h>

#include "win32/host_translation.h"

namespace {

std::string Convert(const char* to, const char* from, const char* text, size_t length) {
  std::string result;
  iconv_t cd = iconv_open(to, from);
  if (cd == (iconv_t)-1) return result;
  char* in = const_cast<char*>(text);
  size_t inLeft = length;
  char chunk[256];
  while (inLeft > 0) {
    char* out = chunk;
    size_t outLeft = sizeof chunk;
    size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
    result.append(chunk, sizeof chunk - outLeft);
    if (r == (size_t)-1 && errno != E2BIG) {
      // A byte the code page leaves undefined: show it as '?' and go on.
      result.push_back('?');
      in++;
      inLeft--;
    }
  }
  iconv_close(cd);
  return result;
}

}  // namespace

std::string Cp1251ToUtf8(const char* text) { return text ? Convert("UTF-8", "CP1251", text, strlen(text)) : ""; }

int Utf8CharToCp1251(const char* utf8) {
  if (utf8 == NULL || utf8[0] == '\0') return -1;
  size_t length = 1;
  unsigned char lead = (unsigned char)utf8[0];
  if (lead >= 0xF0) length = 4;
  else if (lead >= 0xE0) length = 3;
  else if (lead >= 0xC0) length = 2;
  iconv_t cd = iconv_open("CP1251", "UTF-8");
  if (cd == (iconv_t)-1) return -1;
  char* in = const_cast<char*>(utf8);
  size_t inLeft = strnlen(utf8, length);
  char byte = 0;
  char* out = &byte;
  size_t outLeft = 1;
  size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
  iconv_close(cd);
  // A character the code page lacks fails the call in one C library and comes out as an
  // irreversible '*' in another (counted in the result): both mean no such character.
  return (r != 0 || outLeft != 0) ? -1 : (unsigned char)byte;
}

// A small formatter with the conversions of the platform's wsprintf: %s %c %d %i %u %x %X %%,
// the flags '-' and '0', a width and a precision. Output is always cut to the buffer.
#include <string.h>

#include "win32/format.h"

namespace {

// Characters past the capacity are dropped without a sign, so length never exceeds capacity and
// buffer[length] is always a free byte for the terminator.
struct Output {
  char* buffer;
  int capacity;  // bytes for characters, the terminator excluded
  int length;
  void Put(char c) {
    if (length < capacity) buffer[length++] = c;
  }
  // A zero or negative count writes nothing, so callers pass width - length unchecked: width 3
  // with five letters gives -2 and no padding.
  void Pad(char c, int count) {
    for (int i = 0; i < count; i++) Put(c);
  }
};

// The loop runs once even for zero, which gives "0". 42 in base 10 stores '2', '4' and returns 2;
// the caller prints from the end.
int FormatUnsigned(char* digits, unsigned long long value, unsigned base, bool upper) {
  const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  int n = 0;
  do {
    digits[n++] = set[value % base];
    value /= base;
  } while (value);
  return n;  // digits[] holds them lowest first
}

}  // namespace

int wvnsprintfA(LPSTR buffer, int bufferSize, LPCSTR format, va_list args) {
  if (buffer == NULL || bufferSize <= 0) return 0;
  Output out{buffer, bufferSize - 1, 0};
  for (const char* p = format ? format : ""; *p; p++) {
    if (*p != '%') {
      out.Put(*p);
      continue;
    }
    p++;
    bool left = false, zero = false;
    // Flags come in any order. A leading '0' is taken here, before the width: "%03d" sets zero and
    // leaves 3 as the width.
    for (;; p++) {
      if (*p == '-') left = true;
      else if (*p == '0') zero = true;
      else if (*p == '#' || *p == ' ' || *p == '+') continue;
      else break;
    }
    int width = 0, precision = -1;
    while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    if (*p == '.') {
      precision = 0;
      p++;
      while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
    }
    while (*p == 'l' || *p == 'h') p++;  // every integer argument is 32 bits
    char c = *p;
    // A format ending inside a conversion stops here; going on would step p past the terminator.
    if (c == '\0') break;
    if (c == 's' || c == 'c') {
      char single = 0;
      const char* text;
      int length;
      if (c == 'c') {
        single = (char)va_arg(args, int);
        text = &single;
        length = 1;
      } else {
        text = va_arg(args, const char*);
        if (text == NULL) text = "(null)";
        // A precision bounds the read as well as the output, so "%.8s" looks at no more than 8
        // bytes and needs no terminator within them.
        length = (int)strnlen(text, precision >= 0 ? (size_t)precision : (size_t)0x7FFFFFFF);
      }
      if (!left) out.Pad(' ', width - length);
      for (int i = 0; i < length; i++) out.Put(text[i]);
      if (left) out.Pad(' ', width - length);
    } else if (c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X') {
      char digits[24];
      bool negative = false;
      unsigned long long magnitude;
      if (c == 'd' || c == 'i') {
        // Widened before the negation below, since -2147483648 has no positive counterpart in 32
        // bits.
        long long value = va_arg(args, int);
        negative = value < 0;
        magnitude = negative ? (unsigned long long)(-value) : (unsigned long long)value;
      } else {
        magnitude = va_arg(args, unsigned int);
      }
      int count = FormatUnsigned(digits, magnitude, (c == 'x' || c == 'X') ? 16 : 10, c == 'X');
      int zeros = precision > count ? precision - count : 0;
      int body = count + zeros + (negative ? 1 : 0);
      // The width is filled with zeros after the sign: "%05d" of -42 has body 3, so zeros becomes
      // 2 and the text is "-0042". A precision or '-' turns this off.
      if (zero && !left && precision < 0 && width > body) {
        zeros += width - body;
        body = width;
      }
      if (!left) out.Pad(' ', width - body);
      if (negative) out.Put('-');
      out.Pad('0', zeros);
      while (count) out.Put(digits[--count]);
      if (left) out.Pad(' ', width - body);
    } else {
      out.Put(c);  // "%%" and anything unknown print the character itself
    }
  }
  buffer[out.length] = '\0';
  // This counts what was stored, not what the uncut text would have needed.
  return out.length;
}

int wnsprintfA(LPSTR buffer, int bufferSize, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  int n = wvnsprintfA(buffer, bufferSize, format, args);
  va_end(args);
  return n;
}

int wsprintfA(LPSTR buffer, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  // The limit includes the terminator, so the text is cut to 1023 characters.
  int n = wvnsprintfA(buffer, 1024, format, args);
  va_end(args);
  return n;
}

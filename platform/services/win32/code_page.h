// Conversions between the system's code-page-1251 text and UTF-8.
#pragma once

#include <string>

std::string Cp1251ToUtf8(const char* text);
// The cp1251 byte for one character given in UTF-8, or -1 when the code page has none.
int Utf8CharToCp1251(const char* utf8);

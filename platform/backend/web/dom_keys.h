// The browser names keys by their position (KeyboardEvent.code); the platform by the PC
// keyboard's scan code.
#pragma once

// The HOST_KEY code of a DOM key code such as "KeyA" or "ArrowLeft"; 0 for keys it has none.
int WebKeyOfDomCode(const char* code);

// The SDL_ttf font both SDL programs of the bench draw the rate meter with: the face the
// framework finds for its text, at the point size whose line is as tall as the framework's.
#pragma once

#include <SDL_ttf.h>

// Liberation Sans bold at the point size whose TTF_FontHeight is nearest lineHeight, which
// goes to *size; NULL (SDL_GetError says why) when SDL_ttf or the face cannot be opened.
// SDL_ttf is started here.
TTF_Font* OpenTwinFont(int lineHeight, int* size);

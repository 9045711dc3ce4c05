/*
 * Finds a face's file through fontconfig, then measures it at whole point sizes and reopens it at
 * the best fit.
 */
#include "bench/twin_font.h"

#include <fontconfig/fontconfig.h>
#include <stdlib.h>

#include <string>

namespace {

std::string FontFile(const char* pattern) {
  std::string file;
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  FcConfigSubstitute(NULL, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  FcPattern* match = FcFontMatch(NULL, p, &result);
  FcChar8* path = NULL;
  // The path belongs to the match, so it is copied before the match is destroyed.
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = (const char*)path;
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(p);
  return file;
}

}  // namespace

TTF_Font* OpenTwinFont(int lineHeight, int* size) {
  if (TTF_Init() != 0) return NULL;
  std::string file = FontFile("Liberation Sans:bold");
  int best = 0, bestGap = 1000;
  for (int points = 6; points <= 16; points++) {
    TTF_Font* f = TTF_OpenFont(file.c_str(), points);
    if (f == NULL) return NULL;
    int gap = abs(TTF_FontHeight(f) - lineHeight);
    // A tie keeps the smaller size: for 12, heights 11 then 13 both miss by 1 and the first stays.
    if (gap < bestGap) best = points, bestGap = gap;
    TTF_CloseFont(f);
  }
  *size = best;
  return TTF_OpenFont(file.c_str(), best);
}

// The stock objects: fixed handles that are never deleted.
#include "gdi/stock_objects.h"

namespace {
struct StockObject {
  int kind;
} StockObjects[] = {{WHITE_BRUSH}, {1}, {2}, {3}, {BLACK_BRUSH}};
}  // namespace

HGDIOBJ GetStockObject(int object) {
  if (object < 0 || object >= (int)(sizeof StockObjects / sizeof StockObjects[0])) return NULL;
  return &StockObjects[object];
}

// The message box, drawn by the layer itself so that it reads wherever the program's own text
// does: a borderless host window of the box's size, centred on its owner, holding a caption
// bar, the message (code page 1251 lines, split at '\n') and an OK button, drawn with the
// layer's fonts into a buffer of its own and shown on every turn of the box's loop, which takes
// the host's events itself. Where no window can be made the text goes to standard error.
#include <stdio.h>
#include <string.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gdi/gdi_objects.h"
#include "gdi/fonts.h"
#include "host/host_events.h"
#include "host/host_screen.h"
#include "replay/replay.h"
#include "seam_points.h"
#include "win32/host_translation.h"
#include "shared/no_throw.h"
#include "win32/service_parts.h"
#include "win32/win32_state.h"
#include "win32/window.h"

namespace {

// The box's parts, in the box window's pixels, laid out for the text and the caption.
struct MessageBoxLayout {
  int width, height;
  RECT captionBar;
  int captionX, captionY;
  int textX, textY, lineHeight;
  RECT button;
  int buttonTextX, buttonTextY;
};

const int Margin = 14;
const int CaptionBarHeight = 24;
const int ButtonWidth = 80, ButtonHeight = 26;
const int MinimumWidth = 220;

const COLORREF FaceColour = RGB(236, 236, 236);
const COLORREF CaptionColour = RGB(38, 70, 140);
const COLORREF CaptionTextColour = RGB(255, 255, 255);
const COLORREF TextColour = RGB(0, 0, 0);
const COLORREF ButtonColour = RGB(222, 222, 222);
const COLORREF ButtonPressedColour = RGB(196, 196, 196);
const COLORREF ButtonEdgeColour = RGB(96, 96, 96);

std::vector<std::string> Lines(const char* text) {
  std::vector<std::string> lines(1);
  for (const char* c = text; *c; c++)
    if (*c == '\n')
      lines.emplace_back();
    else if (*c != '\r')
      lines.back() += *c;
  return lines;
}

int TextWidth(Font* font, const std::string& line) {
  int width = 0;
  for (char c : line) width += FontGlyph(font, (BYTE)c).advance;
  return width;
}

// The layer's own fonts, as the program's text is drawn.
struct BoxFonts {
  HFONT text = CreateFontA(MessageBoxTextHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0,
                           MessageBoxFace);
  HFONT caption = CreateFontA(MessageBoxTextHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0,
                              MessageBoxFace);
  ~BoxFonts() {
    if (text) DeleteObject(text);
    if (caption) DeleteObject(caption);
  }
  bool ok() const { return FindFont(text) != NULL && FindFont(caption) != NULL; }
};

MessageBoxLayout Layout(BoxFonts& fonts, const std::vector<std::string>& lines, const char* caption) {
  Font* text = FindFont(fonts.text);
  Font* bold = FindFont(fonts.caption);
  int lineHeight = FontCellHeight(text);
  int widest = TextWidth(bold, caption) + 2 * Margin;
  for (const std::string& line : lines) widest = std::max(widest, TextWidth(text, line));
  MessageBoxLayout l;
  l.width = std::max(MinimumWidth, widest + 2 * Margin);
  l.lineHeight = lineHeight;
  l.captionBar = RECT{0, 0, l.width, CaptionBarHeight};
  l.captionX = Margin / 2 + 2;
  l.captionY = (CaptionBarHeight - FontCellHeight(bold)) / 2;
  l.textX = Margin;
  l.textY = CaptionBarHeight + Margin;
  int buttonTop = l.textY + (int)lines.size() * lineHeight + Margin;
  l.button = RECT{(l.width - ButtonWidth) / 2, buttonTop, (l.width + ButtonWidth) / 2, buttonTop + ButtonHeight};
  l.buttonTextX = l.button.left + (ButtonWidth - TextWidth(text, "OK")) / 2;
  l.buttonTextY = l.button.top + (ButtonHeight - lineHeight) / 2;
  l.height = l.button.bottom + Margin;
  return l;
}

void Fill(const PixelBuffer& b, const RECT& r, COLORREF c) {
  uint32_t pixel = PixelFromRgb(b, GetRValue(c), GetGValue(c), GetBValue(c));
  for (int y = std::max(0L, (long)r.top); y < std::min((long)b.height, (long)r.bottom); y++)
    for (int x = std::max(0L, (long)r.left); x < std::min((long)b.width, (long)r.right); x++) StorePixel(b, x, y, pixel);
}

void Frame(const PixelBuffer& b, const RECT& r, COLORREF c) {
  Fill(b, RECT{r.left, r.top, r.right, r.top + 1}, c);
  Fill(b, RECT{r.left, r.bottom - 1, r.right, r.bottom}, c);
  Fill(b, RECT{r.left, r.top, r.left + 1, r.bottom}, c);
  Fill(b, RECT{r.right - 1, r.top, r.right, r.bottom}, c);
}

void Text(HDC dc, HFONT font, COLORREF colour, int x, int y, const std::string& text) {
  SelectObject(dc, font);
  SetTextColor(dc, colour);
  TextOutA(dc, x, y, text.data(), (int)text.size());
}

void Draw(const PixelBuffer& b, HDC dc, BoxFonts& fonts, const MessageBoxLayout& l,
          const std::vector<std::string>& lines, const char* caption, bool pressed) {
  Fill(b, RECT{0, 0, l.width, l.height}, FaceColour);
  Frame(b, RECT{0, 0, l.width, l.height}, ButtonEdgeColour);
  Fill(b, l.captionBar, CaptionColour);
  Text(dc, fonts.caption, CaptionTextColour, l.captionX, l.captionY, caption);
  for (size_t i = 0; i < lines.size(); i++) Text(dc, fonts.text, TextColour, l.textX, l.textY + (int)i * l.lineHeight, lines[i]);
  Fill(b, l.button, pressed ? ButtonPressedColour : ButtonColour);
  Frame(b, l.button, ButtonEdgeColour);
  Text(dc, fonts.text, TextColour, l.buttonTextX + (pressed ? 1 : 0), l.buttonTextY + (pressed ? 1 : 0), "OK");
}

// The drawn buffer into the window, whatever its channel order.
void Show(HostWindow window, const PixelBuffer& b) {
  HostPixels out;
  if (!HostLockPixels(window, &out)) return;
  for (int y = 0; y < std::min(out.height, b.height); y++) {
    uint32_t* to = reinterpret_cast<uint32_t*>(out.rows + (size_t)y * out.pitch);
    for (int x = 0; x < std::min(out.width, b.width); x++) {
      uint8_t red, green, blue;
      RgbFromPixel(b, LoadPixel(b, x, y), &red, &green, &blue);
      to[x] = (uint32_t)red << out.redShift | (uint32_t)green << out.greenShift | (uint32_t)blue << out.blueShift;
    }
  }
  HostShowPixels(window);
}

bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Enter (and the keypad's), Esc, Space.
const int DismissingKeys[] = {0x1C, HOST_KEY_EXTENDED | 0x1C, 0x01, 0x39};
const int DismissingKeyCount = (int)(sizeof DismissingKeys / sizeof DismissingKeys[0]);

int DismissingKeyIndex(int key) {
  for (int i = 0; i < DismissingKeyCount; i++)
    if (DismissingKeys[i] == key) return i;
  return -1;
}

// Which presses of the dismissing keys the box may take. A key pressed while the box has not
// yet got the keyboard focus (the focus elsewhere, or moving to the box) and held until it
// has, never comes to the box as a press: the host gives the press to no window, and the box
// hears only the release. Such a release dismisses it, as the press would have. A key already
// held as the box came up (the key that ended the game's frame) does not: its release only
// makes the next press count.
struct DismissingPresses {
  bool armed[DismissingKeyCount];  // the key was up at some moment since the box came up
  bool seenDown[DismissingKeyCount];
  DismissingPresses() {
    for (int i = 0; i < DismissingKeyCount; i++) {
      armed[i] = !HostKeyHeld(DismissingKeys[i]);
      seenDown[i] = false;
    }
  }
  bool Dismisses(const HostEvent& e) {
    int i = DismissingKeyIndex(e.key);
    if (i < 0 || e.alt) return false;
    if (e.kind == HOST_EVENT_KEY_DOWN) {
      seenDown[i] = true;
      return !e.repeat || armed[i];  // a held key's repeats count only once it was pressed here
    }
    bool missedPress = armed[i] && !seenDown[i];
    armed[i] = true;
    seenDown[i] = false;
    return missedPress;
  }
};

// Shows the box until Enter, Esc, Space, a click on OK or closing the window dismisses it, or
// the program is asked to end (a signal: every window is then asked to close, as Esc or a close
// would). False when no window could be made for it.
bool ShowBox(HWND owner, const char* text, const char* caption) {
  BoxFonts fonts;
  if (!fonts.ok()) return false;
  std::vector<std::string> lines = Lines(text);
  MessageBoxLayout layout = Layout(fonts, lines, caption);
  // Centred on the owner (which keeps its place while hidden), else at the desktop's corner.
  RECT area = {0, 0, layout.width, layout.height};
  if (owner != NULL) GetWindowRect(owner, &area);
  int x = std::max(0L, (long)(area.left + area.right - layout.width) / 2);
  int y = std::max(0L, (long)(area.top + area.bottom - layout.height) / 2);
  HostWindow window = HostCreateWindow(Cp1251ToUtf8(caption).c_str(), x, y, layout.width, layout.height);
  if (window == 0) return false;

  std::vector<uint32_t> pixels((size_t)layout.width * layout.height);
  PixelBuffer buffer = {reinterpret_cast<uint8_t*>(pixels.data()), layout.width, layout.height, layout.width * 4, 32, NULL};
  HDC dc = CreateBufferContext(buffer);
  if (dc == NULL) {
    HostDestroyWindow(window);
    return false;
  }
  SetBkMode(dc, TRANSPARENT);
  HostShowWindow(window, true);

  bool pressed = false, done = false, quit = false;
  DismissingPresses keys;
  for (int turn = 1; !done; turn++) {
    Draw(buffer, dc, fonts, layout, lines, caption, pressed);
    Show(window, buffer);
    SeamMessageBoxTurn(window, turn);
    HostPumpEvents();
    HostEvent e;
    while (!done && HostTakeEvent(&e)) {
      if (e.kind == HOST_EVENT_QUIT) done = quit = true;
      if (e.window != window) continue;  // the owner is hidden: what comes for it is dropped
      switch (e.kind) {
        case HOST_EVENT_KEY_DOWN:
        case HOST_EVENT_KEY_UP: done = keys.Dismisses(e); break;
        case HOST_EVENT_BUTTON_DOWN: pressed = e.button == HOST_BUTTON_LEFT && Inside(layout.button, e.x, e.y); break;
        case HOST_EVENT_BUTTON_UP:
          done = pressed && e.button == HOST_BUTTON_LEFT && Inside(layout.button, e.x, e.y);
          pressed = false;
          break;
        case HOST_EVENT_CLOSE:
        case HOST_EVENT_DESTROYED: done = true; break;
        default: break;
      }
    }
    if (!done) {
      struct timespec pause = {0, 15 * 1000 * 1000};  // a box waits for the user: no busy loop
      nanosleep(&pause, NULL);
    }
  }
  DeleteBufferContext(dc);
  HostDestroyWindow(window);
  if (quit) AskEveryWindowToClose();
  return true;
}

}  // namespace

namespace {

int MessageBoxLive(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  LONG failure;
  if (SeamCallFails("MessageBoxA", &failure)) return 0;
  if (text == NULL) text = "";
  if (caption == NULL) caption = "";
  // After a signal the program is ending: a box would keep it alive (FatalError's second
  // report of a failed step inside another, say), so the message goes to stderr instead.
  if (Win32().queue.endAsked)
    return NoThrow(IDOK, [&] {
      fprintf(stderr, "%s: %s\n", Cp1251ToUtf8(caption).c_str(), Cp1251ToUtf8(text).c_str());
      return IDOK;
    });
  if (SeamMessageBox(owner, text, caption, type, IsWindowVisible(owner) != 0)) return IDOK;
  return NoThrow(0, [&] {
    if (!ShowBox(owner, text, caption))
      fprintf(stderr, "%s: %s\n", Cp1251ToUtf8(caption).c_str(), Cp1251ToUtf8(text).c_str());
    return IDOK;
  });
}

}  // namespace

// The button the player pressed; a replay shows no box and gives the recording's answer.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  if (Replaying()) {
    NoThrow(false, [&] {
      fprintf(stderr, "%s: %s\n", Cp1251ToUtf8(caption ? caption : "").c_str(), Cp1251ToUtf8(text ? text : "").c_str());
      return true;
    });
    return (int)TakeRecord(RECORD_MESSAGE_BOX).v[0];
  }
  int result = MessageBoxLive(owner, text, caption, type);
  if (Recording()) {
    Record r;
    r.kind = RECORD_MESSAGE_BOX;
    r.v[0] = result;
    RecordValue(r);
  }
  return result;
}

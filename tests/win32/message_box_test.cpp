// The message box the layer draws itself: its caption bar, the message in the layer's own
// text (code page 1251, so Cyrillic reads as the program's text does) and an OK button; what
// dismisses it; a signal while it is up asks every window to close.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gdi/gdi_objects.h"
#include "both/test_window.h"
#include "testing/seam.h"
#include "win32/service_parts.h"

namespace {

// "Программа прервана\nОшибка в pWave-Open sounds" in code page 1251, as FatalError words it.
const char FirstLine[] = "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xEF\xF0\xE5\xF0\xE2\xE0\xED\xE0";
const char SecondLine[] = "\xCE\xF8\xE8\xE1\xEA\xE0 \xE2 pWave-Open sounds";
const std::string Message = std::string(FirstLine) + "\n" + SecondLine;

// A picture as the box's window shows it: 1 where a pixel is dark (the message's ink), per row.
typedef std::vector<std::vector<bool>> Ink;

bool Dark(BYTE r, BYTE g, BYTE b) { return r < 96 && g < 96 && b < 96; }

// The ink's bounding box in a picture: left, top, right, bottom (exclusive); all -1 when none.
std::vector<int> Bounds(const Ink& ink, int top, int bottom) {
  std::vector<int> box = {-1, -1, -1, -1};
  for (int y = top; y < bottom && y < (int)ink.size(); y++)
    for (int x = 0; x < (int)ink[y].size(); x++)
      if (ink[y][x]) {
        if (box[0] < 0 || x < box[0]) box[0] = x;
        if (box[1] < 0) box[1] = y;
        if (x + 1 > box[2]) box[2] = x + 1;
        box[3] = y + 1;
      }
  return box;
}

// A line of text as TextOutA draws it in the box's font, black on white.
Ink DrawnByTextOut(const char* text) {
  const int w = 600, h = 40;
  std::vector<uint32_t> pixels((size_t)w * h, 0xFFFFFF);
  PixelBuffer b = {reinterpret_cast<uint8_t*>(pixels.data()), w, h, w * 4, 32, NULL};
  HDC dc = CreateBufferContext(b);
  HFONT font = CreateFontA(MessageBoxTextHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0, MessageBoxFace);
  SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  TextOutA(dc, 4, 4, text, (int)strlen(text));
  DeleteBufferContext(dc);
  DeleteObject(font);
  Ink ink(h, std::vector<bool>(w));
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) ink[y][x] = (pixels[(size_t)y * w + x] & 0xFFFFFF) == 0;
  return ink;
}

// The ink of a region, cut to its bounding box.
Ink Cut(const Ink& ink, const std::vector<int>& box) {
  Ink cut;
  for (int y = box[1]; y < box[3]; y++) cut.emplace_back(ink[y].begin() + box[0], ink[y].begin() + box[2]);
  return cut;
}

class MessageBoxWindow : public testing::Test {
 protected:
  void SetUp() override {
    owner = MakeTestWindow();
    ASSERT_NE(owner, nullptr);
    Turn = nullptr;
    Turns = 0;
    TestOnMessageBoxTurn([](int turn) {
      Turns = turn;
      if (turn > 200) TestInjectMessageBoxClose();  // not dismissed: end it, the test fails
      if (Turn) Turn(turn);
    });
  }
  void TearDown() override { TestOnMessageBoxTurn(NULL); }

  static std::function<void(int)> Turn;
  static int Turns;
  HWND owner = NULL;
};
std::function<void(int)> MessageBoxWindow::Turn;
int MessageBoxWindow::Turns = 0;

TEST_F(MessageBoxWindow, ShowsTheCaptionTheMessageInTheLayersTextAndAnOkButton) {
  static Ink shown;
  static int width, height;
  static BYTE barRed, barGreen, barBlue;
  static bool whiteInTheBar;
  Turn = [](int turn) {
    if (turn != 1) return;
    ASSERT_TRUE(TestMessageBoxSize(&width, &height));
    shown.assign(height, std::vector<bool>(width));
    whiteInTheBar = false;
    for (int y = 0; y < height; y++)
      for (int x = 0; x < width; x++) {
        BYTE r, g, b;
        ASSERT_TRUE(TestMessageBoxPixel(x, y, &r, &g, &b));
        shown[y][x] = Dark(r, g, b);
        if (y < 20 && r > 200 && g > 200 && b > 200 && x > 2 && x < width - 3) whiteInTheBar = true;
      }
    TestMessageBoxPixel(width - 4, 2, &barRed, &barGreen, &barBlue);
    TestInjectMessageBoxKey(VK_RETURN);
  };
  EXPECT_EQ(MessageBoxA(owner, Message.c_str(), "Brevok", MB_OK), IDOK);
  ASSERT_FALSE(shown.empty());
  // A coloured caption bar across the top with the caption's white ink in it.
  EXPECT_TRUE(barBlue > barRed + 40 && barBlue > barGreen + 40) << (int)barRed << " " << (int)barGreen << " " << (int)barBlue;
  EXPECT_TRUE(whiteInTheBar);
  // The message's two lines, each exactly the ink the layer's TextOutA draws for it.
  int lineHeight = MessageBoxTextHeight;
  std::vector<int> first = Bounds(shown, 24, 24 + 14 + lineHeight + 2);
  ASSERT_GE(first[0], 0);
  std::vector<int> second = Bounds(shown, first[3] + 1, first[3] + lineHeight + 2);
  ASSERT_GE(second[0], 0);
  for (const auto& line : {std::make_pair(FirstLine, first), std::make_pair(SecondLine, second)}) {
    SCOPED_TRACE(line.first);
    Ink expected = DrawnByTextOut(line.first);
    Ink cutExpected = Cut(expected, Bounds(expected, 0, (int)expected.size()));
    EXPECT_TRUE(Cut(shown, line.second) == cutExpected);
  }
  // Below them, the OK button: its frame's dark edge and the "OK" in it, centred.
  std::vector<int> button = Bounds(shown, second[3] + 4, height - 4);
  ASSERT_GE(button[0], 0);
  EXPECT_NEAR((button[0] + button[2]) / 2.0, width / 2.0, 2);
}

struct Dismissal {
  const char* name;
  std::function<void()> act;  // on the box's first turn
};

class Dismissals : public MessageBoxWindow, public testing::WithParamInterface<Dismissal> {};

TEST_P(Dismissals, EndTheBoxAtOnce) {
  static std::function<void()> act;
  act = GetParam().act;
  Turn = [](int turn) {
    if (turn == 1) act();
  };
  EXPECT_EQ(MessageBoxA(owner, Message.c_str(), "Brevok", MB_OK), IDOK);
  EXPECT_LE(Turns, 2);
}

void PrintTo(const Dismissal& d, std::ostream* out) { *out << d.name; }

// The OK button lies centred at the bottom: up a column near the middle from the box's lower
// edge, the first grey row is the button's edge; a click just above it is on the button.
void ClickOk() {
  int w = 0, h = 0;
  ASSERT_TRUE(TestMessageBoxSize(&w, &h));
  for (int y = h - 3; y > 0; y--) {
    BYTE r, g, b;
    if (TestMessageBoxPixel(w / 2 - 30, y, &r, &g, &b) && r < 160) {
      TestInjectMessageBoxClick(w / 2 - 30, y - 3);
      return;
    }
  }
  ADD_FAILURE() << "no button edge found";
}

INSTANTIATE_TEST_SUITE_P(
    Box, Dismissals,
    testing::Values(Dismissal{"Enter", [] { TestInjectMessageBoxKey(VK_RETURN); }},
                    Dismissal{"Esc", [] { TestInjectMessageBoxKey(VK_ESCAPE); }},
                    Dismissal{"Space", [] { TestInjectMessageBoxKey(VK_SPACE); }},
                    // Pressed before the box had the keyboard focus, released once it had.
                    Dismissal{"EnterPressedBeforeTheFocus", [] { TestInjectMessageBoxKeyRelease(VK_RETURN); }},
                    Dismissal{"SpacePressedBeforeTheFocus", [] { TestInjectMessageBoxKeyRelease(VK_SPACE); }},
                    Dismissal{"ClickOnOk", ClickOk},
                    Dismissal{"Closed", [] { TestInjectMessageBoxClose(); }},
                    Dismissal{"Signal", [] { TestInjectQuit(); }}),
    [](const testing::TestParamInfo<Dismissal>& info) { return std::string(info.param.name); });

// Other keys and a click beside the button leave the box up.
TEST_F(MessageBoxWindow, OtherKeysAndClicksBesideTheButtonLeaveItUp) {
  Turn = [](int turn) {
    if (turn == 1) {
      TestInjectMessageBoxKey('A');
      TestInjectMessageBoxKey(VK_F12);
      TestInjectMessageBoxKeyRelease('A');
      TestInjectMessageBoxClick(2, 30);
    }
    if (turn == 5) TestInjectMessageBoxKey(VK_ESCAPE);
  };
  EXPECT_EQ(MessageBoxA(owner, "x", "Brevok", MB_OK), IDOK);
  EXPECT_EQ(Turns, 5);
}

// A signal (SIGTERM, SIGINT) ends the box and, as Esc or a close would, asks the program's
// windows to close.
TEST_F(MessageBoxWindow, ASignalAsksEveryWindowToClose) {
  Turn = [](int turn) {
    if (turn == 1) TestInjectQuit();
  };
  EXPECT_EQ(MessageBoxA(owner, "x", "Brevok", MB_OK), IDOK);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.hwnd, owner);
  EXPECT_EQ(m.message, (UINT)WM_CLOSE);
}

// After a signal no further box shows (a failed step inside another reports twice): the
// second report returns at once, its message on stderr, and the program goes on ending.
TEST_F(MessageBoxWindow, NoBoxShowsAfterASignal) {
  Turn = [](int turn) {
    if (turn == 1) TestInjectQuit();
  };
  EXPECT_EQ(MessageBoxA(owner, "first", "Brevok", MB_OK), IDOK);
  Turns = 0;
  Turn = [](int turn) {
    if (turn == 3) TestInjectMessageBoxKey(VK_RETURN);  // a box shown after all is dismissed
  };
  testing::internal::CaptureStderr();
  EXPECT_EQ(MessageBoxA(owner, "second", "Brevok", MB_OK), IDOK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Brevok: second\n");
  EXPECT_EQ(Turns, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)WM_CLOSE);
}

}  // namespace

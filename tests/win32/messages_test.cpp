// The message queue: SDL's events as messages, translation into characters, the default
// procedure, quit, timers and the key states (held, and pressed since asked).
#include <gtest/gtest.h>

#include <vector>

#include "both/messages_fixture.h"
#include "both/test_window.h"
#include "host/host_testing.h"
#include "testing/seam.h"

namespace {

// One keyboard event and the message it must become. The first four fields are fed to
// TestInjectKey; the last two are what PeekMessageA must hand back.
struct KeyCase {
  const char* name;
  int virtualKey;
  bool down;
  bool repeat;
  UINT message;
  // Example: 0xC1500001 is count 1 in the low word, scan code 0x50 in bits 16 to 23, bit 24 for an
  // extended key, and bits 30 and 31 for a key that was down and is now released. A repeat sets
  // bit 30 alone, as in 0x401E0001.
  DWORD lParam;  // repeat count 1, scan code, extended, Alt, previous state, release
};

class KeyMessages : public Messages, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMessages, CarryTheVirtualKeyAndTheKeyboardsWord) {
  const KeyCase& k = GetParam();
  TestInjectKey(window, k.virtualKey, k.down, k.repeat);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.hwnd, window);
  EXPECT_EQ(m.message, k.message);
  EXPECT_EQ(m.wParam, (WPARAM)k.virtualKey);
  EXPECT_EQ((DWORD)m.lParam, k.lParam);
  // One event must give exactly one message, so anything left in the queue here is a failure.
  EXPECT_FALSE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
}

// The two releases expect bits 30 and 31 together, the repeat bit 30 alone, and first presses
// neither. VK_LEFT, VK_DOWN and VK_DIVIDE also expect bit 24, because they share their scan codes
// with other keys.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMessages,
    testing::Values(KeyCase{"EscDown", VK_ESCAPE, true, false, WM_KEYDOWN, 0x00010001},
                    KeyCase{"EscUp", VK_ESCAPE, false, false, WM_KEYUP, 0xC0010001},
                    KeyCase{"ARepeat", 'A', true, true, WM_KEYDOWN, 0x401E0001},
                    KeyCase{"Digit7", '7', true, false, WM_KEYDOWN, 0x00080001},
                    KeyCase{"F12", VK_F12, true, false, WM_KEYDOWN, 0x00580001},
                    KeyCase{"LeftExtended", VK_LEFT, true, false, WM_KEYDOWN, 0x014B0001},
                    KeyCase{"DownUp", VK_DOWN, false, false, WM_KEYUP, 0xC1500001},
                    KeyCase{"KeypadDivide", VK_DIVIDE, true, false, WM_KEYDOWN, 0x01350001}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The keypad's keys in both NumLock states give the platform's virtual keys: with it off the
// keys marked on them (the arrows move as the arrow keys do), with it on digits.
struct KeypadCase {
  // The scan code alone does not decide the virtual key: 0x48 is VK_UP with NumLock off and
  // VK_NUMPAD8 with it on.
  int scanCode;
  bool numLock;
  int virtualKey;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeypadCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const KeypadCase& k, std::ostream* out) {
  *out << std::hex << "0x" << k.scanCode << (k.numLock ? " with" : " without") << " NumLock";
}

class KeypadMessages : public Messages, public testing::WithParamInterface<KeypadCase> {};

TEST_P(KeypadMessages, AreTheVirtualKeysOfTheNumLockState) {
  const KeypadCase& k = GetParam();
  TestInjectKeypadKey(window, k.scanCode, true, k.numLock);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)WM_KEYDOWN);
  EXPECT_EQ(m.wParam, (WPARAM)k.virtualKey);
  // The shift binds tighter than the or, so scan code 0x4B gives 0x004B0001. The separate left
  // arrow key gives 0x014B0001: the virtual key is the same, and bit 24 is what tells the two
  // apart.
  EXPECT_EQ((DWORD)m.lParam, 0x00000001u | (DWORD)k.scanCode << 16);  // not an extended key
}

// Most scan codes here change meaning with NumLock, but 0x37 is listed in both states to show that
// it stays VK_MULTIPLY. The cases have no name generator, so they run under their index and
// PrintTo tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Keypad, KeypadMessages,
    testing::Values(KeypadCase{0x48, false, VK_UP}, KeypadCase{0x50, false, VK_DOWN}, KeypadCase{0x4B, false, VK_LEFT},
                    KeypadCase{0x4D, false, VK_RIGHT}, KeypadCase{0x47, false, VK_HOME},
                    KeypadCase{0x49, false, VK_PRIOR}, KeypadCase{0x4F, false, VK_END}, KeypadCase{0x51, false, VK_NEXT},
                    KeypadCase{0x4C, false, VK_CLEAR}, KeypadCase{0x52, false, VK_INSERT},
                    KeypadCase{0x53, false, VK_DELETE}, KeypadCase{0x52, true, VK_NUMPAD0},
                    KeypadCase{0x4F, true, VK_NUMPAD1}, KeypadCase{0x50, true, VK_NUMPAD2},
                    KeypadCase{0x51, true, VK_NUMPAD3}, KeypadCase{0x4B, true, VK_NUMPAD4},
                    KeypadCase{0x4C, true, VK_NUMPAD5}, KeypadCase{0x4D, true, VK_NUMPAD6},
                    KeypadCase{0x47, true, VK_NUMPAD7}, KeypadCase{0x48, true, VK_NUMPAD8},
                    KeypadCase{0x49, true, VK_NUMPAD9}, KeypadCase{0x53, true, VK_DECIMAL},
                    KeypadCase{0x37, true, VK_MULTIPLY}, KeypadCase{0x37, false, VK_MULTIPLY},
                    KeypadCase{0x4A, false, VK_SUBTRACT}, KeypadCase{0x4E, true, VK_ADD},
                    KeypadCase{0x45, false, VK_NUMLOCK}));

// All three events wait in the queue before the first message is taken. The character is made from
// the press when the release is already behind it, so it has to be placed ahead of that release
// and not at the end.
TEST_F(Messages, TypedCharactersFollowTheirKeyBeforeItsRelease) {
  TestInjectKey(window, 'A', true);
  TestInjectText(window, "a");
  TestInjectKey(window, 'A', false);
  std::vector<MSG> taken = TakeAllMessages();
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].message, (UINT)WM_KEYDOWN);
  EXPECT_EQ(taken[1].message, (UINT)WM_CHAR);
  EXPECT_EQ(taken[1].wParam, (WPARAM)'a');
  // The character repeats the lParam of the key that typed it, scan code included.
  EXPECT_EQ(taken[1].lParam, taken[0].lParam);
  EXPECT_EQ(taken[2].message, (UINT)WM_KEYUP);
}

TEST_F(Messages, CharactersAreCodePage1251Bytes) {
  // One press followed by a text of two characters must give three messages: the key, then a
  // WM_CHAR for each character.
  TestInjectKey(window, 'F', true);
  TestInjectText(window, "\xD0\xB0\xE2\x82\xAC");  // Cyrillic a, then the euro sign
  std::vector<MSG> taken = TakeAllMessages();
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[1].wParam, (WPARAM)0xE0);
  EXPECT_EQ(taken[2].wParam, (WPARAM)0x88);
  // A character the code page lacks types nothing; text without a key still arrives.
  TestInjectText(window, "\xE4\xB8\xAD" "b");
  // The text comes in two literals because b is a hexadecimal digit and would otherwise be read as
  // part of the escape before it. Its first character is dropped without a substitute such as a
  // question mark, which leaves one message.
  taken = TakeAllMessages();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].message, (UINT)WM_CHAR);
  EXPECT_EQ(taken[0].wParam, (WPARAM)'b');
}

// AltGr, reported by the host as the right Alt or as Ctrl with Alt, types the layout's third
// characters as plain keys do (German AltGr+Q "@", AltGr+7 "{", AltGr+E the euro sign); Alt
// alone still makes system keys and characters.
struct ModifiedKeyCase {
  const char* name;
  // Flags may be combined: the left Ctrl and left Alt flags together stand for AltGr, while the
  // left Alt flag alone is plain Alt.
  int modifiers;  // HostTestModifier flags
  int hostKey;
  const char* text;
  // The press message also fixes what the release must be, so a case does not name the up message.
  UINT keyMessage, charMessage;
  WPARAM character;
};

class ModifiedKeys : public Messages, public testing::WithParamInterface<ModifiedKeyCase> {};

// The modifiers travel as flags on the key's own events and are not pressed as keys, so the queue
// holds just the press, its character and the release.
TEST_P(ModifiedKeys, TypeAsThePlatformTakesTheirModifiers) {
  const ModifiedKeyCase& k = GetParam();
  TestInjectHostKeyWith(window, k.hostKey, true, k.modifiers);
  TestInjectText(window, k.text);
  TestInjectHostKeyWith(window, k.hostKey, false, k.modifiers);
  std::vector<MSG> taken = TakeAllMessages();
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].message, k.keyMessage);
  // Bit 29 must be clear for AltGr even though an Alt key is physically held. A program that tests
  // this bit would otherwise take a typed @ for a menu shortcut.
  EXPECT_EQ(((DWORD)taken[0].lParam >> 29) & 1, k.keyMessage == (UINT)WM_SYSKEYDOWN ? 1u : 0u);  // Alt's context bit
  EXPECT_EQ(taken[1].message, k.charMessage);
  EXPECT_EQ(taken[1].wParam, k.character);
  // Both pairs are neighbours: WM_KEYDOWN 0x100 and WM_KEYUP 0x101, WM_SYSKEYDOWN 0x104 and
  // WM_SYSKEYUP 0x105.
  EXPECT_EQ(taken[2].message, k.keyMessage + 1);  // the key's up message
}

void PrintTo(const ModifiedKeyCase& k, std::ostream* out) { *out << k.name; }

// CtrlAltQ and AltQ press the same host key with Alt held; the added Ctrl alone turns the system
// messages into plain ones. AltGrE also passes through the code page, from three UTF-8 bytes to
// 0x88.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ModifiedKeys,
    testing::Values(ModifiedKeyCase{"AltGrQ", HOST_TEST_RIGHT_ALT, 0x10, "@", WM_KEYDOWN, WM_CHAR, '@'},
                    ModifiedKeyCase{"AltGr7", HOST_TEST_RIGHT_ALT, 0x08, "{", WM_KEYDOWN, WM_CHAR, '{'},
                    ModifiedKeyCase{"AltGrE", HOST_TEST_RIGHT_ALT, 0x12, "\xE2\x82\xAC", WM_KEYDOWN, WM_CHAR, 0x88},
                    ModifiedKeyCase{"FrenchAltGr0", HOST_TEST_RIGHT_ALT, 0x0B, "@", WM_KEYDOWN, WM_CHAR, '@'},
                    ModifiedKeyCase{"CtrlAltQ", HOST_TEST_LEFT_CTRL | HOST_TEST_LEFT_ALT, 0x10, "@", WM_KEYDOWN,
                                    WM_CHAR, '@'},
                    ModifiedKeyCase{"AltQ", HOST_TEST_LEFT_ALT, 0x10, "q", WM_SYSKEYDOWN, WM_SYSCHAR, 'q'}),
    [](const testing::TestParamInfo<ModifiedKeyCase>& info) { return std::string(info.param.name); });

// No text is injected for Enter, so its character has to come from translating the key message
// itself.
TEST_F(Messages, EnterTypesACarriageReturnOnlyWhenTranslated) {
  TestInjectKey(window, VK_RETURN, true);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  DispatchMessageA(&m);  // not translated: no character
  EXPECT_FALSE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  // A repeat types again, as a held Enter key does.
  TestInjectKey(window, VK_RETURN, true, true);
  std::vector<MSG> taken = TakeAllMessages();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[1].message, (UINT)WM_CHAR);
  EXPECT_EQ(taken[1].wParam, (WPARAM)'\r');
}

// Alt+Enter switches the screen unseen: neither its press nor its release, nor its repeats, nor
// a release after Alt went first makes a message or a character; the next Enter does.
TEST_F(Messages, AltEnterLeavesNoKeyOrCharacterOfEnter) {
  // The arguments after the key are down, repeat and whether Alt is held.
  TestInjectKey(window, VK_MENU, true, false, true);
  TestInjectKey(window, VK_RETURN, true, false, true);
  TestInjectKey(window, VK_RETURN, true, true, true);
  TestInjectKey(window, VK_MENU, false);
  // This repeat no longer carries Alt, so the Alt flag is not enough to recognise it. The
  // swallowed press has to be remembered until Enter itself is released.
  TestInjectKey(window, VK_RETURN, true, true, false);  // still held after Alt's release
  TestInjectKey(window, VK_RETURN, false);
  // Alt's own press and release may make messages, so the loop bars just those of Enter.
  for (const MSG& m : TakeAllMessages()) {
    bool key = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN || m.message == WM_KEYUP || m.message == WM_SYSKEYUP;
    EXPECT_FALSE(key && m.wParam == VK_RETURN) << "message " << m.message;
    EXPECT_FALSE((m.message == WM_CHAR || m.message == WM_SYSCHAR) && m.wParam == '\r');
  }
  // The release above ended the swallowing. A fresh press must work again, or Enter would be dead
  // after the first switch of the screen.
  TestInjectKey(window, VK_RETURN, true);
  std::vector<MSG> taken = TakeAllMessages();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].message, (UINT)WM_KEYDOWN);
  EXPECT_EQ(taken[0].wParam, (WPARAM)VK_RETURN);
  EXPECT_EQ(taken[1].wParam, (WPARAM)'\r');
}

TEST_F(Messages, MouseMovesInTheLowAndHighWords) {
  TestInjectMouseMove(window, 700, 500);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)WM_MOUSEMOVE);
  EXPECT_EQ(LOWORD(m.lParam), 700);
  EXPECT_EQ(HIWORD(m.lParam), 500);
}

// Only neighbouring moves are merged. The press splits the four moves into two runs, leaving (3,
// 4) before it and (7, 8) after it. Merging across the press would make the click seem to happen
// at an older position.
TEST_F(Messages, MovesInARowBecomeOneMessageForTheLatestPosition) {
  TestInjectMouseMove(window, 1, 2);
  TestInjectMouseMove(window, 3, 4);
  TestInjectButton(window, VK_LBUTTON, true);
  TestInjectMouseMove(window, 5, 6);
  TestInjectMouseMove(window, 7, 8);
  std::vector<MSG> taken = TakeAllMessages();
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].lParam, MAKELONG(3, 4));
  EXPECT_EQ(taken[1].message, (UINT)WM_LBUTTONDOWN);
  EXPECT_EQ(taken[2].lParam, MAKELONG(7, 8));
  EXPECT_EQ(taken[2].wParam, (WPARAM)MK_LBUTTON);  // the button held during the move
}

// The last argument is the host's click count, which goes on rising: 1 is a plain press, 2 a
// double click and 3 a plain press again. The right button gets no releases here, so the result
// rests on the count.
TEST_F(Messages, EverySecondPressIsADoubleClick) {
  TestInjectButton(window, VK_LBUTTON, true, 1);
  TestInjectButton(window, VK_LBUTTON, false, 1);
  TestInjectButton(window, VK_LBUTTON, true, 2);
  TestInjectButton(window, VK_LBUTTON, false, 2);
  TestInjectButton(window, VK_RBUTTON, true, 1);
  TestInjectButton(window, VK_RBUTTON, true, 2);
  TestInjectButton(window, VK_RBUTTON, true, 3);
  std::vector<UINT> got;
  for (const MSG& m : TakeAllMessages()) got.push_back(m.message);
  EXPECT_EQ(got, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_RBUTTONDOWN,
                                    WM_RBUTTONDBLCLK, WM_RBUTTONDOWN}));
}

// The window is made here and not by the fixture because its class must not ask for double clicks.
// The host still counts 2, and the press must arrive as a plain one and not be lost.
TEST(MessagesWithoutDoubleClicks, AClassWithoutThemGetsPlainPresses) {
  HWND window = MakeTestWindow(0);
  TestInjectButton(window, VK_LBUTTON, true, 2);
  std::vector<MSG> taken = TakeAllMessages();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].message, (UINT)WM_LBUTTONDOWN);
}

TEST_F(Messages, MinimiseAndRestoreActivateWithTheMinimisedFlag) {
  TestInjectMinimise(window);
  TestInjectRestore(window);
  std::vector<MSG> taken = TakeAllMessages();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].message, (UINT)WM_ACTIVATE);
  // The high word of wParam is the minimised flag and the low word the activation state, so the
  // two are checked apart.
  EXPECT_EQ(HIWORD(taken[0].wParam), 1);
  EXPECT_EQ(taken[1].message, (UINT)WM_ACTIVATE);
  EXPECT_EQ(HIWORD(taken[1].wParam), 0);
  // WA_ACTIVE and WA_CLICKACTIVE would both do; what matters is that the restored window is told
  // it is active.
  EXPECT_NE(LOWORD(taken[1].wParam), WA_INACTIVE);
}

struct CloseCase {
  const char* name;
  // A plain function pointer, so the lambdas below can capture nothing and get the window as their
  // argument.
  void (*request)(HWND);
};

class CloseRequests : public Messages, public testing::WithParamInterface<CloseCase> {};

// The default procedure destroys the window on a close request, whoever made it.
TEST_P(CloseRequests, DestroyTheWindowThroughTheDefaultProcedure) {
  GetParam().request(window);
  // The request only queues input. The window is destroyed while its messages are taken and
  // dispatched, so IsWindow is asked after this.
  TakeAllMessages();
  EXPECT_FALSE(IsWindow(window));
  bool closed = false, destroyed = false;
  for (const Received& r : TestWindowMessages) {
    if (r.message == WM_CLOSE) closed = true;
    // Takes over the value of closed, so a WM_DESTROY that came without a WM_CLOSE before it
    // leaves this false.
    if (r.message == WM_DESTROY) destroyed = closed;
  }
  EXPECT_TRUE(destroyed);
}

// The signal case ignores the window: a quit from the host names none, yet must reach the window
// as a close request.
INSTANTIATE_TEST_SUITE_P(
    Requests, CloseRequests,
    testing::Values(CloseCase{"WindowManager", [](HWND w) { TestInjectClose(w); }},
                    CloseCase{"AltF4",
                              [](HWND w) {
                                TestInjectKey(w, VK_MENU, true, false, true);
                                TestInjectKey(w, VK_F4, true, false, true);
                              }},
                    CloseCase{"Signal", [](HWND) { TestInjectQuit(); }}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(Messages, TimerPostsEachSecondUntilKilled) {
  TestSetClock(5000);
  ASSERT_EQ(SetTimer(window, 1, 1000, NULL), (UINT_PTR)1);
  MSG m;
  // At 5999 the timer is one millisecond short of its period; the next step brings the clock to
  // exactly 6000, where it is due.
  TestAdvanceClock(999);
  EXPECT_FALSE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  TestAdvanceClock(1);
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)WM_TIMER);
  EXPECT_EQ(m.hwnd, window);
  EXPECT_EQ(m.wParam, (WPARAM)1);
  EXPECT_FALSE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));  // one per period, never a pile
  // From 6000 to 9500 three periods end, at 7000, 8000 and 9000, yet one message waits. A program
  // that was busy for long is not flooded afterwards.
  TestAdvanceClock(3500);
  EXPECT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  EXPECT_TRUE(KillTimer(window, 1));
  TestAdvanceClock(5000);
  EXPECT_FALSE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
  // The timer is already gone, so killing it again reports failure.
  EXPECT_FALSE(KillTimer(window, 1));
}

TEST_F(Messages, DestroyingAWindowEndsItsTimers) {
  TestSetClock(0);
  SetTimer(window, 1, 1000, NULL);
  DestroyWindow(window);
  // Two whole periods pass, so a timer left behind would show up as a message for a window that no
  // longer exists.
  TestAdvanceClock(2000);
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));
}

TEST_F(Messages, KeyStatesFromTheSeamAndFromSdl) {
  EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE) & 0x8000, 0);
  TestSetKeyHeld(VK_ESCAPE, true);
  EXPECT_NE(GetAsyncKeyState(VK_ESCAPE) & 0x8000, 0);
  TestSetKeyHeld(VK_ESCAPE, false);
  EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE) & 0x8000, 0);
  // From here the answers come from SDL's keyboard and not from the keys set above. The test
  // expects none of these keys to be down while it runs.
  TestUseRealKeys();
  for (int key : {VK_ESCAPE, VK_F12, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, (int)'A', (int)'Z', (int)'0', (int)'9'})
    EXPECT_EQ(GetAsyncKeyState(key), 0) << key;
  // Numbers outside the range of virtual keys must answer 0 like a key that is up.
  EXPECT_EQ(GetAsyncKeyState(-1), 0);
  EXPECT_EQ(GetAsyncKeyState(1000), 0);
}

// Bit 0 of a key's state: it went down since the previous question about that key. Each case
// makes input, lets the queue take it, then asks the key's state a few times.
struct PressInput {
  int virtualKey;  // VK_LBUTTON, VK_RBUTTON for the buttons
  bool down;
  bool repeat;
};

struct PressCase {
  const char* name;
  std::vector<PressInput> input;
  // Kept apart from the input so that a case can ask about a key that was not touched.
  int asked;
  // Its length is also the number of questions: {1, 0, 0} asks three times and wants the press
  // reported in the first answer alone.
  std::vector<int> lowBits;  // bit 0 of each answer in turn
};

class PressedSince : public Messages, public testing::WithParamInterface<PressCase> {};

TEST_P(PressedSince, SetsBitZeroOnceAPress) {
  const PressCase& c = GetParam();
  for (const PressInput& in : c.input) {
    // Buttons have virtual keys too, but reach the queue as mouse events, which know no repeat.
    if (in.virtualKey == VK_LBUTTON || in.virtualKey == VK_RBUTTON)
      TestInjectButton(window, in.virtualKey, in.down);
    else
      TestInjectKey(window, in.virtualKey, in.down, in.repeat);
  }
  MSG m;
  // Presses are noted when the queue takes the host's events. Without this loop the questions
  // below would come too early.
  while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
  }
  std::vector<int> seen;
  // The mask leaves out bit 15, the held state. Asking clears bit 0, so the order of the answers
  // matters.
  for (size_t i = 0; i < c.lowBits.size(); i++) seen.push_back(GetAsyncKeyState(c.asked) & 1);
  EXPECT_EQ(seen, c.lowBits);
}

// Two taps before the question still give {1, 0}, since the bit is a flag and not a count. A
// repeat or a release is no new press and leaves it at 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, PressedSince,
    testing::Values(PressCase{"Tap", {{VK_SPACE, true, false}, {VK_SPACE, false, false}}, VK_SPACE, {1, 0, 0}},
                    PressCase{"TwoTapsBeforeTheQuestion",
                              {{VK_SPACE, true, false}, {VK_SPACE, false, false}, {VK_SPACE, true, false},
                               {VK_SPACE, false, false}},
                              VK_SPACE,
                              {1, 0}},
                    PressCase{"HeldDown", {{VK_F12, true, false}}, VK_F12, {1, 0}},
                    PressCase{"RepeatOnly", {{VK_F12, true, true}}, VK_F12, {0}},
                    PressCase{"ReleaseOnly", {{'A', false, false}}, 'A', {0}},
                    PressCase{"AnotherKey", {{'A', true, false}, {'A', false, false}}, 'B', {0}},
                    PressCase{"ExtendedKey", {{VK_LEFT, true, false}}, VK_LEFT, {1, 0}},
                    PressCase{"LeftButton", {{VK_LBUTTON, true, false}, {VK_LBUTTON, false, false}}, VK_LBUTTON,
                              {1, 0}},
                    PressCase{"RightButtonRelease", {{VK_RBUTTON, false, false}}, VK_RBUTTON, {0}},
                    PressCase{"LeftButtonForTheRight", {{VK_LBUTTON, true, false}}, VK_RBUTTON, {0}}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(Messages, APressReachesTheKeyStateWithTheQueue) {
  TestInjectKey(window, VK_SPACE, true);
  TestInjectKey(window, VK_SPACE, false);
  EXPECT_EQ(GetAsyncKeyState(VK_SPACE), 0);  // the host's events are not taken yet
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, NULL, 0, 0, PM_REMOVE));  // one message, but all input is taken
  // The release message is still in the queue at this point; the state does not wait for the
  // program to take it.
  EXPECT_EQ(GetAsyncKeyState(VK_SPACE), 1);
  EXPECT_EQ(GetAsyncKeyState(VK_SPACE), 0);
}

TEST_F(Messages, HeldAndPressedTogether) {
  TestSetKeyHeld(VK_UP, true);
  TestInjectKey(window, VK_UP, true);
  MSG m;
  while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
  }
  // The state is a signed 16-bit value, so with bit 15 set it would widen to a negative int and
  // never equal 0x8001 without the cast.
  EXPECT_EQ((WORD)GetAsyncKeyState(VK_UP), 0x8001);
  // The first question used up bit 0 but must not touch the held bit.
  EXPECT_EQ((WORD)GetAsyncKeyState(VK_UP), 0x8000);
}

// Each scan code has two possible keys. The one that NumLock selects must show the press, and the
// other must stay at 0.
TEST_F(Messages, KeypadPressesGoToTheKeyNumLockGivesThem) {
  TestInjectKeypadKey(window, 0x48, true, false);
  TestInjectKeypadKey(window, 0x4B, true, true);
  MSG m;
  while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE)) {
  }
  EXPECT_EQ(GetAsyncKeyState(VK_UP) & 1, 1);
  EXPECT_EQ(GetAsyncKeyState(VK_NUMPAD8) & 1, 0);
  EXPECT_EQ(GetAsyncKeyState(VK_NUMPAD4) & 1, 1);
  EXPECT_EQ(GetAsyncKeyState(VK_LEFT) & 1, 0);
}

}  // namespace

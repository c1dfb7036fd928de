// The window backend's input under the offscreen driver: SDL's own events, pushed into its
// queue, come out in canvas units and the platform's key names.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_backend.h"

namespace sc {
namespace {

using K = InputEvent::Kind;

class WindowInput : public ::testing::Test {
 protected:
  bool offscreen =
      (setenv("SDL_VIDEODRIVER", "offscreen", 0), setenv("SDL_AUDIODRIVER", "dummy", 0), true);
  std::unique_ptr<InjectableBackend> backend = make_window_backend("input");
  // Each backend starts SDL video afresh (none outlives its test), so its window is the first.
  SDL_Window* window = SDL_GetWindowFromID(1);

  void SetUp() override {
    ASSERT_TRUE(backend);
    ASSERT_TRUE(window);
    backend->poll_events();  // the window's own start-up events
  }

  // Resizes the window and lets the backend see it.
  void resize(int w, int h) {
    SDL_SetWindowSize(window, w, h);
    backend->poll_events();
  }

  static void push_button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  static void push_motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  static void push_key(SDL_Keycode key, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  }
  static void push_finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
};

TEST_F(WindowInput, PointerPositionsUndoTheLetterbox) {
  struct Case {
    int window_w, window_h, x, y;
    Vec2 canvas;
  };
  for (const Case& c : {Case{1280, 720, 100, 50, {100, 50}},
                        Case{1600, 720, 260, 50, {100, 50}},       // bars left and right
                        Case{1920, 1080, 300, 150, {200, 100}},    // scaled by 1.5
                        Case{1280, 1000, 100, 190, {100, 50}}}) {  // bars above and below
    resize(c.window_w, c.window_h);
    push_button(SDL_MOUSEBUTTONDOWN, c.x, c.y);
    const auto events = backend->poll_events();
    ASSERT_EQ(events.size(), 1u) << c.window_w << "x" << c.window_h;
    EXPECT_EQ(events[0].kind, K::PointerDown);
    EXPECT_NEAR(events[0].pos.x, c.canvas.x, 0.5f) << c.window_w << "x" << c.window_h;
    EXPECT_NEAR(events[0].pos.y, c.canvas.y, 0.5f) << c.window_w << "x" << c.window_h;
  }
}

TEST_F(WindowInput, TouchIsOnePointerAndItsMouseCopiesAreSkipped) {
  push_finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  push_button(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
  push_finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);                     // a second finger
  push_finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
  push_finger(SDL_FINGERUP, 8, 0.1f, 0.1f);
  push_finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
  const auto events = backend->poll_events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, K::PointerDown);
  EXPECT_EQ(events[0].pos, (Vec2{640, 360}));
  EXPECT_EQ(events[1].kind, K::PointerMove);
  EXPECT_EQ(events[1].pos, (Vec2{320, 360}));
  EXPECT_EQ(events[2].kind, K::PointerUp);
}

TEST_F(WindowInput, KeysTextMovesAndQuit) {
  push_motion(10, 10);
  push_motion(20, 20);  // a run of moves reads as its last
  push_key(SDLK_ESCAPE, false);
  push_key(SDLK_ESCAPE, true);  // held: once
  push_key(SDLK_BACKSPACE, false);
  push_key(SDLK_BACKSPACE, true);  // held: repeats
  push_key(SDLK_KP_ENTER, false);
  push_key(SDLK_a, false);  // typed letters come as text, not keys
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "弟", sizeof text.text.text);
  SDL_PushEvent(&text);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  backend->inject(InputEvent{K::PointerUp, {1, 2}, 0, {}});

  const auto events = backend->poll_events();
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[0].kind, K::PointerMove);
  EXPECT_EQ(events[0].pos, (Vec2{20, 20}));
  const char* keys[] = {"Escape", "Backspace", "Backspace", "Return"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(events[1 + i].kind, K::KeyDown);
    EXPECT_EQ(events[1 + i].text, keys[i]);
  }
  EXPECT_EQ(events[5].kind, K::Text);
  EXPECT_EQ(events[5].text, "弟");
  EXPECT_EQ(events[6].kind, K::Quit);
  EXPECT_EQ(events[7].kind, K::PointerUp);  // injected ones come last
}

TEST_F(WindowInput, FrameFollowsTheWindowSize) {
  resize(1920, 1080);
  Renderer& r = backend->renderer();
  r.begin_frame(Color{0, 0, 0, 255});
  r.fill_rect({100, 100, 100, 100}, Color{255, 0, 0, 255});
  r.end_frame();
  backend->present();
  const Bitmap frame = r.read_frame();
  ASSERT_EQ(frame.width, 1920);
  ASSERT_EQ(frame.height, 1080);
  EXPECT_EQ(frame.at(150, 150), (Color{255, 0, 0, 255}));  // canvas 100 is pixel 150
  EXPECT_EQ(frame.at(299, 299), (Color{255, 0, 0, 255}));
  EXPECT_EQ(frame.at(300, 300), (Color{0, 0, 0, 255}));
}

// At a window scale of 1.5, a frame drawn only where it changed is the frame drawn whole.
TEST_F(WindowInput, AFrameDrawnWhereItChangedIsTheWholeFrame) {
  resize(1920, 1080);
  Renderer& r = backend->renderer();
  const int a = 0, b = 0;  // two draw sources
  auto draw = [&](Color first, float x) {
    r.begin_frame(Color{0, 0, 0, 255});
    r.set_source(&a);
    r.fill_rect({x, 100.5f, 201, 99}, first, 12);
    r.draw_text("宗门志", 24, {x + 10, 120.3f}, Color{255, 255, 255, 255});
    r.set_source(&b);
    r.fill_rect({150, 150, 300, 120}, Color{40, 90, 200, 160}, 7);
    r.end_frame();
    backend->present();
    return r.read_frame();
  };
  const Bitmap first = draw(Color{200, 40, 40, 255}, 100);
  const Bitmap damaged = draw(Color{40, 200, 40, 255}, 133.3f);
  r.redraw_all();
  const Bitmap whole = draw(Color{40, 200, 40, 255}, 133.3f);
  ASSERT_EQ(damaged.width, 1920);
  EXPECT_TRUE(damaged.pixels == whole.pixels);
  EXPECT_FALSE(damaged.pixels == first.pixels);
}

}  // namespace
}  // namespace sc

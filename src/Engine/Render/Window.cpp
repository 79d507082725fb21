/*
 * Opens an SDL window with an OpenGL ES 3.0 context and passes the drawing on to a frame renderer.
 * The constructor starts SDL's video, then makes the window, the context and the renderer, since
 * each step relies on the one before. From then on a frame is DrawFrame() followed by Present(),
 * and Capture() reads the same picture back. The pixel size is asked of SDL each time it is
 * needed.
 */
#include "Engine/Render/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "Engine/Core/Screen.h"
#include "Engine/Render/Gl/FrameRenderer.h"

namespace Engine {
namespace {

constexpr int kGpuSamples = 4;
/// Small enough that the rasteriser's threads start early, large enough that each part keeps
/// them all busy.
constexpr int kSoftwareTrianglesPerSubmission = 6000;
/// Leaves room for the title bar.
constexpr float kMostOfDisplay = 0.9f;
constexpr glm::ivec2 kLeastSize(180, 320);

// SDL keeps only its latest error text, so call this right after the SDL call that failed.
[[noreturn]] void Fail(std::string_view problem) {
  throw DisplayError(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// Keeps SDL's video subsystem running.
class Video {
 public:
  explicit Video(bool offscreen) {
    // Hints outlast a Video, so one left by an offscreen window has to be reset. Override priority
    // beats the environment variable; the reset goes back to it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // SDL would otherwise turn SIGINT and SIGTERM into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display could be opened");
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  // Needs a running Video: without one SDL returns null, which a string_view cannot take.
  static bool IsOffscreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
  }
};

// Scales by the tighter axis and never enlarges. With 1920x1040 usable, the room is 1728x936;
// 640x1136 then scales by min(2.7, 0.824, 1) to 527x936.
glm::ivec2 FitToDisplay(const glm::ivec2& size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const Vec2 room = Vec2(usable.w, usable.h) * kMostOfDisplay / Vec2(size);
  return glm::round(Vec2(size) * std::min({room.x, room.y, 1.f}));
}

// A driver named by the hint or the environment is accepted even if nobody can see it.
SDL_Window* OpenWindow(const WindowOptions& options) {
  // Finding no display, SDL falls back on one that nobody can see.
  if (Video::IsOffscreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw DisplayError("No display could be opened: is DISPLAY or WAYLAND_DISPLAY set?");
  }
  // SDL reads these attributes when it creates the window, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const glm::ivec2 size = Video::IsOffscreen() ? options.size : FitToDisplay(options.size);
  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("The display has no OpenGL ES 3.0");
  if (!Video::IsOffscreen()) SDL_SetWindowMinimumSize(window, kLeastSize.x, kLeastSize.y);
  return window;
}

// Looks for Mesa's software renderers by name. A context must be current, or glGetString returns
// null.
bool IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

// An explicit sample count wins, even 0, but is capped at what the context offers: 8 becomes 4
// where the most is 4.
Gl::FrameRenderer::Options ChooseRendering(const WindowOptions& options) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  const bool isSoftware = IsSoftware();
  return {.samples = std::min(options.multisampling.value_or(isSoftware ? 0 : kGpuSamples), most),
          .shadows = options.shadows,
          .trianglesPerSubmission = isSoftware ? kSoftwareTrianglesPerSubmission : 0};
}

}  // namespace

/// In the order in which each needs the one before.
struct Window::Parts {
  explicit Parts(const WindowOptions& options)
      : video(options.offscreen),
        window(OpenWindow(options), SDL_DestroyWindow),
        context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("The display has no OpenGL ES 3.0");
  }

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  // Filled once the context is current. As the last member it is destroyed first, while the
  // context still exists.
  std::optional<Gl::FrameRenderer> renderer;
};

Window::Window(const WindowOptions& options) : _parts(std::make_unique<Parts>(options)) {
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  _parts->renderer.emplace(PixelSize(), ChooseRendering(options));
  UpdateScreenSize();
}

// Defaulted here because unique_ptr can only delete Parts where it is complete.
Window::~Window() = default;

FrameStats Window::DrawFrame() { return _parts->renderer->Draw(PixelSize()); }

void Window::Present() {
  if (Video::IsOffscreen()) return glFinish();
  _parts->renderer->Picture().CopyToWindow();
  SDL_GL_SwapWindow(_parts->window.get());
}

Texture Window::Capture() const { return _parts->renderer->Picture().Read(); }

void Window::UpdateScreenSize() { Screen::I().Size.Set(Vec2(PixelSize())); }

// With high DPI the drawable can have more pixels than the window has units. An empty drawable
// counts as 1x1.
glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_parts->window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

}  // namespace Engine

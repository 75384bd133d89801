// The floor the game's figures are measured against: a bare SDL window of 563x1218 with an
// OpenGL ES 3 context that blends three full-screen layers every frame, and nothing else. It
// prints how long the first picture took from the process's start, its resident memory, and the
// time of a frame.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Seconds since the kernel started this process, so that loading the program counts too.
double SecondsSinceProcessStart() {
  // The 22nd whitespace-separated field is the start time in clock ticks since boot, and the loop
  // leaves it in field. The program's name is the second field, so it must hold no space, or the
  // count shifts.
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int i = 0; i < 22 && stat >> field; ++i) {
  }
  const double startTicks = std::stod(field);
  std::ifstream uptimeFile("/proc/uptime");
  double uptime = 0;
  uptimeFile >> uptime;
  // Both times run from boot: an uptime of 1000.50 and a start at tick 99900, with 100 ticks a
  // second, give 1.50 s.
  return uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  // The kernel gives the figure in kB, and stod skips the blanks before it and stops at the unit:
  // 51200 kB becomes 50.
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

GLuint Compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

// Corners at -1 and 1 map to texture coordinates 0 and 1. Location 0 is the attribute index that
// main enables.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 pos;
out vec2 uv;
void main() { uv = pos * 0.5 + 0.5; gl_Position = vec4(pos, 0.0, 1.0); })";

// The sampler is never set, so it reads texture unit 0, the one active by default.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 uv;
uniform sampler2D layer;
out vec4 colour;
void main() { colour = texture(layer, uv); })";

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor: no display: %s\n", SDL_GetError());
    return 1;
  }
  // The attributes and the hint must be set before the window is created, because SDL chooses the
  // window's pixel format and context from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  const int w = 563, h = 1218;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                        h, SDL_WINDOW_OPENGL);
  // A failed window leaves the context null too, so one check covers both.
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "floor: no OpenGL ES 3 context: %s\n", SDL_GetError());
    return 1;
  }
  // Without this the swap could wait for the display, and the frame time would show its refresh
  // rate.
  SDL_GL_SetSwapInterval(0);

  GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertex));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram(program);
  glUseProgram(program);

  // Strip order: the two triangles share the middle two corners and cover the window.
  const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  GLuint vbo = 0;
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

  // Three half-transparent layers the size of the window, as a background, a screen and a dialog.
  GLuint layers[3];
  glGenTextures(3, layers);
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
  for (int l = 0; l < 3; ++l) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
      // i / 4 is the pixel's index. The largest red is 60 * 2 + 96 = 216, which still fits a byte.
      pixels[i] = static_cast<unsigned char>(60 * static_cast<size_t>(l) + (i / 4) % 97);
      pixels[i + 1] = static_cast<unsigned char>(200 - 50 * l);
      pixels[i + 2] = static_cast<unsigned char>((i / 4 / w) % 255);
      pixels[i + 3] = l == 0 ? 255 : 128;
    }
    glBindTexture(GL_TEXTURE_2D, layers[l]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter needs mipmaps; with none uploaded the texture would be
    // incomplete and sample black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  auto frame = [&] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glViewport(0, 0, w, h);
    glClear(GL_COLOR_BUFFER_BIT);
    for (GLuint t : layers) {
      glBindTexture(GL_TEXTURE_2D, t);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    SDL_GL_SwapWindow(window);
  };

  frame();
  // Waits for the GPU, since the swap alone may return while drawing is still queued.
  glFinish();
  const double firstPicture = SecondsSinceProcessStart();
  // Warm-up frames stay out of the mean.
  for (int i = 0; i < 30; ++i) frame();
  const int frames = 200;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame();
  // Work still queued must finish before the clock is read, or the mean would come out too low.
  glFinish();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      frames;
  std::printf("floor: first picture after %.2f s, %.0f MB resident, %.2f ms a frame\n",
              firstPicture, ResidentMegabytes(), ms);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

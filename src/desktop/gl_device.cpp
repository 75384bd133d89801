/*
 * Draws textured triangles with OpenGL ES 3, using one shader program, one vertex array and a map
 * from the engine's texture ids to GL names. Create needs a current context and gives a device
 * only when Init has succeeded. A picture is made by choosing a target with SetRenderTarget, then
 * calling BeginFrame, which sets the size and clears, then Draw, and ReadPixels if the result is
 * wanted in memory. Target and view size stay in force between calls, and the target decides which
 * way Draw and ReadPixels treat the rows.
 */
#include "desktop/gl_device.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace desk {
namespace {

// Positions come in pixels with y downwards. On the screen uFlip is 1, so (0, 0) gives ndc (-1,
// -1) and lands at (-1, 1), the top left; with uFlip -1 it lands at (-1, -1), GL's first row.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 uViewport;
uniform float uFlip;
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec2 ndc = aPos / uViewport * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y * uFlip, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// Kinds: 0 normal, 1 sepia, 2 blur, 3 alpha cutoff.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTex;
uniform int uKind;
uniform float uParam;
uniform vec4 uBounds;
uniform vec2 uTexel;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
vec4 Blurred() {
  // 9x9 taps spread over the radius, averaged with premultiplied alpha so that transparent
  // texels do not darken the edges; taps outside the sprite's own rectangle count as clear.
  float stepSize = max(uParam, 1.0) / 4.0;
  vec4 sum = vec4(0.0);
  for (int i = -4; i <= 4; ++i) {
    for (int j = -4; j <= 4; ++j) {
      vec2 uv = vUv + vec2(float(i), float(j)) * stepSize * uTexel;
      float inside = step(uBounds.x, uv.x) * step(uv.x, uBounds.z) *
                     step(uBounds.y, uv.y) * step(uv.y, uBounds.w);
      vec4 c = texture(uTex, uv);
      sum += vec4(c.rgb * c.a, c.a) * inside;
    }
  }
  sum /= 81.0;
  return sum.a > 0.0 ? vec4(sum.rgb / sum.a, sum.a) : vec4(0.0);
}
void main() {
  vec4 t = uKind == 2 ? Blurred() : texture(uTex, vUv);
  if (uKind == 3 && t.a <= uParam) discard;
  if (uKind == 1) {
    float grey = dot(t.rgb, vec3(0.299, 0.587, 0.114));
    t.rgb = clamp(vec3(grey * 1.07, grey * 0.74, grey * 0.43) + vec3(0.08, 0.04, 0.0), 0.0, 1.0);
  }
  outColor = t * vColor;
}
)";

// Gives 0 on failure, with the driver's message in error, cut to what fits the buffer.
unsigned Compile(unsigned kind, const char* source, std::string* error) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    if (error) *error = std::string("shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::unique_ptr<GlDevice> GlDevice::Create(std::string* error) {
  std::unique_ptr<GlDevice> device(new GlDevice());
  // When Init fails the device is destroyed here, and its destructor skips the handles that are
  // still 0.
  if (!device->Init(error)) return nullptr;
  return device;
}

bool GlDevice::Init(std::string* error) {
  // glGetString gives null when no context is current.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::string(version).find("OpenGL ES 3") == std::string::npos) {
    if (error)
      *error = std::string("no OpenGL ES 3 context (got ") + (version ? version : "none") + ")";
    return false;
  }
  GLint stencilBits = 0;
  glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
  // Draw and the clears use 8 stencil bits, through the mask 0xff.
  if (stencilBits < 8) {
    if (error) *error = "the OpenGL ES context has no stencil buffer";
    return false;
  }
  unsigned vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
  unsigned fs = vs ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
  if (!fs) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // GL keeps an attached shader until its program goes, so the names can be released now.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    if (error) *error = "shader program does not link";
    return false;
  }
  uViewport_ = glGetUniformLocation(program_, "uViewport");
  uFlip_ = glGetUniformLocation(program_, "uFlip");
  uKind_ = glGetUniformLocation(program_, "uKind");
  uParam_ = glGetUniformLocation(program_, "uParam");
  uBounds_ = glGetUniformLocation(program_, "uBounds");
  uTexel_ = glGetUniformLocation(program_, "uTexel");
  // CreateTexture compares sizes with this, so it must be read before the white texture is made
  // below.
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture_);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  // The vertex array remembers the index buffer and, for each attribute, its vertex buffer and
  // layout, so the layout is set up once and Draw only binds the array.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  // GL takes an attribute's offset in the bound buffer as a pointer.
  // NOLINTNEXTLINE(performance-no-int-to-ptr): that pointer is never dereferenced here
  auto offset = [](size_t o) { return reinterpret_cast<void*>(o); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(eng::Vertex),
                        offset(offsetof(eng::Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(eng::Vertex),
                        offset(offsetof(eng::Vertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(eng::Vertex),
                        offset(offsetof(eng::Vertex, r)));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);

  // The fragment shader multiplies texture by vertex colour, so a draw without a texture uses this
  // white texel and shows its plain colour.
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = CreateTexture(1, 1, white, {});
  return white_ != 0;
}

// The GL context must still be current here, since the delete calls go to it.
GlDevice::~GlDevice() {
  for (auto& [id, t] : textures_) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.depthStencil) glDeleteRenderbuffers(1, &t.depthStencil);
    glDeleteTextures(1, &t.name);
  }
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

eng::TextureId GlDevice::CreateTexture(int width, int height, const uint8_t* rgba,
                                       eng::TextureOptions options) {
  if (width <= 0 || height <= 0 || width > maxTexture_ || height > maxTexture_) return 0;
  Texture t;
  t.width = width;
  t.height = height;
  glGenTextures(1, &t.name);
  glBindTexture(GL_TEXTURE_2D, t.name);
  GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
  GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // With a null rgba GL only reserves the storage and leaves the pixels undefined;
  // CreateRenderTarget relies on this.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &t.name);
    return 0;
  }
  // Ids are the device's own numbers, not GL names; a return of 0 means failure.
  eng::TextureId id = nextId_++;
  textures_[id] = t;
  return id;
}

// Replaces a rectangle with tightly packed RGBA rows. GL refuses a rectangle that reaches outside
// the texture and changes nothing.
void GlDevice::UpdateTexture(eng::TextureId texture, int x, int y, int width, int height,
                             const uint8_t* rgba) {
  auto it = textures_.find(texture);
  if (it == textures_.end() || width <= 0 || height <= 0) return;
  glBindTexture(GL_TEXTURE_2D, it->second.name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlDevice::DestroyTexture(eng::TextureId texture) {
  auto it = textures_.find(texture);
  // Draw falls back to white_, so a caller cannot destroy it; only the destructor frees it.
  if (it == textures_.end() || texture == white_) return;
  // The target is left before its framebuffer goes, so that target_ does not go on naming an
  // erased entry.
  if (target_ == texture) SetRenderTarget(0);
  if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
  if (it->second.depthStencil) glDeleteRenderbuffers(1, &it->second.depthStencil);
  glDeleteTextures(1, &it->second.name);
  textures_.erase(it);
}

// Wraps a framebuffer around a texture, so the result can be drawn like other pictures. The
// stencil part is there so that masks work offscreen too.
eng::TextureId GlDevice::CreateRenderTarget(int width, int height) {
  eng::TextureId id = CreateTexture(width, height, nullptr, {});
  if (!id) return 0;
  Texture& t = textures_[id];
  glGenRenderbuffers(1, &t.depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.name, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            t.depthStencil);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Ends with the screen bound while target_ is unchanged, so choose the target after this call.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    DestroyTexture(id);
    return 0;
  }
  return id;
}

void GlDevice::SetRenderTarget(eng::TextureId target) {
  auto it = textures_.find(target);
  // An unknown id, or a texture without a framebuffer, selects the screen.
  target_ = (it != textures_.end() && it->second.framebuffer) ? target : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, target_ ? it->second.framebuffer : 0);
}

void GlDevice::BeginFrame(int width, int height, float r, float g, float b, float a) {
  // At least 1, because the vertex shader divides by the size.
  viewW_ = std::max(width, 1);
  viewH_ = std::max(height, 1);
  glViewport(0, 0, viewW_, viewH_);
  // glClear obeys the scissor and the write masks, and Draw can leave a small scissor or a stencil
  // mask of 0 behind, so these are reset first.
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(0xff);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(r, g, b, a);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Clears to 0 and leaves the colours alone, so masks can start again in the middle of a frame.
void GlDevice::ClearStencil() {
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(0xff);
  glClear(GL_STENCIL_BUFFER_BIT);
}

// Blend, scissor and stencil are set anew from each command, so one draw affects the next only
// through the pixels and stencil values it leaves.
void GlDevice::Draw(const eng::DrawCommand& c) {
  if (c.vertices.empty() || c.indices.empty()) return;
  auto it = textures_.find(c.texture ? c.texture : white_);
  // An id that is not in the map draws as white instead of failing.
  if (it == textures_.end()) it = textures_.find(white_);
  const Texture& tex = it->second;

  glUseProgram(program_);
  glUniform2f(uViewport_, static_cast<float>(viewW_), static_cast<float>(viewH_));
  // Offscreen targets keep row 0 at the top, like uploaded pictures, so they can be drawn
  // again as textures and read back without flipping.
  glUniform1f(uFlip_, target_ ? -1.f : 1.f);
  // The numeric values of the material enum have to match the kinds in the fragment shader.
  glUniform1i(uKind_, static_cast<int>(c.material));
  glUniform1f(uParam_, c.param);
  glUniform4f(uBounds_, c.uvBounds[0], c.uvBounds[1], c.uvBounds[2], c.uvBounds[3]);
  glUniform2f(uTexel_, 1.f / tex.width, 1.f / tex.height);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex.name);

  switch (c.blend) {
    case eng::BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA
      // would give 0.5 and leave an offscreen picture too transparent.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case eng::BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds colour only; the target's alpha stays as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case eng::BlendMode::None:
      glDisable(GL_BLEND);
      break;
  }
  if (c.scissor) {
    glEnable(GL_SCISSOR_TEST);
    // GL counts the screen from the bottom: at a height of 720, y 100 with height 50 becomes 570.
    // An offscreen target already has row 0 first.
    int y = target_ ? c.scissor->y : viewH_ - c.scissor->y - c.scissor->height;
    // A negative size would be a GL error, so it becomes an empty box that lets nothing through.
    glScissor(c.scissor->x, y, std::max(c.scissor->width, 0), std::max(c.scissor->height, 0));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  bool colour = true;
  switch (c.stencil) {
    case eng::StencilMode::Off:
      glDisable(GL_STENCIL_TEST);
      break;
    // Stamps the reference over the shape without drawing colour. Fragments that the cutoff
    // material discards leave the stencil alone, so a picture's alpha can shape the mask.
    case eng::StencilMode::Write:
      glEnable(GL_STENCIL_TEST);
      glStencilMask(0xff);
      glStencilFunc(GL_ALWAYS, c.stencilRef, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      colour = false;
      break;
    case eng::StencilMode::Equal:
    case eng::StencilMode::NotEqual:
      glEnable(GL_STENCIL_TEST);
      // With mask 0 these draws are tested against the stencil but cannot change it.
      glStencilMask(0);
      glStencilFunc(c.stencil == eng::StencilMode::Equal ? GL_EQUAL : GL_NOTEQUAL, c.stencilRef,
                    0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
    // Nests masks: with reference 1, pixels holding 1 become 2 and pixels holding 0 stay. A raised
    // pixel no longer equals 1, so overlapping triangles count once. Decrementing the same shape
    // with reference 2 undoes it.
    case eng::StencilMode::Increment:
    case eng::StencilMode::Decrement:
      glEnable(GL_STENCIL_TEST);
      glStencilMask(0xff);
      glStencilFunc(GL_EQUAL, c.stencilRef, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, c.stencil == eng::StencilMode::Increment ? GL_INCR : GL_DECR);
      colour = false;
      break;
  }
  glColorMask(colour, colour, colour, colour);

  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // A new store for each draw lets the driver keep the old one until the GPU has finished with it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(c.vertices.size_bytes()), c.vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(c.indices.size_bytes()),
               c.indices.data(), GL_STREAM_DRAW);
  // Indices are 16 bits, so one command reaches vertices 0 to 65535 at most; null means offset 0
  // in the bound index buffer.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indices.size()), GL_UNSIGNED_SHORT, nullptr);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Reads the current target at the size of the last BeginFrame, and gives the top row first for
// both kinds of target. On false, rgba has its new size but no usable pixels.
bool GlDevice::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  width = viewW_;
  height = viewH_;
  rgba.resize(static_cast<size_t>(width) * height * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  if (glGetError() != GL_NO_ERROR) return false;
  if (!target_) {
    // The screen's rows come bottom first.
    size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> line(row);
    // Swaps rows from both ends: of 5 rows, 0 with 4 and 1 with 3, while the middle one stays.
    for (int y = 0; y < height / 2; ++y) {
      uint8_t* a = rgba.data() + y * row;
      uint8_t* b = rgba.data() + (height - 1 - y) * row;
      std::copy(a, a + row, line.begin());
      std::copy(b, b + row, a);
      std::copy(line.begin(), line.end(), b);
    }
  }
  return true;
}

}  // namespace desk

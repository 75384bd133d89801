// The game's fonts: M PLUS for Japanese and Latin text, with Noto Sans CJK JP for each glyph
// that M PLUS lacks (※ ← → ◆ ♬ 〇 【 】 ～ and half-width kana). Glyphs are rasterised at the
// screen's pixel size into shared atlas pages, so text stays sharp at any window size. A glyph
// that no font has is complained about once and drawn as nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/math.h"

namespace eng {

enum class FontWeight { Regular, Bold };

struct GlyphImage {
  Texture* page = nullptr;
  float uv[4] = {0, 0, 0, 0};  // u0, v0 (top left), u1, v1
  int width = 0, height = 0;   // pixels
  int left = 0, top = 0;       // pixels from the pen to the bitmap's left and top edge
};

class Fonts {
 public:
  // Finds the font files under `fontRoot`. Without a device glyphs are measured but not drawn.
  explicit Fonts(GraphicsDevice* gpu, const std::filesystem::path& fontRoot = "/usr/share/fonts");
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  static Fonts& Current();  // the running engine's

  // False when not even one font was found (the reason is logged once).
  bool ok() const { return !faces_.empty(); }
  // The face index (0 primary, 1.. fallbacks) that draws this character, or -1.
  int FaceFor(char32_t c, FontWeight weight = FontWeight::Regular);
  // Whether some font draws this character; unlike the lookups for drawing, a missing glyph is
  // not complained about (for texts that come from outside the game).
  bool Draws(char32_t c);
  // The file name of a face ("Mplus1-Medium.otf"), for messages and tests.
  std::string FaceName(int face) const;
  // Advance of a character in units of the font size (1 = one em); 0 for a missing glyph.
  float Advance(char32_t c, FontWeight weight = FontWeight::Regular);
  // Ascent and descent of the primary font, in ems (descent is positive).
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  // The bitmap of a character at `pixelSize`, rasterised on first use; null for a missing glyph
  // or without a device.
  const GlyphImage* Glyph(char32_t c, int pixelSize, FontWeight weight = FontWeight::Regular);
  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Face;
  struct Page;
  Face* FaceAt(char32_t c, FontWeight weight, int* index);
  Face* Lookup(char32_t c, FontWeight weight, int* index);
  GraphicsDevice* gpu_;
  void* library_ = nullptr;  // FT_Library
  std::vector<std::unique_ptr<Face>> faces_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::map<uint64_t, GlyphImage> glyphs_;
  std::map<uint64_t, float> advances_;
  std::set<char32_t> missing_;
  float ascent_ = 0.88f, descent_ = 0.12f;
};

}  // namespace eng

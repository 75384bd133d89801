/*
 * Finds font files, measures characters and draws glyphs with FreeType into shared texture pages.
 * The constructor fills faces_ in order of preference, and Lookup picks a face from it for each
 * character. Advance works in em units and needs no graphics device; Glyph renders at a pixel
 * size, packs the bitmap into the newest page and uploads it. Both keep their results in maps, so
 * repeated text costs only a lookup.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng {
namespace {

constexpr int kPageSize = 1024;
// Empty pixels between glyphs, so that texture filtering at the edge of one does not pick up its
// neighbour.
constexpr int kPad = 1;

// Preferred files first: the rounded face if present, then M PLUS 1, then the CJK fallback.
struct FontFile {
  const char* file;
  FontWeight weight;
  const char* family;  // for collections: the face to take
};
constexpr FontFile kFontFiles[] = {
    {"MPLUSRounded1c-Medium.ttf", FontWeight::Regular, nullptr},
    {"MPLUSRounded1c-Bold.ttf", FontWeight::Bold, nullptr},
    {"Mplus1-Medium.otf", FontWeight::Regular, nullptr},
    {"Mplus1-Bold.otf", FontWeight::Bold, nullptr},
    {"NotoSansCJK-Medium.ttc", FontWeight::Regular, "Noto Sans CJK JP"},
    {"NotoSansCJK-Regular.ttc", FontWeight::Regular, "Noto Sans CJK JP"},
    {"NotoSansCJK-Bold.ttc", FontWeight::Bold, "Noto Sans CJK JP"},
};

// Returns the first match in directory order, which is unspecified when several folders hold the
// same file name. A missing root or an error on the way ends the search with an empty path.
std::filesystem::path FindFile(const std::filesystem::path& root, const char* name) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().filename() == name) return it->path();
  return {};
}

// Glyph index in the low 32 bits, size from bit 32, face from bit 48. A size must stay below 65536
// or it would run into the face bits.
uint64_t GlyphKey(int face, unsigned glyph, int size) {
  return (static_cast<uint64_t>(face) << 48) | (static_cast<uint64_t>(size) << 32) | glyph;
}

}  // namespace

struct Fonts::Face {
  FT_Face face = nullptr;
  FontWeight weight = FontWeight::Regular;
  std::string name;
  int size = 0;  // pixel size set last
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

// x and y are where the next glyph goes; shelf is the height of the tallest glyph in the current
// row.
struct Fonts::Page {
  std::unique_ptr<Texture> texture;
  int x = kPad, y = kPad, shelf = 0;
};

Fonts& Fonts::Current() {
  Engine& e = Engine::Current();
  struct Holder {
    std::unique_ptr<Fonts> fonts;
  };
  auto& h = e.Global<Holder>();
  if (!h.fonts) h.fonts = std::make_unique<Fonts>(e.platform().graphics);
  return *h.fonts;
}

Fonts::Fonts(GraphicsDevice* gpu, const std::filesystem::path& fontRoot) : gpu_(gpu) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    LogError("FreeType does not start");
    return;
  }
  library_ = lib;
  bool haveRegular = false;
  std::set<std::string> loadedFamilies;
  for (const FontFile& f : kFontFiles) {
    // One regular and one bold of each kind (primary, fallback) is enough.
    std::string kind =
        std::string(f.family ? "cjk" : "primary") + (f.weight == FontWeight::Bold ? "b" : "r");
    // The first file that loads for a kind wins, and later files of that kind are not even
    // searched for.
    if (loadedFamilies.count(kind)) continue;
    auto path = FindFile(fontRoot, f.file);
    if (path.empty()) continue;
    FT_Face probe = nullptr;
    // With face index -1 FreeType opens the file only to tell how many faces it holds.
    if (FT_New_Face(lib, path.c_str(), -1, &probe) != 0) continue;
    long count = probe->num_faces;
    FT_Done_Face(probe);
    for (long i = 0; i < count; ++i) {
      FT_Face face = nullptr;
      if (FT_New_Face(lib, path.c_str(), i, &face) != 0) continue;
      // In a collection, faces of other families are passed over. A plain file has no family to
      // match, so its first face that opens is taken.
      if (f.family && (!face->family_name || std::string(face->family_name) != f.family)) {
        FT_Done_Face(face);
        continue;
      }
      auto entry = std::make_unique<Face>();
      entry->face = face;
      entry->weight = f.weight;
      entry->name = path.filename().string();
      // Line metrics come from the regular primary face, in em units. FreeType's descender is
      // negative below the baseline, so the sign is flipped: -120 of 1000 units gives 0.12.
      if (!f.family && f.weight == FontWeight::Regular && face->units_per_EM > 0) {
        ascent_ = static_cast<float>(face->ascender) / face->units_per_EM;
        descent_ = -static_cast<float>(face->descender) / face->units_per_EM;
      }
      haveRegular |= f.weight == FontWeight::Regular;
      faces_.push_back(std::move(entry));
      loadedFamilies.insert(kind);
      break;
    }
  }
  // Bold faces alone do not count: the list is emptied, and each later lookup finds nothing.
  if (!haveRegular) {
    faces_.clear();
    LogError("no font found under " + fontRoot.string() + " (fonts-mplus, fonts-noto-cjk)");
  }
}

Fonts::~Fonts() {
  // Faces must go before the library: FT_Done_FreeType releases faces that are still open, and
  // ~Face would then release them a second time.
  faces_.clear();
  pages_.clear();
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

Fonts::Face* Fonts::Lookup(char32_t c, FontWeight weight, int* index) {
  // The wanted weight first, then any weight, primary before fallback.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < faces_.size(); ++i) {
      Face& f = *faces_[i];
      if (pass == 0 && f.weight != weight) continue;
      // FreeType answers 0 for a character that the face lacks.
      if (FT_Get_Char_Index(f.face, c) != 0) {
        *index = static_cast<int>(i);
        return &f;
      }
    }
  *index = -1;
  return nullptr;
}

bool Fonts::Draws(char32_t c) {
  int index = -1;
  return Lookup(c, FontWeight::Regular, &index) != nullptr;
}

Fonts::Face* Fonts::FaceAt(char32_t c, FontWeight weight, int* index) {
  if (Face* f = Lookup(c, weight, index)) return f;
  // The set makes each missing character complain once. The space and the control characters below
  // it stay silent.
  if (c > 0x20 && missing_.insert(c).second) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    Complain(std::string("glyph not found in any font: ") + code);
  }
  *index = -1;
  return nullptr;
}

int Fonts::FaceFor(char32_t c, FontWeight weight) {
  int index = -1;
  FaceAt(c, weight, &index);
  return index;
}

std::string Fonts::FaceName(int face) const {
  return face >= 0 && face < static_cast<int>(faces_.size()) ? faces_[face]->name : "";
}

float Fonts::Advance(char32_t c, FontWeight weight) {
  // The character fills at most the low 32 bits, so a weight placed from bit 40 cannot collide
  // with it.
  uint64_t key = (static_cast<uint64_t>(weight) << 40) | c;
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  int index = -1;
  Face* f = FaceAt(c, weight, &index);
  float adv = 0;
  // FT_LOAD_NO_SCALE gives font units, so the result holds for any size: 500 of 1000 units is 0.5,
  // or 12 pixels at size 24. A character without a face is stored as 0.
  if (f && FT_Load_Char(f->face, c, FT_LOAD_NO_SCALE) == 0 && f->face->units_per_EM > 0)
    adv = static_cast<float>(f->face->glyph->advance.x) / f->face->units_per_EM;
  advances_[key] = adv;
  return adv;
}

const GlyphImage* Fonts::Glyph(char32_t c, int pixelSize, FontWeight weight) {
  if (!gpu_ || pixelSize <= 0) return nullptr;
  int index = -1;
  Face* f = FaceAt(c, weight, &index);
  if (!f) return nullptr;
  unsigned glyph = FT_Get_Char_Index(f->face, c);
  // Keyed by glyph index rather than character, so characters that share a glyph in a face share
  // one image.
  uint64_t key = GlyphKey(index, glyph, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  // The pixel size is state of the FT_Face, which all sizes share, so it is set again whenever it
  // differs from the last one used.
  if (f->size != pixelSize) {
    FT_Set_Pixel_Sizes(f->face, 0, static_cast<FT_UInt>(pixelSize));
    f->size = pixelSize;
  }
  GlyphImage g;
  if (FT_Load_Glyph(f->face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
    // The empty image is cached, so a glyph that fails to load is not tried again.
    return &(glyphs_[key] = g);
  }
  const FT_Bitmap& bm = f->face->glyph->bitmap;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.left = f->face->glyph->bitmap_left;
  g.top = f->face->glyph->bitmap_top;
  // Glyphs without pixels, such as a space, and glyphs too large for a page are cached without
  // taking any page room.
  if (g.width == 0 || g.height == 0 || g.width + 2 * kPad > kPageSize ||
      g.height + 2 * kPad > kPageSize)
    return &(glyphs_[key] = g);

  Page* page = pages_.empty() ? nullptr : pages_.back().get();
  // Starts a new row when the glyph does not fit: at x = 1000 a width of 30 needs 1031 of 1024
  // pixels. The row moves down by the tallest glyph so far plus the padding.
  if (page && page->x + g.width + kPad > kPageSize) {
    page->x = kPad;
    page->y += page->shelf + kPad;
    page->shelf = 0;
  }
  // Tested after the row change, since the new row may be what passes the bottom. Only the newest
  // page is tried; room left on older ones stays unused.
  if (!page || page->y + g.height + kPad > kPageSize) {
    auto fresh = std::make_unique<Page>();
    Image blank;
    blank.width = blank.height = kPageSize;
    blank.rgba.assign(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
    // Transparent but white, so that filtering at a glyph's edge does not blend in a dark fringe.
    for (size_t i = 0; i < blank.rgba.size(); i += 4)
      blank.rgba[i] = blank.rgba[i + 1] = blank.rgba[i + 2] = 255;
    fresh->texture = std::make_unique<Texture>(gpu_, std::move(blank));
    pages_.push_back(std::move(fresh));
    page = pages_.back().get();
  }
  // White throughout, with FreeType's coverage as alpha. The source is stepped by pitch, because
  // its rows may be longer than the width.
  std::vector<uint8_t> rgba(static_cast<size_t>(g.width) * g.height * 4, 255);
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      rgba[(static_cast<size_t>(y) * g.width + x) * 4 + 3] = bm.buffer[y * bm.pitch + x];
  page->texture->Update(page->x, page->y, g.width, g.height, rgba.data());
  g.page = page->texture.get();
  g.uv[0] = static_cast<float>(page->x) / kPageSize;
  g.uv[1] = static_cast<float>(page->y) / kPageSize;
  g.uv[2] = static_cast<float>(page->x + g.width) / kPageSize;
  g.uv[3] = static_cast<float>(page->y + g.height) / kPageSize;
  page->x += g.width + kPad;
  page->shelf = std::max(page->shelf, g.height);
  return &(glyphs_[key] = g);
}

}  // namespace eng

/*
 * Turns UTF-8 text into placed glyph rectangles, and those into textured quads. LayoutText decodes
 * the string, asks ICU where lines may start, measures advances in ems, picks a size, breaks the
 * lines and places the glyphs. AppendText takes the finished layout, so one layout can be drawn
 * again with another colour, transform or visible count. Indices, from break positions to
 * PlacedGlyph::index, count code points of the decoded string, not bytes or UTF-16 units.
 */
#include "engine/text/text_layout.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace eng {
namespace {

// '\n' is not counted as a space, so callers that must skip it test for it themselves.
bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000 || c == '\r';
}

// Null when ICU cannot create the iterator. It keeps its text and position between calls, so each
// use has to start with setText.
icu::BreakIterator* StrictBreaker() {
  // Creating the iterator loads ICU's rules, which is slow; one per thread is kept.
  thread_local std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> b(
        icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
    if (U_FAILURE(status)) b.reset();
    return b;
  }();
  return breaker.get();
}

}  // namespace

// For E3 81 82 the lead byte gives length 3 and c = 3; the two continuation bytes shift in six
// bits each, giving 0xc1 and then 0x3042.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t c = len == 1 ? b : len == 2 ? b & 0x1f : len == 3 ? b & 0x0f : b & 0x07;
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      auto n = static_cast<unsigned char>(s[i + k]);
      ok = (n & 0xc0) == 0x80;
      c = (c << 6) | (n & 0x3f);
    }
    if (!ok) {
      // A malformed byte costs one replacement character and decoding resumes at the very next
      // byte, so a cut-off E3 81 at the end yields two of them.
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    out.push_back(c);
    i += len;
  }
  return out;
}

// A 0xfffd put in by DecodeUtf8 is written as EF BF BD, so malformed input does not come back as
// it was.
std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xe0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  }
  return out;
}

// Neither 0 nor text.size() is reported. Without an iterator the list is empty, but `hard` is
// still sized to text.size() + 1 and all false.
std::vector<int> LineBreakOpportunities(const std::u32string& text, std::vector<bool>* hard) {
  std::vector<int> out;
  if (hard) hard->assign(text.size() + 1, false);
  icu::BreakIterator* it = StrictBreaker();
  if (!it || text.empty()) return out;
  icu::UnicodeString u = icu::UnicodeString::fromUTF32(
      reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
  // ICU refers to the string rather than copying it, so `u` must stay alive and unchanged until
  // the walk below ends.
  it->setText(u);
  // UTF-16 offsets to code point indices.
  std::vector<int> cpAt(static_cast<size_t>(u.length()) + 1, 0);
  // A character outside the BMP takes two units, and its second unit maps to the following code
  // point. For 'a', such a character and 'b', cpAt becomes 0, 1, 2, 2, 3.
  for (int32_t i = 0, cp = 0; i <= u.length(); ++cp) {
    cpAt[i] = cp;
    if (i == u.length()) break;
    int32_t next = u.moveIndex32(i, 1);
    for (int32_t k = i + 1; k < next; ++k) cpAt[k] = cp + 1;
    i = next;
  }
  for (int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next()) {
    int cp = cpAt[b];
    if (cp >= static_cast<int>(text.size())) break;
    out.push_back(cp);
    // The rule status belongs to the boundary that next() has just returned, so it must be read
    // before the iterator moves on.
    if (hard && it->getRuleStatus() >= UBRK_LINE_HARD) (*hard)[cp] = true;
  }
  return out;
}

namespace {

struct Measured {
  std::vector<TextLine> lines;
  float widest = 0;
};

// Greedy: a line takes characters until the next would pass `width`, then ends at the last place a
// new line may start. With width 30, advances of 10 and a break allowed at 2, character 3 does not
// fit, so the line is [0, 2) and character 2 moves down. Empty text still gives one empty line, as
// does the end of a text after its final newline.
Measured BreakLines(const std::u32string& text, const std::vector<float>& adv,
                    const std::vector<bool>& canStart, float width, bool wrap) {
  Measured m;
  int n = static_cast<int>(text.size());
  int start = 0, lastOpp = -1;
  bool hung = false;
  float x = 0;
  // Trailing spaces stay inside the line's range but not in its width, so centred and
  // right-aligned lines are placed by their visible part.
  auto finish = [&](int first, int end) {
    TextLine line{first, end, 0, 0};
    int last = end;
    while (last > first && (IsSpace(text[last - 1]) || text[last - 1] == '\n')) --last;
    for (int k = first; k < last; ++k) line.width += adv[k];
    m.widest = std::max(m.widest, line.width);
    m.lines.push_back(line);
  };
  for (int i = 0; i < n; ++i) {
    if (text[i] == '\n') {
      finish(start, i);
      start = i + 1;
      lastOpp = -1;
      hung = false;
      x = 0;
      continue;
    }
    if (i > start && canStart[i]) lastOpp = i;
    // A space never forces a break and may run past the edge; 0.01 absorbs float rounding.
    if (wrap && i > start && !IsSpace(text[i]) && x + adv[i] > width + 0.01f) {
      // With no place to break, one mark that may not begin a line hangs past the edge
      // rather than begin the next.
      bool hang = lastOpp <= start && !canStart[i] && !hung;
      if (hang) {
        hung = true;
      } else {
        // With no opportunity the line is cut right before `i`. Since i > start, each line made
        // here holds at least one character.
        int at = lastOpp > start ? lastOpp : i;
        finish(start, at);
        start = at;
        lastOpp = -1;
        hung = false;
        x = 0;
        // Characters between the break and `i` were already counted on the old line and now open
        // the new one.
        for (int k = at; k < i; ++k) x += adv[k];
      }
    }
    x += adv[i];
  }
  finish(start, n);
  return m;
}

}  // namespace

TextLayout LayoutText(Fonts& fonts, std::string_view utf8, Vec2 box, const TextSettings& s,
                      float pixelsPerUnit) {
  std::u32string text = DecodeUtf8(utf8);
  int n = static_cast<int>(text.size());
  std::vector<bool> canStart(n + 1, false);
  for (int at : LineBreakOpportunities(text, nullptr)) canStart[at] = true;
  // Advances are kept in ems, so trying another size only scales them and needs no font lookup.
  std::vector<float> em(n);
  for (int i = 0; i < n; ++i) em[i] = text[i] == '\n' ? 0 : fonts.Advance(text[i], s.weight);

  bool wrap = s.horizontalOverflow == HorizontalWrap::Wrap;
  float lineEm = fonts.ascent() + fonts.descent();
  auto measure = [&](float size) {
    std::vector<float> adv(n);
    for (int i = 0; i < n; ++i) adv[i] = em[i] * size;
    return BreakLines(text, adv, canStart, box.x, wrap);
  };
  // The first line has its plain height and each further one adds a spaced step: three lines of
  // size 40 with lineEm 1 and spacing 1.5 take 2 * 60 + 40 = 160.
  auto height = [&](size_t lines, float size) {
    return lines == 0 ? 0.f : (lines - 1) * lineEm * size * s.lineSpacing + lineEm * size;
  };

  float size = s.fontSize;
  if (s.bestFit) {
    // The largest whole size that fits, found by halving.
    int lo = static_cast<int>(std::ceil(s.minSize)), hi = static_cast<int>(std::floor(s.maxSize));
    // The smallest size is used even if it does not fit. For 10 to 40 the first try is 25, then 33
    // if that fits or 17 if not.
    int best = lo;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      Measured m = measure(static_cast<float>(mid));
      bool fits = height(m.lines.size(), mid) <= box.y + 0.5f && (wrap || m.widest <= box.x + 0.5f);
      if (fits) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = static_cast<float>(best);
  }

  TextLayout out;
  out.fontSize = size;
  out.characters = n;
  Measured m = measure(size);
  // Whole lines go from the bottom, even the first if it is too tall. The widest line may be among
  // them, so the width is taken again.
  if (s.verticalOverflow == VerticalWrap::Truncate) {
    size_t keep = m.lines.size();
    while (keep > 0 && height(keep, size) > box.y + 0.5f) --keep;
    if (keep < m.lines.size()) {
      out.truncated = true;
      m.lines.resize(keep);
      m.widest = 0;
      for (auto& l : m.lines) m.widest = std::max(m.widest, l.width);
    }
  }
  float block = height(m.lines.size(), size);
  // Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, so row 1
  // and column 2.
  int row = static_cast<int>(s.alignment) / 3, column = static_cast<int>(s.alignment) % 3;
  // y grows upwards and this is the block's top edge: a block of 40 in a box of 100 gives 100, 70
  // or 40.
  float top = row == 0 ? box.y : row == 1 ? (box.y + block) / 2 : block;
  out.size = {m.widest, block};

  // Glyphs need a whole pixel size of at least 1, which also keeps the division below from being
  // by zero. Dividing by the rounded size scales bitmaps back to the exact layout size.
  int pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
  float unitsPerPixel = size / pixelSize;
  for (size_t li = 0; li < m.lines.size(); ++li) {
    TextLine& line = m.lines[li];
    line.baseline = top - li * lineEm * size * s.lineSpacing - fonts.ascent() * size;
    float x = column == 0 ? 0 : column == 1 ? (box.x - line.width) / 2 : box.x - line.width;
    for (int i = line.first; i < line.end; ++i) {
      char32_t c = text[i];
      if (c != '\n' && !IsSpace(c)) {
        PlacedGlyph g;
        g.index = i;
        g.image = fonts.Glyph(c, pixelSize, s.weight);
        if (g.image && g.image->width > 0)
          g.rect = {x + g.image->left * unitsPerPixel,
                    line.baseline + (g.image->top - g.image->height) * unitsPerPixel,
                    g.image->width * unitsPerPixel, g.image->height * unitsPerPixel};
        else
          g.rect = {x, line.baseline, em[i] * size, 0};
        out.glyphs.push_back(g);
      }
      x += em[i] * size;
    }
    out.lines.push_back(line);
  }
  return out;
}

void AppendText(DrawList& list, const SortKey& key, const DrawState& base, const TextLayout& layout,
                const Affine& toWorld, Color color, int visibleCharacters) {
  // One mesh per atlas page keeps a text to one or two batches.
  std::map<Texture*, std::pair<std::vector<Vertex>, std::vector<uint16_t>>> meshes;
  for (const PlacedGlyph& g : layout.glyphs) {
    if (!g.image || !g.image->page || g.rect.width <= 0) continue;
    // The index counts spaces and newlines too, so they use up visible characters although they
    // have no glyph.
    if (visibleCharacters >= 0 && g.index >= visibleCharacters) continue;
    auto& [v, idx] = meshes[g.image->page];
    // Indices are 16-bit, which limits a page's mesh to 16383 quads.
    if (v.size() + 4 > 65535) continue;
    auto b = static_cast<uint16_t>(v.size());
    const float* uv = g.image->uv;
    const Rect& r = g.rect;
    // Corners run lower left, upper left, upper right, lower right. uv[3] is the bitmap's bottom,
    // so it goes with the lower edge.
    v.push_back(MakeVertex(toWorld.Apply({r.x, r.y}), uv[0], uv[3], color));
    v.push_back(MakeVertex(toWorld.Apply({r.x, r.yMax()}), uv[0], uv[1], color));
    v.push_back(MakeVertex(toWorld.Apply({r.xMax(), r.yMax()}), uv[2], uv[1], color));
    v.push_back(MakeVertex(toWorld.Apply({r.xMax(), r.y}), uv[2], uv[3], color));
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<uint16_t>(b + k));
  }
  for (auto& [page, mesh] : meshes) {
    DrawState state = base;
    state.texture = page;
    state.snapToPixels = true;
    list.Add(key, state, mesh.first, mesh.second);
  }
}

}  // namespace eng

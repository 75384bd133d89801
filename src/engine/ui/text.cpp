/*
 * Turns a string and its settings into a text layout for a box and draws it in the rectangle the
 * UI pass hands over. Setters that can alter the layout drop the cached one and mark the UI world
 * dirty, so the next pass works with the new text. Drawing reuses the cached layout unless it was
 * dropped or the box or pixel scale differs. Measuring preferred sizes leaves the cache alone.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/ui/ui_world.h"

namespace eng::ui {

namespace {
// A box too large to wrap or truncate anything.
constexpr float kUnbounded = 1e6f;
}  // namespace

void Text::Changed() {
  cache_.valid = false;
  SetMeshDirty();
  // A text's size can move what is laid out around it.
  UiWorld::Current().MarkDirty();
}

void Text::SetText(std::string text) {
  if (_text == text) return;
  _text = std::move(text);
  Changed();
}
void Text::SetFontSize(float size) {
  if (_fontSize == size) return;
  _fontSize = size;
  Changed();
}
void Text::SetLineSpacing(float spacing) {
  if (_lineSpacing == spacing) return;
  _lineSpacing = spacing;
  Changed();
}
void Text::SetAlignment(TextAnchor a) {
  if (_alignment == a) return;
  _alignment = a;
  Changed();
}
void Text::SetOverflow(HorizontalWrap h, VerticalWrap v) {
  _horizontalOverflow = h;
  _verticalOverflow = v;
  Changed();
}
void Text::SetBestFit(bool on, float minSize, float maxSize) {
  _bestFit = on;
  _minSize = minSize;
  _maxSize = maxSize;
  Changed();
}
void Text::SetFontWeight(FontWeight w) {
  _fontWeight = w;
  Changed();
}
// The layout covers the whole text and the count is applied only in drawing, so a typewriter step
// keeps the cached layout and no line shifts.
void Text::SetVisibleCharacters(int n) {
  if (visible_ == n) return;
  visible_ = n;
  SetMeshDirty();
}

TextSettings Text::settings() const {
  TextSettings s;
  s.fontSize = _fontSize;
  s.lineSpacing = _lineSpacing;
  s.alignment = _alignment;
  s.horizontalOverflow = _horizontalOverflow;
  s.verticalOverflow = _verticalOverflow;
  s.bestFit = _bestFit;
  s.minSize = _minSize;
  s.maxSize = _maxSize;
  s.weight = _fontWeight;
  return s;
}

const TextLayout& Text::LayoutIn(Vec2 box) {
  // Pixels per canvas unit: a 1920 pixel screen over a 960 unit canvas gives 2. It is part of the
  // cache key, so a changed scale lays the text out again even in the same box.
  float ppu = UiWorld::Current().mapping().screenWidth / UiWorld::Current().mapping().canvasWidth;
  if (!cache_.valid || !(cache_.box == box) || cache_.pixelsPerUnit != ppu) {
    cache_.layout = LayoutText(Fonts::Current(), _text, box, settings(), ppu);
    cache_.box = box;
    cache_.pixelsPerUnit = ppu;
    cache_.valid = true;
  }
  return cache_.layout;
}

Vec2 Text::PreferredSize(float width) {
  float ppu = UiWorld::Current().mapping().screenWidth / UiWorld::Current().mapping().canvasWidth;
  TextSettings s = settings();
  s.bestFit = false;  // a text that fits itself to its box asks for no size of its own
  s.verticalOverflow = VerticalWrap::Overflow;
  TextSettings wide = s;
  wide.horizontalOverflow = HorizontalWrap::Overflow;
  Vec2 out;
  out.x = LayoutText(Fonts::Current(), _text, {kUnbounded, kUnbounded}, wide, ppu).size.x;
  out.y = LayoutText(Fonts::Current(), _text, {width, kUnbounded}, s, ppu).size.y;
  return out;
}

LayoutSizes Text::LayoutSizesAlong(int axis, const Rect& own) {
  // The height is measured at the rectangle's present width, so the width has to be settled before
  // axis 1 is asked for.
  Vec2 p = PreferredSize(own.width);
  return {0, axis == 0 ? p.x : p.y, 0};
}

void Text::Draw(DrawList& list, const SortKey& key, DrawState state, const Affine& toWorld,
                const Rect& rect, float alpha) {
  if (_text.empty()) return;
  const TextLayout& layout = LayoutIn({rect.width, rect.height});
  // The layout knows only the box's size, so the corner is added here: a 200 by 50 rectangle
  // around its pivot at the centre shifts it by (-100, -25).
  Affine box = toWorld * Affine{1, 0, 0, 1, rect.x, rect.y};
  Color c = _color * tint();
  c.a *= alpha;
  AppendText(list, key, state, layout, box, c, visible_);
}

}  // namespace eng::ui

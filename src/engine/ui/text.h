// A text: Japanese or Latin, laid out by the text layout (strict line breaking, alignment, line
// spacing, overflow, best fit) in its rectangle and drawn in its colour.
#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_fields.h"

namespace eng::ui {

class Text : public Graphic, public ILayoutSource {
  ENG_COMPONENT(Text, Graphic)
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string text);
  float fontSize() const { return _fontSize; }
  void SetFontSize(float size);
  float lineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing);
  TextAnchor alignment() const { return _alignment; }
  void SetAlignment(TextAnchor a);
  HorizontalWrap horizontalOverflow() const { return _horizontalOverflow; }
  VerticalWrap verticalOverflow() const { return _verticalOverflow; }
  void SetOverflow(HorizontalWrap h, VerticalWrap v);
  bool bestFit() const { return _bestFit; }
  void SetBestFit(bool on, float minSize, float maxSize);
  FontWeight fontWeight() const { return _fontWeight; }
  void SetFontWeight(FontWeight w);
  // Only the first n characters show (a typewriter); -1 shows all.
  int visibleCharacters() const { return visible_; }
  void SetVisibleCharacters(int n);

  TextSettings settings() const;
  // The layout in a rectangle of this size (cached).
  const TextLayout& LayoutIn(Vec2 box);
  // The size the whole text takes when nothing wraps (x) and wrapped at `width` (y).
  Vec2 PreferredSize(float width);

  LayoutSizes LayoutSizesAlong(int axis, const Rect& ownRect) override;
  void Draw(DrawList& list, const SortKey& key, DrawState state, const Affine& toWorld,
            const Rect& rect, float alpha) override;

 protected:
  void Populate(UiMesh&, const Rect&) override {}

 private:
  void Changed();
  std::string _text;
  float _fontSize = 40;
  float _lineSpacing = 1;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  HorizontalWrap _horizontalOverflow = HorizontalWrap::Wrap;
  VerticalWrap _verticalOverflow = VerticalWrap::Truncate;
  bool _bestFit = false;
  float _minSize = 10, _maxSize = 40;
  FontWeight _fontWeight = FontWeight::Regular;
  ENG_UI_FIELDS(_text, _fontSize, _lineSpacing, _alignment, _horizontalOverflow, _verticalOverflow,
                _bestFit, _minSize, _maxSize, _fontWeight)

  struct Cache {
    bool valid = false;
    Vec2 box;
    float pixelsPerUnit = 0;
    TextLayout layout;
  };
  Cache cache_;
  int visible_ = -1;
};

}  // namespace eng::ui

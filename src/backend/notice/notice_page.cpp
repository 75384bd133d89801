/*
 * Lays out a page of HTML and CSS with litehtml and records what it paints as a flat list of
 * pieces. LayOut first lets Readable refuse pages nested too deep; then parsing and render ask
 * Container for fonts, word splits and text widths, and draw calls Container back to add text
 * runs, backgrounds, borders and list markers to `pieces`. That list is in paint order, and Build
 * creates the UI objects in the same order. A Container serves a single LayOut and owns the fonts
 * that litehtml holds as integer handles.
 */
#include "backend/notice/notice_page.h"

#include <litehtml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "engine/scene/object.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace notice {
namespace {

// The defaults of the elements a notice page uses; the page's own styles come after them.
constexpr const char* kBaseStyles = R"(
html, body, div, p, h1, h2, h3, h4, ul, ol, li, section, article, header, footer, dl, dt, dd,
blockquote, table, tr, form { display: block; }
head, script, style, title, meta, link { display: none; }
li { display: list-item; }
table { display: table; } tr { display: table-row; } td, th { display: table-cell; }
body { margin: 0; }
p, ul, ol, dl, blockquote { margin-top: 0.8em; margin-bottom: 0.8em; }
ul, ol { padding-left: 1.4em; }
h1 { font-size: 1.5em; font-weight: bold; margin: 0.6em 0; }
h2 { font-size: 1.3em; font-weight: bold; margin: 0.6em 0; }
h3, h4 { font-size: 1.1em; font-weight: bold; margin: 0.5em 0; }
b, strong, th { font-weight: bold; }
br { display: block; }
a { color: #ff63a1; }
)";

// What a litehtml font handle points to. The family name, italics and decoration are not kept, so
// they do not affect a piece.
struct Font {
  int size;
  bool bold;
};

eng::Color ColorOf(const litehtml::web_color& c) {
  return {c.red / 255.f, c.green / 255.f, c.blue / 255.f, c.alpha / 255.f};
}

// The hyphen and underscore keep a word such as "pop-up" whole. `c` is unsigned because isalnum is
// undefined for negative values other than EOF.
bool IsWordChar(unsigned char c) {
  return std::isalnum(c) || c == '_' || c == '-' || c >= 0x80;
}

class Container : public litehtml::document_container {
 public:
  explicit Container(int width) : width_(width) {}
  std::vector<Piece> pieces;

  litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int weight,
                                 litehtml::font_style, unsigned int,
                                 litehtml::font_metrics* fm) override {
    auto& fonts = eng::Fonts::Current();
    // Each Font has its own allocation, so handles already given out stay valid when the vector
    // grows. CSS bold is weight 700; here 600 and up counts as bold.
    fonts_.push_back(std::make_unique<Font>(Font{size, weight >= 600}));
    if (fm) {
      // Ascent, descent and line height round up to whole pixels: size 40 gives a line height of
      // 60 and an x-height of 20.
      fm->ascent = static_cast<int>(std::ceil(fonts.ascent() * size));
      fm->descent = static_cast<int>(std::ceil(fonts.descent() * size));
      fm->height = static_cast<int>(std::ceil(size * 1.5f));
      fm->x_height = size / 2;
    }
    return reinterpret_cast<litehtml::uint_ptr>(fonts_.back().get());
  }
  // `fonts_` frees the fonts with the Container, so deleting one here would free it twice.
  void delete_font(litehtml::uint_ptr) override {}
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): litehtml hands our font back as an integer
    const Font& f = *reinterpret_cast<Font*>(hFont);
    auto& fonts = eng::Fonts::Current();
    float w = 0;
    // Advances are summed for size 1 and scaled once, so rounding up happens once per run rather
    // than per character. The weight chosen here must match the one Build sets, or the laid-out
    // widths would not fit the drawn text.
    for (char32_t c : eng::DecodeUtf8(text))
      w += fonts.Advance(c, f.bold ? eng::FontWeight::Bold : eng::FontWeight::Regular);
    return static_cast<int>(std::ceil(w * f.size));
  }
  void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): litehtml hands our font back as an integer
    const Font& f = *reinterpret_cast<Font*>(hFont);
    const std::string t = text;
    // Spaces alone add no piece; the next word still lands in its place because it brings its own
    // x.
    if (t.find_first_not_of(' ') == std::string::npos) return;
    // Runs on one line that follow each other join, so a line is one Text.
    if (!pieces.empty() && pieces.back().kind == Piece::Kind::Text &&
        pieces.back().rect.y == pos.y && pieces.back().fontSize == f.size &&
        pieces.back().bold == f.bold && std::abs(pieces.back().rect.xMax() - pos.x) <= 1) {
      pieces.back().text += t;
      // The width grows to the new run's right edge: a piece at x 10 with width 40, joined by a
      // run at x 51 with width 40, becomes 91 - 10 = 81 wide.
      pieces.back().rect.width = static_cast<float>(pos.x + pos.width) - pieces.back().rect.x;
      return;
    }
    Piece p;
    p.kind = Piece::Kind::Text;
    p.rect = {static_cast<float>(pos.x), static_cast<float>(pos.y), static_cast<float>(pos.width),
              static_cast<float>(pos.height)};
    p.color = ColorOf(color);
    p.text = t;
    p.fontSize = static_cast<float>(f.size);
    p.bold = f.bold;
    pieces.push_back(p);
  }
  // Integer arithmetic rounds down: 12pt gives 16 and 10pt gives 13.
  int pt_to_px(int pt) const override { return pt * 4 / 3; }
  // The em values of the base styles build on this size, so an h1 at 1.5em comes out at 60.
  int get_default_font_size() const override { return 40; }
  const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
    Box(marker.pos, marker.color);
  }
  void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
  void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*,
                      litehtml::size& sz) override {
    sz.width = sz.height = 0;
  }
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
    if (bg.color.alpha > 0) Box(bg.border_box, bg.color);
  }
  void draw_borders(litehtml::uint_ptr, const litehtml::borders& b, const litehtml::position& p,
                    bool) override {
    // Each side becomes a filled strip inside the border box, and styles such as dashed or dotted
    // come out solid. A box at y 100 that is 50 high, with a bottom border of 2, gets that strip
    // at y 148.
    auto edge = [this](int x, int y, int w, int h, const litehtml::border& e) {
      if (e.width > 0 && e.style != litehtml::border_style_none &&
          e.style != litehtml::border_style_hidden)
        Box({x, y, w, h}, e.color);
    };
    edge(p.x, p.y, p.width, b.top.width, b.top);
    edge(p.x, p.y + p.height - b.bottom.width, p.width, b.bottom.width, b.bottom);
    edge(p.x, p.y, b.left.width, p.height, b.left);
    edge(p.x + p.width - b.right.width, p.y, b.right.width, p.height, b.right);
  }
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
  // A page never pulls in other files.
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_client_rect(litehtml::position& client) const override { client = {0, 0, width_, 2000}; }
  std::shared_ptr<litehtml::element> create_element(
      const litehtml::tchar_t*, const litehtml::string_map&,
      const std::shared_ptr<litehtml::document>&) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = width_;
    media.height = media.device_height = 2000;
    media.color = 8;
    media.resolution = 96;
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "ja";
    culture = "JP";
  }
  // Latin words stay whole; every other character may start a line of its own, so Japanese
  // wraps as it does in the game's texts. The page comes from outside: control characters and
  // characters that no font draws (bytes that were no UTF-8 arrive as U+FFFD, stray bytes as any
  // code point) are left out rather than shown as gaps.
  void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                  const std::function<void(const litehtml::tchar_t*)>& on_space) override {
    static const std::u32string kClosers = U"。、」』）！？ー・…";
    auto& fonts = eng::Fonts::Current();
    const std::u32string chars = eng::DecodeUtf8(text);
    std::u32string word;
    // Hands on the Latin word gathered so far, if there is one. It must run before a space or
    // another character is passed on, or the order of the text would change.
    auto flush = [&] {
      if (!word.empty()) on_word(eng::EncodeUtf8(word).c_str());
      word.clear();
    };
    for (size_t i = 0; i < chars.size(); ++i) {
      const char32_t c = chars[i];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        flush();
        on_space(" ");
        continue;
      }
      if (c < 0x20 || !fonts.Draws(c)) continue;
      if (c < 0x80 && IsWordChar(static_cast<unsigned char>(c))) {
        word += c;
        continue;
      }
      // For "NEW日本。" the pieces are "NEW", "日" and "本。", so a line may break before 日 or 本 but not
      // before the full stop.
      flush();
      word = c;
      // Closing marks stay with the character before them.
      while (i + 1 < chars.size() && kClosers.find(chars[i + 1]) != std::u32string::npos)
        word += chars[++i];
      flush();
    }
    flush();
  }

 private:
  void Box(const litehtml::position& p, const litehtml::web_color& c) {
    Piece piece;
    piece.rect = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
                  static_cast<float>(p.height)};
    piece.color = ColorOf(c);
    pieces.push_back(piece);
  }
  int width_;
  std::vector<std::unique_ptr<Font>> fonts_;
};

}  // namespace

bool Readable(const std::string& html) {
  // Counted from the tags as written, which is all the bound needs: a notice nests a few deep.
  constexpr int kMaxDepth = 256;
  // These elements take no closing tag, so counting them would push a flat page with 300 br tags
  // over the limit.
  static const std::set<std::string> kVoid = {"area",  "base",   "br",    "col",  "embed",
                                              "hr",    "img",    "input", "link", "meta",
                                              "param", "source", "track", "wbr"};
  int depth = 0;
  for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    size_t start = at + 1;
    const bool closing = start < html.size() && html[start] == '/';
    if (closing) ++start;
    size_t end = start;
    while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) ++end;
    if (end == start) continue;  // a comment, a doctype or a lone "<"
    std::string name = html.substr(start, end - start);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t close = html.find('>', end);
    const bool selfClosing = close != std::string::npos && html[close - 1] == '/';
    // Stray closing tags stop at 0 instead of giving later elements extra room. With 256 open
    // elements a page still passes; the 257th makes `depth` 257 and ends the scan.
    if (closing)
      depth = std::max(0, depth - 1);
    else if (!selfClosing && !kVoid.count(name) && ++depth > kMaxDepth)
      return false;
  }
  return true;
}

std::vector<Piece> LayOut(const std::string& html, int width, int* height) {
  if (height) *height = 0;
  if (!Readable(html)) return {};
  // Declared before `doc` so that it is destroyed after it: the document keeps a pointer to the
  // container and calls delete_font as it goes.
  Container container(width);
  litehtml::context context;
  context.load_master_stylesheet(kBaseStyles);
  auto doc = litehtml::document::createFromUTF8(html.c_str(), &container, &context);
  if (!doc) return {};
  // Render must come first, because it places the elements; the clip height and the drawing both
  // depend on that.
  doc->render(width);
  litehtml::position clip(0, 0, width, doc->height());
  doc->draw(0, 0, 0, &clip);
  if (height) *height = doc->height();
  return std::move(container.pieces);
}

void Build(const std::vector<Piece>& pieces, eng::Object* content) {
  int i = 0;
  for (const Piece& p : pieces) {
    eng::Object* o = eng::CreateObject(
        (p.kind == Piece::Kind::Text ? "Text" : "Box") + std::to_string(i++), content);
    auto& t = o->transform();
    t.SetAnchors({0, 1}, {0, 1});
    t.SetPivot({0, 1});
    // The page counts y downwards and the UI upwards from the same top left corner, so y 120
    // becomes -120.
    t.SetAnchoredPosition({p.rect.x, -p.rect.y});
    // Text gets 4 units of slack on the right; with left alignment its start does not move.
    t.SetSizeDelta({p.rect.width + (p.kind == Piece::Kind::Text ? 4 : 0), p.rect.height});
    if (p.kind == Piece::Kind::Box) {
      auto* image = o->AddComponent<eng::ui::Image>();
      image->SetColor(p.color);
      image->SetRaycastTarget(false);
      continue;
    }
    auto* text = o->AddComponent<eng::ui::Text>();
    text->SetFontSize(p.fontSize);
    text->SetFontWeight(p.bold ? eng::FontWeight::Bold : eng::FontWeight::Regular);
    text->SetOverflow(eng::HorizontalWrap::Overflow, eng::VerticalWrap::Overflow);
    text->SetAlignment(eng::TextAnchor::MiddleLeft);
    text->SetColor(p.color);
    text->SetRaycastTarget(false);
    text->SetText(p.text);
  }
}

}  // namespace notice

// Japanese text drawn through the renderer at the game's screen size, written to a PNG so a
// person can look at it.
#include <gtest/gtest.h>

#include "desktop/window_images.h"
#include "engine/text/text_layout.h"
#include "tests/engine/render/gpu.h"

namespace eng::test {
namespace {

// Counts pixels whose colour is far from the background.
int Ink(const std::vector<uint8_t>& px, int w, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (px[(static_cast<size_t>(y) * w + x) * 4] < 160) ++n;
  return n;
}

TEST(TextDrawing, JapaneseTextWithFallbackGlyphsIsSharpOnScreen) {
  REQUIRE_GPU();
  GraphicsDevice* gpu = Gpu::Get().device();
  constexpr int kW = 563, kH = 1218;
  TextureId target = gpu->CreateRenderTarget(kW, kH);
  ASSERT_NE(target, 0u);
  gpu->SetRenderTarget(target);

  Fonts fonts(gpu);
  Renderer r;
  r.SetScreen(kW, kH);
  r.clearColor = Color::Hex(0xfff4f8);
  r.Begin();
  TextSettings s;
  s.fontSize = 44;
  s.lineSpacing = 1.1f;
  const char* body =
      "「おはよう、ハル。今日はちょっと寒いね」\n"
      "※ネルコは← →でえらんでね。◆♬〇【お知らせ】～ｶﾀｶﾅもOK！";
  Vec2 box{1000, 700};
  TextLayout layout = LayoutText(fonts, body, box, s, r.pixelsPerUnit());
  // The box's lower left corner, placed so that the box is centred on screen.
  Affine toWorld{1, 0, 0, 1, -box.x / 2, -box.y / 2 + 300};
  AppendText(r.list(), {SortingLayer::UI, 0, 0}, {}, layout, toWorld, Color::Hex(0x4c4c4c));
  s.alignment = TextAnchor::MiddleCenter;
  s.fontSize = 60;
  s.weight = FontWeight::Bold;
  TextLayout title = LayoutText(fonts, "ヨリンとネルコ", {1000, 120}, s, r.pixelsPerUnit());
  AppendText(r.list(), {SortingLayer::UI, 0, 0}, {}, title, {1, 0, 0, 1, -500, -500},
             Color::Hex(0xff63a1));
  ASSERT_TRUE(r.Draw(*gpu, true));
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(gpu->ReadPixels(w, h, px));
  gpu->SetRenderTarget(0);
  ASSERT_EQ(w, kW);
  ASSERT_EQ(h, kH);

  EXPECT_LE(r.drawCalls(), 2) << "a text is one batch per atlas page";
  std::u32string text = DecodeUtf8(body);
  ASSERT_EQ(layout.lines.size(), 3u) << "the newline, then one wrap";
  EXPECT_EQ(text[layout.lines[1].first], U'※');
  // Every fallback mark got ink of its own.
  for (char32_t c : std::u32string(U"※←→◆♬〇【】～ｶ")) {
    auto at = text.find(c);
    ASSERT_NE(at, std::u32string::npos);
    const PlacedGlyph* g = nullptr;
    for (auto& pg : layout.glyphs)
      if (pg.index == static_cast<int>(at)) g = &pg;
    ASSERT_TRUE(g && g->image && g->image->width > 0) << "U+" << std::hex << uint32_t(c);
    Vec2 a = r.WorldToScreen(toWorld.Apply({g->rect.x, g->rect.yMax()}));
    Vec2 b = r.WorldToScreen(toWorld.Apply({g->rect.xMax(), g->rect.y}));
    EXPECT_GT(Ink(px, w, int(a.x), int(a.y), int(b.x) + 1, int(b.y) + 1), 4)
        << "U+" << std::hex << uint32_t(c);
  }
  // Sharp: a glyph's stems reach near-full darkness rather than a grey smear.
  int darkest = 255;
  for (size_t i = 0; i < px.size(); i += 4) darkest = std::min<int>(darkest, px[i]);
  EXPECT_LT(darkest, 0x4c + 24);

  auto file = std::filesystem::path(::testing::TempDir()) / "velmora-japanese-text.png";
  desk::SdlImageDecoder codec;
  ASSERT_TRUE(codec.WritePng({w, h, px}, file.c_str()));
  std::printf("screenshot: %s\n", file.c_str());
}

}  // namespace
}  // namespace eng::test

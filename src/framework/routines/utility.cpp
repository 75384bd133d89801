/*
 * Finds sprites and atlases, puts them on images, flashes texts, and splits or measures UTF-8 text
 * in UTF-16 units. The image and sprite helpers all go through SpriteLookup, which tries the
 * loaded assets first and downloaded files second. The text helpers walk the bytes with
 * SequenceLength and Utf16Units, so a well-formed character is never cut in half.
 */
#include "framework/routines/utility.h"

#include <filesystem>

#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/ui/graphic.h"
#include "storage/assets/file_manager.h"

eng::SpritePtr SpriteLookup::GetSpriteFromFile(const std::string& path) {
  // Pictures may legitimately be missing (downloads, optional art), so no complaint here. The
  // downloaded ones (the share pictures) are found through the file manager's cache.
  if (eng::SpritePtr sprite = eng::Assets::Current().FindSprite(path)) return sprite;
  FileManager& files = FileManager::Instance();
  const std::filesystem::path local = files.GetSpritePath(path);
  // Only an absolute path to an existing regular file goes on to the file manager; a relative path
  // or a missing file ends here as null.
  if (!local.is_absolute() || !std::filesystem::is_regular_file(local)) return nullptr;
  return files.GetSpriteFromFile(path);
}

eng::AtlasPtr SpriteLookup::GetSpriteAtlas(const std::string& spriteAtlasPath) {
  return eng::Assets::Current().LoadAtlas(spriteAtlasPath);
}

void Utility::ChildAllDestroy(eng::Object& parent) {
  for (eng::Object* child : parent.children()) eng::Destroy(child);
}

// A picture that is not found sets a null sprite, so the image does not keep its old one. The
// native size comes after the sprite because it has to act on the new one.
void Utility::SetImage(eng::ui::Image& image, const std::string& imgPath, bool isNativeSize) {
  image.SetSprite(SpriteLookup::GetSpriteFromFile(imgPath));
  if (isNativeSize) image.SetNativeSize();
}

void Utility::SetImage(eng::ui::Image& image, const std::string& imgName,
                       const std::string& spriteAtlasName, bool isNativeSize) {
  SetImage(image, imgName, SpriteLookup::GetSpriteAtlas("SpriteAtlas/" + spriteAtlasName),
           isNativeSize);
}

void Utility::SetImage(eng::ui::Image& image, const std::string& imgName,
                       const eng::AtlasPtr& spriteAtlas, bool isNativeSize) {
  image.SetSprite(spriteAtlas ? spriteAtlas->GetSprite(imgName) : nullptr);
  if (isNativeSize) image.SetNativeSize();
}

eng::SpritePtr Utility::GetSprite(const std::string& imgPath) {
  return SpriteLookup::GetSpriteFromFile("Sprites/" + imgPath);
}

eng::SpritePtr Utility::GetSprite(const std::string& imgName, const std::string& spriteAtlasName) {
  auto atlas = SpriteLookup::GetSpriteAtlas("SpriteAtlas/" + spriteAtlasName);
  return atlas ? atlas->GetSprite(imgName) : nullptr;
}

void Utility::TextFlash(eng::ui::Text& text, eng::Color color, int count) {
  if (count <= 0) return;
  // Read once, before the sequence starts, so each round returns to the same colour. With `count`
  // 3 the flash lasts 3 * (0.1 + 0.1) = 0.6 s.
  eng::Color original = text.color();
  // The steps run later, when the text may be gone, so they hold a reference they can test instead
  // of a plain pointer.
  eng::Ref<eng::ui::Text> target(&text);
  auto seq = eng::Sequence(&text);
  seq.Then([target, color] {
       if (target) target->SetColor(color);
     })
      .Wait(eng::Seconds(0.1f))
      .Then([target, original] {
        if (target) target->SetColor(original);
      })
      .Wait(eng::Seconds(0.1f))
      .Loops(count);
}

namespace {
// Byte length of the UTF-8 sequence that starts with `lead`, and how many UTF-16 units it takes.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xe) return 3;
  if ((lead >> 3) == 0x1e) return 4;
  // A stray continuation byte or an invalid lead counts as one byte, so the loops that add this
  // length always move forward.
  return 1;
}
int Utf16Units(int sequenceLength) {
  // Only four-byte sequences lie beyond U+FFFF and need a surrogate pair in UTF-16.
  return sequenceLength == 4 ? 2 : 1;
}
}  // namespace

// Fills a piece until it holds `count` units, then starts the next: "abcde" with 2 and "-" gives
// "ab-", "cd-", "e". A two-unit character that no longer fits moves on whole: with 3, "ab" and an
// emoji and "c" give "ab", then the emoji with "c". With `count` 1 an emoji still gets a piece of
// its own, one unit over.
std::vector<std::string> Utility::SubstringAtCount(std::string_view self, int count,
                                                   std::string_view add) {
  std::vector<std::string> pieces;
  if (count <= 0) return pieces;
  std::string piece;
  int units = 0;
  for (size_t i = 0; i < self.size();) {
    int len = SequenceLength(static_cast<unsigned char>(self[i]));
    // Text that ends in the middle of a sequence is clipped to the bytes that are left.
    if (i + len > self.size()) len = static_cast<int>(self.size() - i);
    int u = Utf16Units(len);
    // A character that would split across pieces in UTF-16 stays whole in the next piece.
    if (units > 0 && units + u > count) {
      pieces.push_back(std::move(piece));
      // A moved-from string has no specified content, so it is cleared before it is filled again.
      piece.clear();
      units = 0;
    }
    piece.append(self.substr(i, len));
    units += u;
    i += len;
    if (units >= count && i < self.size()) {
      pieces.push_back(std::move(piece));
      piece.clear();
      units = 0;
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  // Written as `i + 1 < size` because `size - 1` would wrap round for an empty list.
  for (size_t i = 0; i + 1 < pieces.size(); ++i) pieces[i].append(add);
  return pieces;
}

int Utility::GetRowMaxLength(std::string_view text) {
  int best = 0, line = 0;
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\n' || c == '\r') {
      best = std::max(best, line);
      line = 0;
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    int len = SequenceLength(static_cast<unsigned char>(c));
    line += Utf16Units(len);
    i += len;
  }
  // The last line has no line end to close it, so it is compared here.
  return std::max(best, line);
}

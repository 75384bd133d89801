// Routines that every part of the game uses on UI elements: sprites through the asset lookup, a
// text flash, text splitting and measuring, enum members from stored names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct Utility {
  // The member of E named `name`; none for a name the game never stored.
  template <class E>
  static std::optional<E> StringToEnum(std::string_view name) {
    return eng::EnumFromName<E>(name);
  }
  static void ChildAllDestroy(eng::Object& parent);

  // The sprite at `imgPath` (centre pivot); native size when asked.
  static void SetImage(eng::ui::Image& image, const std::string& imgPath, bool isNativeSize);
  // The sprite `imgName` of the atlas "SpriteAtlas/" + `spriteAtlasName`.
  static void SetImage(eng::ui::Image& image, const std::string& imgName,
                       const std::string& spriteAtlasName, bool isNativeSize);
  static void SetImage(eng::ui::Image& image, const std::string& imgName,
                       const eng::AtlasPtr& spriteAtlas, bool isNativeSize);
  // "Sprites/" + `imgPath`.
  static eng::SpritePtr GetSprite(const std::string& imgPath);
  static eng::SpritePtr GetSprite(const std::string& imgName, const std::string& spriteAtlasName);

  // Flashes the text in `color` for 0.1 s and back for 0.1 s, `count` times in all.
  static void TextFlash(eng::ui::Text& text, eng::Color color, int count);
  // Pieces of `count` UTF-16 units; every piece followed by more text gets `add`.
  static std::vector<std::string> SubstringAtCount(std::string_view self, int count,
                                                   std::string_view add);
  // UTF-16 units of the longest line ("\n", "\r" or "\r\n" end a line).
  static int GetRowMaxLength(std::string_view text);
};

// The asset lookup that the routines and dialogs go through: resources by path, atlases by path.
struct SpriteLookup {
  static eng::SpritePtr GetSpriteFromFile(const std::string& path);
  static eng::AtlasPtr GetSpriteAtlas(const std::string& spriteAtlasPath);
};

// The image routines of Utility as operations of the image.
#pragma once

#include <string>

#include "framework/routines/utility.h"

struct ImageExtension {
  static void SetImage(eng::ui::Image& self, const std::string& imgPath, bool isNativeSize) {
    Utility::SetImage(self, imgPath, isNativeSize);
  }
  static void SetImage(eng::ui::Image& self, const std::string& imgName,
                       const std::string& spriteAtlasName, bool isNativeSize) {
    Utility::SetImage(self, imgName, spriteAtlasName, isNativeSize);
  }
  static void SetImage(eng::ui::Image& self, const std::string& imgName,
                       const eng::AtlasPtr& spriteAtlas, bool isNativeSize) {
    Utility::SetImage(self, imgName, spriteAtlas, isNativeSize);
  }
  static eng::SpritePtr GetSprite(const std::string& imgPath) {
    return Utility::GetSprite(imgPath);
  }
  static eng::SpritePtr GetSprite(const std::string& imgName, const std::string& spriteAtlasName) {
    return Utility::GetSprite(imgName, spriteAtlasName);
  }
};

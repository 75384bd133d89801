// The house-ad screen: the ads of the wall group, each a block with a title, a description, an
// icon, a banner and a button that opens the ad's page; and the way back to My page.
#pragma once

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/screens/screen_base.h"
#include "framework/ui/base_button.h"

class HouseAd : public ScreenBase {
  ENG_COMPONENT(HouseAd, ScreenBase)

 public:
  void Awake() override;
  void Show() override;
  void Hide() override;
  void CreateBlock();

 private:
  eng::Ref<BaseButton> _btnClose;
  eng::Ref<eng::ui::ScrollRect> _scrollRect;
  eng::Ref<eng::Object> _content;
  ENG_FIELDS(_btnClose, _scrollRect, _content)
};

class HouseAdWallBlock : public eng::Component {
  ENG_COMPONENT(HouseAdWallBlock, eng::Component)

 public:
  static constexpr const char* PrefabPath = "Prefabs/HouseAdWallBlock";
  // Only an ad whose icon and banner are both in the cache gets a block.
  static HouseAdWallBlock* Create(const eng::JsonValue& inventory, eng::Object* parent);
  void Init(const eng::JsonValue& inventory);

 private:
  eng::Ref<eng::ui::Text> _txtTitle, _txtDescription;
  eng::Ref<eng::ui::Image> _imgIcon, _imgBanner;
  eng::Ref<BaseButton> _btnShop;
  ENG_FIELDS(_txtTitle, _txtDescription, _imgIcon, _imgBanner, _btnShop)
};

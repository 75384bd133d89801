/*
 * Builds the wall of ads from the held groups when the screen is shown and clears it when hidden.
 * Show leads to CreateBlock, which passes each ad of the wall group to HouseAdWallBlock::Create;
 * that checks the cached pictures before Init fills the block. Nothing is downloaded here, so an
 * ad whose pictures have not arrived is left out until a later Show.
 */
#include "backend/housead/house_ad.h"

#include <filesystem>

#include "backend/backend_hooks.h"
#include "backend/housead/house_ad_rules.h"
#include "backend/housead/house_ad_store.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "framework/routines/rect_transform_extension.h"
#include "framework/screens/screen_manager.h"
#include "storage/assets/file_manager.h"
#include "storage/cache/cache_file_manager.h"

namespace {
// A cached image by its plain file name; nothing for a name that could leave the cache folder.
eng::SpritePtr CachedSprite(const eng::JsonValue& name) {
  const std::string n = name.ToString();
  if (!name.IsString() || !housead::IsPlainFileName(n)) return nullptr;
  const auto path = std::filesystem::path(CacheFileManager::GetCacheFilePath()) / n;
  std::error_code ec;
  // The error code form reports a missing or unreadable path as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  return FileManager::Instance().GetSpriteFromFile(path.string(), 0.5f, 0.5f);
}
}  // namespace

void HouseAd::Awake() {
  _btnClose->OnClick([] { ScreenManager::Instance().Change(ScreenState::MyPage); }, 100);
  RectTransformExtension::Bottom(_scrollRect->object().transform(), 180);
}

void HouseAd::Show() {
  ScreenBase::Show();
  CreateBlock();
}

void HouseAd::Hide() {
  ScreenBase::Hide();
  // Show adds a full set of blocks, so the old ones go here, or the next showing would list the
  // ads twice.
  for (eng::Object* block : _content->children()) eng::Destroy(block);
  _scrollRect->SetVerticalNormalizedPosition(1);
}

void HouseAd::CreateBlock() {
  const eng::JsonValue& wall = HouseAdStore::GetHouseAdInfo(Zarn::HouseAd::Wall);
  const auto ads = wall["HouseAdInventory"].Elements();
  if (ads.empty()) {
    eng::LogWarning("広告情報がありません");
    return;
  }
  for (const eng::JsonValue& ad : ads) HouseAdWallBlock::Create(ad, _content.get());
}

HouseAdWallBlock* HouseAdWallBlock::Create(const eng::JsonValue& inventory, eng::Object* parent) {
  // Checked before instantiating, so a refused ad leaves no half-filled block under the parent.
  if (!CachedSprite(inventory["icon_img_name"]) || !CachedSprite(inventory["banner_img_name"])) {
    eng::LogWarning("自社広告画像読み込めていません");
    return nullptr;
  }
  auto* block = eng::Templates::Instantiate<HouseAdWallBlock>(PrefabPath, parent);
  if (block) block->Init(inventory);
  return block;
}

void HouseAdWallBlock::Init(const eng::JsonValue& inventory) {
  _txtTitle->SetText(inventory["pr_title"].ToString());
  _txtDescription->SetText(inventory["pr_description"].ToString());
  _imgIcon->SetSprite(CachedSprite(inventory["icon_img_name"]));
  _imgBanner->SetSprite(CachedSprite(inventory["banner_img_name"]));
  _imgIcon->SetColor({1, 1, 1, 1});
  _imgBanner->SetColor({1, 1, 1, 1});
  // The address is worked out now and copied into the handler, because `inventory` refers to the
  // held groups, which a later answer can replace while the block still stands.
  const std::string url = HouseAdStore::GetHouseAdURL(inventory);
  _btnShop->OnClick(
      [url] {
        if (url.empty())
          eng::LogWarning("開けない広告リンクです");
        else
          backend::OpenUrl(url);
      },
      100);
}

// The notice page in a scrolling view: fetched from the backend with the game's fixed user agent,
// laid out at the view's width and built from the game's own texts and boxes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/platform/http.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

class NoticeWebView : public eng::Component {
  ENG_COMPONENT(NoticeWebView, eng::Component)

 public:
  static constexpr const char* PrefabPath = "Prefabs/Notice/NoticeWebView";
  static constexpr const char* UserAgent = "Vekk/1.0 (ZarnClient; Android; iPhone; NoticeView)";
  void LoadUrl(const std::string& url);
  // Shows a page that is already at hand.
  void ShowHtml(const std::string& html);
  bool IsLoaded() const { return _loaded; }
  void Update() override;

 private:
  eng::Ref<eng::ui::ScrollRect> _scrollRect;
  eng::Ref<eng::Object> _content;
  eng::Ref<eng::ui::Text> _txtStatus;
  ENG_FIELDS(_scrollRect, _content, _txtStatus)

  std::shared_ptr<eng::HttpTransfer> _transfer;
  bool _loaded = false;
};

namespace ZarnNotice {
// Opens the notice page over `area` (the view fills it); the new view replaces the open one.
NoticeWebView* ShowNoticeWebView(eng::Object* area);
void HideNoticeWebView();
}  // namespace ZarnNotice

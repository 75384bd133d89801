/*
 * Fetches the notice page without blocking and shows it. ShowNoticeWebView creates the view and
 * starts LoadUrl, Update polls the transfer, and a good response goes to ShowHtml, which lays it
 * out and fills the content object. The status text is switched on when a load starts and off when
 * a page is shown, so it also carries the failure message.
 */
#include "backend/notice/notice_web_view.h"

#include "backend/notice/notice_page.h"
#include "backend/notice/zarn_notice.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace {
// The view of this run; a scene change destroys it with its canvas.
struct OpenView {
  eng::Ref<NoticeWebView> view;
};
}  // namespace

void NoticeWebView::LoadUrl(const std::string& url) {
  auto* http = eng::Engine::Current().platform().http;
  if (!http) return;
  eng::HttpRequest request;
  request.url = url;
  request.headers["User-Agent"] = UserAgent;
  _txtStatus->SetText("読み込み中…");
  _txtStatus->object().SetActive(true);
  _transfer = http->Send(std::move(request));
}

void NoticeWebView::Update() {
  if (!_transfer || !_transfer->Done()) return;
  const eng::HttpResponse response = _transfer->Response();
  // Cleared once the response is copied out, so a finished transfer is handled a single time.
  _transfer.reset();
  // LayOut gives nothing for an unreadable page, so it is caught here to show the message instead
  // of a blank view.
  if (!response.ok() || !notice::Readable(response.body)) {
    eng::LogWarning("お知らせを読めません: " + std::to_string(response.status) + " " +
                    response.error);
    _txtStatus->SetText("お知らせを読み込めませんでした\n電波の良いところで開き直してね");
    return;
  }
  ShowHtml(response.body);
}

void NoticeWebView::ShowHtml(const std::string& html) {
  for (eng::Object* child : _content->children()) eng::Destroy(child);
  const float width = _scrollRect->object().transform().rect().width;
  int height = 0;
  const auto pieces = notice::LayOut(html, static_cast<int>(width), &height);
  notice::Build(pieces, _content.get());
  _content->transform().SetSizeWithCurrentAnchors(1, static_cast<float>(height));
  _scrollRect->SetVerticalNormalizedPosition(1);
  _txtStatus->object().SetActive(false);
  _loaded = true;
  eng::LogInfo("お知らせを表示しました");
}

namespace ZarnNotice {

NoticeWebView* ShowNoticeWebView(eng::Object* area) {
  auto* view = eng::Templates::Instantiate<NoticeWebView>(NoticeWebView::PrefabPath, area);
  if (!view) return nullptr;
  eng::Engine::Current().Global<OpenView>().view = view;
  view->LoadUrl(GetNoticeUrl());
  return view;
}

// `open` refers to the stored reference itself, so clearing it makes a second call do nothing.
void HideNoticeWebView() {
  auto& open = eng::Engine::Current().Global<OpenView>().view;
  if (open) eng::Destroy(&open->object());
  open = nullptr;
}

}  // namespace ZarnNotice

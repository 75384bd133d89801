/*
 * Runs the tips carousel beside a serial download queue. Awake fills the tips and Start turns
 * Param into a list of cache file numbers; from then on Update polls the cache manager's status,
 * with _progress as the index of the file in hand. A success advances the index and asks for the
 * next file, while an error leaves it in place so that Retry asks for the same one. Once the index
 * passes the end of the list, Finish leads to the title scene.
 */
#include "backend/scenes/download/zarn_download_scene.h"

#include <algorithm>

#include "backend/transfer/save_restore.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "storage/assets/json_manager.h"
#include "storage/cache/cache_file_manager.h"
#include "storage/save/save_manager.h"

using CacheFile::StatusCode;

void ZarnDownloadScene::Awake() {
  // A save transfer that a kill interrupted is finished or dropped before anything reads a save.
  if (auto* prefs = eng::Engine::Current().platform().preferences)
    transfer::RecoverInterruptedRestore(SaveManager::Instance(), *prefs);
  // Start and MissingPacks dereference Param unchecked, so it must hold a value from here on; one
  // set earlier is kept.
  if (!Param) Param = Parameter{};
  if (_imgSugar) _imgSugar->Play("RunSugar");

  const eng::JsonValue* tips = JsonManager::Instance().Load("Tips");
  const int available = tips ? static_cast<int>(tips->Count()) : 0;
  // A short table shows all it has rather than nothing.
  const int count = std::min(_tipsMaxCount, available);
  // With 6 tips and the default cap of 10, count is 6 and the indexes lie between 0 and 5.
  for (int index : Common::GetRandNumbers(0, available - 1, count)) {
    const eng::JsonValue& tip = (*tips)[static_cast<size_t>(index)];
    _tips.push_back(tip);
    eng::Object* cell =
        eng::Templates::Instantiate(_prefabTipsScrollContentParts, _scrollerContainer.get());
    if (!cell) continue;
    if (eng::Object* text = cell->Find("Text"))
      if (auto* label = text->GetComponent<eng::ui::Text>())
        label->SetText(tip["description"].ToString());
  }
  // The digits after the four-letter prefix are the page index: with 6 tips, "page5" stays on and
  // "page6" goes off. They must be numeric, since std::stoi throws otherwise.
  for (eng::Object* page : _pagers->children())
    page->SetActive(page->name().size() > 4 &&
                    std::stoi(page->name().substr(4)) < static_cast<int>(_tips.size()));
  _scroller->Init();
  _scroller->Use(true);
  StartRoutine(this, ShowFirstTip());
}

eng::Routine ZarnDownloadScene::ShowFirstTip() {
  co_await eng::NextFrame();
  _scroller->ChangePage(0, 0);
  _scroller->AddMovedAction([this] {
    _tipsPage = _scroller->Page();
    ApplyTips();
  });
  // The first page is applied directly, as the moved action was added only after the jump to it.
  ApplyTips();
}

void ZarnDownloadScene::ApplyTips() {
  // Covers an empty table too: page 0 is then out of range and the title text is left alone.
  if (_tipsPage < 0 || _tipsPage >= static_cast<int>(_tips.size())) return;
  _txtTipsTitle->SetText(_tips[static_cast<size_t>(_tipsPage)]["title"].ToString());
  const std::string current = "page" + std::to_string(_tipsPage);
  for (eng::Object* page : _pagers->children())
    if (eng::Object* highlight = page->Find("imgHighlight"))
      highlight->SetActive(page->name() == current);
}

std::vector<int> ZarnDownloadScene::MissingPacks(const std::vector<int>& candidates) const {
  std::vector<int> targets;
  // _isForce keeps even files that already exist; the order of the candidates is the download
  // order.
  for (int no : candidates)
    if (Param->_isForce || !CacheFileManager::Instance().Exists(no)) targets.push_back(no);
  return targets;
}

void ZarnDownloadScene::Start() {
  std::vector<int> candidates = Param->_targetCacheFileNO;
  if (Param->_isAll) {
    candidates.clear();
    for (int no = 1; no <= CacheFileManager::Instance().Count(); ++no) candidates.push_back(no);
  }
  _targetCacheFileNO = MissingPacks(candidates);
  _btnBack->OnClick(this, [] { eng::SceneManager::LoadScene(TitleScene); });
  _btnBack->object().SetActive(false);
  _btnRetry->OnClick(this, [this] { Retry(); });
  _btnRetry->object().SetActive(false);
  if (Param->_isAll) {
    AllDownloadConfirmed();
  } else {
    SetProgressText();
    StartDownload();
  }
}

void ZarnDownloadScene::AllDownloadConfirmed() {
  Param->_isAll = true;
  std::vector<int> all;
  for (int no = 1; no <= CacheFileManager::Instance().Count(); ++no) all.push_back(no);
  _targetCacheFileNO = MissingPacks(all);
  DownloadConfirmed();
}

void ZarnDownloadScene::DownloadConfirmed() {
  SetProgressText();
  StartDownload();
}

void ZarnDownloadScene::SetProgressText() {
  const int total = static_cast<int>(_targetCacheFileNO.size());
  // _progress counts finished files, so of 3 files the counter shows 1/3 at 0, and the cap holds
  // it at 3/3 when _progress reaches 3. An empty list gives 0/0.
  _txtCounter->SetText("(" + std::to_string(std::min(_progress + 1, total)) + "/" +
                       std::to_string(total) + ")");
}

void ZarnDownloadScene::StartDownload() {
  // The size is cast before the subtraction, so an empty list gives -1 and finishes at once
  // instead of wrapping round.
  if (_progress > static_cast<int>(_targetCacheFileNO.size()) - 1) {
    Finish();
    return;
  }
  CacheFileManager::Instance().Download(_targetCacheFileNO[static_cast<size_t>(_progress)]);
}

void ZarnDownloadScene::Finish() {
  if (_finished) return;
  _finished = true;
  if (Param->_isAuto) {
    eng::SceneManager::LoadScene(TitleScene);
    return;
  }
  auto* dialog = DialogManager::Instance().CreateDialog(Dialog::Name::DownloadComplete);
  // Without a dialog there would be no button to leave by, so the title is loaded directly.
  if (dialog)
    dialog->AddAction({}, {}, {}, [] { eng::SceneManager::LoadScene(TitleScene); });
  else
    eng::SceneManager::LoadScene(TitleScene);
}

void ZarnDownloadScene::Retry() {
  // Lowering the flag makes a second tap do nothing until another failure raises it.
  if (!_failed) return;
  _failed = false;
  _btnRetry->object().SetActive(false);
  _txtMessage->SetText("0%");
  _imgGauge->SetFillAmount(0);
  StartDownload();
}

void ZarnDownloadScene::Update() {
  auto& cache = CacheFileManager::Instance();
  switch (cache.GetStatus()) {
    case StatusCode::CONNECTING:
      _imgGauge->SetFillAmount(static_cast<float>(cache.GetProgress()) / 100.0f);
      _txtMessage->SetText(std::to_string(cache.GetProgress()) + "%");
      break;
    case StatusCode::SUCCESS:
      eng::LogInfo("部分ダウンロード完了");
      // Reset before the next download is requested, so this success is not counted again on the
      // next frame and the new request's status is not wiped.
      cache.ResetStatus();
      ++_progress;
      SetProgressText();
      StartDownload();
      _txtMessage->SetText("ダウンロード完了");
      break;
    case StatusCode::ERROR:
      eng::LogError("ダウンロード失敗 エラー");
      // The failure is shown once; the status waits for the player's retry.
      cache.ResetStatus();
      _failed = true;
      _txtMessage->SetText(FailedMessage);
      _btnRetry->object().SetActive(true);
      break;
    case StatusCode::WAIT:
      break;
  }
}

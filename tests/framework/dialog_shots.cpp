// Draws every defined dialog offscreen, on a pale stand-in for a screen, and writes one PNG per
// dialog into the folder given as the first argument, for looking at them. Also draws the pager.
//   SDL_VIDEODRIVER=offscreen build/asan/bin/dialog_shots /tmp/shots [NAME or Options]
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/app_services/common_manager.h"
#include "framework/app_services/option_dialog.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_big_inner_scroll_view.h"
#include "framework/dialog/dialog_pager.h"
#include "framework/framework_components.h"
#include "framework/screens/shell_components.h"
#include "tests/support/offscreen_shots.h"

// Returns 2 without a folder argument, 1 if offscreen drawing cannot be opened, and otherwise 0,
// even when the given name matches no dialog and nothing is drawn.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dialog_shots OUTDIR [NAME]\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  vtest::OffscreenShots shots;
  if (!shots.Open()) return 1;
  eng::Platform p;
  shots.Place(p);
  // The settings that the options dialog reads live in a throwaway save folder.
  const auto saves = std::filesystem::temp_directory_path() / "velmora-dialog-shots";
  std::filesystem::create_directories(saves);
  // All three writable folders are redirected before the engine is built from the platform, so a
  // run does not touch real saves.
  p.folders.files = p.folders.cache = p.folders.persistent = saves;
  eng::Engine engine(p);
  RegisterFrameworkComponents(engine.registry());
  RegisterShellComponents(engine.registry());
  eng::Object* screen = eng::CreateObject("ScreenCanvas");
  screen->AddComponent<eng::ui::Canvas>();
  eng::Object* bg = eng::CreateObject("Bg", screen);
  bg->transform().SetAnchors({0, 0}, {1, 1});
  bg->transform().SetSizeDelta({0, 0});
  bg->AddComponent<eng::ui::Image>()->SetColor({0.98f, 0.89f, 0.93f, 1});
  eng::Object* canvas = eng::CreateObject("DialogCanvas");
  canvas->SetTag("DialogCanvas");
  canvas->AddComponent<eng::ui::Canvas>()->SetSortingOrder(10);

  // Thirty frames are half a second of game time, enough for an opening movement to settle before
  // the picture is taken. With the folder /tmp/shots, the name Options1 ends up in
  // /tmp/shots/Options1.png.
  auto shoot = [&](const std::string& name) {
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    const std::string path = std::string(argv[1]) + "/" + name + ".png";
    shots.Write(engine, path);
    std::printf("%s\n", path.c_str());
  };
  for (auto& [id, name] : eng::EnumEntries<Dialog::Name>()) {
    if (argc > 2 && name != argv[2]) continue;
    if (!DialogManager::Instance().DialogInfos().Has(name)) continue;
    CustomDialogManager* d = DialogManager::Instance().CreateDialog(id);
    if (!d) continue;
    // This dialog's long text sits in a scroll view that is added here by hand; twelve numbered
    // sample paragraphs fill it.
    if (id == Dialog::Name::ContactPrivacyText) {
      auto* view = eng::Templates::Instantiate<DialogBigInnerScrollView>(
          DialogBigInnerScrollView::PrefabPath, d->ImgDialogBase());
      std::string text;
      for (int i = 1; i <= 12; ++i)
        text += "第" + std::to_string(i) +
                "条　この文章はプライバシーポリシーの見本です。"
                "お預かりした情報は、お問い合わせへのお返事にだけ使います。\n\n";
      if (view) view->SetText(text);
    }
    if (id == Dialog::Name::MovieNotReady || id == Dialog::Name::VideoAdNotReady) {
      d->Texts()->child(1)->SetActive(false);
    }
    shoot(std::string(name));
    // The pager is no entry of the definition files, so it is drawn on a Test1 dialog, in the turn
    // of MovieNotReady. Asking for that name therefore writes two pictures, and asking for another
    // one leaves the pager out. `d` is pointed at the new dialog so that the cleanup below
    // destroys that one.
    if (id == Dialog::Name::MovieNotReady) {
      eng::Destroy(&d->object());
      d = DialogManager::Instance().CreateDialog(Dialog::Name::Test1);
      DialogPager::Create(4, d, true);
      shoot("Pager");
    }
    eng::Destroy(&d->object());
    // A frame runs after the destruction so that the old dialog is gone before the next one is
    // created.
    engine.Frame(1.0 / 60);
  }
  if (argc <= 2 || std::string(argv[2]) == "Options") {
    CommonManager::ShowNameChangeDialog({}, false);
    shoot("NameChangeInput");
    // The call above hands back no dialog, so it is fetched as the canvas's first child. That is
    // the right one only because the loop has left the canvas empty.
    eng::Destroy(canvas->child(0));
    OptionDialog* options = OptionDialog::Show();
    shoot("Options1");
    // Pages count from 1, and the second is shown on the same open dialog.
    options->SetDialogPage(2);
    shoot("Options2");
  }
  std::filesystem::remove_all(saves);
  return 0;
}

/*
 * Puts a spinner overlay under the canvas tagged ConnectingCanvas and takes it away again by its
 * name, with two endless tweens moving the spinner.
 */
#include "backend/dialogs/connecting.h"

#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

using namespace std::chrono_literals;

namespace {
// A scene that does not include the overlays' canvas gets one at its first connection.
eng::Object* OverlayCanvas() {
  if (eng::Object* canvas = eng::SceneManager::FindWithTag("ConnectingCanvas")) return canvas;
  return eng::Templates::Instantiate("Prefabs/Common/ConnectingCanvas");
}
}  // namespace

// Without a canvas or an overlay nothing is shown, and a later Remove then finds nothing to take
// away or takes an overlay from another Show.
void Connecting::Show() {
  eng::Object* canvas = OverlayCanvas();
  if (!canvas) return;
  eng::Object* overlay = eng::Templates::Instantiate("Prefabs/Connecting/Connecting", canvas);
  if (!overlay) return;
  // Remove looks for this very name among the canvas's children.
  overlay->SetName(name);
  if (eng::Object* spinner =
          eng::Templates::Instantiate("Prefabs/Connecting/ConnectingAnimation", overlay)) {
    eng::Vec2 p = spinner->transform().anchoredPosition();
    spinner->transform().SetAnchoredPosition({p.x, p.y + 110});
  }
}

void Connecting::Remove() {
  eng::Object* canvas = eng::SceneManager::FindWithTag("ConnectingCanvas");
  if (!canvas) return;
  // Skipping destroyed children lets two calls in a row take two overlays even if the first is
  // still listed.
  for (eng::Object* child : canvas->children())
    if (child->name() == name && !child->destroyed()) {
      eng::Destroy(child);
      return;
    }
}

void ConnectingAnimation::Awake() {
  eng::Tween(this, _imgConnecting->FadeTo(0.6f, 0.8s))
      .Ease(eng::Ease::InOutBack)
      .Loops(-1, eng::LoopType::Yoyo);
  // A full turn every 1.5 s at even speed ends where it began, so the restart shows no jump.
  eng::Tween(this, _imgTriangle->transform().RotateTo(360, 1.5s, true))
      .Ease(eng::Ease::Linear)
      .Loops(-1, eng::LoopType::Restart);
}

void ConnectingCanvas::SetBackgroundColor(eng::Color color) {
  if (_imgBackground) _imgBackground->SetColor(color);
}

void ConnectingCanvas::SetText(const std::string& text) {
  if (_txt) _txt->SetText(text);
}

// Shared static routines: the canvas lookup by tag that dialogs and overlays use, the checks of
// names and ids typed by the player, distinct random numbers, enum conversions and the Japanese
// duration text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

class Common : public eng::Component {
  ENG_COMPONENT(Common, eng::Component)
  ENG_NO_FIELDS

 public:
  // The canvas of the object tagged `targetCanvas`; else that of the first root of the active
  // scene whose name holds "Canvas"; else null.
  static eng::ui::Canvas* GetActiveSceneCanvas(std::string_view targetCanvas);
  // The component T of the active scene's first root named as a new object is ("Object"), else
  // of its first root.
  template <class T>
  static T* GetActiveSceneManager();

  // One or more lower-case ASCII letters or digits.
  static bool IsEiSuuji(std::string_view s);
  // Every character is kana (also true for the empty text).
  static bool IsHiraganaOrKatakana(std::string_view s);
  // Kana or ASCII letters (also true for the empty text).
  static bool IsNameValidate(std::string_view name);
  // `count` distinct integers from `start` to `end` inclusive, in drawing order. Stops early when
  // the range runs out.
  static std::vector<int> GetRandNumbers(int start, int end, int count);

  template <class E>
  static E ConvertIntToEnum(int value) {
    return static_cast<E>(value);
  }
  // The member name of `value`; empty when no member has it.
  template <class E>
  static std::optional<std::string> ConvertEnumToName(int value) {
    std::string_view n = eng::EnumName(static_cast<E>(value));
    if (n.empty()) return std::nullopt;
    return std::string(n);
  }
  // The member whose name equals `value` ignoring ASCII case.
  template <class E>
  static std::optional<E> ConvertNameToEnum(std::string_view value) {
    for (auto& [v, n] : eng::EnumEntries<E>())
      if (EqualsIgnoreCase(n, value)) return v;
    return std::nullopt;
  }
  // "1時間1分1 秒" and so on; 0 gives "0 秒".
  static std::string ConvertHMSToSeconds(int seconds);
  // Has no effect on this platform.
  static void OpenSettings() {}

  void Awake() override;
  void Start() override;

 private:
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

template <class T>
T* Common::GetActiveSceneManager() {
  auto roots = eng::SceneManager::Active().roots();
  for (eng::Object* r : roots)
    if (r->name() == "Object") return r->GetComponent<T>();
  return roots.empty() ? nullptr : roots.front()->GetComponent<T>();
}

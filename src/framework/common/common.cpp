/*
 * Implements the canvas lookup, the text checks, the random draw and the duration text. The kana
 * checks decode UTF-8 one code point at a time through AllCodePoints and differ only in the test
 * they pass to it. Broken UTF-8 decodes to U+FFFD, which neither test accepts, so such text is
 * refused.
 */
#include "framework/common/common.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/random.h"

eng::ui::Canvas* Common::GetActiveSceneCanvas(std::string_view targetCanvas) {
  // A tagged object without a Canvas does not end the search; the lookup goes on by name.
  if (eng::Object* tagged = eng::SceneManager::FindWithTag(targetCanvas))
    if (auto* c = tagged->GetComponent<eng::ui::Canvas>()) return c;
  for (eng::Object* r : eng::SceneManager::Active().roots())
    if (!r->destroyed() && r->name().find("Canvas") != std::string::npos)
      return r->GetComponent<eng::ui::Canvas>();
  return nullptr;
}

bool Common::IsEiSuuji(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

namespace {
// Decodes the next code point; a broken sequence gives U+FFFD and moves one byte on.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  // The top bits of the first byte give the length; 0 marks a stray continuation byte or an
  // invalid lead.
  int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
  // Checked before the loop below reads ahead, so a sequence cut off at the end of the text is not
  // read past it.
  if (len == 0 || i + len > s.size()) {
    ++i;
    return U'\uFFFD';
  }
  // The mask keeps the lead byte's payload. For "ハ" (E3 83 8F) it leaves 3; the next bytes make it
  // 0xC3, then 0x30CF.
  char32_t cp = len == 1 ? b : b & (0x7f >> len);
  for (int k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c >> 6) != 0x2) {
      ++i;
      return U'\uFFFD';
    }
    cp = (cp << 6) | (c & 0x3f);
  }
  i += len;
  return cp;
}

bool IsKana(char32_t c) {
  // Hiragana and Katakana blocks (which hold the sound marks, U+30A0 and the prolonged sound
  // mark), the phonetic extensions and the half-width katakana.
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
         (c >= 0xFF65 && c <= 0xFF9F);
}

template <class Accept>
bool AllCodePoints(std::string_view s, Accept accept) {
  // The loop has no increment because NextCodePoint moves i on by at least one byte.
  for (size_t i = 0; i < s.size();)
    if (!accept(NextCodePoint(s, i))) return false;
  return true;
}
}  // namespace

bool Common::IsHiraganaOrKatakana(std::string_view s) {
  return AllCodePoints(s, IsKana);
}

bool Common::IsNameValidate(std::string_view name) {
  return AllCodePoints(name, [](char32_t c) {
    return IsKana(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

std::vector<int> Common::GetRandNumbers(int start, int end, int count) {
  std::vector<int> pool;
  for (int v = start; v <= end; ++v) pool.push_back(v);
  std::vector<int> result;
  for (int k = 0; k < count && !pool.empty(); ++k) {
    // The upper bound must be exclusive, as the result indexes pool directly.
    int index = eng::Random::Range(0, static_cast<int>(pool.size()));
    result.push_back(pool[index]);
    // Removing the drawn value keeps the results distinct.
    pool.erase(pool.begin() + index);
  }
  return result;
}

std::string Common::ConvertHMSToSeconds(int seconds) {
  // Without this, 0 would give an empty text, since each part below is left out at zero.
  if (seconds == 0) return "0 秒";
  int h = seconds / 3600, m = (seconds % 3600) / 60, s = seconds % 60;
  std::string out;
  if (seconds >= 3600) out += std::to_string(h) + "時間";
  // Minutes also appear as 0 once there are hours: 3605 gives "1時間0分5 秒", and 60 gives just "1分".
  if (m > 0 || h > 0) out += std::to_string(m) + "分";
  if (s > 0) out += std::to_string(s) + " 秒";
  return out;
}

bool Common::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

void Common::Awake() {
  eng::LogInfo("");
}

void Common::Start() {
  eng::LogInfo("Common.Start");
}

/*
 * Reads and writes the story's progress through static methods that go straight to the save file,
 * under keys built from a base name, a branch and sometimes a number. The only state held in
 * memory is a pair of observables, the current level and the home branch, which are filled when
 * the singleton is first created and refreshed by the matching save methods. Questions of order,
 * level and favourability are passed to story_rules, with the saved choices supplied through a
 * callback.
 */
#include "story/progress/story_manager.h"

#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "storage/save/save_manager.h"
#include "story/progress/story_rules.h"
#include "story/story_hooks.h"

namespace {

using File = SaveKey::SaveFileName;
using Key = SaveKey::Story;
constexpr File kFile = File::story;

std::string KeyOf(Key key) {
  return SaveKey::GetSaveKey(key);
}
// Branch keys end in the member name, so Lv03_0 adds "_Lv03_0"; the overload below adds a number
// as well, as in "_Lv03_0_1". Renaming a member would orphan its saved values.
std::string KeyOf(Key key, StoryBranch b) {
  return SaveKey::GetSaveKey(key) + "_" + StoryManager::BranchKey(b);
}
std::string KeyOf(Key key, StoryBranch b, int n) {
  return KeyOf(key, b) + "_" + std::to_string(n);
}

int ReadInt(const std::string& key, int def) {
  return SaveManager::Instance().GetInt(kFile, key, def);
}
bool ReadBool(const std::string& key) {
  return SaveManager::Instance().GetBool(kFile, key, false);
}
// Every write is followed by Save, so a caller that sets several values saves once for each.
void WriteInt(const std::string& key, int v) {
  SaveManager::Instance().SetInt(kFile, key, v).Save();
}
void WriteBool(const std::string& key, bool v) {
  SaveManager::Instance().SetBool(kFile, key, v).Save();
}

// Lets story_rules look up choices without knowing the save file; a branch with no saved choice
// gives -1.
int ChoiceOf(StoryBranch b) {
  return StoryManager::GetChoiceHistory(b);
}

}  // namespace

StoryManager& StoryManager::Instance() {
  // This must be asked before Instance, which creates the object; otherwise the observables would
  // keep their defaults instead of the saved values.
  const bool fresh = !eng::Singleton<StoryManager>::Exists();
  StoryManager& m = eng::Singleton<StoryManager>::Instance(false);
  if (fresh) m.Initialized();
  return m;
}

// Uses only getters that read the save file and don't go through Instance, which is still in the
// middle of its own setup here.
void StoryManager::Initialized() {
  _nowStoryLevel.SetValue(GetNowStoryLevel());
  _homeStoryBranch.SetValue(GetHomeStoryBranch());
}

std::string StoryManager::BranchKey(StoryBranch b) {
  const auto name = eng::EnumName(b);
  return name.empty() ? std::to_string(ToInt(b)) : std::string(name);
}

StoryBranch StoryManager::GetNowStoryBranch() {
  return ToBranch(ReadInt(KeyOf(Key::StoryBranch), ToInt(StoryBranch::Prologue)));
}
void StoryManager::SaveNowStoryBranch(StoryBranch branch) {
  WriteInt(KeyOf(Key::StoryBranch), ToInt(branch));
  // The level is worked out from the branch just saved, so the write has to come first. Saving
  // Lv03_30 publishes Lv3, and saving End1 publishes Clear.
  Instance()._nowStoryLevel.SetValue(GetNowStoryLevel());
}
void StoryManager::UpdateStoryBranch(StoryBranch branch) {
  SaveNowStoryBranch(branch);
  StoryHooks::UnlockMiniChara();
}
StoryLevel StoryManager::GetNowStoryLevel() {
  // Endings have level number 0, which becomes Clear. Branches outside the rules' table, such as
  // None and the specials, also give 0 and so count as Clear.
  return story_rules::LevelOf(story_rules::LevelNumber(GetNowStoryBranch()));
}
eng::ObservableValue<StoryLevel>& StoryManager::NowStoryLevelProperty() {
  return Instance()._nowStoryLevel;
}

StoryBranch StoryManager::GetHomeStoryBranch() {
  return ToBranch(ReadInt(KeyOf(Key::HomeStoryBranch), ToInt(StoryBranch::Prologue)));
}
void StoryManager::SaveHomeStoryBranch(StoryBranch branch) {
  WriteInt(KeyOf(Key::HomeStoryBranch), ToInt(branch));
  Instance()._homeStoryBranch.SetValue(branch);
}
eng::ObservableValue<StoryBranch>& StoryManager::GetHomeStoryBranchProperty() {
  return Instance()._homeStoryBranch;
}

bool StoryManager::IsUnlockStory(StoryBranch branch) {
  // The prologue is open even in a new save, where it has no entry.
  return branch == StoryBranch::Prologue || ReadBool(KeyOf(Key::IsStoryUnlock, branch));
}
void StoryManager::SaveUnlockStory(StoryBranch branch, bool unlocked) {
  WriteBool(KeyOf(Key::IsStoryUnlock, branch), unlocked);
}
bool StoryManager::IsStoryAllClear() {
  for (StoryBranch e : {StoryBranch::End1, StoryBranch::End2, StoryBranch::End3, StoryBranch::End4})
    if (!IsUnlockStory(e)) return false;
  return true;
}

int StoryManager::GetChoiceHistory(StoryBranch branch) {
  // The default of -1 means no choice was made. The rules compare with 1, so an unmade choice acts
  // like any other value: from Lv07A_0 it leads to Lv07Ab_0.
  return ReadInt(KeyOf(Key::ChoiceHistory, branch), -1);
}
void StoryManager::SaveChoiceHistory(StoryBranch branch, int value) {
  WriteInt(KeyOf(Key::ChoiceHistory, branch), value);
}
int StoryManager::GetNowFavorabilityRate() {
  // Counts saved choices equal to 1 on Lv03_0, Lv04_0 and Lv05_0, as far as the story has reached,
  // giving 0 to 3. At Lv04_30 the level 5 choice is not counted even if one is saved.
  return story_rules::Favourability(GetNowStoryBranch(), ChoiceOf);
}
bool StoryManager::IsAlreadyChoice(StoryBranch branch, int value) {
  // Branches past End4 report every choice as taken without reading the save.
  if (ToInt(branch) > ToInt(StoryBranch::End4)) return true;
  return ReadBool(KeyOf(Key::IsAlreadyChoice, branch, value));
}
void StoryManager::SaveIsAlreadyChoice(StoryBranch branch, int value, bool taken) {
  WriteBool(KeyOf(Key::IsAlreadyChoice, branch, value), taken);
}

bool StoryManager::IsAlreadyReadChapter(StoryBranch branch, int chapter) {
  return ReadBool(KeyOf(Key::IsAlreadyReadChapter, branch, chapter));
}
void StoryManager::SaveIsAlreadyReadChapter(StoryBranch branch, int chapter, bool read) {
  WriteBool(KeyOf(Key::IsAlreadyReadChapter, branch, chapter), read);
}

bool StoryManager::IsAlreadyShowEndResult(StoryBranch branch) {
  return ReadBool(KeyOf(Key::IsAlreadyShowEndResult, branch));
}
void StoryManager::SaveIsAlreadyShowEndResultg(StoryBranch branch, bool shown) {
  WriteBool(KeyOf(Key::IsAlreadyShowEndResult, branch), shown);
}
std::vector<StoryBranch> StoryManager::GetIsNotShowEndResultList() {
  std::vector<StoryBranch> list;
  for (StoryBranch e : {StoryBranch::End1, StoryBranch::End2, StoryBranch::End3, StoryBranch::End4})
    if (!IsAlreadyShowEndResult(e)) list.push_back(e);
  return list;
}
bool StoryManager::IsAlreadyShareEnding(StoryBranch branch) {
  return ReadBool(KeyOf(Key::IsAlreadySharedEnding, branch));
}
void StoryManager::SaveIsAlreadySharedEnding(StoryBranch branch, bool shared) {
  WriteBool(KeyOf(Key::IsAlreadySharedEnding, branch), shared);
}

float StoryManager::GetExpGaugeAmount() {
  return SaveManager::Instance().GetFloat(kFile, KeyOf(Key::ExpGaugeAmount), 0);
}
void StoryManager::SaveExpGaugeAmount(float amount) {
  SaveManager::Instance().SetFloat(kFile, KeyOf(Key::ExpGaugeAmount), amount).Save();
}
StoryBranch StoryManager::GetInterruptionStoryBranch() {
  // Here -1 is StoryBranch::None and means that no episode is interrupted.
  return ToBranch(ReadInt(KeyOf(Key::InterruptionStoryBranch), -1));
}
void StoryManager::SaveInterruptionStoryBranch(StoryBranch branch) {
  WriteInt(KeyOf(Key::InterruptionStoryBranch), ToInt(branch));
}
void StoryManager::ResetInterruptionStoryBranch() {
  WriteInt(KeyOf(Key::InterruptionStoryBranch), -1);
}

int StoryManager::GetStoryBranchToStoryLevel(StoryBranch branch) {
  return story_rules::LevelNumber(branch);
}
int StoryManager::GetStoryBranchToStoryLevelPercent(StoryBranch branch) {
  return story_rules::Percent(branch);
}

std::string StoryManager::GetCurrentTitle() {
  const StoryLevel level = GetNowStoryLevel();
  eng::LogInfo("GetCurrentTitle:" + std::string(eng::EnumName(level)));
  // Once cleared, the title is the branch's own name, such as "End2", so the endings can be told
  // apart.
  if (level == StoryLevel::Clear) return std::string(eng::EnumName(GetNowStoryBranch()));
  if (level == StoryLevel::None) return "Lv1";
  return std::string(eng::EnumName(level));
}

StoryBranch StoryManager::GetNextStoryBranch() {
  return GetNextStoryBranch(GetNowStoryBranch());
}

StoryBranch StoryManager::GetNextStoryBranch(StoryBranch from) {
  // Favourability is measured at the given branch, not at the saved one: from Lv05_60, two or more
  // favourable choices lead to Lv06A_0 and fewer to Lv06B_0.
  return story_rules::Next(from, ChoiceOf);
}

void StoryManager::StoryRetry() {
  // The level has to be read before the reset below moves it to Lv2, as only a retry from a
  // cleared story is counted.
  if (Instance()._nowStoryLevel.Value() == StoryLevel::Clear) StoryHooks::AddRetryCount(1);
  StoryHooks::SendStoryRetry();
  StoryHooks::ReloadHome(1.5f, [] {
    // The range relies on enum order and runs up to the last episode before the endings. Unlocks,
    // taken-choice marks and read chapters are kept. Choices are cleared before the branch is
    // saved, so whatever the level change sets off no longer finds the old ones.
    for (int b = ToInt(StoryBranch::Lv03_0); b <= ToInt(StoryBranch::Lv07Bb_60); ++b)
      SaveChoiceHistory(ToBranch(b), -1);
    SaveNowStoryBranch(StoryBranch::Lv02_0);
    SaveHomeStoryBranch(StoryBranch::Lv02_0);
    StoryHooks::ResetExp();
  });
}

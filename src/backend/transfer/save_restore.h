// Puts a received save in place of the device's save so that it is all or nothing. The new files
// are first written beside the old ones; a journal then marks the point from which the restore
// counts as done. Moving the files into place and adopting the new user key follow; if a step
// fails the old files and the old user key are put back. A game killed on the way finishes or
// drops the restore at its next start, so it always starts with the whole old save or the whole
// new one.
#pragma once

#include <string>

#include "backend/transfer/transfer_payload.h"

namespace eng {
class Preferences;
}
class SaveManager;

namespace transfer {

// The preference that holds the user key, and its new stored (enciphered) value.
struct UserKeyChange {
  std::string prefKey;
  std::string value;
};

// Stages, commits and reloads the save store. False when any step failed: then the files, the
// user key and the save store's contents are those of before, and no journal is left.
bool ApplyReceivedSave(SaveManager& saves, eng::Preferences& prefs, const ReceivedSave& received,
                       const UserKeyChange& userKey);

// The two halves of ApplyReceivedSave. Staging writes the new files and then the journal; it
// touches no save file.
bool StageReceivedSave(const SaveManager& saves, const ReceivedSave& received,
                       const UserKeyChange& userKey);
bool CommitStagedSave(SaveManager& saves, eng::Preferences& prefs);

enum class Recovery { None, Finished, Dropped };
// Run at start, before anything reads a save value: finishes a restore whose journal was written
// and drops the staged files of one that stopped before it, then reloads the save store.
Recovery RecoverInterruptedRestore(SaveManager& saves, eng::Preferences& prefs);

}  // namespace transfer

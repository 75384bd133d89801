// The few calls that storage makes up to the layers above it (the backend client's restore state,
// the message centre, the request error dialog, the sound settings), declared here and filled in by
// the app's wiring. Until they are filled in, storage works on its own: nothing is restoring,
// nobody is told.
#pragma once

#include <functional>
#include <string>

// The kind of volume a sound takes from the settings.
enum class Sounds { All = 0, Bgm = 1, SE = 2, Voice = 3 };

struct StorageHooks {
  // The backend client is restoring a save that moved here: the clock neither ticks nor takes
  // server times meanwhile.
  std::function<bool()> isInheritanceReceiving;
  // Posts a MessageCenter notification without sender or data ("OnServerTimeUpdated").
  std::function<void(const std::string& name)> postNotification;
  // Opens the backend request error dialog with a code (-2 for a failed time request).
  std::function<void(int code)> showRequestError;
  // Base of the production backend, for the time endpoint ("https://host").
  std::function<std::string()> productionBackendBase;
  // The volume of the saved step of a kind (Bgm, SE or Voice), 0..1, from the settings. Until the
  // settings fill it in, the default steps' volumes apply.
  std::function<float(Sounds)> volumeOf;

  static StorageHooks& Get();
};

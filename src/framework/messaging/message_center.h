// Named notifications between distant parts of the game. A notification carries a sender, a name
// and a data table. Posting delivers it at once to every component of each live observer's object
// that answers that name, in registration order; dead observers are dropped on the way. The centre
// belongs to the current scene, so every observer list vanishes with the scene.
//
//   class Title : public eng::Component, public NotificationReceiver {
//     ENG_NOTIFICATIONS(Title, ZarnConnectingStart, GiftReceived)
//     void ZarnConnectingStart(const Notification& n);
//     void GiftReceived(const Notification& n);
//   };
//   MessageCenter::Instance().AddObserver(this, "GiftReceived");
//   MessageCenter::Instance().PostNotification(this, "GiftReceived");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/preprocessor.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

struct Notification {
  eng::Ref<eng::Component> sender;
  std::string name;
  eng::JsonValue data;
};

// A component that answers notifications by name: Receive returns false for a name it has no
// method for. ENG_NOTIFICATIONS writes it.
class NotificationReceiver {
 public:
  virtual ~NotificationReceiver() = default;
  virtual bool Receive(const Notification& n) = 0;
};

class MessageCenter : public eng::Component {
  ENG_COMPONENT(MessageCenter, eng::Component)
  ENG_NO_FIELDS

 public:
  // The current scene's centre, created on first use.
  static MessageCenter& Instance();
  // Adding an observer already registered for the name does nothing.
  void AddObserver(eng::Component* observer, std::string_view name);
  void RemoveObserver(eng::Component* observer, std::string_view name);
  void RemoveObserver(eng::Component* observer);
  void PostNotification(eng::Component* sender, std::string_view name,
                        eng::JsonValue data = eng::JsonValue());
  int ObserverCount(std::string_view name) const;

 private:
  struct Entry {
    std::string name;
    eng::Ref<eng::Component> observer;
  };
  std::vector<Entry> entries_;
};

#define ENG_NOTIFICATION_CASE_(m) \
  if (n.name == #m) {             \
    m(n);                         \
    return true;                  \
  }
#define ENG_NOTIFICATIONS(Class, ...)                 \
 public:                                              \
  bool Receive(const Notification& n) override {      \
    ENG_FOR_EACH(ENG_NOTIFICATION_CASE_, __VA_ARGS__) \
    return false;                                     \
  }                                                   \
                                                      \
 private:

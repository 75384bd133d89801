#include "framework/messaging/message_center.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/singleton.h"

MessageCenter& MessageCenter::Instance() {
  return eng::Singleton<MessageCenter>::Instance(false);
}

void MessageCenter::AddObserver(eng::Component* observer, std::string_view name) {
  for (auto& e : entries_)
    if (e.name == name && e.observer.get() == observer) return;
  entries_.push_back({std::string(name), observer});
}

void MessageCenter::RemoveObserver(eng::Component* observer, std::string_view name) {
  std::erase_if(entries_,
                [&](const Entry& e) { return e.name == name && e.observer.get() == observer; });
}

void MessageCenter::RemoveObserver(eng::Component* observer) {
  std::erase_if(entries_, [&](const Entry& e) { return e.observer.get() == observer; });
}

int MessageCenter::ObserverCount(std::string_view name) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.name == name && e.observer;
  }));
}

void MessageCenter::PostNotification(eng::Component* sender, std::string_view name,
                                     eng::JsonValue data) {
  std::erase_if(entries_, [](const Entry& e) { return !e.observer; });
  // Observers may register or leave while they are told: deliver to the list as it was.
  std::vector<eng::Ref<eng::Component>> targets;
  for (auto& e : entries_)
    if (e.name == name) targets.push_back(e.observer);
  if (targets.empty()) {
    eng::LogInfo("MessageCenter: no observer for " + std::string(name));
    return;
  }
  const Notification n{sender, std::string(name), std::move(data)};
  for (auto& target : targets) {
    eng::Component* observer = target.get();
    if (!observer) continue;
    std::vector<eng::Ref<eng::Component>> components;
    for (auto& c : observer->object().components()) components.emplace_back(c.get());
    for (auto& c : components)
      if (auto* receiver = dynamic_cast<NotificationReceiver*>(c.get())) receiver->Receive(n);
  }
}

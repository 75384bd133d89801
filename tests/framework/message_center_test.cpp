/*
 * Checks who hears a posted notification and in which order. The components write what they
 * receive into one shared list, which is cleared before each test, and the tests compare the whole
 * list, so a missing, doubled or misplaced delivery shows up. Observers are registered one
 * component at a time, but delivery goes to the object's other answering components too.
 */
#include "framework/messaging/message_center.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/object.h"

namespace {
std::vector<std::string> heard;

class Listener : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(Listener, eng::Component)
  ENG_NO_FIELDS
  ENG_NOTIFICATIONS(Listener, GiftReceived, OnServerTimeUpdated)

 public:
  std::string tag;
  bool leaveOnGift = false;
  void GiftReceived(const Notification& n) {
    heard.push_back(tag + ":gift:" + n.data["id"].ToString());
    // Leaves the center from inside the delivery, after the entry is written, so the notification
    // that triggers it is still recorded.
    if (leaveOnGift) MessageCenter::Instance().RemoveObserver(this);
  }
  void OnServerTimeUpdated(const Notification&) { heard.push_back(tag + ":time"); }
};

// Never registered by a test: it hears a gift only because it sits on the same object as a
// registered `Listener`.
class Bystander : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(Bystander, eng::Component)
  ENG_NO_FIELDS
  ENG_NOTIFICATIONS(Bystander, GiftReceived)

 public:
  void GiftReceived(const Notification&) { heard.push_back("bystander:gift"); }
};

class MessageCenterTest : public ::testing::Test {
 protected:
  void SetUp() override { heard.clear(); }
  eng::Engine engine{eng::Platform{}};
};
}  // namespace

TEST_F(MessageCenterTest, DeliversInOrderToEveryAnsweringComponentOfLiveObservers) {
  auto* a = eng::CreateObject("A")->AddComponent<Listener>();
  a->tag = "a";
  a->object().AddComponent<Bystander>();
  auto* b = eng::CreateObject("B")->AddComponent<Listener>();
  b->tag = "b";
  auto& center = MessageCenter::Instance();
  // `b` is registered first although it was created second, so the expected list shows that
  // registration sets the order.
  center.AddObserver(b, "GiftReceived");
  center.AddObserver(a, "GiftReceived");
  center.AddObserver(a, "GiftReceived");  // twice is once
  eng::JsonValue data = eng::JsonValue::Object();
  data.Set("id", 7);
  center.PostNotification(nullptr, "GiftReceived", data);
  EXPECT_EQ(heard, (std::vector<std::string>{"b:gift:7", "a:gift:7", "bystander:gift"}));

  heard.clear();
  // No observer is removed by hand: destroying the object and running a frame is enough. The count
  // of 1 afterwards is `a` alone, as the bystander is not counted.
  eng::Destroy(&b->object());
  engine.Frame(1.0 / 60);
  center.PostNotification(nullptr, "GiftReceived", data);
  center.PostNotification(nullptr, "NobodyListens");
  EXPECT_EQ(heard, (std::vector<std::string>{"a:gift:7", "bystander:gift"}));
  EXPECT_EQ(center.ObserverCount("GiftReceived"), 1);
}

TEST_F(MessageCenterTest, AnObserverMayLeaveWhileItIsTold) {
  auto* a = eng::CreateObject("A")->AddComponent<Listener>();
  a->tag = "a";
  a->leaveOnGift = true;
  auto* b = eng::CreateObject("B")->AddComponent<Listener>();
  b->tag = "b";
  auto& center = MessageCenter::Instance();
  center.AddObserver(a, "GiftReceived");
  center.AddObserver(b, "GiftReceived");
  // `a` leaves during this first post, yet `b`, next in line, must not be skipped; the second post
  // reaches `b` only. Without data the id reads as empty text, hence "a:gift:".
  center.PostNotification(nullptr, "GiftReceived");
  center.PostNotification(nullptr, "GiftReceived");
  EXPECT_EQ(heard, (std::vector<std::string>{"a:gift:", "b:gift:", "b:gift:"}));
}

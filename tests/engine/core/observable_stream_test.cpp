/*
 * Checks observable values and the timed operators on signal streams. Subscriptions are tied to an
 * owner object, and end with it or through their handle. The stream tests emit by hand and move
 * the engine's time with Step, so that each signal falls at a known moment within or beyond the
 * operator's span.
 */
#include <gtest/gtest.h>

#include "engine/core/observable.h"
#include "engine/core/stream.h"
#include "engine/scene/object.h"
#include "engine_fixture.h"

namespace eng::testing {
namespace {

using namespace std::chrono_literals;

class ValuesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    owner = CreateObject("owner");
  }
  Object* owner = nullptr;
};

TEST_F(ValuesTest, ObservableDeliversNowAndOnChangeOnly) {
  ObservableValue<std::string> name("ハルネ");
  std::vector<std::string> seen;
  auto token = name.Subscribe(owner, [&](const std::string& v) { seen.push_back(v); });
  name.SetValue("ハルネ");
  name.SetValue("ユイ");
  // Setting an equal value is silent, but Notify tells the subscribers even though nothing
  // changed, hence the second "ユイ".
  name.Notify();
  EXPECT_EQ(seen, (std::vector<std::string>{"ハルネ", "ユイ", "ユイ"}));
  token.End();
  name.SetValue("ミオ");
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(name.SubscriberCount(), 0);
}

TEST_F(ValuesTest, ASubscriptionLastsAsLongAsItsOwnerNotItsHandle) {
  ObservableValue<int> v(0);
  int heard = 0;
  Object* listener = CreateObject("listener");
  v.Subscribe(listener, [&](const int&) { ++heard; });  // the handle is dropped at once
  v.SetValue(1);
  // Once on subscribing, once for the 1.
  EXPECT_EQ(heard, 2);
  Destroy(listener);
  Frames(1);
  v.SetValue(2);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(v.SubscriberCount(), 0);
}

TEST_F(ValuesTest, SubscribersMayChangeTheListWhileNotified) {
  ObservableValue<int> v(0);
  std::vector<ObservableValue<int>::Subscription> tokens;
  int late = 0;
  // Declared ahead of the callback so that the callback can end it. The call made during Subscribe
  // passes 0 and does not touch the handle, which is assigned after Subscribe returns.
  ObservableValue<int>::Subscription first;
  first = v.Subscribe(owner, [&](const int& n) {
    if (n == 1) {
      tokens.push_back(v.Subscribe(owner, [&](const int&) { ++late; }));
      first.End();  // ends itself while being told
    }
  });
  v.SetValue(1);
  v.SetValue(2);
  EXPECT_EQ(late, 2);  // once on subscribing, once for 2
  EXPECT_EQ(v.SubscriberCount(), 1);
}

TEST_F(ValuesTest, SampleTakesTheLatestSignalOfEachPeriod) {
  int ticks = 0;
  EveryUpdate().Sample(1s).Subscribe(owner, [&] { ++ticks; });
  // 3.5 s holds three full periods, and the half period left over gives nothing.
  Step(3.5);
  EXPECT_EQ(ticks, 3);
  Stream quiet;
  int sampled = 0;
  quiet.Sample(1s).Subscribe(owner, [&] { ++sampled; });
  Step(2);
  EXPECT_EQ(sampled, 0) << "no signal in the period, nothing at its end";
  quiet.Emit();
  quiet.Emit();
  Step(1);
  EXPECT_EQ(sampled, 1);
}

TEST_F(ValuesTest, ThrottleFirstDropsSignalsWithinTheSpan) {
  Stream clicks;
  int passed = 0;
  clicks.ThrottleFirst(100ms).Subscribe(owner, [&] { ++passed; });
  clicks.Emit();
  Step(0.05);
  clicks.Emit();
  // The third signal comes 0.15 s after the first, beyond the 0.1 s span, so the first and third
  // pass.
  Step(0.1);
  clicks.Emit();
  EXPECT_EQ(passed, 2);
}

TEST_F(ValuesTest, ThrottlePassesOnceTheStreamIsQuiet) {
  Stream typing;
  int passed = 0;
  typing.Throttle(300ms).Subscribe(owner, [&] { ++passed; });
  // Signals 0.1 s apart keep restarting the 0.3 s wait, so none passes until the typing stops.
  for (int i = 0; i < 5; ++i) {
    typing.Emit();
    Step(0.1);
  }
  EXPECT_EQ(passed, 0);
  Step(0.4);
  EXPECT_EQ(passed, 1);
  Step(1);
  EXPECT_EQ(passed, 1);
}

}  // namespace
}  // namespace eng::testing

/*
 * Checks that copying a live object tree gives an independent tree, and that parenting, sibling
 * order and lookups by path or tag keep to their rules. The trees are built by hand on the engine
 * that the base fixture starts, with the sample components registered first. Expected mistakes are
 * collected through TakeProblems.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine_fixture.h"
#include "sample_components.h"

namespace eng::testing {
namespace {

class InstantiateTest : public EngineTest {
 protected:
  // The base SetUp has to come first, because it provides the engine whose registry is filled
  // here.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterSamples(engine->registry());
  }
};

// References to objects inside the copied tree must move to their copies, while those leading
// outside keep their target. The disabled label and the inactive child check that such states are
// copied too.
TEST_F(InstantiateTest, CopiesALiveTreeAndRemapsInnerReferences) {
  Object* outside = CreateObject("Outside");
  Object* root = CreateObject("Row");
  Object* title = CreateObject("Title", root);
  auto* label = title->AddComponent<Label>();
  label->text = "一";
  label->SetEnabled(false);
  Object* hidden = CreateObject("Hidden", root);
  hidden->SetActive(false);
  auto* panel = root->AddComponent<Panel>();
  panel->_title = label;
  panel->_btnClose = outside;  // outside the copied tree: stays pointing there
  panel->_extra = hidden;
  // The same label is held by _title and by this list, so the copy must map both to one new label.
  panel->_labels = {Ref<Label>(label)};
  panel->speed = 4;
  root->transform().SetLocalPosition({1, 2, 3});

  Object* copy = Instantiate(*root, outside);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "Row(Clone)");
  EXPECT_EQ(copy->parent(), outside);
  EXPECT_EQ(copy->transform().localPosition(), (Vec3{1, 2, 3}));
  auto* p = copy->GetComponent<Panel>();
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->speed, 4);
  EXPECT_EQ(p->_title.get(), copy->Find("Title")->GetComponent<Label>());
  EXPECT_NE(p->_title.get(), label);
  EXPECT_EQ(p->_btnClose.get(), outside);
  EXPECT_EQ(p->_extra.get(), copy->Find("Hidden"));
  EXPECT_EQ(p->_labels[0].get(), p->_title.get());
  EXPECT_EQ(p->_title->text, "一");
  EXPECT_FALSE(p->_title->enabled());
  EXPECT_FALSE(copy->Find("Hidden")->activeSelf());
  // The original panel woke in AddComponent, before _title was set, so the title size 10 must come
  // from the copy's own Awake.
  EXPECT_EQ(p->awakeTitleSize, 10) << "Awake ran inside Instantiate with the fields bound";
  EXPECT_NE(copy->id(), root->id());
}

TEST_F(InstantiateTest, ParentingSiblingOrderAndFind) {
  Object* a = CreateObject("A");
  Object* b = CreateObject("B", a);
  Object* c = CreateObject("C", a);
  Object* d = CreateObject("D", c);
  EXPECT_EQ(a->Find("C/D"), d);
  EXPECT_EQ(a->Find("C/X"), nullptr);
  EXPECT_EQ(a->FindDeep("D"), d);
  // A path from the scene starts with the root's name; a path from an object starts with its
  // children.
  EXPECT_EQ(SceneManager::Active().Find("A/C/D"), d);
  c->SetAsFirstSibling();
  EXPECT_EQ(a->child(0), c);
  EXPECT_EQ(b->siblingIndex(), 1);
  b->SetSiblingIndex(0);
  EXPECT_EQ(a->child(0), b);
  // d at (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by a's 10 to
  // (10, 2).
  a->transform().SetLocalPosition({10, 0, 0});
  c->transform().SetLocalScale({2, 2, 1});
  c->transform().SetLocalRotation(90);
  d->transform().SetLocalPosition({1, 0, 0});  // at (10, 2) in the world
  d->SetParent(b, /*worldPositionStays=*/true);
  EXPECT_EQ(d->parent(), b);
  EXPECT_EQ(c->childCount(), 0);
  EXPECT_NEAR(d->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(d->transform().position().y, 2, 1e-4);
  EXPECT_FLOAT_EQ(d->transform().localScale().x, 2);
  EXPECT_FLOAT_EQ(d->transform().localRotation(), 90);
  d->SetParent(nullptr, true);
  EXPECT_NEAR(d->transform().localPosition().x, 10, 1e-4);
  EXPECT_EQ(SceneManager::Active().roots().size(), 2u);
  // The local (10, 2) is read again under a, which itself stands at x 10, so the world x becomes
  // 20.
  d->SetParent(a);  // local values kept
  EXPECT_NEAR(d->transform().position().x, 20, 1e-4);
  d->SetParent(d);  // refused
  EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(InstantiateTest, FindWithTagSkipsInactiveAndDoomed) {
  Object* a = CreateObject("A");
  a->SetTag("Canvas");
  Object* b = CreateObject("B");
  b->SetTag("Canvas");
  EXPECT_EQ(SceneManager::Active().FindWithTag("Canvas"), a);
  a->SetActive(false);
  EXPECT_EQ(SceneManager::Active().FindWithTag("Canvas"), b);
  // No frame runs after this, so b still exists, yet both searches must already leave it out.
  Destroy(b);
  EXPECT_EQ(SceneManager::Active().FindWithTag("Canvas"), nullptr);
  a->SetActive(true);
  EXPECT_EQ(SceneManager::Active().FindAllWithTag("Canvas").size(), 1u);
}

}  // namespace
}  // namespace eng::testing

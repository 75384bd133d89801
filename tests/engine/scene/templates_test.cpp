/*
 * Checks how XML templates and scenes become live objects: parsing, styles, includes with
 * overrides, binding of fields, error messages and scene changes. A template comes from text given
 * to Parse or from a file that Write puts into the fixture's resources folder, and Instantiate
 * copies the cached result. Sample components show what was bound and when Awake ran. Scene loads
 * take effect as frames run, so those tests step the engine before checking.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine_fixture.h"
#include "sample_components.h"

namespace eng::testing {
namespace {

namespace fs = std::filesystem;

// Stands in for a real sprite and keeps the name it was asked for, so a test can see what reached
// the resolver.
struct FakeSprite {
  std::string name;
};

// Asset fields are named in text and resolved by the asset's own library; private fields bind.
class Picture : public Component {
  ENG_COMPONENT(Picture, Component)
 public:
  const std::shared_ptr<FakeSprite>& sprite() const { return _sprite; }

 private:
  std::shared_ptr<FakeSprite> _sprite;
  // Listing the private member here is what lets a template set it as the attribute _sprite.
  ENG_FIELDS(_sprite)
};

class TemplatesTest : public EngineTest {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder.
  // Whatever an earlier test left there is removed, and both subfolders are made now because an
  // ofstream does not create them.
  Platform MakePlatform() override {
    dir_ = fs::temp_directory_path() / ("velmora-templates-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Prefabs");
    fs::create_directories(dir_ / "Scenes");
    Platform p;
    p.folders.resources = dir_;
    return p;
  }
  void SetUp() override {
    EngineTest::SetUp();
    RegisterSamples(engine->registry());
    engine->registry().Add<Picture>();
    // The resolver reports failure by returning null and filling error; a successful result
    // carries the requested name. It is static, so TearDown has to clear it again.
    AssetResolver<FakeSprite>::resolve = [](std::string_view name, std::string* error) {
      if (name == "Sprites/none") {
        *error = "no sprite Sprites/none";
        return std::shared_ptr<FakeSprite>();
      }
      return std::make_shared<FakeSprite>(FakeSprite{std::string(name)});
    };
  }
  void TearDown() override {
    AssetResolver<FakeSprite>::resolve = nullptr;
    EngineTest::TearDown();
    fs::remove_all(dir_);
  }
  void Write(const std::string& name, const std::string& xml) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // template is loaded from it.
    std::ofstream(dir_ / (name + ".xml")) << xml;
  }
  fs::path dir_;
};

// _title and _btnClose are not mentioned on the Panel and must be found by object name, the second
// one a level down under Buttons. _labels lists its targets by path from the panel's object
// instead.
constexpr const char* kDialog = R"(<Template>
  <Style name="Pink" for="Label" color="#ff63a1" size="32"/>
  <Object name="Dialog" pos="0 10">
    <Panel speed="2.5" offset="3 4" mood="Happy" steps="1, 2, 3" _labels="Body/A, Body/B"/>
    <Object name="_title"><Label style="Pink" text="お知らせ"/></Object>
    <Object name="Body">
      <Object name="A"><Label text="a"/></Object>
      <Object name="B"><Label text="b" size="12"/></Object>
    </Object>
    <Object name="Buttons" anchored="0 -200" size="600 120">
      <Object name="_btnClose" active="false"/>
    </Object>
  </Object>
</Template>)";

TEST_F(TemplatesTest, BuildsTheTreeSetsFieldsAndBindsByName) {
  ASSERT_TRUE(Templates::Parse("Prefabs/Dialog", kDialog, nullptr));
  Object* d = Templates::Instantiate("Prefabs/Dialog");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->name(), "Dialog(Clone)");
  auto* p = d->GetComponent<Panel>();
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->offset, (Vec2{3, 4}));
  EXPECT_EQ(p->mood, sample::Mood::Happy);
  EXPECT_EQ(p->steps, (std::vector<int>{1, 2, 3}));
  // References point into the copy, not into the cached prototype.
  ASSERT_TRUE(p->_title);
  EXPECT_EQ(&p->_title->object(), d->Find("_title"));
  EXPECT_EQ(p->_btnClose.get(), d->Find("Buttons/_btnClose"));
  // No object is called _extra, yet the template was accepted, so this field may stay empty,
  // unlike _btnClose.
  EXPECT_FALSE(p->_extra);
  ASSERT_EQ(p->_labels.size(), 2u);
  EXPECT_EQ(p->_labels[1]->size, 12);
  EXPECT_EQ(p->_labels[0].get(), d->Find("Body/A")->GetComponent<Label>());
  // The 32 comes from the Pink style, so both style and reference were in place before Awake.
  EXPECT_EQ(p->awakeTitleSize, 32) << "Awake runs once the whole template is bound";
  EXPECT_EQ(p->_title->color, Color::Hex(0xff63a1));
  EXPECT_EQ(p->_title->text, "お知らせ");
  EXPECT_FALSE(d->Find("Buttons/_btnClose")->activeSelf());
  EXPECT_TRUE(d->Find("Buttons")->transform().rectLayout());
  EXPECT_EQ(d->transform().localPosition(), (Vec3{0, 10, 0}));
  // A second copy is a separate tree.
  Object* e = Templates::Instantiate("Prefabs/Dialog", d);
  EXPECT_EQ(e->parent(), d);
  EXPECT_NE(e->GetComponent<Panel>()->_title.get(), p->_title.get());
}

// The include renames the button's root to Head, so the panel's paths start there, while the
// override's path is relative to the included root.
TEST_F(TemplatesTest, IncludesWithOverridesFromFiles) {
  Write("Prefabs/Button",
        R"(<Object name="Button"><Object name="Label"><Label text="OK"/></Object></Object>)");
  Write("Prefabs/Box", R"(<Template>
  <Object name="Box">
    <FancyPanel sparkle="true" _title="Head/Label" _btnClose="Head"/>
    <Include template="Prefabs/Button" name="Head" pos="5 6">
      <Override path="Label"><Label text="閉じる" size="20"/></Override>
      <Object name="Extra"/>
    </Include>
  </Object>
</Template>)");
  Object* box = Templates::Instantiate("Prefabs/Box");
  ASSERT_TRUE(box);
  auto* p = box->GetComponent<FancyPanel>();
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->sparkle);
  // Each field is reported with the class that declares it, and points at what it is bound to.
  std::vector<std::string> bound;
  // The fields of the base class are reported under Panel, though the component is a FancyPanel.
  // Fields that point at no object, such as sparkle or the empty _extra, add no entry.
  p->Fields().ForEachWithTable([&](const FieldTable& t, const FieldInfo& f) {
    std::vector<const Object*> targets;
    f.targets(*p, targets);
    for (auto* o : targets)
      bound.push_back(std::string(t.className) + "." + std::string(f.name) + "=" + o->name());
  });
  EXPECT_EQ(bound, (std::vector<std::string>{"Panel._title=Label", "Panel._btnClose=Head"}));
  EXPECT_EQ(p->_title->text, "閉じる");
  EXPECT_EQ(p->_title->size, 20);
  EXPECT_EQ(box->Find("Head")->transform().localPosition(), (Vec3{5, 6, 0}));
  EXPECT_TRUE(box->Find("Head/Extra"));
  // Two children are Label and Extra: the override changed the existing Label and did not add
  // another.
  EXPECT_EQ(box->Find("Head")->childCount(), 2);
  // The included template itself is unchanged.
  Object* plain = Templates::Instantiate("Prefabs/Button");
  // The plain button still says OK, so the override worked on a copy and not on the cached
  // template.
  EXPECT_EQ(plain->Find("Label")->GetComponent<Label>()->text, "OK");
}

// One faulty template with the start of the message it must produce, beginning with the line
// number.
struct BadTemplate {
  const char* what;
  const char* xml;
  const char* message;  // expected after "Prefabs/Bad.xml:"
};

TEST_F(TemplatesTest, RefusesBadTemplatesWithFileAndLine) {
  const BadTemplate cases[] = {
      {"unknown component", "<Object>\n  <Nope/>\n</Object>", "2: unknown component 'Nope'"},
      {"unknown field", "<Object>\n\n  <Label txt=\"x\"/>\n</Object>",
       "3: unknown field 'txt' of Label"},
      {"unknown attribute", "<Object\n  colour=\"1\"/>", "1: unknown attribute 'colour' of Object"},
      {"bad value", "<Object>\n  <Label size=\"big\"/>\n</Object>",
       "2: bad value 'big' for Label.size"},
      {"bad enum",
       "<Object>\n  <Panel mood=\"Sad\"/>\n  <Object name=\"_title\"><Label/></Object>\n  <Object "
       "name=\"_btnClose\"/>\n</Object>",
       "2: bad value 'Sad' for Panel.mood"},
      {"unbound field",
       "<Object>\n  <Object name=\"_title\"><Label/></Object>\n  <Panel/>\n</Object>",
       "3: unbound field Panel._btnClose"},
      {"wrong component",
       "<Object>\n  <Panel/>\n  <Object name=\"_title\"/>\n  <Object "
       "name=\"_btnClose\"/>\n</Object>",
       "2: Panel._title has no Label on 'Bad/_title'"},
      {"bad path", "<Object>\n  <Panel _btnClose=\"Nowhere\"/>\n</Object>",
       "2: no object 'Nowhere' for Panel._btnClose"},
      {"malformed", "<Object>\n  <Label>\n</Object>", "3: "},
      {"missing include", "<Object>\n  <Include template=\"Prefabs/None\"/>\n</Object>",
       "2: cannot include Prefabs/None: Prefabs/None.xml: no such template"},
      {"unknown style", "<Object>\n  <Label style=\"Big\"/>\n</Object>", "2: unknown style 'Big'"},
      {"empty", "<Template/>", "1: the template holds no object"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Templates::Parse("Prefabs/Bad", c.xml, &error)) << c.what;
    EXPECT_EQ(error.rfind(std::string("Prefabs/Bad.xml:") + c.message, 0), 0u)
        << c.what << ": " << error;
  }
}

TEST_F(TemplatesTest, AssetFieldsGoThroughTheirResolver) {
  ASSERT_TRUE(Templates::Parse(
      "Prefabs/Pic", R"(<Object><Picture _sprite="Sprites/UI/heart"/></Object>)", nullptr));
  Object* o = Templates::Instantiate("Prefabs/Pic");
  ASSERT_TRUE(o->GetComponent<Picture>()->sprite());
  EXPECT_EQ(o->GetComponent<Picture>()->sprite()->name, "Sprites/UI/heart");
  std::string error;
  EXPECT_FALSE(Templates::Parse("Prefabs/Pic2",
                                "<Object>\n<Picture _sprite=\"Sprites/none\"/></Object>", &error));
  // The resolver's text is appended to the usual bad value message, which adds file, line and
  // field.
  EXPECT_EQ(
      error,
      "Prefabs/Pic2.xml:2: bad value 'Sprites/none' for Picture._sprite: no sprite Sprites/none");
}

TEST_F(TemplatesTest, AMissingTemplateComplainsOnceAndGivesNothing) {
  EXPECT_EQ(Templates::Instantiate("Prefabs/Missing"), nullptr);
  // The second failure still returns null but adds no problem, so repeated calls do not flood the
  // log.
  EXPECT_EQ(Templates::Instantiate("Prefabs/Missing"), nullptr);
  auto seen = TakeProblems();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "Prefabs/Missing.xml: no such template");
}

// The template includes itself by name, so loading must notice the name already in progress
// instead of recursing without end.
TEST_F(TemplatesTest, IncludeCyclesAreRefused) {
  Write("Prefabs/Loop", R"(<Object><Include template="Prefabs/Loop"/></Object>)");
  EXPECT_EQ(Templates::Instantiate("Prefabs/Loop"), nullptr);
  auto seen = TakeProblems();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("includes itself"), std::string::npos) << seen[0];
}

TEST_F(TemplatesTest, ScenesLoadAtTheEndOfTheFrameAndKeepPersistentRoots) {
  Write("Scenes/Title", R"(<Scene>
  <Object name="Canvas" tag="DialogCanvas"><Label text="title"/></Object>
  <Object name="Camera"/>
</Scene>)");
  Object* keep = CreateObject("Keeper");
  // Keeper leaves the fate of its scene: it survives the load, is not counted among the new
  // scene's two roots, and is found through SceneManager's own search.
  DontDestroyOnLoad(keep);
  Ref<Object> old(CreateObject("Old"));
  SceneManager::LoadScene("Title");
  // LoadScene only asks for the change; Old lives until the frame has run.
  EXPECT_TRUE(old);
  Frames(1);
  EXPECT_FALSE(old);
  EXPECT_TRUE(keep->Alive());
  Scene& s = SceneManager::Active();
  EXPECT_EQ(s.name(), "Title");
  ASSERT_EQ(s.roots().size(), 2u);
  EXPECT_EQ(s.roots()[0]->name(), "Canvas");
  EXPECT_EQ(s.FindWithTag("DialogCanvas"), s.roots()[0]);
  keep->SetTag("Keeper");
  EXPECT_EQ(SceneManager::FindWithTag("Keeper"), keep);
}

// Makes a new root while its scene is being unloaded.
class Spawner : public Component {
  ENG_COMPONENT(Spawner, Component)
 public:
  // The new object carries a Spawner too, so destroying it makes another; unloading must limit the
  // rounds or it would not end.
  void OnDestroy() override { CreateObject("Leftover")->AddComponent<Spawner>(); }
  ENG_NO_FIELDS
};

TEST_F(TemplatesTest, ObjectsMadeWhileASceneUnloadsAreNotLost) {
  engine->registry().Add<Spawner>();
  Write("Scenes/Empty", R"(<Scene><Object name="Fresh"/></Scene>)");
  CreateObject("Old")->AddComponent<Spawner>();
  SceneManager::LoadScene("Empty");
  Frames(2);
  // Each Leftover spawns another as it goes; the chain is cut after a few rounds and the last
  // one joins the new scene, alive and updated like any other root.
  auto roots = SceneManager::Active().roots();
  // One survivor of the chain comes before the loaded Fresh; the earlier ones are gone.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name(), "Leftover");
  EXPECT_EQ(roots[1]->name(), "Fresh");
}

TEST_F(TemplatesTest, AsyncLoadHoldsAtNineTenthsUntilAllowed) {
  Write("Scenes/Main", R"(<Scene><Object name="Home"/></Scene>)");
  auto op = SceneManager::LoadSceneAsync("Main");
  // Set before any frame runs, so that the load cannot finish first. Progress then stops at 0.9
  // however many frames pass, and one frame after permission completes it.
  op->allowSceneActivation = false;
  Frames(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_FALSE(SceneManager::Active().Find("Home"));
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1);
  EXPECT_TRUE(SceneManager::Active().Find("Home"));
}

}  // namespace
}  // namespace eng::testing

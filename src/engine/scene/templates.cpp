/*
 * Keeps one parsed prototype per template name in an engine-wide cache and hands out copies of it.
 * Load answers from the cache or reads and parses the XML file, and the parser calls back into
 * Load for includes and imports, so nested templates land in the same cache. Failures are cached
 * as text: LoadOrComplain reports them once, while Parse and PrepareScene pass them to the caller.
 */
#include "engine/scene/templates.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/cloner.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/template_parser.h"

namespace eng {

namespace {

// Parsed templates of the running engine, by resource name. A failure is remembered too, so
// that a broken template is reported once.
struct TemplateCache {
  struct Entry {
    std::unique_ptr<ParsedTemplate> parsed;
    std::string error;
    // Set while the entry is being parsed. If A includes B and B includes A, the second Load of A
    // finds it set and fails instead of recursing without end.
    bool loading = false;
    bool complained = false;
  };
  std::map<std::string, Entry, std::less<>> entries;
};

TemplateCache& Cache() {
  return Engine::Current().Global<TemplateCache>();
}

const ParsedTemplate* Load(const std::string& name, std::string* error,
                           const std::string* text = nullptr);

// Nested loads add entries while `e` is in use; std::map keeps references to its elements valid
// through that. The result moves into the entry only on success, so a half-built tree is not
// handed out.
const ParsedTemplate* ParseInto(TemplateCache::Entry& e, const TemplateSource& src,
                                std::string* error) {
  e.loading = true;
  auto parsed = std::make_unique<ParsedTemplate>();
  TemplateLookup lookup = [](const std::string& n, std::string* err) { return Load(n, err); };
  bool ok = ParseTemplate(src, Engine::Current().registry(), lookup, *parsed, &e.error);
  e.loading = false;
  if (!ok) {
    *error = e.error;
    return nullptr;
  }
  e.parsed = std::move(parsed);
  return e.parsed.get();
}

const ParsedTemplate* Load(const std::string& name, std::string* error, const std::string* text) {
  auto& e = Cache().entries[name];
  // New text discards the earlier result and its error, and pointers to the old prototype die with
  // it.
  if (text) e = {};
  if (e.parsed) return e.parsed.get();
  if (!e.error.empty()) return *error = e.error, nullptr;
  TemplateSource src{name, name + ".xml", {}};
  if (e.loading) return *error = src.file + ": includes itself", nullptr;
  if (text) {
    src.text = *text;
  } else {
    auto path = Engine::Current().platform().folders.resources / src.file;
    std::ifstream in(path, std::ios::binary);
    if (!in) return *error = e.error = src.file + ": no such template", nullptr;
    std::stringstream buffer;
    buffer << in.rdbuf();
    src.text = buffer.str();
  }
  return ParseInto(e, src, error);
}

// Loads a template and complains (once) when it cannot.
const ParsedTemplate* LoadOrComplain(const std::string& name) {
  std::string error;
  if (auto* p = Load(name, &error)) return p;
  auto& e = Cache().entries[name];
  if (!e.complained) {
    e.complained = true;
    Complain(error);
  }
  return nullptr;
}

}  // namespace

const Object* Templates::Prototype(const std::string& name) {
  const ParsedTemplate* p = LoadOrComplain(name);
  if (!p) return nullptr;
  // Several roots are valid for a scene, so parsing accepts them and the refusal comes only here.
  if (p->roots.size() != 1) {
    auto& e = Cache().entries[name];
    if (!e.complained) {
      e.complained = true;
      Complain(name + ".xml: a template to instantiate needs exactly one root object");
    }
    return nullptr;
  }
  return p->roots[0].get();
}

Object* Templates::Instantiate(const std::string& name, Object* parent) {
  const Object* proto = Prototype(name);
  return proto ? eng::Instantiate(*proto, parent) : nullptr;
}

bool Templates::Parse(const std::string& name, std::string_view xml, std::string* error) {
  // Load writes through its error pointer, so a caller's null is replaced by a local string.
  std::string text(xml), ignored;
  return Load(name, error ? error : &ignored, &text) != nullptr;
}

// Destroys the prototypes, so pointers from Prototype must not be kept across this call. The next
// use reads the file again, and a broken template is reported anew.
void Templates::ClearCache() {
  Cache().entries.clear();
}

bool Templates::PrepareScene(const std::string& name, std::string* error) {
  return Load("Scenes/" + name, error) != nullptr;
}

void Templates::InstantiateScene(const std::string& name, Scene& into) {
  std::string error;
  const ParsedTemplate* p = Load("Scenes/" + name, &error);
  // Silent here; PrepareScene returns the same cached error.
  if (!p) return;
  auto& graph = Engine::Current().scenes();
  std::vector<Ref<Object>> placed;
  // Every root is in place before the first Awake runs.
  for (auto& root : p->roots)
    placed.emplace_back(graph.AddRoot(Cloner::Copy(*root, Engine::Current().registry()), into,
                                      /*activate=*/false));
  // Activating one root can run code that removes another, so each Ref is tested again before use.
  for (auto& r : placed)
    if (r && r->activeSelf()) graph.Activate(*r);
}

}  // namespace eng

/*
 * Turns the XML text of one template into detached Object trees and a table of styles. Run loads
 * the document and walks it in order, building objects depth first and attaching components as it
 * meets them. References between objects are only queued during that walk and are bound once the
 * trees stand complete. Included templates come through the lookup callback as finished
 * prototypes, which are copied and then altered by the Include's attributes and children. The
 * first failure is kept in error_; building functions then return false or null and their callers
 * unwind.
 */
#include "engine/scene/template_parser.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>

#include "engine/scene/cloner.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"

namespace eng {

namespace {

// The first field of that name wins. The pointer is used after ForEach has returned, and
// PendingRef stores it, so this relies on Fields() handing out FieldInfo objects that stay where
// they are.
const FieldInfo* FindField(const Component& c, std::string_view name) {
  const FieldInfo* found = nullptr;
  c.Fields().ForEach([&](const FieldInfo& f) {
    if (!found && f.name == name) found = &f;
  });
  return found;
}

Object& TopOf(Object& o) {
  Object* t = &o;
  while (t->parent()) t = t->parent();
  return *t;
}

class Parser {
 public:
  Parser(const TemplateSource& src, const ComponentRegistry& reg, const TemplateLookup& lookup,
         ParsedTemplate& out)
      : src_(src), reg_(reg), lookup_(lookup), out_(out) {
    // Offsets at which lines begin, in ascending order so that LineAt can search them by halves.
    // The text "a\nb" gives 0 and 2.
    lineStarts_.push_back(0);
    for (size_t i = 0; i < src.text.size(); ++i)
      if (src.text[i] == '\n') lineStarts_.push_back(i + 1);
  }

  bool Run(std::string* error) {
    pugi::xml_document doc;
    auto result = doc.load_buffer(src_.text.data(), src_.text.size());
    if (!result) {
      *error =
          src_.file + ":" + std::to_string(LineAt(result.offset)) + ": " + result.description();
      return false;
    }
    pugi::xml_node root = doc.document_element();
    std::string_view rootName = root.name();
    if (rootName == "Object" || rootName == "Include") {
      TopLevel(root);
    } else if (rootName == "Template" || rootName == "Scene") {
      for (auto& a : root.attributes())
        Fail(root, "unknown attribute '" + std::string(a.name()) + "'");
      // Order in the file matters: Collect searches the styles known at that moment, so a Style or
      // Import must stand before the first object that uses it.
      for (auto n : root.children()) {
        if (n.type() != pugi::node_element) continue;
        std::string_view k = n.name();
        if (k == "Style")
          AddStyle(n);
        else if (k == "Import")
          Import(n);
        else if (k == "Object" || k == "Include")
          TopLevel(n);
        else
          Fail(n, "unknown element '" + std::string(k) + "'");
        if (!error_.empty()) break;
      }
    } else {
      Fail(root, "the root element must be Template, Scene or Object");
    }
    // A file holding nothing but styles is refused, so a template that exists only to be imported
    // still needs an object.
    if (error_.empty() && out_.roots.empty()) Fail(root, "the template holds no object");
    // References go first, because CheckRequired asks whether a field is bound and binding happens
    // here.
    if (error_.empty()) ResolveReferences();
    if (error_.empty()) CheckRequired();
    if (!error_.empty()) {
      *error = error_;
      return false;
    }
    return true;
  }

 private:
  // A reference field waiting for the finished tree. `given` separates a path written in the XML,
  // even an empty one, from a field that was left out and is bound by name. `base` is the object
  // that relative paths start from. The pointers own nothing: after a failed build they may refer
  // to freed objects, but a set error_ keeps ResolveReferences from reading them.
  struct PendingRef {
    Component* component;
    const FieldInfo* field;
    Object* base;
    std::string value;
    bool given;
    int line;
  };

  int LineAt(ptrdiff_t offset) const {
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<size_t>(offset));
    return static_cast<int>(it - lineStarts_.begin());
  }
  int Line(const pugi::xml_node& n) const { return LineAt(n.offset_debug()); }
  // Keeps the first message and drops later ones. The result is false in both cases, so that
  // callers can fail and return in one statement.
  bool FailAt(int line, const std::string& what) {
    if (error_.empty()) error_ = src_.file + ":" + std::to_string(line) + ": " + what;
    return false;
  }
  bool Fail(const pugi::xml_node& n, const std::string& what) { return FailAt(Line(n), what); }

  // Roots have no parent, hence no parent layout to take over. A null result means that the error
  // is already set.
  void TopLevel(pugi::xml_node n) {
    auto o =
        std::string_view(n.name()) == "Include" ? BuildInclude(n, false) : BuildObject(n, false);
    if (o) out_.roots.push_back(std::move(o));
  }

  void AddStyle(pugi::xml_node n) {
    std::string name = n.attribute("name").value();
    TemplateStyle style;
    style.forClass = n.attribute("for").value();
    style.line = Line(n);
    if (name.empty() || style.forClass.empty()) {
      Fail(n, "a Style needs a name and a 'for' class");
      return;
    }
    if (style.forClass != "Object" && !reg_.Has(style.forClass)) {
      Fail(n, "unknown component '" + style.forClass + "' in style " + name);
      return;
    }
    // Attribute names are not compared with the class here. For a component, a wrong one shows up
    // when an element uses the style, and the message then carries that element's line.
    for (auto& a : n.attributes()) {
      std::string_view k = a.name();
      if (k != "name" && k != "for") style.attributes.emplace_back(a.name(), a.value());
    }
    // Assignment, not insertion: a style defined here replaces one of the same name that was
    // defined or imported earlier.
    out_.styles[name] = std::move(style);
  }

  void Import(pugi::xml_node n) {
    std::string name = n.attribute("template").value();
    std::string err;
    const ParsedTemplate* other = name.empty() ? nullptr : lookup_(name, &err);
    if (!other) {
      Fail(n, name.empty() ? "an Import needs a template" : "cannot import " + name + ": " + err);
      return;
    }
    // emplace leaves existing names alone, so styles already defined or imported win over these.
    // The other template's table includes what it imported itself, so imports chain.
    for (auto& [k, v] : other->styles) out_.styles.emplace(k, v);
  }

  // The element's attributes after those of its styles, less the ones in `skip`.
  bool Collect(const pugi::xml_node& n, std::string_view forClass, TemplateAttributes& out,
               std::initializer_list<std::string_view> skip) {
    std::string styles = n.attribute("style").value();
    size_t at = 0;
    while (at < styles.size()) {
      size_t end = styles.find(' ', at);
      std::string s = styles.substr(at, end - at);
      // At the last name `end` is npos, and adding 1 would wrap to 0 and start the list over,
      // hence the jump to the end. Doubled spaces give empty names: "a  b" yields "a", "" and "b",
      // and the empty one is skipped.
      at = end == std::string::npos ? styles.size() : end + 1;
      if (s.empty()) continue;
      auto it = out_.styles.find(s);
      if (it == out_.styles.end()) return Fail(n, "unknown style '" + s + "'");
      if (it->second.forClass != forClass)
        return Fail(n, "style '" + s + "' is for " + it->second.forClass + ", not " +
                           std::string(forClass));
      // Nothing is deduplicated. The list is applied in order, so for a component field a later
      // style overrides an earlier one and the element's own value overrides both.
      out.insert(out.end(), it->second.attributes.begin(), it->second.attributes.end());
    }
    for (auto& a : n.attributes()) {
      std::string_view k = a.name();
      if (k == "style" || std::find(skip.begin(), skip.end(), k) != skip.end()) continue;
      out.emplace_back(a.name(), a.value());
    }
    return true;
  }

  bool ApplyObject(Object& o, const pugi::xml_node& n, bool parentRect,
                   std::initializer_list<std::string_view> skip) {
    TemplateAttributes attrs;
    if (!Collect(n, "Object", attrs, skip)) return false;
    std::string err;
    if (!ApplyObjectAttributes(o, attrs, parentRect, &err)) return Fail(n, err);
    return true;
  }

  std::unique_ptr<Object> BuildObject(const pugi::xml_node& n, bool parentRect) {
    // An unnamed object takes the last part of the template's name: "Prefabs/Dialog/Base" gives
    // "Base". Without a slash, npos + 1 is 0 and the whole name is kept.
    std::string fallback = src_.name.substr(src_.name.rfind('/') + 1);
    auto o = std::make_unique<Object>(n.attribute("name") ? n.attribute("name").value() : fallback);
    // Attributes come before children, because BuildChildren passes this object's rectLayout on to
    // each child object it builds.
    if (!ApplyObject(*o, n, parentRect, {})) return nullptr;
    if (!BuildChildren(*o, n, false)) return nullptr;
    return o;
  }

  // Child objects, includes and components of `o`. With `modify`, a component element changes
  // the component of that class that is already there (an include's override).
  bool BuildChildren(Object& o, const pugi::xml_node& n, bool modify) {
    for (auto c : n.children()) {
      if (c.type() != pugi::node_element) continue;
      std::string_view k = c.name();
      if (k == "Object" || k == "Include") {
        // The layout is passed as an argument because the child has no parent yet while its own
        // attributes are applied; Adopt links it only once it is complete.
        auto child = k == "Object" ? BuildObject(c, o.transform().rectLayout())
                                   : BuildInclude(c, o.transform().rectLayout());
        if (!child) return false;
        Cloner::Adopt(o, std::move(child));
      } else if (!ComponentElement(o, c, modify)) {
        return false;
      }
    }
    return true;
  }

  bool ComponentElement(Object& o, const pugi::xml_node& n, bool modify) {
    std::string type = n.name();
    if (type == "Override" || type == "Style" || type == "Import")
      return Fail(n, type + " is not allowed here");
    // Even with `modify`, a class that the object does not have yet is added as a new component.
    Component* c = modify ? o.GetComponentByName(type) : nullptr;
    bool fresh = !c;
    if (fresh) {
      auto made = reg_.Create(type);
      if (!made) return Fail(n, "unknown component '" + type + "'");
      c = &Cloner::AddTo(o, std::move(made));
      // Only components made here are checked for required fields. Those copied in by an include
      // went through that check when their own template was parsed.
      created_.emplace_back(c, Line(n));
    }
    TemplateAttributes attrs;
    if (!Collect(n, type, attrs, {})) return false;
    std::set<std::string> given;
    for (auto& [k, v] : attrs) {
      // Handled before the field lookup because it goes to SetEnabled; a field of the same name
      // would not be reached.
      if (k == "enabled") {
        bool b = true;
        if (!fields::ParseBool(v, b)) return Fail(n, "bad value '" + v + "' for enabled");
        c->SetEnabled(b);
        continue;
      }
      const FieldInfo* f = FindField(*c, k);
      if (!f) return Fail(n, fmt::format("unknown field '{}' of {}", k, type));
      given.insert(k);
      if (f->isReference) {
        // A style and the element may both set the field. Without this the earlier path would stay
        // queued too, and could still bind or fail.
        std::erase_if(refs_, [&](auto& r) { return r.component == c && r.field == f; });
        refs_.push_back({c, f, &o, v, true, Line(n)});
        continue;
      }
      std::string err;
      if (!f->setText(*c, v, &err))
        return Fail(n, fmt::format("bad value '{}' for {}.{}{}", v, type, k,
                                   err.empty() ? "" : ": " + err));
    }
    // Reference fields not mentioned on a new component are queued for binding by name. Omitted
    // list fields are not, and neither are fields of a component being overridden, which keep what
    // the copy holds.
    if (fresh)
      c->Fields().ForEach([&](const FieldInfo& f) {
        if (f.isReference && !f.isList && !given.contains(std::string(f.name)))
          refs_.push_back({c, &f, &o, "", false, Line(n)});
      });
    return true;
  }

  // Children are handled in document order after the root's attributes, so an Override can also
  // reach objects added by earlier elements. In the failing returns the comma drops Fail's false
  // and gives null.
  std::unique_ptr<Object> BuildInclude(const pugi::xml_node& n, bool parentRect) {
    std::string name = n.attribute("template").value();
    if (name.empty()) return Fail(n, "an Include needs a template"), nullptr;
    std::string err;
    const ParsedTemplate* inc = lookup_(name, &err);
    if (!inc) return Fail(n, "cannot include " + name + ": " + err), nullptr;
    if (inc->roots.size() != 1) return Fail(n, name + " has more than one root"), nullptr;
    // The prototype belongs to the lookup and may serve other includes, so changes are made to a
    // copy.
    auto copy = Cloner::Copy(*inc->roots[0], reg_);
    if (!ApplyObject(*copy, n, parentRect, {"template"})) return nullptr;
    for (auto c : n.children()) {
      if (c.type() != pugi::node_element) continue;
      std::string_view k = c.name();
      if (k == "Override") {
        std::string path = c.attribute("path").value();
        // An empty path or "." means the root of the copy.
        Object* target = path.empty() || path == "." ? copy.get() : copy->Find(path);
        if (!target) return Fail(c, fmt::format("no object '{}' in {}", path, name)), nullptr;
        if (!ApplyObject(*target, c, false, {"path"})) return nullptr;
        if (!BuildChildren(*target, c, true)) return nullptr;
      } else if (k == "Object" || k == "Include") {
        auto child = k == "Object" ? BuildObject(c, copy->transform().rectLayout())
                                   : BuildInclude(c, copy->transform().rectLayout());
        if (!child) return nullptr;
        Cloner::Adopt(*copy, std::move(child));
      } else if (!ComponentElement(*copy, c, true)) {
        return nullptr;
      }
    }
    return copy;
  }

  // Runs when the trees are fully joined, so a leading '/' starts at the outermost root even for a
  // component inside an include. "/A/B" becomes Find("A/B") on that root, "/" alone is the root,
  // and "." is the base itself.
  Object* Resolve(Object& base, std::string_view path) {
    if (path == ".") return &base;
    if (!path.empty() && path[0] == '/') {
      Object& top = TopOf(base);
      return path.size() == 1 ? &top : top.Find(path.substr(1));
    }
    return base.Find(path);
  }

  void ResolveReferences() {
    for (auto& r : refs_) {
      std::string err;
      std::string field = std::string(r.component->TypeName()) + "." + std::string(r.field->name);
      if (r.given) {
        auto paths = r.field->isList ? fields::SplitList(r.value)
                                     : std::vector<std::string_view>{std::string_view(r.value)};
        if (r.value.empty()) paths.clear();  // left unbound on purpose
        for (auto p : paths) {
          Object* target = Resolve(*r.base, p);
          if (!target) {
            FailAt(r.line, "no object '" + std::string(p) + "' for " + field);
            return;
          }
          if (!r.field->bind(*r.component, target, &err)) {
            FailAt(r.line, fmt::format("{} {}", field, err));
            return;
          }
        }
        // A path that was given, even an empty one, never falls back to binding by name.
        continue;
      }
      // Bound by name: the nearest descendant so named, else one anywhere in this template.
      Object* target = r.base->FindDeep(r.field->name);
      // The wider search stays within the tree that holds the component; a scene's other roots are
      // not looked at.
      if (!target) {
        Object& top = TopOf(*r.base);
        target = top.name() == r.field->name ? &top : top.FindDeep(r.field->name);
      }
      // Finding nothing is no error here: CheckRequired reports the field if it is required, and
      // otherwise it stays unbound.
      if (target && !r.field->bind(*r.component, target, &err)) {
        FailAt(r.line, fmt::format("{} {}", field, err));
        return;
      }
    }
  }

  void CheckRequired() {
    for (auto& [c, line] : created_) {
      c->Fields().ForEach([&, c = c, line = line](const FieldInfo& f) {
        // ForEach goes on after a failure, but FailAt keeps the first message, so the first
        // unbound field is the one reported.
        if (f.required && f.isBound && !f.isBound(*c))
          FailAt(line, "unbound field " + std::string(c->TypeName()) + "." + std::string(f.name) +
                           ": no object named " + std::string(f.name) + " and no path given");
      });
      if (!error_.empty()) return;
    }
  }

  const TemplateSource& src_;
  const ComponentRegistry& reg_;
  const TemplateLookup& lookup_;
  ParsedTemplate& out_;
  std::vector<size_t> lineStarts_;
  std::string error_;
  std::vector<PendingRef> refs_;
  std::vector<std::pair<Component*, int>> created_;
};

}  // namespace

// `error` must not be null, since Run writes through it. On failure `out` may already hold some
// roots and styles.
bool ParseTemplate(const TemplateSource& source, const ComponentRegistry& registry,
                   const TemplateLookup& lookup, ParsedTemplate& out, std::string* error) {
  return Parser(source, registry, lookup, out).Run(error);
}

}  // namespace eng

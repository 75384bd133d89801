/*
 * Turns the TOML text of the world file into a World and replaces the one in force as a whole.
 * ParseWorld hands the parsed root table to Build, which reads it section by section through
 * Entries; the first wrong entry throws a WorldError, and ParseWorld turns that or a syntax error
 * into one line of text. WorldSource keeps the result with a stamp of the file's time and size,
 * both under one mutex. Load has to succeed once before Current has a world to return; after that
 * a failed reload leaves the earlier one in place.
 */
#include "world.h"

#include <toml++/toml.h>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "jst.h"

namespace velmora_server {
namespace {

// Not derived from std::exception, so ParseWorld catches it by its own type; it should not leave
// this file.
struct WorldError {
  unsigned line;
  std::string what;
};

unsigned LineOf(const toml::node* node) {
  return node ? node->source().begin.line : 0;
}

// Reads typed entries of one table, naming the entry and its line when one is wrong.
class Entries {
 public:
  // A null table stands for a section that is absent: each lookup then finds nothing, so optional
  // entries take their fallbacks and required ones are reported. The line is used only for missing
  // entries; a wrong entry is reported at its own line.
  Entries(const toml::table* table, std::string where, unsigned line)
      : _table(table), _where(std::move(where)), _line(line) {}

  const toml::node* Node(const char* key) const { return _table ? _table->get(key) : nullptr; }

  std::string Text(const char* key, const std::string& fallback, bool required = false) const {
    const toml::node* node = Node(key);
    if (!node) {
      Missing(key, required);
      return fallback;
    }
    if (auto v = node->value<std::string>()) return *v;
    throw WorldError{LineOf(node), _where + key + " must be a text"};
  }

  std::string Date(const char* key, const std::string& fallback, bool required = false) const {
    const toml::node* node = Node(key);
    std::string text = Text(key, fallback, required);
    // Only text from the file is checked. A fallback passes as it is, and a required entry that is
    // absent has already thrown in Text.
    if (node && !ParseJapanText(text))
      throw WorldError{LineOf(node), _where + key + " must be \"yyyy-MM-dd HH:mm:ss\""};
    return text;
  }

  int Int(const char* key, int fallback, bool required = false, int min = INT32_MIN,
          int max = INT32_MAX) const {
    const toml::node* node = Node(key);
    if (!node) {
      Missing(key, required);
      return fallback;
    }
    // value_exact does not convert, so 3.0 or true is refused instead of becoming a number.
    auto v = node->value_exact<int64_t>();
    // The range is checked while the value still has 64 bits, so 3000000000 is refused rather than
    // cut down by the cast to int.
    if (!v || *v < min || *v > max) {
      // The range is named only when the caller set a limit; with a minimum of 1 alone the message
      // says "from 1 to 2147483647".
      const bool bounded = min != INT32_MIN || max != INT32_MAX;
      throw WorldError{LineOf(node),
                       _where + key + " must be a whole number" +
                           (bounded ? " from " + std::to_string(min) + " to " + std::to_string(max)
                                    : std::string())};
    }
    return static_cast<int>(*v);
  }

  bool Bool(const char* key, bool fallback) const {
    const toml::node* node = Node(key);
    if (!node) return fallback;
    if (auto v = node->value_exact<bool>()) return *v;
    throw WorldError{LineOf(node), _where + key + " must be true or false"};
  }

  // An absent list gives null, which callers treat as empty; an entry of another kind is an error.
  const toml::array* Array(const char* key) const {
    const toml::node* node = Node(key);
    if (!node) return nullptr;
    if (auto a = node->as_array()) return a;
    throw WorldError{LineOf(node), _where + key + " must be a list"};
  }

 private:
  void Missing(const char* key, bool required) const {
    if (required) throw WorldError{_line, _where + key + " is missing"};
  }
  const toml::table* _table;
  std::string _where;
  unsigned _line;
};

const toml::table* TableAt(const toml::node* node, const std::string& what) {
  if (!node) return nullptr;
  if (auto t = node->as_table()) return t;
  throw WorldError{LineOf(node), what + " must be a table"};
}

template <typename F>
void ForEachTable(const toml::array* list, const std::string& what, F f) {
  if (!list) return;
  // Each item is wrapped with its own line, so a missing title is reported at the notice that
  // lacks it, not at the top of the file. An item that is not a table throws in TableAt before f
  // runs.
  for (const toml::node& item : *list) f(Entries(TableAt(&item, what), what + ".", LineOf(&item)));
}

void CheckLink(const std::string& link, unsigned line) {
  if (link.rfind("https://", 0) != 0 && link.rfind("http://", 0) != 0)
    throw WorldError{line, "house_ads.ad_link must be an http or https address"};
  if (link.find('?') == std::string::npos)
    throw WorldError{line, "house_ads.ad_link must carry a query, since the game appends to it"};
}

// Refusing separators, "." and ".." keeps the name to a single path component, so it cannot point
// to another folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

// The order of reading decides which of several mistakes is reported, since the first one throws
// and the half-filled World is dropped.
World Build(const toml::table& root) {
  World w;
  const Entries game(TableAt(root.get("game"), "game"), "game.", 1);
  w.gameId = game.Int("id", 1, false, 1);
  w.packageId = game.Text("package_id", "", true);
  w.state = game.Int("state", 200);
  if (w.state != 200 && w.state != 300 && w.state != 400)
    throw WorldError{LineOf(game.Node("state")), "game.state must be 200, 300 or 400"};
  w.name = game.Text("name", "");
  w.termsOfService = game.Text("terms_of_service", "");
  w.privacyPolicy = game.Text("privacy_policy", "");
  w.maintenanceRemarks = game.Text("maintenance_remarks", "");
  w.maintenanceDatetime = game.Text("maintenance_datetime", "");
  w.inheritancePeriodDays = game.Int("inheritance_period", 30, false, 1, 3650);

  const Entries update(TableAt(root.get("force_update"), "force_update"), "force_update.", 1);
  w.forceUpdate = update.Bool("flag", false);
  w.forceUpdateStart = update.Date("start", "2000-01-01 00:00:00");
  w.forceUpdateVersion = update.Text("version", "");

  if (auto t = TableAt(root.get("text_templates"), "text_templates")) {
    for (auto&& [key, node] : *t) {
      auto v = node.value<std::string>();
      if (!v)
        throw WorldError{LineOf(&node),
                         "text_templates." + std::string(key.str()) + " must be a text"};
      w.textTemplates[std::string(key.str())] = *v;
    }
  }

  const Entries points(TableAt(root.get("points"), "points"), "points.", 1);
  if (auto kinds = points.Array("kinds")) {
    for (const toml::node& k : *kinds) {
      auto v = k.value<std::string>();
      if (!v || v->empty()) throw WorldError{LineOf(&k), "points.kinds holds texts"};
      w.pointKinds.push_back(*v);
    }
  }

  if (auto t = TableAt(root.get("ads"), "ads")) {
    for (auto&& [key, node] : *t) {
      const std::string name(key.str());
      // The length is checked first, so "10" is refused although it begins with a valid digit, and
      // an empty key is never indexed.
      if (name.size() != 1 || name[0] < '1' || name[0] > '6')
        throw WorldError{LineOf(&node), "ads keys are the ad types \"1\" to \"6\""};
      // The digit becomes the map key: '3' - '0' is 3. The lookup creates the entry, so a type
      // with an empty list is present in the map with no settings.
      auto& list = w.ads[name[0] - '0'];
      ForEachTable(node.as_array(), "ads." + name, [&](const Entries& e) {
        list.push_back({e.Int("ad_network_id", 0, true), e.Int("frequency", 0, true)});
      });
      // ForEachTable passes over a null list in silence, so a value that is not a list has to be
      // caught here.
      if (!node.as_array()) throw WorldError{LineOf(&node), "ads." + name + " must be a list"};
    }
  }

  if (auto t = TableAt(root.get("users"), "users")) {
    for (auto&& [key, node] : *t) {
      auto v = node.value_exact<int64_t>();
      if (!v || *v < 0 || *v > 3)
        throw WorldError{LineOf(&node), "users." + std::string(key.str()) + " must be 0 to 3"};
      w.userStates[std::string(key.str())] = static_cast<int>(*v);
    }
  }

  // The root is wrapped with an empty prefix, so an error about the list itself reads "notices
  // must be a list".
  ForEachTable(Entries(&root, "", 1).Array("notices"), "notices", [&](const Entries& e) {
    w.notices.push_back({e.Text("title", "", true), e.Date("date", "", true), e.Text("body", "")});
  });

  ForEachTable(Entries(&root, "", 1).Array("gifts"), "gifts", [&](const Entries& e) {
    // Braced initialisers are evaluated from left to right, so the entries are read, and their
    // errors thrown, in the order written.
    Gift g{e.Int("id", 0, true, 1),
           e.Text("name", "", true),
           e.Date("start", "", true),
           e.Date("end", "", true),
           {}};
    // Compared with the gifts accepted so far, so the second of two equal ids is the one whose
    // line is reported.
    for (const Gift& other : w.gifts)
      if (other.id == g.id)
        throw WorldError{LineOf(e.Node("id")),
                         "gifts.id " + std::to_string(g.id) + " is used twice"};
    ForEachTable(e.Array("contents"), "gifts.contents", [&](const Entries& c) {
      g.lines.push_back({c.Int("item_id", 0, true, 1), c.Int("count", 0, true, 1, 1000000),
                         c.Text("item_name", "")});
    });
    // A gift with no contents is refused, so every gift in a built World has at least one line
    // with a count from 1 to 1000000.
    if (g.lines.empty()) throw WorldError{LineOf(e.Node("id")), "gifts.contents is empty"};
    w.gifts.push_back(std::move(g));
  });

  ForEachTable(Entries(&root, "", 1).Array("house_ads"), "house_ads", [&](const Entries& e) {
    HouseAd a{e.Int("group", 4, false, 1, 4),
              e.Text("icon_img_name", "", true),
              e.Date("icon_img_modified", "", true),
              e.Text("banner_img_name", "", true),
              e.Date("banner_img_modified", "", true),
              e.Text("pr_title", "", true),
              e.Text("pr_description", ""),
              e.Text("ad_link", "", true)};
    if (!IsPlainName(a.iconName) || !IsPlainName(a.bannerName))
      throw WorldError{LineOf(e.Node("icon_img_name")),
                       "house_ads image names are plain file names"};
    CheckLink(a.link, LineOf(e.Node("ad_link")));
    w.houseAds.push_back(std::move(a));
  });
  return w;
}

}  // namespace

// error must point to a string; it is written only on failure, and both handlers fall through to
// the nullopt at the end.
std::optional<World> ParseWorld(const std::string& text, const std::string& sourceName,
                                std::string* error) {
  try {
    const toml::table root = toml::parse(text, sourceName);
    return Build(root);
  } catch (const toml::parse_error& e) {
    *error = "line " + std::to_string(e.source().begin.line) + ": " + std::string(e.description());
  } catch (const WorldError& e) {
    *error = "line " + std::to_string(e.line) + ": " + e.what;
  }
  return std::nullopt;
}

WorldSource::WorldSource(std::filesystem::path file) : _file(std::move(file)) {}

// nullopt means the file could not be examined. Two such looks compare equal, so a file that stays
// missing does not count as changed each time.
std::optional<WorldSource::Stamp> WorldSource::Look() const {
  std::error_code ec;
  const auto time = std::filesystem::last_write_time(_file, ec);
  if (ec) return std::nullopt;
  const auto size = std::filesystem::file_size(_file, ec);
  if (ec) return std::nullopt;
  return Stamp{time, size};
}

bool WorldSource::Read(std::string* error) {
  // The stamp is taken before the text is read, so a write that lands in between shows up as a
  // difference at the next look. It is also kept when parsing fails, so a bad file is read and
  // logged once per change instead of at every request.
  _seen = Look();
  std::ifstream in(_file, std::ios::binary);
  if (!in) {
    *error = "cannot read " + _file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::optional<World> world = ParseWorld(text.str(), _file.string(), error);
  if (!world) return false;
  // A new object is made rather than the old one altered, so a request still holding the earlier
  // pointer goes on reading a consistent world.
  _world = std::make_shared<const World>(std::move(*world));
  return true;
}

bool WorldSource::Load(std::string* error) {
  std::lock_guard lock(_mutex);
  if (!Read(error)) {
    *error = _file.string() + ": " + *error;
    return false;
  }
  return true;
}

std::shared_ptr<const World> WorldSource::Current() {
  std::lock_guard lock(_mutex);
  // The lock is held through the reload, so other callers wait for its result. If the file is
  // deleted, the first look differs from the stamp and logs a failed read; the next finds nullopt
  // equal to nullopt and stays quiet.
  if (Look() != _seen) {
    std::string error;
    if (Read(&error))
      std::fprintf(stderr, "velmora-server: world file %s reloaded\n", _file.string().c_str());
    else
      std::fprintf(stderr, "velmora-server: world file %s: %s; the last good world stays\n",
                   _file.string().c_str(), error.c_str());
  }
  return _world;
}

}  // namespace velmora_server

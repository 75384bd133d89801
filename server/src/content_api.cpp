// House-ad groups, the notice page and the content folder.
#include "api.h"

namespace velmora_server {

Json HouseAdGroups(const World& world, int64_t gameId) {
  // Another game's id gets a status answer with no groups in it.
  if (gameId != world.gameId) return Status(500);
  Json a{{"status", 230}};
  // All four groups are present in the answer, with an empty inventory where no ad belongs. An ad
  // with a group number outside 1 to 4 is not sent.
  for (int group = 1; group <= 4; ++group) {
    Json inventory = Json::array();
    for (const HouseAd& ad : world.houseAds) {
      if (ad.group != group) continue;
      inventory.push_back(Json{{"icon_img_name", ad.iconName},
                               {"icon_img_modified", ad.iconModified},
                               {"banner_img_name", ad.bannerName},
                               {"banner_img_modified", ad.bannerModified},
                               {"pr_title", ad.title},
                               {"pr_description", ad.description},
                               {"ad_link", ad.link}});
    }
    a[std::to_string(group)] = Json{{"HouseAdInventory", std::move(inventory)}};
  }
  return a;
}

// Each input character is read once, so the ampersands that the replacements add are not escaped
// again. Both kinds of quote are replaced, which lets the result stand inside an attribute too.
// Bytes of multibyte UTF-8 characters match no case and pass through unchanged.
std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

namespace {

std::string Paragraphs(const std::string& body) {
  std::string out = "<p>";
  // Escaping comes before the line breaks are turned into tags; the other way round the tags
  // themselves would be escaped and shown as text.
  for (char c : HtmlEscape(body)) {
    if (c == '\n')
      out += "<br>";
    else
      out.push_back(c);
  }
  return out + "</p>";
}

}  // namespace

std::string NoticePage(const World& world, const std::string& nowText) {
  // The pointers refer to the world's own notices, so the world must stay unchanged until the page
  // is built.
  std::vector<const Notice*> shown;
  for (const Notice& n : world.notices)
    if (n.date <= nowText) shown.push_back(&n);
  // Notices with the same date keep the order they have in the world.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const Notice* a, const Notice* b) { return a->date > b->date; });
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>お知らせ</title><style>"
      "body{margin:0;padding:16px;font-family:sans-serif;color:#4c4c4c;background:#fff5f9}"
      ".notice{background:#fff;border-radius:16px;padding:12px 16px;margin:0 0 16px}"
      ".date{color:#ff63a1;font-size:90%;margin:0}h2{font-size:120%;margin:4px 0 8px}"
      "</style></head><body>\n";
  if (shown.empty()) html += "<p>お知らせはありません。</p>\n";
  for (const Notice* n : shown) {
    // Sixteen characters keep a date down to the minute, as in 2026-01-01 09:00. The cut comes
    // before escaping, so it can't split an entity.
    html += "<div class=\"notice\"><p class=\"date\">" + HtmlEscape(n->date.substr(0, 16)) +
            "</p><h2>" + HtmlEscape(n->title) + "</h2>" + Paragraphs(n->body) + "</div>\n";
  }
  return html + "</body></html>\n";
}

std::optional<std::filesystem::path> ContentFile(const std::filesystem::path& root,
                                                 const std::string& requestPath) {
  namespace fs = std::filesystem;
  if (root.empty() || requestPath.size() < 2 || requestPath[0] != '/') return std::nullopt;
  fs::path rel;
  size_t at = 1;
  // Running up to and including the size makes a trailing slash yield an empty last part, which is
  // refused. For /a/b.png the parts are a and b.png, then at is 9, past the size of 8.
  while (at <= requestPath.size()) {
    size_t slash = requestPath.find('/', at);
    if (slash == std::string::npos) slash = requestPath.size();
    const std::string part = requestPath.substr(at, slash - at);
    if (part.empty() || part == "." || part == ".." ||
        part.find_first_of(std::string("\\\0", 2)) != std::string::npos)
      return std::nullopt;
    rel /= part;
    at = slash + 1;
  }
  std::error_code ec;
  const fs::path base = fs::canonical(root, ec);
  if (ec) return std::nullopt;
  // Resolving links as well keeps a link inside the folder from reaching outside it.
  const fs::path file = fs::canonical(base / rel, ec);
  if (ec || !fs::is_regular_file(file, ec)) return std::nullopt;
  // The paths are compared part by part, so with a base of /srv/content a file in /srv/content2 is
  // refused, though its text begins the same. Reaching the base's end means that all its parts
  // matched.
  const auto [baseEnd, fileAt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
  if (baseEnd != base.end()) return std::nullopt;
  return file;
}

const char* ContentType(const std::filesystem::path& file) {
  // The comparison is case-sensitive: .PNG falls through to the general binary type.
  const std::string ext = file.extension().string();
  if (ext == ".zip") return "application/zip";
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".json") return "application/json";
  if (ext == ".txt") return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

}  // namespace velmora_server

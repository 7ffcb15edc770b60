/*
 * Finds JSON files under a list of root folders, parses them and builds shared assets from their
 * nodes. Requests by path go through `LoadAsset` and content fields through `ResolveAsset`; both
 * end in `BuildAsset`, which caches assets by the address of the parsed node. That identity
 * depends on `Open` returning the cached parse, since parsing a file again would give new nodes
 * and so new assets. One mutex guards the roots and the caches.
 */
#include "platform/content/resources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "platform/content/content_node.h"
#include "platform/content/type_registry.h"
#include "platform/core/immortal.h"

namespace paws {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".json";

struct Library {
  // Recursive because calls nest under the lock: `Open` calls `Locate`, and `BuildAsset` is
  // entered again when an asset's field refers to another asset.
  std::recursive_mutex mutex;
  std::vector<fs::path> roots;
  std::map<std::string, Content, std::less<>> files;
  std::map<ContentNode::Pointer, std::unique_ptr<Asset>> assets;
  /// Assets that failed to load; others may have taken their address meanwhile.
  std::vector<std::unique_ptr<Asset>> broken;
};

Library& TheLibrary() { return Immortal<Library>(); }

std::string FileName(std::string_view path) { return fmt::format("{}{}", path, kExtension); }

}  // namespace

void Resources::SetRoots(std::vector<fs::path> roots) {
  const std::lock_guard lock(TheLibrary().mutex);
  TheLibrary().roots = std::move(roots);
}

std::optional<fs::path> Resources::Locate(std::string_view path) {
  const std::lock_guard lock(TheLibrary().mutex);
  for (const fs::path& root : TheLibrary().roots) {
    if (std::error_code ignored; fs::is_regular_file(root / path, ignored)) return root / path;
  }
  return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  const std::lock_guard lock(TheLibrary().mutex);
  // The set sorts the paths and drops repeats, so a path found under two roots is listed once.
  std::set<std::string> paths;
  for (const fs::path& root : TheLibrary().roots) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      if (entry.path().extension() != extension) continue;
      paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

Content Resources::Open(std::string_view path) {
  Library& library = TheLibrary();
  const std::lock_guard lock(library.mutex);
  if (const auto found = library.files.find(path); found != library.files.end())
    return found->second;

  const std::string name = FileName(path);
  const std::optional<fs::path> location = Locate(name);
  if (!location) {
    const std::string folder = library.roots.empty() ? "" : library.roots.back().string();
    throw ContentError(fmt::format("{}: no such file in {}", name, folder));
  }
  const std::ifstream file(*location, std::ios::binary);
  if (!file) throw ContentError(name + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  // Stored after parsing has succeeded, so a file that fails to parse is read afresh by the next
  // call.
  return library.files.emplace(path, Content::Parse(text.view(), name)).first->second;
}

bool Resources::Exists(std::string_view path) {
  const std::lock_guard lock(TheLibrary().mutex);
  return TheLibrary().files.contains(path) || Locate(FileName(path));
}

void Resources::Provide(const std::string& path, std::string_view json) {
  const std::lock_guard lock(TheLibrary().mutex);
  TheLibrary().files.insert_or_assign(path, Content::Parse(json, FileName(path)));
}

Asset& Resources::LoadAsset(std::string_view path, const std::type_info& type, Test test) {
  // For "Configs/Shop#Gold", `hash` is 12: the file is "Configs/Shop", and both the member and the
  // asset's name are "Gold". For "Configs/Shop" the name is "Shop"; without a slash, `rfind` gives
  // `npos`, which plus one wraps to 0 and keeps the whole path.
  const size_t hash = path.find('#');
  const Content file = Open(path.substr(0, hash));
  const bool isWholeFile = hash == std::string_view::npos;
  const Content content = isWholeFile ? file : file[path.substr(hash + 1)];
  const std::string name(path.substr((isWholeFile ? path.rfind('/') : hash) + 1));
  Asset& asset = BuildAsset(content, name, type);
  // The content may choose its own class, and a cached asset comes back whatever `type` is, so the
  // cast in `Load` depends on this test.
  if (!test(asset))
    content.Fail(fmt::format("expected a {}, found a {}", TypeName(type), TypeName(typeid(asset))));
  return asset;
}

Asset& Resources::ResolveAsset(const Content& content, const std::type_info& type, Test test) {
  if (content.IsObject()) {
    Asset& asset = BuildAsset(Content(content.Node()), content.Node()->key, type);
    if (!test(asset)) content.Expected("a " + TypeName(type));
    return asset;
  }
  std::string path = content.String();
  if (path.starts_with('#')) {
    // In "Configs/Shop.json", "#Gold" becomes "Configs/Shop#Gold".
    const std::string& file = *content.Node()->file;
    path.insert(0, file.substr(0, file.rfind(kExtension)));
  }
  const size_t hash = path.find('#');
  const std::string file = path.substr(0, hash);
  // Checked here so that the error falls on the field holding the reference; `Exists` comes first
  // because `Open` throws for a missing file.
  if (!Exists(file) || (hash != std::string::npos && !Open(file).Has(path.substr(hash + 1)))) {
    content.Fail(fmt::format("there is no asset \"{}\"", path));
  }
  return LoadAsset(path, type, test);
}

Asset& Resources::BuildAsset(const Content& content, const std::string& name,
                             const std::type_info& type) {
  Library& library = TheLibrary();
  const std::lock_guard lock(library.mutex);
  if (const auto found = library.assets.find(content.Node()); found != library.assets.end()) {
    return *found->second;
  }

  // "type" names the class, unless the class that is expected has a field of that name.
  const ContentType* named = content.Has("type") && content["type"].IsString()
                                 ? TypeRegistry::Find(content["type"].String())
                                 : nullptr;
  // A "type" that names a component or nothing known falls back to the expected type, and "type"
  // is then read like any other field.
  const ContentType* chosen =
      named != nullptr && !named->isComponent ? named : TypeRegistry::Find(type);
  if (chosen == nullptr) content["type"].Expected("a kind of " + TypeName(type));

  // Listed before it is read, so that assets can refer to each other.
  std::unique_ptr<Asset>& asset = library.assets[content.Node()];
  asset.reset(static_cast<Asset*>(chosen->make().release()));
  asset->_assetName = name;
  try {
    chosen->schema().ReadInto(content, chosen->cast(asset.get()), chosen == named ? "type" : "");
  } catch (const ContentError&) {
    // Moved out before the erase, which destroys the map entry that `asset` refers to. With the
    // entry gone, a later request builds the asset anew.
    library.broken.push_back(std::move(asset));
    library.assets.erase(content.Node());
    throw;
  }
  return *asset;
}

}  // namespace paws

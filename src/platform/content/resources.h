#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content.h"
#include "platform/core/ref.h"

namespace paws {

template <class T>
class Schema;

/// Design data that is loaded once and shared, changes included, for the rest of the process: hold
/// it by plain pointer. An asset type is listed in `app/types/` and has a `Describe`.
class Asset : public Tracked {
 public:
  /// The name after "#", or the file's.
  const std::string& AssetName() const { return _assetName; }

 private:
  friend class Resources;
  std::string _assetName;
};

/// The files under the assets folder, by paths such as "Configs/ConfigsContainer". Safe on any
/// thread.
class Resources {
 public:
  /// The folders to look in, first to last.
  static void SetRoots(std::vector<std::filesystem::path> roots);
  /// Where `path`, given with its extension, is found.
  static std::optional<std::filesystem::path> Locate(std::string_view path);
  /// The sorted paths, without extension, of every such file in and below `folder`.
  static std::vector<std::string> List(std::string_view folder,
                                       std::string_view extension = ".json");

  /// The parsed file `path`.json; throws a `ContentError` when it is missing or broken.
  static Content Open(std::string_view path);
  static bool Exists(std::string_view path);
  /// Stands in for the file `path`.json, for tests. Call it before anything loads that path.
  static void Provide(const std::string& path, std::string_view json);

  /// The asset that is the file `path`, or with "File#Name" one of several in a file.
  template <class T>
  static T& Load(std::string_view path) {
    return static_cast<T&>(LoadAsset(path, typeid(T), &Is<T>));
  }
  /// The asset that a field names ("#Name" within its own file) or writes in place.
  template <class T>
  static T& Resolve(const Content& content) {
    return static_cast<T&>(ResolveAsset(content, typeid(T), &Is<T>));
  }

 private:
  using Test = bool (*)(const Asset&);

  template <class T>
  static bool Is(const Asset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
  }
  static Asset& LoadAsset(std::string_view path, const std::type_info& type, Test test);
  static Asset& ResolveAsset(const Content& content, const std::type_info& type, Test test);
  static Asset& BuildAsset(const Content& content, const std::string& name,
                           const std::type_info& type);
};

}  // namespace paws

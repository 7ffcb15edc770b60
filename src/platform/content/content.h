#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace paws {

class SceneObject;
struct ContentNode;

/// Broken content: the message gives the file, the line and what was expected.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a content file. Asking it for the wrong kind throws a `ContentError`.
/// A type becomes usable as a field through an overload `void Read(const Content&, T&)`.
class Content {
 public:
  /// `owner` is the object whose component is being read: references are found from there.
  explicit Content(std::shared_ptr<const ContentNode> node, SceneObject* owner = nullptr)
      : _node(std::move(node)), _owner(owner) {}
  /// Parses JSON with comments; `file` names it in errors.
  static Content Parse(std::string_view text, std::string file);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Bool() const;
  double Number() const;
  int64_t Integer() const;
  const std::string& String() const;
  std::vector<Content> Items() const;
  /// In file order.
  std::vector<std::pair<std::string_view, Content>> Members() const;
  bool Has(std::string_view key) const;
  /// A member that must be there.
  Content operator[](std::string_view key) const;
  /// Refuses any other member.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// This value, read as a `T`.
  template <class T>
  T As() const {
    T value{};
    Read(*this, value);
    return value;
  }

  /// Throws a `ContentError` about this value.
  [[noreturn]] void Fail(std::string_view problem) const;
  /// Throws "expected <what>, found <this value>".
  [[noreturn]] void Expected(std::string_view what) const;

  SceneObject* Owner() const { return _owner; }
  const std::shared_ptr<const ContentNode>& Node() const { return _node; }

 private:
  std::shared_ptr<const ContentNode> _node;
  SceneObject* _owner;
};

}  // namespace paws

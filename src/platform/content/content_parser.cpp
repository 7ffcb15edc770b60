/*
 * Turns JSON text with comments into a tree of nodes that know their file and line. The SAX parser
 * of nlohmann/json reads through an iterator that counts line breaks, and reports each value to a
 * builder as it comes. The builder keeps a stack of open lists and objects: a new value becomes a
 * child of the innermost one, or the root when none is open. Broken syntax, repeated keys and too
 * deep nesting end the parse with a ContentError.
 */
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/content/content.h"
#include "platform/content/content_node.h"

namespace paws {
namespace {

using Json = nlohmann::json;

/// Walks the text for the parser, which does not itself say on which line a value stands.
struct LineCountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  reference operator*() const { return *position; }
  LineCountingIterator& operator++() {
    if (*position++ == '\n') ++*line;
    return *this;
  }
  bool operator==(const LineCountingIterator& other) const { return position == other.position; }

  const char* position;
  // Points to the builder's counter, so that copies of the iterator made by the parser still
  // advance the one count.
  int* line;
};

class NodeBuilder final : public nlohmann::json_sax<Json> {
 public:
  explicit NodeBuilder(std::string file) : _file(std::make_shared<std::string>(std::move(file))) {}

  ContentNode::Pointer Parse(std::string_view text) {
    Json::sax_parse(LineCountingIterator{text.data(), &_line},
                    LineCountingIterator{text.data() + text.size(), &_line}, this,
                    Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return _root;
  }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  // Every number is stored as a double, so the tree has a single number kind; Content::Integer
  // later checks that it is whole.
  bool number_integer(number_integer_t value) override { return Add(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add(static_cast<double>(value)); }
  bool number_float(double value, const std::string& /*text*/) override { return Add(value); }
  bool string(std::string& value) override { return Add(value); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool start_object(size_t /*size*/) override { return Add(ContentNode::Object{}); }
  bool start_array(size_t /*size*/) override { return Add(ContentNode::Array{}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    if (_open.back()->Member(name)) Fail(fmt::format("\"{}\" is given twice", name));
    // The name arrives before its value, so it waits here with its line until Add makes the node.
    _key = name;
    _keyLine = _line;
    return true;
  }
  bool parse_error(size_t /*offset*/, const std::string& /*token*/,
                   const Json::exception& error) override {
    const std::string_view message = error.what();
    // The library puts its own error code and position before the reason. What follows the first
    // colon and space is kept, and Fail adds the file and line; a message without them is kept
    // whole.
    const size_t reason = message.find(": ");
    Fail(reason == std::string_view::npos ? message : message.substr(reason + 2));
  }

 private:
  static constexpr size_t kDeepestNesting = 100;

  bool Add(decltype(ContentNode::value) value) {
    auto node = std::make_shared<ContentNode>(ContentNode{std::move(value), {}, {}, _file, _line});
    if (_open.empty()) {
      _root = node;
    } else {
      ContentNode& parent = *_open.back();
      const bool isMember = std::holds_alternative<ContentNode::Object>(parent.value);
      // In "points": [[1, 2]] both lists and both numbers get the key "points", so an error about
      // an item still names the field.
      node->key = isMember ? _key : parent.key;
      // The value may begin further down than its name; a member is reported at the line of its
      // name.
      if (isMember) node->line = _keyLine;
      parent.children.push_back(node);
    }
    if (std::holds_alternative<ContentNode::Object>(node->value) ||
        std::holds_alternative<ContentNode::Array>(node->value)) {
      // With 100 lists and objects open, the next one to start is refused, while plain values at
      // that depth still pass.
      if (_open.size() == kDeepestNesting) Fail("nested too deeply");
      _open.push_back(node.get());
    }
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }
  [[noreturn]] void Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", *_file, _line, problem));
  }

  std::shared_ptr<const std::string> _file;
  ContentNode::Pointer _root;
  // Plain pointers are enough, since the root owns every open node through its children. They are
  // also what allows children to be added, as the tree itself holds its nodes as const.
  std::vector<ContentNode*> _open;
  std::string _key;
  int _keyLine = 1;
  int _line = 1;
};

}  // namespace

Content Content::Parse(std::string_view text, std::string file) {
  return Content(NodeBuilder(std::move(file)).Parse(text));
}

}  // namespace paws

#pragma once

#include <string>
#include <vector>

#include "merge/model/configs/element_config.h"
#include "merge/model/configs/guid.h"
#include "platform/core/math.h"

namespace paws::merge {

/// An element's box in a drawing of the scheme.
struct ElementNodeData {
  static void Describe(Schema<ElementNodeData>& schema);

  /// The same box under an id of its own.
  ElementNodeData Copy() const;

  std::string id = NewGuid();
  const ElementConfig* elementConfig = nullptr;
  /// x, y, width and height.
  Vec4 position{0};
};

/// A chain's box in a drawing of the scheme.
class EvolutionNodeData {
 public:
  static void Describe(Schema<EvolutionNodeData>& schema);

  /// A GUID, made up when the drawing left it out and kept from then on.
  const std::string& Id() const;
  /// The same box under an id of its own.
  EvolutionNodeData Copy() const;

  std::string name;
  std::string description;
  bool discovered = false;
  /// x, y, width and height.
  Vec4 position{0};

 private:
  mutable std::string _id;
};

/// A link from a port of one box to a port of another.
struct EdgeData {
  static void Describe(Schema<EdgeData>& schema);

  std::string outputNodeID;
  std::string inputNodeID;
  std::string outputPortName;
  std::string inputPortName;
};

/// The chains, and a drawing of them that a designer may keep beside them. Play reads the chains.
struct SchemeData {
  static void Describe(Schema<SchemeData>& schema);

  std::vector<ElementNodeData> elementsNodesData;
  std::vector<EvolutionNodeData> evolutionsNodesData;
  std::vector<EdgeData> edges;
  std::vector<const EvolutionData*> evolutionsData;
};

/// The chains, which between them hold every element of the puzzle.
class SchemeObject final : public Asset {
 public:
  static void Describe(Schema<SchemeObject>& schema);

  const std::vector<const EvolutionData*>& Evolution() const { return _schemeData.evolutionsData; }

 private:
  SchemeData _schemeData;
};

}  // namespace paws::merge

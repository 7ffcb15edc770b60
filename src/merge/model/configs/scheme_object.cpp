/*
 * Binds the scheme to content: the chains, and the boxes and links of the drawing kept beside
 * them. Boxes carry ids so that links can name their ends, and therefore a copied box must not
 * share the id of its source. The chains are required, the parts of the drawing are not.
 */
#include "merge/model/configs/scheme_object.h"

#include <algorithm>

#include "platform/content/schema.h"

namespace paws::merge {

void ElementNodeData::Describe(Schema<ElementNodeData>& schema) {
  schema.Field("id", &ElementNodeData::id);
  schema.Field("elementConfig", &ElementNodeData::elementConfig);
  schema.Field("position", &ElementNodeData::position);
}

ElementNodeData ElementNodeData::Copy() const {
  // The id is left out on purpose: its default initializer then draws a new GUID. A field added to
  // the struct must be listed here, or copies lose it.
  return {.elementConfig = elementConfig, .position = position};
}

void EvolutionNodeData::Describe(Schema<EvolutionNodeData>& schema) {
  schema.Field("id", &EvolutionNodeData::_id);
  schema.Field("name", &EvolutionNodeData::name);
  schema.Field("description", &EvolutionNodeData::description);
  schema.Field("discovered", &EvolutionNodeData::discovered);
  schema.Field("position", &EvolutionNodeData::position);
}

const std::string& EvolutionNodeData::Id() const {
  // Made on the first request and stored, so that repeated calls agree.
  if (_id.empty()) _id = NewGuid();
  return _id;
}

EvolutionNodeData EvolutionNodeData::Copy() const {
  EvolutionNodeData copy = *this;
  // An empty id makes Id draw a new one when first asked. Without this the copy would answer with
  // the id of its source.
  copy._id.clear();
  return copy;
}

void EdgeData::Describe(Schema<EdgeData>& schema) {
  schema.Field("outputNodeID", &EdgeData::outputNodeID);
  schema.Field("inputNodeID", &EdgeData::inputNodeID);
  schema.Field("outputPortName", &EdgeData::outputPortName);
  schema.Field("inputPortName", &EdgeData::inputPortName);
}

void SchemeData::Describe(Schema<SchemeData>& schema) {
  schema.Field("elementsNodesData", &SchemeData::elementsNodesData);
  schema.Field("evolutionsNodesData", &SchemeData::evolutionsNodesData);
  schema.Field("edges", &SchemeData::edges);
  schema.Field("evolutionsData", &SchemeData::evolutionsData).Required();
  schema.Check(
      [](const SchemeData& data) { return std::ranges::count(data.evolutionsData, nullptr) == 0; },
      "a chain is null");
}

void SchemeObject::Describe(Schema<SchemeObject>& schema) {
  schema.Field("schemeData", &SchemeObject::_schemeData).Required();
}

}  // namespace paws::merge

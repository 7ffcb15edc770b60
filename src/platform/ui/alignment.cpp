/*
 * Fills an alignment's point from content by way of ReadPoint.
 */
#include "platform/ui/alignment.h"

#include "platform/content/named_point.h"

namespace paws {

void Read(const Content& content, Alignment& alignment) { alignment.point = ReadPoint(content); }

}  // namespace paws

/*
 * Compiles the two instantiations that the header declares extern.
 */
#include "platform/core/event.h"

namespace paws {

template class Event<>;
template class Event<int>;

}  // namespace paws

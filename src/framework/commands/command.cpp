#include "framework/commands/command.h"

namespace paws {

void Command::ExecuteAsync(Workers::Done done) {
  Workers::Run([self = shared_from_this()] { self->Execute(); }, std::move(done));
}

void Command::Finish() {
  const auto self = weak_from_this().lock();  // a listener may drop the batch that owns it
  _isFinished = true;
  finished.Raise(*this);
}

}  // namespace paws

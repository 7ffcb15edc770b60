#pragma once

#include <random>
#include <string>

#include "platform/storage/record_value.h"

namespace paws::test {

/// A data file with one thing wrong.
struct Mutation {
  std::string bytes;
  std::string description;
  /// It is no longer even JSON or CBOR.
  bool isMalformed = false;
};

/// Cuts the file short, flips a bit, nests it deeply, or puts a wrong type or an extreme number
/// in place of one of its values.
Mutation Mutate(const std::string& whole, RecordFormat format, std::mt19937& random);

}  // namespace paws::test

#include "merge/model/saves/serialize_strategy.h"

#include "platform/core/log.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/files.h"

namespace paws::merge {

std::filesystem::path BaseSerializeStrategy::Path(const std::string& fileName) const {
  return DataDirectory::Path() / SaveDir() / fileName;
}

void BaseSerializeStrategy::Write(const std::string& fileName, RecordValue record,
                                  Workers::Done done) {
  if (!DataDirectory::IsOpen()) {
    done(std::make_exception_ptr(StorageError("no data directory is open for " + fileName)));
    return;
  }
  Workers::Run([path = Path(fileName),
                bytes = ToBytes(fileName, std::move(record))] { Files::Write(path, bytes); },
               std::move(done));
}

RecordValue BaseSerializeStrategy::Read(const std::string& fileName) const {
  const auto bytes = DataDirectory::IsOpen() ? Files::Read(Path(fileName)) : std::nullopt;
  if (bytes) return FromBytes(fileName, *bytes);
  Log::Info("There is no saved {} found.", fileName);
  return {};
}

std::string JsonSerializeStrategy::ToBytes(const std::string& /*fileName*/,
                                           RecordValue record) const {
  return Encode(record, RecordFormat::Json);
}

RecordValue JsonSerializeStrategy::FromBytes(const std::string& /*fileName*/,
                                             const std::string& bytes) const {
  return Decode(bytes, RecordFormat::Json);
}

std::string BinaryFormatterStrategy::ToBytes(const std::string& fileName,
                                             RecordValue record) const {
  return Encode(RecordValue(RecordValue::Object{{fileName, std::move(record)}}),
                RecordFormat::Cbor);
}

RecordValue BinaryFormatterStrategy::FromBytes(const std::string& fileName,
                                               const std::string& bytes) const {
  const RecordValue file = Decode(bytes, RecordFormat::Cbor);
  const RecordValue* record = file.Find(fileName);
  return record == nullptr ? RecordValue() : *record;
}

}  // namespace paws::merge

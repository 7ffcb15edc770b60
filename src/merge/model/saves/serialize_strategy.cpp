/*
 * Stores records as files in the save directory and reads them back. The base class settles paths
 * and file access, while the two strategies differ in how a record becomes bytes. Encoding happens
 * when a file is made, on the caller's thread, so the worker task queued by Write carries finished
 * bytes and needs no record.
 */
#include "merge/model/saves/serialize_strategy.h"

#include "platform/core/log.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/files.h"

namespace paws::merge {

std::filesystem::path BaseSerializeStrategy::Path(const std::string& fileName) const {
  return DataDirectory::Path() / SaveDir() / fileName;
}

FileBytes BaseSerializeStrategy::MakeFile(const std::string& fileName, RecordValue record) const {
  // With no directory open the bare name stands in for the path; Write then refuses the file.
  return {DataDirectory::IsOpen() ? Path(fileName) : std::filesystem::path(fileName),
          ToBytes(fileName, std::move(record))};
}

void BaseSerializeStrategy::Write(std::vector<FileBytes> files, Workers::Done done) {
  if (!DataDirectory::IsOpen()) {
    // Here done runs before Write returns, on the caller's own thread.
    done(std::make_exception_ptr(StorageError("no data directory is open for the saves")));
    return;
  }
  Workers::Run([files = std::move(files)] { Files::WriteTogether(files); }, std::move(done));
}

RecordValue BaseSerializeStrategy::Read(const std::string& fileName) const {
  // A closed directory reads like a missing file: the caller gets an empty record, not an error.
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

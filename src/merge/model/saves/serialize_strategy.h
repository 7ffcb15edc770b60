#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/di/di_container.h"
#include "framework/helpers/saves_helper.h"
#include "platform/core/workers.h"
#include "platform/storage/files.h"
#include "platform/storage/record.h"

namespace paws::merge {

/// Turns a record into its file in the save directory, and back.
class ISerializeStrategy {
 public:
  virtual ~ISerializeStrategy() = default;

  /// Relative to the data directory.
  virtual std::string SaveDir() const = 0;
  template <class T>
  std::filesystem::path PathOf() const {
    return Path(SavesHelper::GetFileNameWithExtension<T>());
  }

  /// The record's file and the bytes it is to hold, encoded now.
  template <std::derived_from<ISavable> T>
  FileBytes ToFile(const T& data) const {
    return MakeFile(SavesHelper::GetFileNameWithExtension<T>(), ToValue(data));
  }

  /// Replaces the files as one (`Files::WriteTogether`) on the worker thread, after any earlier
  /// write. `done` gets the failure, if any.
  void Save(std::vector<FileBytes> files, Workers::Done done) {
    Write(std::move(files), std::move(done));
  }
  template <std::derived_from<ISavable> T>
  void Save(const T& data, Workers::Done done) {
    Save({ToFile(data)}, std::move(done));
  }

  /// On the caller's thread. Nothing when there is no file; throws `RecordError` for a damaged one
  /// and `StorageError` for one that cannot be read.
  template <std::derived_from<ISavable> T>
  std::optional<T> Load() const {
    return FromValue<std::optional<T>>(Read(SavesHelper::GetFileNameWithExtension<T>()));
  }

 private:
  virtual std::filesystem::path Path(const std::string& fileName) const = 0;
  virtual FileBytes MakeFile(const std::string& fileName, RecordValue record) const = 0;
  virtual void Write(std::vector<FileBytes> files, Workers::Done done) = 0;
  virtual RecordValue Read(const std::string& fileName) const = 0;
};

/// Does the file handling; a strategy only says how a record becomes bytes.
class BaseSerializeStrategy : public ISerializeStrategy {
 public:
  using Interfaces = TypeList<ISerializeStrategy>;
  std::string SaveDir() const override { return "Saves"; }

 private:
  virtual std::string ToBytes(const std::string& fileName, RecordValue record) const = 0;
  virtual RecordValue FromBytes(const std::string& fileName, const std::string& bytes) const = 0;

  std::filesystem::path Path(const std::string& fileName) const final;
  FileBytes MakeFile(const std::string& fileName, RecordValue record) const final;
  void Write(std::vector<FileBytes> files, Workers::Done done) final;
  RecordValue Read(const std::string& fileName) const final;
};

class JsonSerializeStrategy final : public BaseSerializeStrategy {
  std::string ToBytes(const std::string& fileName, RecordValue record) const override;
  RecordValue FromBytes(const std::string& fileName, const std::string& bytes) const override;
};

/// CBOR, with the record under its file's name: a record of another type loads as none.
class BinaryFormatterStrategy final : public BaseSerializeStrategy {
  std::string ToBytes(const std::string& fileName, RecordValue record) const override;
  RecordValue FromBytes(const std::string& fileName, const std::string& bytes) const override;
};

}  // namespace paws::merge

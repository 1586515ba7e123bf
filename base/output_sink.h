// Where an output's bytes go below its buffer: a stage or a writer.
#pragma once

#include <string_view>

namespace ryn {

/// Takes an output's bytes, in order: an output into a sink hands them each
/// time its buffer fills, at `flush` and as it is destroyed; the stages below
/// a document's buffer hand them on to the next one.
class OutputSink {
 public:
  virtual void take(std::string_view bytes) noexcept = 0;
  /// A value that a statement prints, handed over whole by `put_value` once
  /// everything written before it has been taken: `integer` tells its type.
  /// A sink that escapes values by their type writes it so, and may throw;
  /// any other takes its bytes as written ones (none for an empty value).
  virtual void take_value(std::string_view bytes, bool integer) {
    (void)integer;
    if (!bytes.empty()) take(bytes);
  }

 protected:
  ~OutputSink() = default;
};

}  // namespace ryn

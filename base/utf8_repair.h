// The stage of -u in front of a file: what it hands on is valid UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/memory.h"
#include "base/output_sink.h"

namespace ryn {

/// Hands on what it takes with every byte 128 to 255 that is no part of a
/// well-formed sequence (see utf8_length) among the bytes taken around it
/// replaced by its character reference (kStrayReferences, or
/// kNumericReferences when `numeric`, for XML). A sequence may come in
/// pieces: the bytes at the end of a take that could still begin one wait
/// here for the next take, and `finish` takes them as they are.
class Utf8Repair final : public OutputSink {
 public:
  Utf8Repair(OutputSink& next, bool numeric);
  ~Utf8Repair();
  Utf8Repair(const Utf8Repair&) = delete;
  Utf8Repair& operator=(const Utf8Repair&) = delete;
  void take(std::string_view bytes) noexcept override;
  /// The output ends: the bytes still waiting for the rest of a sequence
  /// become references.
  void finish() noexcept;

 private:
  // Hands on the part of `bytes` from `j` on, ASCII and well-formed
  // sequences as they stand; the bytes at its end that may begin a sequence
  // wait in carry_. `converted`: bytes of this take are among the converted
  // ones already, so the rest goes there too.
  void convert(std::string_view bytes, std::size_t j, bool converted) noexcept;
  // The waiting bytes, decided with the first bytes of `bytes` behind them:
  // returns how many of those the sequences begun among the waiting bytes
  // took. Unless `last`, bytes that still make no whole sequence with all
  // of `bytes` wait again (all of it is then taken).
  std::size_t join(std::string_view bytes, bool last) noexcept;
  // Appends to the converted bytes, handed on whenever they fill their buffer.
  void put(const char* p, std::size_t n) noexcept;
  void put_reference(unsigned char c) noexcept;
  void hand_converted() noexcept;

  OutputSink& next_;
  const bool numeric_;
  // The bytes that wait for the rest of a sequence: at most three.
  char carry_[4] = {};
  std::size_t carried_ = 0;
  // Where the bytes of a take with references in them are put together
  // (not cleared: they are written before they are read).
  char* const converted_;
  std::size_t converted_used_ = 0;
};

}  // namespace ryn

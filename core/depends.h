// Make dependencies: what each output of the run was built from, and the
// dependency file that make and ninja read, written when the run succeeds.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "base/memory.h"
#include "core/name_index.h"

namespace ryn {

struct Context;

struct PathHash {
  std::size_t operator()(const Str& s) const noexcept { return std::hash<std::string_view>{}(s); }
};
/// Paths held once each, found by hash: a run over thousands of documents
/// must not compare every path with every other.
using PathSet = std::unordered_set<Str, PathHash, std::equal_to<Str>, CheckedAllocator<Str>>;

/// One output and the files it was built from.
struct DepRecord {
  /// The output's path.
  Str name;
  /// The outputs that the document wrote besides (its `output` statements),
  /// built from the same prerequisites.
  Vec<Str> also;
  /// The paths of `also`, to find them.
  PathSet also_held;
  /// Whether prerequisites[0] is the output's source file (no source for -i).
  bool has_source = false;
  /// How many prerequisites after the source are rule files, and how many
  /// after those are argument files.
  std::size_t rule_files = 0;
  std::size_t arg_files = 0;
  /// The source, the rule files in force, the argument files read, then the
  /// files read, each path once.
  Vec<Str> prerequisites;
  /// The paths of `prerequisites`, to find them.
  PathSet held;
};

/// The records of a run with a dependency file.
struct Depends {
  /// Where the dependency file goes; none until the first -M.
  std::optional<Str> file;
  /// -d: every output from here on gets a dependency file of its own,
  /// OUTPUT.d, written once the output is complete.
  bool per_output = false;
  /// One record per output, in the order of their first writing (-M).
  Vec<DepRecord> records;
  /// The records by output.
  NameIndex index;
  /// The record of the output being written under -d without -M.
  DepRecord solo;
  /// The record of the output being written, or null.
  DepRecord* current = nullptr;
  /// The record that dep_end ended last, until the next dep_begin.
  DepRecord* ended = nullptr;
};

/// Starts the record of `output`, built from `source` (none for -i), the
/// `rule_files` in force and the `arg_files` that the command line read so
/// far, when a dependency file is wanted. An output already recorded starts
/// over in the place of its earlier record.
void dep_begin(Context& cx, const Str& output, const Str* source, const Vec<Str>& rule_files,
               const Vec<Str>& arg_files);
/// Ends the record of the output being written.
void dep_end(Context& cx);
/// Under -d: writes the dependency file of the output whose record ended
/// last, OUTPUT.d, as dep_write writes its file; it lists the output's
/// source, rule files and the files its processing read, not the argument
/// files. Raises what dep_write raises, positioned at `cx`.
void dep_write_output(const Context& cx, const DepRecord& record);
/// Moves `record`, made by a run of its own, into the records of `into` as
/// dep_begin and dep_read would have made it there.
void dep_take(Depends& into, DepRecord&& record);
/// Notes that the document being written writes the output `path` too.
void dep_also(const Context& cx, const Str& path);
/// Notes that the output being written read the file `path`, if it records.
void dep_read(const Context& cx, const Str& path);
/// Writes the dependency file, when one is wanted: to a new temporary file
/// beside it, then renamed over it. A path that make or ninja would read
/// otherwise than written (holding a control byte or one of : ; | = % * ?
/// [ ] ' " \ & < > ^ `, beginning with ~ or with . and an upper-case
/// letter, or of the form x(y)) is the fatal "Can't write dependency of
/// '%s'", and a place that holds something other than a regular file the
/// fatal "Can't open file '%s'", both raised before anything is written.
void dep_write(const Context& cx);

}  // namespace ryn

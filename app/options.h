// The options of the command line in one table: what --help shows for each,
// how many arguments it takes and what it does.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace ryn {

class Driver;

/// The arguments that follow an option on the command line, as many as it takes.
using OptionArgs = std::span<const std::string_view>;

struct Option {
  /// The option as it is typed: "-r". Options are compared exactly.
  std::string_view name;
  /// Its arguments as --help names them, one word each ("string file"); their
  /// number is the number of arguments it takes.
  std::string_view args;
  /// What --help says of it after the name and the arguments.
  std::string_view help;
  /// What it does where it stands on the command line; null for --help and
  /// --version, which act before the run (app_main).
  void (*act)(Driver&, OptionArgs);
};

/// What the usage error and --help print first.
extern const std::string_view kUsage;

/// The row of `arg`; null when it is no option (a source file).
const Option* option_find(std::string_view arg);

/// How many arguments follow `arg` on the command line: 0 for a source file.
std::size_t option_arity(std::string_view arg);

/// What --help prints after the usage line: one line per option.
std::string option_help();

}  // namespace ryn

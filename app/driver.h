// The run of one command line: the arguments handled in order, one output per
// document. The rows of the option table (app/options.cc) act on it.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "base/memory.h"
#include "base/shared_str.h"
#include "core/context.h"
#include "core/run_state.h"

namespace ryn {

class Driver {
 public:
  Driver(int argc, char** argv);

  /// Handles every argument in order, then ends the run: the files the
  /// documents left open, the dependency file, the tags left open under -5.
  void run();

  // What the options act on and with; see the option table.

  /// The run state and the context of the command line, whose modes the
  /// options switch.
  RunState run_state;
  Context cx;
  /// -5 given: HTML5 markup wherever XML markup is off.
  bool html5 = false;
  /// The rule files loaded since the last -e, in loading order.
  Vec<Str> rule_files;
  /// The argument files read so far, in reading order.
  Vec<Str> arg_files;

  /// XML markup on or off; -5 acts only while it is off.
  void markup_mode(bool xml);
  void load_rules(std::string_view file);
  /// -D name=value, or -D name for the integer 1.
  void define_variable(std::string_view arg);
  /// -i string file.
  void process_string(std::string_view text, std::string_view file);
  /// A source file: any argument that is no option.
  void process_file(const Str& file);

 private:
  void warn_unclosed_tags(std::size_t strict_from);
  void document_begun();
  void document_ended();
  void output_ended();
  /// Puts the arguments of the argument file named by args_[i] (its '@'
  /// dropped) in its place.
  void expand_arg_file(std::size_t i);

  std::vector<std::string_view> args_;
  // How deep in argument files each of args_ stands: 0 on the command line.
  std::vector<int> depths_;
  // The arguments that argument files held, where args_ sees them.
  std::deque<Vec<Str>> file_args_;
  // The name and line count of the last text processed.
  SharedStr last_text_name_;
  std::int32_t last_text_end_ = 0;
};

}  // namespace ryn

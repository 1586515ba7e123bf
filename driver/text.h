// Opening and closing files with the run's error reporting, and loading a
// file into a context as lines.
#pragma once

#include "driver/context.h"
#include "driver/output.h"

namespace ryn {

/// Opens `name` with `mode` ("r", "w" or "a"); a file that cannot be opened,
/// or a directory named for reading, is the fatal "Can't open file '%s'".
FilePtr ryn_open(const ryn_opt* opt, const Str& name, const char* mode);
/// Closes `file`; a failure is the fatal "I/O error".
void ryn_close(const ryn_opt* opt, FilePtr& file);

/// Loads the file named by `fname` into the lines of `opt` (line ends
/// stripped, paragraphs wrapped in paragraph mode), cursor at the start.
void ryn_text_load(ryn_opt& opt);
/// Releases every line; the cursor goes to line 0, column 0.
void ryn_text_unload(ryn_opt& opt);

/// Wraps the blank-line separated paragraphs of the lines held in <p>...</p>.
void ryn_par_wrap(ryn_opt& opt);

}  // namespace ryn

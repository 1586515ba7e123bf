// Directive groups: the statements of <\ ... >.
#pragma once

#include "driver/context.h"
#include "expr/var.h"

namespace ryn {

/// Runs statements of a directive group from the cursor: returns after the
/// group's '>' or right after a variable statement, whose ending character
/// (';' or '>') stays in the token text.
void dire_exec(ryn_opt& opt);

// Every statement below starts just after its keyword (or the variable's
// name) and returns with the character that ended it first in the token text.

/// `name`, `name = ...` or `name[range] = ...`: prints, assigns or replaces.
void dire_assign(ryn_opt& opt, ryn_sym& sym);
/// `echo value {, value}`: prints the values with a separator between them.
void dire_echo(ryn_opt& opt);
/// `inc name`, `dec name`: adds or subtracts one, wrapping around.
void dire_inc(ryn_opt& opt);
void dire_dec(ryn_opt& opt);
/// `open name = path, mode`: opens a file into a new file variable.
void dire_open(ryn_opt& opt);
/// `close name`: closes a file variable and deletes it.
void dire_close(ryn_opt& opt);
/// `var name = value {, name = value}`: defines variables.
void dire_var(ryn_opt& opt);

}  // namespace ryn

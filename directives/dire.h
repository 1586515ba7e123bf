// Directive groups: the statements of <\ ... >.
#pragma once

#include "core/context.h"

namespace ryn {

/// Runs statements of a directive group from the cursor: returns after the
/// group's '>' or right after a variable statement, whose ending character
/// (';' or '>') stays in the token text.
void dire_exec(Context& cx);

}  // namespace ryn

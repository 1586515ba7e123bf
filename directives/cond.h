// Conditional and repeated sections: the statements if, elif, else, end and
// while, and the conditions they read.
#pragma once

#include "core/context.h"

namespace ryn {

/// `if COND`: opens a section; its text runs when the condition holds, else
/// the text up to its next elif, else or end is skipped.
void dire_if(Context& cx);
/// `elif COND`: the next part of the innermost if section.
void dire_elif(Context& cx);
/// `else`: the last part of the innermost if section.
void dire_else(Context& cx);
/// `end`: closes the innermost section; a loop's end reads its condition again.
void dire_end(Context& cx);
/// `while COND`: opens a section that repeats while the condition holds.
void dire_while(Context& cx);
/// `for NAMES in SOURCE {, CLAUSE}`: opens a section that runs once for each
/// record of a data file or file of a folder (see directives/loop.h).
void dire_for(Context& cx);

}  // namespace ryn

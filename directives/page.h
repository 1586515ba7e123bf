// The statements that build pages from data, the loop aside: dates by a
// pattern, the header of a page, and more outputs from one document.
#pragma once

#include "core/context.h"

namespace ryn {

/// `format name = value, pattern`: the date `value` written by `pattern`
/// (see date_format) into the string variable `name`, as let gives it.
void dire_format(Context& cx);
/// `header prefix = path {, key [= default]}`: the keys of the file's
/// header, each into the string variable prefix + key; each key named must
/// be there, or take its default.
void dire_header(Context& cx);
/// `output path`: what the document writes from here on goes to the new
/// output `path`, up to the next output statement or the document's end.
void dire_output(Context& cx);

}  // namespace ryn

// Paragraph mode: documents wrapped into paragraphs as they load.
#pragma once

#include "core/context.h"

namespace ryn {

/// Loads the document named by the context's file name (see text_load) and,
/// in paragraph mode in HTML mode, wraps its paragraphs.
void document_load(Context& cx);
/// What document_load does once the lines are loaded: in HTML mode without
/// -u, warns of a UTF-8 byte-order mark at the start (the cursor standing
/// there); in paragraph mode in HTML mode, wraps the paragraphs of the lines
/// held.
void document_wrap(Context& cx);

}  // namespace ryn

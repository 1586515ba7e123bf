// What integer and string evaluation share.
#include "expr/eval.h"


namespace ryn {

void expr_too_deep(const Context& cx) {
  fatal(&cx, "Expression nested too deeply: maximum is %i", kMaxExprDepth);
}

}  // namespace ryn

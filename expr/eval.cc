// What integer and string evaluation share.
#include "expr/eval.h"

#include "driver/output.h"

namespace ryn {

void expr_too_deep(const ryn_opt& opt) {
  ryn_error(&opt, "Expression nested too deeply: maximum is %i", kMaxExprDepth);
}

void expr_flush_output(const ryn_opt& opt) {
  if (opt.fout != nullptr) opt.fout->flush(&opt);
}

}  // namespace ryn

// The directive dispatcher. (Statements come next.)
#include "directives/dire.h"

#include "driver/diag.h"
#include "scanner/token.h"

namespace ryn {

void dire_exec(ryn_opt& opt) {
  for (;;) {
    int t = token_get(opt);
    if (t == ';') continue;
    if (t == '>') return;
    if (t != TK_NAME) ryn_error(&opt, "Name expected instead of '%s'", token_text(opt));
    ryn_error(&opt, "'%s' is not a valid function or variable", token_text(opt));
  }
}

}  // namespace ryn

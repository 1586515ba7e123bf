// The processing context.
#include "driver/context.h"

namespace ryn {

// The child shares the run and output and copies settings and cursor, but takes none of the
// parent's lines.
ryn_opt ryn_opt::child() const {
  ryn_opt c(run);
  c.fname = fname;
  c.oname = oname;
  c.fout = fout;
  c.cl = cl;
  c.cc = cc;
  c.html = html;
  c.par = par;
  c.verbose = verbose;
  return c;
}

void ryn_opt::clear_lines() {
  text.clear();
  first = 0;
  lines = 0;
  cl = 0;
  cc = 0;
}

}  // namespace ryn

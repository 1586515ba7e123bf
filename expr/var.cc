// The variable table.
#include "expr/var.h"

#include <cstdio>

#include "driver/context.h"
#include "driver/diag.h"
#include "driver/run_state.h"
#include "driver/text.h"

namespace ryn {

ryn_sym* var_find(const ryn_opt& opt, std::string_view name) {
  Vec<ryn_sym>& records = opt.run->vars.records;
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

void var_check_room(const ryn_opt& opt, std::string_view name) {
  ryn_error_if(&opt, opt.run->vars.records.size() >= static_cast<std::size_t>(VAR_MAX),
               "Too many variables defined: maximum is %i", VAR_MAX);
  ryn_error_if(&opt, var_find(opt, name) != nullptr, "Variable '%s' already defined", name);
}

void var_define(const ryn_opt& opt, ryn_sym sym) {
  var_check_room(opt, sym.name);
  opt.run->vars.records.push_back(std::move(sym));
}

void var_delete(const ryn_opt& opt, std::string_view name) {
  Vec<ryn_sym>& records = opt.run->vars.records;
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    if (it->name == name) {
      records.erase(std::next(it).base());
      return;
    }
  }
}

void var_close_files(const ryn_opt& opt) {
  for (ryn_sym& sym : opt.run->vars.records)
    if (sym.type == SYM_FILE && sym.val.f) ryn_close(&opt, sym.val.f);
}

void var_flush_files(VarTable& table) noexcept {
  for (ryn_sym& sym : table.records)
    if (sym.type == SYM_FILE && sym.val.f) std::fflush(sym.val.f.get());
}

}  // namespace ryn

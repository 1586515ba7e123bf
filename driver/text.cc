// Files: opening and closing them, and loading one as a table of lines.
#include "driver/text.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "driver/diag.h"
#include "driver/run_state.h"
#include "scanner/token.h"

namespace ryn {

FilePtr ryn_open(const ryn_opt* opt, const Str& name, const char* mode) {
  // A NUL would cut the name short and open some other file.
  bool usable = name.find('\0') == Str::npos;
  if (usable && mode[0] == 'r') {
    std::error_code ec;
    if (std::filesystem::is_directory(std::string(name.data(), name.size()), ec)) usable = false;
  }
  std::FILE* f = usable ? std::fopen(name.c_str(), mode) : nullptr;
  if (f == nullptr) ryn_error(opt, "Can't open file '%s'", name);
  return FilePtr(f);
}

void ryn_close(const ryn_opt* opt, FilePtr& file) {
  RYN_ASSERT(opt != nullptr ? opt->run : nullptr, file != NULL, "ryn");
  if (std::fclose(file.release()) != 0) ryn_error(opt, "I/O error");
}

namespace {

void store_line(ryn_opt& opt, Str& piece) {
  if (opt.lines == kMaxLines) {
    opt.cl = kMaxLines;
    opt.cc = 0;
    ryn_error(&opt, "Too many lines: maximum is %i", kMaxLines);
  }
  std::size_t n = piece.size();
  while (n > 0 && piece[n - 1] == '\r') --n;
  piece.resize(n);
  opt.push_line(std::move(piece));
  piece = Str();
}

}  // namespace

void ryn_text_load(ryn_opt& opt) {
  RYN_ASSERT(opt.run, opt.fname.has_value(), "ryn");
  FilePtr in = ryn_open(&opt, *opt.fname, "r");
  opt.clear_lines();

  Str buffer(64 * 1024, '\0');
  Str piece;
  bool open_piece = false;  // bytes read since the last line end
  for (;;) {
    std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in.get());
    if (got == 0) break;
    const char* p = buffer.data();
    const char* end = p + got;
    while (p < end) {
      const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      const char* stop = nl != nullptr ? nl : end;
      std::size_t n = static_cast<std::size_t>(stop - p);
      if (piece.size() + n > kMaxLineBytes) ryn_error(nullptr, "Allocation error [%i bytes]", piece.size() + n);
      piece.append(p, n);
      open_piece = true;
      if (nl == nullptr) break;
      store_line(opt, piece);
      open_piece = false;
      p = nl + 1;
    }
  }
  if (std::ferror(in.get())) {
    opt.cl = opt.lines;
    opt.cc = 0;
    ryn_error(&opt, "I/O error");
  }
  if (open_piece) store_line(opt, piece);
  ryn_close(&opt, in);

  if (opt.par && opt.html) ryn_par_wrap(opt);
  opt.cl = 0;
  opt.cc = 0;
}

void ryn_text_unload(ryn_opt& opt) {
  RYN_ASSERT(opt.run, opt.lines > 0, "ryn");
  opt.clear_lines();
}

namespace {

struct TextPos {
  std::int32_t cl = -1;
  std::int32_t cc = -1;
  bool operator==(const TextPos&) const = default;
};

// The token that paragraph wrapping looks at after a blank line: the one that
// begins at the first byte that is not white space from a given line on.
// Runs of blank or all-blank lines lead many look-aheads to the same token;
// it is read once, and later look-aheads there give the same token, token
// text and scanner warnings again, so the wrapping costs what the text holds.
class ParLookAhead {
 public:
  explicit ParLookAhead(ryn_opt& opt) : opt_(opt), start_(static_cast<std::size_t>(opt.lines) + 1) {
    start_[static_cast<std::size_t>(opt.lines)] = TextPos{opt.lines, 0};
    for (std::int32_t l = opt.lines - 1; l >= 0; --l) {
      const Str& line = opt.line(l);
      std::size_t c = 0;
      while (c < line.size() && token_is_space(static_cast<unsigned char>(line[c]))) ++c;
      start_[static_cast<std::size_t>(l)] = c < line.size()
                                                ? TextPos{l, static_cast<std::int32_t>(c)}
                                                : start_[static_cast<std::size_t>(l) + 1];
    }
  }

  /// The token that token_get reads with the cursor at (line, 0).
  int token_from(std::int32_t line) {
    const TextPos at = start_[static_cast<std::size_t>(line)];
    if (at.cl >= opt_.lines) return TK_END;  // nothing but white space: no token, no effect
    if (at == seen_) {
      ryn_message_replay(seen_messages_);
      opt_.run->token_text = seen_text_;
      return seen_token_;
    }
    struct Record {
      RunState& run;
      ~Record() { run.message_record = nullptr; }
    } record{*opt_.run};
    seen_messages_.clear();
    opt_.run->message_record = &seen_messages_;
    opt_.cl = at.cl;
    opt_.cc = at.cc;
    seen_token_ = token_get(opt_);
    seen_text_ = opt_.run->token_text;
    seen_ = at;
    return seen_token_;
  }

 private:
  ryn_opt& opt_;
  Vec<TextPos> start_;  // per line: where the look-ahead from its start begins
  TextPos seen_;
  int seen_token_ = TK_END;
  Str seen_text_;
  std::string seen_messages_;
};

}  // namespace

void ryn_par_wrap(ryn_opt& opt) {
  const std::int32_t n = opt.lines;
  ParLookAhead look(opt);
  for (std::int32_t i = 0; i < n - 1; ++i) {
    if (!opt.line(i).empty()) continue;
    if (look.token_from(i + 1) == '<') continue;
    std::int32_t j = i + 2;
    while (j < n && !opt.line(j).empty()) ++j;
    if (j >= n) continue;
    opt.line(i + 1).insert(0, "<p>");
    opt.line(j - 1).append("</p>");
    i = j - 1;  // the loop's ++i lands on j, the blank line that may open the next paragraph
  }
}

}  // namespace ryn

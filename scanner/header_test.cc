// Page headers: both forms, where the body begins, and what is refused.
#include "scanner/header.h"

#include <string>

#include <gtest/gtest.h>

namespace ryn {
namespace {

// "key=value@line;..." then "body:" and the body, or the fault.
std::string read(std::string_view bytes) {
  // The keys and values collected here are views into `bytes`, which must outlive them; the result
  // is built from copies.
  Vec<HeaderField> fields;
  std::size_t body = 0;
  HeaderFault fault;
  if (!header_split(bytes, fields, body, fault))
    return std::string(fault.text) + " at " + std::to_string(fault.line + 1) + ":" +
           std::to_string(fault.column + 1);
  std::string out;
  // Line numbers count the opening `---` and blank lines: in the fenced case with a blank line,
  // `date` is at index 3 and prints as "@4".
  for (const HeaderField& f : fields)
    out += std::string(f.key) + "=" + std::string(f.value) + "@" + std::to_string(f.line + 1) + ";";
  // A header that runs to the end of the input gives `body == bytes.size()`, for which `substr`
  // yields an empty view rather than throwing.
  return out + "body:" + std::string(bytes.substr(body));
}

TEST(Header, FormsBodiesAndFaults) {
  struct Case {
    const char* bytes;
    const char* out;
  };
  // A line such as "Note:this" means no header when it comes first, but a fault after a valid key.
  const Case cases[] = {
      {"", "body:"},
      {"# A title\n\ntext\n", "body:# A title\n\ntext\n"},
      {"title: Hello\ndate:  2025-03-01 \n\nBody\n", "title=Hello@1;date=2025-03-01@2;body:Body\n"},
      {"title: Hello\r\ntags: a, b\r\n\r\nBody\r\n", "title=Hello@1;tags=a, b@2;body:Body\r\n"},
      {"title: Only a header", "title=Only a header@1;body:"},
      {"title: x\n   \nbody", "title=x@1;body:body"},
      {"empty:\n\n", "empty=@1;body:"},
      {"url: https://x.org/a:b\n\n", "url=https://x.org/a:b@1;body:"},
      {"---\ntitle: Hi\n\ndate: 2025-01-02\n---\n# Body\n", "title=Hi@2;date=2025-01-02@4;body:# Body\n"},
      {"---\r\n---\r\nx", "body:x"},
      {"---\ntitle: Hi\n---", "title=Hi@2;body:"},
      {"title: x\nnot a field\n\n", "Header line without 'key: value' at 2:1"},
      {"title: x\ntitle: y\n", "Header key given twice at 2:1"},
      {"---\ntitle: x\n", "Header without its closing '---' at 1:1"},
      {"---\nlast-modified: x\n---\n", "last-modified=x@2;body:"},
      {"title: x\nurl:https://x.org/\n\n", "Header line without 'key: value' at 2:1"},
      {"Note:this is text\n", "body:Note:this is text\n"},
      {"2025: a year\n\nx", "body:2025: a year\n\nx"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.bytes), c.out) << c.bytes;
}

}  // namespace
}  // namespace ryn

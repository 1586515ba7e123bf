// The output under keep_utf8: what reaches the file is valid UTF-8, with a
// sequence whole however its bytes were written, flushed or cut by the end.
#include "base/output.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ryn {
namespace {

struct Written {
  std::vector<std::string> pieces;  // written in turn, each followed by a flush
  std::string file;                 // what the file holds after the close
};

TEST(OutputKeepUtf8, SequencesWrittenInPiecesStayWholeAndOthersBecomeReferences) {
  const Written table[] = {
      {{"caf\xc3", "\xa9"}, "caf\xc3\xa9"},
      {{"\xe2", "\x82", "\xac!"}, "\xe2\x82\xac!"},
      {{"\xf0\x9f", "\x98\x80"}, "\xf0\x9f\x98\x80"},
      {{"\xf4\x8f\xbf", "\xbf"}, "\xf4\x8f\xbf\xbf"},
      // Cut by the close: each byte as it stands is ill-formed.
      {{"a\xc3"}, "a&#195;"},
      {{"\xe0\xa0"}, "&agrave;&#160;"},
      // A second byte that no completion makes well-formed is taken at once.
      // Bytes 128 to 159 as the Windows-1252 characters, U+FFFD where it has none.
      {{"\xe0\x9f", "\xbf"}, "&agrave;&#376;&#191;"},
      {{"\xed\xa0", "\x80"}, "&#237;&#160;&#8364;"},
      {{"\xf0\x8f", "\xbf\xbf"}, "&#240;&#65533;&#191;&#191;"},
      {{"\xf4\x90", "\x80\x80"}, "&#244;&#65533;&#8364;&#8364;"},
      // A sequence broken by the next piece.
      {{"\xc3", "x\xe9"}, "&#195;x&eacute;"},
      {{"\xc0\x80\xff"}, "&#192;&#8364;&#255;"},
      // Bytes that waited, then a piece that begins a sequence of its own.
      {{"\xc3", "\xc3\xa9"}, "&#195;\xc3\xa9"},
      {{"\xf0\x9f", "x"}, "&#240;&#376;x"},
      // A sequence in four pieces, and one whose end comes with more text.
      {{"\xf0", "\x9f", "", "\x98", "\x80"}, "\xf0\x9f\x98\x80"},
      {{"\xe2\x82", "\xac and more text after it \xe9"}, "\xe2\x82\xac and more text after it &eacute;"},
  };
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("ryn_output_" + std::to_string(::getpid()) + ".html");
  for (const Written& w : table) {
    {
      Output out(FilePtr(std::fopen(path.c_str(), "w")));
      out.keep_utf8();
      for (const std::string& p : w.pieces) {
        out.write(p);
        ASSERT_TRUE(out.flush());
      }
      ASSERT_TRUE(out.close());
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), w.file) << w.pieces[0];
  }
  std::filesystem::remove(path);
}

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream got;
  got << in.rdbuf();
  return got.str();
}

// Held bytes, more of them than the buffer holds: a flush shows none of
// them, a drop takes them all back, and a byte written after them lets them go.
TEST(OutputHold, HeldBytesPastTheBufferStayUntilTakenBackOrFollowed) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("ryn_hold_" + std::to_string(::getpid()) + ".html");
  const std::string blanks(600 * 1024, ' ');
  for (const bool dropped : {true, false}) {
    {
      Output out(FilePtr(std::fopen(path.c_str(), "w")));
      out.write("a\n");
      out.hold();
      const std::uint64_t line_start = out.position();
      out.write_held(blanks);
      out.write_held(blanks);
      ASSERT_TRUE(out.flush());
      EXPECT_EQ(file_text(path), "a\n");
      EXPECT_EQ(out.position(), line_start + 2 * blanks.size());
      if (dropped) {
        ASSERT_TRUE(out.drop_held(line_start));
        EXPECT_EQ(out.position(), line_start);
      }
      out.write("b\n");
      ASSERT_TRUE(out.close());
    }
    EXPECT_EQ(file_text(path), dropped ? "a\nb\n" : "a\n" + blanks + blanks + "b\n");
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace ryn

// The one reader of tags, comments and raw text: each step of place_step,
// in each reading, and a few whole tags read byte by byte.
#include "markup/place.h"

#include <string_view>

#include <gtest/gtest.h>

namespace ryn {
namespace {

using K = PlaceKind;
using R = TagReading;

struct Step {
  Place from;
  char c;
  char before;
  R reading;
  Place to;
};

TEST(PlaceStep, EachTransition) {
  const Step steps[] = {
      // Text into a start tag, an end tag, a declaration and a comment.
      {K::Text, 'x', 0, R::Html, K::Text},
      {K::Text, '<', 0, R::Html, Place(K::Text, 1)},
      {Place(K::Text, 1), 'a', '<', R::Html, K::Name},
      {Place(K::Text, 1), '/', '<', R::Html, K::EndTag},
      {Place(K::Text, 1), '?', '<', R::Html, K::Declaration},
      {Place(K::Text, 1), ' ', '<', R::Html, K::Text},
      {Place(K::Text, 1), '<', '<', R::Html, Place(K::Text, 1)},
      {Place(K::Text, 1), '!', '<', R::Html, Place(K::Text, 2)},
      {Place(K::Text, 2), 'D', '!', R::Html, K::Declaration},
      {Place(K::Text, 2), '-', '!', R::Html, Place(K::Text, 3)},
      {Place(K::Text, 3), '-', '-', R::Html, K::Comment},
      {Place(K::Text, 3), 'x', '-', R::Html, K::Declaration},
      // A comment ends at "-->" only.
      {K::Comment, '>', 'x', R::Html, K::Comment},
      {K::Comment, '-', 'x', R::Html, Place(K::Comment, 1)},
      {Place(K::Comment, 1), '>', '-', R::Html, K::Comment},
      {Place(K::Comment, 1), '-', '-', R::Html, Place(K::Comment, 2)},
      {Place(K::Comment, 2), '-', '-', R::Html, Place(K::Comment, 2)},
      {Place(K::Comment, 2), '>', '-', R::Html, K::Text},
      {Place(K::Comment, 2), 'x', '-', R::Html, K::Comment},
      // HTML: the name runs on over quotes and '='; blanks, '/' and '>' end it.
      {K::Name, 'b', 'a', R::Html, K::Name},
      {K::Name, '"', 'a', R::Html, K::Name},
      {K::Name, '=', 'a', R::Html, K::Name},
      {K::Name, ' ', 'a', R::Html, K::Between},
      {K::Name, '\v', 'a', R::Html, K::Name},
      {K::Name, '/', 'a', R::Html, K::SelfClose},
      {K::Name, '>', 'a', R::Html, K::Text},
      // HTML: between attributes, in a name and behind it.
      {K::Between, ' ', ' ', R::Html, K::Between},
      {K::Between, 'h', ' ', R::Html, K::AttrName},
      {K::Between, '"', ' ', R::Html, K::AttrName},
      {K::Between, '=', ' ', R::Html, K::AttrName},
      {K::Between, '>', ' ', R::Html, K::Text},
      {K::AttrName, '\'', 'x', R::Html, K::AttrName},
      {K::AttrName, '<', 'x', R::Html, K::AttrName},
      {K::AttrName, '=', 'x', R::Html, K::Equals},
      {K::AttrName, '\n', 'x', R::Html, K::AfterAttr},
      {K::AttrName, '/', 'x', R::Html, K::SelfClose},
      {K::AfterAttr, ' ', ' ', R::Html, K::AfterAttr},
      {K::AfterAttr, '=', ' ', R::Html, K::Equals},
      {K::AfterAttr, 'y', ' ', R::Html, K::AttrName},
      {K::AfterAttr, '>', ' ', R::Html, K::Text},
      // HTML: a value is quoted only when the quote comes right behind '='.
      {K::Equals, ' ', '=', R::Html, K::Equals},
      {K::Equals, '"', '=', R::Html, K::Double},
      {K::Equals, '\'', ' ', R::Html, K::Single},
      {K::Equals, 'v', '=', R::Html, K::Unquoted},
      {K::Equals, '>', '=', R::Html, K::Text},
      {K::Unquoted, '"', 'v', R::Html, K::Unquoted},
      {K::Unquoted, '=', 'v', R::Html, K::Unquoted},
      {K::Unquoted, '/', 'v', R::Html, K::Unquoted},
      {K::Unquoted, '\t', 'v', R::Html, K::Between},
      {K::Unquoted, '>', 'v', R::Html, K::Text},
      {K::Double, '>', 'v', R::Html, K::Double},
      {K::Double, '\'', 'v', R::Html, K::Double},
      {K::Double, '"', '\\', R::Html, K::Between},
      {K::Single, '"', 'v', R::Html, K::Single},
      {K::Single, '\'', 'v', R::Html, K::Between},
      // HTML: "/>" closes the tag; a '/' before anything else is a blank.
      {K::SelfClose, '>', '/', R::Html, K::Text},
      {K::SelfClose, 'x', '/', R::Html, K::AttrName},
      {K::SelfClose, ' ', '/', R::Html, K::Between},
      {K::SelfClose, '/', '/', R::Html, K::SelfClose},
      // Declarations and end tags end at their '>'.
      {K::Declaration, '"', ' ', R::Html, K::Declaration},
      {K::Declaration, '>', ' ', R::Html, K::Text},
      {K::EndTag, '>', 'a', R::Html, K::Text},
      // The readings that follow quotes anywhere: a quote opens a run in a
      // name or an unquoted value too, and only the classic one lets a
      // backslash shield the closing quote.
      {K::Name, '"', 'a', R::Quotes, K::Double},
      {K::Name, '-', 'a', R::Classic, K::Name},
      {K::Name, ' ', 'a', R::Classic, K::Between},
      {K::Unquoted, '\'', 'v', R::Quotes, K::Single},
      {K::Between, '=', 'x', R::Classic, K::Equals},
      {K::Equals, 'v', '=', R::Classic, K::Unquoted},
      {K::Double, '"', '\\', R::Classic, K::Double},
      {K::Double, '"', '\\', R::Quotes, K::Between},
      {K::Single, '\'', 'x', R::Classic, K::Between},
      {K::Double, '>', 'x', R::Quotes, K::Double},
      {K::Between, '>', 'x', R::Classic, K::Text},
      {K::Declaration, '"', ' ', R::Quotes, K::Double},
      {K::Declaration, '>', ' ', R::Classic, K::Text},
      // Raw text ends at "</name", blanks and '>', the name in any case.
      {K::Script, '<', 'x', R::Html, Place(K::Script, 1)},
      {Place(K::Script, 1), '/', '<', R::Html, Place(K::Script, 2)},
      {Place(K::Script, 1), '!', '<', R::Html, K::Script},
      {Place(K::Script, 2), 'S', '/', R::Html, Place(K::Script, 3)},
      {Place(K::Script, 2), 'x', '/', R::Html, K::Script},
      {Place(K::Script, 7), 't', 'p', R::Html, Place(K::Script, 8)},
      {Place(K::Script, 8), '>', 't', R::Html, K::Text},
      {Place(K::Script, 8), ' ', 't', R::Html, Place(K::Script, 9)},
      {Place(K::Script, 9), '\n', ' ', R::Html, Place(K::Script, 9)},
      {Place(K::Script, 9), '>', ' ', R::Html, K::Text},
      {Place(K::Script, 8), 'x', 't', R::Html, K::Script},
      {Place(K::Script, 8), '<', 't', R::Html, Place(K::Script, 1)},
      {Place(K::Style, 6), 'e', 'l', R::Html, Place(K::Style, 7)},
      {Place(K::Style, 7), '>', 'e', R::Html, K::Text},
      {Place(K::Style, 2), 's', '/', R::Classic, Place(K::Style, 3)},
      {Place(K::Textarea, 9), 'a', 'e', R::Html, Place(K::Textarea, 10)},
      {Place(K::Title, 6), 'E', 'L', R::Html, Place(K::Title, 7)},
      {Place(K::Title, 7), '>', 'E', R::Html, K::Text},
      // A quote in raw text is text.
      {K::Script, '"', 'x', R::Html, K::Script},
      // An actual parameter holds no tag.
      {K::Actual, '>', 'x', R::Html, K::Actual},
  };
  for (const Step& s : steps) {
    const Place to = place_step(s.from, static_cast<unsigned char>(s.c),
                                static_cast<unsigned char>(s.before), s.reading);
    EXPECT_EQ(to, s.to) << "from kind " << int(s.from.kind) << " run " << int(s.from.run)
                        << " byte '" << s.c << "' reading " << int(s.reading) << ": got kind "
                        << int(to.kind) << " run " << int(to.run);
  }
}

struct Rest {
  std::string_view bytes;  // the rest of a start tag behind its name
  R reading;
  std::size_t end;         // the index of the '>' that ends it, or the size
  Place after;             // the place there (behind the bytes if unended)
};

// place_tag_end, the accelerated reader, against the same bytes stepped one
// by one: where the tag ends and the place it leaves.
TEST(PlaceTagEnd, AgreesWithTheStepsOneByOne) {
  const Rest rests[] = {
      {R"( a="x>y" b='>' c=d>e)", R::Html, 18, K::Text},
      {R"( a=x"y>z")", R::Html, 6, K::Text},
      {R"( a=x"y>z")", R::Quotes, 9, K::Between},
      {R"("x">)", R::Html, 3, K::Text},
      {R"("x">)", R::Classic, 3, K::Text},
      {R"( t="a\">c">)", R::Classic, 10, K::Text},
      {R"( t="a\">c">)", R::Html, 7, K::Text},
      {R"( t = "long enough to fill a block of sixteen > bytes" x>)", R::Quotes, 55, K::Text},
      {R"( t = "long enough to fill a block of sixteen > bytes" x>)", R::Html, 55, K::Text},
      {R"( t="still open)", R::Html, 14, K::Double},
      {R"( t='still open>>>>>>>>>>>>>>>>>>>)", R::Classic, 33, K::Single},
      {R"( t='still open>>>>>>>>>>>>>>>>>>>)", R::Html, 33, K::Single},
      {R"( x=)", R::Html, 3, K::Equals},
      {R"(/>)", R::Html, 1, K::Text},
  };
  for (const Rest& r : rests) {
    Place fast(K::Name);
    const std::size_t end = place_tag_end(r.bytes.data(), 0, r.bytes.size(), fast, r.reading);
    EXPECT_EQ(end, r.end) << r.bytes;
    // The readings that follow quotes anywhere tell apart only the quoted
    // runs and the end of the tag.
    if (r.reading == R::Html || r.after.is(K::Text) || place_quoted(r.after)) {
      EXPECT_EQ(fast, r.after) << r.bytes;
    } else {
      EXPECT_FALSE(place_quoted(fast) || fast.is(K::Text)) << r.bytes;
    }
    Place slow(K::Name);
    std::size_t k = 0;
    for (; k < r.bytes.size(); ++k) {
      slow = place_step(slow, static_cast<unsigned char>(r.bytes[k]),
                        k > 0 ? static_cast<unsigned char>(r.bytes[k - 1]) : 0, r.reading);
      if (slow.is(K::Text)) break;
    }
    EXPECT_EQ(k, r.end) << r.bytes;
    if (r.after.is(K::Text) || place_quoted(r.after)) {
      EXPECT_EQ(slow, r.after) << r.bytes;
    }
  }
}

}  // namespace
}  // namespace ryn

namespace ryn {
namespace {

// The context of a value carried beside the place over a tag's bytes: the
// attribute's kind as its value begins, each attribute on its own.
TEST(PlaceCarry, TheAttributeOfAValue) {
  const struct {
    std::string_view bytes;  // behind the tag's name
    AttrKind kind;
  } cases[] = {
      {R"( href=")", AttrKind::Url},
      {R"( HREF = ')", AttrKind::Url},
      {R"( onclick=)", AttrKind::Script},
      {R"( title="x" href=")", AttrKind::Url},
      {R"( href="x" title=")", AttrKind::Other},
      {R"( hrefx=")", AttrKind::Other},
      {R"( data-href=")", AttrKind::Other},
      {R"( srcset="a.png 1x, )", AttrKind::Srcset},
      {R"( srcdoc=")", AttrKind::Html},
      {"\n  xlink:href=\"", AttrKind::Url},
      {R"( href="javascript:)", AttrKind::ScriptUrl},
      {R"( href=" JavaScript:f()", AttrKind::ScriptUrl},
  };
  for (const auto& c : cases) {
    ValueContext v;
    unsigned char before = 0;
    const Place at = place_after_carry(Place(PlaceKind::Name), c.bytes, v, before);
    EXPECT_TRUE(place_quoted(at) || at.is(PlaceKind::Equals) || at.is(PlaceKind::Unquoted))
        << c.bytes;
    if (at.is(PlaceKind::Equals)) place_value_begins(v);
    EXPECT_EQ(v.value, c.kind) << c.bytes;
  }
  // A scheme the author wrote is no printed value's.
  ValueContext v;
  unsigned char before = 0;
  place_after_carry(Place(PlaceKind::Name), R"( href="javascript:x)", v, before);
  EXPECT_FALSE(v.url.unsafe);
}

}  // namespace
}  // namespace ryn

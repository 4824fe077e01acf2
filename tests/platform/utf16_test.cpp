/*
 * Converts text between UTF-8, UTF-16 units and UTF-16 bytes, and checks measuring, cutting,
 * comparing and trimming of UTF-8 text by UTF-16 rules. Well-formed text must survive the trip
 * both ways. In conversions, damaged input turns into U+FFFD and never fails, while validation and
 * trimming leave bad bytes as they are.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/utf16.h"

namespace {

using platform::DecodeUtf16;
using platform::EncodeUtf16Le;
using platform::Utf16ToUtf8;
using platform::Utf8ToUtf16;

struct RoundTripCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

const RoundTripCase kRoundTrips[] = {
    {"empty", "", u""},
    {"ascii with line ends", "Hall\n2\r\n", u"Hall\n2\r\n"},
    {"two-byte letters", "\xC5\xBC\xC3\xB3\xC5\x82w", u"\u017C\u00F3\u0142w"},
    {"three-byte letter", "\xE2\x82\xAC", u"\u20AC"},
    {"surrogate pair", "a\xF0\x9F\x98\x80z", u"a\xD83D\xDE00z"},
    {"highest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
};

TEST(Utf16, ConvertsBothWaysAndThroughBytes) {
    for (const RoundTripCase& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
        // The length computed from UTF-8 must agree with the real conversion, a surrogate pair
        // counting as two.
        EXPECT_EQ(platform::Utf16Length(c.utf8), c.utf16.size());
        for (const bool mark : {false, true}) {
            const std::string bytes = platform::Utf8ToUtf16LeBytes(c.utf8, mark);
            // Two bytes a unit, plus two for the mark: "a", a pair and "z" are 4 units, so 8 bytes
            // or 10. Decoding gives the same text either way, as the mark is not part of it.
            EXPECT_EQ(bytes.size(), c.utf16.size() * 2 + (mark ? 2 : 0));
            EXPECT_EQ(platform::Utf16BytesToUtf8(bytes), c.utf8);
        }
    }
}

TEST(Utf16, WritesLittleEndianAfterTheMark) {
    // The literal is split because "A" would otherwise be read as a further digit of the hex
    // escape. The explicit length keeps the zero byte.
    EXPECT_EQ(EncodeUtf16Le(u"A\u20AC", true), std::string("\xFF\xFE" "A\0\xAC\x20", 6));
    EXPECT_EQ(EncodeUtf16Le(u"A", false), std::string("A\0", 2));
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u16string expected;
};

TEST(Utf16, DecodesMarksAndReplacesDamage) {
    // A mark chooses the byte order and is dropped. A lone surrogate or a leftover byte becomes
    // one U+FFFD, and the unit after a lone high surrogate is still read: D83D then "B" gives
    // U+FFFD and "B".
    const DecodeCase cases[] = {
        {"no mark reads little-endian", std::string("A\0B\0", 4), u"AB"},
        {"little-endian mark is skipped", std::string("\xFF\xFE" "A\0", 4), u"A"},
        {"big-endian mark", std::string("\xFE\xFF\0A\x20\xAC", 6), u"A\u20AC"},
        {"only a mark", "\xFF\xFE", u""},
        {"odd trailing byte", std::string("A\0B", 3), u"A\uFFFD"},
        {"single byte", "A", u"\uFFFD"},
        {"lone high surrogate at end", std::string("A\0\x3D\xD8", 4), u"A\uFFFD"},
        {"lone low surrogate", std::string("\x00\xDE" "B\0", 4), u"\uFFFDB"},
        {"high surrogate before a letter", std::string("\x3D\xD8" "B\0", 4), u"\uFFFDB"},
        {"valid pair kept", std::string("\x3D\xD8\x00\xDE", 4), u"\xD83D\xDE00"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf16(c.bytes), c.expected);
    }
}

TEST(Utf16, MalformedUtf8BecomesReplacementCharacters) {
    // A sequence cut short but correct so far, such as E2 82, gives one U+FFFD. Bytes that can
    // never form a character give one each: C0 AF two, ED A0 80 three, F4 90 80 80 four.
    const struct {
        const char* name;
        std::string utf8;
        std::u16string expected;
    } cases[] = {
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"truncated sequence at end", "a\xE2\x82", u"a\uFFFD"},
        {"truncated sequence before ascii", "\xE2\x82z", u"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead byte", "\xFF", u"\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.expected);
        EXPECT_EQ(platform::Utf16Length(c.utf8), c.expected.size());
    }
    // In the other direction a lone surrogate becomes EF BF BD, which is U+FFFD in UTF-8.
    EXPECT_EQ(Utf16ToUtf8(u"a\xD800"), "a\xEF\xBF\xBD");
}

TEST(Utf16, APrefixOfSomeUnitsEndsBetweenCharacters) {
    const struct {
        std::string utf8;
        std::size_t units, bytes;
    } cases[] = {
        {"abc", 5, 3},
        {"abc", 2, 2},
        {"\xE2\x82\xAC\xE2\x82\xAC", 1, 3},           // a three-byte character is one unit
        {"a\xF0\x9F\x98\x80z", 2, 1},                  // the pair does not fit in one
        {"a\xF0\x9F\x98\x80z", 3, 5},
        {"a\x80\x80z", 2, 2},                            // a stray byte counts as one, as its U+FFFD
        {"\xE2\x82z", 1, 2},                            // a truncated sequence, whole
        {"", 0, 0},
    };
    // The result is the byte length of the longest prefix that fits in the given units. For "a", a
    // pair and "z", 2 units leave just "a", 1 byte, while 3 units take the pair too, 1 + 4 = 5
    // bytes.
    for (const auto& c : cases)
        EXPECT_EQ(platform::Utf8PrefixOfUtf16Units(c.utf8, c.units), c.bytes) << c.utf8.size() << " bytes, " << c.units;
}

TEST(Utf16, OrdinalComparisonFollowsCodeUnits) {
    const struct {
        std::string a;
        std::string b;
        int sign;
    } cases[] = {
        {"", "", 0},
        {"abc", "abc", 0},
        {"a", "b", -1},
        {"ab", "a", 1},
        {"B", "a", -1},  // upper case sorts before lower case
        // U+FF5E sorts before U+1F600 by code point, but after its first UTF-16 code unit D83D.
        {"\xEF\xBD\x9E", "\xF0\x9F\x98\x80", 1},
        {"\xF0\x9F\x98\x80", "\xEF\xBD\x9E", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        const int result = platform::CompareOrdinalUtf16(c.a, c.b);
        // Reduces the result to -1, 0 or 1, as just the sign of the comparison is promised.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}

TEST(Utf16, ValidityAndTrimmingKeepBadSequencesAsTheyAre) {
    // White space includes U+3000, U+00A0 and U+202F, and is removed at the ends only. A bad byte
    // is not white space, so trimming stops at it. U+FFFD itself is valid text.
    const struct {
        std::string text;
        bool valid;
        std::string trimmed;
    } cases[] = {
        {"", true, ""},
        {" \t\r\n", true, ""},
        {"\xe3\x80\x80" "Ada\xe3\x80\x80", true, "Ada"},
        {"\xc2\xa0 a b \xe2\x80\xaf", true, "a b"},
        {"\xef\xbf\xbd", true, "\xef\xbf\xbd"},
        {"\xf0\x9f\x98\x80 ", true, "\xf0\x9f\x98\x80"},
        {" bad\xff ", false, "bad\xff"},
        {"\xc3", false, "\xc3"},
        {"\xed\xa0\x80", false, "\xed\xa0\x80"},    // a surrogate
        {"\xf4\x90\x80\x80", false, "\xf4\x90\x80\x80"},  // past U+10FFFF
        {"\xc0\xaf", false, "\xc0\xaf"},          // overlong
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::IsValidUtf8(c.text), c.valid) << c.text;
        EXPECT_EQ(platform::TrimUnicodeWhiteSpace(c.text), c.trimmed) << c.text;
    }
}

}  // namespace

/*
 * Converts between UTF-8 and UTF-16, and measures, cuts, trims and compares UTF-8 text by the
 * rules of UTF-16. Utf8Reader turns bytes into code points, and Utf16UnitReader sits on top of it
 * to split large code points into surrogate pairs; most functions are a loop over one of them. Bad
 * input does not stop a conversion: malformed bytes and lone surrogates become U+FFFD. The readers
 * keep a view of the text, so its storage must outlive them. Leading ASCII is handled separately
 * in some functions, as it needs no decoding.
 */
#include "platform/utf16.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Reads code points from UTF-8; a maximal invalid subsequence yields one U+FFFD.
class Utf8Reader {
public:
    explicit Utf8Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    std::size_t Position() const { return pos_; }

    // Call only while AtEnd is false. It consumes at least one byte even for bad input, which is
    // what lets the loops over this reader end.
    char32_t Next() {
        const auto lead = Byte(pos_++);
        if (lead < 0x80) return lead;
        std::size_t extra = 0;
        char32_t cp = 0;
        // Narrowing the second byte rejects forms that continuation bits alone would let through.
        // E0 followed by less than A0, or F0 by less than 90, would be a longer spelling of a
        // smaller code point.
        unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        // C0 and C1 are left out because they could only spell values below 0x80. They, stray
        // bytes 80 to BF and leads above F4 reach the last branch, which consumes one byte.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            cp = lead & 0x0F;
            if (lead == 0xE0) lo = 0xA0;
            if (lead == 0xED) hi = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            cp = lead & 0x07;
            if (lead == 0xF0) lo = 0x90;
            if (lead == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
        } else {
            return kReplacement;
        }
        for (std::size_t i = 0; i < extra; ++i) {
            if (AtEnd()) return kReplacement;
            const auto next = Byte(pos_);
            const unsigned min = i == 0 ? lo : 0x80;
            const unsigned max = i == 0 ? hi : 0xBF;
            // The offending byte is not consumed, so the next call reads it as a lead: E2 82 41
            // gives U+FFFD and then "A".
            if (next < min || next > max) return kReplacement;
            // Each following byte adds six bits: for E2 82 AC the value goes from 0x2 to 0x82 to
            // 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
            ++pos_;
        }
        return cp;
    }

private:
    unsigned Byte(std::size_t i) const { return static_cast<unsigned char>(text_[i]); }

    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsUnicodeWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Gives the UTF-16 code units of a UTF-8 text one at a time.
class Utf16UnitReader {
public:
    explicit Utf16UnitReader(std::string_view utf8) : reader_(utf8) {}

    // A code point may still owe its second unit after the bytes have run out, so both conditions
    // count.
    bool AtEnd() const { return pending_ == 0 && reader_.AtEnd(); }

    char16_t Next() {
        if (pending_ != 0) {
            const char16_t unit = pending_;
            pending_ = 0;
            return unit;
        }
        const char32_t cp = reader_.Next();
        if (cp < 0x10000) return static_cast<char16_t>(cp);
        // The 20 bits above 0x10000 are split in half: U+1F600 leaves 0xF600, which gives D83D now
        // and DE00 on the next call.
        const char32_t v = cp - 0x10000;
        pending_ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        return static_cast<char16_t>(0xD800 + (v >> 10));
    }

private:
    Utf8Reader reader_;
    // The low surrogate still to be handed out. Zero can mean none, since a low surrogate is at
    // least 0xDC00.
    char16_t pending_ = 0;
};

// The number of leading bytes below 0x80, eight at a time where it can.
std::size_t AsciiPrefixLength(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        // memcpy reads the eight bytes at any alignment.
        std::memcpy(&word, text.data() + i, 8);
        // The mask tests the top bit of all eight bytes at once. The byte loop below then finds
        // the exact position, and also covers a tail shorter than eight bytes.
        if (word & 0x8080808080808080ull) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

// Writes the shortest form: U+00E9 becomes C3 A9. Surrogates are not checked here, so callers must
// replace lone ones beforehand.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Replaces, in place, every surrogate that is not part of a pair.
void ReplaceLoneSurrogates(std::u16string& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A complete pair is stepped over as a whole, so its low half is not taken for a lone one
        // on the next turn.
        if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            ++i;
        } else if (IsHighSurrogate(units[i]) || IsLowSurrogate(units[i])) {
            units[i] = static_cast<char16_t>(kReplacement);
        }
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for the whole result, as each unit comes from at least one byte.
    out.reserve(utf8.size());
    for (Utf16UnitReader reader(utf8); !reader.AtEnd();) out.push_back(reader.Next());
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            const char32_t low = utf16[++i];
            // Reverses the split: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600. The
            // index has already moved past the low half.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    // Each ASCII byte is one unit; the rest is decoded from the first byte that is not ASCII.
    const std::size_t ascii = AsciiPrefixLength(utf8);
    std::size_t count = ascii;
    // A code point from 0x10000 up takes a surrogate pair: "aé😀" counts 1 + 1 + 2 = 4.
    for (Utf8Reader reader(utf8.substr(ascii)); !reader.AtEnd();) count += reader.Next() >= 0x10000 ? 2 : 1;
    return count;
}

// Appends the first units of the text to out and returns how many bytes were read for them. If the
// text is too short the result is npos, and whatever was appended up to then stays in out.
std::size_t CopyUtf16Units(std::string_view utf8, std::size_t units, std::string& out) {
    Utf8Reader reader(utf8);
    for (std::size_t taken = 0; taken < units;) {
        if (reader.AtEnd()) return std::string_view::npos;
        const char32_t cp = reader.Next();
        const std::size_t width = cp >= 0x10000 ? 2 : 1;
        // The limit falls inside a surrogate pair. Two units of "a😀" append "a" and U+FFFD, and
        // the returned position, 5, lies after the whole emoji.
        if (taken + width > units) {
            AppendUtf8(out, kReplacement);
            break;
        }
        AppendUtf8(out, cp);
        taken += width;
    }
    return reader.Position();
}

// Finds the longest prefix that fits, in bytes. Unlike CopyUtf16Units it stops before a pair that
// would be split: two units of "a😀" give 1.
std::size_t Utf8PrefixOfUtf16Units(std::string_view utf8, std::size_t units) {
    if (utf8.size() <= units) return utf8.size();  // no byte gives more than one unit
    Utf8Reader reader(utf8);
    for (std::size_t taken = 0; !reader.AtEnd();) {
        const std::size_t before = reader.Position();
        taken += reader.Next() >= 0x10000 ? 2 : 1;
        if (taken > units) return before;
    }
    return utf8.size();
}

std::string EncodeUtf16Le(std::u16string_view utf16, bool withByteOrderMark) {
    std::string out;
    out.reserve(utf16.size() * 2 + 2);
    if (withByteOrderMark) out.append("\xFF\xFE", 2);
    // Shifts and masks fix the byte order whatever the machine's own is: U+20AC is written as AC
    // 20.
    for (const char16_t unit : utf16) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

std::u16string DecodeUtf16(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    bool bigEndian = false;
    std::size_t start = 0;
    // The mark selects the byte order and is not part of the result. Without one the bytes are
    // read as little-endian.
    if (bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
        start = 2;
    } else if (bytes.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) {
        start = 2;
        bigEndian = true;
    }
    const std::size_t pairs = (bytes.size() - start) / 2;
    std::u16string units;
    units.reserve(pairs + 1);
    for (std::size_t i = 0; i < pairs; ++i) {
        const unsigned first = byte(start + 2 * i);
        const unsigned second = byte(start + 2 * i + 1);
        // After the mark FE FF, the bytes 00 41 give 0x0041; in little-endian order the same unit
        // is 41 00.
        units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    ReplaceLoneSurrogates(units);
    // An odd last byte cannot form a unit and becomes one U+FFFD: 41 00 42 decodes to "A" and
    // U+FFFD.
    if ((bytes.size() - start) % 2 != 0) units.push_back(static_cast<char16_t>(kReplacement));
    return units;
}

void AppendUtf8AsUtf16Le(std::string& out, std::string_view utf8) {
    // A UTF-8 byte never gives more than one UTF-16 unit (four bytes give two).
    const std::size_t start = out.size();
    // Grows to the upper bound so that the loops can write through a plain pointer, which must be
    // taken after this call because resizing may move the storage.
    out.resize(start + 2 * utf8.size());
    char* p = out.data() + start;
    const std::size_t ascii = AsciiPrefixLength(utf8);
    for (std::size_t i = 0; i < ascii; ++i) {
        *p++ = utf8[i];
        *p++ = 0;
    }
    for (Utf16UnitReader reader(utf8.substr(ascii)); !reader.AtEnd();) {
        const char16_t unit = reader.Next();
        *p++ = static_cast<char>(unit & 0xFF);
        *p++ = static_cast<char>(unit >> 8);
    }
    // Cuts off the unused room: "é" is two bytes, so four were set aside, but its single unit
    // fills two.
    out.resize(static_cast<std::size_t>(p - out.data()));
}

std::string Utf8ToUtf16LeBytes(std::string_view utf8, bool withByteOrderMark) {
    std::string out;
    out.reserve(2 * utf8.size() + 2);
    if (withByteOrderMark) out.append("\xFF\xFE", 2);
    AppendUtf8AsUtf16Le(out, utf8);
    return out;
}

std::string Utf16BytesToUtf8(std::string_view bytes) {
    // In one pass, as DecodeUtf16 then Utf16ToUtf8 would read it.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
    bool bigEndian = false;
    std::size_t start = 0;
    if (bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
        start = 2;
    } else if (bytes.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) {
        start = 2;
        bigEndian = true;
    }
    const std::size_t count = (bytes.size() - start) / 2;
    const auto unit = [&](std::size_t i) -> char32_t {
        const unsigned first = byte(start + 2 * i);
        const unsigned second = byte(start + 2 * i + 1);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    std::string out;
    // One byte per unit fits ASCII text, and three more fit the replacement for an odd last byte.
    // Other text makes the string grow.
    out.reserve(count + 3);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t u = unit(i);
        // ASCII is tested first, so the common case skips the surrogate checks.
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
        } else if (IsHighSurrogate(u) && i + 1 < count && IsLowSurrogate(unit(i + 1))) {
            // The low half must lie inside the counted units, which the i + 1 < count test ensures
            // before it is read.
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, IsHighSurrogate(u) || IsLowSurrogate(u) ? kReplacement : u);
        }
    }
    if ((bytes.size() - start) % 2 != 0) AppendUtf8(out, kReplacement);
    return out;
}

bool IsValidUtf8(std::string_view utf8) {
    for (Utf8Reader reader(utf8); !reader.AtEnd();) {
        // Remembered so that the bytes Next consumed can be compared with a properly written
        // U+FFFD. Empty text passes, as the loop does not run.
        const std::size_t start = reader.Position();
        // U+FFFD itself is three bytes; the replacement of a bad sequence is not.
        if (reader.Next() == kReplacement && utf8.substr(start, reader.Position() - start) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

// Returns a view into the given text, so nothing is copied and the result lives only as long as
// that text. Malformed bytes read as U+FFFD, which is not white space, and are kept.
std::string_view TrimUnicodeWhiteSpace(std::string_view utf8) {
    std::size_t begin = std::string_view::npos;
    std::size_t end = 0;
    for (Utf8Reader reader(utf8); !reader.AtEnd();) {
        const std::size_t start = reader.Position();
        if (IsUnicodeWhiteSpace(reader.Next())) continue;
        if (begin == std::string_view::npos) begin = start;
        // Moves on after each visible character, so inner spaces stay: " a b " ends with begin 1
        // and end 4, which gives "a b".
        end = reader.Position();
    }
    // begin is still npos when the text was empty or all white space.
    return begin == std::string_view::npos ? std::string_view() : utf8.substr(begin, end - begin);
}

// Orders by UTF-16 units, which differs from byte order above the surrogates: U+1F600 starts with
// D83D and so sorts before U+FF5E, although its code point is larger.
int CompareOrdinalUtf16(std::string_view a, std::string_view b) {
    Utf16UnitReader left(a);
    Utf16UnitReader right(b);
    while (!left.AtEnd() && !right.AtEnd()) {
        // Held as int so that the difference can be negative; callers should rely on its sign, not
        // its size.
        const int l = left.Next();
        const int r = right.Next();
        if (l != r) return l - r;
    }
    if (left.AtEnd() && right.AtEnd()) return 0;
    // With all shared units equal, the text that ends first sorts first: "ab" comes before "abc".
    return left.AtEnd() ? -1 : 1;
}

}  // namespace platform

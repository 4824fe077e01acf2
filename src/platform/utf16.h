#pragma once
// Conversions between UTF-8 text and UTF-16 code units or UTF-16 byte streams.
// Malformed input never fails: each bad sequence becomes U+FFFD.

#include <string>
#include <string_view>

namespace platform {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Number of UTF-16 code units the UTF-8 text takes, without converting it.
std::size_t Utf16Length(std::string_view utf8);

// Copies the UTF-8 text of the first `units` UTF-16 code units of utf8 to out and returns how many
// bytes of utf8 they take; npos when it holds fewer units. A bad sequence becomes U+FFFD, and so does
// a character that the count cuts in half (its whole bytes are taken).
std::size_t CopyUtf16Units(std::string_view utf8, std::size_t units, std::string& out);

// The length in bytes of the longest start of utf8 that holds at most `units` UTF-16 code units and
// ends between two characters; a bad sequence counts as the one unit its U+FFFD would take.
std::size_t Utf8PrefixOfUtf16Units(std::string_view utf8, std::size_t units);

// UTF-16 little-endian bytes, optionally led by the byte-order mark FF FE.
std::string EncodeUtf16Le(std::u16string_view utf16, bool withByteOrderMark);
// Decodes UTF-16 bytes: little-endian unless a big-endian mark (FE FF) leads; a leading mark is
// skipped. An odd trailing byte and unpaired surrogates become U+FFFD.
std::u16string DecodeUtf16(std::string_view bytes);

// Appends the UTF-16 little-endian bytes of a UTF-8 text, written straight into out.
void AppendUtf8AsUtf16Le(std::string& out, std::string_view utf8);

// Shortcuts for text files: UTF-8 text to UTF-16LE bytes and back.
std::string Utf8ToUtf16LeBytes(std::string_view utf8, bool withByteOrderMark);
std::string Utf16BytesToUtf8(std::string_view bytes);

// True when the text is well-formed UTF-8 (no bad sequence, surrogate or code point past U+10FFFF).
bool IsValidUtf8(std::string_view utf8);
// The text without the white space at either end, as Unicode counts it (tab to carriage return, space,
// U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000); bad sequences
// count as text and are kept as they are.
std::string_view TrimUnicodeWhiteSpace(std::string_view utf8);

// Ordinal comparison by UTF-16 code units (negative, zero or positive), as texts are ordered.
int CompareOrdinalUtf16(std::string_view a, std::string_view b);

}  // namespace platform

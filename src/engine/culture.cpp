/*
 * Writes numbers to text and reads them back through to_chars and from_chars, which ignore the C
 * locale. A culture changes only the separator that is written; parsing takes either one, so a
 * text reads the same under every culture. The formatting overloads meet in AppendGeneralDigits,
 * while ParseFloat first rebuilds its text in the form from_chars expects. The current culture is
 * one shared object that starts as a copy of the invariant one.
 */
#include "engine/culture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Languages that write a comma before the fraction.
constexpr std::array<std::string_view, 22> kCommaLanguages = {
    "bg", "cs", "da", "de", "el", "es", "fi", "fr", "hr", "hu", "id",
    "it", "lt", "nb", "nl", "pl", "pt", "ro", "ru", "sk", "sv", "tr",
};

Culture& CurrentCulture() {
    static Culture current = Culture::Invariant();
    return current;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

// Folds only A to Z, which keeps the comparison independent of the C locale, unlike tolower.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends value with `precision` significant digits, without building any text of its own: the C
// library's %G form (fixed while the exponent is from -4 to below the precision, else scientific with
// at least two exponent digits; trailing zeros dropped), with the culture's separator and "E".
template <typename T>
void AppendGeneralDigits(std::string& out, T value, int precision, char separator) {
    // NaN and the infinities are written here because to_chars would spell them differently; the
    // sign of a NaN is dropped.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    // At 15 digits the longest texts, such as -1.23456789012345e-300, take 22 characters, so the
    // conversion cannot run out of room.
    std::array<char, 64> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, precision);
    for (char* c = buffer.data(); c != result.ptr; ++c) {
        if (*c == '.') *c = separator;
        else if (*c == 'e') *c = 'E';
    }
    out.append(buffer.data(), result.ptr);
}

}  // namespace

Culture::Culture(std::string name, char decimalSeparator)
    : name_(std::move(name)), decimalSeparator_(decimalSeparator) {}

// Only the part before the first "-" or "_" decides: "pt_BR" is looked up as "pt" and gets a
// comma. An unlisted or empty language gets a point, and the full name is kept as given.
Culture Culture::ForName(std::string_view name) {
    const std::string_view language = name.substr(0, name.find_first_of("-_"));
    for (const std::string_view comma : kCommaLanguages) {
        if (EqualsIgnoreCase(language, comma)) return Culture(std::string(name), ',');
    }
    return Culture(std::string(name), '.');
}

const Culture& Culture::Invariant() {
    static const Culture invariant("en-US", '.');
    return invariant;
}

const Culture& Culture::Current() { return CurrentCulture(); }

// Assigns into the shared object, so a reference obtained earlier from Current() shows the new
// culture too.
void Culture::SetCurrent(const Culture& culture) { CurrentCulture() = culture; }

std::string Culture::FormatGeneral(float value) const {
    std::string out;
    AppendGeneral(out, value);
    return out;
}

std::string Culture::FormatGeneral(double value) const {
    std::string out;
    AppendGeneral(out, value);
    return out;
}

// Seven digits hide binary noise, so 0.1f gives "0.1", but do not keep every float apart: 16777216
// becomes "1.677722E+07".
void Culture::AppendGeneral(std::string& out, float value) const { AppendGeneralDigits(out, value, 7, decimalSeparator_); }

void Culture::AppendGeneral(std::string& out, double value) const { AppendGeneralDigits(out, value, 15, decimalSeparator_); }

std::string Culture::FormatInt(std::int64_t value) const { return std::to_string(value); }

bool Culture::ParseFloat(std::string_view text, float& value) const {
    std::string_view rest = Trim(text);
    bool negative = false;
    // The sign is taken off first so that it may also precede the words below, and because
    // from_chars refuses a leading "+".
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (EqualsIgnoreCase(rest, "NaN")) {
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoreCase(rest, "Infinity")) {
        value = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }

    // Digits [separator digits] [e [sign] digits], rebuilt with "." for from_chars.
    std::string normal;
    normal.reserve(rest.size() + 1);
    if (negative) normal.push_back('-');
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    int leadingPower = 0;  // decimal power of the first significant digit, up to the exponent
    bool seenSignificant = false;
    bool seenSeparator = false;
    for (; i < rest.size(); ++i) {
        const char c = rest[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
            normal.push_back(c);
            // leadingPower places the value as 0.d... times ten to that power: "123" gives 3,
            // "0.005" gives -2. Zeros ahead of the first significant digit add nothing before the
            // separator and subtract one each after it.
            if (!seenSeparator && (seenSignificant || c != '0')) ++leadingPower;
            if (seenSeparator && !seenSignificant && c == '0') --leadingPower;
            seenSignificant = seenSignificant || c != '0';
        } else if ((c == '.' || c == ',') && !seenSeparator) {
            // Only one separator is accepted, so there is no digit grouping: "1.234,5" stops at
            // the comma and fails the whole-text check below.
            seenSeparator = true;
            normal.push_back('.');
        } else {
            break;
        }
    }
    // Rejects an empty text, a lone sign or separator, and "e5"; "5." and ".5" get past.
    if (mantissaDigits == 0) return false;
    long long exponent = 0;
    if (i < rest.size() && (rest[i] == 'e' || rest[i] == 'E')) {
        normal.push_back('e');
        ++i;
        bool negativeExponent = false;
        if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) {
            negativeExponent = rest[i] == '-';
            normal.push_back(rest[i]);
            ++i;
        }
        const std::size_t exponentStart = i;
        for (; i < rest.size() && IsDigit(rest[i]); ++i) {
            normal.push_back(rest[i]);
            // Stops growing at six digits, so a very long exponent cannot overflow; only the sign
            // of its sum with leadingPower matters later.
            if (exponent < 100000) exponent = exponent * 10 + (rest[i] - '0');
        }
        if (i == exponentStart) return false;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != rest.size()) return false;

    // Parsed into a local so that value stays untouched on failure.
    float parsed = 0.0f;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), parsed);
    if (result.ptr != normal.data() + normal.size()) return false;
    // from_chars reports both directions with the same error and leaves parsed alone, so the size
    // decides: "1e39" has 1 + 39 = 40, above zero, and becomes infinity; "-1e-60" has 1 - 60 = -59
    // and becomes -0. A mantissa of zeros never counts as too large.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large becomes infinity, too small a zero, each with its sign.
        const bool overflow = seenSignificant && leadingPower + exponent > 0;
        parsed = overflow ? std::numeric_limits<float>::infinity() : 0.0f;
        if (negative) parsed = -parsed;
    } else if (result.ec != std::errc()) {
        return false;
    }
    value = parsed;
    return true;
}

bool Culture::ParseInt(std::string_view text, std::int64_t& value) const {
    std::string_view rest = Trim(text);
    const bool plus = !rest.empty() && rest.front() == '+';
    if (plus) rest.remove_prefix(1);
    // from_chars reads a "-" itself but no "+", so the plus is removed by hand, and "+-5" must be
    // refused here or it would read as -5.
    if (rest.empty() || (plus && rest.front() == '-')) return false;
    std::int64_t parsed = 0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), parsed);
    // A number outside the 64-bit range fails like any malformed text; it is not clamped.
    if (result.ec != std::errc() || result.ptr != rest.data() + rest.size()) return false;
    value = parsed;
    return true;
}

}  // namespace engine

#pragma once
// Number culture: how numbers are written into and read from texts such as save records.
// Locale-independent: nothing here depends on the C locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Culture {
public:
    Culture(std::string name, char decimalSeparator);

    // The culture of a name such as "de-DE"; its decimal separator follows the language.
    static Culture ForName(std::string_view name);
    static const Culture& Invariant();

    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    const std::string& name() const { return name_; }
    char decimalSeparator() const { return decimalSeparator_; }

    // General format: the shorter of fixed and scientific notation at 7 (float) or 15 (double)
    // significant digits, trailing zeros dropped, e.g. "1.5", "1E-05", "1.234568E+07", "-0", "NaN".
    std::string FormatGeneral(float value) const;
    std::string FormatGeneral(double value) const;
    // The same text appended to out.
    void AppendGeneral(std::string& out, float value) const;
    void AppendGeneral(std::string& out, double value) const;
    std::string FormatInt(std::int64_t value) const;

    // Whole-text parses: surrounding white space and a sign are allowed; "." and "," both serve as
    // the decimal separator; "NaN" and "Infinity" are read. Anything else returns false and leaves
    // value untouched.
    bool ParseFloat(std::string_view text, float& value) const;
    bool ParseInt(std::string_view text, std::int64_t& value) const;

private:
    std::string name_;
    char decimalSeparator_;
};

}  // namespace engine

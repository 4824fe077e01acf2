/*
 * Checks how numbers are written and read under different cultures, with tables of values and
 * texts. FormatGeneral chooses between fixed and exponent form and writes the culture's decimal
 * separator, while ParseFloat takes a point or a comma and leaves its output alone when it refuses
 * a text. Most tests use the invariant culture; the current one is state shared by its callers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/culture.h"

namespace {

using engine::Culture;

const Culture& English() { return Culture::Invariant(); }

TEST(CultureFormat, FloatUsesSevenSignificantDigits) {
    const float inf = std::numeric_limits<float>::infinity();
    // Fixed form covers values from 0.0001 up to below 1E+07 after rounding to seven digits.
    // Outside that range the exponent has a sign and at least two digits, and trailing zeros are
    // dropped.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {-1.5f, "-1.5"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {100.0f, "100"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {10000000.0f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.000012345f, "1.2345E-05"},
        {1e-30f, "1E-30"},
        {3.4028235e38f, "3.402823E+38"},
        {1e-9f, "1E-09"},  // stored as 9.99999972E-10: rounding carries into the exponent
        {9.9999997e-5f, "0.0001"},  // rounding carries into the fixed form
        {1.4e-45f, "1.401298E-45"},  // the least float above zero
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(English().FormatGeneral(c.value), c.text);
    }
}

TEST(CultureFormat, DoubleUsesFifteenSignificantDigits) {
    // The same rules with fifteen digits: 123456789012345 just fits the fixed form, while one
    // digit more turns to exponent form and rounds ...3456 to ...346. An exponent of 100 takes
    // three digits.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e-5, "1E-05"},
        {1e100, "1E+100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(English().FormatGeneral(c.value), c.text);
    }
}

TEST(CultureFormat, CommaCulturesWriteACommaAndReadItBack) {
    for (const char* name : {"de-DE", "fr-FR", "ru-RU", "pl-PL"}) {
        SCOPED_TRACE(name);
        const Culture culture = Culture::ForName(name);
        EXPECT_EQ(culture.decimalSeparator(), ',');
        // Only the separator differs between cultures; the digits, the exponent form and the
        // limits between the forms stay the same.
        EXPECT_EQ(culture.FormatGeneral(1.5f), "1,5");
        EXPECT_EQ(culture.FormatGeneral(0.00001f), "1E-05");
        EXPECT_EQ(culture.FormatGeneral(12345678.0f), "1,234568E+07");
        float back = 0.0f;
        ASSERT_TRUE(culture.ParseFloat(culture.FormatGeneral(0.5f), back));
        EXPECT_EQ(back, 0.5f);
    }
    EXPECT_EQ(Culture::ForName("en-GB").decimalSeparator(), '.');
    EXPECT_EQ(Culture::ForName("ja-JP").decimalSeparator(), '.');
}

TEST(CultureFormat, CurrentCultureIsSettable) {
    EXPECT_EQ(Culture::Current().name(), "en-US");
    EXPECT_EQ(Culture::Current().decimalSeparator(), '.');
    Culture::SetCurrent(Culture::ForName("de-DE"));
    EXPECT_EQ(Culture::Current().FormatGeneral(-2.25f), "-2,25");
    // Puts back a culture with a point, since the setting outlasts this test and would change what
    // later callers of Current write.
    Culture::SetCurrent(Culture::Invariant());
    EXPECT_EQ(Culture::Current().FormatGeneral(-2.25f), "-2.25");
}

TEST(CultureFormat, EveryFloatWrittenReadsBackWithinItsDigits) {
    for (const float value : {0.1f, 3.14159265f, -123.456f, 1e-7f, 7.5e12f, 16777216.0f}) {
        float back = 0.0f;
        ASSERT_TRUE(English().ParseFloat(English().FormatGeneral(value), back));
        // Seven digits are not enough for an exact round trip: 16777216 is written as 1.677722E+07
        // and reads back as 16777220. That is off by 4, within the tolerance of about 16.8.
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-6f);
    }
}

TEST(CultureParse, AcceptsNumbersInEitherSeparator) {
    const float inf = std::numeric_limits<float>::infinity();
    // Even the culture with a point accepts a comma. Values too large for a float succeed as
    // infinity and values too small succeed as zero, so neither counts as a failure.
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"0", 0.0f},
        {"1.5", 1.5f},
        {"1,5", 1.5f},
        {"-0,25", -0.25f},
        {"+2", 2.0f},
        {"  42  ", 42.0f},
        {"\t3.5\r\n", 3.5f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1E-05", 1e-5f},
        {"1,234568E+07", 12345680.0f},
        {"2e3", 2000.0f},
        {"9999999", 9999999.0f},
        {"Infinity", inf},
        {"-Infinity", -inf},
        {"1e39", inf},
        {"-1e39", -inf},
        {"1e-50", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from a value that no row expects, so a parse that returned true without storing a
        // result would be noticed.
        float value = -7.0f;
        ASSERT_TRUE(English().ParseFloat(c.text, value));
        EXPECT_EQ(value, c.value);
    }
    float value = 0.0f;
    ASSERT_TRUE(English().ParseFloat("NaN", value));
    // NaN is unequal to itself and -0 compares equal to 0, so neither could be checked by
    // EXPECT_EQ in the table above.
    EXPECT_TRUE(std::isnan(value));
    ASSERT_TRUE(English().ParseFloat("-0", value));
    EXPECT_TRUE(std::signbit(value));
}

TEST(CultureParse, RefusesAnythingElseAndKeepsTheValue) {
    // A second separator is refused, whichever it is, so "1.234,5" is not read with a thousands
    // mark. Blanks may surround a number but not split it, and "Inf" fails although "Infinity" is
    // accepted.
    for (const char* text : {"", "   ", "-", "+", ".", ",", "abc", "1.5x", "1 5", "1.2.3", "1,2,3", "1.234,5",
                             "1e", "1e+", "e5", "--1", "+-1", "0x10", "Inf", "1_000", "1.5f"}) {
        SCOPED_TRACE(text);
        float value = -7.0f;
        EXPECT_FALSE(English().ParseFloat(text, value));
        EXPECT_EQ(value, -7.0f);
    }
}

TEST(CultureParse, IntegersAreWholeTextsWithOptionalSign) {
    // The range ends exactly at the largest 64-bit value: one more is refused rather than clamped,
    // unlike a float that is too large. For refused rows the value column isn't compared.
    const struct {
        const char* text;
        bool ok;
        std::int64_t value;
    } cases[] = {
        {"0", true, 0},
        {" 15 ", true, 15},
        {"-3", true, -3},
        {"+4", true, 4},
        {"9223372036854775807", true, 9223372036854775807LL},
        {"9223372036854775808", false, 0},
        {"", false, 0},
        {"+-1", false, 0},
        {"1.0", false, 0},
        {"12a", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::int64_t value = -99;
        EXPECT_EQ(English().ParseInt(c.text, value), c.ok);
        // On refusal the starting value of -99 must still be there.
        EXPECT_EQ(value, c.ok ? c.value : -99);
    }
    // The least 64-bit value is written as a subtraction because its digits without the sign don't
    // fit a long long literal. Formatting it by negating first would overflow.
    EXPECT_EQ(English().FormatInt(-9223372036854775807LL - 1), "-9223372036854775808");
}

}  // namespace

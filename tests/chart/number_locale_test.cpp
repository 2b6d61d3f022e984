// Numbers in a form description read the same under a locale that writes a decimal comma. The
// toolkit takes the C library's locale from the environment before any form is read, so this
// program runs under de_DE.UTF-8, which the test set-up builds.
#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>

#include "chart_form.h"

namespace {

struct Written {
    std::string text;
    double value;
};

void PrintTo(const Written& written, std::ostream* out)
{
    *out << written.text;
}

class NumberUnderACommaLocale : public testing::TestWithParam<Written> {};

TEST_P(NumberUnderACommaLocale, ReadsWithItsFraction)
{
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "not run under a locale with a decimal comma";
    const Written& written = GetParam();
    const TChartForm form("object ChartForm: TChartForm\n"
                          "  object Chart1: TChart\n"
                          "    LeftAxis.Maximum = 1000\n"
                          "    LeftAxis.Increment = " + written.text + "\n"
                          "  end\n"
                          "end\n");
    EXPECT_EQ(form.Chart1->LeftAxis->Increment, written.value);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberUnderACommaLocale,
                         testing::Values(Written{"2.5", 2.5}, Written{"12.25", 12.25}, Written{"0.125", 0.125},
                                         Written{"1.5e2", 150.0}, Written{"2.5E-1", 0.25}));

}  // namespace

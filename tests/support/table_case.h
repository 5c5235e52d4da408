#pragma once

// Rows of a GoogleTest parameter table are structs whose `what` says the
// case. Bring these in with `using test::PrintTo;` in the test's namespace and
// name the instantiation with test::CaseName{}: test names and failure
// messages then say the case, never the row's raw bytes.

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tamsel::test {

template <typename Row>
concept TableCase = requires(const Row& row)
{
    {
        row.what
        } -> std::convertible_to<std::string_view>;
};

template <TableCase Row> void PrintTo(const Row& row, std::ostream* out)
{
    *out << std::string_view(row.what);
}

// The test name of a row: its `what`, with every character GoogleTest does not
// take in a name made '_'.
struct CaseName {
    template <TableCase Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        std::string name{std::string_view(info.param.what)};
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    }
};

} // namespace tamsel::test

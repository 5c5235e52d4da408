#pragma once

#include <ostream>
#include <string>
#include <vector>

// The PASS/MISS tables the benchmarks print after their runs.
namespace tamsel::bench {

struct ReportRow {
    std::string Check;
    std::string Value;
    std::string Target;
    std::string Result;
    std::string Note;
};

std::string Formatted(const char* format, double value);
std::string Milliseconds(double milliseconds);
std::string Megabytes(double kilobytes);
std::string Verdict(bool passed);

void PrintReport(std::ostream& out, const std::string& title, const std::vector<ReportRow>& rows);

} // namespace tamsel::bench

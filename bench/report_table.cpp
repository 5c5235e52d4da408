/*
 * Formats single values and prints rows as columns of fixed width, with the headings sent through
 * the same row printer so that they line up.
 */
#include "bench/report_table.h"

#include <cstdio>
#include <iomanip>

namespace tamsel::bench {
namespace {

void PrintRow(std::ostream& out, const ReportRow& row)
{
    // A width holds for one field only, and pads but never cuts: a longer text pushes the rest of
    // its row right.
    out << std::left << std::setw(46) << row.Check << std::setw(12) << row.Value << std::setw(12) << row.Target
        << std::setw(7) << row.Result << row.Note << '\n';
}

} // namespace

std::string Formatted(const char* format, double value)
{
    char text[48];
    // The format must take exactly one double; output beyond 47 characters is cut.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Milliseconds(double milliseconds)
{
    return Formatted("%.2f ms", milliseconds);
}

std::string Megabytes(double kilobytes)
{
    return Formatted("%.1f MB", kilobytes / 1024);
}

std::string Verdict(bool passed)
{
    return passed ? "PASS" : "MISS";
}

void PrintReport(std::ostream& out, const std::string& title, const std::vector<ReportRow>& rows)
{
    out << '\n' << title << '\n';
    PrintRow(out, {"Check", "Measured", "Target", "Result", "Note"});
    out << std::string(96, '-') << '\n';
    for (const ReportRow& row : rows)
        PrintRow(out, row);
}

} // namespace tamsel::bench

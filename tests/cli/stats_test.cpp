/*
 * Runs "stats" and compares the whole report with fixed numbers.
 */
#include "lookup_process.h"

#include <gtest/gtest.h>

namespace tamsel::test {
namespace {

TEST(Stats, PrintsLetterCountsTotalAndGenderCounts)
{
    const LookupRun run = RunLookup({"stats"});
    EXPECT_EQ(run.ExitCode, 0);
    // The parts add up: the 26 letters give 44139, and so do 24889 + 17286 + 1963 + 1. A changed
    // entry alters several of these lines.
    EXPECT_EQ(run.Out, "A 5624\nB 2976\nC 3219\nD 2550\nE 2202\nF 1407\nG 1858\nH 1722\nI 866\nJ 1781\nK 2044\n"
                       "L 1946\nM 3259\nN 1408\nO 821\nP 1308\nQ 127\nR 1845\nS 2646\nT 1829\nU 277\nV 714\n"
                       "W 814\nX 55\nY 305\nZ 536\n"
                       "Total 44139\n"
                       "Boy 24889\nGirl 17286\nBoy & Girl 1963\nNone 1\n");
    EXPECT_EQ(run.Err, "");
}

} // namespace
} // namespace tamsel::test

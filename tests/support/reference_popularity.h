#pragma once

// The popularity filter worked out straight from the asset files
// (data/popularity.tsv and data/births.tsv), independently of the program's
// generated tables and decoders: what the search's filter and orders and
// the rising and falling lists must give.

#include "core/popularity_filter.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel::test {

class ReferencePopularity {
public:
    // Reads the two asset files once.
    static const ReferencePopularity& Get();

    struct Record {
        std::string name;
        int firstYear = 0;
        std::vector<long> births; // from firstYear on
        std::map<int, int> ranks; // year to rank
        long BirthsIn(int year) const;
    };

    // The record of a name (letter case aside) for girls ('F') or boys ('M').
    const Record* Find(std::string_view name, char sex) const;
    long AllBirths(int year, char sex) const;

    // The figures of a dictionary entry (its shown name and meaning).
    struct EntryFigures {
        bool hasRecords = false, everRanked = false;
        int rank = 0;     // the best of its sexes in the year, 0 for none
        long births = 0;  // its sexes' together
        double ratio = 0; // the counted share's growth over the span; 0: no trend
    };
    EntryFigures FiguresOf(std::string_view name, std::string_view meaning, int year, int spanStart) const;
    bool Passes(std::string_view name, std::string_view meaning, const PopularityFilter& filter) const;

    // The names of a sex by their change, as the rising and falling lists
    // give them (fastest first), with the change as a ratio.
    std::vector<std::pair<std::string, double>> Changed(int year, char sex, int span, bool rising) const;

private:
    ReferencePopularity();
    std::map<std::string, Record> records_; // by lowered name + sex
    std::map<std::pair<int, char>, long> allBirths_;
    std::vector<std::string> keysInOrder_; // as the file lists them
};

} // namespace tamsel::test

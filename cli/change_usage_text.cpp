/*
 * Holds the --help texts of the two commands that list names by the change of their share of
 * births. The trend rule is spelled out once, under rising, and falling points there. The year
 * range, options and defaults stand in both texts, so a change to one of these must be made twice.
 */
#include "cli/usage_text.h"

namespace tamsel::cli {

// "+245%" in the sample line means a share 3.45 times the earlier one.
const std::string_view kRisingUsage = R"(Usage: tamsel-lookup rising --year YEAR --boy|--girl [--count N] [--span N]

Lists the names of the dictionary whose share of the births of boys or
girls born in the United States rose the most over the N years up to YEAR
(1880 to 2024), the fastest first, one a line with the change of its share:
  name<TAB>+245%

  --count N      how many names, 1 to 1000 (default 20)
  --span N       the years back from YEAR (default 10; at most back to 1880)

The trend rule: the share is a name's births over all births of its sex in
that year. A name is rising when its share in YEAR is at least 1.25 times
(+25%) its share N years before, falling when at most 0.8 times (-20%),
steady in between. Births under 5 (a year without records) count as 5; a
name without births in either year has no trend. Names of equal change
stand in alphabetical order.
)";

// "-67%" means a share of about a third of the earlier one, well under the 0.8 limit.
const std::string_view kFallingUsage = R"(Usage: tamsel-lookup falling --year YEAR --boy|--girl [--count N] [--span N]

Lists the names of the dictionary whose share of the births of boys or
girls born in the United States fell the most over the N years up to YEAR
(1880 to 2024), the fastest first, one a line with the change of its share:
  name<TAB>-67%

  --count N      how many names, 1 to 1000 (default 20)
  --span N       the years back from YEAR (default 10; at most back to 1880)

The trend rule is that of "tamsel-lookup rising --help".
)";

} // namespace tamsel::cli

#pragma once

namespace tamsel::bench::ui {

class ListFillWindow;

// Registers, for every list case, the search alone (the baseline), the
// list model filled through the page, and the filled list painted. Each
// case's three run one after another, under the same machine load.
void RegisterListFillBenchmarks(ListFillWindow& window);

} // namespace tamsel::bench::ui

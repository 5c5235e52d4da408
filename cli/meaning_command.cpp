#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/message.h"

#include "core/name_tables.h"

#include <algorithm>
#include <string>

namespace tamsel::cli {

int RunMeaning(const ParsedArguments& parsed, const Console& console)
{
    const std::string_view name = SingleOperand(parsed.Operands, "NAME");
    const NameEntry* entry = FindEntryOfName(name);
    if (!entry) {
        ReportError(console.Err, Concat({"no entry for ", Quoted(name)}));
        return kExitFailure;
    }
    // The meaning line and the origin line are parted by a carriage return.
    std::string meaning(entry->Meaning);
    std::ranges::replace(meaning, '\r', '\n');
    WriteLine(console.Out, meaning);
    return kExitOk;
}

} // namespace tamsel::cli

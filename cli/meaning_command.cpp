#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/message.h"

#include "core/name_list_encoding.h"
#include "core/name_tables.h"

#include <algorithm>
#include <string>

namespace tamsel::cli {

int RunMeaning(const ParsedArguments& parsed, const Console& console)
{
    const std::string_view typed = SingleOperand(parsed.Operands, "NAME");
    const NameEntry* entry = FindEntryOfName(NameListTextToWindows1252(typed));
    if (!entry) {
        ReportError(console.Err, Concat({"no entry for ", Quoted(typed)}));
        return kExitFailure;
    }
    // The meaning line and the origin line are parted by a carriage return.
    std::string meaning(entry->Meaning);
    std::ranges::replace(meaning, '\r', '\n');
    WriteLine(console.Out, meaning);
    return kExitOk;
}

} // namespace tamsel::cli

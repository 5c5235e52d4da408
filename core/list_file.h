#pragma once

#include "core/text_file.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

// One row of a tab-separated list: its fields in column order.
using ListRow = std::vector<std::u16string>;

// Replaces the file, as WriteFileAtomically does, with UTF-16 little-endian
// text: the byte-order mark FF FE, then each line followed by CR LF.
FileError WriteUtf16LinesCrLf(const std::string& path, std::span<const std::u16string_view> lines);

// Reads the bytes of a list file into rows of exactly `columns` fields.
//
// Bytes that begin with FF FE are UTF-16 little-endian after the mark (an odd
// last byte is ignored); any other bytes are Windows-1252, one character each.
// Each line ended by LF is a row, an empty one too; every CR is dropped, and a
// last line without LF is a row only when something is left of it. A tab ends
// a field except between double quotes, which group a field's text and are
// themselves dropped. A "|" becomes a line break (CR LF) inside the field.
// Fields beyond `columns` are dropped and missing ones are empty.
std::vector<ListRow> LoadListRows(std::string_view bytes, std::size_t columns);

} // namespace tamsel

#pragma once

// The object name of the Save As dialog, fixed by the product, and the names
// Qt gives the file dialog's own name box and type list: the tests find the
// controls by them.
namespace tamsel::ui::save_as_dialog_names {

inline constexpr char kDialog[] = "SaveAs";
inline constexpr char kFileNameBox[] = "fileNameEdit";
inline constexpr char kFileTypeList[] = "fileTypeCombo";

} // namespace tamsel::ui::save_as_dialog_names

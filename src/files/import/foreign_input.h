// What the import says of an input it cannot read as given: a workbook, an
// archive, an Office document or a web page is refused in one line that
// names it and says what to give instead; JSON given as free-form text is
// refused with the keys --columns may name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/base/input_kind.h"
#include "files/base/refusal.h"
#include "files/import/setting_names.h"

namespace prognoz {

// The words of the refusal of an input of `kind`: "an Excel workbook: save
// the sheet as CSV ..."; empty for text and JSON, which are read.
std::string ForeignInputText(InputKind kind);

// The refusal of the input `inputName`, its bytes `bytes`, as free-form
// text: a foreign kind as ForeignInputText names it, and JSON, which is a
// table, with the keys of its objects and the option that chooses among
// them as `names` names it. JSON is told by its name, or by its first byte
// when it is also a table: a text that only starts with `[` is read as
// text. None when the input is read as free-form text.
std::optional<Status> RefuseAsFreeForm(std::string_view inputName,
                                       std::string_view bytes,
                                       const SettingNames& names);

}  // namespace prognoz

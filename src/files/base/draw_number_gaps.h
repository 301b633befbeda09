// Gaps in the draw numbers of a history: draws that are missing between two
// that are there. prognoz checks whatever draws it is given, so a gap is no
// fault, but a history imported from a file that lost some rows shows it
// here; the import and `check` note gaps alike.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "files/base/message_list.h"

namespace prognoz {

// A draw by its number and where its number stands in a file.
struct NumberedDraw {
  std::int32_t drawNumber = 0;
  int line = 0;    // from 1
  int column = 0;  // from 1; 0 when the whole line is meant
};

// The gaps named one by one; the rest are counted in one line.
inline constexpr int MaxNamedGaps = 20;

// Adds a note to `notes` for each gap between two draws that follow each
// other in `draws` with rising numbers more than one apart, placed at the
// later-numbered draw: "draws 2612–2614 are missing". The notes are in
// line order, the first MaxNamedGaps of them named and the rest counted.
// Returns the number of gaps.
int NoteDrawNumberGaps(std::string_view file,
                       std::span<const NumberedDraw> draws, MessageList& notes);

}  // namespace prognoz

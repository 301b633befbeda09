/*
 * Compares each draw with the one before it, collects a gap where the number jumps by more than
 * one, and turns the gaps into notes sorted by line. A gap holds pointers into the caller's draws,
 * so these must stay in place until the notes are added.
 */
#include "files/base/draw_number_gaps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "files/base/translation.h"

namespace prognoz {
namespace {

struct Gap {
  const NumberedDraw* before;
  const NumberedDraw* after;
};

std::string GapNote(const Gap& gap) {
  // Both neighbours are excluded: 2611 and 2613 give 2612 as first and last, so the singular
  // wording is taken.
  const std::int32_t first = gap.before->drawNumber + 1;
  const std::int32_t last = gap.after->drawNumber - 1;
  if (first == last) {
    return Message("note: draw %1$d is missing, between %2$d and %3$d", first,
                   gap.before->drawNumber, gap.after->drawNumber);
  }
  // TRANSLATORS: "draws 2612–2614 are missing, between 2611 and 2615".
  return Message("note: draws %1$d–%2$d are missing, between %3$d and %4$d",
                 first, last, gap.before->drawNumber, gap.after->drawNumber);
}

}  // namespace

int NoteDrawNumberGaps(std::string_view file,
                       std::span<const NumberedDraw> draws,
                       MessageList& notes) {
  std::vector<Gap> gaps;
  // Starting at 1 leaves an empty or single-draw history without gaps; equal or falling numbers
  // make none either.
  for (std::size_t i = 1; i < draws.size(); ++i) {
    if (draws[i].drawNumber > draws[i - 1].drawNumber + 1) {
      gaps.push_back({&draws[i - 1], &draws[i]});
    }
  }
  // Sorted before the cut below, so that the gaps named are the earliest by line.
  std::stable_sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) {
    return a.after->line < b.after->line;
  });
  const auto count = static_cast<int>(gaps.size());
  for (int i = 0; i < count && i < MaxNamedGaps; ++i) {
    const NumberedDraw& after = *gaps[static_cast<std::size_t>(i)].after;
    notes.Add(file, after.line, after.column,
              GapNote(gaps[static_cast<std::size_t>(i)]));
  }
  if (count > MaxNamedGaps) {
    // With 23 gaps, 20 are named and 3 counted here.
    const int rest = count - MaxNamedGaps;
    notes.Add(file, 0, 0,
              PluralMessage("note: %d more gap in the draw numbers, not "
                            "listed",
                            "note: %d more gaps in the draw numbers, not "
                            "listed",
                            rest, rest));
  }
  return count;
}

}  // namespace prognoz

// The companion's prize files: the prizes of each draw, written by
// `prognoz-files draws --prizes-out` from the prize cells of an export, and
// the fixed prize table a player writes by hand; `prognoz-files report
// --prizes` reads either. UTF-8 (a byte order mark taken in stride), cells
// cut by ';' and quoted as in CSV when they are (files/base/table_rows.h),
// LF, CR LF or lone CR line ends, the heading first, empty lines passed
// over:
//   draw;hits;prize  a row per draw and hit class: the prize of one
//                    combination with that many hits in that draw;
//   hits;prize       a row per hit class: the prize of one combination
//                    with that many hits in any draw.
// A prize is an amount as ReadMoneyCell reads it (the import writes
// "2753665" and "1000.50"), or empty when it is not known; 0 is 0.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/base/money_amount.h"
#include "input/tables.h"
#include "platform/status.h"

namespace prognoz {

inline constexpr char DrawPrizesHeading[] = "draw;hits;prize";
inline constexpr char FixedPrizesHeading[] = "hits;prize";

// One row of a prize file of draws.
struct DrawPrize {
  std::int32_t drawNumber = 0;
  int hits = 0;
  std::optional<MinorUnits> prize;  // none: not known
};

// The prize file of `rows`, in their order: the heading, then a row each,
// LF line ends.
std::string DrawPrizesText(std::span<const DrawPrize> rows);

// A prize not known, in ClassPrizes.
inline constexpr MinorUnits PrizeNotKnown = -1;

// The prize of each hit class, entry h for h hits: an amount, 0 for a
// class that pays nothing, or PrizeNotKnown.
using ClassPrizes = std::array<MinorUnits, MaxNumbers + 1>;

// A prize file as read.
struct PrizeTable {
  bool perDraw = false;  // draw;hits;prize, else hits;prize
  ClassPrizes fixed{};   // a fixed table's: a class without a row pays 0
  // A file of draws: each draw with rows, and the line of its first row;
  // a class without a row pays 0 in that draw.
  std::map<std::int32_t, ClassPrizes> draws;
  std::map<std::int32_t, int> lineOf;

  // The prizes of the draw `drawNumber`: the fixed table's, that draw's, or
  // null when a file of draws has no row of it.
  const ClassPrizes* PrizesOf(std::int32_t drawNumber) const;
};

// Reads `text`, the prize file `name` of a lottery that draws
// `numbersPerDraw` numbers, into `table`. Refuses the files, each fault
// placed FILE:LINE:COLUMN (the first 20 lines named, the rest counted),
// for a heading that is neither of the two, a row of other cells than its
// heading's, a hit class outside 0..numbersPerDraw, a draw number outside
// 1..9999, a prize that is no amount, a class given twice (in one draw),
// and a quote never closed or followed by text.
Status ReadPrizeFile(std::string_view name, std::string_view text,
                     int numbersPerDraw, PrizeTable& table);

}  // namespace prognoz

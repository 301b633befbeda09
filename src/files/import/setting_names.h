// The import's settings in its own terms, so that a message can point to
// the setting that would help. The command running the import says how
// each one is spelled on its command line ("--numbers", "K"); the import
// never spells an option itself.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace prognoz {

enum class Setting : unsigned char {
  Columns,          // the cells that hold the numbers
  Delimiter,        // the character between cells
  Numbers,          // the numbers of each draw or combination kept
  Range,            // the lottery's numbers
  SkipFields,       // the integers before the draw number
  AnyOrder,         // draw numbers taken in any order
  DrawNumber,       // the column of the draw numbers
  FirstNumber,      // the number of the oldest draw kept
  NewestFirst,      // rows running from the newest draw down
  Last,             // the newest draws kept
  Date,             // the column of the dates
  DateFormat,       // how dates with slashes read
  SortByDate,       // draws put in date order
  Prize,            // the column of a hit class's prize
  DrawNumberShift,  // what is taken off each draw number
};
inline constexpr std::size_t SettingCount = 15;

// How messages name a setting: the option that gives it ("--numbers") and
// a value of it as a sentence says one ("K", "MDY or DMY").
struct SettingName {
  std::string option;
  std::string value;
};

// The names of the settings, as the command gives them; a setting the
// command has no option for is named by empty words.
class SettingNames {
 public:
  void Set(Setting setting, SettingName name) {
    names_.at(static_cast<std::size_t>(setting)) = std::move(name);
  }
  // "--numbers".
  const std::string& Option(Setting setting) const {
    return names_.at(static_cast<std::size_t>(setting)).option;
  }
  // "K".
  const std::string& Value(Setting setting) const {
    return names_.at(static_cast<std::size_t>(setting)).value;
  }

 private:
  std::array<SettingName, SettingCount> names_;
};

}  // namespace prognoz

// A --columns value taken apart once: the kind of each item, the ends of a
// range of positions, and every cut a name can be read as a range at.
#include "files/import/column_list.h"

#include <gtest/gtest.h>

#include <string>

namespace prognoz {
namespace {

// The items of `text`, one word each: `E` empty, `P:first-last` positions
// (ends as written in brackets), `N:name` with each cut as `|first~last`.
std::string Items(const ColumnList& list) {
  std::string text;
  for (const ColumnItem& item : list.Items()) {
    if (!text.empty()) text += ' ';
    switch (item.kind) {
      case ColumnItem::Kind::Empty:
        text += 'E';
        break;
      case ColumnItem::Kind::Positions:
        text += "P:" + std::to_string(item.first) + '-' +
                std::to_string(item.last) + '[' + item.firstText + ',' +
                item.lastText + ']';
        break;
      case ColumnItem::Kind::Name:
        text += "N:" + item.text;
        for (const NameCut& cut : item.cuts) {
          text += '|' + cut.first + (cut.firstIsDigits ? "#" : "") + '~' +
                  cut.last + (cut.lastIsDigits ? "#" : "");
        }
        break;
    }
  }
  return text;
}

TEST(ColumnList, TakesEachItemApartOnce) {
  const struct {
    const char* text;
    const char* items;
  } cases[] = {
      {"5-24", "P:5-24[5,24]"},
      {" 1 , 3, 5 - 7 ", "P:1-1[1,1] P:3-3[3,3] P:5-7[5,7]"},
      {"8-5", "P:8-5[8,5]"},
      {"0-3", "P:0-3[0,3]"},
      {"99999999", "P:1000000-1000000[99999999,99999999]"},
      {"Nr1-Nr20", "N:Nr1-Nr20|Nr1~Nr20"},
      {"Winning Numbers", "N:Winning Numbers"},
      {"A-B-C", "N:A-B-C|A~B-C|A-B~C"},
      {"Nr1-8", "N:Nr1-8|Nr1~8#"},
      {"-5", "N:-5"},
      {"5-", "N:5-"},
      {"Nr1,,Nr3", "N:Nr1 E N:Nr3"},
      {"", "E"},
      {",", "E E"},
  };
  for (const auto& c : cases) {
    const ColumnList list(c.text);
    EXPECT_EQ(list.Text(), c.text);
    EXPECT_EQ(Items(list), c.items) << c.text;
  }
}

}  // namespace
}  // namespace prognoz

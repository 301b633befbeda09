// Money cells as exports and people write them, and the exact sums of
// amounts in minor units.
#include "files/base/money_amount.h"

#include <gtest/gtest.h>

#include <string>

namespace prognoz {
namespace {

// Runs cell texts through ReadMoneyCell and checks which of three kinds comes back: an amount in
// hundredths, no digits at all, or a refusal with a byte offset and a reason. The later tests take
// such amounts further, through sums and products that give nullopt once they leave the range, and
// back into text. MaxAmount ties the parts together, as the largest cell read, the limit of the
// arithmetic and the longest text written.
TEST(MoneyAmount, ReadsEveryFormOfAnAmount) {
  struct Case {
    const char* text;
    MinorUnits amount;
  };
  // Amounts count hundredths, so "2753665" gives 275366500. The digits after a mark decide its
  // role: "1,5" has one, a decimal, and gives 150, while "1,000" has three and gives 100000. With
  // two different marks the last one starts the decimals: in "1.000,5" the point cuts a group and
  // the comma leaves 5, which makes 1000.50, or 100050.
  const Case cases[] = {
      {"0", 0},
      {"2753665", 275366500},
      {"2 753 665 Ft", 275366500},
      {"2\u00A0753\u00A0665\u00A0Ft", 275366500},  // no-break spaces
      {"2\u2009753\u2009665", 275366500},          // thin spaces
      {"2\u202F753\u202F665", 275366500},          // narrow no-break spaces
      {"1'000'000", 100000000},
      {"1\u2019000\u2019000", 100000000},
      {"1,000", 100000},  // a group, not decimals
      {"1.000", 100000},
      {"1,5", 150},
      {"1.5", 150},
      {"1,50", 150},
      {"1.000,5", 100050},
      {"1,000.5", 100050},
      {"1 000,50 ₽", 100050},
      {"$1,000,000.00", 100000000},
      {"EUR 12.30", 1230},
      {"12.30 EUR", 1230},
      {"12,30€", 1230},
      {"€ 12,30", 1230},
      {"US$ 7", 700},
      {"174 445 Ft", 17444500},
      {"100 руб.", 10000},
      {"1,000円", 100000},  // a code in any script
      {"₪ 50", 5000},
      {"1 000 р.", 100000},
      {"  42  ", 4200},
      {"0,00 Ft", 0},
      {"007", 700},
      {"92233720368547758.07", MaxAmount},
      {"92 233 720 368 547 758,07", MaxAmount},
      // A whole part of 0 starts no group of thousands: three digits after
      // it are decimals, the third 0.
      {"0.500", 50},
      {"0,500", 50},
      {"0.050", 5},
      {"0,000", 0},
      {"00.500", 50},
      {"$0.500", 50},
      {"0,500 Ft", 50},
      {"0.5", 50},
      {"0,05", 5},
      // A first group of 1 to 3 digits other than 0 stays a group.
      {"1.500", 150000},
      {"10,500", 1050000},
      {"100.500", 10050000},
      {"1 000", 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MoneyCell cell = ReadMoneyCell(c.text);
    // The reason is printed if the cell was refused, which tells a wrong refusal from a wrong
    // amount.
    EXPECT_EQ(cell.kind, MoneyCell::Kind::Amount) << cell.fault;
    EXPECT_EQ(cell.amount, c.amount);
  }
}

// The lack of digits is settled before the rules on signs and codes: "-" alone is an empty cell,
// while "-100" is refused as below 0. A reader of cells can thus tell a missing amount from a
// faulty one.
TEST(MoneyAmount, ACellWithoutDigitsHoldsNoAmount) {
  for (const char* text : {"", "   ", "-", "—", "n/a", "Ft", "no winner"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadMoneyCell(text).kind, MoneyCell::Kind::NoDigits);
  }
}

// Offsets count bytes from the start of the cell, leading signs and spaces included: in "USD 100
// Ft" the second code starts at byte 8. Where a digit group is at fault, the offset is that of its
// first digit, so "12.3456" gives 3 and "1000,000" gives 0.
TEST(MoneyAmount, RefusesWhatIsNoAmountAtTheFaultyPlace) {
  struct Case {
    std::string text;
    std::size_t at;  // the byte at fault
    const char* fault;
  };
  // Three cases borrow this text through c_str(), so it has to be declared before them and stay
  // unchanged while they are in use.
  const std::string twoDigits =
      "2 digits after a separator, where a group has three and decimals "
      "one or two";
  // In "1,00,000" the two digits at byte 2 cannot be decimals, as another separator follows them,
  // and are too few for a group. "1.000.00" is blamed at byte 1 instead, the first use of the mark
  // that later has to cut decimals as well.
  const Case cases[] = {
      {"1,00,000", 2, twoDigits.c_str()},   // groups of two
      {"12,34,567", 3, twoDigits.c_str()},  // and three after them
      {"10,00,000.50", 3, twoDigits.c_str()},
      {"1.000.00", 1, "the same mark cuts its digit groups and its decimals"},
      {"1,000,00", 1, "the same mark cuts its digit groups and its decimals"},
      {"1 000.000,5", 5, "its digit groups are cut in two ways"},
      {"$100 €", 5, "it has two currency signs or codes"},
      {"$$100", 0, "it has two currency signs or codes"},
      {"USD 100 Ft", 8, "it has two currency signs or codes"},
      {"EUR USD 100", 4, "it has two currency signs or codes"},
      {"1O0", 1, "a letter or sign between its digits"},
      {"12a34", 2, "a letter or sign between its digits"},
      {"100 Ft 50", 4, "a letter or sign between its digits"},
      {"1/2", 1, "a letter or sign between its digits"},
      // Only ASCII digits are digits: another beside them is no code.
      {"4\uFF19", 1,
       "what stands beside its digits is no currency sign or code"},
      {"5\u00B2", 1,
       "what stands beside its digits is no currency sign or code"},
      {"1\u0669\u0660", 1,
       "what stands beside its digits is no currency sign or code"},
      {"7\xFF", 1, "what stands beside its digits is no currency sign or code"},
      {"1,,000", 2, "two separators in a row"},
      {"1  000", 2, "two separators in a row"},
      {"12.3456", 3,
       "4 digits after a separator, where a group has three and decimals "
       "one or two"},
      {"1000,000", 0,
       "4 digits before a group separator, where a group has three at most"},
      {"-100", 0, "an amount is never below 0"},
      {"$ -5", 2, "an amount is never below 0"},
      {"−5", 0, "an amount is never below 0"},
      {"#5", 0, "what stands beside its digits is no currency sign or code"},
      {"100.", 3, "what stands beside its digits is no currency sign or code"},
      {"5 (rollover)", 2,
       "what stands beside its digits is no currency sign or code"},
      {"0.505", 4,
       "a third decimal that is not 0, where an amount is counted in "
       "hundredths"},
      {"0,001", 4,
       "a third decimal that is not 0, where an amount is counted in "
       "hundredths"},
      {"$ 0.125", 6,
       "a third decimal that is not 0, where an amount is counted in "
       "hundredths"},
      {"0.5000", 2,
       "4 digits after a separator, where a group has three and decimals "
       "one or two"},
      {"12,3456", 3,
       "4 digits after a separator, where a group has three and decimals "
       "one or two"},
      {"0 500", 0,
       "its first digit group is 0, which no amount written in groups "
       "starts with"},
      {"0'500", 0,
       "its first digit group is 0, which no amount written in groups "
       "starts with"},
      {"0,500,000", 0,
       "its first digit group is 0, which no amount written in groups "
       "starts with"},
      {"0.500,00", 0,
       "its first digit group is 0, which no amount written in groups "
       "starts with"},
      {"000 500", 0,
       "its first digit group is 0, which no amount written in groups "
       "starts with"},
      {"92233720368547758.08", 0,
       "more than 92233720368547758.07, the most an amount may be"},
      {"100000000000000000000", 0,
       "more than 92233720368547758.07, the most an amount may be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MoneyCell cell = ReadMoneyCell(c.text);
    // If a cell is accepted by mistake, the amount it was read as is printed.
    EXPECT_EQ(cell.kind, MoneyCell::Kind::Refused) << cell.amount;
    EXPECT_EQ(cell.faultAt, c.at);
    EXPECT_EQ(cell.fault, c.fault);
  }
}

TEST(MoneyAmount, SumsAreExactUpToTheRangeAndRefusedPastIt) {
  // The limit itself is still a valid sum; one hundredth more gives nullopt, not a wrapped number.
  EXPECT_EQ(AmountSum(MaxAmount - 1, 1), MaxAmount);
  EXPECT_EQ(AmountSum(MaxAmount, 1), std::nullopt);
  EXPECT_EQ(AmountSum(MaxAmount, MaxAmount), std::nullopt);
  EXPECT_EQ(AmountSum(-MaxAmount, MaxAmount), 0);
  // The range is symmetric: -MaxAmount is the lowest amount, so negating an amount stays within
  // it.
  EXPECT_EQ(AmountSum(-MaxAmount, -1), std::nullopt);
  // Amounts a double would round: the sum keeps its last cent.
  EXPECT_EQ(AmountSum(9'007'199'254'740'993, 1), 9'007'199'254'740'994);

  EXPECT_EQ(AmountTimes(MaxAmount, 1), MaxAmount);
  // MaxAmount divides by 7 without a remainder, so this product is MaxAmount itself, and the next
  // line, with a factor larger by one, would pass it by 7.
  EXPECT_EQ(AmountTimes(MaxAmount / 7, 7), MaxAmount / 7 * 7);
  EXPECT_EQ(AmountTimes(MaxAmount / 7 + 1, 7), std::nullopt);
  // Dividing by 3 leaves a remainder of 1, so the product is one above the lowest amount.
  EXPECT_EQ(AmountTimes(-(MaxAmount / 3), 3), -(MaxAmount / 3) * 3);
  EXPECT_EQ(AmountTimes(0, 5), 0);
  EXPECT_EQ(AmountTimes(5, 0), 0);
  // 3000 draws, 3000 combinations, a ticket: the largest stakes held.
  const MinorUnits ticket = MaxAmount / 9'000'000;
  // The division rounds down, so the full product still fits. The inner value() would throw if the
  // first step had already left the range.
  EXPECT_EQ(AmountTimes(AmountTimes(ticket, 3000).value(), 3000),
            ticket * 9'000'000);
  // One hundredth more on the ticket passes the first multiplication and fails only in the second,
  // so each step needs its own check.
  EXPECT_EQ(AmountTimes(AmountTimes(ticket + 1, 3000).value(), 3000),
            std::nullopt);
}

// The plain text has two decimals even for whole amounts and groups no thousands. Below one unit
// both zeros are filled in: 5 hundredths become "0.05".
TEST(MoneyAmount, PlainTextsHaveAPointAndTheirDecimals) {
  EXPECT_EQ(PlainAmountText(275366500), "2753665.00");
  EXPECT_EQ(PlainAmountText(100050), "1000.50");
  EXPECT_EQ(PlainAmountText(5), "0.05");
  EXPECT_EQ(PlainAmountText(0), "0.00");
  EXPECT_EQ(PlainAmountText(-177000), "-1770.00");
  EXPECT_EQ(PlainAmountText(MaxAmount), "92233720368547758.07");
  EXPECT_EQ(PlainAmountText(-MaxAmount), "-92233720368547758.07");
  // The short text drops the decimals only when both are 0; 100050 keeps "1000.50" and is not cut
  // to "1000.5".
  EXPECT_EQ(ShortAmountText(275366500), "2753665");
  EXPECT_EQ(ShortAmountText(100050), "1000.50");
  EXPECT_EQ(ShortAmountText(7), "0.07");
  EXPECT_EQ(ShortAmountText(0), "0");
}

}  // namespace
}  // namespace prognoz

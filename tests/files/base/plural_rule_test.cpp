// PluralRule: the Russian rule and others as catalogs state them, C's
// precedence and short-circuits, and every malformed rule falling back to
// English's two forms.
#include "files/base/plural_rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace prognoz {
namespace {

// Builds plural rules from the text a catalog states and asks them which form a count takes.
// FromForms takes the bare nplurals and plural text, FromHeader finds that text in a whole catalog
// header, and both give back a rule that answers even when the text could not be read. So the
// tests look at Parsed() as well as at FormOf(): an unread rule has English's two forms and could
// pass for a read one. The text here is joined from two literals, and the blank that ends the
// first is part of it.
constexpr char RussianForms[] =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
    "(n%100<10 || n%100>=20) ? 1 : 2);";

// 22 ends in 2 and 22 % 100 is 22, at least 20, so it takes form 1. 12 also ends in 2, but 12 %
// 100 is neither below 10 nor at least 20, so it takes form 2. 111 fails the first test because
// 111 % 100 is 11, while 121 leaves 21 and takes form 0.
TEST(PluralRule, RussianFormsOfOneFewAndMany) {
  const PluralRule rule = PluralRule::FromForms(RussianForms);
  ASSERT_TRUE(rule.Parsed());
  EXPECT_EQ(rule.FormCount(), 3);
  struct Case {
    std::uint64_t count;
    int form;  // 0: 1 тираж, 1: 2 тиража, 2: 5 тиражей
  };
  const Case cases[] = {
      {0, 2},   {1, 0},   {2, 1},   {4, 1},    {5, 2},    {11, 2},
      {12, 2},  {14, 2},  {21, 0},  {22, 1},   {25, 2},   {101, 0},
      {111, 2}, {112, 2}, {121, 0}, {1001, 0}, {3000, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rule.FormOf(c.count), c.form) << c.count;
}

TEST(PluralRule, FromTheHeaderLine) {
  // The rule stands between other header fields, so the reader has to find its line by the field's
  // name and stop where the line ends. Taking in X-Generator too would leave text after the last
  // semicolon, which makes a rule malformed.
  const PluralRule rule = PluralRule::FromHeader(
      "Content-Type: text/plain; charset=UTF-8\n"
      "Plural-Forms: " +
      std::string(RussianForms) + "\nX-Generator: none\n");
  ASSERT_TRUE(rule.Parsed());
  EXPECT_EQ(rule.FormOf(22), 1);
  // A header without the field still gives a rule, only an unparsed one, so a caller need not
  // handle a missing rule apart.
  EXPECT_FALSE(PluralRule::FromHeader("Language: ru\n").Parsed());
}

TEST(PluralRule, ExpressionsReadAsC) {
  struct Case {
    const char* expression;
    std::uint64_t count;
    int form;
  };
  // The numbers make a wrong grouping visible. 7 - 3 - 3 is 1 from the left but 7 from the right;
  // n < 2 == 1 with n = 1 is (1 < 2) == 1, thus 1, where 1 < (2 == 1) would be 0; 1 || 0 && 0
  // would be 0 if || bound tighter.
  const Case cases[] = {
      {"n != 1", 1, 0},
      {"n != 1", 7, 1},
      {"n>1", 0, 0},
      {"0", 5, 0},
      {"n==0 ? 0 : n==1 ? 1 : 2", 0, 0},  // ?: groups to the right
      {"n==0 ? 0 : n==1 ? 1 : 2", 1, 1},
      {"n==0 ? 0 : n==1 ? 1 : 2", 9, 2},
      {"1 + 2 * 3 - 6", 0, 1},  // * before + and -
      {"(1 + 2) * 3 - 8", 0, 1},
      {"7 - 3 - 3", 0, 1},  // - to the left
      {"8 / 2 / 2", 0, 2},
      {"n % 3", 5, 2},
      {"!n", 0, 1},
      {"!!n", 4, 1},
      {"n < 2 == 1", 1, 1},  // < before ==
      {"n >= 2 && n <= 4", 3, 1},
      {"n > 4 || n < 2", 3, 0},
      {"1 || 0 && 0", 0, 1},  // && before ||
      {"n-2", 1, 0},          // wraps, unsigned; a form it lacks is 0
  };
  for (const Case& c : cases) {
    // nplurals=3 leaves the forms 0 to 2, so an expression has to come out in that range to be
    // seen as itself; a larger value reads as form 0. With n = 1, n-2 wraps to the largest 64-bit
    // number and so gives 0.
    const PluralRule rule = PluralRule::FromForms(
        "nplurals=3; plural=" + std::string(c.expression) + ";");
    // Stops the test here, because the fallback can give the expected form by chance: unread, "n
    // != 1" would answer 1 for 7 as well.
    ASSERT_TRUE(rule.Parsed()) << c.expression;
    EXPECT_EQ(rule.FormOf(c.count), c.form) << c.expression << " n=" << c.count;
  }
}

TEST(PluralRule, UntakenBranchesAreNotComputed) {
  // A division by zero C would not evaluate is no fault.
  const PluralRule rule =
      PluralRule::FromForms("nplurals=3; plural=n==0 ? 2 : 10/n > 4;");
  // Reading the rule computes nothing, so a division by n is accepted although n can be 0; the
  // fault could arise only when a count is asked for.
  ASSERT_TRUE(rule.Parsed());
  EXPECT_EQ(rule.FormOf(0), 2);
  // 10/1 is 10, above 4, so the comparison gives 1. For n = 5 it is 2, not above 4, which gives 0.
  EXPECT_EQ(rule.FormOf(1), 1);
  EXPECT_EQ(rule.FormOf(5), 0);
  const PluralRule shortCircuits =
      PluralRule::FromForms("nplurals=2; plural=n==0 || 6/n == 2;");
  // n==0 already settles the ||, so 6/0 is not reached. For 3, 6/3 == 2 holds and gives 1; for 2,
  // 6/2 is 3 and gives 0.
  EXPECT_EQ(shortCircuits.FormOf(0), 1);
  EXPECT_EQ(shortCircuits.FormOf(3), 1);
  EXPECT_EQ(shortCircuits.FormOf(2), 0);
}

TEST(PluralRule, ADivisionByZeroFallsBackToEnglishForThatCount) {
  const PluralRule rule = PluralRule::FromForms("nplurals=3; plural=2 % n;");
  ASSERT_TRUE(rule.Parsed());
  // 2 % 0 has no value, so English decides for this count, and 0 takes its plural form, 1. That 1
  // tells this fallback from the one for a form the rule lacks, which gives 0. The rule stays in
  // use for other counts: 2 % 3 is 2.
  EXPECT_EQ(rule.FormOf(0), 1);
  EXPECT_EQ(rule.FormOf(3), 2);
}

TEST(PluralRule, MalformedRulesAreEnglishs) {
  // The texts miss a part, state a form count that is not accepted, or leave the grammar: a single
  // | or & is not an operator here, a lone = is not ==, minus needs a left side, and m is no
  // variable. The long literal would fit in 64 bits and is refused all the same, so the limit for
  // a number is lower than the type's.
  const char* const forms[] = {
      "",
      "nplurals=3;",
      "plural=n != 1;",
      "nplurals=; plural=n != 1;",
      "nplurals=0; plural=0;",
      "nplurals=99; plural=0;",
      "nplurals=x; plural=0;",
      "nplurals=2; plural=;",
      "nplurals=2; plural=n !;",
      "nplurals=2; plural=(n != 1;",
      "nplurals=2; plural=n != 1);",
      "nplurals=2; plural=n ? 1;",
      "nplurals=2; plural=n ? 1 : ;",
      "nplurals=2; plural=n | 1;",
      "nplurals=2; plural=n & 1;",
      "nplurals=2; plural=n = 1;",
      "nplurals=2; plural=m != 1;",
      "nplurals=2; plural=-n;",
      "nplurals=2; plural=1234567890123456789;",
      "nplurals=2; plural=n != 1; extra=1;",
      "nplurals=2 plural=n != 1",
  };
  for (const char* text : forms) {
    const PluralRule rule = PluralRule::FromForms(text);
    EXPECT_FALSE(rule.Parsed()) << text;
    // The count is English's 2 also where the text states 3 or 99: the count stated in a refused
    // text is not kept.
    EXPECT_EQ(rule.FormCount(), 2) << text;
    EXPECT_EQ(rule.FormOf(1), 0) << text;
    EXPECT_EQ(rule.FormOf(2), 1) << text;
  }
}

TEST(PluralRule, DeepNestingIsRefusedNotRecursedInto) {
  // The brackets match, so depth is what refuses this text. A parser that called itself once per
  // bracket without a limit could use up the stack at 100,000 levels and crash instead of
  // reporting.
  const std::string deep =
      std::string(100'000, '(') + "n" + std::string(100'000, ')');
  EXPECT_FALSE(
      PluralRule::FromForms("nplurals=2; plural=" + deep + ";").Parsed());
  // Negations nest without a bracket, so a depth limit that counted brackets alone would miss
  // them.
  const std::string negations = std::string(100'000, '!') + "n";
  EXPECT_FALSE(
      PluralRule::FromForms("nplurals=2; plural=" + negations + ";").Parsed());
  // A moderate nesting is read.
  const std::string some =
      std::string(20, '(') + "n != 1" + std::string(20, ')');
  // Twenty levels have to stay under the limit; otherwise the refusals above could come from a
  // parser that takes no nested brackets.
  EXPECT_TRUE(
      PluralRule::FromForms("nplurals=2; plural=" + some + ";").Parsed());
}

}  // namespace
}  // namespace prognoz

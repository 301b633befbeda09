// The option tables of the companion's commands: a command line taken
// apart by a table's rows, and a help listed from them.
#include "files/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/option_help.h"

namespace prognoz {
namespace {

// A small command: one option of each kind, and its table.
struct Options {
  // Stays 0 until --count is given; as the row accepts 1 to 20, a 0 here can also be read as not
  // given.
  int count = 0;
  std::string file;
  std::vector<std::string> lists;
  std::string choice;
  bool flag = false;
  bool helpAsked = false;

  // The rows point at the fields of this same object, so parsing writes straight into them. Both
  // limits of the target are allowed values: 20 passes, 21 is refused with a message that names
  // the range.
  const OptionRow number{.name = "count",
                         .valueName = "N",
                         .target = NumberTarget{&count, 1, 20},
                         .help = {{{Mode::Both, "how many"}}}};
  // The words beside the pointer end up in the refusal of an empty value: "--output=" gives
  // "--output needs a file name".
  const OptionRow output{.name = "output",
                         .letter = 'o',
                         .valueName = "FILE",
                         .target = TextTarget{&file, "a file name"},
                         .help = {{{Mode::Both, "where to"}}}};
  // The list grows by one entry each time the option is given, in the order of the command line. A
  // value is kept whole, so "a,b" is one entry, not two.
  const OptionRow list{.name = "list",
                       .valueName = "LIST",
                       .target = ListTarget{&lists},
                       .help = {{{Mode::Table, "the cells"}}}};
  // The value name serves twice: the help shows it as ab|cd, and a refusal spells the same text as
  // "ab or cd".
  const OptionRow pick{.name = "pick",
                       .valueName = "ab|cd",
                       .target = ChoiceTarget{[this](std::string_view value) {
                         // Stores the value before judging it, so a refused "ef" stays in choice.
                         // Read the field only after a parse without faults; the false returned
                         // below is what makes the parser refuse.
                         choice = value;
                         return value == "ab" || value == "cd";
                       }},
                       .help = {{{Mode::FreeForm, "which"}}}};
  // An option whose help differs by mode has one entry for each mode and so applies in both. A
  // line break inside a text is kept, and the help indents the line after it to its column.
  const OptionRow on{.name = "on",
                     .target = FlagTarget{&flag},
                     .help = {{{Mode::Table, "in a table,\nso"},
                               {Mode::FreeForm, "in text"}}}};
  const OptionRow help = HelpRow(&helpAsked);

  // The help lists options in this order, and the parser knows only the rows named here, so a new
  // row has to be added to the array and its size raised.
  const OptionRow* const rows[6] = {&number, &output, &list, &pick, &on, &help};

  // Has to be written out, since declaring a copy constructor takes away the implicit default one.
  Options() = default;
  // The rows of a copy would still point at the fields of the object it was copied from, and a
  // parse through the copy would write there. Hence neither copying nor assigning is allowed.
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;
};

// The last value makes a lone dash stand for standard input; a rule that leaves it out keeps "-"
// as the operand's text.
constexpr OperandRule Input{"INPUT", "a file name", true};

// Runs the parser on `words`, the command's name first.
CommandLine Parse(Options& options, std::vector<std::string> words,
                  const OperandRule& rule = Input) {
  // getopt_long works on char*, not const char*, so the words are taken by value and their own
  // storage is handed over. The pointers hold while `words` is neither changed nor gone, which
  // covers the call below.
  std::vector<char*> arguments;
  arguments.reserve(words.size());
  for (std::string& word : words) arguments.push_back(word.data());
  return ParseCommandLine(arguments, options.rows, rule);
}

std::string Error(const CommandLine& line) {
  return MessagesText(line.outcome);
}

TEST(CommandLine, PutsEachValueWhereItsRowSays) {
  Options o;
  // Mixes the ways of giving a value: after an equals sign, joined to the letter, and as the next
  // word. in.txt stands between options and is still the operand, so options may follow it.
  const CommandLine line =
      Parse(o, {"cmd", "--count=7", "-oout.txt", "--list", "a,b", "in.txt",
                "--list", "c", "--pick", "cd", "--on"});
  EXPECT_TRUE(line.outcome.Ok()) << Error(line);
  EXPECT_EQ(o.count, 7);
  EXPECT_EQ(o.file, "out.txt");
  EXPECT_EQ(o.lists, (std::vector<std::string>{"a,b", "c"}));
  EXPECT_EQ(o.choice, "cd");
  EXPECT_TRUE(o.flag);
  EXPECT_FALSE(o.helpAsked);
  EXPECT_EQ(line.operand, "in.txt");
  EXPECT_TRUE(line.Given(o.list));
  EXPECT_FALSE(line.Given(o.help));
  // --count comes first on the command line, yet --on is the answer: FirstGiven goes by the order
  // of the rows it is asked about, not by that of the words.
  EXPECT_EQ(line.FirstGiven({&o.help, &o.on, &o.number}), &o.on);
  // Counts uses, not options: --list is given twice, so five options make six entries.
  EXPECT_EQ(line.given.size(), 6U);
}

TEST(CommandLine, RefusesWhatTheRowsDoNotTake) {
  // getopt_long by itself accepts an unambiguous beginning of a name, so --cou would mean --count;
  // here a name has to be whole. After "--" nothing is an option any more, which makes "-b" the
  // second operand. Two refused values, 0 and then x, give one message, that of the first.
  const struct {
    std::vector<std::string> words;
    std::string error;
  } cases[] = {
      {{"cmd", "--cou", "3"}, "unknown option '--cou'\n"},
      {{"cmd", "--bogus"}, "unknown option '--bogus'\n"},
      {{"cmd", "-x"}, "unknown option '-x'\n"},
      {{"cmd", "--on=1"}, "option '--on' takes no value\n"},
      {{"cmd", "--help=1"}, "unknown option '--help=1'\n"},
      {{"cmd", "-o"}, "option '-o' needs a value\n"},
      {{"cmd", "--count", "21"},
       "--count takes a whole number from 1 to 20, not '21'\n"},
      {{"cmd", "--output="}, "--output needs a file name\n"},
      {{"cmd", "--pick", "ef"}, "--pick takes ab or cd, not 'ef'\n"},
      {{"cmd", "a", "b"}, "one INPUT at most, not 2\n"},
      {{"cmd", "--", "a", "-b"}, "one INPUT at most, not 2\n"},
      {{"cmd", ""}, "INPUT needs a file name\n"},
      // A getopt_long fault comes before a refused value, and that before
      // a fault of the operands.
      {{"cmd", "--count", "0", "a", "b", "--bogus"},
       "unknown option '--bogus'\n"},
      {{"cmd", "a", "b", "--count", "0", "--count", "x"},
       "--count takes a whole number from 1 to 20, not '0'\n"},
  };
  for (const auto& c : cases) {
    // New options for each case, so that values left by a refused command line do not reach the
    // next one.
    Options o;
    const CommandLine line = Parse(o, c.words);
    EXPECT_EQ(line.outcome.Kind(), Fault::CommandLine) << c.error;
    EXPECT_EQ(Error(line), c.error);
  }
}

TEST(CommandLine, HelpIsAskedForUnlessAFaultOfGetoptComesFirst) {
  // The order of the words decides between --help and an unknown option: after --bogus the help is
  // no longer reached, before it the help counts. A refused value or a second operand does not end
  // the reading, so a help option behind them is still seen.
  const struct {
    std::vector<std::string> words;
    bool help;
  } cases[] = {
      {{"cmd", "--count", "x", "-h"}, true},
      {{"cmd", "--help", "--bogus"}, true},
      {{"cmd", "--bogus", "--help"}, false},
      {{"cmd", "a", "b", "--help"}, true},
  };
  for (const auto& c : cases) {
    Options o;
    (void)Parse(o, c.words);
    EXPECT_EQ(o.helpAsked, c.help) << c.words[1];
  }
}

TEST(CommandLine, ADashIsStandardInputOnlyWhereTheRuleSaysSo) {
  Options o;
  // The empty operand means standard input. It cannot be mistaken for an empty argument, since
  // that is refused with a message.
  EXPECT_EQ(Parse(o, {"cmd", "-"}).operand, "");
  EXPECT_EQ(Parse(o, {"cmd", "-"}, {"DIR", "a folder name"}).operand, "-");
  const CommandLine folder = Parse(o, {"cmd", ""}, {"DIR", "a folder name"});
  EXPECT_EQ(Error(folder), "DIR needs a folder name\n");
}

TEST(CommandLine, TellsWhereAnOptionApplies) {
  const Options o;
  EXPECT_TRUE(AppliesIn(o.list, Mode::Table));
  EXPECT_FALSE(AppliesIn(o.list, Mode::FreeForm));
  // `on` applies in both modes through its two entries, `number` through a single entry of
  // Mode::Both, and `list` in one mode because a Table entry is the only one it has.
  EXPECT_TRUE(AppliesIn(o.on, Mode::Table));
  EXPECT_TRUE(AppliesIn(o.on, Mode::FreeForm));
  EXPECT_TRUE(AppliesIn(o.number, Mode::FreeForm));
  // Gives the long name even where the option also has a letter.
  EXPECT_EQ(OptionName(o.output), "--output");
  EXPECT_EQ(ChoicesOf(o.pick), "ab or cd");
}

TEST(OptionHelp, ListsTheRowsOfEachModeUnderItsProse) {
  const Options o;
  constexpr Mode Table[] = {Mode::Table};
  constexpr Mode FreeFormOrBoth[] = {Mode::FreeForm, Mode::Both};
  // A part is prose and the modes whose rows follow it. --on has an entry for either mode and so
  // appears under two parts, with other words in each; the last part names no mode and lists
  // nothing. Below a part the rows keep the order of the table, not that of the modes: --count, of
  // Mode::Both, comes before --pick, of Mode::FreeForm.
  const HelpPart parts[] = {
      {"Table:\n", Table}, {"Text:\n", FreeFormOrBoth}, {"End.\n"}};
  // The longest option, "-o, --output FILE", has 17 characters. With two blanks before it and two
  // after, the help text starts behind 21 characters, and so does a continued line.
  EXPECT_EQ(HelpText(parts, o.rows),
            "Table:\n"
            "  --list LIST        the cells\n"
            "  --on               in a table,\n"
            "                     so\n"
            "Text:\n"
            "  --count N          how many\n"
            "  -o, --output FILE  where to\n"
            "  --pick ab|cd       which\n"
            "  --on               in text\n"
            "  -h, --help         show this help\n"
            "End.\n");
}

TEST(OptionHelp, TheHelpColumnFollowsTheLongestOptionUpToItsLimit) {
  bool help = false;
  const OptionRow helpRow = HelpRow(&help);
  const OptionRow* const narrow[] = {&helpRow};
  constexpr Mode Both[] = {Mode::Both};
  const HelpPart parts[] = {{"", Both}};
  // "-h, --help" has 10 characters, so the text starts behind 14: the column moves left when the
  // options are short.
  EXPECT_EQ(HelpText(parts, narrow), "  -h, --help  show this help\n");

  std::string value;
  const OptionRow longer{.name = "draw-number",
                         .valueName = "COLUMN",
                         .target = TextTarget{&value},
                         .help = {{{Mode::Both, "the column\nof them"}}}};
  const OptionRow* const wide[] = {&longer, &helpRow};
  // "--draw-number COLUMN" has 20 characters and would push the text behind 24. The column stays
  // at 21 instead: the long option's own text follows after two blanks, while its second line and
  // the other rows keep to the column.
  EXPECT_EQ(HelpText(parts, wide),
            "  --draw-number COLUMN  the column\n"
            "                     of them\n"
            "  -h, --help         show this help\n");
}

}  // namespace
}  // namespace prognoz

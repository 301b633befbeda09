// The companion's --help texts.
#pragma once

namespace prognoz {

inline constexpr char CompanionHelp[] =
    R"(Usage: prognoz-files COMMAND [OPTION]... [ARGUMENT]
Prepares the input files of prognoz and checks them for silent traps.

Commands:
  draws     write draw results given as free-form text as Tyraji.txt
  forecast  write forecast combinations given as free-form text as Prognoz.txt
  check     report what prognoz would read from Tyraji.txt and Prognoz.txt
            otherwise than it looks

  -h, --help     show this help
      --version  show the version

'prognoz-files COMMAND --help' describes a command.
Exit status: 0 all well, 1 input refused or findings reported, 2 usage error.
)";

inline constexpr char DrawsHelp[] =
    R"(Usage: prognoz-files draws [OPTION]... [INPUT]
Writes the draw results of INPUT (standard input when absent or -) as
Tyraji.txt, to standard output or the file named by -o.

One draw per line: the draw number, then the drawn numbers. The integers of
a line may be separated by any characters other than digits and the minus
sign ("1234;3;17;22;30;41;48", "1234  3 17 22 30 41 48"); lines without
digits, such as headings and empty lines, are passed over. The draws are
written in ascending order of draw number.

  --numbers K        drawn numbers per draw, 1 to 20
                     (default: as many as the first draw line has)
  --range N          the lottery's numbers run from 1 to N, N at most 99
                     (default: numbers 1 to 99 are accepted and the header
                     gets the largest number drawn)
  --skip-fields S    integers before the draw number on each line, such as
                     the three of a date (default: 0)
  --last COUNT       keep only the COUNT newest draws, 1 to 3000
                     (default: more than 3000 draws are refused)
  -o, --output FILE  write FILE, replacing it only once it is complete
  -h, --help         show this help

Nothing is written when a line is refused: too few or too many numbers, a
number outside 1..N, a number repeated in a draw, a draw number outside
1..9999 or on two lines. Each refused line is named.
)";

inline constexpr char ForecastHelp[] =
    R"(Usage: prognoz-files forecast [OPTION]... [INPUT]
Writes the forecast combinations of INPUT (standard input when absent or -)
as Prognoz.txt, to standard output or the file named by -o.

One combination per line, all with as many numbers as the first, at most 20;
the integers may be separated by any characters other than digits and the
minus sign, and lines without digits are passed over. The combinations keep
their order: the hit listing of prognoz numbers them from 1. prognoz
compares only the first 10 numbers of a combination; longer ones are
written with a warning.

  --range N          the lottery's numbers run from 1 to N, N at most 99
                     (default: 99)
  -o, --output FILE  write FILE, replacing it only once it is complete
  -h, --help         show this help

Nothing is written when a line is refused: another count of numbers than
the first line, a number outside 1..N, a number repeated in a combination,
more than 3000 combinations. Each refused line is named.
)";

inline constexpr char CheckHelp[] =
    R"(Usage: prognoz-files check [DIR]
Reads Tyraji.txt and Prognoz.txt in DIR (default: the current folder) by the
rules of prognoz and reports, each with its place, what prognoz would refuse
(with its failure number, or its message for a header over what it holds)
and what it would take silently although it is most likely a mistake:

  - a number outside 1 to the history's number range, in a draw or a
    combination, and a number repeated within a draw or a combination;
  - a blank between the digits of a number field, and text that runs
    across the end of a field (numbers set one blank apart are cut by
    columns: "   1   3 17 22" is read as 3, 1, 7);
  - text after the last column read, and records beyond the number the
    header announces;
  - a header with no numbers per draw or combination, or a count below 0;
  - draw numbers that do not increase;
  - a missing Rezult.txt, which prognoz needs to exist.

Notes, which leave the exit status as it is, say what the report of
prognoz will show as asterisks: the number of draws checked when more than
999 are, and draw numbers above 999 in the line of the checked range. The
last line sums up the draw and combination records read (the header lines
not counted), the findings and the notes.

  -h, --help  show this help

Exit status: 0 when nothing was found, 1 otherwise, 2 usage error.
)";

}  // namespace prognoz

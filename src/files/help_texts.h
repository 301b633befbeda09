// The companion's --help texts.
#pragma once

namespace prognoz {

// The text starts right after the opening parenthesis, so the output has no empty first line, and
// it ends with a line feed. The command list repeats in brief what the four texts below say in
// full; a new command needs an entry here as well as a text of its own. Status 1 covers both
// refused input and mere findings, so a script cannot tell these apart by the status alone.
inline constexpr char CompanionHelp[] =
    R"(Usage: prognoz-files COMMAND [OPTION]... [ARGUMENT]
Prepares the input files of prognoz, checks them for silent traps and
reports how a forecast fared against chance.

Commands:
  draws     write draw results given as free-form text as Tyraji.txt
  forecast  write forecast combinations given as free-form text as Prognoz.txt
  check     report what prognoz would read from Tyraji.txt and Prognoz.txt
            otherwise than it looks
  report    check the forecast as prognoz does and tell whether it did
            better than chance, as text, a page with charts, JSON and CSV

  -h, --help     show this help
      --version  show the version

'prognoz-files COMMAND --help' describes a command.
Exit status: 0 all well, 1 input refused or findings reported, 2 usage error.
)";

// Any character but a digit or a minus parts integers, so a date such as 05.03.2021 counts as
// three; --skip-fields 3 passes over them and the fourth integer is the draw number. Without
// --range the header gets the largest number drawn: a lottery of 49 whose 49 has not come up yet
// would get 48. The limits 20, 99, 3000 and 9999 are plain text here and do not follow a change of
// any constant. Inside this raw string a quote followed by a parenthesis is harmless, but the
// reverse order would end it.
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

// Combinations keep the order of the input, where draws are sorted, because prognoz refers to them
// by position. A combination of 12 numbers is written whole, yet its last two never count as hits,
// hence the warning. Refusal is all or nothing: one bad line among many leaves no output, while
// every refused line is still named.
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

// The sample line shows why columns matter: cut into cells of two characters after the 1, it
// yields a blank cell, then " 3", " 1" and "7 ", so 17 falls apart into 1 and 7. Its quotes and
// blanks are part of the example, and changing the spacing would make the stated result wrong.
// Faults prognoz refuses and mistakes it swallows share exit status 1.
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

The last line sums up the records read and the findings.

  -h, --help  show this help

Exit status: 0 when nothing was found, 1 otherwise, 2 usage error.
)";

// ROW is a position, not a draw number: --from 5 leaves out the first four rows whatever their
// draw numbers are. Each combination is paired with each checked draw, so 10 combinations and 200
// draws make 2000 pairs to spread over the hit classes. The default page goes into FOLDER, but a
// path given with -o starts from the current folder. For the language the first non-empty variable
// decides: LC_ALL set to English wins over a Russian LANG. Status 0 means the report was written,
// not that the forecast beat chance.
inline constexpr char ReportHelp[] =
    R"(Usage: prognoz-files report [FOLDER] [OPTION]...
Checks the forecast in Prognoz.txt against the draws in Tyraji.txt, both in
FOLDER (default: the current folder), with the hit counter of prognoz, and
tells whether the forecast did better than numbers picked at random.

Both files are read by the rules of prognoz: a file prognoz would refuse is
refused with its failure number, as 'prognoz-files check' reports it.
Rezult.txt is neither needed nor touched. The first 10 numbers of each
combination are compared, as prognoz compares them.

Standard output gets, in UTF-8, the lottery, the checked draws, the forecast
and the chance table: for every hit class the pairs of a combination and a
checked draw with that many hits, beside the count chance alone would give
and their ratio, then the total matches against chance (z, one-sided p) and
whether the forecast beat chance at the 5 % level.

  --from ROW         check the draws from row ROW of Tyraji.txt, counted
                     from 1 as the question of prognoz counts them (not a
                     draw number), to the last (default: 1)
  -o, --output PAGE  write the report page as PAGE (default:
                     prognoz-report.html in FOLDER): one HTML file that
                     needs nothing else, with the chance table, charts of
                     the hits draw by draw, of the hit classes against
                     chance and of how often each number was drawn, the 20
                     best combinations and every hit class above 1
  --json FILE        also write the figures as JSON, for scripts
  --csv FILE         also write one line per checked draw, its draw number
                     and the combinations with 0, 1, ... hits, as CSV
  --lang ru|en       the language of the text and the page (default:
                     Russian when the locale's language is Russian, else
                     English; the locale is named by the first of LC_ALL,
                     LC_MESSAGES and LANG that is set and not empty, else by
                     the system's settings, as on Windows)
  -h, --help         show this help

PAGE and FILE are paths from the current folder, not from FOLDER. Each file
is replaced only once it is complete; a file that cannot be written is
named and left as it was. When Tyraji.txt holds no draw, that is said and
nothing is written.

Chance here means draws picked at random, each independent of the others:
a lottery has no memory, so a forecast that beat chance on past draws says
nothing certain of the next one.

Exit status: 0 report written, 1 input refused or a file not written,
2 usage error.
)";

}  // namespace prognoz

// The companion's --help texts as the program prints them, byte for byte:
// the commands' helps are put together from prose and option rows, and
// these are what they must come to.
#pragma once

namespace prognoz::tests {

// Holds the expected help texts as constants, one for each command and one for the program itself,
// with no logic of its own. They are raw strings, so line breaks, indents and backslashes are part
// of the value, and an editor that rewraps lines or trims blanks changes what is expected. A
// closing bracket directly followed by a double quote would end a text early. Since the texts are
// kept apart from the option rows, a change to a row or its prose has to be made here too. Being
// inline, the arrays are one object however many sources include them.
inline constexpr char CompanionHelp[] =
    R"(Usage: prognoz-files COMMAND [OPTION]... [ARGUMENT]
Prepares the input files of prognoz, checks them for silent traps and
reports how a forecast fared against chance.

Commands:
  draws     write draw results, a table export or free-form text, as
            Tyraji.txt
  forecast  write forecast combinations, a table or free-form text, as
            Prognoz.txt
  check     report what prognoz would read from Tyraji.txt and Prognoz.txt
            otherwise than it looks
  report    check the forecast as prognoz does and tell whether it did
            better than chance, as text, a page with charts, JSON and CSV
  compare   check several forecasts against the same draws and tell which
            did better than chance and than each other, adjusted for how
            many were tested

  -h, --help     show this help
      --version  show the version

'prognoz-files COMMAND --help' describes a command.
Exit status: 0 all well, 1 input refused or findings reported, 2 usage error.
)";

// The options stand in three groups, by whether they apply to a table, to free-form text or to
// both. --numbers is listed twice because its default differs: the first draw sets it in a table,
// most draw lines in free text. Help text starts behind 21 characters; longer options such as
// --draw-number COLUMN run past that, but their continued lines return to it. The limit of S + 21
// integers is the draw number and 20 drawn numbers beyond the skipped ones, so --skip-fields 2
// allows 23. The backslashes ending example lines are printed, since a raw string does not join
// lines.
inline constexpr char DrawsHelp[] =
    R"(Usage: prognoz-files draws [OPTION]... [INPUT]
Writes the draw results of INPUT (standard input when absent or -) as
Tyraji.txt, to standard output or the file named by -o. With --columns
INPUT is read as a table, as result exports come; without it, as free-form
text.

A table: cells cut by ; , tab or | (the one that cuts the first rows into
as many cells, or --delimiter), quoted cells as in CSV (a delimiter or ""
inside quotes is text), a byte order mark, CR LF or a lone CR, empty lines
and empty cells at a row's end taken in stride. The first row is the
heading when --columns names a column or one of its cells is not an
integer. Each row holds one draw per --columns; a chosen cell holds one
number or several between blanks ("11 21 27 36 62 24"); cells not chosen
are not read. Without --draw-number the rows are taken oldest first, and
the draws are numbered 1, 2, ... from the oldest draw of the file, so a
draw keeps its number as the history grows at its newest end.

  --columns LIST     the cells of one draw: heading names or positions
                     from 1, single or as ranges, separated by commas
                     ("Nr1-Nr20", "Num1,Num2,Num3", "5-24"); given again,
                     every row holds one more draw, in option order
  --delimiter C      the character between cells, or 'tab'
                     (default: found in the file)
  --numbers K        keep the first K numbers of each draw, leaving out a
                     bonus or a number of another pool (default: as many as
                     the first draw has)
  --draw-number COLUMN  the column of the draw numbers; the draws are
                     ordered by them
  --first-number N   number the oldest draw kept N (default: the oldest
                     draw of the file is 1)
  --newest-first     the rows run from the newest draw down
  --date LIST        check the order of the rows by their dates, in one
                     column or several read as one date in order, named as
                     for --columns ("Date", "DD,MMM,YYYY", "3-5"): every
                     place where a date goes against the file's order is
                     refused (2025-08-29, 2025-08-29T20:15:00.000,
                     2025.08.29., 29.08.2025 21:00, 09/26/2020, 26/09/2020,
                     20250829, June 12, 1982, 12 Jun 1982, 18-Jun-2022,
                     Sat, 18 Jun 2022, 18 июня 2022 г.)
  --date-format MDY|DMY  dates with slashes read month or day first
                     (default: as the file's dates tell, refused when they
                     tell nothing)
  --sort-by-date     the file is out of order: order the draws by date
  --prizes-out FILE  also write the prizes of every draw written as FILE,
                     a row per draw and --prize: draw;hits;prize, the
                     prize with a point and at most two decimals, empty
                     where it is not known (an empty cell, one without
                     digits, or 0: no winner in that draw)
  --prize H=COLUMN   the column of the prize of H hits, a heading name or
                     a position ("5=Pay_5"); once per class, with one
                     --columns; cells such as "2 753 665 Ft",
                     "$1,000.00" and "1 000,50 ₽" are read

Free-form text: one draw per line, the draw number, then the drawn numbers.
The integers of a line may be separated by any characters other than
digits and letters ("1234;3;17;22;30;41;48", "1234  3 17 22 30 41 48",
"1-2-3-4-5-6", "№1234 3 17"); a minus sign is a sign only where no digit
stands before it. Only the digits 0 to 9 make numbers, and one that a
letter of any script or another digit touches ("1O", "4Z", "49ª", "4²")
is never read as a number: a line whose integers all touch letters ("Nr1
Nr2", a heading) is passed over with a note, and one where only some do
is refused, wherever it stands. A date, with a time of day after it or
not ("12.07.2025", "2025-07-12", "12/07/2025", "12 июля 2025 21:50"), is
no integers wherever it stands: "Тираж № 1234 от 12.07.2025: 3, 17, 22,
28, 35, 41" is draw 1234. Every draw line must hold as many drawn
numbers as most of them hold; a line of another count before the first
draw line that holds words, none of them touching its integers, is a
title, passed over with a note. The text may be UTF-8 (a byte in it that
is no part of a UTF-8 character is refused at its place) or in code page
1251 or 866. The draws are written in ascending order of draw number;
draw numbers that rise in one place and fall in another are refused, as
they are most likely not draw numbers, and gaps are noted.

  --skip-fields S    integers before the draw number on each line, such as
                     a year and a week (default: 0)
  --any-order        take draw numbers that neither rise nor fall
  --numbers K        drawn numbers per draw, 1 to 20
                     (default: as many as most draw lines have)

Both:
  --draw-number-shift S  write each draw number less S, so that draw numbers
                     past 9999 fit, their gaps and order kept (default: 0)
  --range N          the lottery's numbers run from 1 to N, N at most 99
                     (default: numbers 1 to 99 are accepted and the header
                     gets the largest number drawn)
  --last COUNT       keep only the COUNT newest draws, 1 to 3000, after
                     numbering (default: more than 3000 draws are refused)
  -o, --output FILE  write FILE, replacing it only once it is complete
                     (through a link, the file it names); - is standard
                     output
  -q, --quiet        leave out the line that says what was written;
                     refusals, notes and warnings stay
  --lang ru|en       the language of the messages (default: Russian when
                     the locale's language is Russian, else English)
  -h, --help         show this help

Nothing is written when anything is refused: too few or too many numbers, a
number outside 1..N, a number repeated in a draw, a cell that is empty or
not an integer, a row of another count of cells than the heading when
--columns gives positions, a draw number outside 1..9999 (once
--draw-number-shift is taken off) or on two rows with other numbers, a date
that cannot be read or goes against the file's order. Rows of one draw
number with the same numbers and dates, and, with --date, a row with the
numbers and the date of the row before it, are one draw, read once with a
note. The first 20 refused lines are named, the rest counted. With draw
numbers from the file, each gap in them is noted. Once written, one line on
the error output says what: the draws, their numbers, the lottery, the
lines read and passed over.

INPUT is read up to 64 MiB, 1,000,000 lines and 64 KiB in a line, and is
refused as soon as it goes past one of them; UTF-16 and UTF-32 text are
refused. Lines end at LF, CR LF or a lone CR. A free-form line gives up to
S + 21 integers (--skip-fields S: the skipped ones, the draw number and 20
drawn numbers); the others are only counted. -o never names INPUT, by any
name or link, nor the file standard input reads; -o - is standard output.
A symbolic link at FILE is followed and the file it names replaced,
keeping its permissions; a device, a FIFO or a socket is never replaced.

Examples, one for each shape of export:
  Date,Num1,...,Num6,Bonus, quoted dates, oldest first; the newest 3000 of
  all draws, numbered over the whole file:
    prognoz-files draws --columns Num1-Num6 --range 49 --last 3000 \
      -o Tyraji.txt lotto649.csv
  Year;Week;Day;Date;Nr1;...;Nr20, newest first, 10,000 rows:
    prognoz-files draws --columns Nr1-Nr20 --range 80 --newest-first \
      --last 3000 --first-number 1 -o Tyraji.txt keno.csv
  Year;Week;Date, prize columns, Nr1;...;Nr6, newest first:
    prognoz-files draws --columns Nr1-Nr6 --range 45 --newest-first \
      -o Tyraji.txt hatos.csv
  two draws a row, Nr1-Nr7 by machine and Nr1_hand-Nr7_hand by hand:
    prognoz-files draws --columns Nr1-Nr7 --columns Nr1_hand-Nr7_hand \
      --range 35 --newest-first -o Tyraji.txt skandi.csv
  Draw Date,Winning Numbers,Multiplier, "11 21 27 36 62 24" in one cell,
  the last from another pool, rows out of order:
    prognoz-files draws --columns "Winning Numbers" --numbers 5 --range 69 \
      --date "Draw Date" --sort-by-date -o Tyraji.txt powerball.csv
  free-form lines "1234. 01.02.2024 3 17 22 30 41 48":
    prognoz-files draws --range 49 -o Tyraji.txt results.txt
  Year;Week;Date;Nr_of_5;Pay_5;...;Nr1;...;Nr5, newest first, and the
  prizes of each draw beside Tyraji.txt (a prize of "0 Ft" had no winner:
  it is not known):
    prognoz-files draws --columns Nr1-Nr5 --range 90 --newest-first \
      --prizes-out prizes.csv --prize 5=Pay_5 --prize 4=Pay_4 \
      --prize 3=Pay_3 --prize 2=Pay_2 -o Tyraji.txt otos.csv
)";

// The options after the second --numbers have no heading of their own, unlike those of the draws
// command, although --range and -o also go with a table, as the example shows. A free-form line
// gives up to 20 integers here, not 21, as a combination has no draw number. Two limits must not
// be mixed up: a combination may have 20 numbers, but prognoz compares the first 10, so one of 12
// is written with a warning and its last two do not count. Positions matter too, because the hit
// listing numbers combinations from 1 in the order they are written.
inline constexpr char ForecastHelp[] =
    R"(Usage: prognoz-files forecast [OPTION]... [INPUT]
Writes the forecast combinations of INPUT (standard input when absent or -)
as Prognoz.txt, to standard output or the file named by -o. With --columns
INPUT is read as a table, as for 'prognoz-files draws'; without it, as
free-form text.

All combinations have as many numbers as most of them, at most 20, and keep
their order: the hit listing of prognoz numbers them from 1. prognoz
compares only the first 10 numbers of a combination; longer ones are
written with a warning.

A table: each row holds one combination per --columns, in option order;
a chosen cell holds one number or several between blanks.

  --columns LIST     the cells of one combination: heading names or
                     positions from 1, single or as ranges, separated by
                     commas; given again, every row holds one more
  --delimiter C      the character between cells, or 'tab'
                     (default: found in the file)
  --numbers K        keep the first K numbers of each combination
                     (default: as many as the first has)

Free-form text: one combination per line; the integers may be separated by
any characters other than digits and letters. A line whose integers all
touch letters (of any script, or digits other than 0 to 9) is passed over
with a note, one where only some do is refused. A line's label is no
number: the first integer at the line's start before a bracket, a dot or a
colon ("1) 3 11 12 14 41 43", "12.", "3:"), or after a word and before a
colon ("Комбинация 1:", "Билет №3:"), passed over with a note; a date, with
a time of day after it or not ("12.07.2025 21:50"), is passed over too. A
line before the first combination with words in it but none touching its
integers is a title, passed over with a note, when its count is another
than most lines hold or when no combination line has words ("Прогноз 1 2 3
4 5 6").

  --numbers K        numbers per combination, 1 to 20
                     (default: as many as most combination lines have)
  --range N          the lottery's numbers run from 1 to N, N at most 99
                     (default: 99)
  -o, --output FILE  write FILE, replacing it only once it is complete
                     (through a link, the file it names); - is standard
                     output
  -q, --quiet        leave out the line that says what was written;
                     refusals, notes and warnings stay
  --lang ru|en       the language of the messages (default: Russian when
                     the locale's language is Russian, else English)
  -h, --help         show this help

Nothing is written when anything is refused: another count of numbers than
most combinations hold, a number outside 1..N, a number repeated in a
combination, a cell that is empty or not an integer, more than 3000
combinations. The first 20 refused lines are named, the rest counted. Once
written, one line on the error output says what: the combinations, their
numbers, the lines read and passed over.

INPUT is read up to 64 MiB, 1,000,000 lines and 64 KiB in a line, and is
refused as soon as it goes past one of them; UTF-16 and UTF-32 text are
refused. Lines end at LF, CR LF or a lone CR. A free-form line gives up to
20 integers; the others are only counted. -o never names INPUT, by any
name or link, nor the file standard input reads; -o - is standard output.
A symbolic link at FILE is followed and the file it names replaced,
keeping its permissions; a device, a FIFO or a socket is never replaced.

Example: a forecast kept as a table, Name;N1;N2;N3;N4;N5;N6:
    prognoz-files forecast --columns N1-N6 --range 49 -o Prognoz.txt \
      forecast.csv
)";

// The help column is narrower than in the longer texts: "--lang ru|en" has 12 characters, so with
// two blanks on either side the text starts behind 16. The blanks in the quoted record are part of
// its meaning: cut in pairs from column 7, it gives " 3", " 1" and "7 ", which read as 3, 1, 7;
// one blank more or less would make the example wrong. The Russian text below says the same, so a
// change of content here needs its counterpart there. Notes leave the exit status at 0, findings
// make it 1.
inline constexpr char CheckHelp[] =
    R"(Usage: prognoz-files check [OPTION]... [FOLDER]
Reads Tyraji.txt and Prognoz.txt in FOLDER (default: the current folder) by
the rules of prognoz and reports, each with its place, what prognoz would
refuse (with its failure number, or its message for a header over what it
holds) and what it would take silently although it is most likely a mistake:

  - a number outside 1 to the history's number range, in a draw or a
    combination, and a number repeated within a draw or a combination;
  - a blank between the digits of a number field, and text that runs
    across the end of a field (numbers set one blank apart are cut by
    columns: "   1   3 17 22" is read as 3, 1, 7);
  - text after the last column read, and records beyond the number the
    header announces;
  - a header with no numbers per draw or combination, or a count below 0;
  - draw numbers that do not increase;
  - a carriage return without a line feed after it: prognoz ends a record
    only at LF;
  - a missing Rezult.txt, which prognoz needs to exist, and a Rezult.txt
    that is Tyraji.txt or Prognoz.txt through a link, which prognoz reads
    but never writes.

A Tyraji.txt or Prognoz.txt that is a FIFO or a device is named and not
read: prognoz would wait on it, or read it without end.

Notes, which leave the exit status as it is, say what the report of
prognoz will show as asterisks (the number of draws checked when more than
999 are, and draw numbers above 999 in the line of the checked range) and
each gap in the draw numbers. A missing Tyraji.txt or Prognoz.txt is named
with the command that writes it. The last line sums up the draw and
combination records read (the header lines not counted), the findings and
the notes.

  --lang ru|en  the language of the messages (default: Russian when
                the locale's language is Russian, else English)
  -h, --help    show this help

Exit status: 0 when nothing was found, 1 otherwise, 2 usage error.
)";

// The same in Russian, with --lang ru.
inline constexpr char CheckHelpInRussian[] =
    R"(Использование: prognoz-files check [ПАРАМЕТР]… [ПАПКА]
Читает Tyraji.txt и Prognoz.txt в ПАПКЕ (по умолчанию в текущей папке) по
правилам prognoz и сообщает, указывая место, что prognoz отклонит (с номером
ошибки или с его сообщением, если заголовок объявляет больше, чем помещается)
и что он молча примет, хотя скорее всего это ошибка:

  - число вне диапазона от 1 до наибольшего числа истории, в тираже или
    в комбинации, и число, повторённое в тираже или в комбинации;
  - пробел между цифрами числового поля и текст, выходящий за конец поля
    (числа, разделённые одним пробелом, режутся по столбцам:
    "   1   3 17 22" читается как 3, 1, 7);
  - текст после последнего читаемого столбца и записи сверх числа,
    объявленного в заголовке;
  - заголовок без чисел в тираже или в комбинации или с числом меньше 0;
  - номера тиражей, которые не растут;
  - возврат каретки без перевода строки после него: prognoz заканчивает
    запись только на LF;
  - отсутствующий Rezult.txt, который для prognoz должен существовать,
    и Rezult.txt, который через ссылку является Tyraji.txt или Prognoz.txt:
    prognoz его читает, но никогда не записывает.

Tyraji.txt или Prognoz.txt, который является FIFO или устройством, называется
и не читается: prognoz ждал бы на нём или читал бы его без конца.

Примечания, которые не меняют код выхода, говорят, что отчёт prognoz покажет
звёздочками (число проверенных тиражей, если их больше 999, и номера тиражей
больше 999 в строке проверенного диапазона), и о каждом пропуске в номерах
тиражей. Для отсутствующего Tyraji.txt или Prognoz.txt называется команда,
которая его записывает. Последняя строка подводит итог: прочитанные записи
тиражей и комбинаций (без строк заголовка), замечания и примечания.

  --lang ru|en  язык сообщений (по умолчанию русский, если язык
                локали русский, иначе английский)
  -h, --help    показать эту справку

Код выхода: 0, если ничего не найдено, иначе 1; 2 ошибка в командной строке.
)";

// The two prize formats treat a gap differently: a class absent from a fixed table pays nothing,
// while a draw without rows in a per-draw file is not known, and the sums then say "at least".
// Stakes are draws times combinations times the price, so 100 draws of 5 combinations at 2.50 cost
// 1250. The row "0;2" in the KENO example is meant as it stands, a prize for no hits. --from
// counts rows and --from-draw goes by draw numbers, so the two exclude each other. Status 1 also
// covers a file that could not be written.
inline constexpr char ReportHelp[] =
    R"(Usage: prognoz-files report [OPTION]... [FOLDER]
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
and their ratio, then the total matches against chance (the exact one-sided
p, or the saddlepoint's where the exact law is too large, said which, and
the range chance gives 95 % of the time), the rare classes of hits tested
on their own, and whether the forecast beat chance at the 5 % level by one
verdict over all these tests. The wins of the rare classes come first (or
of the highest class a pair reached), with a caution when a combination
holds every number of a checked draw: a forecast written after its draws
shows this.

  --from ROW         check the draws from row ROW of Tyraji.txt, counted
                     from 1 as the question of prognoz counts them (not a
                     draw number), to the last (default: 1)
  --from-draw NUMBER  check the draws from the first row whose draw number
                     is NUMBER or more, to the last (the history need not
                     be in order); not with --from
  -o, --output PAGE  write the report page as PAGE (default:
                     prognoz-report.html in FOLDER): one HTML file that
                     needs nothing else, with the top wins, the chance
                     table and the rare wins, charts of the run against
                     chance, of the hits draw by draw, of the hit classes
                     against chance and of how often each number was
                     drawn, the 20 best combinations and every hit class
                     above 1
  --json FILE        also write the figures as JSON, for scripts
  --csv FILE         also write one line per checked draw, its draw number
                     and the combinations with 0, 1, ... hits, as CSV
  --prizes FILE      also tell what the forecast would have won, by the
                     prizes of FILE: a fixed table, hits;prize, the prize
                     of one combination with that many hits in any draw
                     (a class not in it pays nothing), or the prizes of
                     each draw, draw;hits;prize, as 'prognoz-files draws
                     --prizes-out' writes them (a draw without rows and
                     an empty prize are not known); needs --ticket
  --ticket PRICE     the stake of one combination in one draw, in the
                     unit of the prizes ("1", "2.50", "1 000,50")
  --currency TEXT    shown after every amount ("Ft", "₽"); none is
                     guessed
  --lang ru|en       the language of the text and the page (default:
                     Russian when the locale's language is Russian, else
                     English; the locale is named by the first of LC_ALL,
                     LC_MESSAGES and LANG that is set and not empty, else by
                     the system's settings, as on Windows)
  -q, --quiet        leave out the lines that name the files written; the
                     figures, refusals and notes stay
  -h, --help         show this help

With --prizes FILE and --ticket PRICE the report also tells what the
forecast would have won and cost: the stakes (draws times combinations
times PRICE), the prizes won, the balance and the return, the pairs of
each hit class that won and their prizes, the pairs whose prize is not
known (the sums then say "at least"), the 10 biggest wins and the
combinations that won most, beside what chance pays a forecast of the
same shape: its mean, its median and the range it pays 90 % of the time,
and the chance that it pays as much as was won or more; the page charts
the balance draw by draw. Amounts are summed exactly, in hundredths; JSON
and CSV give them with a point and two decimals.

Examples:
  a KENO forecast of 10 numbers a combination at 1 EUR a draw, by the
  fixed table keno-prizes.txt ("hits;prize", then "10;100000", "9;5000",
  "8;500", "7;50", "6;10", "5;2" and "0;2", a line each):
    prognoz-files report --prizes keno-prizes.txt --ticket 1 --currency EUR
  the prizes of each draw of a 5-of-90 lottery at 300 Ft a draw, written
  from its export by 'prognoz-files draws --prizes-out prizes.csv':
    prognoz-files report --prizes prizes.csv --ticket 300 --currency Ft

PAGE and FILE are paths from the current folder, not from FOLDER. Each file
is replaced only once it is complete (through a symbolic link, the file it
names), keeping its permissions, and a line on the error output names it; a
file that cannot be written is named, with the reason, and left as it was.
A device, a FIFO or a socket is never replaced, and no file written may be
an input or another file written. A PAGE or FILE of - is standard output,
which then gets it instead of the text. When Tyraji.txt holds no draw, or
Prognoz.txt no combination, that is said and nothing is written; when
either is missing, the command that writes it is named. A Tyraji.txt or
Prognoz.txt that is a FIFO or a device is refused unread.

Chance here means draws picked at random, each independent of the others:
a lottery has no memory, so a forecast that beat chance on past draws says
nothing certain of the next one.

Exit status: 0 report written, 1 input refused or a file not written,
2 usage error.
)";

inline constexpr char CompareHelp[] =
    R"(Usage: prognoz-files compare [OPTION]... FORECAST...
Checks 2 to 20 forecasts against the same draws with the hit counter of
prognoz, tells of each whether it did better than numbers picked at random,
and of each pair whether one did better than the other, with the verdicts
adjusted for how many were tested.

Each FORECAST is a file in the Prognoz.txt format or a folder holding
Prognoz.txt. An argument that names an existing file or folder is that
forecast, whatever characters its name holds; otherwise NAME=PATH gives the
forecast at PATH the name NAME (letters, digits, _ and -). Without a name a
forecast is called by its file's name less its extension, or by its
folder's name; two forecasts of one name are refused: name them apart with
NAME=PATH. The draws are read from --history. Every file is read by the
rules of prognoz: a file prognoz would refuse is refused with its failure
number, as 'prognoz-files check' reports it, and nothing is written.

Each forecast is judged exactly as 'prognoz-files report' judges it alone,
over its own checked draws: its total matches against chance and its rare
wins, in one verdict with its p. With several forecasts one of them can
look better than chance by luck alone (of 20 forecasts that are no better
than random numbers, one passes a test at the 5 % level on average), so
the p are adjusted by Holm's step-down over the forecasts: a forecast did
better than chance only when its adjusted p is below 0.05.

Each pair is compared over the draws both checked by the difference of
their matches per compared number and draw, so that forecasts of any size
and shape compare fairly; its two-sided p is the chance that random draws
give a difference as far from 0, exact where the law can be convolved,
else the saddlepoint's (said which), adjusted by Holm's step-down over the
pairs. The same forecast given twice differs with p = 1.

Standard output gets, in UTF-8, the lottery, the history, a caution for a
forecast that holds a checked draw, the table of the forecasts (their
sizes, checked draws, observed / expected matches with chance's 95 % range,
p, adjusted p and verdict), their rare wins and the table of the pairs.

  --history PATH     the draws: a Tyraji.txt, or a folder holding one
                     (default: Tyraji.txt in the current folder)
  --from ROW         check every forecast against the draws from row ROW
                     of the history, counted from 1 as the question of
                     prognoz counts them (not a draw number), to the last
                     (default: 1)
  --from-draw NUMBER  check every forecast from the first row whose draw
                     number is NUMBER or more (not with --from); given as
                     NAME=NUMBER, once a forecast at most, it checks the
                     forecast NAME alone so, as a forecast written after
                     some draws is checked only against the draws after it
  -o, --output PAGE  write the page as PAGE (default: prognoz-compare.html
                     beside the history): one HTML file that needs nothing
                     else, with the verdicts, the pairs as a matrix and a
                     list, and a chart of every forecast's matches against
                     chance
  --json FILE        also write the figures as JSON, for scripts
  --csv FILE         also write one line per forecast, its verdict's
                     figures, as CSV
  --lang ru|en       the language of the text and the page (default:
                     Russian when the locale's language is Russian, else
                     English)
  -q, --quiet        leave out the lines that name the files written; the
                     figures, refusals and notes stay
  -h, --help         show this help

PAGE and FILE are paths from the current folder. Each file is replaced only
once it is complete (through a symbolic link, the file it names), keeping
its permissions, and a line on the error output names it; a file that
cannot be written is named, with the reason, and left as it was. A device,
a FIFO or a socket is never replaced, and no file written may be an input
or another file written. A PAGE or FILE of - is standard output, which then
gets it instead of the text. When Tyraji.txt holds no draw, that is said
and nothing is written; a forecast that holds no combination is refused.

Chance here means draws picked at random, each independent of the others:
a lottery has no memory, so a forecast that beat chance on past draws says
nothing certain of the next one.

Examples:
  three forecasts kept as folders, each with its Prognoz.txt:
    prognoz-files compare --history Tyraji.txt hot cold wheel
  two files, one written after draw 3500 and checked only after it:
    prognoz-files compare --from-draw late=3501 early=a.txt late=b.txt

Exit status: 0 comparison written, 1 input refused or a file not written,
2 usage error.
)";

}  // namespace prognoz::tests

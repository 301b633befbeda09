// Every text of the built prognoz-files in the language chosen: each
// command's help, usage errors, refused imports, the file check's findings
// and notes and the report's text, with --lang ru, under a Russian LANG and
// under LANG=C. The Russian must hold no English of the catalog's messages,
// the English no Cyrillic but in the input it quotes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_runner.h"

namespace prognoz {
namespace {

using tests::CompanionCommand;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::ScratchFolder;

// The text of one quoted PO string: "a \"b\"\n" -> a "b" and a line feed.
std::string Unquoted(const std::string& line) {
  std::string text;
  const std::size_t open = line.find('"');
  const std::size_t close = line.rfind('"');
  for (std::size_t i = open + 1; i < close; ++i) {
    if (line[i] == '\\' && i + 1 < close) {
      ++i;
      text += line[i] == 'n' ? '\n' : line[i] == 't' ? '\t' : line[i];
    } else {
      text += line[i];
    }
  }
  return text;
}

// Every msgid and msgid_plural of the template, the English of the catalog.
std::vector<std::string> EnglishMessages() {
  std::ifstream template_(PROGNOZ_SOURCE_DIR "/po/prognoz-files.pot");
  std::vector<std::string> messages;
  bool inMessage = false;
  std::string line;
  while (std::getline(template_, line)) {
    if (line.starts_with("msgid ") || line.starts_with("msgid_plural ")) {
      messages.push_back(Unquoted(line));
      inMessage = true;
    } else if (inMessage && line.starts_with("\"")) {
      messages.back() += Unquoted(line);
    } else {
      inMessage = false;
    }
  }
  return messages;
}

bool IsProseWord(const std::string& token) {
  return token.size() >= 2 && std::ranges::all_of(token, [](const char c) {
           return c >= 'a' && c <= 'z';
         });
}

// `text` with a "|" in place of each placeholder (%s, %2$d, %%), which
// parts the words around it.
std::string WithoutPlaceholders(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%' || i + 1 == text.size()) {
      plain += text[i];
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) != 0 ||
            text[end] == '$'))
      ++end;
    plain += " | ";
    i = end;
  }
  return plain;
}

// The pairs of lowercase English words that stand side by side in `text`,
// "is not", "draw number": option names, file names, placeholders and
// punctuation end a pair.
std::set<std::string> WordPairs(const std::string& text) {
  std::set<std::string> pairs;
  std::istringstream words(WithoutPlaceholders(text));
  std::string previous;
  std::string token;
  while (words >> token) {
    const bool opens = token.front() == '(' || token.front() == '"';
    const bool closes =
        std::string(",.;:)\"").find(token.back()) != std::string::npos;
    std::string word = token;
    if (opens) word.erase(0, 1);
    if (closes && !word.empty()) word.pop_back();
    const bool prose = IsProseWord(word);
    if (prose && !opens && !previous.empty())
      pairs.insert(std::string(previous).append(" ").append(word));
    previous = prose && !closes ? word : "";
  }
  return pairs;
}

// The English word pairs of every message of the catalog.
const std::set<std::string>& CatalogPairs() {
  static const std::set<std::string> pairs = [] {
    std::set<std::string> all;
    for (const std::string& message : EnglishMessages()) {
      const std::set<std::string> some = WordPairs(message);
      all.insert(some.begin(), some.end());
    }
    return all;
  }();
  return pairs;
}

bool HasCyrillic(const std::string& text) {
  // Cyrillic letters are U+0400..U+04FF: UTF-8 lead bytes 0xD0..0xD3.
  return std::ranges::any_of(text, [](const char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xD0 && byte <= 0xD3;
  });
}

// `text` without what stands between double quotes and without `input`, the
// text an English message may quote as it was read.
std::string WithoutQuotedInput(std::string text, const std::string& input) {
  if (!input.empty())
    for (std::size_t at; (at = text.find(input)) != std::string::npos;)
      text.erase(at, input.size());
  std::string outside;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c != '"') outside += c;
  }
  return outside;
}

// The files of the cases.
const char* const BadNumber = "1;3;17;22;30;41;50\n2;5;9;11;26;33;47\n";
const char* const CyrillicCell = "N1;N2;N3\n1;2;3\n4;семь;6\n";
const char* const OutOfOrder =
    "Date;N1;N2;N3\n"
    "2024-01-01;1;2;3\n"
    "2024-01-02;4;5;6\n"
    "2024-01-05;7;8;9\n"
    "2024-01-03;1;5;9\n"
    "2024-01-06;2;6;7\n";
// Draw numbers 1, 3, 3: a gap (a note), a number that does not increase and
// no Rezult.txt (findings).
const char* const HistoryWithFaults =
    " 6 49   3\r\n"
    "   1   31722304148\r\n"
    "   3   5 911263347\r\n"
    "   3   5 911263347\r\n";
const char* const History =
    " 6 49   3\r\n"
    "   1   31722304148\r\n"
    "   2   5 911263347\r\n"
    "   3   1 2 3 4 5 6\r\n";
const char* const Forecast =
    " 6  0   2\r\n"
    " 1  7 13 25 38 44\r\n"
    " 3 17 22 30 41 48\r\n";

struct WordsCase {
  const char* what;
  const char* arguments;
  int exitStatus;
  std::vector<std::pair<const char*, const char*>> files;
  const char* quotedInput = "";  // Cyrillic the English output quotes
};

const std::vector<WordsCase>& WordsCases() {
  static const std::vector<WordsCase> cases = {
      {"the program's help", "--help", 0, {}},
      {"draws' help", "draws --help", 0, {}, "18 июня 2022 г."},
      {"forecast's help", "forecast --help", 0, {}},
      {"check's help", "check --help", 0, {}},
      {"report's help", "report --help", 0, {}},
      {"a value out of range", "draws --range x", 2, {}},
      {"an unknown option", "forecast --frobnicate", 2, {}},
      {"options that do not go together",
       "report --from 1 --from-draw 2",
       2,
       {}},
      {"a refused free-form import",
       "draws --range 49 bad.txt",
       1,
       {{"bad.txt", BadNumber}}},
      {"a refused table import quoting a cell",
       "draws --columns N1-N3 --range 9 cells.csv",
       1,
       {{"cells.csv", CyrillicCell}}},
      {"a refused date order",
       "draws --columns N1-N3 --date Date --range 9 order.csv",
       1,
       {{"order.csv", OutOfOrder}}},
      {"check with findings and notes",
       "check",
       1,
       {{"Tyraji.txt", HistoryWithFaults}, {"Prognoz.txt", Forecast}}},
      {"report's summary",
       "report -o page.html",
       0,
       {{"Tyraji.txt", History}, {"Prognoz.txt", Forecast}}},
  };
  return cases;
}

struct Speaker {
  const char* environment;
  const char* lang;  // added to the arguments
  bool russian;
};

constexpr Speaker Speakers[] = {
    {"env LC_ALL=C.UTF-8", " --lang ru", true},
    {"env -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8", "", true},
    {"env -u LC_ALL -u LC_MESSAGES LANG=C", "", false},
};

RunResult RunCase(const WordsCase& c, const Speaker& speaker) {
  ScratchFolder folder;
  for (const auto& [name, bytes] : c.files) folder.Write(name, bytes);
  RunOptions options;
  options.command = std::string(speaker.environment) + " " +
                    CompanionCommand() + " " + c.arguments + speaker.lang;
  return RunProgramIn(folder, options);
}

// Russian that holds no English word pair of the catalog.
void ExpectRussian(const std::string& text) {
  EXPECT_TRUE(HasCyrillic(text)) << text;
  for (const std::string& pair : WordPairs(text))
    EXPECT_EQ(CatalogPairs().count(pair), 0u)
        << "English \"" << pair << "\" in\n"
        << text;
}

// English without Cyrillic but in `quotedInput` and in double quotes, and
// with the catalog's words, so that the check of the Russian has teeth.
void ExpectEnglish(const std::string& text, const char* quotedInput) {
  EXPECT_FALSE(HasCyrillic(WithoutQuotedInput(text, quotedInput))) << text;
  std::size_t known = 0;
  for (const std::string& pair : WordPairs(text))
    known += CatalogPairs().count(pair);
  EXPECT_GT(known, 0u) << text;
}

// Runs case `c` as `speaker` asks and checks its language.
void ExpectSpoken(const WordsCase& c, const Speaker& speaker) {
  SCOPED_TRACE(std::string(c.what) + ", " + speaker.environment + speaker.lang);
  const RunResult run = RunCase(c, speaker);
  EXPECT_EQ(run.exitStatus, c.exitStatus);
  const std::string text = run.standardOutput + run.errorOutput;
  ASSERT_FALSE(text.empty());
  if (speaker.russian) {
    ExpectRussian(text);
  } else {
    ExpectEnglish(text, c.quotedInput);
  }
}

TEST(CompanionWords, EveryTextIsInTheLanguageChosen) {
  ASSERT_GT(CatalogPairs().size(), 500u) << "the template was not read";
  for (const WordsCase& c : WordsCases())
    for (const Speaker& speaker : Speakers) ExpectSpoken(c, speaker);
}

// The exact Russian of a few, in both ways of asking for it.
TEST(CompanionWords, RussianAsWritten) {
  struct Exact {
    std::size_t caseIndex;
    std::string errors;
    std::string outputStart;  // the first lines of the standard output
  };
  const Exact exact[] = {
      {5,
       "prognoz-files draws: --range принимает целое число от 1 до 99, а не "
       "«x»\n"
       "Подробнее: «prognoz-files draws --help».\n",
       ""},
      {10,
       "order.csv:5:1: дата \"2024-01-03\" раньше, чем \"2024-01-05\" в "
       "строке 4 перед ней; даты файла идут от старых к новым\n"
       "order.csv: файл похож на куски, склеенные в разном порядке, а не на "
       "опечатку в одной строке: --sort-by-date упорядочивает его тиражи по "
       "датам\n"
       "prognoz-files draws: ничего не записано\n",
       ""},
      {11, "",
       "Tyraji.txt:4:1: номер тиража 3 не больше предыдущего (в строке 3 "
       "стоит 3)\n"
       "Rezult.txt: prognoz не запустится: run-time error F6416, файл не "
       "найден; файл отчёта должен существовать, хотя бы пустой\n"
       "Tyraji.txt:3:1: примечание: нет тиража 2, между 1 и 3\n"
       "prognoz-files check: прочитано 3 записи тиражей из Tyraji.txt и 2 "
       "записи комбинаций из Prognoz.txt; 2 замечания, 1 примечание\n"},
      {12, "prognoz-files report: записано в page.html\n",
       "Лотерея: 6 из 49\n"
       "Проверенные тиражи: 3 тиража, строки 1–3, номера тиражей 1–3\n"
       "Прогноз: 2 комбинации по 6 чисел\n"
       "Совпадение — число из комбинации, выпавшее в тираже. «Случайно» — "
       "то, что даёт одна удача: тот же прогноз против тиражей, выпавших "
       "наугад, где любой набор чисел так же вероятен, как любой другой, а "
       "каждый тираж не зависит от других.\n"},
  };
  for (const Exact& e : exact) {
    const WordsCase& c = WordsCases()[e.caseIndex];
    for (const Speaker& speaker : {Speakers[0], Speakers[1]}) {
      SCOPED_TRACE(std::string(c.what) + ", " + speaker.environment +
                   speaker.lang);
      const RunResult run = RunCase(c, speaker);
      EXPECT_EQ(run.errorOutput, e.errors);
      EXPECT_EQ(run.standardOutput.substr(0, e.outputStart.size()),
                e.outputStart);
    }
  }
}

}  // namespace
}  // namespace prognoz

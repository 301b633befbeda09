/*
 * Picks the request from the command line and writes the matching text to the console. The texts
 * are constant field lists, Russian before English, in which a / starts the next record. RequestOf
 * needs only the arguments, so main can show a text and end before RunProgram binds a file.
 */
#include "run/usage.h"

#include <string_view>

#include "textio/field_list.h"
#include "textio/record_writer.h"
#include "version.h"

namespace prognoz {
namespace {

// Each record starts with the blank that the console takes as the carriage
// control of an ordinary line. The longer lists are raw strings delimited by
// -( and )-, as a literal of theirs may end in a parenthesis.
constexpr FieldList VersionLine = R"(" prognoz )" PROGNOZ_VERSION R"(")";

// PROGNOZ_VERSION is joined in as a string literal and lands between the list's own quotes, so a
// double quote in it would end that literal early.
constexpr FieldList UsageTitle =
    R"-(" prognoz )-" PROGNOZ_VERSION
    R"-(: проверка прогноза в тиражах лотерей типа \"K из N\"", /)-";

// A literal with no / before it, such as the last one, continues the same record; its leading
// blank is then plain text, not carriage control.
constexpr FieldList UsageFilesInRussian =
    R"-(" Запуск: prognoz в папке с тремя файлами в кодировке CP866:",
       /, "   Tyraji.txt   тиражи;",
       /, "   Prognoz.txt  комбинации прогноза;",
       /, "   Rezult.txt   отчёт: файл должен существовать, его содержимое",
          " заменяется.")-";

constexpr FieldList UsageQuestionInRussian =
    R"-(" Программа задаёт один вопрос: с какой строки файла Tyraji.txt",
          " (считая с 1)",
       /, " начать проверку. Отчёт записывается в Rezult.txt.", /)-";

constexpr FieldList UsageFilesInEnglish =
    R"-(" Usage: prognoz, run in a folder with three files in code page 866:",
       /, "   Tyraji.txt   the draw history;",
       /, "   Prognoz.txt  the forecast, its combinations;",
       /, "   Rezult.txt   the report: the file must exist, its content is",
          " replaced.")-";

constexpr FieldList UsageQuestionInEnglish =
    R"-(" The program asks one question: the row of Tyraji.txt to start the",
          " check",
       /, " from (1 is the first draw record). The report goes to Rezult.txt.",
       /)-";

constexpr FieldList UsageOptions =
    R"-("   --help     эта справка / this text",
       /, "   --version  версия программы / the program's version")-";

}  // namespace

// Starts at 1 to pass over the program's name, so a count of 0 or 1 gives Run. Arguments must
// match whole: "--help=x" is ignored, and "--version --help" gives Version.
ProgramRequest RequestOf(int count, const char* const* arguments) {
  for (int i = 1; i < count; ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help") return ProgramRequest::Usage;
    if (argument == "--version") return ProgramRequest::Version;
  }
  return ProgramRequest::Run;
}

void ShowInformation(TextUnit& console, ProgramRequest request) {
  if (request == ProgramRequest::Version) {
    RecordWriter::Write(console, VersionLine);
    return;
  }
  // Every request other than Version comes here, Run too, so main tests for Run first. The array
  // order is the order on the screen.
  for (const FieldList* list :
       {&UsageTitle, &UsageFilesInRussian, &UsageQuestionInRussian,
        &UsageFilesInEnglish, &UsageQuestionInEnglish, &UsageOptions}) {
    RecordWriter::Write(console, *list);
  }
}

}  // namespace prognoz

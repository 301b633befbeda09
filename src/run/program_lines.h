// The lines that the program run writes itself: the banner, the lottery-type
// line, the input counts, the question, its refusal of a row that is not in
// the history, the notice of an empty history and the closing block.
#pragma once

#include "textio/field_list.h"
#include "version.h"

namespace prognoz {

// The project's own texts in the closing block.
#define PROGNOZ_SITE_ADDRESS "https://prognoz.example.org"
#define PROGNOZ_IDENTIFICATION \
  "prognoz " PROGNOZ_VERSION   \
  " (c) 2026 the prognoz authors. All rights reserved."
#define PROGNOZ_CONTACT "e-mail: prognoz@example.org"

inline constexpr FieldList BannerLines =
    R"(/, 5X, "ПРОГРАММА ПРОВЕРКИ ПРОГНОЗА В ТИРАЖАХ ЛОТЕРЕЙ", /)";

inline constexpr FieldList LotteryTypeLine =
    R"(/, 5X, "ЛОТЕРЕЯ ТИПА \"", I2, " ИЗ \"", I2, "\"", /)";

inline constexpr FieldList KenoLotteryTypeLine =
    R"(/, 5X, "ЛОТЕРЕЯ ТИПА \"", I2, " ИЗ \"", I2, "\" - \"КЕНО\" /УНЛ/", /)";

inline constexpr FieldList InputCountsLines =
    R"(/, 5X, "Тиражей всего: ", I4, /, 5X, "Комбинаций прогноза: ", I4)";

inline constexpr FieldList StartPrompt =
    R"(/, 5X, "Введите N тиража с какого надо выполнить проверку:")";

// Value: the number of draw rows, the highest answer.
inline constexpr FieldList StartRowRefusedLine =
    R"(5X, "Нет такой строки в файле тиражей: введите число от 1 до", I5)";

// Instead of the question and the check, when the history holds no draw.
inline constexpr FieldList NoDrawsToCheckLines =
    R"(/, 5X, "В файле тиражей нет ни одного тиража - проверять нечего.", /)";

inline constexpr FieldList ResultFileNotice =
    R"(/, 5X, "РЕЗУЛЬТАТЫ РАСЧЕТА ПОМЕЩЕНЫ В ФАЙЛ", " \"Rezult.txt\".")";

inline constexpr FieldList WebsiteNotice =
    R"(/, 5X, "Последние версии программы и результаты тиражей ", "украинских лотерей", /, 15X, "смотрите на сайте \"", ")" PROGNOZ_SITE_ADDRESS
    R"(", "\".", /, 14X, ":-) \"Д Ж Е К - П О Т  и л и  С М Е Р Т Ь  !\" :-(")";

inline constexpr FieldList StarRule =
    R"(/, 23X, "* * * * * * * * * * * * * * *")";

inline constexpr FieldList CreditsLines =
    R"(/, 4X, ")" PROGNOZ_IDENTIFICATION R"(", /, 25X, ")" PROGNOZ_CONTACT
    R"(", /)";

}  // namespace prognoz

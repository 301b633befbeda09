// The whole run done the straightforward way, for bench/full-capacity: a
// yardstick for prognoz's speed and an independent second opinion on its
// report. It shares no code with prognoz (only the identification texts of
// the closing block) and does every step the literal way:
//   - every combination is compared with the draw in NC x K x M loops;
//   - each hit class is found by a scan over all hit counts, K + 1 scans;
//   - every field is rendered by snprintf;
//   - the report goes out through a 1024-byte buffer in 1024-byte writes.
// Only the first 10 numbers of a combination are compared, from the first
// draw on, as prognoz does.
//
// It runs in a folder like prognoz: reads Tyraji.txt and Prognoz.txt, reads
// the row to start from on standard input and writes Rezult.txt, the same
// bytes prognoz writes there. The input files must be well formed (as
// tools/generate-input writes them): nothing is validated, and a row that is
// not in the history ends the run with status 2. Nothing goes to the
// console.
//
//   straightforward_check <<<1
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "run/program_lines.h"

namespace {

constexpr int BlockSize = 1024;
constexpr int ComparedNumbers = 10;

// UTF-8 text, Russian letters and ASCII only, as code page 866 bytes.
std::string Cp866(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes += static_cast<char>(lead);
      continue;
    }
    const auto trail = static_cast<unsigned char>(utf8[++i]);
    const int code = (lead & 0x1F) << 6 | (trail & 0x3F);
    int byte = 0;
    if (code >= 0x410 && code <= 0x43F) {
      byte = 0x80 + (code - 0x410);  // А to п
    } else if (code >= 0x440 && code <= 0x44F) {
      byte = 0xE0 + (code - 0x440);  // р to я
    } else if (code == 0x401) {
      byte = 0xF0;  // Ё
    } else if (code == 0x451) {
      byte = 0xF1;  // ё
    } else {
      std::fprintf(stderr, "straightforward_check: no CP866 for U+%04X\n",
                   code);
      std::exit(2);
    }
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

// The report file: records built field by field, sent with CR LF through a
// 1024-byte buffer.
class Report {
 public:
  explicit Report(int file) : file_(file) {}

  void Blanks(int count) {
    std::memset(record_ + length_, ' ', static_cast<std::size_t>(count));
    length_ += count;
  }
  void Text(const std::string& text) {
    std::memcpy(record_ + length_, text.data(), text.size());
    length_ += static_cast<int>(text.size());
  }
  // Iw: right-aligned in `width` columns, asterisks when it does not fit.
  void Integer(std::int32_t value, int width) {
    char field[32];
    const int length = std::snprintf(field, sizeof field, "%*d", width, value);
    Field(field, length, width);
  }
  // F7.2 for the averages, which are never negative: half away from zero
  // on the value's decimal digits, no "0" before the point.
  void Fixed(float value) {
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.30f", static_cast<double>(value));
    const char* point = std::strchr(exact, '.');
    const long long whole = std::atoll(exact);
    long long hundredths =
        whole * 100 + (point[1] - '0') * 10LL + (point[2] - '0');
    if (point[3] >= '5') ++hundredths;
    char text[48];
    if (hundredths < 100) {
      std::snprintf(text, sizeof text, ".%02lld", hundredths);
    } else {
      std::snprintf(text, sizeof text, "%lld.%02lld", hundredths / 100,
                    hundredths % 100);
    }
    char field[64];
    const int length = std::snprintf(field, sizeof field, "%7s", text);
    Field(field, length, 7);
  }
  // Ends the record.
  void End() {
    record_[length_++] = '\r';
    record_[length_++] = '\n';
    for (int i = 0; i < length_; ++i) {
      block_[blockLength_++] = record_[i];
      if (blockLength_ == BlockSize) Flush();
    }
    length_ = 0;
  }
  // Writes what the buffer holds.
  void Flush() {
    if (blockLength_ > 0 &&
        write(file_, block_, static_cast<std::size_t>(blockLength_)) !=
            blockLength_) {
      std::perror("straightforward_check: Rezult.txt");
      std::exit(1);
    }
    blockLength_ = 0;
  }

 private:
  void Field(const char* text, int length, int width) {
    if (length > width) {
      std::memset(record_ + length_, '*', static_cast<std::size_t>(width));
      length_ += width;
      return;
    }
    std::memcpy(record_ + length_, text, static_cast<std::size_t>(length));
    length_ += length;
  }

  int file_;
  char record_[512];
  int length_ = 0;
  char block_[BlockSize];
  int blockLength_ = 0;
};

// The integer in columns `first` (from 1) to `first` + `width` - 1 of a
// line; blanks and columns past the line's end read as nothing.
std::int32_t Column(const std::string& line, int first, int width) {
  const std::size_t from = static_cast<std::size_t>(first - 1);
  if (from >= line.size()) return 0;
  return std::atoi(line.substr(from, static_cast<std::size_t>(width)).c_str());
}

std::vector<std::string> LinesOf(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    std::perror(path);
    std::exit(1);
  }
  std::vector<std::string> lines;
  char line[512];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
      text.pop_back();
    }
    lines.push_back(text);
  }
  std::fclose(file);
  return lines;
}

using Row = std::vector<std::int32_t>;

struct Input {
  std::int32_t numbersPerDraw = 0;
  std::int32_t numberRange = 0;
  std::vector<std::int32_t> drawNumber;  // of each row
  std::vector<Row> draws;
  std::int32_t numbersPerCombination = 0;
  std::vector<Row> combinations;
};

Input ReadInput() {
  Input input;
  // Draw history: header I2, I3, I4; draws I4, 2X, 20I2.
  const std::vector<std::string> history = LinesOf("Tyraji.txt");
  input.numbersPerDraw = Column(history.at(0), 1, 2);
  input.numberRange = Column(history.at(0), 3, 3);
  const std::int32_t drawCount = Column(history.at(0), 6, 4);
  for (std::size_t r = 1; r <= static_cast<std::size_t>(drawCount); ++r) {
    input.drawNumber.push_back(Column(history.at(r), 1, 4));
    Row draw;
    for (int j = 0; j < input.numbersPerDraw; ++j) {
      draw.push_back(Column(history.at(r), 7 + 2 * j, 2));
    }
    input.draws.push_back(draw);
  }
  // Forecast: header I2, I3, I4; combinations I2, 19I3.
  const std::vector<std::string> forecast = LinesOf("Prognoz.txt");
  input.numbersPerCombination = Column(forecast.at(0), 1, 2);
  const std::int32_t combinationCount = Column(forecast.at(0), 6, 4);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(combinationCount);
       ++i) {
    Row combination;
    for (int l = 0; l < input.numbersPerCombination; ++l) {
      combination.push_back(l == 0 ? Column(forecast.at(i), 1, 2)
                                   : Column(forecast.at(i), 3 * l, 3));
    }
    input.combinations.push_back(combination);
  }
  return input;
}

// The report's texts in code page 866.
struct Texts {
  std::string lotteryType = Cp866("ЛОТЕРЕЯ ТИПА \"");
  std::string outOf = Cp866(" ИЗ \"");
  std::string keno = Cp866(" - \"КЕНО\" /УНЛ/");
  std::string checked = Cp866("Проверено ");
  std::string drawsFromNumber = Cp866(" тиражей. С N ");
  std::string toNumber = Cp866(" до N ");
  std::string drawHeader = Cp866("ТИРАЖ N");
  std::string numbersInDraw = Cp866("Номеров в тираже - ");
  std::string numbers = Cp866("Номера - ");
  std::string listingTitle = Cp866("КОЛИЧЕСТВО И ТИП УГАДАННЫХ КОМБИНАЦИЙ");
  std::string inAll = Cp866("ВСЕГО УГАДАНО В ");
  std::string inForecasts = Cp866(" ПРОГНОЗАХ:");
  std::string classHits = Cp866("\" всего угадано");
  std::string classPieces = Cp866(" штук в прогнозах:");
  std::string summaryTitle = Cp866("ИТОГО УГАДАНО:");
  std::string summaryColumns =
      Cp866("Тираж     \"2\"    \"3\"    \"4\"    \"5\"    \"6\"");
  std::string inDraws = Cp866("В ");
  std::string drawsWith = Cp866(" тиражах ");
  std::string forecastsHit = Cp866(" прогнозами всего угадано");
  std::string classColumns = "     \"2\"    \"3\"    \"4\"    \"5\"    \"6\"";
  std::string averageTitle = Cp866("В среднем за тираж прогнозом угадывалось:");
  std::string latest = Cp866(
      "Последние версии программы и результаты тиражей украинских лотерей");
  std::string site = Cp866("смотрите на сайте \"" PROGNOZ_SITE_ADDRESS "\".");
  std::string jackpot =
      Cp866(":-) \"Д Ж Е К - П О Т  и л и  С М Е Р Т Ь  !\" :-(");
  std::string stars = "* * * * * * * * * * * * * * *";
};

// Combinations with exactly 2 to 6 hits against one draw.
using HitCounts = std::array<std::int32_t, 5>;

// The hit count of every combination: every pair of a draw position and a
// compared combination position that hold equal numbers.
void CountHits(const Input& input, const Row& draw, int compared,
               std::vector<std::int32_t>& hits) {
  for (std::size_t i = 0; i < input.combinations.size(); ++i) {
    const Row& combination = input.combinations[i];
    std::int32_t count = 0;
    for (int j = 0; j < input.numbersPerDraw; ++j) {
      for (int l = 0; l < compared; ++l) {
        if (combination[static_cast<std::size_t>(l)] ==
            draw[static_cast<std::size_t>(j)]) {
          ++count;
        }
      }
    }
    hits[i] = count;
  }
}

// Writes one draw's numbers and hit listing and returns its counts.
HitCounts CheckDraw(Report& report, const Texts& texts, const Input& input,
                    std::size_t row, int compared,
                    std::vector<std::int32_t>& hits) {
  const Row& draw = input.draws[row];
  const std::int32_t numbersPerDraw = input.numbersPerDraw;
  report.End();
  report.Blanks(5);
  report.Text(texts.drawHeader);
  report.Integer(input.drawNumber[row], 4);
  report.End();
  report.End();
  report.Blanks(5);
  report.Text(texts.numbersInDraw);
  report.Integer(numbersPerDraw, 5);
  report.End();
  report.Blanks(5);
  report.Text(texts.numbers);
  for (const std::int32_t number : draw) report.Integer(number, 3);
  report.End();

  CountHits(input, draw, compared, hits);

  const auto combinationCount =
      static_cast<std::int32_t>(input.combinations.size());
  report.End();
  report.Blanks(5);
  report.Text(texts.listingTitle);
  report.End();
  report.Blanks(5);
  report.Text(texts.inAll);
  report.Integer(combinationCount, 5);
  report.Text(texts.inForecasts);
  report.End();
  report.End();
  HitCounts counts = {};
  // One scan over all hit counts per class.
  for (int c = 0; c <= numbersPerDraw; ++c) {
    std::vector<std::int32_t> members;
    for (std::int32_t i = 0; i < combinationCount; ++i) {
      if (hits[static_cast<std::size_t>(i)] == c) members.push_back(i + 1);
    }
    report.Blanks(5);
    report.Text("\"");
    report.Integer(c, 2);
    report.Text(texts.classHits);
    report.Integer(static_cast<std::int32_t>(members.size()), 5);
    report.Text(texts.classPieces);
    report.End();
    for (std::size_t m = 0; m < members.size(); ++m) {
      if (m > 0 && m % 15 == 0) report.End();
      report.Integer(members[m], 5);
    }
    report.End();
    if (c >= 2 && c <= 6) {
      counts[static_cast<std::size_t>(c - 2)] =
          static_cast<std::int32_t>(members.size());
    }
  }
  return counts;
}

void WriteHeading(Report& report, const Texts& texts, const Input& input,
                  std::size_t firstRow) {
  report.End();
  report.Blanks(5);
  report.Text(texts.lotteryType);
  report.Integer(input.numbersPerDraw, 2);
  report.Text(texts.outOf);
  report.Integer(input.numberRange, 2);
  report.Text("\"");
  if (input.numbersPerDraw == 20) report.Text(texts.keno);
  report.End();
  report.End();

  report.End();
  report.Blanks(5);
  report.Text(texts.checked);
  report.Integer(static_cast<std::int32_t>(input.draws.size() - firstRow), 3);
  report.Text(texts.drawsFromNumber);
  report.Integer(input.drawNumber[firstRow], 3);
  report.Text(texts.toNumber);
  report.Integer(input.drawNumber.back(), 3);
  report.End();
  report.End();
}

void WriteSummary(Report& report, const Texts& texts, const Input& input,
                  std::size_t firstRow, const std::vector<HitCounts>& perDraw) {
  report.End();
  report.Blanks(5);
  report.Text(texts.summaryTitle);
  report.End();
  report.End();
  report.Blanks(5);
  report.Text(texts.summaryColumns);
  report.End();
  report.End();
  report.End();
  HitCounts totals = {};
  for (std::size_t p = 0; p < perDraw.size(); ++p) {
    report.Blanks(5);
    report.Integer(input.drawNumber[firstRow + p], 5);
    for (std::size_t k = 0; k < totals.size(); ++k) {
      report.Integer(perDraw[p][k], 7);
      totals[k] += perDraw[p][k];
    }
    report.End();
  }

  const auto checkedCount = static_cast<std::int32_t>(perDraw.size());
  report.End();
  report.Blanks(5);
  report.Text(texts.inDraws);
  report.Integer(checkedCount, 3);
  report.Text(texts.drawsWith);
  report.Integer(static_cast<std::int32_t>(input.combinations.size()), 4);
  report.Text(texts.forecastsHit);
  report.End();
  report.Blanks(10);
  report.Text(texts.classColumns);
  report.End();
  report.End();
  report.Blanks(10);
  for (const std::int32_t total : totals) report.Integer(total, 7);
  report.End();
  report.End();
  report.Blanks(5);
  report.Text(texts.averageTitle);
  report.End();
  report.Blanks(10);
  const double divisor = static_cast<float>(checkedCount);
  for (const std::int32_t total : totals) {
    report.Fixed(static_cast<float>(total / divisor));
  }
  report.End();
}

void WriteClosing(Report& report, const Texts& texts) {
  report.End();
  report.Blanks(5);
  report.Text(texts.latest);
  report.End();
  report.Blanks(15);
  report.Text(texts.site);
  report.End();
  report.Blanks(14);
  report.Text(texts.jackpot);
  report.End();
  report.End();
  report.Blanks(23);
  report.Text(texts.stars);
  report.End();
  report.End();
  report.Blanks(4);
  report.Text(PROGNOZ_IDENTIFICATION);
  report.End();
  report.Blanks(25);
  report.Text(PROGNOZ_CONTACT);
  report.End();
  report.End();
  report.End();
  report.Blanks(23);
  report.Text(texts.stars);
  report.End();
}

}  // namespace

int main() {
  const Input input = ReadInput();
  int startRow = 0;
  if (std::scanf("%d", &startRow) != 1 || startRow < 1 ||
      static_cast<std::size_t>(startRow) > input.draws.size()) {
    std::fprintf(stderr, "straightforward_check: no row to start from\n");
    return 2;
  }
  const auto firstRow = static_cast<std::size_t>(startRow - 1);

  const int file = open("Rezult.txt", O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (file < 0) {
    std::perror("Rezult.txt");
    return 1;
  }
  Report report(file);
  const Texts texts;
  WriteHeading(report, texts, input, firstRow);
  const int compared = std::min(input.numbersPerCombination, ComparedNumbers);
  std::vector<std::int32_t> hits(input.combinations.size());
  std::vector<HitCounts> perDraw;
  for (std::size_t row = firstRow; row < input.draws.size(); ++row) {
    perDraw.push_back(CheckDraw(report, texts, input, row, compared, hits));
  }
  WriteSummary(report, texts, input, firstRow, perDraw);
  WriteClosing(report, texts);
  report.Flush();
  return close(file) == 0 ? 0 : 1;
}

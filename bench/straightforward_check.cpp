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
// full_capacity_input writes them): nothing is validated, and a row that is
// not in the history ends the run with status 2. Nothing goes to the
// console.
//
//   straightforward_check <<<1
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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
        whole * 100 + (point[1] - '0') * 10 + (point[2] - '0');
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

struct HitCounts {
  std::int32_t exactly[5] = {};  // combinations with 2 to 6 hits
};

}  // namespace

int main() {
  // Draw history: header I2, I3, I4; draws I4, 2X, 20I2.
  const std::vector<std::string> historyLines = LinesOf("Tyraji.txt");
  const std::int32_t numbersPerDraw = Column(historyLines.at(0), 1, 2);
  const std::int32_t numberRange = Column(historyLines.at(0), 3, 3);
  const std::int32_t drawCount = Column(historyLines.at(0), 6, 4);
  std::vector<std::int32_t> drawNumber;
  std::vector<Row> draws;
  for (std::int32_t r = 1; r <= drawCount; ++r) {
    const std::string& line = historyLines.at(static_cast<std::size_t>(r));
    drawNumber.push_back(Column(line, 1, 4));
    Row draw;
    for (int j = 0; j < numbersPerDraw; ++j) {
      draw.push_back(Column(line, 7 + 2 * j, 2));
    }
    draws.push_back(draw);
  }

  // Forecast: header I2, I3, I4; combinations I2, 19I3.
  const std::vector<std::string> forecastLines = LinesOf("Prognoz.txt");
  const std::int32_t numbersPerCombination = Column(forecastLines.at(0), 1, 2);
  const std::int32_t combinationCount = Column(forecastLines.at(0), 6, 4);
  std::vector<Row> combinations;
  for (std::int32_t i = 1; i <= combinationCount; ++i) {
    const std::string& line = forecastLines.at(static_cast<std::size_t>(i));
    Row combination;
    for (int l = 0; l < numbersPerCombination; ++l) {
      combination.push_back(l == 0 ? Column(line, 1, 2)
                                   : Column(line, 3 * l, 3));
    }
    combinations.push_back(combination);
  }

  int startRow = 0;
  if (std::scanf("%d", &startRow) != 1 || startRow < 1 ||
      startRow > drawCount) {
    std::fprintf(stderr, "straightforward_check: no row to start from\n");
    return 2;
  }

  const int file = open("Rezult.txt", O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (file < 0) {
    std::perror("Rezult.txt");
    return 1;
  }
  Report report(file);

  const std::string lotteryType = Cp866("ЛОТЕРЕЯ ТИПА \"");
  const std::string outOf = Cp866(" ИЗ \"");
  const std::string keno = Cp866(" - \"КЕНО\" /УНЛ/");
  const std::string checked = Cp866("Проверено ");
  const std::string drawsFromNumber = Cp866(" тиражей. С N ");
  const std::string toNumber = Cp866(" до N ");
  const std::string drawHeader = Cp866("ТИРАЖ N");
  const std::string numbersInDraw = Cp866("Номеров в тираже - ");
  const std::string numbers = Cp866("Номера - ");
  const std::string listingTitle =
      Cp866("КОЛИЧЕСТВО И ТИП УГАДАННЫХ КОМБИНАЦИЙ");
  const std::string inAll = Cp866("ВСЕГО УГАДАНО В ");
  const std::string inForecasts = Cp866(" ПРОГНОЗАХ:");
  const std::string classHits = Cp866("\" всего угадано");
  const std::string classPieces = Cp866(" штук в прогнозах:");
  const std::string summaryTitle = Cp866("ИТОГО УГАДАНО:");
  const std::string summaryColumns =
      Cp866("Тираж     \"2\"    \"3\"    \"4\"    \"5\"    \"6\"");
  const std::string inDraws = Cp866("В ");
  const std::string draws2 = Cp866(" тиражах ");
  const std::string forecastsHit = Cp866(" прогнозами всего угадано");
  const std::string classColumns =
      "     \"2\"    \"3\"    \"4\"    \"5\"    \"6\"";
  const std::string averageTitle =
      Cp866("В среднем за тираж прогнозом угадывалось:");

  // The lottery type.
  report.End();
  report.Blanks(5);
  report.Text(lotteryType);
  report.Integer(numbersPerDraw, 2);
  report.Text(outOf);
  report.Integer(numberRange, 2);
  report.Text("\"");
  if (numbersPerDraw == 20) report.Text(keno);
  report.End();
  report.End();

  // The checked range.
  report.End();
  report.Blanks(5);
  report.Text(checked);
  report.Integer(drawCount - startRow + 1, 3);
  report.Text(drawsFromNumber);
  report.Integer(drawNumber[static_cast<std::size_t>(startRow - 1)], 3);
  report.Text(toNumber);
  report.Integer(drawNumber[static_cast<std::size_t>(drawCount - 1)], 3);
  report.End();
  report.End();

  const int compared = std::min(numbersPerCombination, ComparedNumbers);
  std::vector<std::int32_t> hits(static_cast<std::size_t>(combinationCount));
  std::vector<HitCounts> perDraw;
  std::int32_t totals[5] = {};
  for (std::int32_t r = startRow; r <= drawCount; ++r) {
    const Row& draw = draws[static_cast<std::size_t>(r - 1)];
    report.End();
    report.Blanks(5);
    report.Text(drawHeader);
    report.Integer(drawNumber[static_cast<std::size_t>(r - 1)], 4);
    report.End();
    report.End();
    report.Blanks(5);
    report.Text(numbersInDraw);
    report.Integer(numbersPerDraw, 5);
    report.End();
    report.Blanks(5);
    report.Text(numbers);
    for (int j = 0; j < numbersPerDraw; ++j) {
      report.Integer(draw[static_cast<std::size_t>(j)], 3);
    }
    report.End();

    // Every pair of a draw position and a compared combination position.
    for (std::int32_t i = 0; i < combinationCount; ++i) {
      const Row& combination = combinations[static_cast<std::size_t>(i)];
      std::int32_t count = 0;
      for (int j = 0; j < numbersPerDraw; ++j) {
        for (int l = 0; l < compared; ++l) {
          if (combination[static_cast<std::size_t>(l)] ==
              draw[static_cast<std::size_t>(j)]) {
            ++count;
          }
        }
      }
      hits[static_cast<std::size_t>(i)] = count;
    }

    report.End();
    report.Blanks(5);
    report.Text(listingTitle);
    report.End();
    report.Blanks(5);
    report.Text(inAll);
    report.Integer(combinationCount, 5);
    report.Text(inForecasts);
    report.End();
    report.End();
    HitCounts counts;
    for (int c = 0; c <= numbersPerDraw; ++c) {
      std::vector<std::int32_t> members;
      for (std::int32_t i = 0; i < combinationCount; ++i) {
        if (hits[static_cast<std::size_t>(i)] == c) members.push_back(i + 1);
      }
      const auto memberCount = static_cast<std::int32_t>(members.size());
      report.Blanks(5);
      report.Text("\"");
      report.Integer(c, 2);
      report.Text(classHits);
      report.Integer(memberCount, 5);
      report.Text(classPieces);
      report.End();
      for (std::int32_t m = 0; m < memberCount; ++m) {
        if (m > 0 && m % 15 == 0) report.End();
        report.Integer(members[static_cast<std::size_t>(m)], 5);
      }
      report.End();
      if (c >= 2 && c <= 6) counts.exactly[c - 2] = memberCount;
    }
    perDraw.push_back(counts);
    for (int k = 0; k < 5; ++k) totals[k] += counts.exactly[k];
  }

  // The summary table.
  report.End();
  report.Blanks(5);
  report.Text(summaryTitle);
  report.End();
  report.End();
  report.Blanks(5);
  report.Text(summaryColumns);
  report.End();
  report.End();
  report.End();
  const auto checkedCount = static_cast<std::int32_t>(perDraw.size());
  for (std::int32_t p = 0; p < checkedCount; ++p) {
    report.Blanks(5);
    report.Integer(drawNumber[static_cast<std::size_t>(startRow - 1 + p)], 5);
    for (int k = 0; k < 5; ++k) {
      report.Integer(perDraw[static_cast<std::size_t>(p)].exactly[k], 7);
    }
    report.End();
  }

  // Totals and averages.
  report.End();
  report.Blanks(5);
  report.Text(inDraws);
  report.Integer(checkedCount, 3);
  report.Text(draws2);
  report.Integer(combinationCount, 4);
  report.Text(forecastsHit);
  report.End();
  report.Blanks(10);
  report.Text(classColumns);
  report.End();
  report.End();
  report.Blanks(10);
  for (int k = 0; k < 5; ++k) report.Integer(totals[k], 7);
  report.End();
  report.End();
  report.Blanks(5);
  report.Text(averageTitle);
  report.End();
  report.Blanks(10);
  const double divisor = static_cast<float>(checkedCount);
  for (int k = 0; k < 5; ++k) {
    report.Fixed(static_cast<float>(totals[k] / divisor));
  }
  report.End();

  // The closing block.
  report.End();
  report.Blanks(5);
  report.Text(
      Cp866("Последние версии программы и результаты тиражей "
            "украинских лотерей"));
  report.End();
  report.Blanks(15);
  report.Text(Cp866("смотрите на сайте \"" PROGNOZ_SITE_ADDRESS "\"."));
  report.End();
  report.Blanks(14);
  report.Text(Cp866(":-) \"Д Ж Е К - П О Т  и л и  С М Е Р Т Ь  !\" :-("));
  report.End();
  const std::string stars = "* * * * * * * * * * * * * * *";
  report.End();
  report.Blanks(23);
  report.Text(stars);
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
  report.Text(stars);
  report.End();

  report.Flush();
  return close(file) == 0 ? 0 : 1;
}

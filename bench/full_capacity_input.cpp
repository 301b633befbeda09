// Writes the input files of a full-capacity run into a folder: Tyraji.txt
// with `draws` draws of K numbers out of N, Prognoz.txt with `combinations`
// combinations of M numbers out of N, and an empty Rezult.txt. The numbers
// of each line are distinct and ascending; the same seed gives the same
// files on every machine.
//
//   full_capacity_input FOLDER K N DRAWS M COMBINATIONS SEED
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// splitmix64: small, and fully defined, unlike the standard distributions.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A value in 0..bound-1.
  int Below(int bound) {
    return static_cast<int>(Next() % static_cast<std::uint64_t>(bound));
  }

 private:
  std::uint64_t state_;  // advances by a fixed step per value
};

// `count` distinct numbers of 1..range, ascending.
std::vector<int> Pick(Random& random, int count, int range) {
  std::vector<int> pool(static_cast<std::size_t>(range));
  for (int i = 0; i < range; ++i) pool[static_cast<std::size_t>(i)] = i + 1;
  for (int i = 0; i < count; ++i) {
    const int j = i + random.Below(range - i);
    std::swap(pool[static_cast<std::size_t>(i)],
              pool[static_cast<std::size_t>(j)]);
  }
  pool.resize(static_cast<std::size_t>(count));
  std::sort(pool.begin(), pool.end());
  return pool;
}

void Append(std::string& text, const char* format, int value) {
  char field[16];
  const int length = std::snprintf(field, sizeof field, format, value);
  text.append(field, static_cast<std::size_t>(length));
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written =
      std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

int Argument(char** argv, int index, int low, int high) {
  const int value = std::atoi(argv[index]);
  if (value < low || value > high) {
    std::fprintf(stderr, "full_capacity_input: argument %d must be %d..%d\n",
                 index, low, high);
    std::exit(2);
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr,
                 "usage: full_capacity_input FOLDER K N DRAWS M COMBINATIONS "
                 "SEED\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int range = Argument(argv, 3, 1, 99);
  const int perDraw = Argument(argv, 2, 1, std::min(20, range));
  const int draws = Argument(argv, 4, 0, 9999);
  const int perCombination = Argument(argv, 5, 1, std::min(20, range));
  const int combinations = Argument(argv, 6, 0, 9999);
  Random random(std::strtoull(argv[7], nullptr, 10));

  // Header I2, I3, I4; draw records I4, 2X, 20I2.
  std::string history;
  Append(history, "%2d", perDraw);
  Append(history, "%3d", range);
  Append(history, "%4d", draws);
  history += "\r\n";
  for (int row = 1; row <= draws; ++row) {
    Append(history, "%4d", row);
    history += "  ";
    for (const int number : Pick(random, perDraw, range)) {
      Append(history, "%2d", number);
    }
    history += "\r\n";
  }

  // Header I2, I3, I4; combination records I2, 19I3.
  std::string forecast;
  Append(forecast, "%2d", perCombination);
  Append(forecast, "%3d", 0);
  Append(forecast, "%4d", combinations);
  forecast += "\r\n";
  for (int row = 1; row <= combinations; ++row) {
    const char* format = "%2d";
    for (const int number : Pick(random, perCombination, range)) {
      Append(forecast, format, number);
      format = "%3d";
    }
    forecast += "\r\n";
  }

  if (!WriteFile(folder + "/Tyraji.txt", history) ||
      !WriteFile(folder + "/Prognoz.txt", forecast) ||
      !WriteFile(folder + "/Rezult.txt", "")) {
    std::fprintf(stderr, "full_capacity_input: cannot write into %s\n",
                 folder.c_str());
    return 1;
  }
  return 0;
}

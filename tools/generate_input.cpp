// generate-input: the input files of the examples, the benchmarks and the
// Windows comparison; `generate-input --help` describes it.
#include <iostream>

#include "tools/generator_command.h"

int main(int argc, char** argv) {
  return prognoz::tools::RunGenerator(argc, argv, std::cout, std::cerr);
}

// The report of the small worked example: a 6-of-49 history of three draws
// numbered 101 to 103, three combinations of six numbers, checked from row 2.
#pragma once

#include <cstddef>

#include "support/transcript.h"

namespace prognoz::tests {

// The 68 records that the report holds before its closing block.
Records WorkedExampleReport();

// Records `first` to `last` of it, counted from 1.
Records WorkedExampleRecords(std::size_t first, std::size_t last);

}  // namespace prognoz::tests

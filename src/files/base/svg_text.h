// The pieces of the pages' SVG charts every chart writes alike: a
// coordinate, in the chart's own units, and a line of text at a point.
#pragma once

#include <string>

namespace prognoz {

// A coordinate with at most one decimal, none where it is whole.
std::string SvgCoord(double value);

// `text` (plain text) at (x, y), anchored "start", "middle" or "end", of
// class `cssClass` where one is given.
std::string SvgText(double x, double y, const char* anchor,
                    const std::string& text, const char* cssClass = nullptr);

}  // namespace prognoz

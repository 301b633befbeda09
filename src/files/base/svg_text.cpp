/*
 * Writes coordinates and text elements for SVG charts as strings. Only the text itself goes
 * through HtmlText; the anchor and class are inserted as given, so callers must pass values fit
 * for an attribute.
 */
#include "files/base/svg_text.h"

#include "files/base/escape.h"
#include "files/base/numbers.h"

namespace prognoz {

std::string SvgCoord(double value) {
  std::string text = FixedText(value, 1);
  // "12.0" becomes "12", while "12.5" stays.
  if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

std::string SvgText(double x, double y, const char* anchor,
                    const std::string& text, const char* cssClass) {
  std::string svg = "<text x=\"" + SvgCoord(x) + "\" y=\"" + SvgCoord(y) +
                    "\" text-anchor=\"" + anchor + "\"";
  if (cssClass != nullptr) svg += std::string(" class=\"") + cssClass + "\"";
  return svg + ">" + HtmlText(text) + "</text>";
}

}  // namespace prognoz

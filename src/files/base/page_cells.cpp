#include "files/base/page_cells.h"

#include "files/base/escape.h"

namespace prognoz {

std::string Cell(const std::string& id, const std::string& shown,
                 const std::string& exact) {
  std::string cell = "<td";
  if (!id.empty()) cell += " id=\"" + id + "\"";
  return cell + " data-value=\"" + exact + "\">" + shown + "</td>";
}

std::string CountCell(const std::string& id, std::int64_t value,
                      NumberStyle style) {
  return Cell(id, CountText(value, style), IntegerText(value));
}

std::string FigureCell(const std::string& id, double value, NumberStyle style) {
  return Cell(id, FigureText(value, style), RealText(value));
}

std::string Boxed(const std::string& table) {
  return "<div class=\"table-box\">\n" + table + "</div>\n";
}

std::string HeadingRow(const std::vector<std::string>& labels) {
  std::string row = "<tr>";
  for (const std::string& label : labels) {
    row += "<th>" + HtmlText(label) + "</th>";
  }
  return row + "</tr>";
}

}  // namespace prognoz

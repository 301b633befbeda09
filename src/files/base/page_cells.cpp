/*
 * Builds table cells, heading rows and table openings as HTML strings. CountCell and FigureCell
 * both go through Cell, handing it a styled text to show and a plain one for data-value. Labels
 * are escaped here, while ids, class names, exact values and shown texts are inserted as they
 * come, so callers must pass them ready for HTML.
 */
#include "files/base/page_cells.h"

#include "files/base/escape.h"

namespace prognoz {

std::string LabelAttribute(const std::string& label) {
  // Without the attribute, the page style's [data-label]::before rule does not match and no
  // heading is drawn before the value.
  if (label.empty()) return "";
  return " data-label=\"" + HtmlText(label) + "\"";
}

std::string Cell(const std::string& id, const std::string& shown,
                 const std::string& exact, const std::string& label) {
  std::string cell = "<td";
  if (!id.empty()) cell += " id=\"" + id + "\"";
  return cell + " data-value=\"" + exact + "\"" + LabelAttribute(label) + ">" +
         shown + "</td>";
}

std::string CountCell(const std::string& id, std::int64_t value,
                      NumberStyle style, const std::string& label) {
  return Cell(id, CountText(value, style), IntegerText(value), label);
}

std::string FigureCell(const std::string& id, double value, NumberStyle style,
                       const std::string& label) {
  return Cell(id, FigureText(value, style), RealText(value), label);
}

std::string TextCell(const char* cssClass, const std::string& label,
                     const std::string& shown) {
  std::string cell = "<td";
  if (*cssClass != '\0') cell += std::string(" class=\"") + cssClass + "\"";
  return cell + LabelAttribute(label) + ">" + shown + "</td>";
}

std::string Boxed(const std::string& table) {
  return "<div class=\"table-box\">\n" + table + "</div>\n";
}

std::string TableOpen(const char* id, bool cards) {
  return std::string("<table id=\"") + id + "\"" +
         (cards ? " class=\"cards\"" : "") + ">\n";
}

std::string HeadingRow(const std::vector<std::string>& labels) {
  std::string row = "<tr>";
  for (const std::string& label : labels) {
    row += "<th>" + HtmlText(label) + "</th>";
  }
  return row + "</tr>";
}

// Leaves the tbody and the table open: the caller appends the rows and both closing tags.
std::string TableStart(const char* id, bool cards,
                       const std::vector<std::string>& labels) {
  return TableOpen(id, cards) + "<thead>" + HeadingRow(labels) +
         "</thead>\n<tbody>\n";
}

}  // namespace prognoz

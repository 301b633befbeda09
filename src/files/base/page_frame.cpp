/*
 * Assembles the opening of an HTML page and its inline style sheet. PageStyle joins the shared
 * rules with a page's own into one sheet, which PageStart takes as its `style` and places in the
 * head. The page is left open after its first heading, so the caller adds the content and closes
 * body and html.
 */
#include "files/base/page_frame.h"

#include "files/base/escape.h"

namespace prognoz {
namespace {

// minmax(0,1fr) lets the value column shrink below its content, and overflow-wrap then breaks long
// values instead of widening the page. tabular-nums gives digits equal widths, so right-aligned
// figures line up.
constexpr std::string_view Shared =
    "body{font-family:system-ui,sans-serif;color:#222;background:#fff;"
    "max-width:960px;margin:1.5em auto;padding:0 1em;line-height:1.4}"
    "h1{font-size:1.5em}h2{font-size:1.15em;margin-top:1.6em}"
    "dl{display:grid;grid-template-columns:max-content minmax(0,1fr);"
    "gap:.2em 1em}"
    "dt{font-weight:bold}dd{margin:0;overflow-wrap:anywhere}"
    ".table-box{overflow-x:auto}"
    "table{border-collapse:collapse;margin:.5em 0}"
    "th,td{border:1px solid #ccc;padding:.2em .6em}"
    "td{text-align:right;font-variant-numeric:tabular-nums}"
    ".caution{font-weight:bold;border-left:4px solid #c0392b;"
    "background:#fdecea;padding:.4em .8em}"
    ".note{color:#555;font-style:italic}"
    "svg.chart{display:block;width:100%;height:auto;margin:.5em 0}"
    "svg .title{font-weight:bold}"
    ".grid{stroke:#e4e4e4}.foot{stroke:#666}";

// A table of class "cards" shows each row as a block, a line a cell, its
// column's name before its value, so that no table is wider than a phone.
constexpr std::string_view SharedNarrow =
    "dl{display:block}"
    "dd{margin:0 0 .4em}table{font-size:.875em}th,td{padding:.2em .35em}"
    "table.cards,table.cards tbody,table.cards tr{display:block}"
    "table.cards thead{display:none}"
    "table.cards tr{border:1px solid #ccc;margin:0 0 .5em;padding:.2em .5em}"
    "table.cards td,table.cards th{display:flex;gap:1em;"
    "justify-content:space-between;border:0;padding:.1em 0;"
    "text-align:right;white-space:normal}"
    "table.cards th{text-align:left}"
    "table.cards [data-label]::before{content:attr(data-label);"
    "flex:0 1 auto;max-width:65%;font-weight:bold;text-align:left}";

// Paper cannot scroll, so the table box shows its overflow in print.
constexpr std::string_view SharedPrint =
    "body{max-width:none;margin:0}section{break-inside:avoid}"
    ".table-box{overflow:visible}";

}  // namespace

std::string PageStyle(std::string_view own, std::string_view narrow,
                      std::string_view print) {
  std::string style(Shared);
  style += own;
  // The media blocks must come last: a media query adds no specificity, so among rules of equal
  // weight the later one wins. For the same reason a page's own additions follow the shared rules
  // within each block.
  style += "@media screen and (max-width:600px){";
  style += SharedNarrow;
  style += narrow;
  style += "}@media print{";
  style += SharedPrint;
  style += print;
  return style + "}";
}

std::string PageStart(std::string_view languageTag, std::string_view title,
                      std::string_view style) {
  // Escaped once for both the title and the heading; `languageTag` and `style` go in unescaped.
  const std::string heading = HtmlText(title);
  std::string page = "<!DOCTYPE html>\n<html lang=\"";
  page += languageTag;
  page +=
      "\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1\">\n<title>" +
      heading + "</title>\n<style>";
  page += style;
  return page + "</style>\n</head>\n<body>\n<h1>" + heading + "</h1>\n";
}

}  // namespace prognoz

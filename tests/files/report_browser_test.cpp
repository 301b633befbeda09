// The report page as a browser shows it: headless Chromium opens the page
// of each example folder, in each language (and of the KENO example with a
// fixed prize table), from its file, in a window of a phone's width (390
// pixels) and of a desktop's (1280); the rendered DOM must hold the JSON's
// figures and the charts' shapes, no element and no table may reach past
// the window's width (so nothing scrolls sideways, a table in its own box
// neither), and every chart text must be at least 10 pixels high as shown
// (its computed font size times the scale its chart is drawn at) and inside
// its chart. The widest element and the smallest chart text are printed,
// and a screenshot of each page is left under build/ for a person to look
// at. Skipped, saying so, where no Chromium is installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "support/compare_case.h"
#include "support/devtools_browser.h"
#include "support/json_value.h"
#include "support/program_runner.h"

namespace prognoz {
namespace {

namespace fs = std::filesystem;

using tests::CompanionCommand;
using tests::JsonValue;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::ScratchFolder;

// PROGNOZ_CHROMIUM, else the first chromium on PATH; empty when none.
std::string FindChromium() {
  const char* named = std::getenv("PROGNOZ_CHROMIUM");
  if (named != nullptr && *named != '\0') return named;
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "";
  for (std::size_t start = 0; start <= folders.size();) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    for (const char* name : {"chromium", "chromium-browser"}) {
      const fs::path candidate =
          fs::path(folders.substr(start, end - start)) / name;
      if (!candidate.parent_path().empty() &&
          ::access(candidate.c_str(), X_OK) == 0)
        return candidate.string();
    }
    start = end + 1;
  }
  return {};
}

// Why a browser test is skipped.
constexpr char NoChromium[] =
    "no Chromium to open the page in: install Debian's chromium, or name one "
    "in PROGNOZ_CHROMIUM";

// The page `browser` shows, as its DOM is now.
std::string PageDom(tests::DevToolsBrowser& browser) {
  return browser
      .EvaluateJson("JSON.stringify(document.documentElement.outerHTML)")
      .Text();
}

// The element the DOM holds that begins with `start`, up to its first '>';
// empty when there is none.
std::string Tag(const std::string& dom, const std::string& start) {
  const std::size_t at = dom.find(start);
  if (at == std::string::npos) return {};
  return dom.substr(at, dom.find('>', at) - at + 1);
}

// The `d` of the path whose tag begins with `start`, or empty.
std::string PathData(const std::string& dom, const std::string& start) {
  const std::string tag = Tag(dom, start);
  const std::size_t at = tag.find(" d=\"");
  if (at == std::string::npos) return {};
  return tag.substr(at + 4, tag.find('"', at + 4) - at - 4);
}

// The data-value of the element whose tag begins with `start`, or "none".
std::string DataValue(const std::string& dom, const std::string& start) {
  const std::string tag = Tag(dom, start);
  const std::size_t at = tag.find(" data-value=\"");
  if (at == std::string::npos) return "none";
  return tag.substr(at + 13, tag.find('"', at + 13) - at - 13);
}

// That the chance table and the total matches of the rendered page hold
// the JSON's figures, exactly as the JSON gives them.
void ExpectTheChanceTableOfTheJson(const std::string& dom,
                                   const JsonValue& json) {
  std::vector<std::string> shown;
  std::vector<std::string> expected;
  const auto cell = [&](const std::string& id, const JsonValue& value) {
    shown.push_back(id + " " + DataValue(dom, "<td id=\"" + id + "\""));
    expected.push_back(id + " " + value.Text());
  };
  const JsonValue& classes = json["hitClasses"];
  for (std::size_t h = 0; h < classes.Size(); ++h) {
    const std::string id = "chance-h" + std::to_string(h);
    cell(id + "-observed", classes[h]["observed"]);
    cell(id + "-expected", classes[h]["expected"]);
  }
  for (const char* figure : {"observed", "expected", "sd", "z", "p"})
    cell(std::string("matches-") + figure, json["matches"][figure]);
  EXPECT_GT(classes.Size(), 6U);
  EXPECT_EQ(shown, expected);
  EXPECT_NE(Tag(dom, "<p id=\"verdict\""), "");
}

// The draws the bars of class h stack, summed from their data-draws.
std::int64_t DrawsStacked(const std::string& dom, std::size_t h) {
  const std::string group = "<g id=\"draw-chart-h" + std::to_string(h) + "\">";
  const std::size_t start = dom.find(group);
  if (start == std::string::npos) return -1;
  const std::size_t end = dom.find("</g>", start);
  std::int64_t draws = 0;
  for (std::size_t at = dom.find("data-draws=\"", start); at < end;
       at = dom.find("data-draws=\"", at + 1))
    draws += std::stoll(dom.substr(at + 12));
  return draws;
}

// That the charts are drawn: for each class of 2 hits or more a bar that
// stacks every checked draw, its colours' legend, bars of observed and
// expected pairs, and the number frequency.
void ExpectTheCharts(const std::string& dom, const JsonValue& json) {
  std::vector<std::string> missing;
  for (const char* element :
       {"<svg id=\"draw-chart\"", "<p id=\"draw-chart-legend\"",
        "<svg id=\"class-chart\"", "<rect class=\"observed\"",
        "<rect class=\"expected\"", "<svg id=\"frequency-chart\""}) {
    if (Tag(dom, element).empty()) missing.emplace_back(element);
  }
  if (PathData(dom, "<path id=\"frequency-bars\"").rfind('M', 0) != 0)
    missing.emplace_back("frequency-bars");
  EXPECT_EQ(missing, std::vector<std::string>());
  const JsonValue& classes = json["hitClasses"];
  const std::int64_t draws = json["range"]["checkedDraws"].Integer();
  std::vector<std::int64_t> stacked;
  for (std::size_t h = 2; h < classes.Size(); ++h)
    stacked.push_back(DrawsStacked(dom, h));
  EXPECT_EQ(stacked, std::vector<std::int64_t>(classes.Size() - 2, draws));
}

// That the money section holds the JSON's amounts and the balance chart
// its two lines.
void ExpectTheMoneyOfTheJson(const std::string& dom, const JsonValue& json) {
  const JsonValue& money = json["money"];
  std::vector<std::string> shown;
  std::vector<std::string> expected;
  for (const char* figure :
       {"stakes", "won", "balance", "expectedWon", "expectedBalance"}) {
    std::string id = std::string("money-") + figure;
    if (id == "money-expectedWon") id = "money-expected-won";
    if (id == "money-expectedBalance") id = "money-expected-balance";
    const std::string start = "<td id=\"" + id + "\"";
    shown.push_back(Tag(dom, start));
    expected.push_back(start + " data-value=\"" + money[figure].Text() + "\">");
  }
  EXPECT_EQ(shown, expected);
  for (const char* path :
       {"<path id=\"balance-line\"", "<path id=\"expected-balance-line\""})
    EXPECT_EQ(PathData(dom, path).rfind('M', 0), 0U) << path;
  EXPECT_NE(Tag(dom, "<table id=\"money-classes\""), "");
  EXPECT_NE(Tag(dom, "<table id=\"biggest-wins\""), "");
}

// What the page measures in the browser: the window's width and the
// page's; the elements and the tables that reach past the window; the
// widest element; every chart text's size as shown, its computed font size
// times the scale of its chart's drawing on the screen, the smallest of
// them, those below 10 pixels and those reaching out of their chart, named
// by chart and text.
constexpr char MeasureScript[] = R"((() => {
  const root = document.documentElement;
  const width = root.clientWidth;
  const describe = e => e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') +
      (e.className && typeof e.className === 'string' ?
           '.' + e.className.split(' ').join('.') : '');
  const all = [...document.body.querySelectorAll('*')];
  const past = e => {
    const r = e.getBoundingClientRect();
    return r.width > 0 && (r.left < -0.5 || r.right > width + 0.5);
  };
  const widestOf = elements => {
    let widest = {name: 'none', width: 0};
    for (const e of elements) {
      const w = e.getBoundingClientRect().width;
      if (w > widest.width) widest = {name: describe(e), width: w};
    }
    return widest.name + ', ' + widest.width.toFixed(1) + ' px';
  };
  const texts = [...document.querySelectorAll('svg.chart text')];
  const chart = t => t.closest('svg.chart');
  const name = t => chart(t).id + ': ' + t.textContent;
  const shown = t => {
    const m = t.getScreenCTM();
    return parseFloat(getComputedStyle(t).fontSize) * Math.hypot(m.a, m.b);
  };
  let smallest = {name: '', px: 1e9};
  for (const t of texts)
    if (shown(t) < smallest.px) smallest = {name: name(t), px: shown(t)};
  const outside = t => {
    const r = t.getBoundingClientRect();
    const c = chart(t).getBoundingClientRect();
    return r.left < c.left - 0.5 || r.right > c.right + 0.5 ||
        r.top < c.top - 0.5 || r.bottom > c.bottom + 0.5;
  };
  return JSON.stringify({
    window: width,
    page: root.scrollWidth,
    past: all.filter(past).map(describe),
    tables: [...document.querySelectorAll('table')]
        .filter(t => t.getBoundingClientRect().width > width + 0.5)
        .map(describe),
    widest: widestOf(all),
    widestTable: widestOf(document.querySelectorAll('table')),
    texts: texts.length,
    smallest: smallest.name + ', ' + smallest.px.toFixed(2) + ' px',
    small: texts.filter(t => shown(t) < 10)
        .map(t => name(t) + ', ' + shown(t).toFixed(2) + ' px'),
    outside: texts.filter(outside).map(name),
  });
})())";

std::vector<std::string> Strings(const JsonValue& array) {
  std::vector<std::string> strings;
  for (std::size_t i = 0; i < array.Size(); ++i)
    strings.push_back(array[i].Text());
  return strings;
}

// That the page laid out `width` pixels wide does not scroll sideways, that
// no element and no table is wider than the window, and that every chart
// text, more than `texts` of them, is readable and inside its chart; says
// what it measured.
void ExpectReadableAt(tests::DevToolsBrowser& browser, int width,
                      const std::string& name, int texts = 50) {
  const JsonValue measured = browser.EvaluateJson(MeasureScript);
  EXPECT_EQ(measured["window"].Integer(), width);
  EXPECT_LE(measured["page"].Integer(), measured["window"].Integer())
      << "the page scrolls sideways";
  EXPECT_GT(measured["texts"].Integer(), texts);
  // What reaches past the window, and the chart texts too small or out of
  // their chart: none of each.
  for (const char* faults : {"past", "tables", "small", "outside"})
    EXPECT_EQ(Strings(measured[faults]), std::vector<std::string>()) << faults;
  std::cout << "[ measured ] " << name << ": widest element "
            << measured["widest"].Text() << ", widest table "
            << measured["widestTable"].Text() << "; smallest chart text "
            << measured["smallest"].Text() << "\n";
}

// Leaves a screenshot of the page in the build folder, its name
// `prefix`-`name`.png.
void SaveScreenshot(tests::DevToolsBrowser& browser, const std::string& name,
                    const std::string& prefix = "report-page") {
  const std::string screenshot =
      std::string(PROGNOZ_BINARY_DIR) + "/" + prefix + "-" + name + ".png";
  fs::remove(screenshot);
  browser.SaveScreenshot(screenshot);
  EXPECT_GT(fs::exists(screenshot) ? fs::file_size(screenshot) : 0, 10000U)
      << screenshot;
  std::cout << "[ screenshot ] " << screenshot << "\n";
}

// A fixed KENO table for a forecast of 10 numbers, a prize for 0 hits too.
constexpr char KenoPrizes[] =
    "hits;prize\n10;100000\n9;5000\n8;500\n7;50\n6;10\n5;2\n0;2\n";

// Writes the page of `example` in `language`, with the prizes of the fixed
// KENO table when `prizes`, and looks at it in `browser` at each width.
void ExpectThePageOf(tests::DevToolsBrowser& browser, const char* example,
                     const char* language, bool prizes = false) {
  SCOPED_TRACE(testing::Message() << example << ", " << language
                                  << (prizes ? ", with prizes" : ""));
  ScratchFolder folder;
  for (const char* name : {"Tyraji.txt", "Prognoz.txt"})
    fs::copy_file(fs::path(PROGNOZ_SOURCE_DIR) / "examples" / example / name,
                  folder.PathOf(name));
  folder.Write("keno-prizes.txt", KenoPrizes);
  RunOptions report;
  report.command =
      CompanionCommand() + " report --json report.json --lang " + language +
      (prizes ? " --prizes keno-prizes.txt --ticket 1 --currency EUR" : "");
  ASSERT_EQ(RunProgramIn(folder, report).exitStatus, 0);
  const JsonValue json = JsonValue::Parse(folder.Read("report.json"));
  for (const int width : {1280, 390}) {
    SCOPED_TRACE(testing::Message() << width << " pixels wide");
    browser.SetWindow(width, 900);
    browser.Open("file://" + folder.PathOf("prognoz-report.html"));
    const std::string dom = PageDom(browser);
    ASSERT_EQ(dom.rfind("<html lang=\"" + std::string(language) + "\">", 0), 0U)
        << dom.substr(0, 200);
    ExpectTheChanceTableOfTheJson(dom, json);
    ExpectTheCharts(dom, json);
    if (prizes) ExpectTheMoneyOfTheJson(dom, json);
    const std::string name = std::string(example) + "-" + language +
                             (prizes ? "-prizes-" : "-") +
                             std::to_string(width);
    ExpectReadableAt(browser, width, name);
    SaveScreenshot(browser, name);
  }
}

TEST(ReportBrowser, ChromiumShowsTheFiguresAndChartsOfTheJson) {
  const std::string chromium = FindChromium();
  if (chromium.empty()) {
    GTEST_SKIP() << NoChromium;
  }
  const ScratchFolder profile;
  tests::DevToolsBrowser browser(chromium, profile.PathOf("chromium"));
  for (const char* example : {"20-of-80", "6-of-49"})
    for (const char* language : {"en", "ru"})
      ExpectThePageOf(browser, example, language);
  for (const char* language : {"en", "ru"})
    ExpectThePageOf(browser, "20-of-80", language, true);
}

// The p and the adjusted p of each forecast as the page's cells carry them,
// and as the JSON gives them; whether every forecast's name heads its row
// and has its line in the chart.
struct ComparisonCells {
  std::vector<std::string> shown;
  std::vector<std::string> expected;
  bool everyName = true;
  bool everyLine = true;
};

// The data value of the cell whose tag is `tag`, or empty.
std::string DataValue(const std::string& tag) {
  const std::size_t at = tag.find(" data-value=\"");
  if (at == std::string::npos) return {};
  const std::size_t start = at + 13;
  return tag.substr(start, tag.find('"', start) - start);
}

ComparisonCells CellsOfTheComparison(const std::string& dom,
                                     const JsonValue& forecasts) {
  ComparisonCells cells;
  for (std::size_t i = 0; i < forecasts.Size(); ++i) {
    const std::string place = std::to_string(i + 1);
    const std::string id = "forecast-" + place;
    const JsonValue& verdict = forecasts[i]["verdict"];
    cells.everyName =
        cells.everyName &&
        dom.find("<th id=\"" + id + "-name\">" + forecasts[i]["name"].Text() +
                 "</th>") != std::string::npos;
    cells.everyLine = cells.everyLine &&
                      PathData(dom, "<path id=\"compare-line-" + place + "\"")
                              .rfind('M', 0) == 0;
    for (const auto& [cell, value] :
         {std::pair{"-p", verdict["p"].Text()},
          {"-adjusted-p", verdict["adjustedP"].Text()}}) {
      cells.shown.push_back(
          DataValue(Tag(dom, "<td id=\"" + id + cell + "\"")));
      cells.expected.push_back(value);
    }
  }
  return cells;
}

// That the comparison's tables of the rendered page hold the JSON's names
// and p of every forecast, and the chart a line for each and the band.
void ExpectTheComparisonOfTheJson(const std::string& dom,
                                  const JsonValue& json) {
  const ComparisonCells cells = CellsOfTheComparison(dom, json["forecasts"]);
  EXPECT_EQ(cells.shown, cells.expected);
  EXPECT_TRUE(cells.everyName && cells.everyLine);
  EXPECT_EQ(json["pairs"].Size(), 6U);
  EXPECT_EQ(PathData(dom, "<path id=\"compare-band\"").rfind('M', 0), 0U);
  for (const char* element :
       {"<table id=\"pair-matrix\"", "<p id=\"caution-2\""})
    EXPECT_NE(Tag(dom, element), "") << element;
}

// That the comparison page of `folder`, laid out `width` pixels wide,
// holds the JSON's figures and is readable; leaves its screenshot.
void ExpectTheComparisonPageAt(tests::DevToolsBrowser& browser,
                               const ScratchFolder& folder,
                               const JsonValue& json,
                               const std::string& language, int width) {
  SCOPED_TRACE(testing::Message() << width << " pixels wide");
  browser.SetWindow(width, 900);
  browser.Open("file://" + folder.PathOf("prognoz-compare.html"));
  const std::string dom = PageDom(browser);
  ASSERT_EQ(dom.rfind("<html lang=\"" + language + "\">", 0), 0U);
  ExpectTheComparisonOfTheJson(dom, json);
  ExpectReadableAt(browser, width, "compare-" + language, 10);
  SaveScreenshot(browser, language + "-" + std::to_string(width),
                 "compare-page");
}

TEST(CompareBrowser, ChromiumShowsTheVerdictsPairsAndChartAtBothWidths) {
  const std::string chromium = FindChromium();
  if (chromium.empty()) {
    GTEST_SKIP() << NoChromium;
  }
  const ScratchFolder profile;
  tests::DevToolsBrowser browser(chromium, profile.PathOf("chromium"));
  for (const char* language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    ScratchFolder folder;
    tests::WriteFourForecasts(folder);
    RunOptions compare;
    compare.command = CompanionCommand() +
                      " compare -q --json compare.json --lang " + language +
                      " edge.txt copied.txt random.txt again=random.txt";
    ASSERT_EQ(RunProgramIn(folder, compare).exitStatus, 0);
    const JsonValue json = JsonValue::Parse(folder.Read("compare.json"));
    for (const int width : {1280, 390})
      ExpectTheComparisonPageAt(browser, folder, json, language, width);
  }
}

}  // namespace
}  // namespace prognoz

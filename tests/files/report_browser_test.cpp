// The report page as a browser shows it: headless Chromium opens the page
// of an example folder from its file, its rendered DOM must hold the JSON's
// figures and the charts' shapes, and a screenshot is left under build/ for
// a person to look at. Skipped, saying so, where no Chromium is installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "support/json_value.h"
#include "support/program_runner.h"

namespace prognoz {
namespace {

namespace fs = std::filesystem;

using tests::CompanionCommand;
using tests::JsonValue;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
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

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs headless Chromium on the page in `folder` with `action`
// ("--dump-dom" or a screenshot), in a profile of its own that nothing
// reaches out from: no network services, no updates, no first-run pages.
RunResult RunChromium(const std::string& chromium, const ScratchFolder& folder,
                      const std::string& page, const std::string& action) {
  const std::string profile = folder.PathOf("chromium-profile");
  fs::create_directory(profile);
  std::string command = "HOME=" + Quoted(profile) + " timeout 120 " +
                        Quoted(chromium) +
                        " --headless --disable-gpu --disable-quic "
                        "--no-first-run --disable-background-networking "
                        "--disable-component-update --disable-sync "
                        "--user-data-dir=" +
                        Quoted(profile);
  // Chromium's sandbox refuses to start as root.
  if (::geteuid() == 0) command += " --no-sandbox";
  command += " " + action + " " + Quoted("file://" + folder.PathOf(page));
  RunOptions options;
  options.command = command;
  RunResult run = RunProgramIn(folder, options);
  fs::remove_all(profile);
  return run;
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

// That the chance table and the total matches of the rendered page hold
// the JSON's figures, exactly as the JSON gives them.
void ExpectTheChanceTableOfTheJson(const std::string& dom,
                                   const JsonValue& json) {
  std::vector<std::string> shown;
  std::vector<std::string> expected;
  const auto cell = [&](const std::string& id, const JsonValue& value) {
    const std::string start = "<td id=\"" + id + "\"";
    shown.push_back(Tag(dom, start));
    expected.push_back(start + " data-value=\"" + value.Text() + "\">");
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

// That the charts are drawn: a bar path for each class above 1 that was
// observed, bars of observed and expected pairs, and the number frequency.
void ExpectTheCharts(const std::string& dom, const JsonValue& json) {
  std::vector<std::string> missing;
  for (const char* element :
       {"<svg id=\"draw-chart\"", "<svg id=\"class-chart\"",
        "<rect class=\"observed\"", "<rect class=\"expected\"",
        "<svg id=\"frequency-chart\""}) {
    if (Tag(dom, element).empty()) missing.emplace_back(element);
  }
  std::vector<std::string> paths = {"<path id=\"frequency-bars\""};
  const JsonValue& classes = json["hitClasses"];
  for (std::size_t h = 2; h < classes.Size(); ++h) {
    if (classes[h]["observed"].Integer() > 0)
      paths.push_back("<path id=\"draw-chart-h" + std::to_string(h) + "\"");
  }
  for (const std::string& path : paths) {
    if (PathData(dom, path).rfind('M', 0) != 0) missing.push_back(path);
  }
  EXPECT_EQ(missing, std::vector<std::string>());
}

// Leaves a screenshot of the page in the build folder.
void SaveScreenshot(const std::string& chromium, const ScratchFolder& folder,
                    const std::string& example) {
  const std::string screenshot =
      std::string(PROGNOZ_BINARY_DIR) + "/report-page-" + example + ".png";
  fs::remove(screenshot);
  const RunResult shot =
      RunChromium(chromium, folder, "prognoz-report.html",
                  "--screenshot=" + Quoted(screenshot) +
                      " --window-size=1200,2400 --hide-scrollbars");
  EXPECT_EQ(shot.exitStatus, 0) << shot.errorOutput;
  EXPECT_GT(fs::exists(screenshot) ? fs::file_size(screenshot) : 0, 10000U)
      << screenshot;
  std::cout << "[ screenshot ] " << screenshot << "\n";
}

TEST(ReportBrowser, ChromiumShowsTheFiguresAndChartsOfTheJson) {
  const std::string chromium = FindChromium();
  if (chromium.empty()) {
    GTEST_SKIP() << "no Chromium to open the page in: install Debian's "
                    "chromium, or name one in PROGNOZ_CHROMIUM";
  }
  struct Case {
    const char* example;
    const char* language;
  };
  for (const Case c : {Case{"20-of-80", "en"}, Case{"6-of-49", "ru"}}) {
    SCOPED_TRACE(c.example);
    ScratchFolder folder;
    for (const char* name : {"Tyraji.txt", "Prognoz.txt"})
      fs::copy_file(
          fs::path(PROGNOZ_SOURCE_DIR) / "examples" / c.example / name,
          folder.PathOf(name));
    RunOptions report;
    report.command =
        CompanionCommand() + " report --json report.json --lang " + c.language;
    ASSERT_EQ(RunProgramIn(folder, report).exitStatus, 0);
    const JsonValue json = JsonValue::Parse(folder.Read("report.json"));

    const RunResult run =
        RunChromium(chromium, folder, "prognoz-report.html", "--dump-dom");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const std::string& dom = run.standardOutput;
    ASSERT_NE(dom.find("<html lang=\"" + std::string(c.language) + "\">"),
              std::string::npos)
        << dom.substr(0, 200);
    ExpectTheChanceTableOfTheJson(dom, json);
    ExpectTheCharts(dom, json);
    SaveScreenshot(chromium, folder, c.example);
  }
}

}  // namespace
}  // namespace prognoz

// Headless Chromium driven over its DevTools pipe, for the browser tests:
// one page, whose window can be made any width (headless windows are never
// narrower than 500 pixels, so narrower ones are emulated), scripts
// evaluated in it, screenshots of the whole page. The pipe is the one
// --remote-debugging-pipe opens: the browser reads commands from its
// descriptor 3 and writes replies to its descriptor 4, each a JSON message
// ended by a NUL byte. POSIX only. Every failure throws
// std::runtime_error.
#pragma once

#include <string>
#include <vector>

#include "support/json_value.h"

namespace prognoz::tests {

class DevToolsBrowser {
 public:
  // Starts `chromium` headless with a profile of its own in
  // `profileFolder`, a folder that must outlive the browser, with nothing
  // reaching out to the network, and opens an empty page.
  DevToolsBrowser(const std::string& chromium,
                  const std::string& profileFolder);
  // Closes the browser and waits for it.
  ~DevToolsBrowser();
  DevToolsBrowser(const DevToolsBrowser&) = delete;
  DevToolsBrowser& operator=(const DevToolsBrowser&) = delete;

  // Lays the page out in a window `width` by `height` CSS pixels, one
  // device pixel each, as a desktop browser would (no phone's zoom).
  void SetWindow(int width, int height);
  // Loads `url` and waits until its load event.
  void Open(const std::string& url);
  // The value of the JavaScript `expression`, which must give a string of
  // JSON (as JSON.stringify does), read back.
  JsonValue EvaluateJson(const std::string& expression);
  // Writes a PNG of the whole page, as tall as it lays out, to `path`.
  void SaveScreenshot(const std::string& path);

 private:
  // Sends `method` with `params` (a JSON object's text) to the page, or to
  // the browser itself when `toPage` is false, and returns its result.
  JsonValue Call(const std::string& method, const std::string& params,
                 bool toPage = true);
  // The next message from the browser; throws after a minute of silence.
  JsonValue Receive();
  // Waits for the page's event `method`, which may have come already.
  void WaitForEvent(const std::string& method);

  int pid_ = -1;                     // the browser's process
  int socket_ = -1;                  // our end of its pipe
  std::string received_;             // bytes read past the last whole message
  int nextId_ = 1;                   // the id of the next command
  std::string session_;              // the page's session
  std::vector<std::string> events_;  // page events met while waiting
};

}  // namespace prognoz::tests

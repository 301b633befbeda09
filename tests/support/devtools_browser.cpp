/*
 * Starts a headless Chromium as a child process and drives one page of it with DevTools messages
 * over a socket pair. Commands go out through Call, which waits for the reply with its own number;
 * Receive cuts the incoming bytes into messages. Names of events that arrive in the meantime are
 * kept for WaitForEvent, so a page load that finishes early is not missed. Faults on the way are
 * thrown as std::runtime_error. The members share one socket and one buffer without a lock, so
 * calls must come one at a time.
 */
#include "support/devtools_browser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace prognoz::tests {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("DevTools: " + what);
}

// `text` as a JSON string literal.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr char Hex[] = "0123456789abcdef";
      quoted += "\\u00";
      quoted += Hex[(c >> 4) & 0xF];
      quoted += Hex[c & 0xF];
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// The bytes of base64 `text`; what is not of its alphabet ends them.
std::string Base64Decoded(const std::string& text) {
  static constexpr char Alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned bits = 0;
  int held = 0;  // bits held in `bits`
  for (const char c : text) {
    const char* at = std::strchr(Alphabet, c);
    // strchr also finds the string's closing zero, so a zero byte has to be tested apart. The
    // padding sign "=" is not in the alphabet and ends the loop here.
    if (c == '\0' || at == nullptr) break;
    // Six bits come in per character and a byte leaves once eight are held. For "TW", 19 and 22
    // join to 1238 in 12 bits; shifted right by 4 that is 77, the letter M, and 4 bits stay held.
    bits = (bits << 6) | static_cast<unsigned>(at - Alphabet);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes += static_cast<char>((bits >> held) & 0xFF);
    }
  }
  return bytes;
}

// The environment with HOME made `home`, so that the browser keeps nothing
// in the user's home.
std::vector<std::string> EnvironmentWithHome(const std::string& home) {
  // The new HOME goes in first and the inherited one is skipped, so the browser finds a single
  // entry.
  std::vector<std::string> environment = {"HOME=" + home};
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (std::strncmp(*entry, "HOME=", 5) != 0) environment.emplace_back(*entry);
  return environment;
}

// Builds the null-ended array that execve takes. The pointers lead into the given strings, which
// must outlive them and not change meanwhile.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

// Returns once a page is open and attached, so the other methods can be used at once. The order
// matters: the process must run before a target can be created, and the target's id is needed to
// attach to it.
DevToolsBrowser::DevToolsBrowser(const std::string& chromium,
                                 const std::string& profileFolder) {
  std::vector<std::string> arguments = {chromium,
                                        "--headless",
                                        "--disable-gpu",
                                        "--disable-quic",
                                        "--no-first-run",
                                        "--disable-background-networking",
                                        "--disable-component-update",
                                        "--disable-sync",
                                        "--hide-scrollbars",
                                        "--remote-debugging-pipe",
                                        "--user-data-dir=" + profileFolder};
  // Chromium's sandbox refuses to start as root.
  if (::geteuid() == 0) arguments.emplace_back("--no-sandbox");
  arguments.emplace_back("about:blank");
  std::vector<std::string> environment = EnvironmentWithHome(profileFolder);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);

  // One socket carries both ways: the browser reads it as its descriptor 3
  // and writes it as 4. A socket, not a pipe, so that a browser gone away
  // makes a write fail rather than raise SIGPIPE here.
  int ends[2];
  // Close-on-exec keeps the original two ends out of the browser. If it inherited this side's end,
  // it would hold its own connection open and not notice this process closing it.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    Fail("no socket pair");
  pid_ = ::fork();
  if (pid_ < 0) Fail("cannot start " + chromium);
  if (pid_ == 0) {
    // Above the descriptors the browser takes, then onto them; a dup clears
    // close-on-exec. Its logs go nowhere.
    const int end = ::fcntl(ends[1], F_DUPFD, 10);
    const int quiet = ::open("/dev/null", O_WRONLY);
    // A failure in the child leaves by _exit, so the copied test process neither throws nor runs
    // its cleanup; the parent notices when the socket closes.
    if (end < 0 || quiet < 0 || ::dup2(end, 3) < 0 || ::dup2(end, 4) < 0 ||
        ::dup2(quiet, 1) < 0 || ::dup2(quiet, 2) < 0)
      ::_exit(127);
    ::signal(SIGPIPE, SIG_DFL);
    ::execve(chromium.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(ends[1]);
  socket_ = ends[0];
  // These two calls go to the browser itself, as no page session exists yet.
  const JsonValue target =
      Call("Target.createTarget", R"({"url":"about:blank"})", false);
  // A flattened session shares the one socket: messages to the page are told apart by the session
  // id that Call adds.
  session_ = Call("Target.attachToTarget",
                  "{\"targetId\":" + Quoted(target["targetId"].Text()) +
                      ",\"flatten\":true}",
                  false)["sessionId"]
                 .Text();
  // Page events are sent only after this, and Open waits for one of them.
  Call("Page.enable", "{}");
}

// Asks the browser to close, then waits up to 100 times 100 ms, about ten seconds, before killing
// it. The process is reaped either way, so no zombie stays behind.
DevToolsBrowser::~DevToolsBrowser() {
  // An exception must not leave a destructor, and Call throws when the browser is gone.
  try {
    Call("Browser.close", "{}", false);
  } catch (const std::runtime_error&) {
    // Gone already, or deaf: it is ended below.
  }
  if (socket_ >= 0) ::close(socket_);
  if (pid_ <= 0) return;
  for (int tries = 0; tries < 100; ++tries) {
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

// The scale factor of 1 makes a CSS pixel one pixel of the screenshot.
void DevToolsBrowser::SetWindow(int width, int height) {
  Call("Emulation.setDeviceMetricsOverride",
       "{\"width\":" + std::to_string(width) +
           ",\"height\":" + std::to_string(height) +
           ",\"deviceScaleFactor\":1,\"mobile\":false}");
}

void DevToolsBrowser::Open(const std::string& url) {
  // Cleared before the navigation, so that an earlier page's load event is not taken for this one.
  // Clearing after the call could drop the event awaited, since it may arrive ahead of the reply.
  events_.clear();
  Call("Page.navigate", "{\"url\":" + Quoted(url) + "}");
  WaitForEvent("Page.loadEventFired");
}

// The expression must yield a string that holds JSON, such as JSON.stringify({a: 1}), because the
// value is taken as text and parsed here.
JsonValue DevToolsBrowser::EvaluateJson(const std::string& expression) {
  const JsonValue result =
      Call("Runtime.evaluate", "{\"expression\":" + Quoted(expression) +
                                   ",\"returnByValue\":true}");
  // A script that throws still gets an ordinary reply, so Call does not fail and the exception has
  // to be looked for in the result.
  if (result.Find("exceptionDetails") != nullptr)
    Fail("the script failed: " + expression.substr(0, 80));
  return JsonValue::Parse(result["result"]["value"].Text());
}

// Takes the whole page, not just the window: the content size in CSS pixels becomes the clip, and
// the capture may reach beyond the viewport.
void DevToolsBrowser::SaveScreenshot(const std::string& path) {
  const JsonValue metrics = Call("Page.getLayoutMetrics", "{}");
  const JsonValue& size = metrics["cssContentSize"];
  const JsonValue shot = Call(
      "Page.captureScreenshot",
      "{\"format\":\"png\",\"captureBeyondViewport\":true,\"clip\":{\"x\":0,"
      "\"y\":0,\"width\":" +
          size["width"].Text() + ",\"height\":" + size["height"].Text() +
          ",\"scale\":1}}");
  std::ofstream file(path, std::ios::binary);
  file << Base64Decoded(shot["data"].Text());
  // The flush brings out write errors before the file is closed; a file that could not be opened
  // fails here as well.
  if (!file.flush()) Fail("cannot write " + path);
}

// Sends one command and returns the "result" of its reply. `params` must be a finished JSON
// object, as it goes into the message unquoted.
JsonValue DevToolsBrowser::Call(const std::string& method,
                                const std::string& params, bool toPage) {
  const int id = nextId_++;
  std::string message = "{\"id\":" + std::to_string(id) +
                        ",\"method\":" + Quoted(method) +
                        ",\"params\":" + params;
  if (toPage) message += ",\"sessionId\":" + Quoted(session_);
  message += "}";
  // A zero byte ends a message on the debugging pipe; without it the browser would keep waiting
  // for the rest.
  message += '\0';
  // One send may take part of the message, so the loop goes on from the first byte not yet sent.
  for (std::size_t sent = 0; sent < message.size();) {
    const ssize_t written = ::send(socket_, message.data() + sent,
                                   message.size() - sent, MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail(method + ": the browser is gone");
    sent += static_cast<std::size_t>(written);
  }
  while (true) {
    JsonValue reply = Receive();
    const JsonValue* replyId = reply.Find("id");
    // A message without an id is an event. Its name alone is kept, its parameters are dropped.
    if (replyId == nullptr) {
      if (const JsonValue* event = reply.Find("method"))
        events_.push_back(event->Text());
      continue;
    }
    // A reply to another command is passed over, and the wait goes on.
    if (replyId->Integer() != id) continue;
    if (const JsonValue* error = reply.Find("error"))
      Fail(method + ": " + (*error)["message"].Text());
    return reply["result"];
  }
}

// Returns the next whole message. One read may bring half a message or several, so bytes past the
// first zero stay in received_ for the next call.
JsonValue DevToolsBrowser::Receive() {
  while (received_.find('\0') == std::string::npos) {
    pollfd ready{socket_, POLLIN, 0};
    // The minute starts anew for each wait, so it limits the silence between two arrivals, not the
    // time a whole message takes.
    const int polled = ::poll(&ready, 1, 60'000);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) Fail("no word from the browser for a minute");
    char buffer[65536];
    const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) Fail("the browser closed its pipe");
    received_.append(buffer, static_cast<std::size_t>(got));
  }
  const std::size_t end = received_.find('\0');
  // Parsed before the erase, since the view points into the buffer.
  JsonValue message =
      JsonValue::Parse(std::string_view(received_).substr(0, end));
  received_.erase(0, end + 1);
  return message;
}

// Looks first among the names kept by Call, then reads on. Finding the event drops the other kept
// names too, so two events cannot be awaited one after the other if both have arrived already.
void DevToolsBrowser::WaitForEvent(const std::string& method) {
  while (true) {
    for (const std::string& event : events_) {
      if (event == method) {
        events_.clear();
        return;
      }
    }
    // These names have been compared without a match, so they are dropped and the next round looks
    // at new ones.
    events_.clear();
    const JsonValue message = Receive();
    if (message.Find("id") != nullptr) continue;
    if (const JsonValue* event = message.Find("method"))
      events_.push_back(event->Text());
  }
}

}  // namespace prognoz::tests

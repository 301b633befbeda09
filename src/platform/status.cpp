/*
 * Keeps the first failure when outcomes are combined: a later one replaces neither its kind nor
 * its system code, while messages still accumulate.
 */
#include "platform/status.h"

namespace prognoz {

void Status::Fail(Fault kind) {
  if (!Ok()) return;
  kind_ = kind;
  systemError_ = 0;
}

void Status::AddMessages(const std::vector<std::string>& lines) {
  messages_.insert(messages_.end(), lines.begin(), lines.end());
}

void Status::Add(const Status& later) {
  if (Ok()) {
    kind_ = later.kind_;
    systemError_ = later.systemError_;
  }
  AddMessages(later.messages_);
}

}  // namespace prognoz

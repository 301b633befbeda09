// What the companion's statuses carry (platform/status.h): its refusals,
// of the files or of the command line, and the messages of a step, every
// one placed and escaped as MessageList makes it. A status that is ok may
// have messages too (notes, warnings). Only the companion's front end
// turns a status into an exit status.
#pragma once

#include <string>
#include <string_view>

#include "files/base/message_list.h"
#include "platform/status.h"

namespace prognoz {

// The files refused, with one message about `file`.
Status FilesRefused(std::string_view file, std::string_view text);

// The command line refused, with `error` as the one message.
Status CommandLineRefused(std::string_view error);

// A status of `kind` (None: ok) with `messages`.
Status WithMessages(Fault kind, const MessageList& messages);

// Adds one message about `file`, placed as in MessageList::Add.
void AddMessage(Status& status, std::string_view file, int line, int column,
                std::string_view text);
// Adds one message without a place.
void AddMessage(Status& status, std::string_view text);

// All messages of `status`, each ended by a line feed.
std::string MessagesText(const Status& status);

// Fails `status` with `kind` unless it failed already, and adds one message
// about `file`, placed as in MessageList::Add.
void Refuse(Status& status, Fault kind, std::string_view file, int line,
            int column, std::string_view text);

}  // namespace prognoz

#include "files/file_overlap.h"

#include <algorithm>

#include "files/base/file_output.h"
#include "files/base/translation.h"
#include "platform/system.h"

namespace prognoz {
namespace {

// What tells two files apart: the identity of a file that is there, and
// the name compared of one that may not be there yet.
struct FileKey {
  platform::FileIdentity identity;
  std::string compared;  // empty for a standard stream
  // A regular file, or none yet: what an output can write over. Terminals,
  // pipes and devices are read, never written over.
  bool overwritable = false;
};

FileKey KeyOfStream(platform::Handle stream) {
  return {
      platform::IdentityOf(stream), {}, platform::RegularFileSize(stream) >= 0};
}

FileKey KeyOfName(const std::string& path) {
  const platform::FileKind kind = platform::KindOf(path.c_str());
  return {platform::IdentityOf(path.c_str()),
          platform::ComparedName(path.c_str()),
          kind == platform::FileKind::Regular ||
              kind == platform::FileKind::Missing};
}

FileKey InputKey(const NamedFile& input) {
  if (input.path.empty()) return KeyOfStream(platform::StandardInput());
  return KeyOfName(input.path);
}

FileKey OutputKey(const NamedFile& output) {
  if (output.path.empty() || output.path == StandardStreamName) {
    return KeyOfStream(platform::StandardOutput());
  }
  return KeyOfName(output.path);
}

bool Same(const FileKey& a, const FileKey& b) {
  return platform::SameFile(a.identity, b.identity) ||
         (!a.compared.empty() && a.compared == b.compared);
}

}  // namespace

Status CheckOverlap(const std::vector<NamedFile>& inputs,
                    const std::vector<NamedFile>& outputs, CommandText text) {
  std::vector<NamedFile> written = outputs;
  if (text == CommandText::OnStandardOutput &&
      std::none_of(outputs.begin(), outputs.end(), [](const NamedFile& file) {
        return WritesToStandardOutput(file.path);
      })) {
    written.push_back({MarkedMessage(StandardOutputName), {}});
  }
  std::vector<FileKey> inputKeys;
  inputKeys.reserve(inputs.size());
  for (const NamedFile& input : inputs) inputKeys.push_back(InputKey(input));
  std::vector<FileKey> outputKeys;
  outputKeys.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    const FileKey key = OutputKey(written[i]);
    for (std::size_t j = 0; j < inputs.size(); ++j) {
      if (inputKeys[j].overwritable && Same(key, inputKeys[j])) {
        return CommandLineRefused(Message("%s would write over %s",
                                          written[i].label, inputs[j].label));
      }
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (Same(key, outputKeys[j])) {
        return CommandLineRefused(Message("%s and %s name the same file",
                                          written[j].label, written[i].label));
      }
    }
    outputKeys.push_back(key);
  }
  return {};
}

}  // namespace prognoz

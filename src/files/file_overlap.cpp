#include "files/file_overlap.h"

#include <filesystem>
#include <system_error>

#include "files/base/file_output.h"
#include "files/base/translation.h"
#include "platform/file_names.h"
#include "platform/system.h"

namespace prognoz {
namespace {

// What tells two files apart: the identity of a file that is there, and
// the path of one that may not be there yet.
struct FileKey {
  platform::FileIdentity identity;
  std::filesystem::path resolved;  // empty for a standard stream
  // A regular file, or none yet: what an output can write over. Terminals,
  // pipes and devices are read, never written over.
  bool overwritable = false;
};

// The path made absolute and resolved as far as it exists; empty when the
// system cannot tell.
std::filesystem::path Resolved(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::absolute(PathOfName(path), error);
  if (error) return {};
  std::filesystem::path resolved =
      std::filesystem::weakly_canonical(absolute, error);
  return error ? std::filesystem::path() : resolved;
}

FileKey KeyOfStream(platform::Handle stream) {
  return {
      platform::IdentityOf(stream), {}, platform::RegularFileSize(stream) >= 0};
}

FileKey KeyOfName(const std::string& path) {
  const platform::FileKind kind = platform::KindOf(path.c_str());
  return {platform::IdentityOf(path.c_str()), Resolved(path),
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
         (!a.resolved.empty() && a.resolved == b.resolved);
}

}  // namespace

Status CheckOverlap(const std::vector<NamedFile>& inputs,
                    const std::vector<NamedFile>& outputs) {
  std::vector<FileKey> inputKeys;
  inputKeys.reserve(inputs.size());
  for (const NamedFile& input : inputs) inputKeys.push_back(InputKey(input));
  std::vector<FileKey> outputKeys;
  outputKeys.reserve(outputs.size());
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const FileKey key = OutputKey(outputs[i]);
    for (std::size_t j = 0; j < inputs.size(); ++j) {
      if (inputKeys[j].overwritable && Same(key, inputKeys[j])) {
        return CommandLineRefused(Message("%s would write over %s",
                                          outputs[i].label, inputs[j].label));
      }
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (Same(key, outputKeys[j])) {
        return CommandLineRefused(Message("%s and %s name the same file",
                                          outputs[j].label, outputs[i].label));
      }
    }
    outputKeys.push_back(key);
  }
  return {};
}

}  // namespace prognoz

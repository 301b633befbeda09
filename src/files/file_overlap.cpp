#include "files/file_overlap.h"

#include <filesystem>
#include <system_error>

#include "textio/file_names.h"

namespace prognoz {
namespace {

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

// Whether two paths name the same file, whether it exists yet or not.
bool SameFile(const std::string& left, const std::string& right) {
  const std::filesystem::path a = Resolved(left);
  return !a.empty() && a == Resolved(right);
}

}  // namespace

Outcome CheckOverlap(const std::vector<NamedFile>& inputs,
                     const std::vector<NamedFile>& outputs) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (const NamedFile& input : inputs) {
      if (SameFile(outputs[i].path, input.path)) {
        return CommandLineFault(outputs[i].label + " would write over " +
                                input.label);
      }
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (SameFile(outputs[i].path, outputs[j].path)) {
        return CommandLineFault(outputs[j].label + " and " + outputs[i].label +
                                " name the same file");
      }
    }
  }
  return {};
}

}  // namespace prognoz

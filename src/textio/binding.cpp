#include "textio/binding.h"

#include "textio/run_failure.h"
#include "textio/system_failures.h"
#include "textio/units.h"

namespace prognoz {
namespace {

// `name` without the spaces around it; a tab stays part of the name.
std::string_view TrimSpaces(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

}  // namespace

Status OpenForBinding(const char* path, platform::Handle& handle,
                      platform::Access* obtained) {
  Status opened;
  for (const platform::Access access :
       {platform::Access::ReadWrite, platform::Access::ReadOnly,
        platform::Access::WriteOnly}) {
    opened = platform::OpenExisting(path, access, handle);
    if (opened.Ok()) {
      if (obtained != nullptr) *obtained = access;
      break;
    }
  }
  return opened;
}

void BindUnit(UnitTable& units, int unitNumber, std::string_view fileName) {
  const std::string_view name = TrimSpaces(fileName);
  if (name.size() > UnitTable::MaxNameLength) {
    FailRun(FailureNumber::OpenRefused, Statement::Open, name);
  }
  char path[UnitTable::MaxNameLength + 1] = {};
  name.copy(path, name.size());
  platform::Handle handle = platform::NoHandle;
  if (const Status opened = OpenForBinding(path, handle); !opened.Ok()) {
    FailRun(OpenFailureOf(opened), Statement::Open, name);
  }
  // A file an earlier unit is bound to already, by another name or through
  // a link, is bound for reading only: the report is never written into an
  // input, and a write to it fails as to a report that could only be bound
  // for reading.
  const bool boundAlready = units.Binds(platform::IdentityOf(handle));
  units.Add(unitNumber, name, handle, boundAlready);
}

}  // namespace prognoz

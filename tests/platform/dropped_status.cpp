// Compiled by the build's tests: a status dropped unread must be refused
// by the compiler, one read or cast away explicitly compiles.
#include "platform/status.h"

prognoz::Status Remove() { return prognoz::Status(prognoz::Fault::NotFound); }

int main() {
#if defined(STATUS_CASE_Dropped)
  Remove();
#else
  (void)Remove();
  if (!Remove().Ok()) return 1;
#endif
  return 0;
}

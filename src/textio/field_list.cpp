#include "textio/field_list.h"

namespace prognoz {

// Never called at run time: reaching either in a constant evaluation stops
// the compilation, with the reason in the compiler's message.
void FieldListSyntaxError(const char* /*why*/) {}
void TextHasNoCp866Byte(const char* /*why*/) {}

}  // namespace prognoz

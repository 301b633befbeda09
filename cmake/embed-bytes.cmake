# Writes a C++ source file that holds the bytes of a file, for a catalog
# built into a program: run as
#   cmake -DINPUT=ru.mo -DOUTPUT=russian_catalog.cpp -DHEADER=files/x.h
#         -DFUNCTION=RussianCatalogBytes -P embed-bytes.cmake
# The source defines `std::string_view prognoz::FUNCTION()`, declared in
# HEADER, over a char array of the bytes. Nothing but CMake reads the file.
foreach(variable INPUT OUTPUT HEADER FUNCTION)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "embed-bytes.cmake: ${variable} is not given")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# Each byte as a character literal, sixteen to a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REPEAT "'\\\\x[0-9a-f][0-9a-f]'," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
get_filename_component(input_name "${INPUT}" NAME)

file(WRITE "${OUTPUT}"
"// Made by cmake/embed-bytes.cmake from ${input_name}; not to be edited.
#include \"${HEADER}\"

namespace prognoz {
namespace {

// The ${size} bytes of ${input_name}, and one more so that an empty file
// makes an array too.
constexpr char Bytes[] = {
    ${bytes}'\\0'};

}  // namespace

std::string_view ${FUNCTION}() { return {Bytes, sizeof Bytes - 1}; }

}  // namespace prognoz
")

// The system underneath the fuzz targets: platform/system.h over files and
// standard streams held in memory, so that a whole run makes no system call
// and runs many times in one process.
#pragma once

#include <cstddef>
#include <string_view>

namespace prognoz::fuzzing {

// How an existing memory file may be opened.
enum class FileAccess { ReadWrite, ReadOnly };

// Forgets every file and open handle; standard input will then supply
// `standardInput`, one line per read as a terminal does. The bytes must
// outlive the run.
void ResetMemorySystem(std::string_view standardInput);

// Makes `name` an existing file holding `bytes` (copied). Writes beyond
// `writeLimit` bytes of the file fail as on a full disk.
void AddFile(std::string_view name, std::string_view bytes, FileAccess access,
             std::size_t writeLimit);

// What the run wrote to standard output and to the error output.
std::string_view StandardOutputBytes();
std::string_view StandardErrorBytes();

// The bytes of file `name` as far as they are kept (a report past 1 MiB is
// counted, not kept), and its size; empty and 0 for no such file.
std::string_view FileBytes(std::string_view name);
std::size_t FileSize(std::string_view name);

// File handles opened and not closed yet.
int OpenFileHandles();

}  // namespace prognoz::fuzzing

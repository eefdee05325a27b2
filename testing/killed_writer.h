#pragma once
// A writer stopped midway, as by kill -9: the work runs in a child process that the system kills
// (SIGXFSZ) once it writes past `bytes` into any one file.
#include <cstddef>
#include <functional>

namespace qal::testing {

// True when the child died so; false when the work finished or died otherwise.
bool killed_while_writing(std::size_t bytes, const std::function<void()>& work);

// From here this process dies so (no core) once it writes past `bytes` into any one file.
void die_past_bytes(std::size_t bytes);
// The same for the bytes the environment variable names; nothing when it is unset. A kill
// test's child calls it where the kill may begin.
void die_past_bytes_named_by(const char* variable);

}  // namespace qal::testing

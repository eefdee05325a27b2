#pragma once
// A writer stopped midway, as by kill -9: the work runs in a child process that the system kills
// (SIGXFSZ) once it writes past `bytes` into any one file.
#include <cstddef>
#include <functional>

namespace qal::testing {

// True when the child died so; false when the work finished or died otherwise.
bool killed_while_writing(std::size_t bytes, const std::function<void()>& work);

}  // namespace qal::testing

#pragma once
// A test program started again as a child process that runs one of its own cases: the kill,
// crash and two-station tests drive a second process this way.
#include <sys/types.h>

#include <string>
#include <vector>

namespace qal::testing {

struct SpawnedCase {
    std::string gtest_filter;            // the case the child runs
    std::vector<std::string> variables;  // "NAME=value", over this process's environment
    bool quiet = true;                   // the child's standard output to /dev/null
};

// The child's process id, or -1 when it could not be started.
pid_t spawn_self(const SpawnedCase& c);
// Waits for the child to end; its wait status.
int wait_for(pid_t pid);

}  // namespace qal::testing

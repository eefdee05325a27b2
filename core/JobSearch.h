#pragma once
// The job search of a definition form's job entry: a typed text that is no job id is looked for
// by the start of an id, then by a part of a name (any case); one match is taken, several are
// offered through SELECTJOBBYNAME beside the entry.
#include <cstddef>
#include <string>

namespace qal::core {

// Jobs of JOBSEARCHQ (filled through FILLJOBSEARCHQ when empty) whose id begins with the typed
// text, else whose name holds it, as "id - name" rows of RXQUEUE; answers how many.
std::size_t find_jobs(const std::string& typed);
// The job id at the start of the current RXQUEUE row.
std::string chosen_job();
// Whether a job of that id exists (the JCHeader buffer holds it then).
bool job_exists(const std::string& id);

// The whole search for a typed entry: the job id to show, the typed text when nothing matched or
// it names a job, blank when the user chose none. x is where the choice opens.
std::string search_job(const std::string& typed, int x);

}  // namespace qal::core

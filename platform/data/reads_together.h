#pragma once
// A named stretch of reads that a window makes each time it opens, most of them not waiting on
// each other's answers. On a server, the reads the same stretch made the last time it ran in this
// process are sent at its start in one exchange, each on its own (a read that fails spoils none
// of the others), and each read of the stretch that asks the same statement with the same values,
// in the same order, takes its answer from there instead of waiting for one of its own. The first
// read that differs, and any write or transaction, drops the answers left: from there every read
// goes to the server as outside the stretch. So the stretch reads what the same reads made one
// after another at its start would have read; a change another station commits after that is
// seen by the next read that goes to the server. A read of many rows of one table keeps its
// answer on the connection; the next run's server answers its rows again only when the table
// may have changed since (another station's commit included), else the kept rows answer. Inside
// a transaction, and on the embedded file (whose reads wait on nothing), the scope does nothing.
//
//   data::ReadsTogether reads("BrowsePRBatch opening");
//   EnsureOtherPayTypes();                // each read as without the scope
//   BuildEmployeeNameList();
#include <string_view>

namespace qal::data {

class Backend;

// Forgets the reads each stretch made in this process, as a new process starts with none: for the
// benchmarks of a clerk starting the program.
void forget_reads_together();

class ReadsTogether {
  public:
    explicit ReadsTogether(std::string_view name);
    ~ReadsTogether();
    ReadsTogether(const ReadsTogether&) = delete;
    ReadsTogether& operator=(const ReadsTogether&) = delete;

  private:
    Backend* held_ = nullptr;
};

}  // namespace qal::data

#pragma once
// POSTINGCONTROL, the stand-in of the suite's posting controller. Called by name without
// arguments; everything passes through the suite globals and the data files:
//   POSTTYPE 1: post the timesheet batches tagged in TAGQUE (CURRENTFISCALPERIOD, BADTYPE);
//   POSTTYPE 7: post the printed check run inside the caller's open transaction
//               (DECIMALVARIABLE 0), or end a preview (1: nothing stays).
// POSTTYPE answers 99 only when all of the call is committed (or the preview rolled back),
// 0 otherwise.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/runtime/datetime.h"

namespace qal {

// Suite globals the posting reads that no other procedure of the module declares yet.
inline std::string BADTYPE;  // "!": a void in the tagged batches falls in a period that is not open
inline Day OFFSETDATE = 0;   // ledger date of a check run's payments (0: GLOBALDATE)

}  // namespace qal

namespace qal::posting {

// What a posting says when the server's connection broke before it was committed, whether in its
// checks or its writes.
inline constexpr const char* kConnectionLostText =
    "The connection to the database server was lost; nothing was posted. Post the batch again when the "
    "server is back.";

// Adds POSTINGCONTROL to the procedure table; a second call changes nothing.
void register_posting_control();

// The procedure itself, for callers that link it directly.
void PostingControl();

// A timesheet posting is read and written in parts of at least this many timesheet lines (0: the
// usual 4,000), its paychecks computed once in between. Tests make it small.
void set_posting_part_size(std::size_t lines);

// A timesheet posting keeps at most this many of its timesheet headers whole (0: the usual 4,096);
// past that it reads a part's headers again when it needs them. Tests make it small.
void set_posting_headers_held(std::size_t headers);

// A timesheet posting keeps the rows of at most this many employees in memory (0: the usual
// 2,048), with twice as many of their states and localities; past that it reads them again.
// Tests make it small.
void set_posting_employees_kept(std::size_t employees);

// Paychecks the postings of this thread have computed, gross to net (tests count them).
std::uint64_t paychecks_computed();

// The tax year a paycheck is posted for: its period end's year, or the next (mark "J") or the
// one before (mark "D") for a December or January period end. A check pays it only in that year.
int PaycheckTaxYear(Day period_end, const std::string& mark);

}  // namespace qal::posting

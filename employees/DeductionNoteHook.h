#pragma once
// The history note a deduction change made from a timesheet leaves in the employee's file. The
// deduction form asks for one when it opens and, once OK has passed its checks, writes it with
// the deduction's save in one transaction. The note's own file registers its maker; without one
// no note is written.
#include <memory>

namespace qal::employees {

class DeductionNote {
  public:
    virtual ~DeductionNote() = default;
    // OK has passed the form's checks (the row in PRED): asks the user when it must; true when a
    // note is to be written.
    virtual bool wanted() = 0;
    // Inserts the note inside the save's transaction, before the row is written; false stops the
    // save (the transaction takes the note back).
    virtual bool write() = 0;
};

// Called when the form opens, after the first Systems row is read, with the row in PRED and the
// form's request; answers nullptr when there is nothing to note.
using DeductionNoteMaker = std::unique_ptr<DeductionNote> (*)(int request);
void SetDeductionNoteMaker(DeductionNoteMaker maker);
DeductionNoteMaker GetDeductionNoteMaker();

}  // namespace qal::employees

#pragma once
// Whether the stubs of a run may show the employee's Social Security number: the company prints
// it on checks and the signed-in user may see it.
namespace qal::paychecks {

bool SsnShownOnStub();

}  // namespace qal::paychecks

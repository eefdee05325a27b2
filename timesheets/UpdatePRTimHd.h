#pragma once
// The timesheet form: one employee's timesheet of a batch, with its hour lines (single day,
// weekly and bi-weekly grids), other pay, deductions, job time and notes.
#include <memory>
#include <vector>

#include "platform/framework/update_form.h"
#include "timesheets/TimesheetFormPart.h"

namespace qal::timesheets {

class UpdatePRTimHd;

std::unique_ptr<TimesheetFormPart> MakeTimesheetListsPart(UpdatePRTimHd& form);     // UpdatePRTimHdLists.cpp
std::unique_ptr<TimesheetFormPart> MakeTimesheetCommandsPart(UpdatePRTimHd& form);  // UpdatePRTimHdCommands.cpp

class UpdatePRTimHd final : public framework::UpdateForm {
  public:
    UpdatePRTimHd();
    ~UpdatePRTimHd() override;

    template <class T>
    T* part() const {
        for (const auto& p : parts_)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }

    int Request() const { return original_request; }

  private:
    std::vector<std::unique_ptr<TimesheetFormPart>> parts_;
};

}  // namespace qal::timesheets

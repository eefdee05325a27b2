#include "employees/UpdatePREmpAccruals.h"

#include "employees/AccrualQueue.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/procedures.h"

namespace qal::employees {

void EditTimeOffAccruals() {
    if (!FillAccrualQueues(year_of(today()))) return;
    AccrualOK() = 0;
    (void)ProcedureTable::instance().call("UpdateVacation");
    if (AccrualOK() == 1) WriteBackAccrualQueues();
}

}  // namespace qal::employees

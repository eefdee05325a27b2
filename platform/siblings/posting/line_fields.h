#pragma once
// The fields a paycheck line keeps as its timesheet line had them. The posting writes them onto
// the paycheck line and a void that gives the timesheet back writes them back, from one table, so
// the timesheet comes back as it was posted. The pay and every figure worked from it are the
// posting's own and are not among them.
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTimDet.h"

namespace qal::posting {

void copy_line_fields(const PRTimDetRecord& from, PRDetailRecord& to);
void copy_line_fields(const PRDetailRecord& from, PRTimDetRecord& to);

}  // namespace qal::posting

#include "reports/quarterly/PayPeriodTwelfth.h"

namespace qal::reports::quarterly {

int PayPeriodDays(int pay_periods) {
    return pay_periods > 0 ? 365 / pay_periods : 7;
}

bool PeriodIncludesTwelfth(Day period_end, int pay_periods, int month, int year) {
    if (period_end <= 0 || month < 1 || month > 12) return false;
    const Day twelfth = make_date(month, 12, year);
    if (period_end < twelfth) return false;
    if (pay_periods <= 0) return period_end < twelfth + 7;
    return period_end - PayPeriodDays(pay_periods) + 1 <= twelfth;
}

}  // namespace qal::reports::quarterly

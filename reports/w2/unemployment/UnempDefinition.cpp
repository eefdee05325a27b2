#include "reports/w2/unemployment/UnempDefinition.h"

namespace qal::reports::w2::unemployment {

const core::ReportFamily kUnempFamily{
    .report = kUnempReport,
    .favourite_name = "P/R Unemployment Report",
    .list_caption = "Unemployment Reports",
    .help = "html/PR_Unemployment_Reports.htm",
    .form = "UpdateUnempLimits",
    .print = "PrintUnemp",
    .refuses_read_only = true,
};

int UnempYear(std::uint16_t stored) {
    return stored == 0 ? year_of(today()) : stored;
}

DateSpan QuarterDates(int quarter, int year) {
    if (quarter < 1 || quarter > 4) return {};
    const int first = (quarter - 1) * 3 + 1;
    return {make_date(first, 1, year), last_day_of_month(first + 2, year)};
}

Day QuarterEndFrom(Day beginning) {
    int month = month_of(beginning) + 2;
    int year = year_of(beginning);
    if (month > 12) {
        month -= 12;
        ++year;
    }
    return last_day_of_month(month, year);
}

Day WeekEnding(Day work_date, Day period_end) {
    if (work_date > period_end) return period_end + 7 * ((work_date - period_end - 1) / 7 + 1);
    return period_end - 7 * ((period_end - work_date) / 7);
}

}  // namespace qal::reports::w2::unemployment

/*
 * Finds the percentage that a job's kind and profit earn, and converts the percentages and job
 * dates to and from their text forms. A classification becomes a JobKind, and gross profit over
 * contract becomes a whole percent. profit_tier() turns the two into a tier from 0 to 2, and
 * share_percent() uses it to pick an entry from the list that unpack_percents() reads. The
 * functions share no state, but pack and unpack must agree on the slice width.
 */
#include "reports/listings/commission/ProfitShareDefinition.h"

#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::reports::listings::commission {

JobKind job_kind(std::string_view classification) {
    const std::string c = upper(trim(classification));
    if (c == "EMERGENCY SERVICES" || c == "CONTENTS") return JobKind::EmergencyOrContents;
    if (c == "REPAIRS") return JobKind::Repairs;
    if (c == "CONSULT") return JobKind::Consult;
    return JobKind::Other;
}

bool percent_kept(const Decimal& percent) {
    return percent >= Decimal(0) && percent <= kLargestPercent;
}

// Each percentage takes one slice of kPercentWidth characters without a separator, and the list is
// padded with blanks to 500.
std::string pack_percents(const SharePercents& percents) {
    std::string list;
    for (const Decimal& p : percents) list += cut(format(p.rounded(2), "@n04.2"), kPercentWidth);
    list.resize(500, ' ');
    return list;
}

SharePercents unpack_percents(std::string_view list) {
    SharePercents percents{};
    for (std::size_t i = 0; i < percents.size(); ++i) {
        // sub() counts from 1, hence the + 1. A slice that cannot be parsed becomes 0.
        const std::string slice = trim(sub(list, static_cast<long>(i * kPercentWidth + 1), kPercentWidth));
        percents[i] = Decimal::parse(slice).value_or(Decimal(0)).rounded(2);
    }
    return percents;
}

// Each kind owns three consecutive entries, one for each tier.
int first_percent(JobKind kind) {
    switch (kind) {
        case JobKind::EmergencyOrContents:
            return 0;
        case JobKind::Repairs:
            return 3;
        case JobKind::Consult:
            return 6;
        case JobKind::Other:
            break;
    }
    return -1;
}

// A contract of zero gives 0 instead of a division; a profit of 350 on 1000 gives 35.
std::int64_t percent_of_profit(const Decimal& gross_profit, const Decimal& contract) {
    if (contract.is_zero()) return 0;
    return (gross_profit * Decimal(100) / contract).to_int64();
}

std::optional<int> profit_tier(JobKind kind, std::int64_t percent) {
    // Emergency services and contents start at 35 % (36 and 40 begin the next tiers), repairs and
    // consult at 33 % (34 and 36).
    struct Tiers {
        std::int64_t first, second, third;
    };
    Tiers t{};
    switch (kind) {
        case JobKind::EmergencyOrContents:
            t = {35, 36, 40};
            break;
        case JobKind::Repairs:
        case JobKind::Consult:
            t = {33, 34, 36};
            break;
        case JobKind::Other:
            return std::nullopt;
    }
    // Tested from the top down, so the highest tier reached wins: 39 is tier 1 for emergency
    // services but tier 2 for repairs.
    if (percent >= t.third) return 2;
    if (percent >= t.second) return 1;
    if (percent >= t.first) return 0;
    return std::nullopt;
}

Decimal share_percent(JobKind kind, std::int64_t percent, const SharePercents& percents) {
    const auto tier = profit_tier(kind, percent);
    // Also stops JobKind::Other, whose first_percent() of -1 must not become an index. Repairs at
    // 35 % are tier 1 and read entry 3 + 1 = 4.
    if (!tier) return Decimal(0);
    return percents[static_cast<std::size_t>(first_percent(kind) + *tier)];
}

// Returns 0 for text that is no date. "1/5/24" has its slashes at 2 and 4 and gives January 5,
// 2024.
Day parse_job_date(std::string_view text) {
    const std::string t = sub(text, 1, 10);
    const long first = instring("/", t);
    if (first == 0) return 0;
    const long second = instring("/", t, 1, first + 1);
    if (second == 0) return 0;
    const auto number = [](const std::string& s) -> std::int64_t {
        const std::string n = trim(s);
        if (n.empty() || !is_numeric(n)) return 0;
        return text_number(n).to_int64();
    };
    const std::int64_t month = number(sub(t, 1, first - 1));
    const std::int64_t day = number(sub(t, first + 1, second - first - 1));
    std::int64_t year = number(sub(t, second + 1, 4));
    if (year > 0 && year < 100) year += 2000;
    // A month or day out of its range is no date either.
    if (month < 1 || month > 12 || year < 1 || year > 9999 || day < 1 ||
        day > days_in_month(static_cast<int>(month), static_cast<int>(year)))
        return 0;
    return make_date(static_cast<int>(month), static_cast<int>(day), static_cast<int>(year));
}

std::string job_date_text(Day d) {
    return trim(format_date(d, "@d02"));
}

std::optional<int> user_field_number(int stored) {
    if (stored < 1 || stored > 15) return std::nullopt;
    return stored;
}

}  // namespace qal::reports::listings::commission

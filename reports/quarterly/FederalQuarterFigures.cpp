#include "reports/quarterly/FederalQuarterFigures.h"

#include <algorithm>

#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::reports::quarterly {

Decimal prior_quarter(const PRPriorRecord& p, const PriorQuarters& f, int q) {
    return q >= 1 && q <= 4 ? Decimal(p.*f[static_cast<std::size_t>(q - 1)]) : Decimal();
}

Decimal prior_through(const PRPriorRecord& p, const PriorQuarters& f, int q) {
    Decimal sum;
    for (int k = 1; k <= std::min(q, 4); ++k) sum += prior_quarter(p, f, k);
    return sum;
}

Decimal wages_under_limit(const PRPriorRecord& p, const PriorQuarters& f, int q, const Decimal& limit) {
    const Decimal before = prior_through(p, f, q - 1);
    const Decimal through = before + prior_quarter(p, f, q);
    if (before > limit) return Decimal();
    return through <= limit ? prior_quarter(p, f, q) : limit - before;
}

std::optional<Decimal> repair_futa(const Decimal& gross, const Decimal& exempt_deductions,
                                   std::vector<FutaLine>& lines) {
    if (lines.empty() || lines.front().record_type != 2) return std::nullopt;
    const Decimal futa = gross - exempt_deductions;
    Decimal working = futa;
    for (FutaLine& l : lines) {
        if (l.record_type != 2 || working.is_zero()) continue;
        const Decimal share = std::min(l.amount, working);
        working = l.amount >= working ? Decimal() : working - share;
        if (share != l.futa_wages) {
            l.futa_wages = share;
            l.changed = true;
        }
    }
    return futa;
}

void FutaAccumulation::clear() {
    states_.clear();
    employees_.clear();
}

void FutaAccumulation::add_state(const std::string& state, const Decimal& rate) {
    states_.push_back({state, rate, {}, {}, {}, {}});
}

void FutaAccumulation::add(std::uint32_t employee, const FutaLine& line, bool in_period) {
    if (line.futa_wages.is_zero()) return;
    EmployeeSums& e = employees_[employee];
    e.futa_able += line.futa_wages;
    if (e.counted >= limit_) {
        if (line.accrued.sign() > 0) e.over_accrued += line.futa_wages;
        return;
    }
    const Decimal counted = std::min(line.futa_wages, limit_ - e.counted);
    e.counted += counted;
    const auto s = std::find_if(states_.begin(), states_.end(),
                                [&](const StateSums& x) { return x.state == line.unemp_state; });
    // FUTA accrued beyond what the counted wages owe at the state's rate was accrued on wages
    // past the limit.
    if (counted < line.futa_wages) {
        const Decimal owed = s == states_.end() ? Decimal() : (counted * s->rate / 100).rounded(2);
        if (line.accrued > owed) e.over_accrued += line.futa_wages - counted;
    }
    if (s == states_.end()) return;
    if (in_period) {
        s->qtd_wages += counted;
        s->qtd_amount += line.accrued;
    }
    s->ytd_wages += counted;
    s->ytd_amount += line.accrued;
}

const FutaAccumulation::EmployeeSums* FutaAccumulation::employee(std::uint32_t id) const {
    const auto it = employees_.find(id);
    return it == employees_.end() ? nullptr : &it->second;
}

FutaSummary summarise_futa(std::vector<FutaAccumulation::StateSums> states, const Decimal& period_total,
                           const Decimal& year_total) {
    FutaSummary out;
    const auto priced = [](const Decimal& wages, const Decimal& rate) {
        return (wages * rate / 100).rounded(2);
    };
    if (states.size() == 1) {
        const Decimal rate = states.front().rate;
        out.lines.push_back(
            {rate, period_total, priced(period_total, rate), year_total, priced(year_total, rate)});
        return out;
    }
    std::stable_sort(states.begin(), states.end(),
                     [](const auto& a, const auto& b) { return a.state < b.state; });
    std::stable_sort(states.begin(), states.end(),
                     [](const auto& a, const auto& b) { return a.rate < b.rate; });
    std::size_t i = 0;
    while (i < states.size()) {
        FutaSummaryLine g{states[i].rate, {}, {}, {}, {}};
        Decimal qtd_accrued, ytd_accrued;
        for (; i < states.size() && states[i].rate == g.rate; ++i) {
            const auto& s = states[i];
            g.qtd_wages += s.qtd_wages;
            g.ytd_wages += s.ytd_wages;
            qtd_accrued += s.qtd_amount;
            ytd_accrued += s.ytd_amount;
            out.totals.qtd_wages += s.qtd_wages;
            out.totals.qtd_amount += s.qtd_amount;
            out.totals.ytd_wages += s.ytd_wages;
            out.totals.ytd_amount += s.ytd_amount;
        }
        if (g.qtd_wages.is_zero() && g.ytd_wages.is_zero() && qtd_accrued.is_zero() && ytd_accrued.is_zero())
            continue;
        g.qtd_amount = priced(g.qtd_wages, g.rate);
        g.ytd_amount = priced(g.ytd_wages, g.rate);
        out.lines.push_back(g);
    }
    out.show_totals = out.lines.size() >= 2;
    return out;
}

std::string fica_note(const FicaNoteFigures& n) {
    const Decimal ten(10);
    const Decimal &s_ded = n.ss_deducted, &s_owed = n.ss_owed;
    const Decimal &m_ded = n.mc_deducted, &m_owed = n.mc_owed, &m_target = n.mc_target;
    const auto diff = [](const Decimal& a, const Decimal& b) { return a > b ? a - b : b - a; };
    const auto amount = [](const Decimal& v) { return trim(format(v, "@n-14.2")); };
    if (s_ded == s_owed && m_ded == m_owed) return "";
    if (diff(s_ded, s_owed) < ten && diff(m_ded, m_owed) < ten)
        return "Due to rounding differences from multiple employees and postings, the total Social Security "
               "and "
               "Medicare deductions may differ slightly from the amounts calculated from the total wages "
               "above.";
    if (n.fiscal_quarter) return "";
    if (s_owed - s_ded > ten) return "";
    const std::string tail =
        "the program to calculate the amount actually deducted from each employee by changing the 'Quarter' "
        "selection in the limit window to be a 'Fiscal Period Range' and selecting the first and last "
        "periods of the desired quarter. ";
    if (diff(s_ded, s_owed) >= ten)
        return "The total Social Security deduction (" + amount(s_ded) +
               ") differs quite a bit from the owed amount (" + amount(s_owed) +
               ") calculated as a percentage of total wages in the line above. This might indicate that one "
               "or more "
               "deductions have had their Social Security taxability status changed during the quarter. If "
               "this is "
               "the case, you can force  " +
               tail;
    if (diff(m_ded, m_target) >= ten)
        return "The total Medicare deduction (" + amount(m_ded) +
               ") differs quite a bit from the owed amount (" + amount(m_target) +
               ") calculated as a percentage of total wages in the lines above. This might indicate that one "
               "or more "
               "deductions have had their Medicare taxability status changed during the quarter. If this is "
               "the "
               "case, you can force  " +
               tail;
    return "";
}

}  // namespace qal::reports::quarterly

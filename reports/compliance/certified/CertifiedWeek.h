#pragma once
// The posted lines of one certified job's week, collected for the report and the electronic
// files: the worker's day lines (JDQ), the fringe amounts of every line (JDFQ, kept for the whole
// run), the hours under each fringe table (FA), the week's workers (PQ), their rates by craft
// (CQ), the deductions counted for the two deduction columns (MDQ, per job) and the week's
// statement entry (SCQ, in the module data).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/records/PREmp.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/CertifiedSelection.h"

namespace qal::reports::compliance::certified {

struct DayLine {  // JDQ
    std::string craft, labor_class, name;
    std::uint32_t employee = 0;
    Day date = 0;
    Decimal reg_hours, ovt_hours, prem_hours;
    Decimal gross, gross_ovt, gross_prem, other;
    std::uint32_t trans = 0;
    double rate = 0;  // the regular rate paid: a craft paid at two rates makes two blocks
    std::uint16_t fringe_table = 0, fringe_table2 = 0;
    Decimal fringe_total;
    // Hourly fringe rates by the fringe's name (TransXML and Washington files only).
    Decimal vacation_holiday_rate, apprenticeship_rate, pension_rate, medical_rate, vacation_rate,
        holiday_rate;
};

struct FringeAmount {  // JDFQ
    std::uint32_t trans = 0, detail = 0;
    std::uint16_t table = 0, fringe = 0;
    Decimal reg, ovt, prem, amount;
};

struct FringeHours {  // FA
    std::uint32_t employee = 0, trans = 0;
    std::uint16_t table = 0;
    Decimal reg, ovt, prem;
};

struct WeekWorker {    // PQ
    std::string name;  // last, first and middle names run together: the order of the report
    std::uint32_t employee = 0;
};

struct CraftRates {  // CQ
    std::string name;
    std::uint32_t employee = 0;
    std::string craft, labor_class;
    std::uint32_t trans = 0;
    bool printed = false;
    double reg = 0, ovt = 0, prem = 0;  // reg: the block's regular rate, its day lines' rate
    // By certification category: vacation and holiday, health and welfare, pension, training,
    // fund administration, dues, travel and subsistence.
    std::array<double, 7> category{};
};

struct DeductionCount {  // MDQ
    std::uint16_t deduction = 0;
    std::uint64_t count = 0;
    std::string job;
};

// The paycheck's union amounts by certification category (1 to 7) of its fringes.
std::array<Decimal, 7> union_amounts(std::uint32_t trans);
// The same by the certified craft each union transaction names ("" for none).
std::map<std::string, std::array<Decimal, 7>> union_amounts_by_craft(std::uint32_t trans);

// The fringe amounts one posted line owes under one union fringe line of its table, by the
// fringe's type: "W" hours worked, "H" hours paid, "F" flat, "P" percent of gross, "R" all hours
// times a percent of the regular rate; any other type owes nothing.
FringeAmount fringe_amount(char type, double rate, double ovt_rate, double prem_rate,
                           const Decimal& reg_hours, const Decimal& ovt_hours, const Decimal& prem_hours,
                           const Decimal& amount, double reg_rate);

class WeekCollection {
  public:
    struct Options {
        bool separate_premium = false;   // "Separate Premium Earnings"
        bool fringe_rates = false;       // the TransXML and Washington files want rates by name
        bool deduction_columns = false;  // layouts "W" and "D"
    };
    WeekCollection(const LineSelection& selection, Options options);

    // A new job: its deduction counts start from the deductions the definition chose.
    void start_job(const std::string& job);
    // Collects the job's lines of the seven days ending on week_end. Answers whether any line
    // was accepted.
    bool collect(const std::string& job, Day week_end);

    const std::vector<DayLine>& day_lines() const { return day_lines_; }
    const std::vector<FringeAmount>& fringe_amounts() const { return fringe_amounts_; }
    const std::vector<FringeHours>& fringe_hours() const { return fringe_hours_; }
    const std::vector<WeekWorker>& workers() const { return workers_; }
    std::vector<CraftRates>& craft_rates() { return craft_rates_; }
    const std::vector<DeductionCount>& deduction_counts() const { return deductions_; }
    // The two deductions heading the columns (0 for none), most counted first unless chosen.
    std::pair<std::uint16_t, std::uint16_t> column_deductions() const;
    // Their captions: each deduction's abbreviation in capitals, blank for none.
    std::pair<std::string, std::string> column_captions() const;
    // The employee into the PRE buffer, read from the file once a run; false, the buffer cleared
    // but for the id, when there is none.
    bool read_employee(std::uint32_t id);

  private:
    void take_line(const std::string& job, Day first, Day week_end, std::uint32_t& paycheck,
                   bool& paycheck_found);
    void add_line(const std::string& job, Day first, Day last);
    void count_deductions_of(std::uint32_t trans);
    void settle_rates();

    const LineSelection& selection_;
    Options options_;
    bool chosen_columns_ = false;
    bool accepted_ = false;
    std::vector<DayLine> day_lines_;
    std::vector<FringeAmount> fringe_amounts_;
    std::vector<FringeHours> fringe_hours_;
    std::vector<WeekWorker> workers_;
    std::vector<CraftRates> craft_rates_;
    std::vector<DeductionCount> deductions_;
    // What every accepted line adds to the counts: each deduction once for every craft row whose
    // paycheck has it, kept as rows arrive rather than rescanning the paychecks per line.
    std::map<std::uint16_t, std::uint64_t> per_line_;
    // Every line and block names its worker: each is read once a job (nullopt: none has the id).
    std::unordered_map<std::uint32_t, std::optional<PREmpRecord>> employees_;
};

}  // namespace qal::reports::compliance::certified

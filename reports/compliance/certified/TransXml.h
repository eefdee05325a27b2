#pragma once
// The TransXML payroll document (schema 1.2) of a certified job's week: the vendor and contract,
// the job's payroll number and week, the definition's benefit programs and an entry per craft
// block the report writes to the file, every value escaped by the writer.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/records/Systems.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/xml_document.h"
#include "reports/compliance/certified/CertifiedWeek.h"
#include "reports/compliance/certified/CraftBlock.h"
#include "reports/compliance/certified/PaycheckFigures.h"

namespace qal::reports::compliance::certified {

class TransXmlPayroll {
  public:
    // The job in the JCH buffer, the definition in PRLIM; no work: the week had no worker.
    TransXmlPayroll(const SystemsRecord& company, Day week_end, bool no_work);
    // The block of the worker in PRE; the day lines give its fringe rates. The paycheck's figures
    // (gross of all work, deductions, net, taxes) stand on its first entry, zero on the others.
    // The partial number is written only for a user who may see identification.
    void add(const CraftRates& row, const CertifiedEntry& entry, const Decimal& all_work,
             const std::array<Day, 7>& dates, const std::vector<DayLine>& lines, bool may_see_ids);
    // "<last four of the federal id>_<project id>_<yyyy-mm-dd>.xml" in the folder (current when blank).
    static std::string file_name(const std::string& folder, const SystemsRecord& company, Day week_end);
    std::string save(const std::string& path) const { return doc_.save(path); }

  private:
    XmlDocument doc_;
    XmlElement employees_;
    bool has_employees_ = false;
};

}  // namespace qal::reports::compliance::certified

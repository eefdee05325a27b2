#pragma once
// The California electronic certified payroll (eCPR) document of a certified job's week: the
// contractor, the project, the payroll week and an entry per craft block the report writes to
// the file, every value escaped by the writer. One file per job and week, named by the company's
// federal id, the job's project id (cleaned to a plain name part) and the week's end.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/records/Systems.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/xml_document.h"
#include "reports/compliance/certified/CraftBlock.h"
#include "reports/compliance/certified/PaycheckFigures.h"

namespace qal::reports::compliance::certified {

// A worker's craft block as the document lists it.
struct CaliforniaEntry {
    std::string identification;  // nine digits: the SSN, masked "00000" + last four, or zeros
    std::string full_name, street, city, state, zip, exemptions, work_class;
    std::array<Day, 7> dates{};
    CertifiedEntry figures;  // the block, and the paycheck's figures on its first entry
    Decimal all_work;        // the paycheck's gross of all work, on its first entry
    // The week's dollars by certification category (vacation and holiday ... travel and
    // subsistence): the paycheck's union amounts of the entry's craft, those of no entry's craft
    // on the paycheck's first entry.
    std::array<Decimal, 7> category_amounts{};
};

// The nine digits the document identifies a worker by: zero-filled, masked to the last four
// with "00000", nine zeros when the user may not see them.
std::string california_identification(std::int64_t ssn, bool may_see, bool masked);

class CaliforniaPayroll {
  public:
    // The job in the JCH buffer; no work: the week had no worker.
    CaliforniaPayroll(const SystemsRecord& company, std::uint32_t payroll_number, Day week_end, bool no_work);
    void add(const CaliforniaEntry& entry);
    // The file's name in the folder (the current folder when blank).
    static std::string file_name(const std::string& folder, const SystemsRecord& company, Day week_end);
    // Writes the document; the operating system's text on failure, empty when written.
    std::string save(const std::string& path) const;
    std::string text() const { return doc_.text(); }

  private:
    XmlDocument doc_;
    XmlElement employees_;
    bool no_work_;
};

}  // namespace qal::reports::compliance::certified

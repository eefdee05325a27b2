#pragma once
// What the state and province windows share: the province test, form records whose deletes and
// key changes follow the file's relations, lists that refuse read-only users before adding or
// deleting, the removal of rows left behind by a cancelled add, and the rewrite of unposted
// timesheet lines from a state's rates.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/browse_list.h"
#include "platform/framework/file_record.h"
#include "platform/framework/form_record.h"
#include "setup/SetupList.h"

namespace qal::data {
class FileManager;
}

namespace qal::setup {

inline constexpr const char* kStateLogArea = "Setup Payroll State & Local Taxes";

// One of the thirteen province codes, matched a whole pair at a time.
bool IsProvinceCode(std::string_view id);

// A form's record over a data file whose delete and change go through its relation manager, so
// that what belongs to the record goes with it.
class RelatedRecord final : public framework::FormRecord {
  public:
    explicit RelatedRecord(data::FileManager& file) : file_(file), plain_(file) {}
    std::string name() const override { return plain_.name(); }
    std::vector<std::string> field_names() const override { return plain_.field_names(); }
    std::optional<Value> get(std::string_view field) const override { return plain_.get(field); }
    bool set(std::string_view field, const Value& v) override { return plain_.set(field, v); }
    void prime() override { plain_.prime(); }
    framework::SaveOutcome insert() override { return plain_.insert(); }
    framework::SaveOutcome update() override;
    framework::SaveOutcome remove() override;

  private:
    data::FileManager& file_;
    framework::FileRecord plain_;
};

// The read-only refusal for Add and Delete (Change opens the form, which guards itself).
bool RefuseAddOrDelete(int request);

// Rows left under a state, table or locality that no stored record carries (an add that was
// cancelled): they are removed, with the brackets of removed tables and localities.
void RemoveOrphansOfState(const std::string& state_id);
void RemoveOrphanLinesOfTable(std::uint16_t table_id);
void RemoveOrphanLinesOfLocality(const std::string& local_id);

// Unposted timesheet lines of the state in the PRState buffer take its current unemployment,
// workers-comp and liability rates; a line whose class has no rate row of the state keeps its
// old rates. Every line is written back; a failed write is reported and stops the scan (false),
// so that the caller's transaction takes the whole save back.
bool RewriteTimesheetRates();

// The file system's error text of the last operation + " Saving " + file, without caption.
void ReportWriteError(const std::string& file);

}  // namespace qal::setup

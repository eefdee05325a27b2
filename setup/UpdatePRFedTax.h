#pragma once
// The form of one federal withholding table (a PRTaxTbl row of state "US") with its bracket
// lines, shown for one pay period in three lists, one per schedule. Lines change only while the
// federal table edit mode is on.
#include <array>
#include <memory>

#include "platform/framework/browse_list.h"
#include "platform/framework/form_record.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/text.h"

namespace qal::setup {

// The table's record: a delete takes the table's lines with it, and an abandoned new table
// leaves no lines behind.
class FederalTableRecord final : public framework::FormRecord {
  public:
    FederalTableRecord();
    ~FederalTableRecord() override;
    std::string name() const override;
    std::vector<std::string> field_names() const override;
    std::optional<Value> get(std::string_view field) const override;
    bool set(std::string_view field, const Value& v) override;
    void prime() override;
    framework::SaveOutcome insert() override;
    framework::SaveOutcome update() override;
    framework::SaveOutcome remove() override;
    void cancel_insert() override;

  private:
    std::unique_ptr<framework::FormRecord> file_;
};

// Holds the record so that it exists before the form that works on it.
struct FederalTableRecordHolder {
    FederalTableRecord table_record;
};

class UpdatePRFedTax final : private FederalTableRecordHolder, public framework::UpdateForm {
  public:
    UpdatePRFedTax();
    ~UpdatePRFedTax() override;

    int init() override;
    int kill() override;
    void prime_fields() override;
    int take_event() override;
    int take_accepted() override;

    // The list of a schedule (0 standard, 1 alternate, 2 pre-2020 W-4).
    framework::BrowseList& list(int schedule) const { return *lists_[static_cast<std::size_t>(schedule)]; }

  private:
    void show_pay_period();
    FixedString<11> pay_period_;
    std::array<std::unique_ptr<framework::BrowseList>, 3> lists_;
};

}  // namespace qal::setup

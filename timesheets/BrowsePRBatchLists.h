#pragma once
// The five lists of the payroll processing window: batches, time by employee, time by job,
// handchecks and voids.
#include <string>
#include <vector>

#include "timesheets/BrowsePRBatch.h"

namespace qal::timesheets {

class BrowsePRBatch::BatchRows final : public framework::BrowseList {
  public:
    BatchRows(BrowsePRBatch& w, framework::RowSource& source);
    void set_queue_record(framework::ListRow& row) override;
    void fetch(int direction) override;
    framework::RecordCheck validate_record() override;
    bool counts_in_source() const override { return w_.ShowTagMode == 0; }
    int take_key(int keycode) override;
    void reset_from_file() override;
    void ask(int request) override;
    // Rows of batches that hold entries show in bold: whether the batch holds one.
    static bool HasEntries(std::uint32_t batch);
    // The same for each of several batches, asked together (one exchange on a server).
    static std::vector<bool> HoldEntries(const std::vector<std::uint32_t>& batches);
    // Highlights the batch's row; false when no row of the page shows it.
    bool select_batch(std::uint32_t batch);
    std::uint32_t highlighted_batch() const;  // of the row highlighted, 0 none

  private:
    void show_held_batches();
    BrowsePRBatch& w_;
};

// Timesheets of the highlighted batch in one of three layouts: by employee (with the T, N and D
// flags and the attachment icon), as handchecks, as voids.
class BrowsePRBatch::EntryRows final : public framework::BrowseList {
  public:
    EntryRows(BrowsePRBatch& w, framework::RowSource& source, const char* control, int number);
    int number() const { return number_; }
    void set_queue_record(framework::ListRow& row) override;
    void fetch(int direction) override;
    void ask(int request) override;
    // Selects the first row of the employee; false when no row shows that employee.
    bool select_employee(std::uint32_t employee);
    bool reads_now() const override;

  private:
    void show_line_kinds();
    BrowsePRBatch& w_;
    int number_;
};

class BrowsePRBatch::JobRows final : public framework::BrowseList {
  public:
    JobRows(BrowsePRBatch& w, framework::RowSource& source);
    void set_queue_record(framework::ListRow& row) override;
    void fetch(int direction) override;
    void ask(int request) override;
    bool reads_now() const override;

  private:
    BrowsePRBatch& w_;
};

// The name column sorts by the name's parts, in upper case.
class BrowsePRBatch::NameHeader final : public framework::HeaderSort {
  public:
    NameHeader(framework::BrowseList& list, bool by_preferred)
        : HeaderSort(list), by_preferred_(by_preferred) {}
    std::string sort_expression(int column, bool ascending) const override;

  private:
    bool by_preferred_;
};

// Type text of an entry; blank for an unknown type, which keeps the previous row's text.
const char* EntryTypeText(std::string_view type);

}  // namespace qal::timesheets

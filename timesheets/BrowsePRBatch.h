#pragma once
// The payroll processing window "Payroll Processing": the timesheet batches in their manual
// order and, for the highlighted batch, its timesheets by employee, its time by job, its
// handchecks and its voids. Its parts live in BrowsePRBatch*.cpp: the frame, the lists, the
// start-up housekeeping, the batch order and tags, and the batch and entry commands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/browse_list.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/row_tags.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal {
struct PRBatchRecord;
}

namespace qal::timesheets {

// What the entry forms take from the batch the window works in: whether its lines allow
// overtime (and premium) hours.
void TakeBatchSettings(const PRBatchRecord& batch);

// The update numbers of the five lists.
enum BatchListNumber { kBatchList = 1, kEmployeeList = 2, kJobList = 3, kVoidList = 4, kHandcheckList = 5 };

// Background of a row built while the highlighted row's number is odd: the button face.
inline constexpr long kButtonFaceColour = 0x8000000FL;

class BrowsePRBatch final : public framework::WindowManager {
  public:
    BrowsePRBatch();
    ~BrowsePRBatch() override;

    int init() override;
    int kill() override;
    // The update dispatch; the window takes an event of its own once the form has returned, so a
    // held batch is released and a repeat insert asked for goes on.
    using WindowManager::run;
    int run(int number, int request) override;
    int take_event() override;
    int take_accepted() override;
    int take_field_event() override;
    int take_new_selection() override;
    int take_window_event() override;

    class BatchRows;
    class EntryRows;
    class JobRows;
    class NameHeader;

    // Window data other parts read (bound for filters under their names).
    std::uint8_t ShowTagMode = 0;  // 0 all batches, 1 tagged only, 2 untagged only
    std::uint16_t DropTargetRow = 0;
    std::int32_t DragSourceBatchRow = 0;
    std::string BrowseName, TagStr, Repeating, Type3T, Type4N, Type5D, TimesheetType;
    Decimal TotalJobRegHrs, TotalJobOvtHrs;

    // Batch order, tags and in-use marks (BrowsePRBatchTags.cpp).
    void MoveBatch(int mode);  // 1 up one, 2 down one, 3 to the top, 4 to the bottom
    void TagBatch();
    void TagAllBatches();
    void UntagAllBatches();
    void ReverseBatchTags();
    void CycleTagFilter();
    void ReleaseTaggedBatches();
    void ShowBatchProtection();
    void SetBatchListStyles();
    static bool Tagged(std::uint32_t batch);
    static void Tag(std::uint32_t batch);
    static void Untag(std::uint32_t batch);
    // "Last, First M. Suffix", or "Last, Preferred" of the employee in the PRE buffer.
    static std::string EmployeeListName();

    // Posting of the tagged batches (BrowsePRBatchPost.cpp).
    void PostTaggedBatches();
    // Nothing tagged: tags the highlighted batch unless another owner protects it; false when
    // nothing ends up tagged.
    bool TagHighlightedWhenNoneTagged();

    // Start-up housekeeping (BrowsePRBatchStartup.cpp).
    static void EnsureOtherPayTypes();
    static void BuildEmployeeNameList();
    static void CopyCompanyOption();
    static void CleanUpCommissionLines();
    static void RefreshTimesheetBackups();

    // Batch and entry commands (BrowsePRBatchCommands.cpp): true lets the list's own handling
    // follow (the form opens, the row goes), false stops the command.
    bool BatchCommand(int request);
    bool EmployeeCommand(int request);
    bool JobCommand(int request);
    bool HandcheckCommand(int request);
    bool VoidCommand(int request);

    // The batch in the PRB buffer may be worked in (nobody else holds it, or the user chose
    // Proceed; plain_text null asks by the holder's name), and marking it in use by the user.
    static bool BatchFree(const char* plain_text);
    // The notes and attachments of an entry deleted from any of the lists.
    static void DeleteEntryOwnedRows(std::uint32_t timesheet);
    static void MarkInUse(const char* failure = " Saving PRBatch");
    // Calls a procedure that keeps its own tags in TAGQUE; the batch tags are the same after it.
    static void KeepTagsAround(const char* procedure);

    // Moving and copying timesheets between batches (MoveCopyTimesheets.cpp).
    struct TransferRow {
        std::uint32_t timesheet = 0;
        std::uint32_t employee = 0;
    };
    std::string OperationWord;  // "Move" or "Copy" while a paste is pending
    std::uint16_t SourceBatch = 0;
    std::vector<TransferRow> TransferList;
    void CollectTimesheetsToMove();
    void MoveCopyTimesheets();
    void ClearTransfer();

    // The other processing commands (BrowsePRBatchOther.cpp): false when the control is not
    // one of them; stop tells whether the command ended the event.
    bool OtherCommand(const std::string& control, bool& stop);
    bool AddVoid();
    void AddHolidayPay();

    BatchRows& batches() { return *batch_list_; }
    EntryRows& entries(int number);
    JobRows& jobs() { return *job_list_; }
    // The highlighted batch into the PRB buffer; false when there is none.
    bool ReadHighlightedBatch();
    // The batch the entry lists show, read by its number; false when there is none.
    bool ReadEntriesBatch();
    // Reloads every list, keeping the highlighted batch.
    void RefreshLists();
    // An entry list reads its rows while a batch is highlighted and its tab is in front.
    bool EntryListShown(int tab) const;

  private:
    bool transfer_allowed(const PRBatchRecord& target);
    Day transfer_period(const PRBatchRecord& target);
    // An executive's entry among the tagged batches when the user may not see them (refused, and
    // said so); the employees read already, with their Executive field, may be given.
    bool refuse_executive_entries(const char* text, const EmployeesRead* employees = nullptr);
    void build_lists();
    void new_batch_selected();
    void release_held_batch();
    void repeat_insert();
    bool drop_on_batch_list();
    void select_tab_list(int tab);
    bool unpaid_commissions_accepted();
    bool other_user_busy();
    // While the window opens it asks for the highlighted batch several times within moments
    // (its options, its protection): one read serves them while nothing is written to batches.
    struct OpeningRead {
        std::int64_t row = 0;
        std::uint64_t writes = 0;
        std::unique_ptr<PRBatchRecord> batch;
    };
    bool opening_ = false;
    OpeningRead opening_read_;
    std::uint32_t highlighted_batch_ = 0;  // the batch the entry lists show
    std::string batch_text_ = "\x01";      // no batch: a range no header falls in

    std::unique_ptr<framework::ViewSource> batch_source_, employee_source_, job_source_, handcheck_source_,
        void_source_;
    std::unique_ptr<BatchRows> batch_list_;
    std::unique_ptr<EntryRows> employee_list_, handcheck_list_, void_list_;
    bool delete_check_entry(EntryRows& list, const char* refusal);
    std::unique_ptr<JobRows> job_list_;
    std::unique_ptr<framework::RowTags> employee_tags_, handcheck_tags_, void_tags_;
    std::unique_ptr<framework::HeaderSort> batch_header_, job_header_;
    std::unique_ptr<NameHeader> employee_header_, handcheck_header_, void_header_;
};

}  // namespace qal::timesheets

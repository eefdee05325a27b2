// The batch list's manual order, its tags (TAGQUE) and the in-use marks that tell other users who
// works in a batch, the protection of another user's batch and the names of the entry lists.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/error_manager.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/NetUser.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "timesheets/BrowsePRBatchLists.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

using namespace framework;

namespace {

constexpr const char* kEntriesCaption = "Entries Included in Highlighted Batch";
constexpr const char* kEntryLists[] = {"?LIST:TIMEBYEMPLOYEE", "?LIST:TIMEBYJOB", "?LIST:HANDCHECKS",
                                       "?LIST:VOIDS"};

bool held_by_other(const PRBatchRecord& b) {
    return !b.INUSE.clip().empty() && b.INUSE.clip() != UserID.clip();
}

void save_batch(const char* action) {
    if (Access_PRBatch().TryUpdate() != data::Level::Benign) data::ShowFailure(clip(data::error()) + action);
}

// Batches in the list's manual order: (sort id, batch id).
std::vector<std::pair<std::uint32_t, std::uint16_t>> batches_in_order() {
    std::vector<std::pair<std::uint32_t, std::uint16_t>> out;
    auto& f = Access_PRBatch();
    f.Set(PRB_KeySortID);
    while (f.Next() == data::Level::Benign) out.emplace_back(PRB.SortID, PRB.BatchID);
    return out;
}

bool fetch_batch(std::uint32_t batch) {
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    return Access_PRBatch().TryFetch(PRB_KEYBATCHID) == data::Level::Benign;
}

// Sets the in-use marks of many batches in one transaction, so a long list costs one commit. A
// mark that is already so is not written again. Failed saves are shown once the transaction has
// ended, so no batch stays held while a message waits.
template <class Marks>
void mark_batches(Marks&& marks) {
    std::vector<std::string> failures;
    {
        auto& f = Access_PRBatch();
        data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&f});
        const auto mark = [&](std::uint32_t batch, const std::string& user) {
            if (!fetch_batch(batch) || PRB.INUSE.clip() == user) return;
            PRB.INUSE = user;
            if (f.TryUpdate() != data::Level::Benign) failures.push_back(clip(data::error()));
        };
        marks(mark);
        if (work && work.Commit() != data::Level::Benign) failures.push_back(clip(data::error()));
    }
    for (const auto& text : failures) data::ShowFailure(text + " Saving PRBatch");
}

}  // namespace

bool BrowsePRBatch::Tagged(std::uint32_t batch) {
    return std::any_of(TAGQUE.begin(), TAGQUE.end(),
                       [batch](const TagQueueRow& r) { return r.RecordID == batch; });
}

void BrowsePRBatch::Tag(std::uint32_t batch) {
    if (Tagged(batch)) return;
    TAGQUE.buffer().RecordID = batch;
    TAGQUE.add(asc(&TagQueueRow::RecordID));
}

void BrowsePRBatch::Untag(std::uint32_t batch) {
    TAGQUE.buffer().RecordID = batch;
    if (TAGQUE.get(asc(&TagQueueRow::RecordID))) TAGQUE.remove();
}

// ---- manual order ------------------------------------------------------------------------------

// The batch moves one place or to an end; those it passes shift one place towards where it was.
// The unique sort ids stay the same set, so the batch is parked past the last one meanwhile.
void BrowsePRBatch::MoveBatch(int mode) {
    const std::uint16_t moving = PRB.BatchID;
    const auto order = batches_in_order();
    const auto at =
        std::find_if(order.begin(), order.end(), [moving](const auto& p) { return p.second == moving; });
    if (at == order.end() || order.empty()) return;
    const auto i = static_cast<std::size_t>(at - order.begin());
    const bool up = mode == 1 || mode == 3;
    if ((up && i == 0) || (!up && i + 1 == order.size())) return;
    const std::size_t j = mode == 1 ? i - 1 : mode == 2 ? i + 1 : mode == 3 ? 0 : order.size() - 1;
    const std::uint32_t parking = order.back().first + 1;

    auto& f = Access_PRBatch();
    data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&f}, 1);
    bool failed = false;
    const auto report = [&](const char* section) {
        if (data::errorcode() == 0) return;
        failed = true;
        message("Record swap error: \r" + clip(data::error()) +
                    "\rPRBatch, PRB:KeySortID\rKey Field PRB:SortID = " + std::to_string(PRB.SortID) +
                    "\rSection = " + section + "\r",
                "Error!", Icon::Exclamation);
    };
    const auto move_to = [&](std::uint16_t batch, std::uint32_t sort, const char* section) {
        if (!fetch_batch(batch)) return report(section);
        PRB.SortID = sort;
        if (f.TryUpdate() != data::Level::Benign) report(section);
    };
    move_to(moving, parking, "Put Swap Out");
    // each batch between takes the place vacated next to it
    std::uint32_t vacated = order[i].first;
    if (!failed) {
        if (up) {
            for (std::size_t k = i; k-- > j;) {
                move_to(order[k].second, vacated, "Shift Stage");
                vacated = order[k].first;
            }
        } else {
            for (std::size_t k = i + 1; k <= j; ++k) {
                move_to(order[k].second, vacated, "Shift Stage");
                vacated = order[k].first;
            }
        }
        if (!failed) move_to(moving, vacated, "Final Move");
    }
    if (work) {
        if (failed)
            (void)work.Rollback();
        else
            (void)work.Commit();
    }
    if (failed) return;
    if (fetch_batch(moving))
        if (const auto id = batch_list_->source().buffer_row()) batch_list_->show_saved_row(*id);
    select("?BROWSE:1");
}

// ---- tags and in-use marks ---------------------------------------------------------------------

// Another user's mark is taken over only after a question, and only while that user is signed in
// to the company; true to go on.
static bool take_over(const PRBatchRecord& b) {
    NET.USERID = b.INUSE.clip();
    NET.COMPANYID = COMPANYID.clip();
    if (Access_NetUser().TryFetch(NET_KEYUSERCOMPANY) != data::Level::Benign) return true;
    const std::string who = b.INUSE.clip();
    return message("This timesheet batch is flagged as being in use |by user " + who +
                       ".  If you suspect that user " + who + "|" +
                       "is not currently using the batch, please check.|" +
                       "If you are certain there are no other users entering |" +
                       "or posting in this batch, you may select Proceed.",
                   "Batch In Use", Icon::Exclamation, "&Cancel|&Proceed") == 2;
}

void BrowsePRBatch::TagBatch() {
    if (!ReadHighlightedBatch()) return;
    const std::uint32_t batch = PRB.BatchID;
    const bool tagging = !Tagged(batch);
    if (tagging) {
        if (held_by_other(PRB) && !take_over(PRB)) return;
        PRB.INUSE = UserID.clip();
    } else {
        PRB.INUSE = "";
    }
    save_batch(" Saving PRBatch");
    if (tagging)
        Tag(batch);
    else
        Untag(batch);
    batch_list_->reset_queue();
}

void BrowsePRBatch::TagAllBatches() {
    // every batch the list shows, whether or not on the page loaded now
    std::vector<std::uint16_t> shown;
    for (const auto& [sort, batch] : batches_in_order()) {
        if (!fetch_batch(batch)) continue;
        if ((ShowTagMode == 1 && !Tagged(batch)) || (ShowTagMode == 2 && Tagged(batch))) continue;
        if (held_by_other(PRB) && !Tagged(batch)) {
            message("At least one Timesheet Batch is currently |in use by another user", "Cannot Tag All",
                    Icon::Exclamation);
            return;
        }
        shown.push_back(batch);
    }
    mark_batches([&](const auto& mark) {
        for (std::uint16_t batch : shown) mark(batch, UserID.clip());
        TAGQUE.free();
        for (std::uint16_t batch : shown) Tag(batch);
        // another owner's protected batch is neither tagged nor held
        for (std::size_t k = TAGQUE.records(); k >= 1; --k) {
            const std::uint32_t batch = TAGQUE.at(k).RecordID;
            if (!fetch_batch(batch) || PRB.UserID.clip() == UserID.clip() || PRB.Secure == 0) continue;
            mark(batch, "");
            Untag(batch);
        }
    });
    batch_list_->reset_queue();
    (void)ReadHighlightedBatch();
}

void BrowsePRBatch::ReleaseTaggedBatches() {
    if (TAGQUE.records() == 0) return;  // nothing held: no unit of work to open
    const PRBatchRecord keep = PRB;
    mark_batches([&](const auto& mark) {
        for (const auto& row : TAGQUE) mark(row.RecordID, "");
    });
    PRB = keep;
}

void BrowsePRBatch::UntagAllBatches() {
    ReleaseTaggedBatches();
    TAGQUE.free();
    batch_list_->reset_queue();
}

void BrowsePRBatch::ReverseBatchTags() {
    std::vector<std::uint32_t> before;
    for (const auto& row : TAGQUE) before.push_back(row.RecordID);
    TAGQUE.free();
    for (const auto& [sort, batch] : batches_in_order()) {
        if (ShowTagMode == 1) continue;  // the list shows tagged batches only, and none is tagged now
        if (std::find(before.begin(), before.end(), batch) == before.end()) Tag(batch);
    }
    batch_list_->reset_queue();
    (void)ReadHighlightedBatch();
}

void BrowsePRBatch::CycleTagFilter() {
    static constexpr const char* kTexts[] = {"Show All", "Showing Tagged", "Showing UnTagged"};
    ShowTagMode = static_cast<std::uint8_t>((ShowTagMode + 1) % 3);
    control("?DASSHOWTAG").text = kTexts[ShowTagMode];
    batch_list_->reset_queue();
    batch_list_->reset_from_view();
    new_batch_selected();
}

// ---- protection, styles, names -----------------------------------------------------------------

void BrowsePRBatch::ShowBatchProtection() {
    const PRBatchRecord keep = PRB;
    const bool found = ReadHighlightedBatch();
    auto& group = control("?TIMESHEETGROUP");
    const bool other_owner = found && PRB.UserID.clip() != UserID.clip();
    std::string owner = PRB.UserID.str();
    owner.resize(10, ' ');
    if (other_owner && PRB.Secure == 1) {
        group.text = std::string(kEntriesCaption) + " can only be modified by user " + owner;
        group.disabled = true;
        for (const char* l : kEntryLists) control(l).hidden = false;
    } else if (other_owner && PRB.Secure == 2) {
        group.text = std::string(kEntriesCaption) + " can only be viewed by user " + owner;
        group.disabled = true;
        for (const char* l : kEntryLists) control(l).hidden = true;
    } else {
        group.text = kEntriesCaption;
        group.disabled = false;
        for (const char* l : kEntryLists) control(l).hidden = false;
    }
    if (!found) PRB = keep;
}

void BrowsePRBatch::SetBatchListStyles() {
    auto& list = control("?BROWSE:1");
    list.styles = {CellStyle{.font = {.face = "Segoe UI", .size = 9, .weight = 400}},
                   CellStyle{.font = {.face = "Segoe UI", .size = 9, .weight = 700}}};
}

std::string BrowsePRBatch::EmployeeListName() {
    std::string name = PRE.LastName.clip() + ", ";
    if (!PRE.PreferredName.clip().empty()) return (name + PRE.PreferredName.clip()).substr(0, 60);
    name += PRE.FirstName.clip();
    const std::string middle = PRE.Middle.clip();
    const auto initial = middle.find_first_not_of(' ');
    if (initial != std::string::npos) name += std::string(" ") + middle[initial] + ".";
    if (!PRE.Suffix.clip().empty()) name += " " + PRE.Suffix.clip();
    return name.substr(0, 60);
}

}  // namespace qal::timesheets

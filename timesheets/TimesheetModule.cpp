#include "timesheets/TimesheetModule.h"

#include "platform/data/database.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

namespace qal::timesheets {

namespace {
thread_local TimesheetModuleState state;
thread_local TimesheetLineQueue queue;

using data::Level;

// Rows a crashed form left behind are dropped once they are two days old.
void purge_stale_rows() {
    auto& f = Access_PRTmpQ();
    const Day cutoff = today() - 2;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stale;
    TMPQ.STAMPDATE = 0;
    f.Set(TMPQ_KEYSTAMPDATE, TMPQ_KEYSTAMPDATE);
    while (f.Next() == Level::Benign && TMPQ.STAMPDATE < cutoff) stale.emplace_back(TMPQ.FORMID, TMPQ.ROWNO);
    for (auto [form, row] : stale) {
        TMPQ.FORMID = form;
        TMPQ.ROWNO = row;
        if (f.TryFetch(TMPQ_KEYFORMROW) == Level::Benign) f.TryDelete();
    }
}

bool fetch_row(std::uint32_t form, std::size_t row) {
    TMPQ.FORMID = form;
    TMPQ.ROWNO = static_cast<std::uint32_t>(row);
    return Access_PRTmpQ().TryFetch(TMPQ_KEYFORMROW) == Level::Benign;
}
}  // namespace

TimesheetModuleState& TimesheetModule() {
    return state;
}

void ResetTimesheetModule() {
    state = TimesheetModuleState{};
    queue = TimesheetLineQueue{};
}

bool GridHoldsLine(std::uint32_t detail_id) {
    const auto& ids = state.GridLoadedLines;
    return std::find(ids.begin(), ids.end(), detail_id) != ids.end();
}

TimesheetLineQueue& PRTempQ() {
    return queue;
}

std::uint32_t TimesheetLineQueue::FormID() {
    // Another company (or a fresh one in a test) starts a new list.
    if (form_id_ && epoch_ == data::company_epoch()) return form_id_;
    epoch_ = data::company_epoch();
    pointer_ = 0;
    Access_PRTmpQ().Open();
    purge_stale_rows();
    std::random_device rd;
    std::mt19937 gen(rd());
    std::uniform_int_distribution<std::uint32_t> pick(1, 0xFFFFFFFFu);
    do form_id_ = pick(gen);
    while (fetch_row(form_id_, 1));
    count_ = 0;
    return form_id_;
}

std::size_t TimesheetLineQueue::Records() {
    const std::uint32_t form = FormID();
    if (count_ != kUnknown) return count_;
    auto& f = Access_PRTmpQ();
    const PRTmpQRecord keep = TMPQ;
    std::size_t n = 0;
    TMPQ.FORMID = form;
    TMPQ.ROWNO = 0;
    f.Set(TMPQ_KEYFORMROW, TMPQ_KEYFORMROW);
    while (f.Next() == Level::Benign && TMPQ.FORMID == form) ++n;
    TMPQ = keep;
    return count_ = n;
}

bool TimesheetLineQueue::Get(std::size_t position) {
    if (position == 0 || !fetch_row(FormID(), position)) return false;
    pointer_ = position;
    return true;
}

void TimesheetLineQueue::ClearBuffer() {
    Access_PRTmpQ().Clear();
    TMPQ.FORMID = FormID();
}

void TimesheetLineQueue::Add() {
    const std::uint32_t form = FormID();
    const PRTmpQRecord row = TMPQ;
    const std::size_t n = Records();
    TMPQ = row;
    TMPQ.FORMID = form;
    TMPQ.ROWNO = static_cast<std::uint32_t>(n + 1);
    TMPQ.STAMPDATE = today();
    Access_PRTmpQ().Insert();
    pointer_ = n + 1;
    count_ = n + 1;
}

void TimesheetLineQueue::Put() {
    if (!pointer_) return Add();
    const PRTmpQRecord row = TMPQ;
    if (!fetch_row(FormID(), pointer_)) return;
    TMPQ = row;
    TMPQ.FORMID = form_id_;
    TMPQ.ROWNO = static_cast<std::uint32_t>(pointer_);
    TMPQ.STAMPDATE = today();
    Access_PRTmpQ().Update();
}

void TimesheetLineQueue::Delete() {
    if (!pointer_ || !fetch_row(FormID(), pointer_)) return;
    auto& f = Access_PRTmpQ();
    f.Delete();
    --count_;
    for (std::size_t row = pointer_ + 1; fetch_row(form_id_, row); ++row) {
        TMPQ.ROWNO = static_cast<std::uint32_t>(row - 1);
        f.Update();
    }
    if (pointer_ > Records()) pointer_ = Records();
}

void TimesheetLineQueue::Free() {
    if (!form_id_ || epoch_ != data::company_epoch()) return;
    auto& f = Access_PRTmpQ();
    for (std::size_t row = Records(); row > 0; --row)
        if (fetch_row(form_id_, row)) f.Delete();
    pointer_ = 0;
    count_ = 0;
}

void TimesheetLineQueue::SortByDistribution() {
    const std::uint32_t form = FormID();
    auto& f = Access_PRTmpQ();
    std::vector<PRTmpQRecord> rows;
    TMPQ.FORMID = form;
    TMPQ.ROWNO = 0;
    f.Set(TMPQ_KEYFORMROW, TMPQ_KEYFORMROW);
    while (f.Next() == Level::Benign && TMPQ.FORMID == form) rows.push_back(TMPQ);
    std::stable_sort(rows.begin(), rows.end(), [](const PRTmpQRecord& a, const PRTmpQRecord& b) {
        return std::string(a.QDISTRIBUTION.view()) < std::string(b.QDISTRIBUTION.view());
    });
    Free();
    for (auto& r : rows) {
        TMPQ = r;
        Add();
    }
    pointer_ = rows.empty() ? 0 : 1;
}

}  // namespace qal::timesheets

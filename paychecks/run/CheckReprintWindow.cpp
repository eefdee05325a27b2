// "Reprint Checks": the checks of the printing just made, the ones to print again (a range
// after the last good check, or chosen one by one), the next blank form in the printer; or
// Continue Without Reprinting; or Undo the Check Run, which undoes what the run wrote (refused,
// and the window stays, when another station has changed it since). Any other close of the
// window undoes the run too.
#include "paychecks/run/CheckReprintWindow.h"

#include <memory>
#include <string>

#include "paychecks/PaycheckModule.h"
#include "paychecks/run/CheckRunTransaction.h"
#include "paychecks/run/PayListRows.h"
#include "paychecks/run/PaycheckRunWindow.h"
#include "platform/data/globals.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/runtime/message.h"

namespace qal::paychecks {

namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Option, "?REPRINTTYPE"},
    {K::Radio, "?REPRINTTYPE:RADIO1", "Reprint a Range of Check Numbers", "?REPRINTTYPE"},
    {K::Radio, "?REPRINTTYPE:RADIO2", "Reprint Selected Individual Checks", "?REPRINTTYPE"},
    {K::Prompt, "?LASTGOODCHECK:PROMPT", "Enter the number of the last check that printed properly"},
    {K::Entry, "?LASTGOODCHECK", "", "", "@n_10"},
    {K::Prompt, "?NEXTBLANKCHECK:PROMPT", "Enter the number of the next available blank check form"},
    {K::Entry, "?NEXTBLANKCHECK", "", "", "@n_10"},
    {K::Prompt, "?NEXTBLANKCHECK:PROMPT:2", "Enter the number of the next available blank check form"},
    {K::Entry, "?NEXTBLANKCHECK:2", "", "", "@n_10"},
    {K::Prompt, "?PRINTHEIGHT:PROMPT", "Print Height"},
    {K::DropList, "?PRINTHEIGHT"},
    {K::Panel, "?PANEL1"},
    {K::Panel, "?PANEL2"},
    {K::Prompt, "?PROMPT3", "Checks Printed by the System:"},
    {K::Prompt, "?PROMPT4", "Checks to Reprint:"},
    {K::List, "?LIST1"},
    {K::List, "?LIST2"},
    {K::Button, "?ADD"},
    {K::Button, "?DELETE"},
    {K::Button, "?ADDALL"},
    {K::Button, "?DELETEALL"},
    {K::Button, "?CONTINUE", "&Continue Without Reprinting"},
    {K::Button, "?REPRINT", "&Reprint Now"},
    {K::Button, "?CANCEL", "&Undo the Check Run"},
    {K::Button, "?HELP", "&Help"},
};
// Controls of range mode, and of individual mode (by their place in the table above).
constexpr int kRangeControls[] = {4, 5, 6, 7};
constexpr int kIndividualControls[] = {8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

constexpr PayColumn kPrintedColumns[] = {PayColumn::EmployeeAndName, PayColumn::NetAmount,
                                         PayColumn::CheckNumber};
constexpr PayColumn kReprintColumns[] = {PayColumn::EmployeeAndName};

enum Outcome { Undecided = 0, Reprint = 1, Continue = 2, Undo = 3 };

// The run undone: its open transaction rolled back (a failed rollback is told and the run ends
// all the same), or its committed writing reversed; false when another station's changes stand
// in the way, which the clerk is told: the run stays as it was.
bool undo_run(const char* rollback_failed) {
    if (CheckRunTransactionOpen()) {
        if (!RollBackCheckRun())
            message(rollback_failed, "ROLLBACK failed, P/R Check Posting", Icon::Exclamation);
        return true;
    }
    const std::string why = UndoCheckRun();
    if (why.empty()) return true;
    message(why, "Check Run Not Undone", Icon::Exclamation);
    return false;
}

}  // namespace

class CheckReprintWindowManager final : public PaycheckRunWindow {
  public:
    CheckReprintWindowManager() : PaycheckRunWindow("CheckReprintWindow", "P26$WINDOW") {
        window_.title = "Reprint Checks";
        window_.add_controls(kControls);
        control("?REPRINTTYPE:RADIO1").radio_value = Value("R");
        control("?REPRINTTYPE:RADIO2").radio_value = Value("I");
        control("?REPRINTTYPE").bind(bind(reprint_type_));
        control("?LASTGOODCHECK").bind(bind(last_good_));
        control("?NEXTBLANKCHECK").bind(bind(next_blank_));
        control("?NEXTBLANKCHECK:2").bind(bind(next_blank_));
        auto& height = control("?PRINTHEIGHT");
        for (const char* h : {"Normal", "Higher", "Lower"}) height.items.push_back({h, Value(h)});
        height.bind(bind(PaycheckModule().PRINTHEIGHT));
        auto& printed = control("?LIST1");
        printed.columns = {{.heading = "Employee", .width = 120, .picture = "@s50"},
                           {.heading = "Amount", .width = 50, .picture = "@n-15.2", .align = Align::Right},
                           {.heading = "Check No.", .width = 40, .picture = "@s15"}};
        printed.drag_ids = {"FromList1"};
        printed.drop_ids = {"FromList2"};
        auto& reprint = control("?LIST2");
        reprint.columns = {{.heading = "Employee", .width = 120, .picture = "@s50"}};
        reprint.drag_ids = {"FromList2"};
        reprint.drop_ids = {"FromList1"};
        printed_ = std::make_unique<QueueList>(*this, "?LIST1");
        reprint_ = std::make_unique<QueueList>(*this, "?LIST2");
        set_help("?HELP", "html/PR_Print_Paychecks.htm#PR_PP_Reprint_Checks_Defined");
        exclude_from_navigation("?REPRINT");
    }

    int init() override {
        auto& m = PaycheckModule();
        m.AVListQueue.free();
        while (m.PayListQueue.records()) (void)MoveEntry(m.PayListQueue, 1, m.AVListQueue);
        SortByDepositAndName(m.AVListQueue);
        outcome_ = Undecided;
        last_good_ = 0;
        next_blank_ = 0;
        reprint_type_ = "R";
        const std::string format = m.CheckFormat.clip().substr(0, 4);
        const bool laser = format == "6139" || format == "6185" || format == "6199";
        show({"?PRINTHEIGHT", "?PRINTHEIGHT:PROMPT"}, laser);
        if (laser && m.PRINTHEIGHT.empty()) m.PRINTHEIGHT = "Normal";
        const int rc = PaycheckRunWindow::init();
        apply_mode();
        refresh();
        return rc;
    }

    int take_accepted() override {
        if (is("?REPRINTTYPE") || is("?REPRINTTYPE:RADIO1") || is("?REPRINTTYPE:RADIO2")) {
            apply_mode();
        } else if (is("?ADD")) {
            add(printed_->selected());
        } else if (is("?DELETE")) {
            remove(reprint_->selected());
        } else if (is("?ADDALL")) {
            auto& m = PaycheckModule();
            while (m.AVListQueue.records()) (void)MoveEntry(m.AVListQueue, 1, m.PayListQueue);
            SortByDepositAndName(m.PayListQueue);
            refresh();
        } else if (is("?DELETEALL")) {
            auto& m = PaycheckModule();
            while (m.PayListQueue.records()) (void)MoveEntry(m.PayListQueue, 1, m.AVListQueue);
            SortByDepositAndName(m.AVListQueue);
            refresh();
        } else if (is("?REPRINT")) {
            reprint_now();
        } else if (is("?CONTINUE")) {
            window_.update();
            outcome_ = Continue;
            PaycheckModule().ReprintFinished = 1;
            close(RequestCompleted);
        } else if (is("?CANCEL")) {
            undo();
        } else {
            return PaycheckRunWindow::take_accepted();
        }
        return Notify;
    }

    int take_field_event() override {
        const bool printed = is("?LIST1"), reprint = is("?LIST2");
        if ((printed || reprint) && event() == event::NewSelection && keycode() == key::MouseLeft2) {
            if (printed)
                add(printed_->selected());
            else
                remove(reprint_->selected());
        } else if (event() == event::Drop && drop_id() == "FromList1" && reprint) {
            add(printed_->selected());
        } else if (event() == event::Drop && drop_id() == "FromList2" && printed) {
            remove(reprint_->selected());
        }
        return PaycheckRunWindow::take_field_event();
    }

    // A close without a decision undoes the run, without asking.
    int take_close_event() override {
        if (outcome_ == Undecided) {
            // refused: the run stands, as after Continue Without Reprinting
            if (undo_run(
                    "The system was unable to properly |Undo the check posting, please call for |technical "
                    "support"))
                PaycheckModule().RunUndone = 1;
            else
                PaycheckModule().ReprintFinished = 1;
        }
        return PaycheckRunWindow::take_close_event();
    }

  private:
    void apply_mode() {
        window_.update();
        const bool range = reprint_type_.clip() != "I";
        for (int n : kRangeControls) window_.control(n).disabled = !range;
        for (int n : kIndividualControls) window_.control(n).disabled = range;
        window_.display();
    }

    void refresh() {
        auto& m = PaycheckModule();
        ShowPayList(*printed_, m.AVListQueue, kPrintedColumns);
        ShowPayList(*reprint_, m.PayListQueue, kReprintColumns);
        window_.display();
    }

    void add(int row) {
        auto& m = PaycheckModule();
        if (row < 1 || !MoveEntry(m.AVListQueue, static_cast<std::size_t>(row), m.PayListQueue)) return;
        SortByDepositAndName(m.PayListQueue);
        refresh();
    }

    void remove(int row) {
        auto& m = PaycheckModule();
        if (row < 1 || !MoveEntry(m.PayListQueue, static_cast<std::size_t>(row), m.AVListQueue)) return;
        SortByDepositAndNumber(m.AVListQueue);
        refresh();
    }

    void cannot_continue(const char* text) {
        if (GLO.AUDIBLEBEEPS) beep();
        message(text, "Cannot Continue", Icon::Exclamation);
        outcome_ = Undecided;
    }

    void reprint_now() {
        window_.update();
        auto& m = PaycheckModule();
        outcome_ = Reprint;
        if (reprint_type_.clip() != "I") {
            if (last_good_ == 0 || next_blank_ == 0) {
                cannot_continue(
                    "In order to reprint a range of checks, you |must enter both the number of the last "
                    "check "
                    "|that printed properly and the number of the |next available check in the printer.");
                return;
            }
            m.PayListQueue.free();
            for (PayListEntry e : m.AVListQueue) {
                if (CheckNumberValue(e) <= Decimal(static_cast<std::int64_t>(last_good_))) continue;
                e.CheckNumber = "";
                m.PayListQueue.add(e);
            }
            m.AVListQueue.free();
        } else if (m.PayListQueue.records() == 0 || next_blank_ == 0) {
            cannot_continue(
                "In order to reprint individual checks, you |must move one or more of the printed checks "
                "|into the "
                "'Reprint the Following Checks' box |and enter the number of the next available |check in "
                "the "
                "printer.");
            return;
        }
        m.FIRSTCHECK = static_cast<std::int64_t>(next_blank_);
        close(RequestCompleted);
    }

    void undo() {
        outcome_ = Undo;
        if (message("Are you sure you want to Undo the check printing?", "Confirm Undo", Icon::Question,
                    "&Yes|&No") != 1) {
            outcome_ = Undecided;
            return;
        }
        if (!undo_run("The system was unable to properly Undo |the check posting, please call for |technical "
                      "support")) {
            outcome_ = Undecided;
            return;
        }
        PaycheckModule().RunUndone = 1;
        close(RequestCompleted);
    }

    FixedString<1> reprint_type_;
    std::uint32_t last_good_ = 0;   // LASTGOODCHECK
    std::uint32_t next_blank_ = 0;  // NEXTBLANKCHECK
    int outcome_ = Undecided;
    std::unique_ptr<QueueList> printed_, reprint_;
};

int CheckReprintWindow() {
    CheckReprintWindowManager window;
    return window.run();
}

}  // namespace qal::paychecks

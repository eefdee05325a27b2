// The payroll setup options window: the embedded dictionary lists of deductions, other pay
// types, states, fringe benefits and unions.
#include <array>

#include "core/AccessRights.h"
#include "core/UserActivityLog.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/header_sort.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "setup/DisplayEmpQ.h"
#include "setup/SetupChangeLog.h"
#include "setup/UpdatePRSetup.h"

namespace qal::setup {

// Builds the five dictionary lists of the setup window from one table and decides what their Add,
// Change and Delete buttons may do. Each row of kLists names a list's controls and form, and
// build_lists turns it into a DictionaryList entry in lists_. A click then goes through
// take_list_event, which finds the entry it belongs to, checks the user's rights and either stops
// the click or lets the framework open the form. Deletes, apart from those of fringe benefits,
// take a path of their own: the highlighted record is loaded, tested for reasons to keep it, and
// handed to confirm_and_delete.
enum class ListKind { Deductions, OtherPay, States, Fringes, Unions };

// Holds the control names, so that a list can be built and its clicks recognised without code of
// its own. DictionaryList keeps a pointer to its row, so the rows must outlive the window, as the
// constant table below does.
struct ListSpec {
    ListKind kind;
    const char* tab;
    const char* list;
    const char* add;
    const char* change;
    const char* remove;
    const char* send_to;
    const char* count;
    // Name of the update form, registered under the same number as the list's browse.
    const char* form;
    const char* send_name;
    // True gives the list a HeaderSort; otherwise the entry's sort pointer stays null.
    bool header_sort;
};

namespace {

using framework::ControlKind;
namespace event = framework::event;

// The order of the rows sets the update numbers, from 1 for deductions to 5 for unions. Fringe
// benefits and unions share a tab, so a tab alone does not identify a list.
constexpr std::array<ListSpec, 5> kLists{{
    {ListKind::Deductions, "?TAB4", "?LIST:DEDUCTIONS", "?ADDDEDUCTION", "?CHANGEDEDUCTION",
     "?DELETEDEDUCTION", "?SENDTO:DEDUCTIONS", "?COUNT:DEDUCTIONS", "UpdatePRDed", "Standard Deductions",
     true},
    {ListKind::OtherPay, "?TAB5", "?LIST:OTHERPAYTYPES", "?ADDOTHERPAY", "?CHANGEOTHERPAY", "?DELETEOTHERPAY",
     "?SENDTO:OTHERPAY", "?COUNT:OTHERPAY", "UpdatePROther", "Other Pay Types", true},
    {ListKind::States, "?TAB7", "?LIST:STATES", "?ADDSTATE", "?CHANGESTATE", "?DELETESTATE", "?SENDTO:STATES",
     "?COUNT:STATES", "UpdatePRState", "States", false},
    {ListKind::Fringes, "?TAB8", "?LIST", "?ADDFRINGE", "?CHANGEFRINGE", "?DELETEFRINGE", "?SENDTO:FRINGES",
     "?COUNT:FRINGES", "UpdatePRFringe", "Fringe Benefits", true},
    {ListKind::Unions, "?TAB8", "?LIST:2", "?ADDUNION", "?CHANGEUNION", "?DELETEUNION", "?SENDTO:UNIONS",
     "?COUNT:UNIONS", "UpdatePRUnHd", "Unions", false},
}};

// Buttons are counted from 1, so only Yes gives true.
bool confirm_delete_question() {
    return message("Are you sure you want to delete the highlighted record?", "Confirm Delete",
                   Icon::Question, std::string("&Yes|&No")) == 1;
}

void beep_if_asked() {
    if (GLO.AUDIBLEBEEPS) beep();
}

}  // namespace

// The tabs must exist already, as each control is placed by its tab's number. Columns, file and
// browse differ by kind and are set in the switch; everything after it is the same for all lists.
void UpdatePRSetup::build_lists() {
    // Both bound names are worked out from the deduction record in the buffer at that moment. An
    // accrual value of 1 shows the row as an employer accrual with the matching account; any other
    // value shows a standard deduction with the ordinary account.
    bind_name("LOC:Type", [] { return Value(PRD.ACCRUAL == 1 ? "Employer Accrual" : "Standard Deduction"); });
    bind_name("LOC:Account",
              [] { return Value(PRD.ACCRUAL == 1 ? PRD.MatchGLAccount.str() : PRD.GLAccount.str()); });
    int number = 0;
    for (const auto& spec : kLists) {
        const int tab = window_.number(spec.tab);
        window_.add(ControlKind::String, spec.count, "", tab);
        window_.add(ControlKind::List, spec.list, "", tab);
        window_.add(ControlKind::Button, spec.add, "&Add", tab);
        window_.add(ControlKind::Button, spec.change, "&Change", tab);
        window_.add(ControlKind::Button, spec.remove, "&Delete", tab);
        window_.add(ControlKind::Button, spec.send_to, "", tab).tip = "Send List Contents To ...";
        auto& c = control(spec.list);
        data::FileManager* file = nullptr;
        std::unique_ptr<framework::BrowseList> list;
        switch (spec.kind) {
            case ListKind::Deductions:
                // Columns and fields are matched by position, here five of each, so a column added
                // or moved must have its field added or moved in the same way.
                c.columns = {{.heading = "#", .picture = "@n6", .align = framework::Align::Right},
                             {.heading = "Type", .picture = "@s20"},
                             {.heading = "Description", .picture = "@s25"},
                             {.heading = "Abbreviation", .picture = "@s6"},
                             {.heading = "Account", .picture = "@s12"}};
                file = &Access_PRDed();
                list = std::make_unique<framework::BrowseList>(*this, spec.list, *file, PRD_KEYDEDNUMBER);
                list->add_fields({{"PRD:DEDNUMBER"},
                                  {"LOC:Type"},
                                  {"PRD:Description"},
                                  {"PRD:Abbreviation"},
                                  {"LOC:Account"}});
                break;
            case ListKind::OtherPay:
                c.columns = {{.heading = "ID", .picture = "@n4"},
                             {.heading = "Description", .picture = "@s40"}};
                file = &Access_PROther();
                list = std::make_unique<framework::BrowseList>(*this, spec.list, *file, PRO_KEYDESCRIPTION);
                list->add_fields({{"PRO:RECORDID"}, {"PRO:Description"}});
                break;
            case ListKind::States:
                c.columns = {{.heading = "ID", .picture = "@s2"}, {.heading = "Name", .picture = "@s20"}};
                file = &Access_PRState();
                list = std::make_unique<framework::BrowseList>(*this, spec.list, *file, PRS_KEYSTATEID);
                list->add_fields({{"PRS:StateID"}, {"PRS:StateName"}});
                break;
            case ListKind::Fringes:
                c.columns = {{.heading = "ID", .picture = "@n4"},
                             {.heading = "Description", .picture = "@s20"},
                             {.heading = "Account", .picture = "@s12"},
                             {.heading = "Paid By", .picture = "@s8"}};
                file = &Access_PRFringe();
                list = std::make_unique<framework::BrowseList>(*this, spec.list, *file, PRF_KEYFRINGEID);
                list->add_fields({{"PRF:FRINGEID"}, {"PRF:Description"}, {"PRF:Account"}, {"PRF:PAIDBY"}});
                break;
            case ListKind::Unions:
                c.columns = {{.heading = "ID", .picture = "@n3"},
                             {.heading = "Description", .picture = "@s30"}};
                file = &Access_PRUnHd();
                list = std::make_unique<framework::BrowseList>(*this, spec.list, *file, PRUH_KEYUNIONID);
                list->add_fields({{"PRUH:UNIONID"}, {"PRUH:Description"}});
                break;
        }
        list->set_update_controls(spec.add, spec.change, spec.remove);
        // Raised before use, so the first list gets 1. The same number goes to set_update, which
        // is how a browse finds its form.
        list->set_update_number(++number);
        list->set_green_bar(GLO.LISTBOXGREENBAR);
        list->set_send_to(spec.send_to, "", spec.send_name);
        set_update(number, spec.form);
        // The sorter needs the finished browse, so the entry is made with a null one and completed
        // on the next line. Entries are held by pointer, so growth of lists_ does not move them.
        auto entry = std::make_unique<DictionaryList>(DictionaryList{&spec, file, std::move(list), nullptr});
        if (spec.header_sort) entry->sort = std::make_unique<framework::HeaderSort>(*entry->list);
        if (GLO.RECORDCOUNTS) {
            entry->list->set_record_count_display(spec.count);
        } else {
            // Without record counts the caption would stay empty, so it is hidden.
            control(spec.count).hidden = true;
        }
        lists_.push_back(std::move(entry));
    }
    window_.add(ControlKind::Button, "?PAYINCREASES", "Global Pay Rate Increases", window_.number("?TAB8"));
}

// Turns a general add request into a click on the current tab's Add button. Because the event is
// posted, it passes the same checks as a real click. Tab 8 holds two lists and the request goes to
// fringe benefits; tabs without a list return false.
bool UpdatePRSetup::press_add_of_tab() {
    const char* add = nullptr;
    switch (selected_tab()) {
        case 4:
            add = "?ADDDEDUCTION";
            break;
        case 5:
            add = "?ADDOTHERPAY";
            break;
        case 6:
            add = "?ADDFEDTAXTABLE";
            break;
        case 7:
            add = "?ADDSTATE";
            break;
        case 8:
            add = "?ADDFRINGE";
            break;
        default:
            return false;
    }
    post(event::Accepted, add);
    return true;
}

// Federal controls are tried first, then each list's three buttons. A false result after a match
// means that the checks were passed and the framework should go on with its own handling.
bool UpdatePRSetup::take_list_event(int f) {
    if (take_federal_accepted(f)) return true;
    for (auto& entry : lists_) {
        auto& l = *entry;
        const bool unions = l.spec->kind == ListKind::Unions;
        // Returns true so that a caller can show the refusal and end the event in one statement.
        auto refuse_union = [&] {
            beep_if_asked();
            message("Your user access level is insufficient to make changes to the Union file.",
                    "Access Denied", Icon::Exclamation);
            return true;
        };
        if (f == window_.number(l.spec->add)) {
            if (core::RefuseSetupReadOnly()) return true;
            if (unions && union_rights_denied_) return refuse_union();
            return false;
        }
        if (f == window_.number(l.spec->change)) {
            if (unions && union_rights_denied_) return refuse_union();
            return false;
        }
        if (f == window_.number(l.spec->remove)) {
            if (core::RefuseSetupReadOnly()) return true;
            if (unions && union_rights_denied_) return refuse_union();
            // The delete methods read the record buffer, not the list, so the highlighted row has
            // to be loaded first. With no row to load, the click ends here.
            if (!l.list->update_view_record()) return true;
            switch (l.spec->kind) {
                case ListKind::Deductions:
                    return delete_deduction(l);
                case ListKind::OtherPay:
                    return delete_other_pay(l);
                case ListKind::States:
                    return delete_state(l);
                case ListKind::Unions:
                    return delete_union(l);
                case ListKind::Fringes:
                    return false;  // the form asks and deletes
            }
        }
    }
    return false;
}

// Returns true on every path, whether the user declines, the delete fails or it succeeds, because
// the framework must not run its own delete afterwards. The log text arrives ready made, composed
// from the record while it still existed.
bool UpdatePRSetup::confirm_and_delete(DictionaryList& l, const char* area, const std::string& action) {
    if (!confirm_delete_question()) return true;
    // The delete goes through the relation manager rather than the file itself, so that related
    // files are taken into account.
    if (data::relate(*l.file).Delete() != data::Level::Benign) {
        data::ShowFailure(data::warning_error_text() + " Deleting " + l.file->name());
        return true;
    }
    // Logged once the record is gone, so a refused delete leaves no line.
    core::WriteUserLog(area, action);
    l.list->reload();
    return true;
}

// When FillEmpQ reports true for this deduction number, DisplayEmpQ is shown instead of the
// question and the record stays. Only otherwise is the user asked to confirm.
bool UpdatePRSetup::delete_deduction(DictionaryList& l) {
    if (FillEmpQ(PRD.DEDNUMBER)) {
        beep_if_asked();
        (void)ProcedureTable::instance().call("DisplayEmpQ");
        return true;
    }
    return confirm_and_delete(l, kOptionsArea,
                              DeletedDeductionAction(PRD.ACCRUAL == 1, PRD.DEDNUMBER, PRD.Description.str()));
}

bool UpdatePRSetup::delete_other_pay(DictionaryList& l) {
    // The text is clipped so that padding cannot spoil the comparison. The two names are matched
    // exactly, including case, so a differently worded type can be deleted.
    const std::string d = PRO.Description.clip();
    if (d == "Taxable Other Pay" || d == "Non-Taxable Other Pay") {
        beep_if_asked();
        message("This Other Pay type cannot be deleted.", "Cannot Delete", Icon::Exclamation);
        return true;
    }
    return confirm_and_delete(l, kOtherPayArea, DeletedOtherPayAction(d));
}

// A state is kept while an employee tax record refers to it. The state's code is copied into the
// employee file's key field, and a successful fetch means that at least one such record exists;
// one is enough, so no scan is needed.
bool UpdatePRSetup::delete_state(DictionaryList& l) {
    PRES.StateID = PRS.StateID.str();
    if (Access_PREmpS().TryFetch(PRES_KEYSTATEID) == data::Level::Benign) {
        message(
            "Employees are currently set up with taxes in this state.  It cannot be deleted at this time.",
            "Cannot Delete", Icon::Exclamation);
        return true;
    }
    return confirm_and_delete(l, kStateArea, DeletedStateAction(PRS.StateID.str(), PRS.StateName.str()));
}

// Union rights were already checked in take_list_event, so only the question and the delete itself
// remain.
bool UpdatePRSetup::delete_union(DictionaryList& l) {
    return confirm_and_delete(l, kUnionArea, DeletedUnionAction(PRUH.UNIONID, PRUH.Description.str()));
}

}  // namespace qal::setup

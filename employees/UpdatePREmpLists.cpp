#include "employees/UpdatePREmpLists.h"

#include <algorithm>
#include <array>

#include "core/AccessRights.h"
#include "employees/BuildDisplayName.h"
#include "employees/EmployeeFormValues.h"
#include "employees/EmployeeRows.h"
#include "employees/FillFederalFigures.h"
#include "employees/KeepPercentOfNetLast.h"
#include "employees/MoveState.h"
#include "employees/UpdatePREmp.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorF.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/view_manager.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/view_source.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {

using framework::Align;
using framework::ControlKind;
using framework::ListColumn;
using framework::ListRow;
namespace event = framework::event;
namespace key = framework::key;

enum class ListKind {
    Employment,
    Deductions,
    PriorYears,
    States,
    Localities,
    Documents,
    Commissions,
    Notes,
    Dependents,
    History,
    Payments,
    Attachments
};

// The parts every record list of the form has; columns, files and cells are per kind below.
struct ListSpec {
    ListKind kind;
    const char* tab;
    const char* list;
    const char* insert;  // "" none
    const char* change;
    const char* remove;
    int number;             // the numbered dispatch of its form; 0 none
    const char* send_to;    // "" none
    const char* send_name;  // default file of the send-to
    const char* count;      // record count text; "" none
    bool header_sort;
    bool green_bar;
};

namespace {

constexpr ListSpec kLists[] = {
    {ListKind::Employment, "?TAB:2", "?LIST:3", "?INSERTPREMPTRM", "?CHANGEPREMPTRM", "?DELETEPREMPTRM",
     dispatch::EmploymentPeriod, "", "", "", false, true},
    {ListKind::Deductions, "?TAB:4", "?LIST:5", "?INSERTDEDUCTION", "?CHANGEDEDUCTION", "?DELETEDEDUCTION",
     dispatch::Deduction, "", "", "", false, true},
    {ListKind::PriorYears, "?TAB:5", "?PRPRIORLIST", "?INSERTPRPRIOR", "?CHANGEPRPRIOR", "", dispatch::PriorYear, "",
     "", "", false, false},
    {ListKind::States, "?TAB:6", "?BROWSE:PREMPS", "?INSERT:PREMPS", "?CHANGE:PREMPS", "?DELETE:PREMPS",
     dispatch::EmployeeState, "", "", "", false, true},
    {ListKind::Localities, "?TAB:6", "?BROWSE:2", "?INSERTLOCALITY", "?CHANGELOCALITY", "?DELETELOCALITY",
     dispatch::EmployeeLocality, "?SENDTO", "Employee Localities", "", true, true},
    {ListKind::Documents, "?TAB:7", "?LIST:DOCUMENTS", "?INSERT:DOCUMENTS", "?CHANGE:DOCUMENTS",
     "?DELETE:DOCUMENTS", dispatch::Document, "?SENDTO:DOCUMENTS", "Employee Documents", "", true, true},
    {ListKind::Commissions, "?TAB:7", "?LIST:COMMISSIONS", "", "", "", 0, "", "",
     "?LOC:RECORDCOUNTDISPLAYCOMMISSION", false, true},
    {ListKind::Notes, "?TAB:8", "?LIST:4", "?INSERTNOTE", "?CHANGENOTE", "?DELETENOTE", dispatch::Note, "?SENDTO:2",
     "Employee Notes", "?LOC:RECORDCOUNTDISPLAYNOTES", true, true},
    {ListKind::Dependents, "?TAB:8", "?LIST:2", "?INSERTDEPENDENT", "?CHANGEDEPENDENT", "?DELETEDEPENDENT",
     dispatch::Dependent, "?SENDTO:4", "Employee Dependents", "", true, true},
    {ListKind::History, "?TAB:9", "?LIST", "?INSERTHISTORY", "?CHANGEHISTORY", "?DELETEHISTORY", dispatch::History,
     "?SENDTO:3", "Employee History", "?LOC:RECORDCOUNTDISPLAYHISTORY", true, true},
    {ListKind::Payments, "?TAB:9", "?PAYHISTORYLIST", "", "", "", 0, "", "", "?LOC:RECORDCOUNTDISPLAYPAYMENTS", true,
     true},
    {ListKind::Attachments, "?TAB:10", "?IMAGELIST", "", "?CHANGEIMAGE", "", dispatch::Attachment, "", "", "", true,
     true},
};

// Buttons beside the lists that no list owns.
struct ExtraControl {
    const char* tab;
    ControlKind kind;
    const char* name;
    const char* text;
    const char* tip;
};
constexpr ExtraControl kExtras[] = {
    {"?TAB:4", ControlKind::Button, "?MOVETOP", "", "Move to Top"},
    {"?TAB:4", ControlKind::Button, "?MOVEUP", "", "Move Up"},
    {"?TAB:4", ControlKind::Button, "?MOVEDOWN", "", "Move Down"},
    {"?TAB:4", ControlKind::Button, "?MOVEBOTTOM", "", "Move to Bottom"},
    {"?TAB:4", ControlKind::List, "?FRINGELIST", "", ""},
    {"?TAB:5", ControlKind::List, "?LIST1:2", "", ""},
    {"?TAB:5", ControlKind::Button, "?FEDW2BUTTON", "Preview W2", ""},
    {"?TAB:6", ControlKind::Button, "?MOVESTATEUPBUTTON", "", "Move state up in the list"},
    {"?TAB:6", ControlKind::Button, "?MOVESTATEDOWNBUTTON", "", "Move state down in the list"},
    {"?TAB:8", ControlKind::Button, "?DASTAG:2", "&Tag", ""},
    {"?TAB:8", ControlKind::Button, "?DASTAGALL:2", "tag &All", ""},
    {"?TAB:8", ControlKind::Button, "?DASUNTAGALL:2", "&Untag all", ""},
    {"?TAB:9", ControlKind::Button, "?DASTAG", "&Tag", ""},
    {"?TAB:9", ControlKind::Button, "?DASTAGALL", "Tag &all", ""},
    {"?TAB:9", ControlKind::Button, "?DASUNTAGALL", "&Untag all", ""},
    {"?TAB:9", ControlKind::Check, "?LOC:HIDEVOIDS", "Hide Voids", ""},
    {"?TAB:9", ControlKind::Button, "?VIEWPAYMENTHISTORY", "&View Highlighted Payment", ""},
};

ListColumn col(const char* heading, const char* picture, bool right = false) {
    return {.heading = heading, .picture = picture, .align = right ? Align::Right : Align::Left};
}
// A cell the list computes: no field of its view to sort by.
ListColumn computed(ListColumn c) {
    c.sortable = false;
    return c;
}
ListColumn icon_col(const char* heading, const char* picture) {
    return {.heading = heading, .picture = picture, .icon = true, .sortable = false};
}
std::vector<ListColumn> figure_cols(std::vector<ListColumn> cols, const char* picture,
                                    std::initializer_list<const char*> headings) {
    for (const char* h : headings) cols.push_back(col(h, picture, true));
    return cols;
}

Value number(std::uint32_t n) {
    return Value(static_cast<long long>(n));
}

// The shared tag queues keep record ids in ascending order without duplicates.
bool in_queue(Queue<TagQueueRow>& q, std::uint32_t id) {
    for (std::size_t i = 1; i <= q.records(); ++i)
        if (q.get(i) && q.buffer().RecordID == id) return true;
    return false;
}
void toggle_in_queue(Queue<TagQueueRow>& q, std::uint32_t id) {
    for (std::size_t i = 1; i <= q.records(); ++i)
        if (q.get(i) && q.buffer().RecordID == id) {
            q.remove();
            return;
        }
    std::size_t at = 1;
    while (at <= q.records() && q.get(at) && q.buffer().RecordID < id) ++at;
    q.buffer().RecordID = id;
    q.add_at(at);
}

}  // namespace

// A record list of the form: its buttons ask the form first, and each row's cells are computed
// before the list copies the bound names into it.
class EmployeeRecordList final : public framework::BrowseList {
  public:
    EmployeeRecordList(UpdatePREmp& w, const ListSpec& spec, std::unique_ptr<framework::ViewSource> source,
                       EmployeeListsPart& part)
        : BrowseList(w, spec.list, *source), source_(std::move(source)), spec_(spec), part_(part) {}

    std::function<bool(int request)> guard;
    std::function<void()> prepare;
    std::function<void(ListRow&)> decorate;
    std::function<void()> after_reset;

    void ask(int request) override {
        if (guard && !guard(request)) return;
        BrowseList::ask(request);
    }
    void set_queue_record(ListRow& row) override {
        if (prepare) prepare();
        BrowseList::set_queue_record(row);
        if (decorate) decorate(row);
    }
    void reset_from_file() override {
        BrowseList::reset_from_file();
        if (after_reset) after_reset();
    }
    bool counts_in_source() const override { return false; }
    const ListSpec& spec() const { return spec_; }

  private:
    std::unique_ptr<framework::ViewSource> source_;
    const ListSpec& spec_;
    EmployeeListsPart& part_;
};

// The payment list sorts its period columns by the period, not by the label shown.
class PaymentSort final : public framework::HeaderSort {
  public:
    using HeaderSort::HeaderSort;
    std::string sort_expression(int column, bool ascending) const override {
        const char* d = ascending ? "+" : "-";
        if (column == 4) return std::string(d) + "UPPER(PRTR:FPPosted)";
        if (column == 7) return std::string(d) + "UPPER(PRTR:FPPaid)";
        return HeaderSort::sort_expression(column, ascending);
    }
};

struct EmployeeListsPart::Entry {
    const ListSpec* spec;
    std::unique_ptr<EmployeeRecordList> list;
    std::unique_ptr<framework::HeaderSort> sort;
};

std::unique_ptr<EmployeeFormPart> MakeEmployeeListsPart(UpdatePREmp& form) {
    return std::make_unique<EmployeeListsPart>(form);
}

EmployeeListsPart::EmployeeListsPart(UpdatePREmp& f) : EmployeeFormPart(f), tabs_(f) {}
EmployeeListsPart::~EmployeeListsPart() = default;

framework::BrowseList* EmployeeListsPart::list(std::string_view control) const {
    for (const auto& e : lists_)
        if (clip(upper(std::string(control))) == e->spec->list) return e->list.get();
    return nullptr;
}

// ---- building the lists ----

void EmployeeListsPart::bind_cells() {
    const auto text = [this](std::string Cells::*m) { return [this, m] { return Value(cells_.*m); }; };
    const auto amount = [this](Decimal Cells::*m) { return [this, m] { return Value(cells_.*m); }; };
    form.bind_name("LOC:DedType", text(&Cells::DedType));
    form.bind_name("BrowseRate", text(&Cells::BrowseRate));
    form.bind_name("LocalDepName", text(&Cells::LocalDepName));
    form.bind_name("TagStr", text(&Cells::TagStr));
    form.bind_name("CommissionDescription", text(&Cells::CommissionDescription));
    form.bind_name("LOC:Q1Deducted", amount(&Cells::Q1Deducted));
    form.bind_name("LOC:Q2Deducted", amount(&Cells::Q2Deducted));
    form.bind_name("LOC:Q3Deducted", amount(&Cells::Q3Deducted));
    form.bind_name("LOC:Q4Deducted", amount(&Cells::Q4Deducted));
    form.bind_name("LOC:YearDeducted", amount(&Cells::YearDeducted));
    form.bind_name("LOC:BrowseHours", amount(&Cells::BrowseHours));
    form.bind_name("LOC:HistoryAttachments", [this] { return Value(cells_.HistoryAttachments); });
    form.bind_name("LOC:HideVoids", [this] { return Value(static_cast<int>(hide_voids_)); });
}

void EmployeeListsPart::build_list(const ListSpec& spec) {
    auto& win = form.window();
    const int tab = win.number(spec.tab);
    const auto ensure = [&](ControlKind kind, const char* name, const char* text) -> framework::Control* {
        if (!*name) return nullptr;
        if (auto* c = win.find(name)) return c;
        return &win.add(kind, name, text, tab);
    };
    ensure(ControlKind::String, spec.count, "");
    auto& control = *ensure(ControlKind::List, spec.list, "");
    ensure(ControlKind::Button, spec.insert, "&Add");
    ensure(ControlKind::Button, spec.change, "&Change");
    ensure(ControlKind::Button, spec.remove, "&Delete");
    if (auto* s = ensure(ControlKind::Button, spec.send_to, "")) s->tip = "Send List Contents To ...";

    data::FileManager* file = nullptr;
    std::vector<framework::ListField> fields;
    switch (spec.kind) {
        case ListKind::Employment:
            file = &Access_PREmpTrm();
            control.columns = {col("Hire Date", "@d01b"), col("Termination", "@d01b"), col("Reason", "@s200")};
            fields = {{"PRET:HireDate"}, {"PRET:TERMINATIONDATE"}, {"PRET:REASON"}};
            break;
        case ListKind::Deductions:
            file = &Access_PREmpD();
            control.columns = figure_cols({col("Type", "@s20"), col("Description", "@s20"), col("Rate", "@s10")},
                                          "@n-19.2b", {"Quarter 1", "Quarter 2", "Quarter 3", "Quarter 4", "Year"});
            fields = {{"LOC:DedType"},     {"PRED:DEDDESCRIPTION"}, {"BrowseRate"},      {"LOC:Q1Deducted"},
                      {"LOC:Q2Deducted"},  {"LOC:Q3Deducted"},      {"LOC:Q4Deducted"},  {"LOC:YearDeducted"},
                      {"PRED:RECORDID", false}};
            break;
        case ListKind::PriorYears:
            file = &Access_PRPrior();
            control.columns = {col("Earnings Year", "@n_4")};
            fields = {{"PRP:EarningsYear"}};
            break;
        case ListKind::States:
            file = &Access_PREmpS();
            control.columns = figure_cols({col("State", "@s2")}, "@n12.2b",
                                          {"Month", "1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter", "Year"});
            fields = {{"PRES:StateID"},         {"PRES:MTDStateGross"},   {"PRPS:Q1StateGrossUser"},
                      {"PRPS:Q2StateGrossUser"}, {"PRPS:Q3StateGrossUser"}, {"PRPS:Q4StateGrossUser"},
                      {"PRPS:YTDStateGrossUser"}};
            break;
        case ListKind::Localities:
            file = &Access_PREmpL();
            control.columns = figure_cols({col("Locality", "@s8")}, "@n-19.2b",
                                          {"Month", "1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter", "Year"});
            for (std::size_t i = 2; i < control.columns.size(); ++i) control.columns[i].sortable = false;
            fields = {{"PREL:LocalityID"},       {"PREL:MTDLocalGross"},    {"PRPL:Q1LocalGrossUser"},
                      {"PRPL:Q2LocalGrossUser"}, {"PRPL:Q3LocalGrossUser"}, {"PRPL:Q4LocalGrossUser"},
                      {"PRPL:YTDLocalGrossUser"}};
            break;
        case ListKind::Documents:
            file = &Access_EXPIRE();
            control.columns = {col("Document Name", "@s20"), col("Expiration Date", "@d01b")};
            fields = {{"EXP:Document"}, {"EXP:EXPIREDATE"}};
            break;
        case ListKind::Commissions:
            file = &Access_ARInvC();
            control.columns = {icon_col("Paid", "@n1"), col("Description", "@s200"), col("Amount", "@n-21.2b", true)};
            fields = {{"ARIC:Paid"}, {"CommissionDescription"}, {"ARIC:COMMISSIONAMOUNT"}};
            framework::set_list_icons(control, {"~checkoff.ico", "~checkon.ico"});
            break;
        case ListKind::Notes:
            file = &Access_Notes();
            control.columns = {icon_col("", "@s1"), icon_col("", "@n3b"), col("Date", "@d01b"), col("Subject", "@s100"),
                               col("Note", "@s255")};
            fields = {{"TagStr"}, {"NOTE:REMINDTYPE"}, {"NOTE:Date"}, {"NOTE:HEADING"}, {"NOTE:NOTE"},
                      {"NOTE:RECORDID", false}};
            framework::set_list_icons(control, {"~bell.ico", "~checkoff.ico", "~checkon.ico"});
            break;
        case ListKind::Dependents:
            file = &Access_PREmpDep();
            control.columns = {computed(col("Name", "@s50")), col("Relationship", "@s20"), col("Birth Date", "@d01b"),
                               col("Comments", "@s255")};
            fields = {{"LocalDepName"}, {"PREP:Relationship"}, {"PREP:BIRTHDATE"}, {"PREP:COMMENTS"}};
            break;
        case ListKind::History:
            file = &Access_PREmpHst();
            control.columns = {icon_col("", "@s1"),        col("Date", "@d01b"),        col("Type", "@s10"),
                               col("By", "@s3"),           col("New Wage", "@n12.2b", true), col("Description", "@s100"),
                               col("Body", "@s255")};
            fields = {{"TagStr"},          {"PREH:Date"},        {"PREH:Type"},          {"PREH:USERID"},
                      {"PREH:NEWWAGE"},    {"PREH:Description"}, {"PREH:MEMO"},          {"PREH:RECORDID", false}};
            framework::set_list_icons(control, {"~Checkon.ico", "~checkoff.ico"});
            break;
        case ListKind::Payments:
            file = &Access_PRTrans();
            control.columns = {icon_col("", "@n13"),           icon_col("", "@n3"),
                               col("Period End", "@d01b"),     col("Posting FP", "@s5"),
                               col("Check Date", "@d01b"),     col("Check Number", "@s15"),
                               col("Payment FP", "@s5"),       computed(col("Total Hours", "@n-9.2", true)),
                               col("Total Earnings", "@n-19.2", true), col("Net Pay", "@n-19.2", true)};
            fields = {{"PRTR:Voided"},     {"LOC:HistoryAttachments"}, {"PRTR:PeriodEndDate"}, {"PRTR:FPPostedLabel"},
                      {"PRTR:CheckDate"},  {"PRTR:CheckNo"},           {"PRTR:FPPaidLabel"},   {"LOC:BrowseHours"},
                      {"PRTR:GrossPay"},   {"PRTR:NetPay"},            {"PRTR:TransID", false}};
            framework::set_list_icons(control, {"~attach.ico", "~checkoff.ico", "~void.ico"});
            break;
        case ListKind::Attachments:
            file = &Access_Images();
            control.columns = {col("Caption", "@s50"), col("Date", "@d01b"), col("Type", "@s10")};
            fields = {{"IMG:CAPTION"}, {"IMG:FILEDATE"}, {"IMG:IMAGETYPE"}};
            break;
    }

    auto source = std::make_unique<framework::ViewSource>(*file);
    if (spec.kind == ListKind::Deductions) source->join(Access_PRDed(), {{"PRD:DEDNUMBER", "PRED:DedNumber"}});
    auto list = std::make_unique<EmployeeRecordList>(form, spec, std::move(source), *this);
    const auto by_employee = [&](const char* order, const char* employee_field) {
        list->add_sort_order(framework::SortOrder::parse(order));
        list->add_range(1, employee_field, "PRE:EmployeeID");
    };
    switch (spec.kind) {
        case ListKind::Employment: by_employee("+PRET:EMPLOYEEID,-PRET:HireDate", "PRET:EMPLOYEEID"); break;
        case ListKind::Deductions: by_employee("+PRED:EmployeeID,+PRED:PRIORITY", "PRED:EmployeeID"); break;
        case ListKind::PriorYears: by_employee("+PRP:EmployeeID,+PRP:EarningsYear", "PRP:EmployeeID"); break;
        case ListKind::States: by_employee("+PRES:EmployeeID,+PRES:SortID", "PRES:EmployeeID"); break;
        case ListKind::Localities: by_employee("+PREL:EmployeeID", "PREL:EmployeeID"); break;
        case ListKind::Documents: by_employee("+EXP:EMPLOYEEID", "EXP:EMPLOYEEID"); break;
        case ListKind::Commissions:
            by_employee("+ARIC:EMPLOYEEID,-ARIC:Paid,-ARIC:CommissionID", "ARIC:EMPLOYEEID");
            break;
        case ListKind::Notes:
            form.bind_name("LOC:NoteFile", [] { return Value("PREmp"); });
            form.bind_name("LOC:NoteEntity", [] { return Value(std::to_string(PRE.EmployeeID)); });
            list->add_sort_order(framework::SortOrder::parse("+NOTE:Filename,+NOTE:EntityID"));
            list->add_range(1, "NOTE:Filename", "LOC:NoteFile");
            list->add_range(1, "NOTE:EntityID", "LOC:NoteEntity");
            break;
        case ListKind::Dependents: by_employee("+PREP:EMPLOYEEID", "PREP:EMPLOYEEID"); break;
        case ListKind::History: by_employee("+PREH:EMPLOYEEID,-PREH:Date", "PREH:EMPLOYEEID"); break;
        case ListKind::Payments:
            // voided paychecks left out while Hide Voids is on
            by_employee("+PRTR:EmployeeID,-PRTR:TransID", "PRTR:EmployeeID");
            list->add_sort_order(framework::SortOrder::parse("+PRTR:EmployeeID,-PRTR:TransID"));
            list->add_range(2, "PRTR:EmployeeID", "PRE:EmployeeID");
            (void)list->set_filter(1, "PRTR:Voided=0");
            list->set_sort_condition(1, [this] { return hide_voids_ == 1; });
            list->set_sort_condition(2, [this] { return hide_voids_ != 1; });
            list->add_reset_field("LOC:HideVoids");
            break;
        case ListKind::Attachments:
            form.bind_name("LOC:ImageType", [] { return Value("PREmp"); });
            list->add_sort_order(framework::SortOrder::parse("+IMG:Type,+IMG:NUMERICID,+IMG:RECORDID"));
            list->add_range(1, "IMG:Type", "LOC:ImageType");
            list->add_range(1, "IMG:NUMERICID", "PRE:EmployeeID");
            break;
    }
    list->add_fields(std::initializer_list<framework::ListField>{});
    for (auto& f : fields) list->add_field(f.name, f.displayed);
    if (!form.viewing()) {
        list->set_update_controls(spec.insert, spec.change, spec.remove);
        list->guard = [this, &spec](int request) { return guard(spec, request); };
    }
    if (spec.number) list->set_update_number(spec.number);
    if (spec.green_bar) list->set_green_bar(GLO.LISTBOXGREENBAR);
    if (*spec.send_to) list->set_send_to(spec.send_to, "", spec.send_name);
    if (*spec.count) {
        const bool counted = spec.kind != ListKind::History || GLO.RECORDCOUNTS == 1;
        if (counted) list->set_record_count_display(spec.count);
        form.control(spec.count).hidden = GLO.RECORDCOUNTS == 0;
    }
    list->prepare = [this, &spec] { prepare_row(spec); };
    switch (spec.kind) {
        case ListKind::Notes:
            list->decorate = [](ListRow& row) {
                row.looks[0].icon = in_queue(TAGQUE2, NOTE.RECORDID) ? 3 : 2;
                row.looks[1].icon = NOTE.REMINDTYPE != 0 ? 1 : 2;
            };
            break;
        case ListKind::History:
            list->decorate = [](ListRow& row) { row.looks[0].icon = in_queue(TAGQUE, PREH.RECORDID) ? 1 : 2; };
            break;
        case ListKind::Payments:
            list->decorate = [this](ListRow& row) {
                row.looks[0].icon = PRTR.Voided != 0 ? 3 : 2;
                row.looks[1].icon = cells_.HistoryAttachments == 1 ? 1 : 2;
            };
            break;
        case ListKind::Commissions:
            list->decorate = [](ListRow& row) { row.looks[0].icon = ARIC.Paid == 1 ? 2 : 1; };
            break;
        case ListKind::States:
            list->after_reset = [this, l = list.get()] { tabs_.ShowStateMoveButtons(l->row_count()); };
            break;
        default:
            break;
    }
    auto entry = std::make_unique<Entry>(Entry{&spec, std::move(list), nullptr});
    if (spec.kind == ListKind::Payments)
        entry->sort = std::make_unique<PaymentSort>(*entry->list);
    else if (spec.header_sort)
        entry->sort = std::make_unique<framework::HeaderSort>(*entry->list);
    lists_.push_back(std::move(entry));
}

void EmployeeListsPart::prepare_row(const ListSpec& spec) {
    const int year = form.CurrentYear;
    switch (spec.kind) {
        case ListKind::Deductions: {
            const std::string type = PRD.TYPE.clip();
            if (type.substr(0, 7) == "Percent")
                cells_.BrowseRate = clip(left_justify(format(PRED.RATE, "@n7.2"))) + "%";
            else
                cells_.BrowseRate = clip(left_justify(format(PRED.RATE, "@n$-10.2")));
            const bool accrual = PRD.ACCRUAL != 0;
            cells_.DedType = accrual ? "Employer Accrual" : "Standard Deduction";
            PRPD = PRPriorDRecord{};
            PRPD.EmployeeID = PRED.EmployeeID;
            PRPD.DedNumber = PRED.DedNumber;
            PRPD.EARNINGSYEAR = static_cast<std::uint16_t>(year);
            if (Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) == data::Level::Benign) {
                cells_.Q1Deducted = accrual ? PRPD.MATCHQUARTER1USER.value() : PRPD.QUARTER1USER.value();
                cells_.Q2Deducted = accrual ? PRPD.MATCHQUARTER2USER.value() : PRPD.QUARTER2USER.value();
                cells_.Q3Deducted = accrual ? PRPD.MATCHQUARTER3USER.value() : PRPD.QUARTER3USER.value();
                cells_.Q4Deducted = accrual ? PRPD.MATCHQUARTER4USER.value() : PRPD.QUARTER4USER.value();
                cells_.YearDeducted = accrual ? PRPD.MATCHYEARUSER.value() : PRPD.YEARUSER.value();
            } else {
                cells_.Q1Deducted = cells_.Q2Deducted = cells_.Q3Deducted = cells_.Q4Deducted =
                    cells_.YearDeducted = Decimal();
            }
            break;
        }
        case ListKind::States:
            PRPS = PRPriorSRecord{};
            PRPS.EmployeeID = PRES.EmployeeID;
            PRPS.StateID = PRES.StateID.str();
            PRPS.EarningsYear = static_cast<std::uint16_t>(year);
            if (Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) != data::Level::Benign) PRPS = PRPriorSRecord{};
            break;
        case ListKind::Localities:
            PRPL = PRPriorLRecord{};
            PRPL.EmployeeID = PREL.EmployeeID;
            PRPL.LocalityID = PREL.LocalityID.str();
            PRPL.EarningsYear = static_cast<std::uint16_t>(year);
            if (Access_PRPriorL().TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR) != data::Level::Benign)
                PRPL = PRPriorLRecord{};
            break;
        case ListKind::Dependents: {
            std::string name = PREP.FirstName.clip() + " ";
            if (!PREP.MiddleInitial.clip().empty()) name += PREP.MiddleInitial.clip() + ". ";
            cells_.LocalDepName = cut(name + PREP.LastName.clip(), 50);
            break;
        }
        case ListKind::Notes: cells_.TagStr = in_queue(TAGQUE2, NOTE.RECORDID) ? "*" : ""; break;
        case ListKind::History: cells_.TagStr = in_queue(TAGQUE, PREH.RECORDID) ? "*" : ""; break;
        case ListKind::Payments: {
            cells_.BrowseHours = PRTR.RegHours.value() + PRTR.OvtHours.value() + PRTR.PremiumHours.value();
            KeptRecord keep(Access_Images());
            data::View images(Access_Images());
            images.Order(IMG_KEYTYPENUMERICID);
            images.Range({Value("PRTrans"), number(PRTR.TransID)});
            cells_.HistoryAttachments =
                images.Open() == data::Level::Benign && images.Next() == data::Level::Benign ? 1 : 0;
            break;
        }
        default:
            break;
    }
}

// Read-only users are refused every Add and Delete; the deduction form is given the employee's
// deduction numbers; an automatic history entry is never deleted.
bool EmployeeListsPart::guard(const ListSpec& spec, int request) {
    using framework::ChangeRecord;
    using framework::DeleteRecord;
    using framework::InsertRecord;
    if ((request == InsertRecord || request == DeleteRecord) && core::RefusePayrollReadOnly()) return false;
    if (spec.kind == ListKind::Deductions && (request == InsertRecord || request == ChangeRecord))
        CollectDeductionNumbers(PRE.EmployeeID);
    if (spec.kind == ListKind::Notes && request == InsertRecord) {
        JOBFIELD = "PREmp";
        ReportFilter = std::to_string(PRE.EmployeeID);
    }
    if (spec.kind == ListKind::History && request == DeleteRecord) {
        auto* l = list(spec.list);
        if (l && l->update_view_record() && PREH.Type.clip() == "Auto") {
            message("This automatic entry cannot be deleted.", "Cannot Delete", Icon::Information, BUTTON_OK);
            return false;
        }
    }
    return true;
}

// ---- the figure lists ----

void EmployeeListsPart::FillFederalFigures() {
    if (!federal_) return;
    federal_->clear();
    const auto rows = FederalFigureRows(
        PRP, PRE, {.current_year = form.CurrentYear, .canada = COUNTRY == "Canada", .railroad = SYS.PAYROLLTYPE == 1});
    int n = 0;
    for (const auto& r : rows) {
        framework::QueueRow row;
        row.values.push_back(Value(r.label));
        for (const auto& c : r.cells) row.values.push_back(Value(c));
        const long bg = ++n % 2 == 1 ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        row.looks.assign(7, framework::CellLook{.bg = bg});
        federal_->add(std::move(row));
    }
}

void EmployeeListsPart::FillFringeFigures() {
    if (!fringes_) return;
    fringes_->clear();
    struct Fringe {
        std::uint32_t id;
        framework::QueueRow row;
    };
    std::vector<Fringe> found;
    KeptRecord keep(Access_PRPriorF());
    data::View rows(Access_PRPriorF());
    rows.Order(PRPF_KEYEMPLOYEEID);
    rows.Range({number(PRE.EmployeeID)});
    std::vector<PRPriorFRecord> priors;
    if (rows.Open() == data::Level::Benign)
        while (rows.Next() == data::Level::Benign) priors.push_back(PRPF);
    rows.Close();
    for (const auto& p : priors) {
        auto it = std::find_if(found.begin(), found.end(), [&](const Fringe& f) { return f.id == p.FringeID; });
        if (it == found.end()) {
            PRF = PRFringeRecord{};
            PRF.FRINGEID = p.FringeID;
            const bool known = Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == data::Level::Benign;
            framework::QueueRow row;
            row.values = {Value(known ? PRF.Description.clip() : std::string("Unidentified Fringe")), Value(Decimal()),
                          Value(Decimal()),  Value(Decimal()), Value(Decimal()), Value(Decimal()), Value(0)};
            found.push_back({p.FringeID, std::move(row)});
            it = found.end() - 1;
        }
        if (p.EARNINGSYEAR == form.CurrentYear) {
            auto& v = it->row.values;
            v[1] = Value(p.QUARTER1USER.value());
            v[2] = Value(p.QUARTER2USER.value());
            v[3] = Value(p.QUARTER3USER.value());
            v[4] = Value(p.QUARTER4USER.value());
            v[5] = Value(p.YEARUSER.value());
            v[6] = Value(static_cast<long long>(p.RECORDID));
        }
    }
    int n = 0;
    for (auto& f : found) {
        const long bg = ++n % 2 == 1 ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        f.row.looks.assign(6, framework::CellLook{.bg = bg});
        fringes_->add(std::move(f.row));
    }
}

// ---- routines ----

void EmployeeListsPart::ShowDefaultCodeDescription(DefaultCode code) {
    std::string* texts[] = {&form.GLAccountDesc,   &form.WCDescription, &form.LBDescription,
                            &form.CertDescription, &form.FringeDescription, &form.ShiftDescription,
                            &form.JobName,         &form.CostCodeDescription, &form.PayPackageDescription};
    const auto i = static_cast<std::size_t>(code);
    *texts[i] = DefaultCodeDescription(code);
    if (auto* c = form.window().find(kDefaultCodeControls[i].description)) c->text = *texts[i];
}

void EmployeeListsPart::ShowDefaultCodeDescriptions() {
    for (const auto& d : kDefaultCodeControls) ShowDefaultCodeDescription(d.code);
}

void EmployeeListsPart::ShowClassificationColor() {
    auto* box = form.window().find("?PRE:CLASSIFICATION");
    if (!box) return;
    KeptRecord keep(Access_DROPLIST());
    data::View rows(Access_DROPLIST());
    rows.Order(DPL_KEYFIELDNAME);
    rows.Range({Value("PRE Classification")});
    if (rows.Open() != data::Level::Benign) return;
    while (rows.Next() == data::Level::Benign)
        if (DPL.STRINGVAL.clip() == PRE.Classification.clip() && DPL.Color != 0) box->font.colour = DPL.Color;
    rows.Close();
}

void EmployeeListsPart::BuildDisplayName() {
    PRE.FullName = employees::BuildDisplayName(PRE);
    form.window().display(form.window().number("?PRE:FULLNAME"));
    form.window().title = EmployeeFormTitle(form.Request() == framework::ChangeRecord, PRE.FullName.clip());
}

void EmployeeListsPart::refresh() {
    form.reset(true);
}

void EmployeeListsPart::keep_percent_of_net_last() {
    // a view, or a user who may only read, leaves the stored order alone
    if (form.viewing() || PRREADONLY) return;
    if (KeepPercentOfNetLast(PRE.EmployeeID) > 0) refresh();
}

// ---- hooks ----

int EmployeeListsPart::init() {
    auto& win = form.window();
    for (const auto& x : kExtras) {
        if (win.find(x.name)) continue;
        auto& c = win.add(x.kind, x.name, x.text, win.number(x.tab));
        c.tip = x.tip;
    }
    bind_cells();
    form.window().control("?LOC:HIDEVOIDS").bind(framework::bind(hide_voids_));
    for (const auto& spec : kLists) build_list(spec);
    auto& fringe = form.control("?FRINGELIST");
    fringe.columns = figure_cols({col("Description", "@s30")}, "@n-19.2b",
                                 {"Quarter 1", "Quarter 2", "Quarter 3", "Quarter 4", "Year"});
    fringes_ = std::make_unique<framework::QueueList>(form, "?FRINGELIST");
    auto& fed = form.control("?LIST1:2");
    fed.columns = figure_cols({col("", "@s30")}, "@n-21.2b",
                              {"Month to-Date", "First Quarter", "Second Quarter", "Third Quarter", "Fourth Quarter",
                               "Year to-Date"});
    federal_ = std::make_unique<framework::QueueList>(form, "?LIST1:2");
    TAGQUE.free();
    TAGQUE2.free();
    return framework::Benign;
}

void EmployeeListsPart::opened() {
    keep_percent_of_net_last();
    if (!PRE.Classification.clip().empty()) ShowClassificationColor();
    for (const auto& d : kDefaultCodeControls)
        if (DefaultCodeSet(d.code)) ShowDefaultCodeDescription(d.code);
    FillFringeFigures();
    if (auto* years = list("?PRPRIORLIST"); years && years->update_view_record()) FillFederalFigures();
    tabs_.SetEntryWizard();
}

int EmployeeListsPart::take_event() {
    if (DeductionsChanged) {
        DeductionsChanged = false;
        keep_percent_of_net_last();
    }
    return framework::Benign;
}

int EmployeeListsPart::take_tag_button(int f) {
    auto& win = form.window();
    struct TagButtons {
        const char* tag;
        const char* all;
        const char* none;
        const char* list;
        Queue<TagQueueRow>* queue;
    };
    const TagButtons sets[] = {{"?DASTAG:2", "?DASTAGALL:2", "?DASUNTAGALL:2", "?LIST:4", &TAGQUE2},
                               {"?DASTAG", "?DASTAGALL", "?DASUNTAGALL", "?LIST", &TAGQUE}};
    for (const auto& s : sets) {
        auto* l = list(s.list);
        if (!l) continue;
        const bool notes = s.queue == &TAGQUE2;
        if (f == win.number(s.tag)) {
            if (!l->update_view_record()) return framework::Notify;
            const int row = l->selected();
            toggle_in_queue(*s.queue, notes ? NOTE.RECORDID : PREH.RECORDID);
            l->reset_queue();
            l->select_row(row);
        } else if (f == win.number(s.all)) {
            s.queue->free();
            data::View rows(notes ? Access_Notes() : Access_PREmpHst());
            if (notes) {
                rows.Order(NOTE_KEYENTITYID);
                rows.Range({Value("PREmp"), Value(std::to_string(PRE.EmployeeID))});
            } else {
                rows.Order(PREH_KEYEMPLOYEEID);
                rows.Range({number(PRE.EmployeeID)});
            }
            std::vector<std::uint32_t> ids;
            if (rows.Open() == data::Level::Benign)
                while (rows.Next() == data::Level::Benign) ids.push_back(notes ? NOTE.RECORDID : PREH.RECORDID);
            rows.Close();
            for (auto id : ids)
                if (!in_queue(*s.queue, id)) toggle_in_queue(*s.queue, id);
            const int row = l->selected();
            l->reset_queue();
            l->select_row(row);
        } else if (f == win.number(s.none)) {
            s.queue->free();
            l->reload();
        } else {
            continue;
        }
        tag_count_ = s.queue->records();
        tags_changed_ = true;
        return framework::Notify;
    }
    return framework::Benign;
}

int EmployeeListsPart::take_accepted() {
    const int f = form.field();
    auto& win = form.window();
    if (f == 0) return framework::Benign;
    if (f == win.number("?BACK")) return tabs_.take_back();
    if (f == win.number("?NEXT")) return tabs_.take_next();
    if (f == win.number("?HELP")) {
        tabs_.take_help();
        return framework::Notify;
    }
    if (const int rc = take_tag_button(f)) return rc;
    struct Move {
        const char* button;
        DeductionMove how;
    };
    static constexpr Move kMoves[] = {{"?MOVEUP", DeductionMove::Up},
                                      {"?MOVEDOWN", DeductionMove::Down},
                                      {"?MOVETOP", DeductionMove::ToTop},
                                      {"?MOVEBOTTOM", DeductionMove::ToBottom}};
    for (const auto& m : kMoves) {
        if (f != win.number(m.button)) continue;
        // the order is written at once, so a user who may only read is refused
        if (core::RefusePayrollReadOnly()) return framework::Notify;
        auto* l = list("?LIST:5");
        if (l && l->update_view_record() && MoveDeduction(m.how, PRE.EmployeeID, PRED.RECORDID)) refresh();
        return framework::Notify;
    }
    if (f == win.number("?MOVESTATEUPBUTTON") || f == win.number("?MOVESTATEDOWNBUTTON")) {
        if (core::RefusePayrollReadOnly()) return framework::Notify;
        auto* l = list("?BROWSE:PREMPS");
        if (l && l->update_view_record() &&
            MoveState(f == win.number("?MOVESTATEUPBUTTON"), PRE.EmployeeID, PRES.RECORDID))
            refresh();
        return framework::Notify;
    }
    if (f == win.number("?FEDW2BUTTON")) {
        if (core::RefusePayrollReadOnly()) return framework::Notify;
        auto* l = list("?PRPRIORLIST");
        // nothing to preview without a year
        if (!l || !l->update_view_record()) return framework::Notify;
        ProcedureTable::instance().call("UpdatePRPriorW2");
        if (Access_PRPrior().TryUpdate() != data::Level::Benign)
            message(clip(data::error()) + " Saving PPRPrior", "", Icon::None, BUTTON_OK);
        return framework::Notify;
    }
    if (f == win.number("?VIEWPAYMENTHISTORY")) {
        auto* l = list("?PAYHISTORYLIST");
        if (l && l->update_view_record()) {
            GLOBALREQUEST = framework::ChangeRecord;
            ProcedureTable::instance().call("OVVIEWPRTRANS");
        }
        return framework::Notify;
    }
    return framework::Benign;
}

int EmployeeListsPart::accepted() {
    const int f = form.field();
    auto& win = form.window();
    if (f == win.number("?ENTRYWIZARD")) {
        // the switch is the frame's; an unbound box is read here
        if (const auto& box = win.control(f); !box.binding()) form.WizardMode = box.checked ? 1 : 0;
        tabs_.SetEntryWizard();
        return framework::Benign;
    }
    if (f == win.number("?PRPRIORLIST")) {
        if (auto* l = list("?PRPRIORLIST"); l && l->update_view_record()) FillFederalFigures();
        return framework::Benign;
    }
    for (const char* name : {"?PRE:FIRSTNAME", "?PRE:MIDDLE", "?PRE:LASTNAME", "?PRE:SUFFIX", "?PRE:PREFERREDNAME"})
        if (f == win.number(name)) BuildDisplayName();
    for (const auto& d : kDefaultCodeControls)
        if (f == win.number(d.entry)) ShowDefaultCodeDescription(d.code);
    return framework::Benign;
}

int EmployeeListsPart::take_selected() {
    return tabs_.take_selected_before(form.field());
}

int EmployeeListsPart::take_new_selection() {
    const int f = form.field();
    auto& win = form.window();
    if (f == 0) return framework::Benign;
    if (f == win.number("?CURRENTTAB")) {
        tabs_.tab_changed();
        if (win.control(f).choice == kFederalTab)
            if (auto* l = list("?PRPRIORLIST"); l && l->update_view_record()) FillFederalFigures();
        tag_count_ = 0;
        tags_changed_ = false;
        cells_.TagStr.clear();
        return framework::Benign;
    }
    if (f == win.number("?MARITALSTATUS")) {
        const std::string& text = win.control(f).text;
        if (text == "Single") PRE.MaritalStatus = 0;
        if (text == "Married") PRE.MaritalStatus = 1;
        return framework::Benign;
    }
    for (const auto& [list_name, tag] : {std::pair{"?LIST:4", "?DASTAG:2"}, std::pair{"?LIST", "?DASTAG"}}) {
        if (f != win.number(list_name)) continue;
        auto& c = win.control(f);
        if (form.keycode() == key::MouseLeft && c.mouse_down_row > 0 && c.mouse_down_column == 1) {
            take_tag_button(win.number(tag));
            c.mouse_down_column = 2;
            return framework::Notify;
        }
    }
    if (f == win.number("?IMAGELIST")) {
        auto* l = list("?IMAGELIST");
        tabs_.show_attachment_preview(l && l->row_count() > 0 && l->update_view_record());
    }
    if (f == win.number("?BROWSE:PREMPS"))
        if (auto* l = list("?BROWSE:PREMPS")) tabs_.ShowStateMoveButtons(l->row_count());
    return framework::Benign;
}

void EmployeeListsPart::after_run(int number, int request, int answer) {
    (void)request;
    (void)answer;
    if (number == dispatch::PriorYear)
        if (auto* l = list("?PRPRIORLIST"); l && l->update_view_record()) FillFederalFigures();
}

void EmployeeListsPart::kill() {
    TAGQUE.free();
    TAGQUE2.free();
}

}  // namespace qal::employees

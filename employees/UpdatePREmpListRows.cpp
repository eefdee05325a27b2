#include "employees/UpdatePREmpListRows.h"

#include "core/AccessRights.h"
#include "employees/EmployeeFormValues.h"
#include "employees/EmployeeRows.h"
#include "employees/UpdatePREmp.h"
#include "platform/data/records/ARInvC.h"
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
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::employees {

using framework::Align;
using framework::ControlKind;
using framework::ListRow;

namespace {

constexpr unsigned kQ = Right | Computed;  // quarter figures read beside each row

constexpr Column kEmployment[] = {{"Hire Date", "@d01b", "PRET:HireDate"},
                                  {"Termination", "@d01b", "PRET:TERMINATIONDATE"},
                                  {"Reason", "@s200", "PRET:REASON"}};
constexpr Column kDeductions[] = {{"Type", "@s20", "LOC:DedType", Computed},
                                  {"Description", "@s20", "PRED:DEDDESCRIPTION"},
                                  {"Rate", "@s10", "BrowseRate", Computed},
                                  {"Quarter 1", "@n-19.2b", "LOC:Q1Deducted", kQ},
                                  {"Quarter 2", "@n-19.2b", "LOC:Q2Deducted", kQ},
                                  {"Quarter 3", "@n-19.2b", "LOC:Q3Deducted", kQ},
                                  {"Quarter 4", "@n-19.2b", "LOC:Q4Deducted", kQ},
                                  {"Year", "@n-19.2b", "LOC:YearDeducted", kQ},
                                  {"", "", "PRED:RECORDID", Hidden}};
constexpr Column kPriorYears[] = {{"Earnings Year", "@n_4", "PRP:EarningsYear"}};
constexpr Column kStates[] = {{"State", "@s2", "PRES:StateID"},
                              {"Month", "@n12.2b", "PRES:MTDStateGross", Right},
                              {"1st Quarter", "@n12.2b", "PRPS:Q1StateGrossUser", kQ},
                              {"2nd Quarter", "@n12.2b", "PRPS:Q2StateGrossUser", kQ},
                              {"3rd Quarter", "@n12.2b", "PRPS:Q3StateGrossUser", kQ},
                              {"4th Quarter", "@n12.2b", "PRPS:Q4StateGrossUser", kQ},
                              {"Year", "@n12.2b", "PRPS:YTDStateGrossUser", kQ}};
constexpr Column kLocalities[] = {{"Locality", "@s8", "PREL:LocalityID"},
                                  {"Month", "@n-19.2b", "PREL:MTDLocalGross", Right},
                                  {"1st Quarter", "@n-19.2b", "PRPL:Q1LocalGrossUser", kQ},
                                  {"2nd Quarter", "@n-19.2b", "PRPL:Q2LocalGrossUser", kQ},
                                  {"3rd Quarter", "@n-19.2b", "PRPL:Q3LocalGrossUser", kQ},
                                  {"4th Quarter", "@n-19.2b", "PRPL:Q4LocalGrossUser", kQ},
                                  {"Year", "@n-19.2b", "PRPL:YTDLocalGrossUser", kQ}};
constexpr Column kDocuments[] = {{"Document Name", "@s20", "EXP:Document"},
                                 {"Expiration Date", "@d01b", "EXP:EXPIREDATE"}};
constexpr Column kCommissions[] = {{"Paid", "@n1", "ARIC:Paid", Icon},
                                   {"Description", "@s200", "CommissionDescription", Computed},
                                   {"Amount", "@n-21.2b", "ARIC:COMMISSIONAMOUNT", Right}};
constexpr Column kNotes[] = {{"", "@s1", "TagStr", Icon},    {"", "@n3b", "NOTE:REMINDTYPE", Icon},
                             {"Date", "@d01b", "NOTE:Date"}, {"Subject", "@s100", "NOTE:HEADING"},
                             {"Note", "@s255", "NOTE:NOTE"}, {"", "", "NOTE:RECORDID", Hidden}};
constexpr Column kDependents[] = {{"Name", "@s50", "LocalDepName", Computed},
                                  {"Relationship", "@s20", "PREP:Relationship"},
                                  {"Birth Date", "@d01b", "PREP:BIRTHDATE"},
                                  {"Comments", "@s255", "PREP:COMMENTS"}};
constexpr Column kHistory[] = {{"", "@s1", "TagStr", Icon},
                               {"Date", "@d01b", "PREH:Date"},
                               {"Type", "@s10", "PREH:Type"},
                               {"By", "@s3", "PREH:USERID"},
                               {"New Wage", "@n12.2b", "PREH:NEWWAGE", Right},
                               {"Description", "@s100", "PREH:Description"},
                               {"Body", "@s255", "PREH:MEMO"},
                               {"", "", "PREH:RECORDID", Hidden}};
constexpr Column kPayments[] = {{"", "@n13", "PRTR:Voided", Icon},
                                {"", "@n3", "LOC:HistoryAttachments", Icon},
                                {"Period End", "@d01b", "PRTR:PeriodEndDate"},
                                {"Posting FP", "@s5", "PRTR:FPPostedLabel"},
                                {"Check Date", "@d01b", "PRTR:CheckDate"},
                                {"Check Number", "@s15", "PRTR:CheckNo"},
                                {"Payment FP", "@s5", "PRTR:FPPaidLabel"},
                                {"Total Hours", "@n-9.2", "LOC:BrowseHours", Right | Computed},
                                {"Total Earnings", "@n-19.2", "PRTR:GrossPay", Right},
                                {"Net Pay", "@n-19.2", "PRTR:NetPay", Right},
                                {"", "", "PRTR:TransID", Hidden}};
constexpr Column kAttachments[] = {
    {"Caption", "@s50", "IMG:CAPTION"}, {"Date", "@d01b", "IMG:FILEDATE"}, {"Type", "@s10", "IMG:IMAGETYPE"}};

constexpr ListSpec kLists[] = {
    {ListKind::Employment, "?TAB:2", "?LIST:3", "?INSERTPREMPTRM", "?CHANGEPREMPTRM", "?DELETEPREMPTRM",
     dispatch::EmploymentPeriod, "", "", "", false, true, &Access_PREmpTrm, "+PRET:EMPLOYEEID,-PRET:HireDate",
     "PRET:EMPLOYEEID", kEmployment, ""},
    {ListKind::Deductions, "?TAB:4", "?LIST:5", "?INSERTDEDUCTION", "?CHANGEDEDUCTION", "?DELETEDEDUCTION",
     dispatch::Deduction, "", "", "", false, true, &Access_PREmpD, "+PRED:EmployeeID,+PRED:PRIORITY",
     "PRED:EmployeeID", kDeductions, ""},
    {ListKind::PriorYears, "?TAB:5", "?PRPRIORLIST", "?INSERTPRPRIOR", "?CHANGEPRPRIOR", "",
     dispatch::PriorYear, "", "", "", false, false, &Access_PRPrior, "+PRP:EmployeeID,+PRP:EarningsYear",
     "PRP:EmployeeID", kPriorYears, ""},
    {ListKind::States, "?TAB:6", "?BROWSE:PREMPS", "?INSERT:PREMPS", "?CHANGE:PREMPS", "?DELETE:PREMPS",
     dispatch::EmployeeState, "", "", "", false, true, &Access_PREmpS, "+PRES:EmployeeID,+PRES:SortID",
     "PRES:EmployeeID", kStates, ""},
    {ListKind::Localities, "?TAB:6", "?BROWSE:2", "?INSERTLOCALITY", "?CHANGELOCALITY", "?DELETELOCALITY",
     dispatch::EmployeeLocality, "?SENDTO", "Employee Localities", "", true, true, &Access_PREmpL,
     "+PREL:EmployeeID", "PREL:EmployeeID", kLocalities, ""},
    {ListKind::Documents, "?TAB:7", "?LIST:DOCUMENTS", "?INSERT:DOCUMENTS", "?CHANGE:DOCUMENTS",
     "?DELETE:DOCUMENTS", dispatch::Document, "?SENDTO:DOCUMENTS", "Employee Documents", "", true, true,
     &Access_EXPIRE, "+EXP:EMPLOYEEID", "EXP:EMPLOYEEID", kDocuments, ""},
    {ListKind::Commissions, "?TAB:7", "?LIST:COMMISSIONS", "", "", "", 0, "", "",
     "?LOC:RECORDCOUNTDISPLAYCOMMISSION", false, true, &Access_ARInvC,
     "+ARIC:EMPLOYEEID,-ARIC:Paid,-ARIC:CommissionID", "ARIC:EMPLOYEEID", kCommissions,
     "~checkoff.ico|~checkon.ico"},
    {ListKind::Notes, "?TAB:8", "?LIST:4", "?INSERTNOTE", "?CHANGENOTE", "?DELETENOTE", dispatch::Note,
     "?SENDTO:2", "Employee Notes", "?LOC:RECORDCOUNTDISPLAYNOTES", true, true, &Access_Notes, "", "", kNotes,
     "~bell.ico|~checkoff.ico|~checkon.ico"},
    {ListKind::Dependents, "?TAB:8", "?LIST:2", "?INSERTDEPENDENT", "?CHANGEDEPENDENT", "?DELETEDEPENDENT",
     dispatch::Dependent, "?SENDTO:4", "Employee Dependents", "", true, true, &Access_PREmpDep,
     "+PREP:EMPLOYEEID", "PREP:EMPLOYEEID", kDependents, ""},
    {ListKind::History, "?TAB:9", "?LIST", "?INSERTHISTORY", "?CHANGEHISTORY", "?DELETEHISTORY",
     dispatch::History, "?SENDTO:3", "Employee History", "?LOC:RECORDCOUNTDISPLAYHISTORY", true, true,
     &Access_PREmpHst, "+PREH:EMPLOYEEID,-PREH:Date", "PREH:EMPLOYEEID", kHistory,
     "~Checkon.ico|~checkoff.ico"},
    {ListKind::Payments, "?TAB:9", "?PAYHISTORYLIST", "", "", "", 0, "", "",
     "?LOC:RECORDCOUNTDISPLAYPAYMENTS", true, true, &Access_PRTrans, "+PRTR:EmployeeID,-PRTR:TransID",
     "PRTR:EmployeeID", kPayments, "~attach.ico|~checkoff.ico|~void.ico"},
    {ListKind::Attachments, "?TAB:10", "?IMAGELIST", "", "?CHANGEIMAGE", "", dispatch::Attachment, "", "", "",
     true, true, &Access_Images, "", "", kAttachments, ""},
};

Value number(std::uint32_t n) {
    return Value(static_cast<long long>(n));
}

}  // namespace

std::span<const ListSpec> EmployeeFormLists() {
    return kLists;
}

// The shared tag queues keep record ids in ascending order without duplicates.
bool TagQueueHas(Queue<TagQueueRow>& q, std::uint32_t id) {
    for (std::size_t i = 1; i <= q.records(); ++i)
        if (q.get(i) && q.buffer().RecordID == id) return true;
    return false;
}
void TagQueueToggle(Queue<TagQueueRow>& q, std::uint32_t id) {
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

void EmployeeListsPart::build_list(const ListSpec& spec) {
    auto& control = form.control(spec.list);
    control.columns.clear();
    for (const Column& c : spec.columns)
        if (!(c.shape & Hidden))
            control.columns.push_back({.heading = c.heading,
                                       .picture = c.picture,
                                       .align = c.shape & Right ? Align::Right : Align::Left,
                                       .icon = (c.shape & Icon) != 0,
                                       .sortable = !(c.shape & (Icon | Computed))});
    if (*spec.icons) control.properties["IconList"] = Value(spec.icons);

    auto& file = spec.file();
    auto source = std::make_unique<framework::ViewSource>(file);
    if (spec.kind == ListKind::Deductions)
        source->join(Access_PRDed(), {{"PRD:DEDNUMBER", "PRED:DedNumber"}});
    auto list = std::make_unique<EmployeeRecordList>(form, spec, std::move(source));
    for (const Column& c : spec.columns) list->add_field(c.field, !(c.shape & Hidden));
    if (*spec.order) {
        list->add_sort_order(framework::SortOrder::parse(spec.order));
        list->add_range(1, spec.employee_field, "PRE:EmployeeID");
    }
    switch (spec.kind) {
        case ListKind::Notes:
            // the employee's own notes among those of every kind of owner
            form.bind_name("LOC:NoteFile", [] { return Value("PREmp"); });
            form.bind_name("LOC:NoteEntity", [] { return Value(std::to_string(PRE.EmployeeID)); });
            list->add_sort_order(framework::SortOrder::parse("+NOTE:Filename,+NOTE:EntityID"));
            list->add_range(1, "NOTE:Filename", "LOC:NoteFile");
            list->add_range(1, "NOTE:EntityID", "LOC:NoteEntity");
            break;
        case ListKind::Payments:
            // order 1 leaves voided paychecks out while Hide Voids is on
            list->add_sort_order(framework::SortOrder::parse(spec.order));
            list->add_range(2, spec.employee_field, "PRE:EmployeeID");
            (void)list->set_filter(1, "PRTR:Voided=0");
            list->set_sort_condition(1, [this] { return hide_voids_ == 1; });
            list->set_sort_condition(2, [this] { return hide_voids_ != 1; });
            list->add_reset_field("LOC:HideVoids");
            break;
        case ListKind::Attachments:
            // the employee's attachments, not the paychecks' ("PRTrans")
            form.bind_name("LOC:ImageType", [] { return Value("PREmp"); });
            list->add_sort_order(framework::SortOrder::parse("+IMG:Type,+IMG:NUMERICID,+IMG:RECORDID"));
            list->add_range(1, "IMG:Type", "LOC:ImageType");
            list->add_range(1, "IMG:NUMERICID", "PRE:EmployeeID");
            break;
        default:
            break;
    }
    if (!form.viewing()) {
        list->set_update_controls(spec.insert, spec.change, spec.remove);
        list->guard = [this, &spec](int request) { return guard(spec, request); };
    }
    if (spec.number) list->set_update_number(spec.number);
    if (spec.green_bar) list->set_green_bar(GLO.LISTBOXGREENBAR);
    if (*spec.count) {
        const bool counted = spec.kind != ListKind::History || GLO.RECORDCOUNTS == 1;
        if (counted) list->set_record_count_display(spec.count);
        form.control(spec.count).hidden = GLO.RECORDCOUNTS == 0;
    }
    list->prepare = [this, &spec] { prepare_row(spec); };
    switch (spec.kind) {
        case ListKind::Notes:
            list->decorate = [](ListRow& row) {
                row.looks[0].icon = TagQueueHas(TAGQUE2, NOTE.RECORDID) ? 3 : 2;
                row.looks[1].icon = NOTE.REMINDTYPE != 0 ? 1 : 2;
            };
            break;
        case ListKind::History:
            list->decorate = [](ListRow& row) {
                row.looks[0].icon = TagQueueHas(TAGQUE, PREH.RECORDID) ? 1 : 2;
            };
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
            if (Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) != data::Level::Benign)
                PRPS = PRPriorSRecord{};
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
        case ListKind::Notes:
            cells_.TagStr = TagQueueHas(TAGQUE2, NOTE.RECORDID) ? "*" : "";
            break;
        case ListKind::History:
            cells_.TagStr = TagQueueHas(TAGQUE, PREH.RECORDID) ? "*" : "";
            break;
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

// Read-only users are refused every Add, Change and Delete; the deduction form is given the employee's
// deduction numbers; an automatic history entry is never deleted.
bool EmployeeListsPart::guard(const ListSpec& spec, int request) {
    using framework::ChangeRecord;
    using framework::DeleteRecord;
    using framework::InsertRecord;
    // a user who may only read changes nothing through the lists, not even through a Change button
    if ((request == InsertRecord || request == ChangeRecord || request == DeleteRecord) &&
        core::RefusePayrollReadOnly())
        return false;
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

}  // namespace qal::employees

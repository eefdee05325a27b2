// The form of one profit-sharing definition: title, owner and lock, the include switches, the
// readability bars, the employees who take part with their percentages (JCLimits rows, edited in
// UpdateCommissionProfitShareDetail) and which user-defined fields of the job master hold the
// seven values the report prints.
#include <array>
#include <string>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/transaction.h"
#include "platform/framework/binding.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/sort_order.h"
#include "platform/framework/view_source.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/listings/commission/ProfitShareDefinition.h"

namespace qal::reports::listings::commission {

namespace {

using framework::ControlKind;

constexpr int kDetailForm = 1;

constexpr framework::ControlSpec kControls[] = {
    {ControlKind::Check, "?PRLIM:INCLUDEFRINGES", "Include Unpaid ", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Include Paid", "?DISABLEGROUP"},
    {ControlKind::Group, "?USERFIELDGROUP", "Select which User Defined fields are used for the following",
     "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:LABOR:PROMPT", "User Supplied Job Costs", "?USERFIELDGROUP"},
    {ControlKind::DropList, "?PRLIM:LABOR", "", "?USERFIELDGROUP"},
    {ControlKind::Prompt, "?PRLIM:MATERIAL:PROMPT", "Final Bill Date", "?USERFIELDGROUP"},
    {ControlKind::DropList, "?PRLIM:MATERIAL", "", "?USERFIELDGROUP"},
    {ControlKind::Prompt, "?PRLIM:SUBCONTRACT:PROMPT", "Final Bill Received Date", "?USERFIELDGROUP"},
    {ControlKind::DropList, "?PRLIM:SUBCONTRACT", "", "?USERFIELDGROUP"},
    {ControlKind::Prompt, "?PRLIM:EQUIPMENT:PROMPT", "Approval", "?USERFIELDGROUP"},
    {ControlKind::DropList, "?PRLIM:EQUIPMENT", "", "?USERFIELDGROUP"},
    {ControlKind::Prompt, "?PRLIM:GENERAL:PROMPT", "Approval Date", "?USERFIELDGROUP"},
    {ControlKind::DropList, "?PRLIM:GENERAL", "", "?USERFIELDGROUP"},
    {ControlKind::Prompt, "?PRLIM:BURDEN:PROMPT", "Date Paid", "?USERFIELDGROUP"},
    {ControlKind::DropList, "?PRLIM:BURDEN", "", "?USERFIELDGROUP"},
    {ControlKind::Prompt, "?PRLIM:QUARTER:PROMPT", "Check Number", "?USERFIELDGROUP"},
    {ControlKind::DropList, "?PRLIM:QUARTER", "", "?USERFIELDGROUP"},
    {ControlKind::Prompt, "?EMPLOYEES:PROMPT", "Employees", "?DISABLEGROUP"},
    {ControlKind::List, "?EMPLOYEES", "", "?DISABLEGROUP"},
    {ControlKind::Button, "?INSERT", "&Insert", "?DISABLEGROUP"},
    {ControlKind::Button, "?CHANGE", "&Change", "?DISABLEGROUP"},
    {ControlKind::Button, "?DELETE", "&Delete", "?DISABLEGROUP"},
};

constexpr framework::FormField kFields[] = {
    {"?PRLIM:INCLUDEFRINGES", "PRLIM:INCLUDEFRINGES"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
};

// The seven user-defined field numbers, in the order they are stored.
constexpr std::array<std::uint8_t PRLimitsRecord::*, 7> kUserFieldNumbers{
    &PRLimitsRecord::LABOR,     &PRLimitsRecord::MATERIAL, &PRLimitsRecord::SUBCONTRACT,
    &PRLimitsRecord::EQUIPMENT, &PRLimitsRecord::GENERAL,  &PRLimitsRecord::BURDEN,
    &PRLimitsRecord::QUARTER,
};
constexpr std::array<const char*, 7> kUserFieldLists{
    "?PRLIM:LABOR",   "?PRLIM:MATERIAL", "?PRLIM:SUBCONTRACT", "?PRLIM:EQUIPMENT",
    "?PRLIM:GENERAL", "?PRLIM:BURDEN",   "?PRLIM:QUARTER",
};

// The captions of the job master's fifteen user-defined fields, cut to 30 characters.
std::array<std::string, 15> job_field_captions() {
    std::array<std::string, 15> captions;
    const UserDefRecord saved = USD;
    Access_UserDef().Clear();
    USD.File = "JCHeader";
    if (Access_UserDef().TryFetch(USD_KEYFILE) != data::Level::Benign) Access_UserDef().Clear();
    const FixedString<40>* fields[] = {&USD.U1,  &USD.U2,  &USD.U3,  &USD.U4,  &USD.U5,
                                       &USD.U6,  &USD.U7,  &USD.U8,  &USD.U9,  &USD.U10,
                                       &USD.U11, &USD.U12, &USD.U13, &USD.U14, &USD.U15};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captions[i] = cut(fields[i]->clip(), 30);
        // A field without a caption is offered by its number.
        if (clip(captions[i]).empty()) captions[i] = std::to_string(i + 1);
    }
    USD = saved;
    return captions;
}

}  // namespace

class UpdateCommissionProfitShareReport final : public core::ReportLimitsForm {
  public:
    UpdateCommissionProfitShareReport()
        : ReportLimitsForm(std::string(kProfitShareForm), kProfitShareFamily, "Profit Sharing Report") {
        window_.add_controls(kControls);
        window_.title = "Commission Report";
        bind_fields(kFields);
        for (std::size_t i = 0; i < kUserFieldLists.size(); ++i)
            control(kUserFieldLists[i]).bind(framework::bind(numbers_[i]));
        // No landscape for this report.
        for (const char* c : {"?PRLIM:ORIENTATION", "?PRLIM:ORIENTATION:RADIO1", "?PRLIM:ORIENTATION:RADIO2"})
            control(c).hidden = true;
        control("?EMPLOYEES").columns = {{.heading = "ID", .width = 30, .picture = "@n_6"},
                                         {.heading = "Name", .width = 120, .picture = "@s30"}};
        set_update(kDetailForm, std::string(kProfitShareDetailForm));
        keep_type_ahead({"?PRLIM:REPORTTITLE"});
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle", CaseMenuClick::CtrlLeft);
        for (const char* r : {"?PRLIM:REPORTTITLE", "?PRLIM:USERID", "?PRLIM:LOCKED", "?PRLIM:COLORBARS",
                              "?PRLIM:INCLUDEFRINGES", "?PRLIM:INCLUDEOTHER"})
            add_recallable(std::string(r).substr(1));
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        set_help("?HELP", "LimitAPAging");
        if (request == framework::DeleteRecord) return rc;
        if (request == framework::InsertRecord) primed_id_ = PRLIM.LimitID;
        // The stored choices show whenever the definition is stored; a new one starts with none.
        if (request != framework::InsertRecord) {
            const auto captions = job_field_captions();
            for (std::size_t i = 0; i < kUserFieldLists.size(); ++i) {
                auto& list = control(kUserFieldLists[i]).items;
                list.clear();
                for (std::size_t n = 0; n < captions.size(); ++n)
                    list.push_back({captions[n], Value(static_cast<long long>(n + 1))});
                numbers_[i] = PRLIM.*kUserFieldNumbers[i];
            }
        }
        rows_ = std::make_unique<framework::ViewSource>(Access_JCLimits());
        employees_ = std::make_unique<framework::BrowseList>(*this, "?EMPLOYEES", *rows_);
        employees_->add_sort_order(framework::SortOrder::by_key(Access_JCLimits().KeyName(JCL_KEYLIMITID)));
        bind_name("LOC:LimitID", [] { return Value(static_cast<long long>(PRLIM.LimitID)); });
        employees_->add_fields({{"JCL:MANAGERID"}, {"JCL:MANAGER"}});
        (void)employees_->set_filter("(JCL:BillingType=LOC:LimitID)");
        employees_->add_reset_field("LOC:LimitID");
        if (request == framework::ViewRecord) {
            for (const char* c : {"?INSERT", "?CHANGE", "?DELETE"}) control(c).hidden = true;
        } else {
            employees_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
            employees_->set_update_number(kDetailForm);
        }
        if (request == framework::ChangeRecord) select("?PRLIM:REPORTTITLE");
        window_.display();
        note_shown();
        return rc;
    }

    using ReportLimitsForm::run;
    int run(int number, int request_asked) override {
        if (number == kDetailForm) {
            // Employees belong to a definition: none without its id (a form opened without a request).
            if (request == framework::ViewRecord || locked() || PRLIM.LimitID == 0) {
                framework::global_response() = framework::RequestCancelled;
                return framework::RequestCancelled;
            }
            if (core::refuse_read_only_write(kProfitShareFamily)) {
                framework::global_response() = framework::RequestCancelled;
                return framework::RequestCancelled;
            }
        }
        return ReportLimitsForm::run(number, request_asked);
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?PRINT") store_numbers();
        return ReportLimitsForm::take_accepted();
    }

    int take_completed() override {
        if (request != framework::ViewRecord) store_numbers();
        return ReportLimitsForm::take_completed();
    }

    int kill() override {
        // Employees added to a definition that was never saved go with it: the id they name is
        // given back and would otherwise lend them to the next definition.
        if (primed_id_ != 0 && request == framework::InsertRecord && response != framework::RequestCompleted)
            drop_unsaved_employees();
        employees_.reset();
        rows_.reset();
        return ReportLimitsForm::kill();
    }

  protected:
    bool dates_on_save_and_print() const override { return false; }

    void load_defaults() override { PRLIM.BarColor = kDefaultBarColour; }

    // The definition's employees go with it, in the delete's transaction.
    framework::SaveOutcome remove_record() override { return remove_with_profit_share_details(primary()); }

  private:
    void store_numbers() {
        for (std::size_t i = 0; i < kUserFieldLists.size(); ++i)
            PRLIM.*kUserFieldNumbers[i] =
                static_cast<std::uint8_t>(user_field_number(numbers_[i]).value_or(0));
    }

    void drop_unsaved_employees() {
        data::UnitOfWork work({&Access_JCLimits()});
        if (!work) return;
        if (delete_profit_share_details(primed_id_, work)) (void)work.Commit();
    }

    std::array<int, 7> numbers_{};
    std::uint32_t primed_id_ = 0;
    std::unique_ptr<framework::ViewSource> rows_;
    std::unique_ptr<framework::BrowseList> employees_;
};

QALPR_WINDOW(UpdateCommissionProfitShareReport, Form);

}  // namespace qal::reports::listings::commission

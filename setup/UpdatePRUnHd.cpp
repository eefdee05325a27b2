// The form of one union with the list of its wage tables.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/UserActivityLog.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/framework/browse_list.h"
#include "setup/LinesForm.h"
#include "setup/SetupChangeLog.h"
#include "setup/UnionTables.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 29> controls{{
    {K::Group, "?UNIONINFO", "Union Information"},
    {K::Prompt, "?PRUH:UNIONID:PROMPT", "Union ID", "?UNIONINFO"},
    {K::Entry, "?PRUH:UNIONID", "", "?UNIONINFO", "@n3b"},
    {K::Prompt, "?PRUH:DESCRIPTION:PROMPT", "Union Name", "?UNIONINFO"},
    {K::Entry, "?PRUH:DESCRIPTION", "", "?UNIONINFO", "@s30"},
    {K::Prompt, "?PRUH:ADDRESS1:PROMPT", "Address 1", "?UNIONINFO"},
    {K::Entry, "?PRUH:ADDRESS1", "", "?UNIONINFO", "@s40"},
    {K::Prompt, "?PRUH:ADDRESS2:PROMPT", "Address 2", "?UNIONINFO"},
    {K::Entry, "?PRUH:ADDRESS2", "", "?UNIONINFO", "@s40"},
    {K::Prompt, "?PRUH:CITY:PROMPT", "City, St, Zip", "?UNIONINFO", "", "?PRUH:CITY ?PRUH:STATE ?PRUH:ZIP"},
    {K::Entry, "?PRUH:CITY", "", "?UNIONINFO", "@s20"},
    {K::Entry, "?PRUH:STATE", "", "?UNIONINFO", "@s2"},
    {K::Entry, "?PRUH:ZIP", "", "?UNIONINFO", "@s10"},
    {K::Prompt, "?PRUH:PHONE:PROMPT", "Phone", "?UNIONINFO"},
    {K::Entry, "?PRUH:PHONE", "", "?UNIONINFO", "@s14"},
    {K::Prompt, "?PRUH:FAX:PROMPT", "Fax", "?UNIONINFO"},
    {K::Entry, "?PRUH:FAX", "", "?UNIONINFO", "@s14"},
    {K::Prompt, "?PRUH:CONTACT:PROMPT", "Contact", "?UNIONINFO"},
    {K::Entry, "?PRUH:CONTACT", "", "?UNIONINFO", "@s30"},
    {K::Group, "?TABLES", "Fringe Benefit Tables"},
    {K::String, "?LOC:RECORDCOUNTDISPLAY", "", "?TABLES", "@s20"},
    {K::List, "?BROWSE:2", "", "?TABLES"},
    {K::Button, "?SENDTO", "", "?TABLES"},
    {K::Button, "?CHANGE:2", "&Change", "?TABLES"},
    {K::Button, "?INSERT:2", "&Add", "?TABLES"},
    {K::Button, "?DELETE:2", "&Delete", "?TABLES"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
}};

constexpr std::array<FormField, 10> fields{{
    {"?PRUH:UNIONID", "PRUH:UNIONID"},
    {"?PRUH:DESCRIPTION", "PRUH:Description"},
    {"?PRUH:ADDRESS1", "PRUH:ADDRESS1"},
    {"?PRUH:ADDRESS2", "PRUH:ADDRESS2"},
    {"?PRUH:CITY", "PRUH:CITY"},
    {"?PRUH:STATE", "PRUH:STATE"},
    {"?PRUH:ZIP", "PRUH:ZIP"},
    {"?PRUH:PHONE", "PRUH:PHONE"},
    {"?PRUH:FAX", "PRUH:FAX"},
    {"?PRUH:CONTACT", "PRUH:CONTACT"},
}};

constexpr const char* tips[][2] = {
    {"?PRUH:UNIONID", "Union Identification Number"},
    {"?PRUH:DESCRIPTION", "Union Description"},
    {"?PRUH:ADDRESS1", "First Address Line"},
    {"?PRUH:ADDRESS2", "Second address line"},
    {"?PRUH:CITY", "City"},
    {"?PRUH:STATE", "State"},
    {"?PRUH:ZIP", "Zip Code"},
    {"?PRUH:PHONE", "Phone Number"},
    {"?PRUH:FAX", "Fax Number"},
    {"?PRUH:CONTACT", "Contact Name"},
};

constexpr std::array<SetupColumn, 2> table_columns{{
    {"PRUT:TABLEID", "Table ID", 35, "@n_6", Align::Right},
    {"PRUT:Description", "Description", 80, "@s30"},
}};

constexpr LinesSpec tables_spec{"?BROWSE:2",      "?INSERT:2",    "?CHANGE:2",   "?DELETE:2",
                                "UpdatePRUnTabl", "PRUT:UNIONID", "LOC:UnionID", "PRUT:TABLEID"};

}  // namespace

class UpdatePRUnHd final : public LinesForm {
  public:
    UpdatePRUnHd() : LinesForm("UpdatePRUnHd", Access_PRUnHd(), PRUH_KEYUNIONID, "", kUnionArea) {
        window_.add_controls(controls);
        for (const auto& t : tips) control(t[0]).tip = t[1];
        control("?SENDTO").tip = "Send List Contents To...";
        bind_fields(fields);
        own_rows("?PRUH:UNIONID", "PRUH:UNIONID", PRUH_KEYUNIONID, "Union ID");
        // union tables carry their union's id as text
        bind_name("LOC:UnionID", [] { return Value(std::to_string(PRUH.UNIONID)); });
        add_lines(tables_spec, Access_PRUnTabl(), PRUT_KEYUNIONID, table_columns);
        show_line_count("?LOC:RECORDCOUNTDISPLAY");
        lines().set_send_to("?SENDTO", "", "Union Fringe Benefit Tables");
        lines().set_send_to_title([] {
            return "Fringe Benefit Tables for Union (" + std::to_string(PRUH.UNIONID) + ") " +
                   PRUH.Description.clip();
        });
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/SU_Unions.htm#su_insert_or_change_a_union_screen");
    }

  private:
    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding a Union";
        if (r == ChangeRecord) return "Changing a Union";
        return "View Record";
    }

    bool line_allowed(int request) override {
        return request == ChangeRecord || !core::RefuseSetupReadOnly();
    }

    // The copy window offers every table as it is when the table form opens.
    void before_line(int request) override {
        if (request != DeleteRecord) BuildFringeTreeQ();
    }

    bool confirm_line_delete() override {
        if (!LinesForm::confirm_line_delete()) return false;
        deleted_table_ =
            cut("Deleted Table (" + std::to_string(PRUT.TABLEID) + ") " + PRUT.Description.clip() +
                    " from Union (" + std::to_string(PRUH.UNIONID) + ") " + PRUH.Description.clip(),
                100);
        return true;
    }

    // written only once the table is gone
    void line_deleted() override { core::WriteUserLog(kUnionArea, deleted_table_); }

    bool ok_checks() override { return !core::RefuseSetupReadOnly(); }

    void log_save() override {
        const std::string what = "Union (" + std::to_string(PRUH.UNIONID) + ") " + PRUH.Description.clip();
        if (request == InsertRecord) log().Add(cut("Added " + what, 100));
        if (request == ChangeRecord && changed()) log().Add(cut("Changed " + what, 100));
    }

    std::string deleted_table_;
};

QALPR_WINDOW(UpdatePRUnHd, Form);

}  // namespace qal::setup

// Typed numbers an entry cannot show or its field cannot hold are refused and the old value stays.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>

#include "platform/data/database.h"
#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/framework/file_record.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/update_form.h"
#include "testing/temp_folder.h"

namespace qal::framework {
namespace {

// Fields shaped as the set-up files keep them: the options' hour limit, a state's disability
// rate, the federal social security rate and a union's number.
struct LimitsRecord {
    std::uint32_t ID = 0;
    Decimal RegularHourLimit;  // decimal(3,0)
    Decimal SDIRate;           // decimal(5,2)
    Decimal SSRate;            // decimal(5,3)
    std::uint16_t UnionID = 0;
    Decimal Amount;  // decimal(9,2)
};
data::FileManager& Access_Limits();
constexpr data::FieldDef Limits_fields[] = {
    data::field<&LimitsRecord::ID>("ID", data::FieldType::ULong),
    data::field<&LimitsRecord::RegularHourLimit>("RegularHourLimit", data::FieldType::Decimal, 3, 0),
    data::field<&LimitsRecord::SDIRate>("SDIRate", data::FieldType::Decimal, 5, 2),
    data::field<&LimitsRecord::SSRate>("SSRate", data::FieldType::Decimal, 5, 3),
    data::field<&LimitsRecord::UnionID>("UnionID", data::FieldType::UShort),
    data::field<&LimitsRecord::Amount>("Amount", data::FieldType::Decimal, 9, 2),
};
constexpr data::KeyPart Limits_key_id[] = {{0, false}};
constexpr data::KeyDef Limits_keys[] = {{"KEYID", Limits_key_id, data::kUnique | data::kAutoNumber}};
constexpr data::FileDef Limits_file{
    "Limits", "LIM", Limits_fields, Limits_keys, data::record_ops<LimitsRecord>(), &Access_Limits};
constexpr data::Key LIM_KEYID{&Limits_file, 0};
thread_local LimitsRecord LIM;
data::FileManager& Access_Limits() {
    thread_local data::FileManager m(Limits_file, &LIM, "Limits", "LIM");
    return m;
}

using K = ControlKind;
constexpr std::array<ControlSpec, 7> kControls{{
    {K::Spin, "?LIM:REGULARHOURLIMIT", "", "", "@n3b"},
    {K::Entry, "?LIM:SDIRATE", "", "", "@N9.4~%~b"},
    {K::Entry, "?LIM:SSRATE", "", "", "@N7.3~%~b"},
    {K::Entry, "?LIM:UNIONID", "", "", "@n3b"},
    {K::Entry, "?LIM:AMOUNT", "", "", "@n-10.2"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
}};
constexpr std::array<FormField, 5> kFields{{
    {"?LIM:REGULARHOURLIMIT", "LIM:RegularHourLimit"},
    {"?LIM:SDIRATE", "LIM:SDIRate"},
    {"?LIM:SSRATE", "LIM:SSRate"},
    {"?LIM:UNIONID", "LIM:UnionID"},
    {"?LIM:AMOUNT", "LIM:Amount"},
}};

class UpdateLimits final : public UpdateForm {
  public:
    UpdateLimits() : UpdateForm("UpdateLimits", Access_Limits()) {
        window_.title = "Limits";
        window_.add_controls(kControls);
        bind_fields(kFields);
        control("?LIM:REGULARHOURLIMIT").low = Value(0);
        control("?LIM:REGULARHOURLIMIT").high = Value(60);
        set_ok("?OK");
        set_cancel("?CANCEL");
    }
};

class EntryRefusal : public ::testing::Test {
  protected:
    EntryRefusal() {
        if (!data::open_company(folder.path().string()).ok()) throw std::runtime_error("no company database");
        auto& f = Access_Limits();
        f.PrimeRecord();
        LIM.RegularHourLimit = Decimal(40);
        LIM.SDIRate = *Decimal::parse("1.1");
        LIM.SSRate = *Decimal::parse("6.2");
        LIM.UnionID = 101;
        LIM.Amount = Decimal(7);
        if (f.TryInsert() != data::Level::Benign) throw std::runtime_error("cannot add the row");
    }
    ~EntryRefusal() override { data::close_thread_connection(); }
    qal::testing::TempFolder folder;
};

TEST_F(EntryRefusal, NumbersThatDoNotFitThePictureTheSpinOrTheFieldAreRefusedAndTheOldValueKept) {
    struct Case {
        const char* control;
        const char* typed;
        bool accepted;
        const char* shown;   // after typing
        const char* stored;  // in the file after OK
    };
    const Case cases[] = {
        {"?LIM:REGULARHOURLIMIT", "1040", false, "40", "40"},  // wider than the picture
        {"?LIM:REGULARHOURLIMIT", "2500", false, "40", "40"},
        {"?LIM:REGULARHOURLIMIT", "61", false, "40", "40"},  // past the spin's range
        {"?LIM:REGULARHOURLIMIT", "-1", false, "40", "40"},
        {"?LIM:REGULARHOURLIMIT", "45", true, "45", "45"},
        {"?LIM:SDIRATE", "12345.6789", false, "1.1000%", "1.1"},  // wider than the picture
        {"?LIM:SDIRATE", "999.9999", false, "1.1000%", "1.1"},    // shown, but the field holds 999.99
        {"?LIM:SDIRATE", "2.25", true, "2.2500%", "2.25"},
        {"?LIM:SSRATE", "150", false, "6.200%", "6.2"},  // shown "150.000%", the field holds 99.999
        {"?LIM:SSRATE", "12.4", true, "12.400%", "12.4"},
        {"?LIM:UNIONID", "65638", false, "101", "101"},
        {"?LIM:UNIONID", "1000", false, "101", "101"},  // would show "###"
        {"?LIM:UNIONID", "999", true, "999", "999"},
        {"?LIM:AMOUNT", "1-2", false, "7.00", "7"},  // misplaced signs
        {"?LIM:AMOUNT", "--5", false, "7.00", "7"},
        {"?LIM:AMOUNT", "-5", true, "-5.00", "-5"},
    };
    for (const auto& c : cases) {
        ScriptedSession session;
        SessionScope scope(session);
        if (!c.accepted)
            session.expect_message(std::string("\"") + c.typed + "\" is not a valid entry for this field.",
                                   "OK");
        session.on_window("UpdateLimits", [&](WindowDriver& d) {
            d.type(c.control, c.typed);
            EXPECT_EQ(d.text(c.control), c.shown) << c.control << " " << c.typed;
            d.press("?OK");
        });
        LIM.ID = 1;
        ASSERT_EQ(Access_Limits().TryFetch(LIM_KEYID), data::Level::Benign);
        global_request() = ChangeRecord;
        UpdateLimits form;
        EXPECT_EQ(form.run(), RequestCompleted) << c.control << " " << c.typed;
        EXPECT_TRUE(session.unused_expectations().empty()) << c.control << " " << c.typed;
        ASSERT_EQ(Access_Limits().TryFetch(LIM_KEYID), data::Level::Benign);
        const std::string field = std::string(c.control).substr(1);
        EXPECT_EQ(Access_Limits().Get(field)->as_decimal(), *Decimal::parse(c.stored))
            << c.control << " " << c.typed;
        // back to the starting row for the next case
        LIM.RegularHourLimit = Decimal(40);
        LIM.SDIRate = *Decimal::parse("1.1");
        LIM.SSRate = *Decimal::parse("6.2");
        LIM.UnionID = 101;
        LIM.Amount = Decimal(7);
        ASSERT_EQ(Access_Limits().TryUpdate(), data::Level::Benign);
    }
}

TEST(EntryRefusalOfVariables, ADecimalBoundWithItsFieldShapeAndWholeNumbersRefuseWhatTheyCannotHold) {
    Window w;
    Decimal rate(6);
    std::uint8_t count = 3;
    auto& r = w.add(ControlKind::Entry, "?RATE");
    r.picture = "@N7.3~%~b";
    r.bind(bind(rate, 5, 3));
    auto& n = w.add(ControlKind::Entry, "?COUNT");
    n.picture = "@n5";
    n.bind(bind(count));
    w.display();
    EXPECT_FALSE(w.accept_text(r, "150"));
    EXPECT_EQ(r.text, "6.000%");
    EXPECT_TRUE(w.accept_text(r, "99.999"));
    EXPECT_FALSE(w.accept_text(n, "256"));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(w.accept_text(n, "255"));
    EXPECT_EQ(count, 255);
}

TEST_F(EntryRefusal, AVariableStandingForAFieldRefusesWhatTheFieldCannotHold) {
    Window w;
    Decimal rate(6);
    auto& r = w.add(ControlKind::Entry, "?RATE");
    r.picture = "@N7.3~%~b";
    r.bind(bind_for_field(rate, Access_Limits(), "SSRate"));
    w.display();
    EXPECT_FALSE(w.accept_text(r, "150"));
    EXPECT_EQ(rate, Decimal(6));
    EXPECT_TRUE(w.accept_text(r, "12.4"));
    EXPECT_EQ(rate, *Decimal::parse("12.4"));
}

}  // namespace
}  // namespace qal::framework

// Text typed past what its field holds: the entry takes the characters whose UTF-8 bytes fit and
// no more, never half a letter, so the text shown is the text saved.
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

struct NamesRecord {
    std::uint32_t ID = 0;
    FixedString<20> LastName;
    FixedString<12> City;
};
data::FileManager& Access_Names();
constexpr data::FieldDef Names_fields[] = {
    data::field<&NamesRecord::ID>("ID", data::FieldType::ULong),
    data::field<&NamesRecord::LastName>("LastName", data::FieldType::Text, 20),
    data::field<&NamesRecord::City>("City", data::FieldType::Text, 12),
};
constexpr data::KeyPart Names_key_id[] = {{0, false}};
constexpr data::KeyDef Names_keys[] = {{"KEYID", Names_key_id, data::kUnique | data::kAutoNumber}};
constexpr data::FileDef Names_file{
    "Names", "NAM", Names_fields, Names_keys, data::record_ops<NamesRecord>(), &Access_Names};
constexpr data::Key NAM_KEYID{&Names_file, 0};
thread_local NamesRecord NAM;
data::FileManager& Access_Names() {
    thread_local data::FileManager m(Names_file, &NAM, "Names", "NAM");
    return m;
}

using K = ControlKind;
constexpr std::array<ControlSpec, 4> kControls{{
    {K::Entry, "?NAM:LASTNAME", "", "", "@s20"},
    {K::Entry, "?NAM:CITY", "", "", "@s12"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
}};
constexpr std::array<FormField, 2> kFields{{{"?NAM:LASTNAME", "NAM:LastName"}, {"?NAM:CITY", "NAM:City"}}};

class UpdateNames final : public UpdateForm {
  public:
    UpdateNames() : UpdateForm("UpdateNames", Access_Names()) {
        window_.title = "Names";
        window_.add_controls(kControls);
        bind_fields(kFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
    }
};

class EntryTextLimit : public ::testing::Test {
  protected:
    EntryTextLimit() {
        if (!data::open_company(folder.path().string()).ok()) throw std::runtime_error("no company database");
        Access_Names().PrimeRecord();
        NAM.LastName = "Baker";
        NAM.City = "Reno";
        if (Access_Names().TryInsert() != data::Level::Benign) throw std::runtime_error("cannot add the row");
    }
    ~EntryTextLimit() override { data::close_thread_connection(); }
    qal::testing::TempFolder folder;
};

TEST_F(EntryTextLimit, AnEntryTakesTheCharactersWhoseBytesFitAndWhatShowsIsSaved) {
    struct Case {
        const char* control;
        const char* typed;
        const char* kept;  // shown after typing and in the file after OK
    };
    const Case cases[] = {
        {"?NAM:LASTNAME", "Montgomery-Whitworü", "Montgomery-Whitworü"},  // 18 + 2 = 20 bytes: whole
        // twenty letters, the last a two-byte "ü": 21 bytes, the "ü" does not fit
        {"?NAM:LASTNAME", "Montgomery-Whitwortü", "Montgomery-Whitwort"},
        {"?NAM:LASTNAME", "ÄÖÜäöüßÄÖÜäöü", "ÄÖÜäöüßÄÖÜ"},  // two bytes each: ten letters
        {"?NAM:LASTNAME", "Baker", "Baker"},
        {"?NAM:CITY", "Zürich-Nordü", "Zürich-Nord"},  // 12 bytes with the first "ü"
        {"?NAM:CITY", "São Paulo SP", "São Paulo S"},  // "ã" is two bytes: 11 letters fill 12
        {"?NAM:CITY", "東京都千代田区", "東京都千"},   // three bytes each: four letters
    };
    for (const auto& c : cases) {
        ScriptedSession session;
        SessionScope scope(session);
        session.on_window("UpdateNames", [&](WindowDriver& d) {
            d.type(c.control, c.typed);
            EXPECT_EQ(d.text(c.control), c.kept) << c.typed;
            d.press("?OK");
        });
        NAM.ID = 1;
        ASSERT_EQ(Access_Names().TryFetch(NAM_KEYID), data::Level::Benign);
        global_request() = ChangeRecord;
        UpdateNames form;
        EXPECT_EQ(form.run(), RequestCompleted) << c.typed;
        NAM = NamesRecord{};
        NAM.ID = 1;
        ASSERT_EQ(Access_Names().TryFetch(NAM_KEYID), data::Level::Benign);
        const std::string field = std::string(c.control).substr(1);
        EXPECT_EQ(Access_Names().Get(field)->as_text(), c.kept) << c.typed;
    }
}

}  // namespace
}  // namespace qal::framework

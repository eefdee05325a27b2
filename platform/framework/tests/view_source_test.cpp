// Lists and forms over data files: key-set paging, ranges from a parent's buffer, the record.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <array>
#include <cstdint>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/tests/server_administrator.h"
#include "platform/data/transaction.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/file_record.h"
#include "platform/framework/globals.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/temp_folder.h"

namespace qal::framework {
namespace {

struct ItemRecord {
    std::uint32_t ID = 0;
    FixedString<10> Name;
    std::uint32_t Parent = 0;
};
data::FileManager& Access_Item();
constexpr data::FieldDef Item_fields[] = {
    data::field<&ItemRecord::ID>("ID", data::FieldType::ULong),
    data::field<&ItemRecord::Name>("Name", data::FieldType::Text, 10),
    data::field<&ItemRecord::Parent>("Parent", data::FieldType::ULong),
};
constexpr data::KeyPart Item_key_id[] = {{0, false}};
constexpr data::KeyPart Item_key_name[] = {{1, false}};
constexpr data::KeyPart Item_key_parent[] = {{2, false}, {1, true}};
constexpr data::KeyDef Item_keys[] = {{"KEYID", Item_key_id, data::kUnique},
                                      {"KEYNAME", Item_key_name, data::kNoCase},
                                      {"KEYPARENT", Item_key_parent, data::kDuplicates}};
constexpr data::FileDef Item_file{"Item",      "ITM", Item_fields, Item_keys, data::record_ops<ItemRecord>(),
                                  &Access_Item};
constexpr data::Key ITM_KEYID{&Item_file, 0};
thread_local ItemRecord ITM;
data::FileManager& Access_Item() {
    thread_local data::FileManager m(Item_file, &ITM, "Item", "ITM");
    return m;
}

// The parent a list is ranged on: another file's buffer.
struct OwnerRecord {
    std::uint32_t ID = 0;
};
data::FileManager& Access_Owner();
constexpr data::FieldDef Owner_fields[] = {data::field<&OwnerRecord::ID>("ID", data::FieldType::ULong)};
constexpr data::FileDef Owner_file{"Owner",      "OWN", Owner_fields, {}, data::record_ops<OwnerRecord>(),
                                   &Access_Owner};
thread_local OwnerRecord OWN;
data::FileManager& Access_Owner() {
    thread_local data::FileManager m(Owner_file, &OWN, "Owner", "OWN");
    return m;
}

class ViewSourceTest : public ::testing::Test {
  protected:
    // n items; names repeat every 7 ("a0".."a6", mixed case) so the name key has duplicates.
    void fill(int n) {
        data::Transaction t({&Access_Item()}, 5);
        for (int i = 1; i <= n; ++i) {
            ITM.ID = static_cast<std::uint32_t>(i);
            ITM.Name.assign(std::string(i % 2 ? "a" : "A") + std::to_string(i % 7));
            ITM.Parent = static_cast<std::uint32_t>(i % 3);
            ASSERT_EQ(Access_Item().TryInsert(), data::Level::Benign);
        }
        t.Commit();
    }
    std::vector<RowId> read_all(ViewSource& s, RowSource::Start from) {
        std::vector<RowId> ids;
        s.read(from, [&](RowId id) { return ids.push_back(id), true; });
        return ids;
    }
    qal::testing::TempFolder folder_;
    bool opened_ = data::open_company(folder_.path().string()).ok();
    ~ViewSourceTest() override { data::close_thread_connection(); }
};

TEST_F(ViewSourceTest, PagingFromRowsWalksEveryRowOnceBothWays) {
    ASSERT_TRUE(opened_);
    fill(50);
    for (const char* order : {"ITM:KEYNAME", "ITM:KEYPARENT", ""}) {
        ViewSource s(Access_Item());
        ASSERT_TRUE(s.set_order(*order ? SortOrder::by_key(order)
                                       : SortOrder::parse("-ITM:Parent,+UPPER(ITM:Name)")));
        const auto all = read_all(s, {});
        ASSERT_EQ(all.size(), 50u) << order;
        std::vector<RowId> paged;  // pages of 6 forwards, each from the last row shown
        RowSource::Start from{};
        for (;;) {
            std::vector<RowId> page;
            s.read(from, [&](RowId id) { return page.push_back(id), page.size() < 6; });
            if (page.empty()) break;
            paged.insert(paged.end(), page.begin(), page.end());
            from = {RowSource::From::After, page.back(), {}};
        }
        EXPECT_EQ(paged, all) << order;
        std::vector<RowId> back;
        s.read({RowSource::From::Before, all[30], {}}, [&](RowId id) { return back.push_back(id), true; });
        EXPECT_EQ(back, std::vector<RowId>(all.rbegin() + 20, all.rend())) << order;
        EXPECT_EQ(read_all(s, {RowSource::From::At, all[30], {}}).front(), all[30]) << order;
    }
}

// A row whose stored value another program damaged is told, once however often the list reads,
// instead of ending the list there as if it had no more rows.
TEST_F(ViewSourceTest, AReadErrorIsToldNotTakenForTheEnd) {
    ASSERT_TRUE(opened_);
    fill(5);
    data::close_thread_connection();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder_.path() / data::kDatabaseFileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "UPDATE \"Item\" SET \"Parent\" = 'x' WHERE \"ID\" = 3", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok());
    ScriptedMessages messages;
    SessionScope scope(messages);
    messages.expect("Item field Parent in row 3 is not a number", 1u);
    ViewSource s(Access_Item());
    ASSERT_TRUE(s.set_order(SortOrder::by_key("ITM:KEYID")));
    EXPECT_LT(read_all(s, {}).size(), 5u);
    EXPECT_LT(read_all(s, {}).size(), 5u);  // read again: not told again
    EXPECT_TRUE(messages.unused().empty());
    EXPECT_EQ(messages.seen().size(), 1u);
}

TEST_F(ViewSourceTest, LocateFindsTheFirstRowAtOrAfterTheLeadingValues) {
    ASSERT_TRUE(opened_);
    fill(20);
    ViewSource s(Access_Item());
    ASSERT_TRUE(s.set_order(SortOrder::by_key("ITM:KEYNAME")));
    RowId first = 0;
    s.read({RowSource::From::Locate, 0, {Value("a3")}}, [&](RowId id) { return first = id, false; });
    EXPECT_EQ(first, 3);  // "a3", then "A3" (row 10): case ignored, row order within
    std::vector<RowId> next;
    s.read({RowSource::From::Locate, 0, {Value("A3")}},
           [&](RowId id) { return next.push_back(id), next.size() < 3; });
    EXPECT_EQ(next, (std::vector<RowId>{3, 10, 17}));
    EXPECT_FALSE(s.set_order(SortOrder::by_key("ITM:NOSUCHKEY")));
    EXPECT_FALSE(s.set_order(SortOrder::parse("+ITM:NoSuchField")));
}

TEST_F(ViewSourceTest, RowMovedByAChangeIsFoundAtItsNewPlace) {
    ASSERT_TRUE(opened_);
    fill(10);
    ViewSource s(Access_Item());
    ASSERT_TRUE(s.set_order(SortOrder::by_key("ITM:KEYNAME")));
    ASSERT_TRUE(s.load(4));
    ITM.Name.assign("zz");
    ASSERT_EQ(Access_Item().TryUpdate(), data::Level::Benign);
    EXPECT_EQ(read_all(s, {RowSource::From::At, 4, {}}), std::vector<RowId>{4});
    EXPECT_EQ(s.buffer_row(), 4);
}

// A list ranged on a parent value held in another file's buffer, paged without reading the file.
TEST_F(ViewSourceTest, ListRangesOnTheParentBufferAndReadsOnlyAPage) {
    ASSERT_TRUE(opened_);
    fill(3000);
    (void)Access_Owner();  // the parent's buffer is known by its prefix once its file is used
    WindowManager w("BrowseItems");
    auto& c = w.window().add(ControlKind::List, "?LIST");
    c.page_rows = 10;
    auto source = std::make_unique<ViewSource>(Access_Item());
    BrowseList list(w, "?LIST", *source);
    list.add_fields({{"ITM:ID"}, {"ITM:Name"}});
    list.add_sort_order(SortOrder::by_key("ITM:KEYPARENT"));
    list.add_range(1, "ITM:Parent", "OWN:ID");
    list.add_reset_field("OWN:ID");
    OWN.ID = 2;
    w.reset(true);
    ASSERT_EQ(list.rows().size(), 10u);
    EXPECT_LE(source->rows_read(), 64);
    for (int i = 0; i < 200; ++i) list.scroll(event::PageDown);
    ASSERT_EQ(list.rows().size(), 10u);
    for (const auto& r : list.rows()) EXPECT_EQ(r.id % 3, 2);
    EXPECT_EQ(list.cell(10, 2), "A0");  // the last row of parent 2 (names descending): 2996
    OWN.ID = 0;
    w.reset();
    EXPECT_EQ(list.rows().front().id % 3, 0);
}

// Where a page lies in a ranged list, counted without reading rows, and a page shown from any
// place in it. Parent 2 holds 1,000 of the 3,000 items, by name descending (lower case first)
// then row: the 500 odd ids ("a6" 41 + 42k, ... "a0"), then the even: 71 "A6" (20 + 42k), ... and
// last the 72 "A0" (14 + 42k, up to 2996).
class PagePlaceTest : public ViewSourceTest {
  protected:
    void check_places() {
        fill(3000);
        (void)Access_Owner();
        WindowManager w("BrowseItems");
        w.window().add(ControlKind::List, "?LIST").page_rows = 10;
        ViewSource source(Access_Item());
        BrowseList list(w, "?LIST", source);
        list.add_fields({{"ITM:ID"}});
        list.add_sort_order(SortOrder::by_key("ITM:KEYPARENT"));
        list.add_range(1, "ITM:Parent", "OWN:ID");
        OWN.ID = 2;
        w.reset(true);
        const auto place = [&] { return list.place().value_or(ListPlace{-1, -1}); };
        EXPECT_EQ(place().before, 0);
        EXPECT_EQ(place().total, 1000);
        for (int i = 0; i < 3; ++i) list.scroll(event::PageDown);
        ITM.ID = 7;  // a buffer the count must leave as it is
        const std::int64_t rows_read = source.rows_read();
        EXPECT_EQ(place().before, 30);
        EXPECT_EQ(ITM.ID, 7u);
        EXPECT_EQ(source.rows_read(), rows_read) << "counted, not read";
        list.select_row(4);
        struct Move {
            std::int64_t asked;
            std::int64_t before;  // where the page then lies
            RowId first;          // its first row
        };
        const Move moves[] = {
            {517, 517, 20 + 42 * 17},    // the 18th "A6", after the 500 odd ids: from the page
            {5000, 990, 2996 - 42 * 9},  // past the end: the last page, from the bottom
            {985, 985, 2996 - 42 * 14},  // back from the page
            {3, 3, 41 + 42 * 3},         // from the top
            {-4, 0, 41},
        };
        for (const auto& m : moves) {
            list.show_from(m.asked);
            EXPECT_EQ(place().before, m.before) << m.asked;
            EXPECT_EQ(place().total, 1000) << m.asked;
            ASSERT_EQ(list.rows().size(), 10u) << m.asked;
            EXPECT_EQ(list.rows().front().id, m.first) << m.asked;
            EXPECT_EQ(list.selected(), 4) << m.asked << ": the highlight keeps its place on the page";
        }
        ASSERT_FALSE(list.set_filter("ITM:ID > 5").has_value());
        w.reset(true);
        EXPECT_FALSE(list.place().has_value()) << "a filter of the list's own: the source cannot count";
    }
};

TEST_F(PagePlaceTest, APageKnowsWhereItLiesAndShowsFromAnyPlace) {
    ASSERT_TRUE(opened_);
    check_places();
}

// The same counted by the server.
TEST_F(PagePlaceTest, OnTheServerTheCountsAreTheSame) {
    if (qal::test::TestServerUrl().empty()) GTEST_SKIP() << "QALPR_PG_URL is not set";
    data::close_thread_connection();
    const std::string station = "qalpr_place_" + std::to_string(::getpid());
    const std::string schema = "list_place_" + std::to_string(::getpid());
    qal::testing::TempFolder company;
    qal::test::ServerAdministrator admin;
    std::string why;
    ASSERT_TRUE(
        data::write_postgres_connection(company.path().string(), qal::test::StationUrl(station), schema, why))
        << why;
    ASSERT_TRUE(data::open_company(company.path().string()).ok());
    struct DropSchema {
        qal::test::ServerAdministrator& admin;
        std::string schema;
        ~DropSchema() {
            data::close_thread_connection();
            (void)admin.CompanySql("DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE");
        }
    } drop{admin, schema};
    check_places();
}

// A delete below the first page leaves the highlight on the row after the deleted one, on its page.
TEST_F(ViewSourceTest, DeletingARowKeepsThePositionOnItsPage) {
    ASSERT_TRUE(opened_);
    fill(40);
    WindowManager w("BrowseItems");
    w.window().add(ControlKind::List, "?LIST").page_rows = 10;
    w.window().add(ControlKind::Button, "?DELETE");
    ViewSource source(Access_Item());
    BrowseList list(w, "?LIST", source);
    list.add_fields({{"ITM:ID"}});
    list.add_sort_order(SortOrder::by_key("ITM:KEYID"));
    list.set_update_controls("", "", "?DELETE");
    list.set_update_number(1);
    w.set_update(1, [] {
        global_response() =
            Access_Item().TryDelete() == data::Level::Benign ? RequestCompleted : RequestCancelled;
    });
    w.reset(true);
    list.scroll(event::PageDown);
    list.scroll(event::PageDown);
    struct Step {
        int row;  // highlighted before the delete
        RowId deleted;
        RowId highlighted;  // after it
        int at;             // its row on the page
    };
    const Step steps[] = {{5, 25, 26, 5}, {10, 31, 32, 10}, {1, 21, 22, 1}};
    for (const auto& s : steps) {
        list.select_row(s.row);
        ASSERT_EQ(list.current_row()->id, s.deleted);
        list.ask(DeleteRecord);
        ASSERT_NE(list.current_row(), nullptr);
        EXPECT_EQ(list.current_row()->id, s.highlighted) << s.deleted;
        EXPECT_EQ(list.selected(), s.at) << s.deleted;
        EXPECT_EQ(list.rows().size(), 10u) << s.deleted;
    }
    list.scroll(event::ScrollBottom);
    list.ask(DeleteRecord);  // the last row: the one before it
    EXPECT_EQ(list.current_row()->id, 39);
}

// The count reads the rows once, through the source, and only while its control shows.
TEST_F(ViewSourceTest, RecordCountComesFromTheSourceAndOnlyWhenShown) {
    ASSERT_TRUE(opened_);
    fill(300);
    WindowManager w("BrowseItems");
    const int tab = w.window().add(ControlKind::Tab, "?TAB").number();
    w.window().add(ControlKind::List, "?LIST").page_rows = 10;
    auto& count = w.window().add(ControlKind::String, "?COUNT", "", tab);
    ViewSource source(Access_Item());
    BrowseList list(w, "?LIST", source);
    list.add_fields({{"ITM:ID"}, {"ITM:Name"}});
    list.add_sort_order(SortOrder::by_key("ITM:KEYPARENT"));
    list.set_record_count_display("?COUNT");
    w.window().control("?TAB").hidden = true;
    w.reset(true);
    EXPECT_LE(source.rows_read(), 64);  // a page, no count
    EXPECT_EQ(count.text, "");
    w.window().control("?TAB").hidden = false;
    w.reset(false);
    EXPECT_EQ(count.text, "300 Records");
    EXPECT_LE(source.rows_read(), 128);  // counted by the database, not by reading every row
    ASSERT_FALSE(list.set_filter("ITM:Parent = 1").has_value());  // the list's own filter: read through it
    EXPECT_EQ(list.count_records(), 100);
}

// A form's fetch that the data layer fails is told, and is not taken for a row that is not there
// (a form would then offer to add it).
TEST_F(ViewSourceTest, AFailedFetchIsToldAndNotTakenForNoSuchRow) {
    ASSERT_TRUE(opened_);
    fill(5);
    data::close_thread_connection();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder_.path() / data::kDatabaseFileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "UPDATE \"Item\" SET \"Parent\" = 'x' WHERE \"ID\" = 3", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok());
    ScriptedMessages messages;
    SessionScope scope(messages);
    messages.expect("Item field Parent in row 3 is not a number", 1u);
    FileRecord r(Access_Item());
    const struct {
        std::uint32_t id;
        Fetched::What what;
        std::size_t told;  // messages seen after this fetch
    } cases[] = {{2, Fetched::Found, 0},
                 {4294967295u, Fetched::NoSuchRow, 0},
                 {3, Fetched::ReadFailed, 1},
                 {5, Fetched::Found, 1}};
    for (const auto& c : cases) {
        ITM.ID = c.id;
        const Fetched got = r.fetch(ITM_KEYID);
        EXPECT_EQ(got.what, c.what) << c.id;
        EXPECT_EQ(static_cast<bool>(got), c.what == Fetched::Found) << c.id;
        EXPECT_EQ(messages.seen().size(), c.told) << c.id;
    }
    EXPECT_TRUE(messages.unused().empty());
}

TEST_F(ViewSourceTest, FileRecordAnswersDuplicatesAndChangesByOthers) {
    ASSERT_TRUE(opened_);
    fill(2);
    FileRecord r(Access_Item());
    EXPECT_EQ(r.name(), "Item");
    EXPECT_EQ(r.field_names(), (std::vector<std::string>{"ITM:ID", "ITM:Name", "ITM:Parent"}));
    r.prime();
    r.set("ITM:ID", Value(1));
    const auto dup = r.insert();
    EXPECT_EQ(dup.result, SaveResult::Duplicate);
    EXPECT_EQ(dup.detail, "ITM:KEYID");

    ITM.ID = 2;
    ASSERT_TRUE(r.fetch(ITM_KEYID));
    const auto before = r.snapshot();
    {  // another station renames it meanwhile
        ItemRecord theirs;
        data::FileManager other(Item_file, &theirs, "Item", "ITM9");
        theirs.ID = 2;
        ASSERT_EQ(other.TryFetch(ITM_KEYID), data::Level::Benign);
        theirs.Name.assign("other");
        ASSERT_EQ(other.TryUpdate(), data::Level::Benign);
    }
    r.set("ITM:Name", Value("mine"));
    EXPECT_FALSE(r.same_as(before));
    EXPECT_EQ(r.update().result, SaveResult::ChangedByOther);
    r.restore(before);
    EXPECT_TRUE(r.same_as(before));
}

// A list on the server across a lost connection: a session the server ended is read again on a new
// one, so the list shows its rows; when the server is not back the list says so once, whichever
// read met it, and never shows the rows so far as the whole list.
TEST_F(ViewSourceTest, AListOnTheServerShowsItsRowsOrSaysTheConnectionWasLost) {
    if (qal::test::TestServerUrl().empty()) GTEST_SKIP() << "QALPR_PG_URL is not set";
    data::close_thread_connection();
    const std::string station = "qalpr_list_" + std::to_string(::getpid());
    const std::string schema = "list_lost_" + std::to_string(::getpid());
    qal::testing::TempFolder company;
    qal::test::ServerAdministrator admin;
    std::string why;
    ASSERT_TRUE(
        data::write_postgres_connection(company.path().string(), qal::test::StationUrl(station), schema, why))
        << why;
    ASSERT_TRUE(data::open_company(company.path().string()).ok());
    struct DropSchema {
        qal::test::ServerAdministrator& admin;
        std::string schema;
        ~DropSchema() {
            data::close_thread_connection();
            (void)admin.CompanySql("DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE");
        }
    } drop{admin, schema};
    fill(40);
    ScriptedMessages messages;
    SessionScope scope(messages);

    ViewSource s(Access_Item());
    ASSERT_TRUE(s.set_order(SortOrder::by_key("ITM:KEYID")));
    const auto all = read_all(s, {});
    ASSERT_EQ(all.size(), 40u);
    admin.EndSession(station);
    EXPECT_EQ(read_all(s, {}), all);
    admin.EndSession(station);
    EXPECT_TRUE(s.load(all[7]));
    EXPECT_EQ(ITM.ID, 8u);
    EXPECT_TRUE(messages.seen().empty());

    messages.expect("Connection Lost", 1u);
    admin.RefuseNewSessions(true);
    admin.EndSession(station);
    std::vector<RowId> cut;
    s.read({}, [&](RowId id) { return cut.push_back(id), true; });
    EXPECT_TRUE(cut.empty());
    EXPECT_FALSE(s.load(all[7]));
    EXPECT_FALSE(s.count().has_value());
    EXPECT_EQ(
        messages.transcript(),
        std::vector<std::string>{"Connection Lost: The connection to the database server was lost; the list "
                                 "could not be read. Try again when the server is back."});
    admin.RefuseNewSessions(false);
    EXPECT_EQ(read_all(s, {}), all);
}

// A form's fetch on the server when the connection is lost and not back: told as such, once, and
// not taken for a record that is not there.
TEST_F(ViewSourceTest, AFetchOnTheServerSaysTheConnectionWasLost) {
    if (qal::test::TestServerUrl().empty()) GTEST_SKIP() << "QALPR_PG_URL is not set";
    data::close_thread_connection();
    const std::string station = "qalpr_fetch_" + std::to_string(::getpid());
    const std::string schema = "fetch_lost_" + std::to_string(::getpid());
    qal::testing::TempFolder company;
    qal::test::ServerAdministrator admin;
    std::string why;
    ASSERT_TRUE(
        data::write_postgres_connection(company.path().string(), qal::test::StationUrl(station), schema, why))
        << why;
    ASSERT_TRUE(data::open_company(company.path().string()).ok());
    struct DropSchema {
        qal::test::ServerAdministrator& admin;
        std::string schema;
        ~DropSchema() {
            admin.RefuseNewSessions(false);
            data::close_thread_connection();
            (void)admin.CompanySql("DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE");
        }
    } drop{admin, schema};
    fill(2);
    ScriptedMessages messages;
    SessionScope scope(messages);
    messages.expect("Connection Lost", 1u);
    FileRecord r(Access_Item());
    admin.RefuseNewSessions(true);
    admin.EndSession(station);
    ITM.ID = 2;
    EXPECT_EQ(r.fetch(ITM_KEYID).what, Fetched::ReadFailed);
    EXPECT_EQ(messages.transcript(),
              std::vector<std::string>{std::string("Connection Lost: ") + kRecordConnectionLostText});
    admin.RefuseNewSessions(false);
    EXPECT_EQ(r.fetch(ITM_KEYID).what, Fetched::Found);
    EXPECT_EQ(ITM.ID, 2u);
}

}  // namespace
}  // namespace qal::framework

// Paging, locators, ranges and reloads of a list over an in-memory table.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/memory_table.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/send_to.h"
#include "platform/framework/window_driver.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"

namespace qal::framework {
namespace {

// Rows "N01".."N25" in groups of 5 (group = (n-1)/5 + 1).
std::unique_ptr<MemoryTable> numbers(int n = 25) {
    auto t = std::make_unique<MemoryTable>(
        "Numbers",
        std::vector<MemoryTable::Column>{
            {"NUM:ID", Value(0)}, {"NUM:Name", Value("")}, {"NUM:Group", Value(0)}},
        std::vector<MemoryTable::Key>{{"NUM:KeyID", "+NUM:ID", true},
                                      {"NUM:KeyGroup", "+NUM:Group,+NUM:ID", false}});
    for (int i = 1; i <= n; ++i) {
        std::string name = (i < 10 ? "N0" : "N") + std::to_string(i);
        t->append({Value(i), Value(name), Value((i - 1) / 5 + 1)});
    }
    return t;
}

class ListFixture : public ::testing::Test {
  protected:
    ListFixture() : table(numbers()), w("BrowseNumbers") {
        w.window().add(ControlKind::List, "?LIST").page_rows = 4;
        list = std::make_unique<BrowseList>(w, "?LIST", *table);
        list->add_fields({{"NUM:Name"}, {"NUM:ID", false}});
        w.bind_name("LOC:Group", [this] { return Value(group); });
    }
    std::string page() const {
        std::string out;
        for (int r = 1; r <= list->row_count(); ++r) out += (r > 1 ? " " : "") + list->cell(r, 1);
        return out;
    }
    std::string highlighted() const { return list->cell(list->selected(), 1); }
    std::unique_ptr<MemoryTable> table;
    WindowManager w;
    std::unique_ptr<BrowseList> list;
    int group = 2;
};

TEST_F(ListFixture, PagingMovesByWholePagesAndStopsAtTheEnds) {
    list->add_sort_order(SortOrder::by_key("NUM:KeyID"));
    list->reload();
    EXPECT_EQ(page(), "N01 N02 N03 N04");
    struct Step {
        int how;
        const char* page;
        const char* highlighted;
    };
    const Step steps[] = {
        {event::PageDown, "N05 N06 N07 N08", "N05"},     {event::ScrollDown, "N05 N06 N07 N08", "N06"},
        {event::ScrollBottom, "N22 N23 N24 N25", "N25"}, {event::PageDown, "N22 N23 N24 N25", "N25"},
        {event::ScrollDown, "N22 N23 N24 N25", "N25"},   {event::PageUp, "N18 N19 N20 N21", "N21"},
        {event::ScrollTop, "N01 N02 N03 N04", "N01"},    {event::ScrollUp, "N01 N02 N03 N04", "N01"},
        {event::PageUp, "N01 N02 N03 N04", "N01"},
    };
    for (const auto& s : steps) {
        list->scroll(s.how);
        EXPECT_EQ(page(), s.page) << s.how;
        EXPECT_EQ(highlighted(), s.highlighted) << s.how;
    }
    list->select_row(4);
    list->scroll(event::ScrollDown);  // past the page's last row: the page moves by one
    EXPECT_EQ(page(), "N02 N03 N04 N05");
    EXPECT_EQ(highlighted(), "N05");
}

TEST_F(ListFixture, PageDownNearTheEndKeepsAFullPage) {
    list->add_sort_order(SortOrder::by_key("NUM:KeyID"));
    list->reload();
    list->locate(Value(20));
    EXPECT_EQ(page(), "N20 N21 N22 N23");
    list->scroll(event::PageDown);
    EXPECT_EQ(page(), "N22 N23 N24 N25");
}

TEST_F(ListFixture, RangeOnAParentValueReloadsWhenItChanges) {
    const int order = list->add_sort_order(SortOrder::by_key("NUM:KeyGroup"));
    list->add_range(order, "NUM:Group", "LOC:Group");
    list->add_reset_field("LOC:Group");
    list->reset(true);
    EXPECT_EQ(page(), "N06 N07 N08 N09");
    list->scroll(event::ScrollBottom);
    EXPECT_EQ(page(), "N07 N08 N09 N10");
    EXPECT_EQ(list->count_records(), 5);
    group = 5;
    list->reset(false);
    EXPECT_EQ(page(), "N21 N22 N23 N24");
    group = 9;
    list->reset(false);
    EXPECT_EQ(list->row_count(), 0);
    EXPECT_EQ(list->selected(), 0);
}

TEST_F(ListFixture, IncrementalLocatorAccumulatesKeysAndStepLocatorUsesOne) {
    list->add_sort_order(SortOrder::parse("+NUM:Name"), Locator::Incremental);
    list->reload();
    list->take_key('N');
    list->take_key('1');
    EXPECT_EQ(highlighted(), "N10");
    list->take_key('5');
    EXPECT_EQ(highlighted(), "N15");
    list->take_new_selection(key::MouseLeft);  // a click starts the typing over
    list->take_key('N');
    EXPECT_EQ(highlighted(), "N01");
}

// What the incremental locator holds is shown (in its entry, or by the list itself when it has
// none), Backspace takes off the last key, Esc and a change of order empty it; Esc with nothing
// to empty is the window's again.
TEST_F(ListFixture, IncrementalLocatorShowsWhatItHoldsAndIsEditedAndReset) {
    w.window().add(ControlKind::Entry, "?LOCATOR");
    list->add_sort_order(SortOrder::parse("+NUM:Name"), Locator::Incremental, "?LOCATOR");
    list->add_sort_order(SortOrder::parse("+NUM:Name"), Locator::Incremental);
    int order = 1;
    list->set_sort_condition(2, [&order] { return order == 2; });
    list->set_alerts();
    list->reload();
    const auto& entry = w.window().control("?LOCATOR").text;
    struct Step {
        int key;
        const char* shown;
        const char* highlighted;
    };
    const Step steps[] = {
        {key::Shift + 'N', "N", "N01"}, {'1', "N1", "N10"},           {'5', "N15", "N15"},
        {key::Backspace, "N1", "N10"},  {key::Backspace, "N", "N01"}, {key::Esc, "", "N01"},
    };
    for (const auto& s : steps) {
        EXPECT_TRUE(list->list().alerted(s.key)) << s.key;
        EXPECT_EQ(list->take_key(s.key), Notify) << s.key;
        EXPECT_EQ(entry, s.shown) << s.key;
        EXPECT_EQ(highlighted(), s.highlighted) << s.key;
        EXPECT_EQ(list->locator(), "") << "the entry shows it";
    }
    EXPECT_FALSE(list->list().alerted(key::Esc)) << "nothing to empty: Esc closes the window";
    list->take_key('N');
    list->set_dynamic_order("-NUM:ID");  // a header sort
    EXPECT_EQ(entry, "");
    list->take_key('N');
    order = 2;
    list->reset(false);  // the other order: its locator has no entry, the list shows it
    EXPECT_EQ(entry, "");
    list->take_key('N');
    list->take_key('2');
    EXPECT_EQ(list->locator(), "N2");
    EXPECT_EQ(entry, "");
    EXPECT_EQ(highlighted(), "N20");
}

TEST_F(ListFixture, LocatingPastTheLastRowShowsTheBottom) {
    list->add_sort_order(SortOrder::by_key("NUM:KeyID"));
    list->reload();
    list->locate(Value(99));
    EXPECT_EQ(page(), "N22 N23 N24 N25");
    EXPECT_EQ(highlighted(), "N25");
}

TEST_F(ListFixture, FilterSkipsRowsAcrossPagesAndBadFilterIsAnswered) {
    list->add_sort_order(SortOrder::by_key("NUM:KeyID"));
    ASSERT_FALSE(list->set_filter("NUM:ID % 3 = 0").has_value());
    list->reload();
    EXPECT_EQ(page(), "N03 N06 N09 N12");
    list->scroll(event::PageDown);
    EXPECT_EQ(page(), "N15 N18 N21 N24");
    EXPECT_EQ(list->count_records(), 8);
    EXPECT_TRUE(list->set_filter("NUM:ID = (").has_value());
}

TEST_F(ListFixture, DescendingOrderTextAndReturnToOwnOrder) {
    list->add_sort_order(SortOrder::by_key("NUM:KeyID"));
    list->reload();
    list->set_dynamic_order("-NUM:ID");  // the highlighted row stays in view
    EXPECT_EQ(page(), "N04 N03 N02 N01");
    EXPECT_EQ(highlighted(), "N01");
    list->scroll(event::ScrollTop);
    EXPECT_EQ(page(), "N25 N24 N23 N22");
    list->set_dynamic_order("");
    EXPECT_EQ(page(), "N01 N02 N03 N04");
}

TEST_F(ListFixture, GreenBarShadesOddRowsOfEachPage) {
    list->add_sort_order(SortOrder::by_key("NUM:KeyID"));
    list->set_green_bar(0xE0FFE0);
    list->reload();
    list->scroll(event::ScrollDown);
    list->scroll(event::PageDown);
    ASSERT_EQ(list->rows().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(list->rows()[i].looks[0].bg, i % 2 == 0 ? 0xE0FFE0 : -1) << i;
}

TEST_F(ListFixture, LoadAllForSendToHoldsEveryRowAndKeepsTheHighlight) {
    list->add_sort_order(SortOrder::by_key("NUM:KeyID"));
    list->reload();
    list->scroll(event::PageDown);
    list->load_all();
    EXPECT_EQ(list->row_count(), 25);
    EXPECT_EQ(highlighted(), "N05");
    list->scroll(event::ScrollBottom);
    EXPECT_EQ(highlighted(), "N25");
}

// The send-to window of these tests keeps what each send handed it.
std::vector<SendToWindowParameters> sends;
Value keep_send(std::span<const Value>) {
    sends.push_back(send_to_parameters());
    return Value(1);
}

TEST_F(ListFixture, SendToFollowsTheRowsAndHandsEveryRowToTheSendToWindow) {
    struct StandIn {
        StandIn() {
            ProcedureTable::instance().add({"SENDTO_WINDOW", ProcedureKind::Window, "", &keep_send});
        }
        ~StandIn() { ProcedureTable::instance().remove("SENDTO_WINDOW"); }
    } stand_in;
    sends.clear();
    const std::string app_data = APPDATAFOLDER;
    APPDATAFOLDER = "/home/ann/appdata";
    w.window().title = "Numbers by Group";
    w.window().add(ControlKind::Button, "?SENDTO");
    w.window().control("?LIST").columns = {{.heading = "Name", .picture = "@s10"}};
    const int order = list->add_sort_order(SortOrder::by_key("NUM:KeyGroup"));
    list->add_range(order, "NUM:Group", "LOC:Group");
    list->add_reset_field("LOC:Group");
    list->set_send_to("?SENDTO", "", "Numbers");
    group = 9;  // no rows
    ScriptedSession session;
    SessionScope scope(session);
    w.init();
    WindowDriver d(w);
    EXPECT_FALSE(d.enabled("?SENDTO"));
    session.next_popup("SendTo");  // greyed: nothing is sent
    d.right_click("?LIST");
    EXPECT_TRUE(sends.empty());

    group = 2;  // five rows on pages of four
    w.reset(false);
    EXPECT_TRUE(d.enabled("?SENDTO"));
    d.press("?SENDTO");
    session.next_popup("SendTo");
    d.right_click("?LIST", 1);
    ASSERT_EQ(sends.size(), 2u);
    for (const auto& p : sends) {
        EXPECT_EQ(p.title, "Numbers by Group");
        EXPECT_EQ(p.headings, std::vector<std::string>{"Name"});
        ASSERT_EQ(p.rows.size(), 5u);
        EXPECT_EQ(p.rows.front(), std::vector<std::string>{"N06"});
        EXPECT_EQ(p.rows.back(), std::vector<std::string>{"N10"});
        EXPECT_EQ(p.sort, "NUM:KEYGROUP");
        EXPECT_EQ(p.default_file, "/home/ann/appdata/Dornvale/Numbers");
    }
    APPDATAFOLDER = app_data;
}

TEST(RecordCountText, OneRecordIsSingularEverythingElsePlural) {
    const std::pair<long, const char*> cases[] = {{0, "0 Records"},
                                                  {1, "1 Record"},
                                                  {2, "2 Records"},
                                                  {1234, "1,234 Records"},
                                                  {1000000, "1,000,000 Records"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(BrowseList::count_text(n), text);
}

TEST(SortOrderText, ParsesSignsAndUpper) {
    const auto o = SortOrder::parse("-UPPER(PRE:LastName), +pre:firstname,PRE:ID");
    ASSERT_EQ(o.parts.size(), 3u);
    EXPECT_TRUE(o.parts[0].descending);
    EXPECT_TRUE(o.parts[0].upper);
    EXPECT_EQ(o.parts[0].field, "PRE:LASTNAME");
    EXPECT_FALSE(o.parts[1].descending);
    EXPECT_EQ(o.parts[1].field, "PRE:FIRSTNAME");
    EXPECT_EQ(o.text(), "-UPPER(PRE:LASTNAME),+PRE:FIRSTNAME,+PRE:ID");
}

TEST(MemoryTableKeys, DuplicateOfAUniqueKeyIsRefusedAndChangedByOtherIsSeen) {
    auto t = numbers(3);
    t->prime();
    t->set("NUM:ID", Value(2));
    const auto dup = t->insert();
    EXPECT_EQ(dup.result, SaveResult::Duplicate);
    EXPECT_EQ(dup.detail, "NUM:KEYID");
    ASSERT_TRUE(t->fetch("NUM:KeyID", {Value(3)}));
    t->store(*t->buffer_row(), "NUM:Name", Value("other"));
    t->set("NUM:Name", Value("mine"));
    EXPECT_EQ(t->update().result, SaveResult::ChangedByOther);
}

}  // namespace
}  // namespace qal::framework

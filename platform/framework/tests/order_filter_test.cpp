// A list's orders: each with its own locator and filter, and a header sort that a change of
// order clears.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/framework/browse_list.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/keys.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/tests/widget_procedures.h"

namespace qal::framework {
namespace {

using K = ControlKind;
using testing::widget_data;

constexpr std::array<ControlSpec, 4> kControls{{
    {K::DropList, "?ORDER"},
    {K::Entry, "?LOCATE"},
    {K::List, "?BROWSE:1"},
    {K::Button, "?CLOSE"},
}};

class OrderWidgets final : public WindowManager {
  public:
    OrderWidgets() : WindowManager("OrderWidgets") {
        window_.title = "Widgets by order";
        window_.add_controls(kControls);
        auto& order = control("?ORDER");
        order.items = {
            {"By ID", Value(1)}, {"By Name", Value(2)}, {"Front bin", Value(3)}, {"Typed", Value(4)}};
        order.bind(
            bind([this] { return Value(order_); }, [this](const Value& v) { order_ = int(v.as_int()); }));
        control("?BROWSE:1").columns = {{.heading = "Name", .picture = "@s20"},
                                        {.heading = "Amount", .picture = "@n10.2"}};
        list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", *widget_data().widget_rows);
        list_->add_fields({{"WID:Name"}, {"WID:Amount"}, {"WID:Bin", false}, {"WID:ID", false}});
        list_->add_sort_order(SortOrder::by_key("WID:KeyID"));
        list_->add_sort_order(SortOrder::parse("+UPPER(WID:Name)"), Locator::Entry, "?LOCATE");
        list_->add_sort_order(SortOrder::parse("+UPPER(WID:Name)"), Locator::Step);
        list_->add_sort_order(SortOrder::parse("+UPPER(WID:Name)"), Locator::Incremental);
        EXPECT_FALSE(list_->set_filter(2, "WID:Amount > 6"));
        EXPECT_FALSE(list_->set_filter(3, "WID:Bin = 1"));
        for (int i = 1; i <= 4; ++i) list_->set_sort_condition(i, [this, i] { return order_ == i; });
        header_ = std::make_unique<HeaderSort>(*list_);
        set_close_control("?CLOSE");
    }
    std::unique_ptr<BrowseList> list_;
    std::unique_ptr<HeaderSort> header_;
    int order_ = 1;
};

std::string shown(const WindowDriver& d) {
    std::string out;
    for (int r = 1; r <= d.rows("?BROWSE:1"); ++r) out += (r > 1 ? "|" : "") + d.cell("?BROWSE:1", r, 1);
    return out;
}

struct OrderCase {
    const char* name;
    int order;
    const char* rows;    // shown under that order's filter
    const char* locate;  // typed into ?LOCATE (order 2) or keyed on the list; "" nothing
    const char* found;   // highlighted afterwards
};

class OrderTest : public ::testing::TestWithParam<OrderCase> {
  protected:
    void SetUp() override {
        data_ = testing::memory_widgets();
        testing::set_widget_data(data_.get());
    }
    void TearDown() override { testing::set_widget_data(nullptr); }
    std::unique_ptr<testing::WidgetData> data_;
};

TEST_P(OrderTest, EachOrderHasItsFilterAndLocator) {
    const auto& c = GetParam();
    OrderWidgets w;
    ScriptedSession session;
    session.on_window("OrderWidgets", [&](WindowDriver& d) {
        d.choose("?ORDER", c.order);
        EXPECT_EQ(shown(d), c.rows);
        if (c.order == 2) {
            d.type("?LOCATE", c.locate);
        } else {
            d.select_row("?BROWSE:1", 1);
            for (const char* k = c.locate; *k; ++k) d.press_key(*k);
        }
        EXPECT_EQ(d.cell("?BROWSE:1", d.selected_row("?BROWSE:1"), 1), c.found);
        d.close();
    });
    SessionScope scope(session);
    w.run();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderTest,
    ::testing::Values(OrderCase{"KeyOrderNoLocator", 1, "Alpha|Beta|Delta", "D", "Alpha"},
                      OrderCase{"EntryLocatorAndAmountFilter", 2, "Beta|Delta", "D", "Delta"},
                      OrderCase{"StepLocatorAndBinFilter", 3, "Alpha|Delta", "D", "Delta"},
                      OrderCase{"IncrementalLocatorUnfiltered", 4, "Alpha|Beta|Delta", "BE", "Beta"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderTest, ChangingTheOrderClearsTheHeaderSortAndItsMemory) {
    ScriptedSession session;
    session.next_window("OrderWidgets", [](WindowDriver& d) {
        d.header_click("?BROWSE:1", 2);  // by amount
        EXPECT_EQ(shown(d), "Alpha|Delta|Beta");
        d.choose("?ORDER", 2);
        EXPECT_EQ(shown(d), "Beta|Delta");  // the order's own, with its filter
        d.close();
    });
    session.next_window("OrderWidgets", [](WindowDriver& d) {
        EXPECT_EQ(shown(d), "Alpha|Beta|Delta");  // nothing remembered
        d.header_click("?BROWSE:1", 2).close();
    });
    session.next_window("OrderWidgets", [](WindowDriver& d) {
        EXPECT_EQ(shown(d), "Alpha|Delta|Beta");  // remembered while the order stayed
        d.close();
    });
    session.next_window("OrderWidgets", [](WindowDriver& d) {
        d.choose("?ORDER", 2).close();  // forgotten again: the memory is the process's, later tests share it
    });
    SessionScope scope(session);
    for (int i = 0; i < 4; ++i) {
        OrderWidgets w;
        w.run();
        if (i == 0) {
            EXPECT_EQ(w.header_->column(), 0);
        }
    }
}

}  // namespace
}  // namespace qal::framework

// Keys that press controls and look-up entries, through the scripted session.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/memory_table.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/procedures.h"

namespace qal::framework {
namespace {

using K = ControlKind;

// Notes every button pressed.
class Buttons : public WindowManager {
  public:
    Buttons() : WindowManager("Buttons") {
        window_.title = "Buttons";
        const int group = window_.add(K::Group, "?GROUP").number();
        window_.add(K::Entry, "?NAME");
        window_.add(K::Button, "?OK", "OK", group);
        window_.add(K::Button, "?CLOSE", "Close");
        window_.add(K::Button, "?INSERT", "&Insert");
        press_on_key(key::F10, "?OK");
        press_on_key(key::F10, "?CLOSE");
        press_on_key(key::Insert, "?INSERT");
        press_on_key(key::AltI, "?INSERT");
    }
    int take_accepted() override {
        if (window_.control(field()).kind() == K::Button) pressed.push_back(window_.control(field()).name());
        return WindowManager::take_accepted();
    }
    std::vector<std::string> pressed;
};

TEST(KeyPresses, AKeyPressesTheFirstOfItsControlsThePersonCouldPress) {
    struct Case {
        int key;
        const char* off;  // disabled ("" none)
        bool hide;        // hidden instead
        const char* pressed;
    };
    const Case cases[] = {
        {key::F10, "", false, "?OK"},         {key::F10, "?OK", false, "?CLOSE"},
        {key::F10, "?GROUP", true, "?CLOSE"}, {key::F10, "?GROUP", false, "?CLOSE"},
        {key::Insert, "", false, "?INSERT"},  {key::AltI, "", false, "?INSERT"},
        {key::AltI, "?INSERT", false, ""},    {key::Insert, "?INSERT", true, ""},
    };
    for (const auto& c : cases) {
        ScriptedSession session;
        SessionScope scope(session);
        Buttons w;
        if (*c.off) (c.hide ? w.window().control(c.off).hidden : w.window().control(c.off).disabled) = true;
        session.on_window("Buttons", [&](WindowDriver& d) {
            d.focus("?NAME").press_key(c.key);
            if (d.is_open()) d.close();
        });
        w.run();
        const std::string first = w.pressed.empty() ? "" : w.pressed.front();
        EXPECT_EQ(first, c.pressed) << c.key << " " << c.off;
        EXPECT_LE(w.pressed.size(), 1u);
    }
}

// Each tab of a sheet has its own Add button, all pressed by Insert.
class TabbedButtons : public WindowManager {
  public:
    TabbedButtons() : WindowManager("TabbedButtons") {
        window_.title = "Tabbed";
        const int sheet = window_.add(K::Sheet, "?SHEET").number();
        for (const char* n : {"1", "2"}) {
            const int tab = window_.add(K::Tab, std::string("?TAB") + n, n, sheet).number();
            window_.add(K::Button, std::string("?INSERT:") + n, "&Add", tab);
        }
        // the later tab's button first: only being in view decides
        press_on_key(key::Insert, "?INSERT:2");
        press_on_key(key::Insert, "?INSERT:1");
    }
    int take_accepted() override {
        if (window_.control(field()).kind() == K::Button) pressed.push_back(window_.control(field()).name());
        return WindowManager::take_accepted();
    }
    std::vector<std::string> pressed;
};

TEST(KeyPresses, InsertPressesTheAddButtonOfTheTabInViewFromTheStart) {
    ScriptedSession session;
    SessionScope scope(session);
    TabbedButtons w;
    session.on_window("TabbedButtons", [](WindowDriver& d) {
        d.press_key(key::Insert);  // no tab chosen yet: the first is in view
        d.choose("?SHEET", "?TAB2").press_key(key::Insert);
        d.close();
    });
    w.run();
    EXPECT_EQ(w.pressed, (std::vector<std::string>{"?INSERT:1", "?INSERT:2"}));
}

// A list whose Insert button is refused by the window: the Insert key is refused the same way.
TEST(KeyPresses, ListKeysPressTheListsButtons) {
    auto table =
        std::make_unique<MemoryTable>("Numbers", std::vector<MemoryTable::Column>{{"NUM:ID", Value(0)}},
                                      std::vector<MemoryTable::Key>{{"NUM:KeyID", "+NUM:ID", true}});
    table->append({Value(1)});
    class Guarded : public WindowManager {
      public:
        explicit Guarded(MemoryTable& t) : WindowManager("Guarded") {
            window_.title = "Guarded";
            window_.add(K::List, "?LIST");
            window_.add(K::Button, "?INSERT");
            window_.add(K::Button, "?CHANGE");
            window_.add(K::Button, "?DELETE");
            list = std::make_unique<BrowseList>(*this, "?LIST", t);
            list->add_fields({{"NUM:ID"}});
            list->add_sort_order(SortOrder::by_key("NUM:KeyID"));
            list->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
            list->set_update_number(1);
            set_update(1, [this] { asked.push_back(global_request()); });
        }
        int take_event() override {
            if (event() == event::Accepted && field() == window_.number("?INSERT")) {
                refused.push_back("?INSERT");
                return Notify;  // the window's own guard, ahead of the list
            }
            return WindowManager::take_event();
        }
        std::unique_ptr<BrowseList> list;
        std::vector<int> asked;
        std::vector<std::string> refused;
    };
    ScriptedSession session;
    SessionScope scope(session);
    Guarded w(*table);
    session.on_window("Guarded", [](WindowDriver& d) {
        d.press_key(key::Insert).press_key(key::Enter);
        d.window().control("?DELETE").disabled = true;
        d.press_key(key::Delete).close();
    });
    w.run();
    EXPECT_EQ(w.refused, std::vector<std::string>{"?INSERT"});
    EXPECT_EQ(w.asked, std::vector<int>{ChangeRecord});
}

// An entry naming a thing (1 and 2 exist), its picker and its button.
int picks = 0;
int pick_answer = 0;  // 0 cancels
int picked_thing = 0;
Value pick_thing(std::span<const Value>) {
    ++picks;
    EXPECT_EQ(global_request(), SelectRecord);
    if (pick_answer) picked_thing = pick_answer;
    global_response() = pick_answer ? RequestCompleted : RequestCancelled;
    return Value(global_response());
}

class Things : public WindowManager {
  public:
    explicit Things(bool by_number) : WindowManager("Things") {
        window_.title = "Things";
        auto& e = window_.add(K::Entry, "?THING");
        e.picture = "@n3";
        e.bind(bind(thing));
        window_.add(K::Button, "?LOOKUP");
        window_.add(K::Entry, "?NOTE");
        Lookup l{.entry = "?THING",
                 .find = [](const Value& v) { return v.as_int() == 1 || v.as_int() == 2; },
                 .picker = by_number ? "" : "PickThing",
                 .picked = [] { return Value(picked_thing); },
                 .number = by_number ? 1 : 0,
                 .button = "?LOOKUP",
                 .position = [this](const Value& v) { positioned.push_back(static_cast<int>(v.as_int())); },
                 .after = [this] { ++afters; }};
        add_lookup(std::move(l));
        set_update(1, [] { (void)pick_thing({}); });
    }
    int thing = 1;
    std::vector<int> positioned;
    int afters = 0;
};

TEST(Lookups, TypedValuesThatNameNoRowOpenThePickerAndTheButtonOpensItOnTheValue) {
    ProcedureTable::instance().add({"PickThing", ProcedureKind::Picker, "", &pick_thing});
    struct Case {
        const char* typed;
        bool required;
        int answer;  // of the picker, 0 cancels
        int picks;
        int value;  // the entry's value after
    };
    const Case cases[] = {
        {"2", false, 0, 0, 2}, {"9", false, 2, 1, 2}, {"9", false, 0, 1, 9},
        {"", false, 0, 0, 0},  {"", true, 1, 1, 1},
    };
    for (bool by_number : {false, true})
        for (const auto& c : cases) {
            picks = 0;
            pick_answer = c.answer;
            ScriptedSession session;
            SessionScope scope(session);
            Things w(by_number);
            w.window().control("?THING").required = c.required;
            session.on_window("Things", [&](WindowDriver& d) { d.type("?THING", c.typed).close(); });
            w.run();
            EXPECT_EQ(picks, c.picks) << c.typed << " " << by_number;
            EXPECT_EQ(w.thing, c.value) << c.typed << " " << by_number;
        }
    // The button and F2 in the entry: the picker opens on the value typed so far.
    picks = 0;
    pick_answer = 2;
    ScriptedSession session;
    SessionScope scope(session);
    Things w(false);
    session.on_window("Things", [](WindowDriver& d) {
        d.press("?LOOKUP");
        EXPECT_EQ(d.text("?THING"), "2");
        d.focus("?THING").press_key(key::F2);
        d.focus("?NOTE").press_key(key::F2);  // not a look-up entry: nothing
        d.close();
    });
    w.run();
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(w.positioned, (std::vector<int>{1, 2}));
    EXPECT_EQ(w.afters, 2);
    ProcedureTable::instance().remove("PickThing");
}

// settled() is told how the value came; choose() stands for the picker.
TEST(Lookups, SettledTellsATypedValueFromAReplacedAndAChosenOne) {
    struct Case {
        const char* typed;  // nullptr: the button
        int answer;         // of the picker, 0 cancels
        std::vector<LookupWay> ways;
    };
    const Case cases[] = {
        {"2", 0, {LookupWay::Kept}},    {"", 0, {LookupWay::Kept}},        {"9", 1, {LookupWay::Replaced}},
        {"9", 0, {LookupWay::Refused}}, {nullptr, 2, {LookupWay::Chosen}}, {nullptr, 0, {}},
    };
    for (const auto& c : cases) {
        ScriptedSession session;
        SessionScope scope(session);
        int opened = 0;
        std::vector<LookupWay> ways;
        class Owned : public WindowManager {
          public:
            Owned() : WindowManager("Owned") {
                window_.title = "Owned";
                window_.add(K::Entry, "?THING").bind(bind(thing));
                window_.add(K::Button, "?LOOKUP");
            }
            int thing = 1;
        } w;
        const int answer = c.answer;
        w.add_lookup({.entry = "?THING",
                      .find = [](const Value& v) { return v.as_int() == 1 || v.as_int() == 2; },
                      .button = "?LOOKUP",
                      .settled = [&ways](LookupWay way) { ways.push_back(way); },
                      .choose = [&opened, answer]() -> std::optional<Value> {
                          ++opened;
                          if (!answer) return std::nullopt;
                          return Value(answer);
                      }});
        session.on_window("Owned", [&c](WindowDriver& d) {
            if (c.typed)
                d.type("?THING", c.typed);
            else
                d.press("?LOOKUP");
            d.close();
        });
        w.run();
        EXPECT_EQ(ways, c.ways) << (c.typed ? c.typed : "button") << " " << c.answer;
        EXPECT_EQ(opened, c.typed && c.ways == std::vector<LookupWay>{LookupWay::Kept} ? 0 : 1);
    }
}

}  // namespace
}  // namespace qal::framework

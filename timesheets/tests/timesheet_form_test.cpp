// The timesheet form's frame: how it opens on a new and an existing timesheet, its tabs and
// controls, the tab it starts on, the tabs' emphasis, the numbered dispatch by tab and the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PROther.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/picture.h"
#include "timesheets/SelectPayPak.h"
#include "timesheets/tests/timesheet_form_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class TimesheetFormTest : public TimesheetFormFixture {};

UpdatePRTimHd& form_of(WindowDriver& w) {
    return dynamic_cast<UpdatePRTimHd&>(w.manager());
}

TEST_F(TimesheetFormTest, AChangeOpensOnTheTimesheetWithItsEmployeeFixed) {
    const int answer = open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Changing a Timesheet in Batch (1) Week 12");
        EXPECT_FALSE(w.enabled("?ENTEREDEMPLOYEE"));
        EXPECT_FALSE(w.enabled("?PRTH:EMPLOYEEID"));
        EXPECT_FALSE(w.enabled("?CALLLOOKUP"));
        EXPECT_FALSE(w.visible("?LOCALEMPLOYEENAME"));
        EXPECT_TRUE(w.visible("?LOCALEMPLOYEENAME:2"));
        EXPECT_EQ(trimmed(w.text("?LOCALEMPLOYEENAME:2")), "Anna Smith");
        EXPECT_EQ(trimmed(w.text("?ENTEREDEMPLOYEE")), "7");
        EXPECT_TRUE(w.enabled("?SHEET1"));
        EXPECT_TRUE(w.enabled("?OK"));
        // eight tabs in order, and the controls each tab holds
        const char* tabs[] = {"&Single Day", "&Weekly",     "&Bi-Weekly", "Sa&lary",
                              "Other &Pay",  "Ded&uctions", "&Notes",     "A&ttachments"};
        for (int t = 1; t <= 8; ++t)
            EXPECT_EQ(w.window().control("?TAB:" + std::to_string(t)).text, tabs[t - 1]);
        for (const char* c : {"?LIST", "?LIST:2", "?LIST:3", "?LIST:4", "?IMAGELIST", "?CHANGEWEEKLY",
                              "?INSERTBIWEEKLY", "?DAY14PREMIUMHOURS", "?DAY7OVTHOURS:2", "?STDEDBUTTON",
                              "?RETRIEVEPAYPAKOTHER", "?DASTAGALL", "?ATTACHMENTCLICKREGION", "?OVERTIMERATE",
                              "?ALLOWOVERTIME:RADIO3", "?GTNONTAX", "?LOC:RECORDCOUNTDISPLAYSINGLE"})
            EXPECT_NE(w.window().find(c), nullptr) << c;
        EXPECT_EQ(w.window().control("?TAB:1").font.weight, 700);  // it has a line
        EXPECT_EQ(w.window().control("?TAB:4").font.weight, 400);
        w.press("?CANCEL");
    });
    EXPECT_EQ(answer, RequestCancelled);
}

TEST_F(TimesheetFormTest, ANewTimesheetOpensChoosingItsEmployee) {
    const int answer = open_form(InsertRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Adding a Timesheet in Batch (1) Week 12");
        EXPECT_FALSE(w.enabled("?SHEET1"));
        EXPECT_FALSE(w.enabled("?OK"));
        EXPECT_FALSE(w.enabled("?INSERT"));
        EXPECT_TRUE(w.enabled("?ENTEREDEMPLOYEE"));
        EXPECT_EQ(PRTH.TimesheetID, kTimesheet + 1);
        EXPECT_EQ(PRTH.ENDDATE, kPeriodEnd);
        EXPECT_EQ(PRTH.TYPE.clip(), "T");
        EXPECT_EQ(PRTH.BatchID.clip(), "1");
        w.press("?CANCEL");
    });
    EXPECT_EQ(answer, RequestCancelled);
    EXPECT_FALSE(header(kTimesheet + 1));
}

TEST_F(TimesheetFormTest, ANewTimesheetStartsOnTheBatchsDefaultTab) {
    struct Case {
        const char* type;
        int tab;
    };
    for (const Case c :
         {Case{"W", WeeklyTab}, Case{"B", BiWeeklyTab}, Case{"S", SalaryTab}, Case{"O", OtherPayTab},
          Case{"E", DeductionsTab}, Case{"D", SingleDayTab}, Case{"X", SingleDayTab}}) {
        (void)batch(1);
        PRB.DEFAULTTIMESHEETTYPE = c.type;
        ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
        open_form(InsertRecord, [&](WindowDriver& w) {
            EXPECT_EQ(form_of(w).tab_shown(), c.tab) << c.type;
            const bool grid = c.tab == WeeklyTab || c.tab == BiWeeklyTab;
            EXPECT_EQ(w.window().control("?LIST").hidden, grid) << c.type;
            w.press("?CANCEL");
        });
    }
}

TEST_F(TimesheetFormTest, TabsWithLinesAreBold) {
    add_hours(kTimesheet, kPeriodEnd - 10, "2");  // counts for the bi-weekly grid only
    add_hours(kTimesheet, kPeriodEnd + 1, "3");   // after the period: single day only
    auto& det = Access_PRTimDet();
    det.Set();
    // the first line (on the period end) counts for the weekly grid too: take it out
    while (det.Next() == data::Level::Benign) {
        if (PRTD.Date == kPeriodEnd) {
            ASSERT_EQ(det.TryDelete(), data::Level::Benign);
        }
    }
    NOTE = NotesRecord{};
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = std::to_string(kTimesheet);
    ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = std::to_string(kTimesheet);
    ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
    open_form(ChangeRecord, [](WindowDriver& w) {
        const auto weight = [&](int tab) {
            return w.window().control("?TAB:" + std::to_string(tab)).font.weight;
        };
        EXPECT_EQ(weight(SingleDayTab), 700);
        EXPECT_EQ(weight(WeeklyTab), 400);
        EXPECT_EQ(weight(BiWeeklyTab), 700);
        EXPECT_EQ(weight(NotesTab), 700);
        EXPECT_EQ(weight(AttachmentsTab), 400);
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormTest, TheDispatchFollowsTheTabShown) {
    form_answers()["UpdatePRTimDetSalary"] = [](int) { return static_cast<int>(RequestCompleted); };
    open_form(ChangeRecord, [](WindowDriver& w) {
        auto& form = form_of(w);
        w.choose("?SHEET1", WeeklyTab);
        global_response() = 7;
        EXPECT_EQ(form.run(2, InsertRecord), 7);  // nothing on the grids: the previous answer
        w.choose("?SHEET1", SalaryTab);
        EXPECT_EQ(form.run(2, InsertRecord), RequestCompleted);
        w.press("?CANCEL");
    });
    ASSERT_FALSE(calls().empty());
    EXPECT_EQ(calls()[0].procedure, "UpdatePRTimDetSalary");
    EXPECT_EQ(calls()[0].request, InsertRecord);
}

TEST_F(TimesheetFormTest, RecordCountsShowOnlyWithTheListAndTheSetting) {
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?SHEET1", WeeklyTab);
        EXPECT_TRUE(w.window().control("?LIST").hidden);
        w.choose("?SHEET1", SingleDayTab);
        EXPECT_FALSE(w.window().control("?LIST").hidden);
        EXPECT_FALSE(w.window().control("?INSERT").hidden);
        EXPECT_TRUE(w.window().control("?LOC:RECORDCOUNTDISPLAYSINGLE").hidden);
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormTest, WithoutTheWageRateRightNoMoneyShows) {
    add_user("ADM", false);
    open_form(ChangeRecord, [](WindowDriver& w) {
        for (const char* c : {"?GTGROSSPAY", "?GTDEDUCTIONS", "?GTNONTAX", "?TOTALREGEARNINGS",
                              "?DISTRIBUTESALARYDAILY", "?DISTRIBUTESALARYSALARY"})
            EXPECT_TRUE(w.window().control(c).hidden) << c;
        EXPECT_FALSE(w.window().control("?GTREGHOURS").hidden);
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormTest, APieceworkEmployeeGetsUnitsAndNoSalaryTab) {
    PRE.EmployeeID = kEmployee;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.PayType = "Piecework";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.window().control("?TOTALREGULARPROMPT").text, "Total Units:");
        EXPECT_EQ(w.window().control("?REGULARHOURSPROMPT").text, "Piecework Units:");
        EXPECT_TRUE(w.window().control("?GTOVTHOURS").hidden);
        EXPECT_TRUE(w.window().control("?DAY3OVTHOURS:2").hidden);
        EXPECT_FALSE(w.window().control("?DAY3OVTHOURS").hidden);  // the bi-weekly grid keeps its rows
        EXPECT_TRUE(w.window().control("?TAB:4").disabled);
        EXPECT_EQ(PRTH.PIECEWORK, 1);
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormTest, KeysPressTheButtonsOfTheTabShown) {
    form_answers()["UPDATENOTES"] = [](int) { return static_cast<int>(RequestCancelled); };
    open_form(ChangeRecord, [](WindowDriver& w) {
        auto& form = form_of(w);
        w.choose("?SHEET1", NotesTab);
        // the notes part presses its form through the dispatch; the key posts to ?INSERTNOTE
        form.post(event::AlertKey, 0, key::Insert);
        form.pump();
        EXPECT_EQ(form.current().event, event::Accepted);
        EXPECT_EQ(form.current().field, w.window().number("?INSERTNOTE"));
        w.press_key(key::Esc);
    });
}

TEST_F(TimesheetFormTest, TheGridsOpenTheirRowOnADoubleClickAndOfferAMenu) {
    open_form(ChangeRecord, [this](WindowDriver& w) {
        auto& form = form_of(w);
        w.choose("?SHEET1", WeeklyTab);
        session.next_window("UpdatePRTempQ", [](WindowDriver& line) { line.press("?CANCEL"); });
        w.double_click("?LIST:2", 1);
        EXPECT_EQ(form.current().field, w.window().number("?CHANGEWEEKLY"));
        session.next_popup("?DELETEWEEKLY");
        session.expect_message("Confirm Delete", "&No");
        w.right_click("?LIST:2", 1);
        EXPECT_EQ(form.current().field, w.window().number("?DELETEWEEKLY"));
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormTest, ImportantNotesPopUpAndStopOrDelete) {
    const auto add_note = [](const char* flags, const char* heading, const char* text) {
        ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
        NOTE.Filename = "PREmp";
        NOTE.EntityID = std::to_string(kEmployee);
        NOTE.HEADING = heading;
        NOTE.NOTE = text;
        NOTE.REMINDFLAGS = flags;
        NOTE.REMINDTYPE = 1;
        ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
    };
    add_note("B", "First", "not shown");
    add_note("BA", "Second", "shown and stopped");
    add_note("A", "Third", "shown and deleted");
    session.expect_message("Second|shown and stopped", "&Stop");
    session.expect_message("Third|shown and deleted", "&Delete");
    session.expect_message("Are you sure you want to delete this employee note?", "&Yes");
    open_form(ChangeRecord, [](WindowDriver& w) { w.press("?CANCEL"); });
    std::vector<std::string> left;
    auto& notes = Access_Notes();
    notes.Set();
    while (notes.Next() == data::Level::Benign)
        left.push_back(NOTE.HEADING.clip() + ":" + NOTE.REMINDFLAGS.clip() + ":" +
                       std::to_string(NOTE.REMINDTYPE));
    EXPECT_EQ(left, (std::vector<std::string>{"First:B:1", "Second:B:1"}));
}

TEST_F(TimesheetFormTest, ANewTimesheetAsksForThePeriodWhenNoneIsSet) {
    PayPeriodEndDate = 0;
    form_answers()["SetPayPeriod"] = [](int) {
        PayPeriodEndDate = kPeriodEnd + 7;
        return static_cast<int>(RequestCompleted);
    };
    open_form(InsertRecord, [](WindowDriver& w) {
        EXPECT_EQ(PRTH.ENDDATE, kPeriodEnd + 7);
        w.press("?CANCEL");
    });
    EXPECT_EQ(called().front(), "SetPayPeriod");
    // the next new timesheet takes the same period without asking
    calls().clear();
    open_form(InsertRecord, [](WindowDriver& w) { w.press("?CANCEL"); });
    const auto names = called();
    EXPECT_EQ(std::find(names.begin(), names.end(), "SetPayPeriod"), names.end());
}

// The form's overtime choice is what its weekly line window offers.
TEST_F(TimesheetFormTest, TheWeeklyLineOffersTheHoursTheBatchAllows) {
    for (const std::uint8_t allowed : {std::uint8_t{0}, std::uint8_t{1}}) {
        (void)batch(1);
        PRB.ALLOWOVERTIME = allowed;
        ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
        bool offered = !allowed;
        session.next_window("UpdatePRTempQ", [&](WindowDriver& line) {
            offered = line.visible("?QOVTHOURS1") && line.enabled("?QOVTHOURS1");
            line.press("?CANCEL");
        });
        open_form(ChangeRecord, [](WindowDriver& w) {
            w.choose("?SHEET1", WeeklyTab).press("?INSERTWEEKLY");
            w.press("?CANCEL");
        });
        EXPECT_EQ(offered, allowed == 1) << int(allowed);
    }
}

TEST_F(TimesheetFormTest, TheLineWindowsOfferTheOvertimeRowsTheFormAllows) {
    PRB.BatchID = 1;
    ASSERT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), data::Level::Benign);
    PRB.ALLOWOVERTIME = 1;
    ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
    for (const bool overtime : {false, true}) {
        open_form(ChangeRecord, [this, overtime](WindowDriver& w) {
            w.choose("?SHEET1", WeeklyTab);
            w.press(overtime ? "?ALLOWOVERTIME:RADIO2" : "?ALLOWOVERTIME:RADIO1");
            session.next_window("UpdatePRTempQ", [overtime](WindowDriver& line) {
                EXPECT_EQ(line.enabled("?QOVTHOURS6"), overtime);
                line.press("?CANCEL");
            });
            w.press("?INSERTWEEKLY");
            session.next_window("UpdatePRTempQ14", [overtime](WindowDriver& line) {
                EXPECT_EQ(line.enabled("?QOVTHOURS13"), overtime);
                line.press("?CANCEL");
            });
            w.choose("?SHEET1", BiWeeklyTab).press("?INSERTBIWEEKLY");
            w.press("?CANCEL");
        });
    }
}

TEST_F(TimesheetFormTest, OvertimeOnTheLinesOpensTheOvertimeEntry) {
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(TimesheetModule().ALLOWOVERTIME, 0);
        EXPECT_FALSE(w.enabled("?ALLOWOVERTIME:RADIO2"));
        w.press("?CANCEL");
    });
    auto& det = Access_PRTimDet();
    det.Set();
    ASSERT_EQ(det.Next(), data::Level::Benign);
    PRTD.OVTHOURS = Decimal(2);
    ASSERT_EQ(det.TryUpdate(), data::Level::Benign);
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(TimesheetModule().ALLOWOVERTIME, 1);
        EXPECT_TRUE(w.enabled("?ALLOWOVERTIME:RADIO2"));
        EXPECT_FALSE(w.enabled("?ALLOWOVERTIME:RADIO3"));  // premium time is not tracked
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormTest, SeveralNamesMatchingLetThePersonChooseFromTheList) {
    add_employee(8, "Jones", "Bob");
    add_employee(9, "Jones", "Carl");
    for (const auto& [id, name] : {std::pair{8u, "Bob Jones"}, std::pair{9u, "Carl Jones"}}) {
        EmployeeNameList.buffer() = EmployeeNameRow{};
        EmployeeNameList.buffer().EmployeeID = id;
        EmployeeNameList.buffer().FullName = name;
        EmployeeNameList.add();
    }
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "jones");
        EXPECT_EQ(PRTH.EmployeeID, 8u);  // the first for now
        EXPECT_EQ(w.window().focus(), w.window().number("?LOCALEMPLOYEENAME"));
        EXPECT_FALSE(w.enabled("?OK"));
        w.choose("?LOCALEMPLOYEENAME", "Carl Jones");
        EXPECT_EQ(PRTH.EmployeeID, 9u);
        EXPECT_TRUE(w.enabled("?OK"));
        EXPECT_EQ(trimmed(w.text("?LOCALEMPLOYEENAME:2")), "Carl Jones");
        w.press("?CANCEL");
    });
}

// An employee with a default pay package gets it offered at once; the tab shown follows what the
// package wrote (its result, not the window's response).
TEST_F(TimesheetFormTest, TheDefaultPayPackageDecidesTheTabShown) {
    add_employee(8, "Jones", "Bob");
    PRE.EmployeeID = 8;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.DEFAULTPAYPAK = 4;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    form_answers()["SelectPayPak"] = [](int) {
        PayPackage().Result = 2;  // other pay only
        return static_cast<int>(RequestCompleted);
    };
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?ENTEREDEMPLOYEE", "8");
        EXPECT_EQ(form_of(w).tab_shown(), OtherPayTab);
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormTest, NotesAreTaggedOneAtATimeOrAllAtOnce) {
    for (int n = 0; n < 5; ++n) {
        ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
        NOTE.Filename = "PRTimHd";
        NOTE.EntityID = std::to_string(kTimesheet);
        ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
    }
    open_form(ChangeRecord, [](WindowDriver& w) {
        auto& form = form_of(w);
        w.window().control("?LIST:4").choice = 3;
        form.TagNote();
        EXPECT_EQ(TAGQUE2.records(), 1u);
        EXPECT_EQ(form.TagStr, "*");
        form.TagNote();
        EXPECT_EQ(TAGQUE2.records(), 0u);
        EXPECT_EQ(form.TagStr, "");
        form.TagAllNotes();
        EXPECT_EQ(TAGQUE2.records(), 5u);
        form.UntagAllNotes();
        EXPECT_EQ(TAGQUE2.records(), 0u);
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormTest, AnAttachmentPreviewShowsItsTypesIconOrThePicture) {
    for (const auto& [type, caption] : {std::pair{"XLS", "a"}, std::pair{"XL", "b"}}) {
        ASSERT_EQ(Access_Images().PrimeRecord(), data::Level::Benign);
        IMG.Type = "PRTimHd";
        IMG.NUMERICID = kTimesheet;
        IMG.CAPTION = caption;
        IMG.IMAGETYPE = type;
        ASSERT_EQ(Access_Images().TryInsert(), data::Level::Benign);
    }
    open_form(ChangeRecord, [](WindowDriver& w) {
        auto& form = form_of(w);
        EXPECT_EQ(w.window().control("?TAB:8").font.weight, 700);
        w.window().control("?IMAGELIST").choice = 2;
        form.ShowAttachmentPreview();
        EXPECT_EQ(w.window().control("?IMAGE").text, "~xldoc.png");
        EXPECT_FALSE(w.window().control("?IMAGE").hidden);
        EXPECT_FALSE(w.window().control("?ATTACHMENTCLICKREGION").hidden);
        w.window().control("?IMAGELIST").choice = 1;  // "XLS" is no spreadsheet icon: a picture
        form.ShowAttachmentPreview();
        EXPECT_EQ(w.window().control("?IMAGE").text, "~nophoto.gif");
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormTest, APictureIsFittedIntoTheFrameAndCentred) {
    open_form(ChangeRecord, [](WindowDriver& w) {
        auto& form = form_of(w);
        w.window().at.h = 300;  // room for the frame's own height
        GLO.IMAGEX = 10;
        GLO.IMAGEY = 20;
        GLO.IMAGEWIDTH = 300;
        GLO.IMAGEHEIGHT = 300;
        form.FitAttachmentImage(400, 200);
        const auto at = w.window().control("?IMAGE").at;
        EXPECT_EQ(at.w, 300);
        EXPECT_EQ(at.h, 150);
        EXPECT_EQ(at.x, 10);
        EXPECT_EQ(at.y, 20 + 75);
        form.FitAttachmentImage(100, 50);
        const auto small = w.window().control("?IMAGE").at;
        EXPECT_EQ(small.w, 100);
        EXPECT_EQ(small.x, 10 + 150 - 50);
        EXPECT_EQ(small.y, 20 + 150 - 25);
        w.press("?CANCEL");
    });
}

TEST_F(TimesheetFormTest, AHeaderThatLostItsEmployeeTakesItFromItsLines) {
    (void)header(kTimesheet);
    PRTH.EmployeeID = 0;
    ASSERT_EQ(Access_PRTimHd().TryUpdate(), data::Level::Benign);
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(trimmed(w.text("?ENTEREDEMPLOYEE")), "7");
        EXPECT_FALSE(w.enabled("?ENTEREDEMPLOYEE"));
        w.press("?CANCEL");
    });
    EXPECT_EQ(header(kTimesheet)->EmployeeID, kEmployee);
}

TEST_F(TimesheetFormTest, AReadOnlyUserCanNeitherSilenceNorDeleteAnImportantNote) {
    ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
    NOTE.Filename = "PREmp";
    NOTE.EntityID = std::to_string(kEmployee);
    NOTE.HEADING = "Heads up";
    NOTE.REMINDFLAGS = "A";
    ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
    PRREADONLY = 1;
    session.expect_message("Heads up", "&Stop");
    session.expect_message("has read only privileges", 1u);
    open_form(ChangeRecord, [](WindowDriver& w) { w.press("?CANCEL"); });
    auto& notes = Access_Notes();
    notes.Set();
    ASSERT_EQ(notes.Next(), data::Level::Benign);
    EXPECT_EQ(NOTE.REMINDFLAGS.clip(), "A");
}

TEST_F(TimesheetFormTest, TheWithholdingAdjustmentOtherPayIsMadeAfreshByItsLineForm) {
    for (const char* description : {"Bonus", "Social Security Withholding Adjustment"}) {
        ASSERT_EQ(Access_PROther().PrimeRecord(), data::Level::Benign);
        PRO.Description = description;
        ASSERT_EQ(Access_PROther().TryInsert(), data::Level::Benign);
    }
    open_form(ChangeRecord, [](WindowDriver& w) { w.press("?CANCEL"); });
    std::vector<std::string> left;
    auto& other = Access_PROther();
    other.Set();
    while (other.Next() == data::Level::Benign) left.push_back(PRO.Description.clip());
    EXPECT_EQ(left, std::vector<std::string>{"Bonus"});
}

TEST(TimesheetNoteText, ABreakFollowsEachStretchOfFiftyCharacters) {
    std::string text(120, 'x');
    text[51] = ' ';
    text[103] = ' ';
    const std::string wrapped = UpdatePRTimHd::WrapNoteText(text);
    EXPECT_EQ(wrapped[51], '|');
    EXPECT_EQ(wrapped[103], '|');
    EXPECT_EQ(UpdatePRTimHd::WrapNoteText(std::string(120, 'y')), std::string(120, 'y'));
}

// The single-day list's step locator seeks a line's date as the list shows it (" 9/25/19"), under
// both of the batch's detail orders; under the distribution order the lines stand by account.
TEST_F(TimesheetFormTest, TheSingleDayListsStepLocatorSeeksTheDateUnderEitherDetailOrder) {
    const auto account = [](std::uint32_t id, const char* gl) {
        PRTD.DetailID = id;
        ASSERT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
        PRTD.GLAccount = gl;
        ASSERT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
    };
    // the fixture's line of the period end (January) has no account; a September and a January line
    account(add_hours(kTimesheet, kPeriodEnd - 120, "4"), "5000");
    account(add_hours(kTimesheet, kPeriodEnd - 6, "2"), "4000");
    const std::string september = clip(left_justify(format_date(kPeriodEnd - 120, "@d1")));
    const std::string january = clip(left_justify(format_date(kPeriodEnd - 6, "@d1")));
    const std::string end = clip(left_justify(format_date(kPeriodEnd, "@d1")));
    ASSERT_EQ(september.front(), '9');
    ASSERT_EQ(january.front(), '1');
    for (std::uint8_t sort_by : {0, 1}) {
        PRB.BatchID = 1;
        ASSERT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), data::Level::Benign);
        PRB.SORTBY = sort_by;
        ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
        open_form(ChangeRecord, [&](WindowDriver& w) {
            w.choose("?SHEET1", "?TAB:1");
            ASSERT_EQ(w.rows("?LIST"), 3);
            const auto date = [&w](int row) { return clip(left_justify(w.cell("?LIST", row, 2))); };
            // by date, or by account: none, 4000, 5000
            const std::vector<std::string> shown =
                sort_by == 0 ? std::vector{september, january, end} : std::vector{end, january, september};
            for (int r = 1; r <= 3; ++r)
                EXPECT_EQ(date(r), shown[static_cast<std::size_t>(r - 1)]) << sort_by;
            w.select_row("?LIST", 1);
            w.focus("?LIST").press_key('9');
            EXPECT_EQ(date(w.selected_row("?LIST")), september) << sort_by;
            // the next January line after it, round to the top
            w.press_key('1');
            const int january_row = w.selected_row("?LIST");
            EXPECT_EQ(date(january_row).front(), '1') << sort_by;
            EXPECT_EQ(january_row, sort_by == 0 ? 2 : 1);
            w.press_key('5');  // no date begins with it: the highlight stays
            EXPECT_EQ(w.selected_row("?LIST"), january_row);
            w.press("?CANCEL");
        });
    }
}

// The frame's toolbar acts on the list of the tab in front: the single-day list (2), the notes (3)
// or the attachments (4).
TEST_F(TimesheetFormTest, TheToolbarActsOnTheListOfTheTabInFront) {
    for (int n = 0; n < 3; ++n) {
        ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
        NOTE.Filename = "PRTimHd";
        NOTE.EntityID = std::to_string(kTimesheet);
        ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
    }
    open_form(ChangeRecord, [](WindowDriver& w) {
        auto* toolbar = form_of(w).toolbar;
        ASSERT_NE(toolbar, nullptr);
        struct Case {
            const char* tab;
            int number;
        };
        for (const Case& c : {Case{"?TAB:7", 3}, Case{"?TAB:8", 4}, Case{"?TAB:1", 2}, Case{"?TAB:6", 2}}) {
            w.choose("?SHEET1", c.tab);
            EXPECT_EQ(toolbar->target_number(), c.number) << c.tab;
        }
        w.choose("?SHEET1", "?TAB:7");
        w.select_row("?LIST:4", 1);
        toolbar->act(w.manager(), framework::ToolbarAction::Down);
        EXPECT_EQ(w.selected_row("?LIST:4"), 2);
        toolbar->act(w.manager(), framework::ToolbarAction::Bottom);
        EXPECT_EQ(w.selected_row("?LIST:4"), 3);
        w.press("?CANCEL");
    });
}

}  // namespace
}  // namespace qal::timesheets::testing

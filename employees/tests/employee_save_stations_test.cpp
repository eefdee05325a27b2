// Two stations: a clerk's employee save that meets another station's posting waits for it (Cancel
// leaves the form as typed), and is then saved over the year-to-date figures the posting wrote.
#include <atomic>
#include <thread>

#include "employees/tests/employee_form_fixture.h"
#include "platform/data/database.h"
#include "platform/data/holder_wait.h"
#include "platform/data/lock_holder.h"
#include "platform/data/transaction.h"
#include "platform/framework/holder_wait_window.h"

namespace qal::employees::testing {
namespace {

using namespace qal::framework;

constexpr const char* kPostingHolder =
    "Dana Park (ADM) is posting timesheets; try again when the posting has finished";

class EmployeeSaveStationsTest : public EmpFormFixture {
  protected:
    EmployeeSaveStationsTest() { add_user(); }
    ~EmployeeSaveStationsTest() override {
        let_go_ = true;
        if (posting_.joinable()) posting_.join();
    }
    // Another station's posting: it pays employee 7 (the year-to-date figures of its row) and
    // holds the company until let go.
    void start_posting() {
        posting_ = std::thread([this] {
            {
                ScriptedMessages messages;
                SessionScope scope(messages);
                const data::LockHolderText holder(kPostingHolder);
                data::UnitOfWork post(data::UnitOfWork::Quiet{}, {&Access_PREmp()}, 0);
                if (post && fetch_employee(7)) {
                    PRE.dYTDFedGross = Decimal::parse("1234567.89").value();
                    holding_ = Access_PREmp().TryUpdate() == data::Level::Benign;
                }
                started_ = true;
                while (!let_go_) std::this_thread::yield();
                if (post) (void)post.Commit();
            }
            data::close_thread_connection();
        });
        while (!started_) std::this_thread::yield();
    }
    std::atomic<bool> started_{false}, holding_{false}, let_go_{false};
    std::thread posting_;
};

TEST_F(EmployeeSaveStationsTest, ASaveWaitsForThePostingAndKeepsWhatWasTyped) {
    store_employee(7, "Ann", "Lee");
    ASSERT_TRUE(fetch_employee(7));
    HolderWaitWindow view;
    const data::HolderWaitScope waiting(&view);
    std::vector<std::string> shown;
    bool cancelled = false;
    session.on_process("HolderWait", [&](WindowDriver& d, int) {
        if (!cancelled) {
            shown.push_back(d.text("?STATUS"));
            cancelled = true;
            d.press("?CANCEL");  // the clerk stops waiting
        } else if (!let_go_) {
            shown.push_back(d.text("?STATUS"));
            let_go_ = true;  // the posting ends while the clerk waits
        }
    });
    const int answer = open_form(ChangeRecord, [&](WindowDriver& w) {
        w.type("?PRE:EMAIL", "ann.lee@example.com");
        start_posting();
        ASSERT_TRUE(holding_);
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(w.text("?PRE:EMAIL"), "ann.lee@example.com");
        w.press("?OK");
    });
    EXPECT_EQ(answer, RequestCompleted);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Waiting for Dana Park (ADM), who is posting timesheets ...",
                                        "Waiting for Dana Park (ADM), who is posting timesheets ..."}));
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.Email.clip(), "ann.lee@example.com");
    EXPECT_EQ(PRE.dYTDFedGross.to_string(2), "1234567.89");  // the posting's figure stays
    for (const auto& m : session.message_transcript()) ADD_FAILURE() << m;
}

}  // namespace
}  // namespace qal::employees::testing

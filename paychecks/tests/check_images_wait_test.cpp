// A check run that ends while another station's posting holds the company: the run's stored
// check and voucher PDFs wait for the posting, the wait named, and are all written after it.
#include <future>
#include <set>
#include <thread>

#include "paychecks/distribution/AttachPaycheckPDFs.h"
#include "paychecks/tests/paycheck_fixture.h"
#include "platform/data/holder_wait.h"
#include "platform/data/lock_holder.h"
#include "platform/data/records/Images.h"
#include "platform/data/transaction.h"

namespace qal::paychecks::testing {
namespace {

// Another station's posting: it takes the company's lock, naming itself, and gives it back when
// told.
class PostingStation {
  public:
    PostingStation() {
        thread_ = std::thread([this] {
            ScriptedMessages messages;
            SessionScope scope(messages);
            {
                const data::LockHolderText holder(
                    "Dana Park (DPK) is posting timesheets; try again when the posting has finished");
                data::UnitOfWork posting(data::UnitOfWork::Quiet{}, {&Access_PRTrans()}, 5);
                holding_.set_value(posting.active());
                done_.get_future().wait();
                (void)posting.Commit();
            }
            data::close_thread_connection();
        });
    }
    ~PostingStation() {
        finish();
        thread_.join();
    }
    bool holding() { return holding_future_.get(); }
    void finish() {
        if (!finished_) done_.set_value();
        finished_ = true;
    }

  private:
    std::promise<bool> holding_;
    std::future<bool> holding_future_ = holding_.get_future();
    std::promise<void> done_;
    bool finished_ = false;
    std::thread thread_;
};

PostingStation* g_posting = nullptr;

// The clerk at the check run, told whom the run waits for: the posting ends while it is shown.
class WaitSeen final : public data::HolderWaitView {
  public:
    bool wait(const std::string& text, const std::function<std::optional<std::string>()>& step) override {
        shown.push_back(text);
        if (g_posting) g_posting->finish();
        while (step()) {
        }
        return true;
    }
    std::vector<std::string> shown;
};

WaitSeen* g_view = nullptr;

// The run's attachment, once the checks are posted, begun while the other station posts.
Value attach_while_posting(std::span<const Value>) {
    PostingStation posting;
    EXPECT_TRUE(posting.holding());
    g_posting = &posting;
    const data::HolderWaitScope view(g_view);
    const Value answer(RunAttachPaycheckPDFs());
    g_posting = nullptr;
    return answer;
}

class CheckImagesWaitTest : public PaycheckFixture, public ::testing::WithParamInterface<bool> {
  protected:
    CheckImagesWaitTest()
        : PaycheckFixture({.postgres_url = GetParam() ? qal::testing::test_server_url() : std::string()}) {}
    void SetUp() override {
        if (GetParam() && qal::testing::test_server_url().empty())
            GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to test against";
        add_employee(1, "Ann Able");
        add_employee(2, "Bob Baker");
        set_direct_deposit(2, "bob@example.com");
        post_payroll({1, 2});
        auto& table = ProcedureTable::instance();
        table.remove(kAttach);
        table.add({kAttach, ProcedureKind::Window, "", &attach_while_posting});
        g_view = &view_;
    }
    void TearDown() override {
        g_view = nullptr;
        PaycheckFixture::TearDown();
    }
    WaitSeen view_;
};

TEST_P(CheckImagesWaitTest, TheRunsStoredPdfsWaitForAPostingAndAreAllWritten) {
    deposit_account();
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.next_window("DDepPaperWindow",
                        [](WindowDriver& w) { w.type("?VOUCHERNUMBER", "300").press("?CONTINUE"); });
    session.expect_message("Did all checks print properly?", std::string("&Yes"));
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", "06/20/2024").press("?PRINT"); });
    (void)open("PaycheckOptions");
    ASSERT_FALSE(view_.shown.empty());
    EXPECT_EQ(view_.shown.front(), "Waiting for Dana Park (DPK), who is posting timesheets ...");
    std::set<std::string> captions;
    auto& f = Access_Images();
    f.Set(IMG_KEYRECORDID);
    while (f.Next() == Level::Benign) captions.insert(IMG.CAPTION.clip());
    EXPECT_EQ(captions, (std::set<std::string>{"Check #5001, Employee (1) Ann Able",
                                               "Voucher #DD300, Employee (2) Bob Baker"}));
    EXPECT_EQ(session.message_transcript().size(), 1u);  // the question alone: no failure told
}

INSTANTIATE_TEST_SUITE_P(Backends, CheckImagesWaitTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "PostgreSQL" : "SQLite";
                         });

}  // namespace
}  // namespace qal::paychecks::testing

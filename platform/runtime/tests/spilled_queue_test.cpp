#include "platform/runtime/spilled_queue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

namespace qal {

namespace {

struct Line {
    std::string text;
};

}  // namespace

template <>
struct SpillCodec<Line> {
    static void encode(const Line& l, SpillWriter& out) { out.text(l.text); }
    static Line decode(SpillReader& in) { return {std::string(in.text())}; }
};

namespace {

std::string text_of(std::size_t i) {
    return "row " + std::to_string(i) + std::string(i % 7, '\t');
}

// TMPDIR points at a fresh folder, so the spill file is made in this test's own.
class SpilledQueueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* was = std::getenv("TMPDIR")) old_tmpdir_ = was;
        ::setenv("TMPDIR", dir.path().c_str(), 1);
    }
    void TearDown() override {
        if (old_tmpdir_)
            ::setenv("TMPDIR", old_tmpdir_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    static void fill(SpilledQueue<Line>& q, std::size_t n) {
        for (std::size_t i = 1; i <= n; ++i) {
            q.buffer().text = text_of(i);
            q.add();
        }
    }

    testing::TempFolder dir;

  private:
    std::optional<std::string> old_tmpdir_;
};

TEST_F(SpilledQueueTest, RowsComeBackByPositionAndInOrderAcrossBatches) {
    SpilledQueue<Line> q(1024);  // most batches on disk
    const std::size_t n = 5 * SpilledQueue<Line>::kBatch + 17;
    fill(q, n);
    ASSERT_EQ(q.records(), n);
    EXPECT_EQ(q.pointer(), n);
    EXPECT_EQ(q.buffer().text, text_of(n));
    std::size_t i = 0;
    for (const Line& l : q) ASSERT_EQ(l.text, text_of(++i));
    EXPECT_EQ(i, n);
    for (std::size_t p :
         {n, std::size_t{1}, SpilledQueue<Line>::kBatch, SpilledQueue<Line>::kBatch + 1, std::size_t{3}})
        EXPECT_EQ(q.at(p).text, text_of(p));
    ASSERT_TRUE(q.get(300));
    EXPECT_EQ(q.pointer(), 300u);
    EXPECT_EQ(q.buffer().text, text_of(300));
}

TEST_F(SpilledQueueTest, OutOfRangeIsNotFound) {
    SpilledQueue<Line> q;
    q.buffer().text = "kept";
    EXPECT_FALSE(q.get(1));
    EXPECT_THROW((void)q.at(1), std::out_of_range);
    fill(q, 3);
    EXPECT_FALSE(q.get(0));
    EXPECT_FALSE(q.get(4));
    EXPECT_EQ(q.buffer().text, text_of(3));
    EXPECT_EQ(q.pointer(), 3u);
}

TEST_F(SpilledQueueTest, FreeEmptiesTheRowsAndKeepsTheBuffer) {
    SpilledQueue<Line> q(1024);
    fill(q, 600);
    q.free();
    EXPECT_EQ(q.records(), 0u);
    EXPECT_EQ(q.pointer(), 0u);
    EXPECT_EQ(q.begin(), q.end());
    EXPECT_EQ(q.buffer().text, text_of(600));
    q.add(Line{"again"});
    ASSERT_EQ(q.records(), 1u);
    EXPECT_EQ(q.at(1).text, "again");
}

TEST_F(SpilledQueueTest, AdoptedRowsAreLeftAsAddingEachWouldLeaveThem) {
    SpilledQueue<Line> run(1024), handed;
    fill(handed, 2);
    fill(run, 2 * SpilledQueue<Line>::kBatch);  // the last batch full, none being filled
    handed.adopt(std::move(run));
    EXPECT_EQ(run.records(), 0u);
    ASSERT_EQ(handed.records(), 2 * SpilledQueue<Line>::kBatch);
    EXPECT_EQ(handed.pointer(), handed.records());
    EXPECT_EQ(handed.buffer().text, text_of(handed.records()));
    std::size_t i = 0;
    for (const Line& l : handed) ASSERT_EQ(l.text, text_of(++i));

    // No rows: the buffer stays as it was.
    SpilledQueue<Line> none;
    handed.adopt(std::move(none));
    EXPECT_EQ(handed.records(), 0u);
    EXPECT_EQ(handed.pointer(), 0u);
    EXPECT_EQ(handed.buffer().text, text_of(2 * SpilledQueue<Line>::kBatch));
}

}  // namespace
}  // namespace qal

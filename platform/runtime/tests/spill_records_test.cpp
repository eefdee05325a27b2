#include "platform/runtime/spill_records.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/files.h"
#include "testing/temp_folder.h"

namespace qal {

namespace {

// A record as a W-2 run keeps many of: mostly blank fixed-width text.
struct Slip {
    std::uint32_t id = 0;
    std::array<char, 200> name{};
    std::int64_t cents = 0;
    std::array<char, 300> note{};
};

// A row that is not trivially copyable.
using Row = std::vector<std::string>;

}  // namespace

template <>
struct SpillCodec<Row> {
    static void encode(const Row& r, SpillWriter& out) {
        out.unsigned_number(r.size());
        for (const std::string& s : r) out.text(s);
    }
    static Row decode(SpillReader& in) {
        Row r(static_cast<std::size_t>(in.unsigned_number()));
        for (std::string& s : r) s = in.text();
        return r;
    }
};

namespace {

namespace fs = std::filesystem;

Slip slip(std::uint32_t i) {
    Slip s;
    s.id = i;
    s.name.fill(' ');
    const std::string n = "Employee " + std::to_string(i);
    n.copy(s.name.data(), n.size());
    s.cents = static_cast<std::int64_t>(i) * 1234 - 50'000;
    s.note.fill(static_cast<char>('a' + i % 26));
    return s;
}

bool same(const Slip& a, const Slip& b) {
    return a.id == b.id && a.name == b.name && a.cents == b.cents && a.note == b.note;
}

// TMPDIR points at a fresh folder, so the private work folder is this test's own.
class SpillRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* was = std::getenv("TMPDIR")) old_tmpdir_ = was;
        ::setenv("TMPDIR", dir.path().c_str(), 1);
        work_ = private_folder("payroll-work");
        ASSERT_FALSE(work_.empty());
    }
    void TearDown() override {
        if (old_tmpdir_)
            ::setenv("TMPDIR", old_tmpdir_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    std::size_t names_in_work_folder() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(work_)) ++n;
        return n;
    }

    testing::TempFolder dir;
    std::string work_;

  private:
    std::optional<std::string> old_tmpdir_;
};

TEST_F(SpillRecordsTest, RecordsComeBackAsStoredByIndexAndInOrder) {
    SpilledRecords<Slip> slips;
    for (std::uint32_t i = 0; i < 10; ++i) slips.push_back(slip(i));
    ASSERT_EQ(slips.size(), 10u);
    EXPECT_TRUE(same(slips[3], slip(3)));
    EXPECT_TRUE(same(slips.back(), slip(9)));
    std::uint32_t i = 0;
    for (const Slip& s : slips) EXPECT_TRUE(same(s, slip(i++)));
    EXPECT_EQ(i, 10u);
    slips.clear();
    EXPECT_TRUE(slips.empty());
    EXPECT_EQ(slips.begin(), slips.end());
}

TEST_F(SpillRecordsTest, BlankPaddingIsStoredSmall) {
    SpilledRecords<Slip> slips(1 << 20);
    for (std::uint32_t i = 0; i < 100; ++i) slips.push_back(slip(i));
    std::string bytes;
    SpillWriter out(bytes);
    out.packed(slip(7));
    EXPECT_LT(bytes.size(), sizeof(Slip) / 8);
    SpillReader in(bytes);
    EXPECT_TRUE(same(in.packed<Slip>(), slip(7)));
    EXPECT_TRUE(in.at_end());
}

TEST_F(SpillRecordsTest, FieldsOfEveryKindRoundTrip) {
    std::string bytes;
    SpillWriter out(bytes);
    out.unsigned_number(0);
    out.unsigned_number(~std::uint64_t{0});
    out.signed_number(-1);
    out.signed_number(INT64_MIN);
    out.text("");
    out.text(std::string(300, 'x'));
    const Decimal cents = *Decimal::parse("-1234.50"),
                  big = *Decimal::parse("-9999999999999999999999.123456789");
    out.decimal(cents);
    out.decimal(big);
    out.decimal(Decimal::overflow());
    const std::string odd = "\x01\x01\x01\x01\x02\x03\x03\x03";
    out.packed(odd.data(), odd.size());

    SpillReader in(bytes);
    EXPECT_EQ(in.unsigned_number(), 0u);
    EXPECT_EQ(in.unsigned_number(), ~std::uint64_t{0});
    EXPECT_EQ(in.signed_number(), -1);
    EXPECT_EQ(in.signed_number(), INT64_MIN);
    EXPECT_EQ(in.text(), "");
    EXPECT_EQ(in.text(), std::string(300, 'x'));
    const Decimal c = in.decimal(), b = in.decimal();
    EXPECT_EQ(c, cents);
    EXPECT_EQ(c.scale(), 2);  // the places as stored, trailing zero kept
    EXPECT_EQ(b, big);
    EXPECT_TRUE(in.decimal().overflowed());
    std::string back(odd.size(), '\0');
    in.packed(back.data(), back.size());
    EXPECT_EQ(back, odd);
    EXPECT_TRUE(in.at_end());
    EXPECT_THROW(in.text(), std::runtime_error);
}

// A figure the record holds already is one byte; places are kept as written (1.50 is not 1.5),
// and figures past the first 128 distinct ones are written whole.
TEST_F(SpillRecordsTest, RepeatedFiguresAndMasksAreStoredSmall) {
    const Decimal pay = *Decimal::parse("-99999999999999.99"), one_and_half = *Decimal::parse("1.50"),
                  same_value = *Decimal::parse("1.5"),
                  big = *Decimal::parse("-9999999999999999999999.123456789");
    std::string bytes;
    SpillWriter out(bytes);
    out.mask(0, 37);
    out.mask(~std::uint64_t{0} >> 27, 37);
    out.mask(~std::uint64_t{0}, 64);
    const std::size_t masks = bytes.size();
    EXPECT_EQ(masks, 5u + 5u + 8u);
    out.figure(pay);
    const std::size_t first = bytes.size() - masks;
    out.figure(pay);
    EXPECT_EQ(bytes.size() - masks, first + 1);
    out.figure(one_and_half);
    out.figure(same_value);
    out.figure(big);
    out.figure(big);
    out.figure(Decimal::overflow());
    out.figure(Decimal::overflow());
    // Five distinct figures so far: 1,000 to 1,122 make 128.
    for (int i = 0; i < 130; ++i) out.figure(Decimal{i + 1000});
    const std::size_t before_last = bytes.size();
    out.figure(Decimal{1122});  // the 128th: named
    EXPECT_EQ(bytes.size(), before_last + 1);
    out.figure(Decimal{1123});  // past it: whole again
    EXPECT_EQ(bytes.size(), before_last + 1 + 3);

    SpillReader in(bytes);
    EXPECT_EQ(in.mask(37), 0u);
    EXPECT_EQ(in.mask(37), (std::uint64_t{1} << 37) - 1);
    EXPECT_EQ(in.mask(64), ~std::uint64_t{0});
    for (int i = 0; i < 2; ++i) {
        const Decimal p = in.figure();
        EXPECT_EQ(p, pay);
        EXPECT_EQ(p.scale(), 2);
    }
    EXPECT_EQ(in.figure().scale(), 2);
    EXPECT_EQ(in.figure().scale(), 1);
    EXPECT_EQ(in.figure(), big);
    EXPECT_EQ(in.figure(), big);
    EXPECT_TRUE(in.figure().overflowed());
    EXPECT_TRUE(in.figure().overflowed());
    for (int i = 0; i < 130; ++i) EXPECT_EQ(in.figure(), Decimal{i + 1000});
    EXPECT_EQ(in.figure(), Decimal{1122});
    EXPECT_EQ(in.figure(), Decimal{1123});
    EXPECT_TRUE(in.at_end());

    // Texts: one the record holds is a byte; past the first 16 distinct ones they are whole.
    std::string words;
    SpillWriter put(words);
    put.word("CARPENTER ");
    const std::size_t first_word = words.size();
    put.word("CARPENTER ");
    EXPECT_EQ(words.size(), first_word + 1);
    put.word("CARPENTER");  // not the same text
    for (int i = 0; i < 15; ++i) put.word("W" + std::to_string(i));
    const std::size_t before_words = words.size();
    put.word("W13");
    EXPECT_EQ(words.size(), before_words + 1);
    put.word("W14");  // the 17th distinct text
    EXPECT_EQ(words.size(), before_words + 1 + 5);
    SpillReader get(words);
    EXPECT_EQ(get.word(), "CARPENTER ");
    EXPECT_EQ(get.word(), "CARPENTER ");
    EXPECT_EQ(get.word(), "CARPENTER");
    for (int i = 0; i < 15; ++i) EXPECT_EQ(get.word(), "W" + std::to_string(i));
    EXPECT_EQ(get.word(), "W13");
    EXPECT_EQ(get.word(), "W14");
    EXPECT_TRUE(get.at_end());

    // A byte naming a figure the record never held, or a mask with bits past its fields, is a fault.
    const std::string unknown = "\x81";
    SpillReader stray(unknown);
    EXPECT_THROW(stray.figure(), std::runtime_error);
    const std::string unknown_word = "\x01";
    SpillReader stray_word(unknown_word);
    EXPECT_THROW(stray_word.word(), std::runtime_error);
    const std::string wide_mask("\x00\x00\x00\x00\x20", 5);
    SpillReader wide(wide_mask);
    EXPECT_THROW(wide.mask(37), std::runtime_error);
}

TEST_F(SpillRecordsTest, OneRecordRewrittenInPlace) {
    SpilledRecords<Row> rows(512);  // most rows already on disk
    for (int i = 0; i < 200; ++i) rows.push_back({std::to_string(i), "W2PDF", ""});
    rows.set(5, {"5", "W2PDF", "/home/someone/w2-5.pdf"});  // longer
    rows.set(6, {"6", "W"});                                // shorter
    rows.set(199, {"199", "last", "in the window"});
    ASSERT_EQ(rows.size(), 200u);
    EXPECT_EQ(rows[5], (Row{"5", "W2PDF", "/home/someone/w2-5.pdf"}));
    EXPECT_EQ(rows[6], (Row{"6", "W"}));
    EXPECT_EQ(rows[199], (Row{"199", "last", "in the window"}));
    int i = 0;
    for (const Row& r : rows) {
        if (i != 5 && i != 6 && i != 199) {
            EXPECT_EQ(r, (Row{std::to_string(i), "W2PDF", ""}));
        }
        ++i;
    }
    // Rewritten while read in order: the read-ahead shows the new bytes.
    EXPECT_EQ(rows[100][0], "100");
    rows.set(101, {"x"});
    EXPECT_EQ(rows[101], Row{"x"});
}

TEST_F(SpillRecordsTest, ManyMoreRecordsThanTheWindowHolds) {
    SpilledRecords<Slip> slips(4096);
    constexpr std::uint32_t kCount = 20'000;
    for (std::uint32_t i = 0; i < kCount; ++i) slips.push_back(slip(i));
    ASSERT_GE(slips.file().descriptor(), 0);
    std::uint32_t i = 0;
    for (const Slip& s : slips) ASSERT_TRUE(same(s, slip(i++))) << i;
    for (std::uint32_t j = 0; j < kCount; j += 997)
        EXPECT_TRUE(same(slips[kCount - 1 - j], slip(kCount - 1 - j)));
    // The file is this user's alone and large enough to hold them: nothing kept in memory.
    struct stat st {};
    ASSERT_EQ(::fstat(slips.file().descriptor(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_GT(st.st_size, 4096);
}

TEST_F(SpillRecordsTest, RecordsLargerThanTheWindow) {
    SpillFile file(1024);
    std::vector<std::string> kept;
    for (int i = 0; i < 20; ++i) {
        kept.push_back(std::string(i % 3 == 0 ? 100 : 3000, static_cast<char>('a' + i)) + std::to_string(i));
        file.push_back(kept.back());
    }
    ASSERT_GE(file.descriptor(), 0);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(file.at(i), kept[i]) << i;
    file.rewrite(4, "short");
    EXPECT_EQ(file.at(4), "short");
    EXPECT_EQ(file.at(5), kept[5]);
}

// What the files hold is counted while they hold it: two files of 1,000-byte records past a
// window of 1,024 bytes hold whole windows on disk, the rest waits in memory.
TEST_F(SpillRecordsTest, TheBytesOnDiskAreCountedWithTheirPeak) {
    const std::uint64_t before = spilled_bytes();
    reset_spilled_bytes_peak();
    {
        SpillFile one(1024), two(1024);
        const std::string record(1000, 'x');
        for (int i = 0; i < 5; ++i) one.push_back(record);  // flushed at 2,000 and 4,000 bytes
        two.push_back(record);
        two.push_back(record);  // 2,000 bytes flushed
        EXPECT_EQ(spilled_bytes() - before, 6000u);
        one.clear();
        EXPECT_EQ(spilled_bytes() - before, 2000u);
        SpillFile moved(std::move(two));
        EXPECT_EQ(spilled_bytes() - before, 2000u);
        EXPECT_EQ(spilled_bytes_peak() - before, 6000u);
    }
    EXPECT_EQ(spilled_bytes(), before);
    reset_spilled_bytes_peak();
    EXPECT_EQ(spilled_bytes_peak(), before);
}

TEST_F(SpillRecordsTest, TheFileHasNoNameWhileInUseNorAfter) {
    const std::size_t before = names_in_work_folder();
    int fd = -1;
    {
        SpilledRecords<Slip> slips(1024);
        for (std::uint32_t i = 0; i < 500; ++i) slips.push_back(slip(i));
        fd = slips.file().descriptor();
        ASSERT_GE(fd, 0);
        struct stat st {};
        ASSERT_EQ(::fstat(fd, &st), 0);
        EXPECT_EQ(st.st_nlink, 0u);
        EXPECT_EQ(names_in_work_folder(), before);
        // Made in the private work folder, not wherever the process stands.
        char link[4096] = {};
        ASSERT_GT(::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof link - 1), 0);
        EXPECT_EQ(std::string(link).rfind(work_, 0), 0u) << link;
    }
    EXPECT_EQ(names_in_work_folder(), before);
}

TEST_F(SpillRecordsTest, AKilledProcessLeavesNothing) {
    const std::size_t before = names_in_work_folder();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SpilledRecords<Slip> slips(1024);
        for (std::uint32_t i = 0; i < 1000; ++i) slips.push_back(slip(i));
        if (slips.file().descriptor() >= 0) (void)!::write(ready[1], "x", 1);
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(names_in_work_folder(), before);
}

TEST_F(SpillRecordsTest, RecordsStayInMemoryWhenNoFileCanBeMade) {
    ::setenv("TMPDIR", "/proc/no-such-folder", 1);
    SpilledRecords<Slip> slips(1024);
    for (std::uint32_t i = 0; i < 300; ++i) slips.push_back(slip(i));
    EXPECT_EQ(slips.file().descriptor(), -1);
    slips.set(10, slip(99));
    std::uint32_t i = 0;
    for (const Slip& s : slips) {
        EXPECT_TRUE(same(s, slip(i == 10 ? 99 : i)));
        ++i;
    }
}

}  // namespace
}  // namespace qal

#include "platform/runtime/packed_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qal {
namespace {

std::vector<std::string> texts_of(const PackedRows& rows, std::uint32_t key) {
    std::vector<std::string> out;
    const auto [from, to] = rows.rows_of(key);
    for (std::size_t i = from; i < to; ++i) {
        SpillReader in = rows.row(i);
        out.emplace_back(in.text());
        EXPECT_EQ(in.decimal(), Decimal(static_cast<std::int64_t>(key)));
    }
    return out;
}

PackedRows some_rows() {
    PackedRows rows;
    // As a file walk finds them: the keys out of order, a key's rows apart.
    for (const auto& [key, text] : std::vector<std::pair<std::uint32_t, std::string>>{
             {7, "seven a"}, {3, "three"}, {7, "seven b"}, {12, std::string(300, 'x')}, {7, "seven c"}}) {
        SpillWriter out = rows.add(key);
        out.text(text);
        out.decimal(Decimal(static_cast<std::int64_t>(key)));
    }
    rows.seal();
    return rows;
}

TEST(PackedRowsTest, AKeysRowsComeBackInTheOrderAdded) {
    const PackedRows rows = some_rows();
    EXPECT_EQ(texts_of(rows, 3), std::vector<std::string>{"three"});
    EXPECT_EQ(texts_of(rows, 7), (std::vector<std::string>{"seven a", "seven b", "seven c"}));
    EXPECT_EQ(texts_of(rows, 12), std::vector<std::string>{std::string(300, 'x')});
    EXPECT_TRUE(texts_of(rows, 13).empty());
}

TEST(PackedRowsTest, KeysAskedForOutOfOrderAndAgain) {
    const PackedRows rows = some_rows();
    for (const std::uint32_t key : {12u, 1u, 7u, 7u, 3u, 8u, 3u, 12u, 0u}) {
        const std::size_t expected = key == 7 ? 3 : key == 3 || key == 12 ? 1 : 0;
        EXPECT_EQ(texts_of(rows, key).size(), expected) << key;
    }
    EXPECT_TRUE(texts_of(PackedRows{}, 5).empty());
}

}  // namespace
}  // namespace qal

// The yearly figures have one source: the generator of the shipped yearly files also writes the
// module's built-in tables, and a new company's seed says what the shipped file of its year says.
#include <filesystem>
#include <string>

#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "setup/FedTaxFileKeys.h"
#include "setup/GETSSLIMIT.h"
#include "setup/SeedFederalTaxData.h"
#include "setup/tests/federal_fixture.h"

namespace qal::setup::testing {
namespace {

namespace fs = std::filesystem;

std::string bytes_of(const fs::path& path) {
    return read_binary(path.string()).bytes;
}

std::vector<fs::path> shipped_files() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(ShippedFedTaxFolder()))
        if (e.path().extension() == ".ini") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(FederalFigures, TheYearlyFilesAndTheBuiltInTablesAreWhatTheirOneGeneratorWrites) {
    const fs::path root = QALPR_SETUP_SOURCE_ROOT;
    const qal::testing::TempFolder out;
    const fs::path header = out.path() / "FederalYearFigures.h";
    std::string said;
    ASSERT_EQ(run_and_capture({"python3", (root / "data/fedtax/make_fedtax_files.py").string(),
                               out.path().string(), header.string()},
                              said, true),
              0)
        << said;
    EXPECT_EQ(bytes_of(header), bytes_of(root / "setup/FederalYearFigures.h"));
    int files = 0;
    for (const auto& e : fs::directory_iterator(root / "data/fedtax")) {
        if (e.path().extension() != ".ini") continue;
        ++files;
        EXPECT_EQ(bytes_of(out.path() / e.path().filename()), bytes_of(e.path())) << e.path();
    }
    EXPECT_EQ(files, kLastSeededYear - kFirstSeededYear + 1);
}

class FederalFiguresTest : public FederalTest {};

// Every figure the seed writes into a year row, and every bracket minimum it gives, is the one
// of the shipped file of that year; so is the wage base the module knows by itself.
TEST_F(FederalFiguresTest, TheSeedAgreesWithTheShippedFileOfEveryYear) {
    seed();
    const auto files = shipped_files();
    ASSERT_EQ(files.size(), static_cast<std::size_t>(kLastSeededYear - kFirstSeededYear + 1));
    auto& years = Access_PRTAXYR();
    for (const auto& file : files) {
        const IniFile ini(file.string());
        const int year = std::stoi(ini.read(fedtax::kSection, fedtax::kTaxYear));
        ASSERT_TRUE(load_year(year)) << year;
        EXPECT_EQ(std::to_string(GETSSLIMIT(static_cast<std::uint16_t>(year))),
                  ini.read(fedtax::kSection, "Social Security Wage Limit"))
            << year;
        for (const auto& f : fedtax::kFigures) {
            // A figure the year's file does not have stays as primed.
            const auto text = ini.find(fedtax::kSection, f.key);
            EXPECT_EQ(years.Get(f.field)->as_decimal().to_string(),
                      Decimal::from_text(text.value_or("0")).to_string())
                << year << " " << f.key;
        }
        int seeded = 0;
        for (const auto& table : ReadFederalTables(year))
            for (const auto& line : ReadBracketLines(table.id)) {
                const int rate = static_cast<int>(line.rate);
                if (!SeedBracketMinimum(year, table.name, line.schedule, rate)) continue;
                ++seeded;
                const auto group = fedtax::GroupPrefix(table.name, line.schedule);
                std::optional<std::string> minimum;
                for (int n = 1; n <= fedtax::kBracketsRead; ++n)
                    if (ini.read(fedtax::kSection, fedtax::BracketKey(group, "Annual", true, n)) ==
                        std::to_string(rate))
                        minimum = ini.find(fedtax::kSection, fedtax::BracketKey(group, "Annual", false, n));
                ASSERT_TRUE(minimum) << year << " " << table.name << " " << int(line.schedule) << " " << rate;
                EXPECT_EQ(line.minimum.to_string(), Decimal::from_text(*minimum).to_string())
                    << year << " " << table.name << " " << int(line.schedule) << " " << rate;
            }
        EXPECT_EQ(seeded > 0, year < kLastSeededYear) << year;  // the last year's brackets come with its file
    }
}

}  // namespace
}  // namespace qal::setup::testing

// The export's walks read only the fields its record builders name. A builder reading a field
// left out of its list would write that field empty: on records where every field holds a
// value, clearing any field outside the list must leave what the builders write unchanged.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "platform/data/field_table.h"
#include "reports/quarterly/vendor/VendorFiles.h"

namespace qal::reports::quarterly::vendor {
namespace {

bool Listed(std::span<const std::string_view> list, std::string_view name) {
    for (std::string_view l : list)
        if (l.size() == name.size() && std::equal(l.begin(), l.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return true;
    return false;
}

// Every element of every field a value that is neither zero nor empty.
void FillEveryField(void* record, const data::FileDef& def) {
    for (const data::FieldDef& f : def.fields)
        for (int i = 0; i < f.dim; ++i) {
            data::Cell c = data::Cell::of(7);
            if (f.type == data::FieldType::Text || f.decimal_as_text()) c = data::Cell::of_text("7");
            if (f.type == data::FieldType::Real) c = data::Cell::of_real(7.25);
            if (f.type == data::FieldType::Date) c = data::Cell::of(make_date(3, 4, 2024));
            f.codec->from_cell(f.element(record, i), f, c);
        }
}

void ClearField(void* record, const void* blank, const data::FieldDef& f) {
    for (int i = 0; i < f.dim; ++i) {
        data::Cell c;
        f.codec->to_cell(f.element(blank, i), f, c);
        f.codec->from_cell(f.element(record, i), f, c);
    }
}

// For each field outside the list, the builders' text with that field cleared equals the text
// of the whole record.
template <class Record>
void ExpectListHoldsWhatIsRead(const data::FileDef& def, std::span<const std::string_view> list,
                               const Record& whole, const std::function<std::string(const Record&)>& write) {
    for (std::string_view name : list) {
        bool known = false;
        for (const data::FieldDef& f : def.fields) known = known || Listed({&name, 1}, f.name);
        EXPECT_TRUE(known) << name << " is no field of " << def.name;
    }
    const std::string expected = write(whole);
    const Record blank{};
    for (const data::FieldDef& f : def.fields) {
        if (Listed(list, f.name)) continue;
        Record cut = whole;
        ClearField(&cut, &blank, f);
        EXPECT_EQ(write(cut), expected) << def.name << " field " << f.name << " is read but not listed";
    }
}

TEST(VendorReadFields, EachBuilderReadsOnlyTheFieldsItsWalkReads) {
    // The pay type picks the rate field and the marital status is one code: both ways each.
    for (const char* pay_type : {"Hourly", "Salary"}) {
        PREmpRecord e;
        FillEveryField(&e, PREmp_file);
        e.PayType = pay_type;
        e.Sex = "Female";
        e.MaritalStatus = 2;
        PRPriorRecord prior;
        FillEveryField(&prior, PRPrior_file);
        ExpectListHoldsWhatIsRead<PREmpRecord>(PREmp_file, EmpRecordFields(), e,
                                               [&](const PREmpRecord& r) { return EmpRecord(r, &prior); });
    }

    PRDetailRecord line;
    FillEveryField(&line, PRDetail_file);
    ASSERT_FALSE(ItemsOfLine(line).empty());
    PRTransRecord check;
    FillEveryField(&check, PRTrans_file);
    ExpectListHoldsWhatIsRead<PRTransRecord>(
        PRTrans_file, PaycheckRecordFields(), check, [&](const PRTransRecord& t) {
            std::string text = GenRecord(t);
            for (const ItemOfLine& item : ItemsOfLine(line))
                text += "\n" + ItemRecord(item, t.CheckDate, t.PeriodEndDate, line);
            return text;
        });
    ExpectListHoldsWhatIsRead<PRDetailRecord>(
        PRDetail_file, LineRecordFields(), line, [&](const PRDetailRecord& l) {
            std::string text;
            for (const ItemOfLine& item : ItemsOfLine(l))
                text += ItemRecord(item, check.CheckDate, check.PeriodEndDate, l) + "\n" +
                        PimRecord(item, l.Description.clip()) + "\n";
            return text;
        });
}

}  // namespace
}  // namespace qal::reports::quarterly::vendor

// The run's W-2 records as the queue keeps them: each comes back with every field as stored,
// texts at their full widths and blank, amounts of many digits, negative, zero with places and
// zero as a new record holds it, past the queue's window into its spill file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/w2/W2Records.h"

namespace qal::reports::w2 {
namespace {

// Every text and amount of a record, in one list, so two records compare field by field.
struct Fields {
    std::vector<std::string> texts;
    std::vector<Decimal> amounts;
};

Fields fields_of(const W2Record& r) {
    Fields f;
    for (const std::string_view t :
         {r.W2CONTROL.view(),     r.W2FEDTAXID.view(),     r.W2COMPANYNAME.view(),  r.W2COMPANYONE.view(),
          r.W2COMPANYTWO.view(),  r.W2COMPANYTHREE.view(), r.W2SSN.view(),          r.W2SSNMASKED.view(),
          r.W2FIRSTMIDDLE.view(), r.W2LASTNAME.view(),     r.W2LASTNOSUFFIX.view(), r.W2SUFFIX.view(),
          r.W2FULLNAME.view(),    r.W2LINEONE.view(),      r.W2LINETWO.view(),      r.W2LINETHREE.view(),
          r.W2BOX13A.view(),      r.W2BOX13B.view(),       r.W2BOX13C.view(),       r.W2PDFFILENAME.view()})
        f.texts.emplace_back(t);
    for (const auto& c : r.box12_code) f.texts.emplace_back(c.view());
    for (const auto& d : r.box14_desc) f.texts.emplace_back(d.view());
    for (const W2StateRow& s : r.states)
        for (const std::string_view t : {s.state.view(), s.id.view(), s.locality.view()})
            f.texts.emplace_back(t);
    f.amounts.assign(r.box.begin(), r.box.end());
    f.amounts.insert(f.amounts.end(), r.box12_amount.begin(), r.box12_amount.end());
    f.amounts.insert(f.amounts.end(), r.box14_amount.begin(), r.box14_amount.end());
    for (const W2StateRow& s : r.states)
        for (const Decimal& d : {s.wages, s.tax, s.local_wages, s.local_tax}) f.amounts.push_back(d);
    return f;
}

// A text filling its field: the letter, then the record's number, then the letter again.
template <class Field>
void fill(Field& field, char letter, int n) {
    std::string t = std::string(1, letter) + std::to_string(n);
    t.resize(Field::width, letter);
    field = t;
}

// Record n: every other record leaves the odd texts blank and the odd amounts as a new record
// holds them; the others hold every field, among them zero with two places.
W2Record record(int n) {
    W2Record r;
    r.W2EMPLOYEEID = static_cast<std::uint32_t>(4000000000u - static_cast<unsigned>(n));
    const bool whole = n % 2 == 0;
    int i = 0;
    const auto text = [&](auto& field) {
        if (whole || i % 2 == 0) fill(field, static_cast<char>('A' + i % 26), n);
        ++i;
    };
    int k = 0;
    const auto amount = [&](Decimal& d) {
        if (!whole && k % 2 == 1) {
            ++k;
            return;
        }
        switch (k % 4) {
            case 0:
                d = Decimal::from_text("9999999999999.99");
                break;
            case 1:
                d = Decimal::from_text("-" + std::to_string(n) + ".07");
                break;
            case 2:
                d = Decimal::from_scaled(0, 2);
                break;
            default:
                d = Decimal::from_text(std::to_string(n) + ".5");
                break;
        }
        ++k;
    };
    for (auto* t : {&r.W2COMPANYNAME, &r.W2COMPANYONE, &r.W2COMPANYTWO, &r.W2COMPANYTHREE, &r.W2FULLNAME,
                    &r.W2LINEONE, &r.W2LINETWO, &r.W2LINETHREE})
        text(*t);
    text(r.W2CONTROL);
    text(r.W2FEDTAXID);
    text(r.W2SSN);
    text(r.W2SSNMASKED);
    text(r.W2FIRSTMIDDLE);
    text(r.W2LASTNAME);
    text(r.W2LASTNOSUFFIX);
    text(r.W2SUFFIX);
    text(r.W2BOX13A);
    text(r.W2BOX13B);
    text(r.W2BOX13C);
    text(r.W2PDFFILENAME);
    for (auto& c : r.box12_code) text(c);
    for (auto& d : r.box14_desc) text(d);
    for (W2StateRow& s : r.states) {
        text(s.state);
        text(s.id);
        text(s.locality);
        for (Decimal* d : {&s.wages, &s.tax, &s.local_wages, &s.local_tax}) amount(*d);
    }
    for (Decimal& d : r.box) amount(d);
    for (Decimal& d : r.box12_amount) amount(d);
    for (Decimal& d : r.box14_amount) amount(d);
    return r;
}

TEST(W2RecordQueueTest, EachRecordComesBackWithEveryFieldAsStored) {
    // Past the queue's window: a record with every field takes about 1.2 KB.
    constexpr int kRecords = 600;
    W2RecordQueue queue;
    for (int n = 0; n < kRecords; ++n) queue.push_back(record(n));
    // One rewritten in place keeps its place and its new fields.
    queue.set(7, record(8));
    ASSERT_EQ(queue.size(), static_cast<std::size_t>(kRecords));
    for (int n = 0; n < kRecords; ++n) {
        const W2Record expected = record(n == 7 ? 8 : n);
        const W2Record got = queue[static_cast<std::size_t>(n)];
        EXPECT_EQ(got.W2EMPLOYEEID, expected.W2EMPLOYEEID) << n;
        EXPECT_EQ(queue.employee_at(static_cast<std::size_t>(n)), expected.W2EMPLOYEEID) << n;
        const Fields e = fields_of(expected), g = fields_of(got);
        ASSERT_EQ(g.texts, e.texts) << "record " << n;
        ASSERT_EQ(g.amounts.size(), e.amounts.size());
        for (std::size_t i = 0; i < e.amounts.size(); ++i) {
            // The same figure with the same places: a zero of two places stays one.
            EXPECT_EQ(g.amounts[i].mantissa(), e.amounts[i].mantissa()) << "record " << n << " amount " << i;
            EXPECT_EQ(g.amounts[i].scale(), e.amounts[i].scale()) << "record " << n << " amount " << i;
        }
    }
    // The full-width texts are whole: the first record's company name fills its 50 places.
    EXPECT_EQ(queue[0].W2COMPANYNAME.view().size(), 50u);
    EXPECT_EQ(queue[1].W2COMPANYONE.view(), "");
}

}  // namespace
}  // namespace qal::reports::w2

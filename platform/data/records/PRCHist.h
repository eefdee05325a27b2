/*
 * Defines the check history row and everything needed to reach it, all inline, so the units that
 * include it share one set of tables and one buffer per thread. Access_PRCHist is the way in: on
 * first use in a thread it builds a manager from PRCHist_file and ties it to that thread's PRCH.
 * PRCHist_file gathers the field table, the key table and the record operations. The declarations
 * build on one another, from struct to fields, key parts, keys, file, buffer and accessor, so
 * their order has to be kept.
 */
#pragma once
// Data file PRCHist (prefix PRCH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// Declares no constructors, so it is an aggregate and copying is member by member. The declared
// text widths alone add up to 3142 characters, so pass it by reference where no separate copy is
// needed. The member order is the order of PRCHist_fields, and the keys count positions along it.
struct PRCHistRecord {
    // Position 0, used by both keys: alone in KEYPRCHID, and after RunID in KEYRUNID. A new record
    // has 0 here.
    std::uint32_t PRCHID = 0;
    qal::FixedString<3> UserID;
    // Text, so leading zeros and letters can be kept. Sorting or comparing it follows text rules,
    // where "10" comes before "9".
    qal::FixedString<15> CheckNumber;
    // Has the same width as CheckNumber, 15, and is a column of its own. Setting one does not set
    // the other.
    qal::FixedString<15> LongCheckNumber;
    // A new record holds day 0 until a date is assigned, and so does PeriodEndDate.
    qal::Day CheckDate = 0;
    // The one signed integer in the row, stored as Long where the other integers are ULong. It
    // also holds position 5: taking it out would move each later column down by one, so RunID
    // would land on 193 and the run key would point past the end of the table.
    std::int32_t Reserved = 0;
    // The bank lines are four separate members, not an array, so code that walks them has to name
    // each one.
    qal::FixedString<50> BankLine1;
    qal::FixedString<50> BankLine2;
    qal::FixedString<50> BankLine3;
    qal::FixedString<50> BankLine4;
    qal::FixedString<20> ABARouting;
    qal::FixedString<20> BankAccount;
    qal::FixedString<100> MICRLine;
    qal::FixedString<1> Type;
    qal::Day PeriodEndDate = 0;
    // Plain text that nothing in this header works out from NetPayWTD. Whoever changes the amount
    // has to rewrite the words as well.
    qal::FixedString<200> NetAmountInWords;
    // Neither key includes this column, so reading in key order does not bring the rows of one
    // employee together.
    std::uint32_t EmployeeID = 0;
    // From here to LocalTaxYTD the columns alternate, each WTD value followed by its YTD value,
    // over 13 pairs at positions 17 to 42. FedTaxWTD, for example, is at 35 and FedTaxYTD at 36.
    // Code that steps by position can rely on this only inside that range, because the deductions
    // below are laid out differently.
    qal::DecimalField<15, 2> RegularHoursWTD;
    qal::DecimalField<15, 2> RegularHoursYTD;
    qal::DecimalField<15, 2> OvertimeHoursWTD;
    qal::DecimalField<15, 2> OvertimeHoursYTD;
    qal::DecimalField<15, 2> PremiumHoursWTD;
    qal::DecimalField<15, 2> PremiumHoursYTD;
    qal::DecimalField<15, 2> TaxableWTD;
    qal::DecimalField<15, 2> TaxableYTD;
    qal::DecimalField<15, 2> NonTaxableWTD;
    qal::DecimalField<15, 2> NonTaxableYTD;
    qal::DecimalField<15, 2> EICWTD;
    qal::DecimalField<15, 2> EICYTD;
    qal::DecimalField<15, 2> TotalPayWTD;
    qal::DecimalField<15, 2> TotalPayYTD;
    // Stored, not calculated: changing one of the deduction columns leaves this total and
    // NetPayWTD as they were. The code that fills the row has to keep them in agreement.
    qal::DecimalField<15, 2> TotalDeductionsWTD;
    qal::DecimalField<15, 2> TotalDeductionsYTD;
    qal::DecimalField<15, 2> NetPayWTD;
    qal::DecimalField<15, 2> NetPayYTD;
    qal::DecimalField<15, 2> FedTaxWTD;
    qal::DecimalField<15, 2> FedTaxYTD;
    qal::DecimalField<15, 2> FicaWTD;
    qal::DecimalField<15, 2> FicaYTD;
    qal::DecimalField<15, 2> StateTaxWTD;
    qal::DecimalField<15, 2> StateTaxYTD;
    qal::DecimalField<15, 2> LocalTaxWTD;
    qal::DecimalField<15, 2> LocalTaxYTD;
    // The alternating order ends here. All twelve WTD amounts come first and the twelve YTD
    // amounts follow, so the partner of a deduction is 12 positions on, not the next one.
    // Deduction 3 has its WTD amount at 45, its YTD amount at 57 and its name at 71.
    qal::DecimalField<15, 2> Deduction1WTD;
    qal::DecimalField<15, 2> Deduction2WTD;
    qal::DecimalField<15, 2> Deduction3WTD;
    qal::DecimalField<15, 2> Deduction4WTD;
    qal::DecimalField<15, 2> Deduction5WTD;
    qal::DecimalField<15, 2> Deduction6WTD;
    qal::DecimalField<15, 2> Deduction7WTD;
    qal::DecimalField<15, 2> Deduction8WTD;
    qal::DecimalField<15, 2> Deduction9WTD;
    qal::DecimalField<15, 2> Deduction10WTD;
    qal::DecimalField<15, 2> Deduction11WTD;
    qal::DecimalField<15, 2> Deduction12WTD;
    qal::DecimalField<15, 2> Deduction1YTD;
    qal::DecimalField<15, 2> Deduction2YTD;
    qal::DecimalField<15, 2> Deduction3YTD;
    qal::DecimalField<15, 2> Deduction4YTD;
    qal::DecimalField<15, 2> Deduction5YTD;
    qal::DecimalField<15, 2> Deduction6YTD;
    qal::DecimalField<15, 2> Deduction7YTD;
    qal::DecimalField<15, 2> Deduction8YTD;
    qal::DecimalField<15, 2> Deduction9YTD;
    qal::DecimalField<15, 2> Deduction10YTD;
    qal::DecimalField<15, 2> Deduction11YTD;
    qal::DecimalField<15, 2> Deduction12YTD;
    // A thirteenth deduction has no numbered column, and this pair is the one place outside the
    // twelve slots for deduction amounts. Its label is DeductionNameOther, at position 81.
    qal::DecimalField<15, 2> OtherDeductionsWTD;
    qal::DecimalField<15, 2> OtherDeductionsYTD;
    // The shared number is what links a name to its amounts, so moving a deduction to another slot
    // means moving name, WTD and YTD together. Labels are limited to six characters, far shorter
    // than the 20 of the fringe names.
    qal::FixedString<6> DeductionName1;
    qal::FixedString<6> DeductionName2;
    qal::FixedString<6> DeductionName3;
    qal::FixedString<6> DeductionName4;
    qal::FixedString<6> DeductionName5;
    qal::FixedString<6> DeductionName6;
    qal::FixedString<6> DeductionName7;
    qal::FixedString<6> DeductionName8;
    qal::FixedString<6> DeductionName9;
    qal::FixedString<6> DeductionName10;
    qal::FixedString<6> DeductionName11;
    qal::FixedString<6> DeductionName12;
    qal::FixedString<6> DeductionNameOther;
    // A single text column kept apart from EmployeeID and FullName. Nothing here builds it from
    // them, so a change to either does not reach it.
    qal::FixedString<70> EmpNameNumberSSN;
    qal::DecimalField<5, 2> Hours1;
    qal::DecimalField<5, 2> Hours2;
    qal::DecimalField<5, 2> Hours3;
    qal::DecimalField<5, 2> Hours4;
    qal::DecimalField<5, 2> Hours5;
    qal::DecimalField<5, 2> Hours6;
    qal::DecimalField<5, 2> Hours7;
    qal::DecimalField<5, 2> Hours8;
    qal::DecimalField<5, 2> Hours9;
    qal::DecimalField<5, 2> Hours10;
    qal::DecimalField<5, 2> Hours11;
    qal::DecimalField<5, 2> Hours12;
    // Holds one character of text. The accepted codes are not listed or checked here, and an
    // unused line starts with the default text, not with a number.
    qal::FixedString<1> RateType1;
    qal::FixedString<1> RateType2;
    qal::FixedString<1> RateType3;
    qal::FixedString<1> RateType4;
    qal::FixedString<1> RateType5;
    qal::FixedString<1> RateType6;
    qal::FixedString<1> RateType7;
    qal::FixedString<1> RateType8;
    qal::FixedString<1> RateType9;
    qal::FixedString<1> RateType10;
    qal::FixedString<1> RateType11;
    qal::FixedString<1> RateType12;
    // Has three decimals, while HoursN and PayN have two. Hours of 7.25 at a rate of 12.345 give
    // 89.50125, which must be rounded to two places before it fits PayN. The type is also narrower
    // than Rate in PRCDETAIL, DecimalField<7, 3> against DecimalField<9, 3>, so a large rate there
    // may not fit here.
    qal::DecimalField<7, 3> Rate1;
    qal::DecimalField<7, 3> Rate2;
    qal::DecimalField<7, 3> Rate3;
    qal::DecimalField<7, 3> Rate4;
    qal::DecimalField<7, 3> Rate5;
    qal::DecimalField<7, 3> Rate6;
    qal::DecimalField<7, 3> Rate7;
    qal::DecimalField<7, 3> Rate8;
    qal::DecimalField<7, 3> Rate9;
    qal::DecimalField<7, 3> Rate10;
    qal::DecimalField<7, 3> Rate11;
    qal::DecimalField<7, 3> Rate12;
    // Nothing keeps this equal to hours times rate, so correcting either of those means setting
    // the pay again too.
    qal::DecimalField<15, 2> Pay1;
    qal::DecimalField<15, 2> Pay2;
    qal::DecimalField<15, 2> Pay3;
    qal::DecimalField<15, 2> Pay4;
    qal::DecimalField<15, 2> Pay5;
    qal::DecimalField<15, 2> Pay6;
    qal::DecimalField<15, 2> Pay7;
    qal::DecimalField<15, 2> Pay8;
    qal::DecimalField<15, 2> Pay9;
    qal::DecimalField<15, 2> Pay10;
    qal::DecimalField<15, 2> Pay11;
    qal::DecimalField<15, 2> Pay12;
    // As wide as Description in PRCDETAIL, 54, so a text that fits there fits here without being
    // cut.
    qal::FixedString<54> RateDefinition1;
    qal::FixedString<54> RateDefinition2;
    qal::FixedString<54> RateDefinition3;
    qal::FixedString<54> RateDefinition4;
    qal::FixedString<54> RateDefinition5;
    qal::FixedString<54> RateDefinition6;
    qal::FixedString<54> RateDefinition7;
    qal::FixedString<54> RateDefinition8;
    qal::FixedString<54> RateDefinition9;
    qal::FixedString<54> RateDefinition10;
    qal::FixedString<54> RateDefinition11;
    qal::FixedString<54> RateDefinition12;
    // Name and address are stored in the row itself, so a later change to an employee's details
    // elsewhere does not alter this check unless the row is rewritten.
    qal::FixedString<50> FullName;
    qal::FixedString<50> Address1;
    qal::FixedString<50> Address2;
    qal::FixedString<50> Address3;
    qal::FixedString<50> Address4;
    // Text of 30 characters, not a yes or no flag, so test its content and not a number.
    qal::FixedString<30> NonNegotiable;
    // Vacation, sick and pension each have an amount and an hours column, both WTD. There is no
    // YTD partner for them in this row, so a yearly figure has to come from somewhere else. The
    // hours use the small DecimalField<5, 2>, like the pay lines, and not the wide type of
    // RegularHoursWTD.
    qal::DecimalField<15, 2> VacationWTD;
    qal::DecimalField<5, 2> VacationHrsWTD;
    qal::DecimalField<15, 2> SickWTD;
    qal::DecimalField<5, 2> SickHrsWTD;
    qal::DecimalField<15, 2> PensionWTD;
    qal::DecimalField<5, 2> PensionHrsWTD;
    // The number stands in the middle of the name here, Fringe1Name, but at the end in
    // DeductionName1. Code that puts column names together from a slot number needs a different
    // pattern for each group.
    qal::FixedString<20> Fringe1Name;
    qal::FixedString<20> Fringe2Name;
    qal::FixedString<20> Fringe3Name;
    qal::FixedString<20> Fringe4Name;
    qal::FixedString<20> Fringe5Name;
    qal::FixedString<20> Fringe6Name;
    qal::FixedString<20> Fringe7Name;
    qal::FixedString<20> Fringe8Name;
    qal::FixedString<20> Fringe9Name;
    qal::FixedString<20> Fringe10Name;
    qal::FixedString<20> Fringe11Name;
    qal::FixedString<20> Fringe12Name;
    // Fringe slots have their names first, then the twelve WTD amounts and then the twelve YTD
    // amounts, while the deductions have names last. Slot 12 has its name at 166, its WTD amount
    // at 178 and its YTD amount at 190.
    qal::DecimalField<15, 2> Fringe1WTD;
    qal::DecimalField<15, 2> Fringe2WTD;
    qal::DecimalField<15, 2> Fringe3WTD;
    qal::DecimalField<15, 2> Fringe4WTD;
    qal::DecimalField<15, 2> Fringe5WTD;
    qal::DecimalField<15, 2> Fringe6WTD;
    qal::DecimalField<15, 2> Fringe7WTD;
    qal::DecimalField<15, 2> Fringe8WTD;
    qal::DecimalField<15, 2> Fringe9WTD;
    qal::DecimalField<15, 2> Fringe10WTD;
    qal::DecimalField<15, 2> Fringe11WTD;
    qal::DecimalField<15, 2> Fringe12WTD;
    qal::DecimalField<15, 2> Fringe1YTD;
    qal::DecimalField<15, 2> Fringe2YTD;
    qal::DecimalField<15, 2> Fringe3YTD;
    qal::DecimalField<15, 2> Fringe4YTD;
    qal::DecimalField<15, 2> Fringe5YTD;
    qal::DecimalField<15, 2> Fringe6YTD;
    qal::DecimalField<15, 2> Fringe7YTD;
    qal::DecimalField<15, 2> Fringe8YTD;
    qal::DecimalField<15, 2> Fringe9YTD;
    qal::DecimalField<15, 2> Fringe10YTD;
    qal::DecimalField<15, 2> Fringe11YTD;
    qal::DecimalField<15, 2> Fringe12YTD;
    qal::FixedString<40> FringeMessage;
    qal::FixedString<200> VacationSickMessage;
    // The widest column, with almost a third of the row's declared text.
    qal::FixedString<1000> PaycheckMessage;
    // Last in the row, at position 194, which the run key depends on. A column added after it
    // leaves that number right, while one inserted anywhere before it shifts the number. Rows
    // saved without a run all share RunID 0.
    std::uint32_t RunID = 0;
};

// Needed this early because PRCHist_file below stores this function's address, while the
// function's body uses PRCHist_file. Declaring it first breaks that circle.
data::FileManager& Access_PRCHist();
// Lists the 195 members in struct order, so valid positions run from 0 to 194. The size is taken
// from the list, so a dropped row would not stop the build by itself, though it would move the
// positions after it. The member pointer is checked by the compiler, but the name string and the
// width are not tied to each other, so edit all of them together with the struct.
inline constexpr data::FieldDef PRCHist_fields[] = {
    data::field<&PRCHistRecord::PRCHID>("PRCHID", data::FieldType::ULong),
    data::field<&PRCHistRecord::UserID>("UserID", data::FieldType::Text, 3),
    data::field<&PRCHistRecord::CheckNumber>("CheckNumber", data::FieldType::Text, 15),
    data::field<&PRCHistRecord::LongCheckNumber>("LongCheckNumber", data::FieldType::Text, 15),
    data::field<&PRCHistRecord::CheckDate>("CheckDate", data::FieldType::Date),
    data::field<&PRCHistRecord::Reserved>("Reserved", data::FieldType::Long),
    data::field<&PRCHistRecord::BankLine1>("BankLine1", data::FieldType::Text, 50),
    data::field<&PRCHistRecord::BankLine2>("BankLine2", data::FieldType::Text, 50),
    data::field<&PRCHistRecord::BankLine3>("BankLine3", data::FieldType::Text, 50),
    data::field<&PRCHistRecord::BankLine4>("BankLine4", data::FieldType::Text, 50),
    data::field<&PRCHistRecord::ABARouting>("ABARouting", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::BankAccount>("BankAccount", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::MICRLine>("MICRLine", data::FieldType::Text, 100),
    data::field<&PRCHistRecord::Type>("Type", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::PeriodEndDate>("PeriodEndDate", data::FieldType::Date),
    data::field<&PRCHistRecord::NetAmountInWords>("NetAmountInWords", data::FieldType::Text, 200),
    data::field<&PRCHistRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRCHistRecord::RegularHoursWTD>("RegularHoursWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::RegularHoursYTD>("RegularHoursYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::OvertimeHoursWTD>("OvertimeHoursWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::OvertimeHoursYTD>("OvertimeHoursYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::PremiumHoursWTD>("PremiumHoursWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::PremiumHoursYTD>("PremiumHoursYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::TaxableWTD>("TaxableWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::TaxableYTD>("TaxableYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::NonTaxableWTD>("NonTaxableWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::NonTaxableYTD>("NonTaxableYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::EICWTD>("EICWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::EICYTD>("EICYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::TotalPayWTD>("TotalPayWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::TotalPayYTD>("TotalPayYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::TotalDeductionsWTD>("TotalDeductionsWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::TotalDeductionsYTD>("TotalDeductionsYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::NetPayWTD>("NetPayWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::NetPayYTD>("NetPayYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::FedTaxWTD>("FedTaxWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::FedTaxYTD>("FedTaxYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::FicaWTD>("FicaWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::FicaYTD>("FicaYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::StateTaxWTD>("StateTaxWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::StateTaxYTD>("StateTaxYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::LocalTaxWTD>("LocalTaxWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::LocalTaxYTD>("LocalTaxYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction1WTD>("Deduction1WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction2WTD>("Deduction2WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction3WTD>("Deduction3WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction4WTD>("Deduction4WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction5WTD>("Deduction5WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction6WTD>("Deduction6WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction7WTD>("Deduction7WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction8WTD>("Deduction8WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction9WTD>("Deduction9WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction10WTD>("Deduction10WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction11WTD>("Deduction11WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction12WTD>("Deduction12WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction1YTD>("Deduction1YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction2YTD>("Deduction2YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction3YTD>("Deduction3YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction4YTD>("Deduction4YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction5YTD>("Deduction5YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction6YTD>("Deduction6YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction7YTD>("Deduction7YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction8YTD>("Deduction8YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction9YTD>("Deduction9YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction10YTD>("Deduction10YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction11YTD>("Deduction11YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Deduction12YTD>("Deduction12YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::OtherDeductionsWTD>("OtherDeductionsWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::OtherDeductionsYTD>("OtherDeductionsYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::DeductionName1>("DeductionName1", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionName2>("DeductionName2", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionName3>("DeductionName3", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionName4>("DeductionName4", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionName5>("DeductionName5", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionName6>("DeductionName6", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionName7>("DeductionName7", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionName8>("DeductionName8", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionName9>("DeductionName9", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionName10>("DeductionName10", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionName11>("DeductionName11", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionName12>("DeductionName12", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::DeductionNameOther>("DeductionNameOther", data::FieldType::Text, 6),
    data::field<&PRCHistRecord::EmpNameNumberSSN>("EmpNameNumberSSN", data::FieldType::Text, 70),
    data::field<&PRCHistRecord::Hours1>("Hours1", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Hours2>("Hours2", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Hours3>("Hours3", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Hours4>("Hours4", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Hours5>("Hours5", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Hours6>("Hours6", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Hours7>("Hours7", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Hours8>("Hours8", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Hours9>("Hours9", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Hours10>("Hours10", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Hours11>("Hours11", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Hours12>("Hours12", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::RateType1>("RateType1", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::RateType2>("RateType2", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::RateType3>("RateType3", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::RateType4>("RateType4", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::RateType5>("RateType5", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::RateType6>("RateType6", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::RateType7>("RateType7", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::RateType8>("RateType8", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::RateType9>("RateType9", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::RateType10>("RateType10", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::RateType11>("RateType11", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::RateType12>("RateType12", data::FieldType::Text, 1),
    data::field<&PRCHistRecord::Rate1>("Rate1", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Rate2>("Rate2", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Rate3>("Rate3", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Rate4>("Rate4", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Rate5>("Rate5", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Rate6>("Rate6", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Rate7>("Rate7", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Rate8>("Rate8", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Rate9>("Rate9", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Rate10>("Rate10", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Rate11>("Rate11", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Rate12>("Rate12", data::FieldType::Decimal, 7, 3),
    data::field<&PRCHistRecord::Pay1>("Pay1", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Pay2>("Pay2", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Pay3>("Pay3", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Pay4>("Pay4", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Pay5>("Pay5", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Pay6>("Pay6", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Pay7>("Pay7", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Pay8>("Pay8", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Pay9>("Pay9", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Pay10>("Pay10", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Pay11>("Pay11", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Pay12>("Pay12", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::RateDefinition1>("RateDefinition1", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::RateDefinition2>("RateDefinition2", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::RateDefinition3>("RateDefinition3", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::RateDefinition4>("RateDefinition4", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::RateDefinition5>("RateDefinition5", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::RateDefinition6>("RateDefinition6", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::RateDefinition7>("RateDefinition7", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::RateDefinition8>("RateDefinition8", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::RateDefinition9>("RateDefinition9", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::RateDefinition10>("RateDefinition10", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::RateDefinition11>("RateDefinition11", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::RateDefinition12>("RateDefinition12", data::FieldType::Text, 54),
    data::field<&PRCHistRecord::FullName>("FullName", data::FieldType::Text, 50),
    data::field<&PRCHistRecord::Address1>("Address1", data::FieldType::Text, 50),
    data::field<&PRCHistRecord::Address2>("Address2", data::FieldType::Text, 50),
    data::field<&PRCHistRecord::Address3>("Address3", data::FieldType::Text, 50),
    data::field<&PRCHistRecord::Address4>("Address4", data::FieldType::Text, 50),
    data::field<&PRCHistRecord::NonNegotiable>("NonNegotiable", data::FieldType::Text, 30),
    data::field<&PRCHistRecord::VacationWTD>("VacationWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::VacationHrsWTD>("VacationHrsWTD", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::SickWTD>("SickWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::SickHrsWTD>("SickHrsWTD", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::PensionWTD>("PensionWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::PensionHrsWTD>("PensionHrsWTD", data::FieldType::Decimal, 5, 2),
    data::field<&PRCHistRecord::Fringe1Name>("Fringe1Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe2Name>("Fringe2Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe3Name>("Fringe3Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe4Name>("Fringe4Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe5Name>("Fringe5Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe6Name>("Fringe6Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe7Name>("Fringe7Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe8Name>("Fringe8Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe9Name>("Fringe9Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe10Name>("Fringe10Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe11Name>("Fringe11Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe12Name>("Fringe12Name", data::FieldType::Text, 20),
    data::field<&PRCHistRecord::Fringe1WTD>("Fringe1WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe2WTD>("Fringe2WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe3WTD>("Fringe3WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe4WTD>("Fringe4WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe5WTD>("Fringe5WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe6WTD>("Fringe6WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe7WTD>("Fringe7WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe8WTD>("Fringe8WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe9WTD>("Fringe9WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe10WTD>("Fringe10WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe11WTD>("Fringe11WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe12WTD>("Fringe12WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe1YTD>("Fringe1YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe2YTD>("Fringe2YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe3YTD>("Fringe3YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe4YTD>("Fringe4YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe5YTD>("Fringe5YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe6YTD>("Fringe6YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe7YTD>("Fringe7YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe8YTD>("Fringe8YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe9YTD>("Fringe9YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe10YTD>("Fringe10YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe11YTD>("Fringe11YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::Fringe12YTD>("Fringe12YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCHistRecord::FringeMessage>("FringeMessage", data::FieldType::Text, 40),
    data::field<&PRCHistRecord::VacationSickMessage>("VacationSickMessage", data::FieldType::Text, 200),
    data::field<&PRCHistRecord::PaycheckMessage>("PaycheckMessage", data::FieldType::Text, 1000),
    data::field<&PRCHistRecord::RunID>("RunID", data::FieldType::ULong),
};
// Position 0 is PRCHID.
inline constexpr data::KeyPart PRCHist_key0[] = {{0, false}};
// RunID at 194 leads and PRCHID follows, so all checks of one run lie together and can be told
// apart within it. Checks 12 and 15 of run 7, for example, are neighbours unless run 7 has another
// check between them.
inline constexpr data::KeyPart PRCHist_key1[] = {{194, false}, {0, false}};
// KEYPRCHID is unique and flagged for automatic numbering. KEYRUNID is declared with kDuplicates,
// and a search on RunID alone can match many rows. The PRCH_ constants below use the order of this
// list.
inline constexpr data::KeyDef PRCHist_keys[] = {
    {"KEYPRCHID", PRCHist_key0, data::kUnique | data::kAutoNumber},
    {"KEYRUNID", PRCHist_key1, data::kDuplicates},
};
// Being inline, this has one address in the whole program, so a Key made in one unit points to the
// same definition as a Key made in another.
inline constexpr data::FileDef PRCHist_file{
    "PRCHist", "PRCH", PRCHist_fields, PRCHist_keys, data::record_ops<PRCHistRecord>(), &Access_PRCHist};
// Index 0 selects KEYPRCHID. Swapping the rows of PRCHist_keys without changing these numbers
// would still compile but pick the other key.
inline constexpr data::Key PRCH_KEYPRCHID{&PRCHist_file, 0};
// Use this one to go through the checks of a run, since RunID is its leading part.
inline constexpr data::Key PRCH_KEYRUNID{&PRCHist_file, 1};
// One row per thread, shared by all code on that thread. A function that loads another check
// overwrites what its caller had here, so save a copy across such calls.
inline thread_local PRCHistRecord PRCH;
// The manager is created on a thread's first call and is the same object whichever unit makes the
// call. PRCH is set up before the manager takes its address and is destroyed after it when the
// thread ends. Keep the returned reference on the thread that asked for it.
inline data::FileManager& Access_PRCHist() {
    thread_local data::FileManager m(PRCHist_file, &PRCH, "PRCHist", "PRCH");
    return m;
}
// Starts from the same manager as Access_PRCHist, so the relations concern the row in this
// thread's PRCH. No earlier call to the accessor is needed.
inline data::RelationManager& Relate_PRCHist() {
    return data::relate(Access_PRCHist());
}

}  // namespace qal

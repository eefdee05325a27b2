/*
 * Defines the employee file in full: the row type, compile-time tables of its fields and keys, and
 * the per-thread buffers and managers that work on it. The field table names struct members, the
 * key parts point into the field table by position, and PREmp_file ties both tables to the row
 * type and to Access_PREmp. An Access function builds its manager on a thread's first call and
 * binds it to that thread's buffer; the Relate functions start from that manager. PRE and PRE1 are
 * two separate buffers over the same file definition, so a thread can hold two employees at once.
 */
#pragma once
// Data file PREmp (prefix PRE). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// Members stand in the same order as the entries of PREmp_fields, so a member's place, counted
// from 0, is also its field number: DefaultUnion is 0 and UD15 is 287. Key parts use these
// numbers. A member added in the middle, with its table entry, moves every later number, and the
// key parts must follow. Integer, double and Day members are set to 0 by their initializers; the
// decimal and text members rely on their own default constructors.
struct PREmpRecord {
    std::uint16_t DefaultUnion = 0;
    // Field number 1, the single part of KEYEMPLOYEEID. It has the same unsigned 32-bit type as
    // PRDetailRecord::EmployeeID, so an ID passes between the two rows without narrowing.
    std::uint32_t EmployeeID = 0;
    // Stored apart from the name parts. The name key is built from LastName, FirstName, Middle and
    // Suffix, so changing only this member does not move the row in that key, and nothing in the
    // struct keeps the two forms in step.
    qal::FixedString<50> FullName;
    // The three pay rates are binary doubles, while most amounts in this row are decimals. A rate
    // such as 18.35 has no exact double form, so a product of rate and hours needs rounding to two
    // places before it is stored in a <15, 2> member.
    double OvertimeRate = 0;
    double PremiumRate = 0;
    double RegularRate = 0;
    // Field number 6, the leading part of the name key, with FirstName as number 7 right after it.
    // Rows therefore group by last name first.
    qal::FixedString<20> LastName;
    qal::FixedString<20> FirstName;
    // A byte rather than a bool, like the other yes-or-no style members here. The type accepts 0
    // to 255, so code that compares with 1 and code that tests for nonzero can disagree on a value
    // such as 2.
    std::uint8_t Executive = 0;
    // With precision 15 and scale 2 there are 13 digits before the point, so the largest value is
    // 9,999,999,999,999.99. AdditionalFederalType sits next to this amount as a separate byte;
    // AdditionalState has no such companion.
    qal::DecimalField<15, 2> AdditionalFederal;
    std::uint8_t AdditionalFederalType = 0;
    qal::DecimalField<15, 2> AdditionalState;
    qal::FixedString<50> Address1;
    // The members ending in 1095B are separate storage, and their widths differ from the plain
    // ones in both directions. Here 60 characters stand against 50 in Address1, but City1095B and
    // Country1095B have 20 against 30. A city of 25 characters fits City and does not fit
    // City1095B whole.
    qal::FixedString<60> Address1095B;
    qal::FixedString<50> Address2;
    std::uint8_t ATTACHMENTS = 0;
    qal::FixedString<5> BillingCraftCode;
    // Zero is the value of a row that was never filled, so date arithmetic such as an age must
    // test for it first. DATEOFBIRTH1095B is stored separately and does not follow a change made
    // here.
    qal::Day BirthDate = 0;
    qal::FixedString<8> Certified;
    // All three charge rates keep two decimals. RATE4, further down, has scale 4 and precision 9,
    // so 12.3456 fits there exactly but would have to be rounded to 12.35 here.
    qal::DecimalField<15, 2> CHARGERATE;
    qal::DecimalField<15, 2> CHARGERATE2;
    qal::DecimalField<15, 2> CHARGERATE3;
    qal::FixedString<30> City;
    qal::FixedString<20> City1095B;
    qal::FixedString<15> Classification;
    std::uint8_t COMMISSION = 0;
    double CommissionRate = 0;
    qal::FixedString<30> Country;
    qal::FixedString<20> Country1095B;
    // CoverageMonths and CoveredMonths differ by a few letters and have the same type and width,
    // so the compiler cannot catch one being used for the other.
    qal::FixedString<13> CoverageMonths;
    qal::FixedString<30> CoverageOfferCodes;
    qal::FixedString<13> CoveredMonths;
    qal::Day DATEOFBIRTH1095B = 0;
    // The default codes have the widths of their counterparts in PRDetailRecord: 12 like
    // GLAccount, 14 for the cost code, 10 for the job and 5 for each locality. A default can thus
    // be copied into a detail row whole; widening one side alone would break that.
    qal::FixedString<12> DefaultAccount;
    qal::FixedString<14> DefaultCostCode;
    qal::FixedString<10> DefaultJob;
    qal::FixedString<5> DefaultLocality1;
    qal::FixedString<5> DefaultLocality2;
    // Signed, so its table entry is Long. The only other Long in this row is SSN; EmployeeID,
    // ProviderID and SSN1095B are unsigned and use ULong. The type tag in the table has to change
    // together with the member's type.
    std::int32_t DEFAULTPAYPAK = 0;
    std::uint8_t DEFERSOCIALSECURITYDEDUCTION = 0;
    std::uint8_t DIFFERENTPHYSICALADDRESS = 0;
    // Kept as text, so leading zeros survive: 012345678 stays nine characters. Turning it into a
    // number and back would yield 12345678 and lose the first digit.
    qal::FixedString<15> DirectDepABARouting;
    qal::FixedString<20> DirectDepAccountNumber;
    qal::FixedString<1> DirectDepAccountType;
    // Two independent bytes. The struct does not stop DirectDepositFullAmt from being set while
    // DirectDeposit is 0, so code that reads the second should look at the first as well.
    std::uint8_t DirectDeposit = 0;
    std::uint8_t DirectDepositFullAmt = 0;
    std::uint8_t DISABLED = 0;
    qal::FixedString<20> DriverLicense;
    // The dYTD members are distinct from the YTD members near the end of the row. FUTA, Liab, SUTA
    // and WC exist under both prefixes with the same decimal type, so mixing up dYTDFUTA and
    // YTDFUTA compiles without complaint. FedGross has a dYTD member but no YTD one.
    qal::DecimalField<15, 2> dYTDFedGross;
    qal::DecimalField<15, 2> dYTDFUTA;
    qal::DecimalField<15, 2> dYTDLiab;
    qal::DecimalField<15, 2> dYTDSUTA;
    qal::DecimalField<15, 2> dYTDWC;
    // Scale 1 keeps one decimal, with two digits before the point, so the range ends at 99.9.
    // Converting to an integer would make 1.1 and 1.2 the same category.
    qal::DecimalField<3, 1> EEOCategory;
    qal::FixedString<60> Email;
    qal::FixedString<60> Email2;
    qal::FixedString<30> EmergencyCont;
    qal::FixedString<40> EMERGENCYCONTMOBILE;
    qal::FixedString<20> EmergencyContPhone;
    qal::FixedString<40> EMERGENCYCONTRELATIONSHIP;
    qal::FixedString<16> EthnicCode;
    std::uint8_t EXPIRATIONWARNINGS = 0;
    qal::FixedString<20> ExternalID;
    // Scale 0 holds whole numbers only, up to 999; StateExempt and PayPeriods have the same shape.
    // FEDEXEMPTAMOUNT beside it is a two-decimal amount, so the two are not interchangeable.
    qal::DecimalField<3, 0> FedExempt;
    qal::DecimalField<15, 2> FEDEXEMPTAMOUNT;
    // Text of up to 20 characters, whereas MaritalStatus further down is a byte. They are two
    // stored values in different forms, and setting one leaves the other as it was.
    qal::FixedString<20> FedMaritalStatus;
    qal::DecimalField<15, 2> FEDOTHERINCOME;
    qal::DecimalField<15, 2> FEDTOTALDEDUCTIONS;
    std::uint8_t FICA = 0;
    qal::FixedString<50> FirstName1095B;
    // FPLastPaycheckPosted and LastFPPosted are both 16-bit unsigned and hold 0 to 65535. Their
    // names are close and their types equal, so check which one a caller means.
    std::uint16_t FPLastPaycheckPosted = 0;
    qal::Day HireDate = 0;
    // Precision 5 with scale 2 leaves three digits before the point. A value such as 173.33 fits,
    // and 999.99 is the upper end.
    qal::DecimalField<5, 2> HoursPerPayPeriod;
    // In the IYTD group the hour totals have precision 11 and the rest precision 15, all with
    // scale 2. An hours member therefore ends at 999,999,999.99. A loop or helper that treats the
    // group as one type has to allow for both shapes.
    qal::DecimalField<15, 2> IYTDFedNonTaxableDed;
    qal::DecimalField<15, 2> IYTDFedTax;
    qal::DecimalField<15, 2> IYTDLocNonTaxableDed;
    qal::DecimalField<15, 2> IYTDMedicare;
    qal::DecimalField<15, 2> IYTDNonFUTA;
    qal::DecimalField<15, 2> IYTDNonLiab;
    qal::DecimalField<15, 2> IYTDNonMC;
    qal::DecimalField<15, 2> IYTDNonSDI;
    qal::DecimalField<15, 2> IYTDNonSS;
    qal::DecimalField<15, 2> IYTDNonSUTA;
    qal::DecimalField<15, 2> IYTDNonWC;
    qal::DecimalField<11, 2> IYTDOvertimeHours;
    qal::DecimalField<11, 2> IYTDPremiumHours;
    qal::DecimalField<11, 2> IYTDRegHours;
    qal::DecimalField<15, 2> IYTDSocialSecurity;
    qal::DecimalField<15, 2> IYTDStNonTaxableDed;
    // Starts at 0 like the other dates, so a difference taken from today without a test for 0
    // gives a meaninglessly large number of days for an employee with no date entered.
    qal::Day LASTDATEWORKED = 0;
    std::uint16_t LastFPPosted = 0;
    qal::FixedString<20> LastName1095B;
    // The annual and the hourly raise amount both have two decimals. An hourly raise of 0.125
    // cannot be held exactly, so recomputing the annual figure from the stored hourly one may not
    // give back LASTRAISEANNUALAMOUNT.
    qal::DecimalField<15, 2> LASTRAISEANNUALAMOUNT;
    qal::Day LASTRAISEDATE = 0;
    qal::DecimalField<15, 2> LASTRAISEHOURLYAMOUNT;
    qal::FixedString<2> LBState;
    qal::FixedString<8> Liability;
    qal::FixedString<30> Line14Codes;
    qal::FixedString<30> Line16Codes;
    // Separate from the twelve monthly LOWPREMIUM members further down. The struct does not link
    // them, so code that writes this value must decide for itself what happens to the months.
    qal::DecimalField<15, 2> LOWPREMIUMALL;
    std::uint8_t MAILINGLABEL = 0;
    std::uint8_t MaritalStatus = 0;
    // Field number 102, the third part of the name key. Any table entry added or removed before
    // this one shifts the number, and the key would then sort by a neighbouring field without a
    // compile error.
    qal::FixedString<20> Middle;
    qal::FixedString<20> MiddleName1095B;
    std::uint8_t MiscAccrual = 0;
    // The MTD amounts and hours are all decimals, unlike the WTD group, where several counterparts
    // are doubles. MTDRegHours, MTDOvertimeHours and MTDPremiumHours have precision 11; the Pen,
    // Sick and Vac hours have precision 9 and so end at 9,999,999.99.
    qal::DecimalField<15, 2> MTDFedGross;
    qal::DecimalField<15, 2> MTDFedTax;
    qal::DecimalField<15, 2> MTDMedicare;
    qal::DecimalField<15, 2> MTDOtherPay;
    qal::DecimalField<11, 2> MTDOvertimeHours;
    qal::DecimalField<15, 2> MTDPenDollars;
    qal::DecimalField<9, 2> MTDPenHours;
    qal::DecimalField<11, 2> MTDPremiumHours;
    qal::DecimalField<11, 2> MTDRegHours;
    qal::DecimalField<15, 2> MTDSickDollars;
    qal::DecimalField<9, 2> MTDSickHours;
    qal::DecimalField<15, 2> MTDSocialSecurity;
    qal::DecimalField<15, 2> MTDVacDollars;
    qal::DecimalField<9, 2> MTDVacHours;
    std::uint8_t NoLocalOverride = 0;
    std::uint8_t NONRESIDENTALIEN = 0;
    qal::FixedString<10> Password;
    qal::FixedString<50> PaycheckMessage;
    std::uint8_t PaymentFlag = 0;
    qal::DecimalField<3, 0> PayPeriods;
    qal::FixedString<10> PayType;
    // Start of the Pen block, which the Sick and Vac blocks repeat nearly member for member. Two
    // shapes differ: PenLimit has scale 4 where SickLimit and VacLimit have 2, and VacFrequency
    // has precision 15 where the other two have 7. Code shared between the three must not assume
    // identical types.
    qal::DecimalField<15, 2> PenAnnualMax;
    std::uint8_t PenCalcOnCalc = 0;
    qal::DecimalField<15, 2> PenCarryOver;
    qal::Day PenDate = 0;
    std::uint8_t PendingPayFlag = 0;
    // A double, as are PenHoursAccrued and PenRate, while the carry-over and maximum members are
    // decimals. Comparing an earned value with a limit therefore crosses from binary to decimal,
    // and a value meant to equal the limit can land just beside it unless it is rounded first.
    double PenEarned = 0;
    qal::DecimalField<7, 2> PenFrequency;
    double PenHoursAccrued = 0;
    qal::FixedString<10> PenInterval;
    // Four decimals leave 11 digits before the point. A limit of 0.0625 is held exactly here, but
    // copied to SickLimit or VacLimit it would have to become 0.06.
    qal::DecimalField<15, 4> PenLimit;
    std::uint8_t PenLimitType = 0;
    qal::DecimalField<15, 2> PenMaxCarryOver;
    qal::Day PenNextDate = 0;
    double PenRate = 0;
    std::uint8_t PenReset = 0;
    qal::FixedString<1> PenType;
    qal::FixedString<20> Phone;
    qal::FixedString<20> Phone2;
    // The physical address has its own widths, 40 characters apart from the 10 of PhysicalZip. The
    // street line is narrower than Address1 with its 50, so a long address may not fit, while
    // PhysicalState takes a full name where State takes two characters. Copying back from
    // PhysicalState to State therefore needs a code, not the name.
    qal::FixedString<40> PHYSICALADDRESS;
    qal::FixedString<40> PhysicalAddress2;
    qal::FixedString<40> PhysicalCity;
    qal::FixedString<40> PhysicalCountry;
    qal::FixedString<40> PhysicalProvince;
    qal::FixedString<40> PhysicalState;
    qal::FixedString<10> PhysicalZip;
    double PieceworkRate = 0;
    qal::FixedString<10> PieceworkUnit;
    qal::FixedString<1> POLICYORIGIN;
    // A byte counter ends at 255, and adding 1 to 255 and storing it here wraps to 0. Code that
    // counts up has to reset or cap it before then.
    std::uint8_t PostingsThisMonth = 0;
    qal::FixedString<20> PreferredName;
    std::uint8_t ProjectManager = 0;
    std::uint32_t ProviderID = 0;
    qal::FixedString<30> Province;
    qal::Day QualifiedOvertimeDate = 0;
    // Precision 9 with scale 4 leaves five digits before the point, so the top value is
    // 99,999.9999. An amount from CHARGERATE can be larger than that, since it has 13 digits
    // before the point.
    qal::DecimalField<9, 4> RATE4;
    // Stored next to, not instead of, HireDate and TerminationDate. Setting it leaves both earlier
    // dates in place, so whether someone is currently employed cannot be read from one of the
    // three alone.
    qal::Day ReHireDate = 0;
    std::uint8_t SELFINSUREDCOVERAGE = 0;
    qal::FixedString<6> Sex;
    qal::FixedString<5> Shift;
    qal::FixedString<30> SHOPIdentifier;
    // The Sick block has the same order as the Pen block. SickFrequency ends at 99,999.99 and
    // SickLimit keeps two decimals.
    qal::DecimalField<15, 2> SickAnnualMax;
    std::uint8_t SickCalcOnCalc = 0;
    qal::DecimalField<15, 2> SickCarryOver;
    qal::Day SickDate = 0;
    double SickEarned = 0;
    qal::DecimalField<7, 2> SickFrequency;
    double SickHoursAccrued = 0;
    qal::FixedString<10> SickInterval;
    qal::DecimalField<15, 2> SickLimit;
    std::uint8_t SickLimitType = 0;
    qal::DecimalField<15, 2> SickMaxCarryOver;
    qal::Day SickNextDate = 0;
    double SickRate = 0;
    std::uint8_t SickReset = 0;
    qal::FixedString<1> SickType;
    // Held as a number, so leading zeros are not stored: 012-34-5678 becomes 12345678 and must be
    // padded to nine digits for display. The largest nine-digit value, 999,999,999, fits a signed
    // 32-bit integer, whose limit is 2,147,483,647.
    std::int32_t SSN = 0;
    // Unsigned, while SSN is signed. Comparing the two directly converts SSN to unsigned, so a
    // negative SSN would turn into a large positive number; nine-digit values compare correctly.
    std::uint32_t SSN1095B = 0;
    std::uint8_t SSONCHECK = 0;
    qal::FixedString<2> State;
    qal::FixedString<2> State1095B;
    qal::DecimalField<3, 0> StateExempt;
    // Independent of DISABLED and TerminationDate. The struct enforces no agreement between them,
    // so code that changes one has to consider the others.
    std::uint8_t Status = 0;
    // Field number 188, the last part of the name key. It separates rows whose last, first and
    // middle names are the same.
    qal::FixedString<8> Suffix;
    std::uint8_t Superintendent = 0;
    // One of several two-character state members: State, TaxState, UnempState, LBState, WCompState
    // and State1095B are all stored separately. Changing the address state does not change the
    // state used for taxes, and the equal types mean the compiler will not notice a swap.
    qal::FixedString<2> TaxState;
    qal::Day TerminationDate = 0;
    // At 200 characters this is the widest text member of the row, so a buffer sized for the other
    // fields, which end at 60, is too small for it.
    qal::FixedString<200> TerminationReason;
    qal::FixedString<2> UnempState;
    qal::DecimalField<15, 2> VacAnnualMax;
    std::uint8_t VacCalcOnCalc = 0;
    qal::DecimalField<15, 2> VacCarryOver;
    qal::Day VacDate = 0;
    double VacEarned = 0;
    // Precision 15 here, against 7 in PenFrequency and SickFrequency. A value above 99,999.99 fits
    // this member but neither of those.
    qal::DecimalField<15, 2> VacFrequency;
    double VacHoursAccrued = 0;
    qal::FixedString<10> VacInterval;
    qal::DecimalField<15, 2> VacLimit;
    std::uint8_t VacLimitType = 0;
    qal::DecimalField<15, 2> VacMaxCarryOver;
    qal::Day VacNextDate = 0;
    double VacRate = 0;
    std::uint8_t VacReset = 0;
    qal::FixedString<1> VacType;
    std::uint8_t VETERAN = 0;
    qal::FixedString<20> VoucherPassword;
    std::uint8_t W213a = 0;
    std::uint8_t W213b = 0;
    std::uint8_t W213c = 0;
    // The year is text of four characters. Compare it with other text or convert it first; on a
    // new row there is no year to convert, so the conversion must cope with that.
    qal::FixedString<4> W4FormYear;
    std::uint8_t W4STEP2CHECKBOX = 0;
    std::uint8_t WCExempt = 0;
    // Eight characters, like PRDetailRecord::WCID, and WCompState has the two of WCState there.
    // Liability likewise matches the width of LiabID, so these codes move into a detail row
    // without being cut.
    qal::FixedString<8> WComp;
    qal::FixedString<2> WCompState;
    // The WTD group mixes types: gross, federal tax, Medicare, Social Security, other pay and the
    // regular, overtime and premium hours are doubles, and the rest are decimals. Sums in doubles
    // drift: adding 0.1 ten times gives 0.9999999999999999, not 1. Round to two places before
    // carrying such a total into a decimal MTD member.
    double WTDFedGross = 0;
    double WTDFedNonTaxableDed = 0;
    double WTDFedTax = 0;
    qal::DecimalField<15, 2> WTDLocalTaxes;
    qal::DecimalField<15, 2> WTDLocNonTaxableDed;
    double WTDMedicare = 0;
    qal::DecimalField<15, 2> WTDNonFUTA;
    qal::DecimalField<15, 2> WTDNonLiab;
    // The WTD names end in Ded for this member and WTDNonSSDed, while the IYTD and YTD
    // counterparts are NonMC and NonSS. Building a field name from a prefix and a common suffix
    // therefore fails for these two.
    qal::DecimalField<15, 2> WTDNonMCDed;
    qal::DecimalField<15, 2> WTDNonSDI;
    qal::DecimalField<15, 2> WTDNonSSDed;
    qal::DecimalField<15, 2> WTDNonSUTA;
    qal::DecimalField<15, 2> WTDNonWC;
    double WTDOtherPay = 0;
    double WTDOvertimeHours = 0;
    qal::DecimalField<15, 2> WTDPenDollars;
    // Precision 7 ends at 99,999.99. The MTD and YTD hours for Pen, Sick and Vac have precision 9,
    // leaving two more digits for the longer totals.
    qal::DecimalField<7, 2> WTDPenHours;
    double WTDPremiumHours = 0;
    double WTDRegHours = 0;
    qal::DecimalField<15, 2> WTDSickDollars;
    qal::DecimalField<7, 2> WTDSickHours;
    double WTDSocialSecurity = 0;
    qal::DecimalField<15, 2> WTDStNonTaxableDed;
    qal::DecimalField<15, 2> WTDVacDollars;
    qal::DecimalField<7, 2> WTDVacHours;
    qal::DecimalField<15, 2> YearlySalary;
    // The YTD group has no FedGross, regular hours or overtime hours. The nearest names for those
    // are dYTDFedGross, IYTDRegHours and IYTDOvertimeHours, so a lookup built from the YTD prefix
    // alone will not find them.
    qal::DecimalField<15, 2> YTDFUTA;
    qal::DecimalField<15, 2> YTDLiab;
    qal::DecimalField<15, 2> YTDNonFUTA;
    qal::DecimalField<15, 2> YTDNonMC;
    qal::DecimalField<15, 2> YTDNonSS;
    qal::DecimalField<15, 2> YTDPenDollars;
    qal::DecimalField<9, 2> YTDPenHours;
    qal::DecimalField<15, 2> YTDSickDollars;
    qal::DecimalField<9, 2> YTDSickHours;
    qal::DecimalField<15, 2> YTDSocialSecurity;
    qal::DecimalField<15, 2> YTDSUTA;
    qal::DecimalField<15, 2> YTDVacDollars;
    qal::DecimalField<9, 2> YTDVacHours;
    qal::DecimalField<15, 2> YTDWC;
    qal::FixedString<10> Zip;
    qal::FixedString<10> Zip1095B;
    // The twelve months follow each other in calendar order as fields 261 to 272, so month m is
    // field 260 + m; March is 263. They are separate members and not an array, so stepping a
    // pointer from one to the next is not valid C++. Go through the field table or name the
    // member.
    qal::DecimalField<15, 2> LOWPREMIUMJAN;
    qal::DecimalField<15, 2> LOWPREMIUMFEB;
    qal::DecimalField<15, 2> LOWPREMIUMMAR;
    qal::DecimalField<15, 2> LOWPREMIUMAPR;
    qal::DecimalField<15, 2> LOWPREMIUMMAY;
    qal::DecimalField<15, 2> LOWPREMIUMJUN;
    qal::DecimalField<15, 2> LOWPREMIUMJUL;
    qal::DecimalField<15, 2> LOWPREMIUMAUG;
    qal::DecimalField<15, 2> LOWPREMIUMSEP;
    qal::DecimalField<15, 2> LOWPREMIUMOCT;
    qal::DecimalField<15, 2> LOWPREMIUMNOV;
    qal::DecimalField<15, 2> LOWPREMIUMDEC;
    // The UD members run from field 273 to 287, so UDn is field 272 + n; UD4 is 276. All are text
    // of 40 characters, so a number or date put here has to be formatted on writing and parsed on
    // reading.
    qal::FixedString<40> UD1;
    qal::FixedString<40> UD2;
    qal::FixedString<40> UD3;
    qal::FixedString<40> UD4;
    qal::FixedString<40> UD5;
    qal::FixedString<40> UD6;
    qal::FixedString<40> UD7;
    qal::FixedString<40> UD8;
    qal::FixedString<40> UD9;
    qal::FixedString<40> UD10;
    qal::FixedString<40> UD11;
    qal::FixedString<40> UD12;
    qal::FixedString<40> UD13;
    qal::FixedString<40> UD14;
    qal::FixedString<40> UD15;
};

// Declared ahead of its body because PREmp_file stores this function's address, while the body
// needs PREmp_file. Without this line the two definitions would each have to come before the
// other.
data::FileManager& Access_PREmp();
// Each entry ties a member pointer, given as a template argument, to a name, a type tag and, for
// text and decimals, a size. A misspelt member fails to compile, but the name string is not
// checked against the member by the language. The sizes repeat those of the struct:
// FixedString<50> goes with 50 and DecimalField<15, 2> with 15, 2. Position matters as well, since
// key parts refer to entries by number; add or move entries only together with the key parts
// below.
inline constexpr data::FieldDef PREmp_fields[] = {
    data::field<&PREmpRecord::DefaultUnion>("DefaultUnion", data::FieldType::UShort),
    data::field<&PREmpRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PREmpRecord::FullName>("FullName", data::FieldType::Text, 50),
    data::field<&PREmpRecord::OvertimeRate>("OvertimeRate", data::FieldType::Real),
    data::field<&PREmpRecord::PremiumRate>("PremiumRate", data::FieldType::Real),
    data::field<&PREmpRecord::RegularRate>("RegularRate", data::FieldType::Real),
    data::field<&PREmpRecord::LastName>("LastName", data::FieldType::Text, 20),
    data::field<&PREmpRecord::FirstName>("FirstName", data::FieldType::Text, 20),
    data::field<&PREmpRecord::Executive>("Executive", data::FieldType::Byte),
    data::field<&PREmpRecord::AdditionalFederal>("AdditionalFederal", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::AdditionalFederalType>("AdditionalFederalType", data::FieldType::Byte),
    data::field<&PREmpRecord::AdditionalState>("AdditionalState", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::Address1>("Address1", data::FieldType::Text, 50),
    data::field<&PREmpRecord::Address1095B>("Address1095B", data::FieldType::Text, 60),
    data::field<&PREmpRecord::Address2>("Address2", data::FieldType::Text, 50),
    data::field<&PREmpRecord::ATTACHMENTS>("ATTACHMENTS", data::FieldType::Byte),
    data::field<&PREmpRecord::BillingCraftCode>("BillingCraftCode", data::FieldType::Text, 5),
    data::field<&PREmpRecord::BirthDate>("BirthDate", data::FieldType::Date),
    data::field<&PREmpRecord::Certified>("Certified", data::FieldType::Text, 8),
    data::field<&PREmpRecord::CHARGERATE>("CHARGERATE", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::CHARGERATE2>("CHARGERATE2", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::CHARGERATE3>("CHARGERATE3", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::City>("City", data::FieldType::Text, 30),
    data::field<&PREmpRecord::City1095B>("City1095B", data::FieldType::Text, 20),
    data::field<&PREmpRecord::Classification>("Classification", data::FieldType::Text, 15),
    data::field<&PREmpRecord::COMMISSION>("COMMISSION", data::FieldType::Byte),
    data::field<&PREmpRecord::CommissionRate>("CommissionRate", data::FieldType::Real),
    data::field<&PREmpRecord::Country>("Country", data::FieldType::Text, 30),
    data::field<&PREmpRecord::Country1095B>("Country1095B", data::FieldType::Text, 20),
    data::field<&PREmpRecord::CoverageMonths>("CoverageMonths", data::FieldType::Text, 13),
    data::field<&PREmpRecord::CoverageOfferCodes>("CoverageOfferCodes", data::FieldType::Text, 30),
    data::field<&PREmpRecord::CoveredMonths>("CoveredMonths", data::FieldType::Text, 13),
    data::field<&PREmpRecord::DATEOFBIRTH1095B>("DATEOFBIRTH1095B", data::FieldType::Date),
    data::field<&PREmpRecord::DefaultAccount>("DefaultAccount", data::FieldType::Text, 12),
    data::field<&PREmpRecord::DefaultCostCode>("DefaultCostCode", data::FieldType::Text, 14),
    data::field<&PREmpRecord::DefaultJob>("DefaultJob", data::FieldType::Text, 10),
    data::field<&PREmpRecord::DefaultLocality1>("DefaultLocality1", data::FieldType::Text, 5),
    data::field<&PREmpRecord::DefaultLocality2>("DefaultLocality2", data::FieldType::Text, 5),
    data::field<&PREmpRecord::DEFAULTPAYPAK>("DEFAULTPAYPAK", data::FieldType::Long),
    data::field<&PREmpRecord::DEFERSOCIALSECURITYDEDUCTION>("DEFERSOCIALSECURITYDEDUCTION",
                                                            data::FieldType::Byte),
    data::field<&PREmpRecord::DIFFERENTPHYSICALADDRESS>("DIFFERENTPHYSICALADDRESS", data::FieldType::Byte),
    data::field<&PREmpRecord::DirectDepABARouting>("DirectDepABARouting", data::FieldType::Text, 15),
    data::field<&PREmpRecord::DirectDepAccountNumber>("DirectDepAccountNumber", data::FieldType::Text, 20),
    data::field<&PREmpRecord::DirectDepAccountType>("DirectDepAccountType", data::FieldType::Text, 1),
    data::field<&PREmpRecord::DirectDeposit>("DirectDeposit", data::FieldType::Byte),
    data::field<&PREmpRecord::DirectDepositFullAmt>("DirectDepositFullAmt", data::FieldType::Byte),
    data::field<&PREmpRecord::DISABLED>("DISABLED", data::FieldType::Byte),
    data::field<&PREmpRecord::DriverLicense>("DriverLicense", data::FieldType::Text, 20),
    data::field<&PREmpRecord::dYTDFedGross>("dYTDFedGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::dYTDFUTA>("dYTDFUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::dYTDLiab>("dYTDLiab", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::dYTDSUTA>("dYTDSUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::dYTDWC>("dYTDWC", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::EEOCategory>("EEOCategory", data::FieldType::Decimal, 3, 1),
    data::field<&PREmpRecord::Email>("Email", data::FieldType::Text, 60),
    data::field<&PREmpRecord::Email2>("Email2", data::FieldType::Text, 60),
    data::field<&PREmpRecord::EmergencyCont>("EmergencyCont", data::FieldType::Text, 30),
    data::field<&PREmpRecord::EMERGENCYCONTMOBILE>("EMERGENCYCONTMOBILE", data::FieldType::Text, 40),
    data::field<&PREmpRecord::EmergencyContPhone>("EmergencyContPhone", data::FieldType::Text, 20),
    data::field<&PREmpRecord::EMERGENCYCONTRELATIONSHIP>("EMERGENCYCONTRELATIONSHIP", data::FieldType::Text,
                                                         40),
    data::field<&PREmpRecord::EthnicCode>("EthnicCode", data::FieldType::Text, 16),
    data::field<&PREmpRecord::EXPIRATIONWARNINGS>("EXPIRATIONWARNINGS", data::FieldType::Byte),
    data::field<&PREmpRecord::ExternalID>("ExternalID", data::FieldType::Text, 20),
    data::field<&PREmpRecord::FedExempt>("FedExempt", data::FieldType::Decimal, 3, 0),
    data::field<&PREmpRecord::FEDEXEMPTAMOUNT>("FEDEXEMPTAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::FedMaritalStatus>("FedMaritalStatus", data::FieldType::Text, 20),
    data::field<&PREmpRecord::FEDOTHERINCOME>("FEDOTHERINCOME", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::FEDTOTALDEDUCTIONS>("FEDTOTALDEDUCTIONS", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::FICA>("FICA", data::FieldType::Byte),
    data::field<&PREmpRecord::FirstName1095B>("FirstName1095B", data::FieldType::Text, 50),
    data::field<&PREmpRecord::FPLastPaycheckPosted>("FPLastPaycheckPosted", data::FieldType::UShort),
    data::field<&PREmpRecord::HireDate>("HireDate", data::FieldType::Date),
    data::field<&PREmpRecord::HoursPerPayPeriod>("HoursPerPayPeriod", data::FieldType::Decimal, 5, 2),
    data::field<&PREmpRecord::IYTDFedNonTaxableDed>("IYTDFedNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDFedTax>("IYTDFedTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDLocNonTaxableDed>("IYTDLocNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDMedicare>("IYTDMedicare", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDNonFUTA>("IYTDNonFUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDNonLiab>("IYTDNonLiab", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDNonMC>("IYTDNonMC", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDNonSDI>("IYTDNonSDI", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDNonSS>("IYTDNonSS", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDNonSUTA>("IYTDNonSUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDNonWC>("IYTDNonWC", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDOvertimeHours>("IYTDOvertimeHours", data::FieldType::Decimal, 11, 2),
    data::field<&PREmpRecord::IYTDPremiumHours>("IYTDPremiumHours", data::FieldType::Decimal, 11, 2),
    data::field<&PREmpRecord::IYTDRegHours>("IYTDRegHours", data::FieldType::Decimal, 11, 2),
    data::field<&PREmpRecord::IYTDSocialSecurity>("IYTDSocialSecurity", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::IYTDStNonTaxableDed>("IYTDStNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LASTDATEWORKED>("LASTDATEWORKED", data::FieldType::Date),
    data::field<&PREmpRecord::LastFPPosted>("LastFPPosted", data::FieldType::UShort),
    data::field<&PREmpRecord::LastName1095B>("LastName1095B", data::FieldType::Text, 20),
    data::field<&PREmpRecord::LASTRAISEANNUALAMOUNT>("LASTRAISEANNUALAMOUNT", data::FieldType::Decimal, 15,
                                                     2),
    data::field<&PREmpRecord::LASTRAISEDATE>("LASTRAISEDATE", data::FieldType::Date),
    data::field<&PREmpRecord::LASTRAISEHOURLYAMOUNT>("LASTRAISEHOURLYAMOUNT", data::FieldType::Decimal, 15,
                                                     2),
    data::field<&PREmpRecord::LBState>("LBState", data::FieldType::Text, 2),
    data::field<&PREmpRecord::Liability>("Liability", data::FieldType::Text, 8),
    data::field<&PREmpRecord::Line14Codes>("Line14Codes", data::FieldType::Text, 30),
    data::field<&PREmpRecord::Line16Codes>("Line16Codes", data::FieldType::Text, 30),
    data::field<&PREmpRecord::LOWPREMIUMALL>("LOWPREMIUMALL", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::MAILINGLABEL>("MAILINGLABEL", data::FieldType::Byte),
    data::field<&PREmpRecord::MaritalStatus>("MaritalStatus", data::FieldType::Byte),
    data::field<&PREmpRecord::Middle>("Middle", data::FieldType::Text, 20),
    data::field<&PREmpRecord::MiddleName1095B>("MiddleName1095B", data::FieldType::Text, 20),
    data::field<&PREmpRecord::MiscAccrual>("MiscAccrual", data::FieldType::Byte),
    data::field<&PREmpRecord::MTDFedGross>("MTDFedGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::MTDFedTax>("MTDFedTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::MTDMedicare>("MTDMedicare", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::MTDOtherPay>("MTDOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::MTDOvertimeHours>("MTDOvertimeHours", data::FieldType::Decimal, 11, 2),
    data::field<&PREmpRecord::MTDPenDollars>("MTDPenDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::MTDPenHours>("MTDPenHours", data::FieldType::Decimal, 9, 2),
    data::field<&PREmpRecord::MTDPremiumHours>("MTDPremiumHours", data::FieldType::Decimal, 11, 2),
    data::field<&PREmpRecord::MTDRegHours>("MTDRegHours", data::FieldType::Decimal, 11, 2),
    data::field<&PREmpRecord::MTDSickDollars>("MTDSickDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::MTDSickHours>("MTDSickHours", data::FieldType::Decimal, 9, 2),
    data::field<&PREmpRecord::MTDSocialSecurity>("MTDSocialSecurity", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::MTDVacDollars>("MTDVacDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::MTDVacHours>("MTDVacHours", data::FieldType::Decimal, 9, 2),
    data::field<&PREmpRecord::NoLocalOverride>("NoLocalOverride", data::FieldType::Byte),
    data::field<&PREmpRecord::NONRESIDENTALIEN>("NONRESIDENTALIEN", data::FieldType::Byte),
    data::field<&PREmpRecord::Password>("Password", data::FieldType::Text, 10),
    data::field<&PREmpRecord::PaycheckMessage>("PaycheckMessage", data::FieldType::Text, 50),
    data::field<&PREmpRecord::PaymentFlag>("PaymentFlag", data::FieldType::Byte),
    data::field<&PREmpRecord::PayPeriods>("PayPeriods", data::FieldType::Decimal, 3, 0),
    data::field<&PREmpRecord::PayType>("PayType", data::FieldType::Text, 10),
    data::field<&PREmpRecord::PenAnnualMax>("PenAnnualMax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::PenCalcOnCalc>("PenCalcOnCalc", data::FieldType::Byte),
    data::field<&PREmpRecord::PenCarryOver>("PenCarryOver", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::PenDate>("PenDate", data::FieldType::Date),
    data::field<&PREmpRecord::PendingPayFlag>("PendingPayFlag", data::FieldType::Byte),
    data::field<&PREmpRecord::PenEarned>("PenEarned", data::FieldType::Real),
    data::field<&PREmpRecord::PenFrequency>("PenFrequency", data::FieldType::Decimal, 7, 2),
    data::field<&PREmpRecord::PenHoursAccrued>("PenHoursAccrued", data::FieldType::Real),
    data::field<&PREmpRecord::PenInterval>("PenInterval", data::FieldType::Text, 10),
    data::field<&PREmpRecord::PenLimit>("PenLimit", data::FieldType::Decimal, 15, 4),
    data::field<&PREmpRecord::PenLimitType>("PenLimitType", data::FieldType::Byte),
    data::field<&PREmpRecord::PenMaxCarryOver>("PenMaxCarryOver", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::PenNextDate>("PenNextDate", data::FieldType::Date),
    data::field<&PREmpRecord::PenRate>("PenRate", data::FieldType::Real),
    data::field<&PREmpRecord::PenReset>("PenReset", data::FieldType::Byte),
    data::field<&PREmpRecord::PenType>("PenType", data::FieldType::Text, 1),
    data::field<&PREmpRecord::Phone>("Phone", data::FieldType::Text, 20),
    data::field<&PREmpRecord::Phone2>("Phone2", data::FieldType::Text, 20),
    data::field<&PREmpRecord::PHYSICALADDRESS>("PHYSICALADDRESS", data::FieldType::Text, 40),
    data::field<&PREmpRecord::PhysicalAddress2>("PhysicalAddress2", data::FieldType::Text, 40),
    data::field<&PREmpRecord::PhysicalCity>("PhysicalCity", data::FieldType::Text, 40),
    data::field<&PREmpRecord::PhysicalCountry>("PhysicalCountry", data::FieldType::Text, 40),
    data::field<&PREmpRecord::PhysicalProvince>("PhysicalProvince", data::FieldType::Text, 40),
    data::field<&PREmpRecord::PhysicalState>("PhysicalState", data::FieldType::Text, 40),
    data::field<&PREmpRecord::PhysicalZip>("PhysicalZip", data::FieldType::Text, 10),
    data::field<&PREmpRecord::PieceworkRate>("PieceworkRate", data::FieldType::Real),
    data::field<&PREmpRecord::PieceworkUnit>("PieceworkUnit", data::FieldType::Text, 10),
    data::field<&PREmpRecord::POLICYORIGIN>("POLICYORIGIN", data::FieldType::Text, 1),
    data::field<&PREmpRecord::PostingsThisMonth>("PostingsThisMonth", data::FieldType::Byte),
    data::field<&PREmpRecord::PreferredName>("PreferredName", data::FieldType::Text, 20),
    data::field<&PREmpRecord::ProjectManager>("ProjectManager", data::FieldType::Byte),
    data::field<&PREmpRecord::ProviderID>("ProviderID", data::FieldType::ULong),
    data::field<&PREmpRecord::Province>("Province", data::FieldType::Text, 30),
    data::field<&PREmpRecord::QualifiedOvertimeDate>("QualifiedOvertimeDate", data::FieldType::Date),
    data::field<&PREmpRecord::RATE4>("RATE4", data::FieldType::Decimal, 9, 4),
    data::field<&PREmpRecord::ReHireDate>("ReHireDate", data::FieldType::Date),
    data::field<&PREmpRecord::SELFINSUREDCOVERAGE>("SELFINSUREDCOVERAGE", data::FieldType::Byte),
    data::field<&PREmpRecord::Sex>("Sex", data::FieldType::Text, 6),
    data::field<&PREmpRecord::Shift>("Shift", data::FieldType::Text, 5),
    data::field<&PREmpRecord::SHOPIdentifier>("SHOPIdentifier", data::FieldType::Text, 30),
    data::field<&PREmpRecord::SickAnnualMax>("SickAnnualMax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::SickCalcOnCalc>("SickCalcOnCalc", data::FieldType::Byte),
    data::field<&PREmpRecord::SickCarryOver>("SickCarryOver", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::SickDate>("SickDate", data::FieldType::Date),
    data::field<&PREmpRecord::SickEarned>("SickEarned", data::FieldType::Real),
    data::field<&PREmpRecord::SickFrequency>("SickFrequency", data::FieldType::Decimal, 7, 2),
    data::field<&PREmpRecord::SickHoursAccrued>("SickHoursAccrued", data::FieldType::Real),
    data::field<&PREmpRecord::SickInterval>("SickInterval", data::FieldType::Text, 10),
    data::field<&PREmpRecord::SickLimit>("SickLimit", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::SickLimitType>("SickLimitType", data::FieldType::Byte),
    data::field<&PREmpRecord::SickMaxCarryOver>("SickMaxCarryOver", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::SickNextDate>("SickNextDate", data::FieldType::Date),
    data::field<&PREmpRecord::SickRate>("SickRate", data::FieldType::Real),
    data::field<&PREmpRecord::SickReset>("SickReset", data::FieldType::Byte),
    data::field<&PREmpRecord::SickType>("SickType", data::FieldType::Text, 1),
    data::field<&PREmpRecord::SSN>("SSN", data::FieldType::Long),
    data::field<&PREmpRecord::SSN1095B>("SSN1095B", data::FieldType::ULong),
    data::field<&PREmpRecord::SSONCHECK>("SSONCHECK", data::FieldType::Byte),
    data::field<&PREmpRecord::State>("State", data::FieldType::Text, 2),
    data::field<&PREmpRecord::State1095B>("State1095B", data::FieldType::Text, 2),
    data::field<&PREmpRecord::StateExempt>("StateExempt", data::FieldType::Decimal, 3, 0),
    data::field<&PREmpRecord::Status>("Status", data::FieldType::Byte),
    data::field<&PREmpRecord::Suffix>("Suffix", data::FieldType::Text, 8),
    data::field<&PREmpRecord::Superintendent>("Superintendent", data::FieldType::Byte),
    data::field<&PREmpRecord::TaxState>("TaxState", data::FieldType::Text, 2),
    data::field<&PREmpRecord::TerminationDate>("TerminationDate", data::FieldType::Date),
    data::field<&PREmpRecord::TerminationReason>("TerminationReason", data::FieldType::Text, 200),
    data::field<&PREmpRecord::UnempState>("UnempState", data::FieldType::Text, 2),
    data::field<&PREmpRecord::VacAnnualMax>("VacAnnualMax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::VacCalcOnCalc>("VacCalcOnCalc", data::FieldType::Byte),
    data::field<&PREmpRecord::VacCarryOver>("VacCarryOver", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::VacDate>("VacDate", data::FieldType::Date),
    data::field<&PREmpRecord::VacEarned>("VacEarned", data::FieldType::Real),
    data::field<&PREmpRecord::VacFrequency>("VacFrequency", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::VacHoursAccrued>("VacHoursAccrued", data::FieldType::Real),
    data::field<&PREmpRecord::VacInterval>("VacInterval", data::FieldType::Text, 10),
    data::field<&PREmpRecord::VacLimit>("VacLimit", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::VacLimitType>("VacLimitType", data::FieldType::Byte),
    data::field<&PREmpRecord::VacMaxCarryOver>("VacMaxCarryOver", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::VacNextDate>("VacNextDate", data::FieldType::Date),
    data::field<&PREmpRecord::VacRate>("VacRate", data::FieldType::Real),
    data::field<&PREmpRecord::VacReset>("VacReset", data::FieldType::Byte),
    data::field<&PREmpRecord::VacType>("VacType", data::FieldType::Text, 1),
    data::field<&PREmpRecord::VETERAN>("VETERAN", data::FieldType::Byte),
    data::field<&PREmpRecord::VoucherPassword>("VoucherPassword", data::FieldType::Text, 20),
    data::field<&PREmpRecord::W213a>("W213a", data::FieldType::Byte),
    data::field<&PREmpRecord::W213b>("W213b", data::FieldType::Byte),
    data::field<&PREmpRecord::W213c>("W213c", data::FieldType::Byte),
    data::field<&PREmpRecord::W4FormYear>("W4FormYear", data::FieldType::Text, 4),
    data::field<&PREmpRecord::W4STEP2CHECKBOX>("W4STEP2CHECKBOX", data::FieldType::Byte),
    data::field<&PREmpRecord::WCExempt>("WCExempt", data::FieldType::Byte),
    data::field<&PREmpRecord::WComp>("WComp", data::FieldType::Text, 8),
    data::field<&PREmpRecord::WCompState>("WCompState", data::FieldType::Text, 2),
    data::field<&PREmpRecord::WTDFedGross>("WTDFedGross", data::FieldType::Real),
    data::field<&PREmpRecord::WTDFedNonTaxableDed>("WTDFedNonTaxableDed", data::FieldType::Real),
    data::field<&PREmpRecord::WTDFedTax>("WTDFedTax", data::FieldType::Real),
    data::field<&PREmpRecord::WTDLocalTaxes>("WTDLocalTaxes", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDLocNonTaxableDed>("WTDLocNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDMedicare>("WTDMedicare", data::FieldType::Real),
    data::field<&PREmpRecord::WTDNonFUTA>("WTDNonFUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDNonLiab>("WTDNonLiab", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDNonMCDed>("WTDNonMCDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDNonSDI>("WTDNonSDI", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDNonSSDed>("WTDNonSSDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDNonSUTA>("WTDNonSUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDNonWC>("WTDNonWC", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDOtherPay>("WTDOtherPay", data::FieldType::Real),
    data::field<&PREmpRecord::WTDOvertimeHours>("WTDOvertimeHours", data::FieldType::Real),
    data::field<&PREmpRecord::WTDPenDollars>("WTDPenDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDPenHours>("WTDPenHours", data::FieldType::Decimal, 7, 2),
    data::field<&PREmpRecord::WTDPremiumHours>("WTDPremiumHours", data::FieldType::Real),
    data::field<&PREmpRecord::WTDRegHours>("WTDRegHours", data::FieldType::Real),
    data::field<&PREmpRecord::WTDSickDollars>("WTDSickDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDSickHours>("WTDSickHours", data::FieldType::Decimal, 7, 2),
    data::field<&PREmpRecord::WTDSocialSecurity>("WTDSocialSecurity", data::FieldType::Real),
    data::field<&PREmpRecord::WTDStNonTaxableDed>("WTDStNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDVacDollars>("WTDVacDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::WTDVacHours>("WTDVacHours", data::FieldType::Decimal, 7, 2),
    data::field<&PREmpRecord::YearlySalary>("YearlySalary", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::YTDFUTA>("YTDFUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::YTDLiab>("YTDLiab", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::YTDNonFUTA>("YTDNonFUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::YTDNonMC>("YTDNonMC", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::YTDNonSS>("YTDNonSS", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::YTDPenDollars>("YTDPenDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::YTDPenHours>("YTDPenHours", data::FieldType::Decimal, 9, 2),
    data::field<&PREmpRecord::YTDSickDollars>("YTDSickDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::YTDSickHours>("YTDSickHours", data::FieldType::Decimal, 9, 2),
    data::field<&PREmpRecord::YTDSocialSecurity>("YTDSocialSecurity", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::YTDSUTA>("YTDSUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::YTDVacDollars>("YTDVacDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::YTDVacHours>("YTDVacHours", data::FieldType::Decimal, 9, 2),
    data::field<&PREmpRecord::YTDWC>("YTDWC", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::Zip>("Zip", data::FieldType::Text, 10),
    data::field<&PREmpRecord::Zip1095B>("Zip1095B", data::FieldType::Text, 10),
    data::field<&PREmpRecord::LOWPREMIUMJAN>("LOWPREMIUMJAN", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LOWPREMIUMFEB>("LOWPREMIUMFEB", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LOWPREMIUMMAR>("LOWPREMIUMMAR", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LOWPREMIUMAPR>("LOWPREMIUMAPR", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LOWPREMIUMMAY>("LOWPREMIUMMAY", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LOWPREMIUMJUN>("LOWPREMIUMJUN", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LOWPREMIUMJUL>("LOWPREMIUMJUL", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LOWPREMIUMAUG>("LOWPREMIUMAUG", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LOWPREMIUMSEP>("LOWPREMIUMSEP", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LOWPREMIUMOCT>("LOWPREMIUMOCT", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LOWPREMIUMNOV>("LOWPREMIUMNOV", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::LOWPREMIUMDEC>("LOWPREMIUMDEC", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpRecord::UD1>("UD1", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD2>("UD2", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD3>("UD3", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD4>("UD4", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD5>("UD5", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD6>("UD6", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD7>("UD7", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD8>("UD8", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD9>("UD9", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD10>("UD10", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD11>("UD11", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD12>("UD12", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD13>("UD13", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD14>("UD14", data::FieldType::Text, 40),
    data::field<&PREmpRecord::UD15>("UD15", data::FieldType::Text, 40),
};
// Part 1 is EmployeeID, because the count starts at 0 and DefaultUnion is entry 0.
inline constexpr data::KeyPart PREmp_key0[] = {{1, false}};
// The four parts are LastName, FirstName, Middle and Suffix, in order of weight. A later part
// matters only where all earlier ones are equal: two rows for Smith, Ann are ordered by Middle and
// then by Suffix.
inline constexpr data::KeyPart PREmp_key1[] = {{6, false}, {7, false}, {102, false}, {188, false}};
// The order of entries is what the Key constants count on: KEYEMPLOYEEID is 0 and KEYEMPLOYEENAME
// is 1. The flags differ, with kDuplicates on the ID key alone and kNoCase on the name key alone,
// so neither property may be assumed for the other key.
inline constexpr data::KeyDef PREmp_keys[] = {
    {"KEYEMPLOYEEID", PREmp_key0, data::kDuplicates},
    {"KEYEMPLOYEENAME", PREmp_key1, data::kNoCase},
};
// Gathers the tables, the operations for PREmpRecord and the accessor in one constant. Being
// inline, it has a single address throughout the program, so the key constants in different source
// files all point at the same object. The accessor stored here is Access_PREmp, so a manager
// reached through this definition is the one bound to PRE, never the one bound to PRE1.
inline constexpr data::FileDef PREmp_file{
    "PREmp", "PRE", PREmp_fields, PREmp_keys, data::record_ops<PREmpRecord>(), &Access_PREmp};
// The number is the entry's position in PREmp_keys. Swapping the two entries there without
// swapping these numbers would compile and search by the wrong key.
inline constexpr data::Key PRE_KEYEMPLOYEEID{&PREmp_file, 0};
inline constexpr data::Key PRE_KEYEMPLOYEENAME{&PREmp_file, 1};
// One buffer per thread, shared by all code on that thread. A function that loads another employee
// here replaces the row its caller was using, unless the caller copied it first or the function
// works on PRE1.
inline thread_local PREmpRecord PRE;
// Returns the calling thread's manager. Two calls on one thread give the same object, and calls on
// two threads give different ones.
inline data::FileManager& Access_PREmp() {
    // Must be thread_local because &PRE is a different address in each thread. A plain static
    // would be built once with the first thread's buffer and then used by the others too.
    // Construction happens on the first call in a thread and destruction at the thread's end, so
    // the returned reference must not outlive that thread or be kept in a global.
    thread_local data::FileManager m(PREmp_file, &PRE, "PREmp", "PRE");
    return m;
}
// Asks for the manager first, so calling this before any direct use of Access_PREmp is fine: the
// manager is built on the way.
inline data::RelationManager& Relate_PREmp() {
    return data::relate(Access_PREmp());
}
// Equal in value to the PRE_ constants, since both point at PREmp_file with the same positions.
// The key alone does not say which buffer is meant; that depends on the manager it is used with.
inline constexpr data::Key PRE1_KEYEMPLOYEEID{&PREmp_file, 0};
inline constexpr data::Key PRE1_KEYEMPLOYEENAME{&PREmp_file, 1};
// A second row of the same type, untouched by assignments to PRE. It allows comparing two
// employees, or looking one up while PRE still holds the current one.
inline thread_local PREmpRecord PRE1;
// The counterpart of Access_PREmp for the second buffer.
inline data::FileManager& Access_PREMPALIAS() {
    // Same file definition, but its own buffer, name and prefix. The strings PREMPALIAS and PRE1
    // distinguish this manager from the first, and passing &PRE here by mistake would make both
    // managers work on one row. It is built only in threads that call this function.
    thread_local data::FileManager m(PREmp_file, &PRE1, "PREMPALIAS", "PRE1");
    return m;
}
// Goes through the alias manager, so the relations obtained start from PRE1's manager. Use this
// one together with PRE1 and Relate_PREmp with PRE; mixing them compiles, as both return the same
// type.
inline data::RelationManager& Relate_PREMPALIAS() {
    return data::relate(Access_PREMPALIAS());
}

}  // namespace qal

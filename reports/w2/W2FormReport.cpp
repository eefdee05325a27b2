#include "reports/w2/W2FormReport.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/DrawnForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/report/text_ink.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::reports::w2 {
namespace {

using core::form_box;
using core::form_field;
using core::form_frame;
using core::form_text;
using core::form_wrap;
using core::form_wrap_field;
using core::FormFont;
using core::FormItem;

// The drawn forms, in thousandths of an inch from their copy's corner (its left rule 0.1 in in),
// each drawn at the one scale of its copy: Copy A, filed on blank paper, at full size; the employee
// copies squeezed, their captions a point smaller, the condensed copy's (narrow, of full height) of
// two lines. A frame keeps its number in every drawing.
constexpr FormFont kCopyACaption{"Arial", 5};
constexpr FormFont kEmployeeCaption{"Arial", 4};
constexpr FormFont kBigCode{"Arial", 14, report::FONT_BOLD};
constexpr FormItem kCopyA[] = {
    form_frame("?FRAME1", {100, 500, 1300, 330}, "", "22222", kBigCode, 250),
    form_frame("?FRAME2", {1400, 500, 2900, 330}, "a", "Employee's social security number", kCopyACaption),
    form_frame("?FRAME4", {4300, 500, 3300, 330}, "", "For Official Use Only", kCopyACaption),
    form_frame("?FRAME5", {100, 830, 4200, 330}, "b", "Employer identification number (EIN)", kCopyACaption),
    form_frame("?FRAME6", {4300, 830, 1700, 330}, "1", "Wages, tips, other compensation", kCopyACaption),
    form_frame("?FRAME7", {6000, 830, 1600, 330}, "2", "Federal income tax withheld", kCopyACaption),
    form_frame("?FRAME8", {100, 1160, 4200, 990}, "c", "Employer's name, address, and ZIP code",
               kCopyACaption),
    form_frame("?FRAME9", {4300, 1160, 1700, 330}, "3", "Social security wages", kCopyACaption),
    form_frame("?FRAME10", {6000, 1160, 1600, 330}, "4", "Social security tax withheld", kCopyACaption),
    form_frame("?FRAME11", {4300, 1490, 1700, 330}, "5", "Medicare wages and tips", kCopyACaption),
    form_frame("?FRAME12", {6000, 1490, 1600, 330}, "6", "Medicare tax withheld", kCopyACaption),
    form_frame("?FRAME13", {4300, 1820, 1700, 330}, "7", "Social security tips", kCopyACaption),
    form_frame("?FRAME14", {6000, 1820, 1600, 330}, "8", "Allocated tips", kCopyACaption),
    form_frame("?FRAME15", {100, 2150, 4200, 330}, "d", "Control number", kCopyACaption),
    form_frame("?FRAME16", {4300, 2150, 1700, 330}, "9", "", kCopyACaption),
    form_frame("?FRAME17", {6000, 2150, 1600, 330}, "10", "Dependent care benefits", kCopyACaption),
    form_frame("?FRAME18", {100, 2480, 4200, 1270}, "e", "Employee's first name and initial", kCopyACaption),
    form_frame("?FRAME20", {4300, 2480, 1700, 330}, "11", "Nonqualified plans", kCopyACaption),
    form_frame("?FRAME21", {6000, 2480, 1600, 330}, "12a", "See instructions for box 12", kCopyACaption),
    form_frame("?FRAME22", {4300, 2810, 1700, 330}, "13", "", kCopyACaption),
    form_frame("?FRAME23", {6000, 2810, 1600, 330}, "12b", "", kCopyACaption),
    form_frame("?FRAME24", {4300, 3140, 1700, 610}, "14", "Other", kCopyACaption),
    form_frame("?FRAME25", {6000, 3140, 1600, 300}, "12c", "", kCopyACaption),
    form_frame("?FRAME26", {6000, 3440, 1600, 310}, "12d", "", kCopyACaption),
    form_frame("?FRAME27", {100, 3300, 4200, 450}, "f", "Employee's address and ZIP code", kCopyACaption),
    form_frame("?FRAME28", {100, 3750, 2150, 1000}, "15", "State  Employer's state ID number", kCopyACaption),
    form_frame("?FRAME29", {2250, 3750, 1150, 1000}, "16", "State wages, tips, etc.", kCopyACaption),
    form_frame("?FRAME30", {3400, 3750, 1100, 1000}, "17", "State income tax", kCopyACaption),
    form_frame("?FRAME31", {4500, 3750, 1150, 1000}, "18", "Local wages, tips, etc.", kCopyACaption),
    form_frame("?FRAME32", {5650, 3750, 1150, 1000}, "19", "Local income tax", kCopyACaption),
    form_frame("?FRAME33", {6800, 3750, 800, 1000}, "20", "Locality name", kCopyACaption),
    form_wrap("?SUBCAPTION1", {2246, 2495, 1600, 110}, "Last name", kCopyACaption),
    form_wrap("?SUBCAPTION2", {3923, 2495, 350, 110}, "Suff.", kCopyACaption),
    form_wrap("?SUBCAPTION3", {4560, 2825, 470, 200}, "Statutory employee", kCopyACaption),
    form_wrap("?SUBCAPTION4", {5070, 2825, 390, 200}, "Retirement plan", kCopyACaption),
    form_wrap("?SUBCAPTION5", {5480, 2825, 510, 200}, "Third-party sick pay", kCopyACaption),
    form_box("?SHADE9", {4320, 2300, 1660, 160}, report::kNoColor, 0xD8D8D8),
    form_text("?VOID", {850, 560, 300, 110}, "Void", kCopyACaption),
    form_box("?VOIDBOX", {1180, 560, 110, 110}),
    form_text("?OMB", {4320, 690, 3200, 110}, "OMB No. 1545-0008", kCopyACaption),
    form_text("?FOOTFORM", {100, 4860, 250, 100}, "Form", {"Arial", 6}),
    form_text("?FORMW2", {360, 4770, 600, 260}, "W-2", {"Arial", 18, report::FONT_BOLD}),
    form_text("?FOOTTITLE", {1000, 4840, 1500, 150}, "Wage and Tax Statement",
              {"Arial", 8, report::FONT_BOLD}),
    form_field("?TAXYEAR", {2600, 4790, 700, 220}, "", {"Arial", 14, report::FONT_BOLD}),
    form_text("?TREASURY", {3500, 4790, 2700, 90}, "Department of the Treasury -- Internal Revenue Service",
              {"Arial", 5}),
    form_text("?PRIVACY", {3500, 4870, 2700, 90}, "For Privacy Act and Paperwork Reduction", {"Arial", 5}),
    form_text("?PRIVACY:2", {3500, 4950, 2700, 90}, "Act Notice, see the separate instructions.",
              {"Arial", 5}),
    form_text("?VENDORCODE", {6400, 4770, 1150, 180}, "0000/1234", {"Arial", 12, report::FONT_BOLD}),
    form_text("?CATNO", {6400, 4950, 1150, 90}, "Cat. No. 10134D", {"Arial", 5}),
    form_text("?COPYCAPTION", {100, 5040, 7500, 90},
              "Copy A For Social Security Administration -- Send this entire page with", {"Arial", 5}),
    form_text("?COPYCAPTION:2", {100, 5120, 7500, 90},
              "Form W-3 to the Social Security Administration; photocopies are not acceptable.",
              {"Arial", 5}),
};
constexpr FormItem kCondensed[] = {
    form_frame("?FRAME3", {100, 500, 4200, 330}, "a", "Social security number", kEmployeeCaption, 190),
    form_frame("?FRAME4", {4300, 500, 3300, 330}, "", "OMB No. 1545-0008", kEmployeeCaption, 190),
    form_frame("?FRAME5", {100, 830, 4200, 330}, "b", "Employer ID number", kEmployeeCaption, 190),
    form_frame("?FRAME6", {4300, 830, 1700, 330}, "1", "Wages, tips, other comp.", kEmployeeCaption, 190),
    form_frame("?FRAME7", {6000, 830, 1600, 330}, "2", "Federal income tax withheld", kEmployeeCaption, 190),
    form_frame("?FRAME8", {100, 1160, 4200, 990}, "c", "Employer's name, address, and ZIP code",
               kEmployeeCaption, 190),
    form_frame("?FRAME9", {4300, 1160, 1700, 330}, "3", "Social security wages", kEmployeeCaption, 190),
    form_frame("?FRAME10", {6000, 1160, 1600, 330}, "4", "Social security tax withheld", kEmployeeCaption,
               190),
    form_frame("?FRAME11", {4300, 1490, 1700, 330}, "5", "Medicare wages and tips", kEmployeeCaption, 190),
    form_frame("?FRAME12", {6000, 1490, 1600, 330}, "6", "Medicare tax withheld", kEmployeeCaption, 190),
    form_frame("?FRAME13", {4300, 1820, 1700, 330}, "7", "Social security tips", kEmployeeCaption, 190),
    form_frame("?FRAME14", {6000, 1820, 1600, 330}, "8", "Allocated tips", kEmployeeCaption, 190),
    form_frame("?FRAME15", {100, 2150, 4200, 330}, "d", "Control number", kEmployeeCaption, 190),
    form_frame("?FRAME16", {4300, 2150, 1700, 330}, "9", "", kEmployeeCaption, 190),
    form_frame("?FRAME17", {6000, 2150, 1600, 330}, "10", "Dependent care benefits", kEmployeeCaption, 190),
    form_frame("?FRAME19", {100, 2480, 4200, 1270}, "e", "Employee's name, address, and ZIP code",
               kEmployeeCaption, 190),
    form_frame("?FRAME20", {4300, 2480, 1700, 330}, "11", "Nonqualified plans", kEmployeeCaption, 190),
    form_frame("?FRAME21", {6000, 2480, 1600, 330}, "12a", "Code   See inst. box 12", kEmployeeCaption, 190),
    form_frame("?FRAME22", {4300, 2810, 1700, 330}, "13", "", kEmployeeCaption, 190),
    form_frame("?FRAME23", {6000, 2810, 1600, 330}, "12b", "Code", kEmployeeCaption, 190),
    form_frame("?FRAME24", {4300, 3140, 1700, 610}, "14", "Other", kEmployeeCaption, 190),
    form_frame("?FRAME25", {6000, 3140, 1600, 300}, "12c", "Code", kEmployeeCaption, 190),
    form_frame("?FRAME26", {6000, 3440, 1600, 310}, "12d", "Code", kEmployeeCaption, 190),
    form_frame("?FRAME28", {100, 3750, 2150, 1000}, "15", "State  Employer's state ID number",
               kEmployeeCaption, 190),
    form_frame("?FRAME29", {2250, 3750, 1150, 1000}, "16", "State wages, tips, etc.", kEmployeeCaption, 190),
    form_frame("?FRAME30", {3400, 3750, 1100, 1000}, "17", "State income tax", kEmployeeCaption, 190),
    form_frame("?FRAME31", {4500, 3750, 1150, 1000}, "18", "Local wages, tips, etc.", kEmployeeCaption, 190),
    form_frame("?FRAME32", {5650, 3750, 1150, 1000}, "19", "Local income tax", kEmployeeCaption, 190),
    form_frame("?FRAME33", {6800, 3750, 800, 1000}, "20", "Locality name", kEmployeeCaption, 190),
    form_wrap("?SUBCAPTION3", {4560, 2825, 500, 200}, "Statutory\nemployee", kEmployeeCaption),
    form_wrap("?SUBCAPTION4", {5070, 2825, 390, 200}, "Retire-\nment\nplan", kEmployeeCaption),
    form_wrap("?SUBCAPTION5", {5480, 2825, 510, 200}, "Third-\nparty sick\npay", kEmployeeCaption),
    form_box("?SHADE9", {4320, 2300, 1660, 160}, report::kNoColor, 0xD8D8D8),
    form_text("?FORMW2", {100, 4780, 3700, 200}, "Form W-2 Wage and Tax Statement",
              {"Arial", 7, report::FONT_BOLD}),
    form_field("?TAXYEAR", {3900, 4780, 1200, 200}, "", {"Arial", 8, report::FONT_BOLD}),
    form_text("?TREASURY", {5200, 4800, 2400, 150}, "Dept. of the Treasury -- IRS", {"Arial", 4}),
};
constexpr FormItem kHorizontal[] = {
    form_frame("?FRAME3", {100, 500, 4200, 330}, "a", "Employee's social security no.", kEmployeeCaption),
    form_frame("?FRAME4", {4300, 500, 3300, 330}, "", "OMB No. 1545-0008", kEmployeeCaption),
    form_frame("?FRAME5", {100, 830, 4200, 330}, "b", "Employer identification number (EIN)",
               kEmployeeCaption),
    form_frame("?FRAME6", {4300, 830, 1700, 330}, "1", "Wages, tips, other comp.", kEmployeeCaption),
    form_frame("?FRAME7", {6000, 830, 1600, 330}, "2", "Federal income tax withheld", kEmployeeCaption),
    form_frame("?FRAME8", {100, 1160, 4200, 990}, "c", "Employer's name, address and ZIP code",
               kEmployeeCaption),
    form_frame("?FRAME9", {4300, 1160, 1700, 330}, "3", "Social security wages", kEmployeeCaption),
    form_frame("?FRAME10", {6000, 1160, 1600, 330}, "4", "Social security tax withheld", kEmployeeCaption),
    form_frame("?FRAME11", {4300, 1490, 1700, 330}, "5", "Medicare wages and tips", kEmployeeCaption),
    form_frame("?FRAME12", {6000, 1490, 1600, 330}, "6", "Medicare tax withheld", kEmployeeCaption),
    form_frame("?FRAME13", {4300, 1820, 1700, 330}, "7", "Social security tips", kEmployeeCaption),
    form_frame("?FRAME14", {6000, 1820, 1600, 330}, "8", "Allocated tips", kEmployeeCaption),
    form_frame("?FRAME15", {100, 2150, 4200, 330}, "d", "Control number", kEmployeeCaption),
    form_frame("?FRAME16", {4300, 2150, 1700, 330}, "9", "", kEmployeeCaption),
    form_frame("?FRAME17", {6000, 2150, 1600, 330}, "10", "Dependent care benefits", kEmployeeCaption),
    form_frame("?FRAME19", {100, 2480, 4200, 1270}, "e", "Employee's name, address and ZIP code",
               kEmployeeCaption),
    form_frame("?FRAME20", {4300, 2480, 1700, 330}, "11", "Nonqualified plans", kEmployeeCaption),
    form_frame("?FRAME21", {6000, 2480, 1600, 330}, "12a", "See instructions for box 12", kEmployeeCaption),
    form_frame("?FRAME22", {4300, 2810, 1700, 330}, "13", "", kEmployeeCaption),
    form_frame("?FRAME23", {6000, 2810, 1600, 330}, "12b", "", kEmployeeCaption),
    form_frame("?FRAME24", {4300, 3140, 1700, 610}, "14", "Other", kEmployeeCaption),
    form_frame("?FRAME25", {6000, 3140, 1600, 300}, "12c", "", kEmployeeCaption),
    form_frame("?FRAME26", {6000, 3440, 1600, 310}, "12d", "", kEmployeeCaption),
    form_frame("?FRAME28", {100, 3750, 2150, 1000}, "15", "State  Employer's state I.D. no.",
               kEmployeeCaption),
    form_frame("?FRAME29", {2250, 3750, 1150, 1000}, "16", "State wages, tips, etc.", kEmployeeCaption),
    form_frame("?FRAME30", {3400, 3750, 1100, 1000}, "17", "State income tax", kEmployeeCaption),
    form_frame("?FRAME31", {4500, 3750, 1150, 1000}, "18", "Local wages, tips, etc.", kEmployeeCaption),
    form_frame("?FRAME32", {5650, 3750, 1150, 1000}, "19", "Local income tax", kEmployeeCaption),
    form_frame("?FRAME33", {6800, 3750, 800, 1000}, "20", "Locality name", kEmployeeCaption),
    form_wrap("?SUBCAPTION3", {4560, 2825, 470, 200}, "Statutory employee", kEmployeeCaption),
    form_wrap("?SUBCAPTION4", {5070, 2825, 390, 200}, "Retirement plan", kEmployeeCaption),
    form_wrap("?SUBCAPTION5", {5480, 2825, 510, 200}, "Third-party sick pay", kEmployeeCaption),
    form_box("?SHADE9", {4320, 2300, 1660, 160}, report::kNoColor, 0xD8D8D8),
    form_text("?FOOTFORM", {100, 4800, 300, 200}, "Form", {"Arial", 5}),
    form_text("?FORMW2", {450, 4780, 3000, 200}, "W-2 Wage and Tax Statement",
              {"Arial", 7, report::FONT_BOLD}),
    form_field("?TAXYEAR", {3600, 4780, 900, 200}, "", {"Arial", 8, report::FONT_BOLD}),
    form_text("?TREASURY", {5200, 4800, 2400, 200}, "Dept. of the Treasury - IRS", {"Arial", 5}),
};

// The figures of a W-2 record where the drawn forms have them, in the single-wide copy's size;
// every stock draws them at its copy's offset and scale and sets them in its own size.
constexpr FormFont kFigure{"Arial", 10};
constexpr FormFont kLocality{"Arial Narrow", 8};  // box 20 is narrow: its name wraps over its rows
constexpr FormItem kFigures[] = {
    form_field("?W2SSN", {1860, 594, 1600, 170}, "", kFigure),
    form_field("?W2FEDTAXID", {277, 928, 2000, 170}, "", kFigure),
    form_field("?W2COMPANYNAME", {277, 1262, 3950, 170}, "", kFigure),
    form_field("?W2COMPANYONE", {277, 1429, 3950, 170}, "", kFigure),
    form_field("?W2COMPANYTWO", {277, 1596, 3950, 170}, "", kFigure),
    form_field("?W2COMPANYTHREE", {277, 1763, 3950, 170}, "", kFigure),
    form_field("?W2CONTROL", {277, 2260, 2500, 170}, "", kFigure),
    form_field("?W2FULLNAME", {277, 2598, 3950, 170}, "", kFigure),
    form_field("?W2FIRSTMIDDLE", {277, 2598, 1900, 170}, "", kFigure),
    form_field("?W2LASTNOSUFFIX", {2246, 2594, 1650, 170}, "", kFigure),
    form_field("?W2SUFFIX", {3923, 2594, 350, 170}, "", kFigure),
    form_field("?W2LINEONE", {277, 3400, 3950, 170}, "", kFigure),
    form_field("?W2LINETWO", {277, 3567, 3950, 170}, "", kFigure),
    form_field("?W2LINETHREE", {277, 3574, 3950, 170}, "", kFigure),
    form_field("?W2BOX1", {4444, 987, 1350, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX2", {6204, 987, 1350, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX3", {4444, 1317, 1350, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX4", {6204, 1317, 1350, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX5", {4444, 1647, 1350, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX6", {6204, 1647, 1350, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX7", {4444, 1977, 1350, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX8", {6204, 1977, 1350, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX10", {6204, 2307, 1350, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX11", {4444, 2637, 1350, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX12ACODE", {6100, 2637, 400, 170}, "", kFigure),
    form_field("?W2BOX12AAMT", {6550, 2637, 1000, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX14ADESC", {4380, 3250, 900, 120}, "", kFigure),
    form_field("?W2BOX14AAMT", {5300, 3250, 650, 120}, "", kFigure, report::Align::Right),
    form_field("?W2BOX12BCODE", {6100, 2967, 400, 170}, "", kFigure),
    form_field("?W2BOX12BAMT", {6550, 2967, 1000, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX14BDESC", {4380, 3370, 900, 120}, "", kFigure),
    form_field("?W2BOX14BAMT", {5300, 3370, 650, 120}, "", kFigure, report::Align::Right),
    form_field("?W2BOX12CCODE", {6100, 3260, 400, 170}, "", kFigure),
    form_field("?W2BOX12CAMT", {6550, 3260, 1000, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX14CDESC", {4380, 3490, 900, 120}, "", kFigure),
    form_field("?W2BOX14CAMT", {5300, 3490, 650, 120}, "", kFigure, report::Align::Right),
    form_field("?W2BOX12DCODE", {6100, 3570, 400, 170}, "", kFigure),
    form_field("?W2BOX12DAMT", {6550, 3570, 1000, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX14DDESC", {4380, 3610, 900, 120}, "", kFigure),
    form_field("?W2BOX14DAMT", {5300, 3610, 650, 120}, "", kFigure, report::Align::Right),
    form_field("?W2BOX13A", {4380, 2960, 150, 130}, "", kFigure),
    form_field("?W2BOX13B", {4950, 2960, 150, 130}, "", kFigure),
    form_field("?W2BOX13C", {5550, 2960, 150, 130}, "", kFigure),
    // The state's code and its ID a blank apart on every stock: 76 here is 39 thousandths at the
    // 4-up's 0.515 across, more than a 7-point blank.
    form_field("?W2BOX15STATE", {204, 4104, 300, 170}, "", kFigure),
    form_field("?W2BOX15ID", {580, 4104, 1640, 170}, "", kFigure),
    form_field("?W2BOX16", {2280, 4104, 1080, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX17", {3430, 4104, 1040, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX18", {4530, 4104, 1080, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX19", {5680, 4104, 1080, 170}, "", kFigure, report::Align::Right),
    form_wrap_field("?W2BOX20", {6830, 4104, 760, 320}, "", kLocality),
    form_field("?W2BOX15STATEB", {204, 4437, 300, 170}, "", kFigure),
    form_field("?W2BOX15IDB", {580, 4437, 1640, 170}, "", kFigure),
    form_field("?W2BOX16B", {2280, 4437, 1080, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX17B", {3430, 4437, 1040, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX18B", {4530, 4437, 1080, 170}, "", kFigure, report::Align::Right),
    form_field("?W2BOX19B", {5680, 4437, 1080, 170}, "", kFigure, report::Align::Right),
    form_wrap_field("?W2BOX20B", {6830, 4437, 760, 320}, "", kLocality),
};

// What a figure shows of the record, by its control's name.
struct Figure {
    bool amount;
    std::function<Value(const W2Record&)> value;
};

// Texts print from their first character: blanks before it would only push it past its box.
Value text_value(std::string_view s) {
    return Value(trim(std::string(s)));
}

const std::map<std::string, Figure, std::less<>>& figures() {
    static const std::map<std::string, Figure, std::less<>> f = [] {
        std::map<std::string, Figure, std::less<>> m;
        const auto text = [&](std::string control, auto member) {
            m[std::move(control)] = {false,
                                     [member](const W2Record& r) { return text_value((r.*member).str()); }};
        };
        text("?W2SSN", &W2Record::W2SSN);
        text("?W2FEDTAXID", &W2Record::W2FEDTAXID);
        text("?W2COMPANYNAME", &W2Record::W2COMPANYNAME);
        text("?W2COMPANYONE", &W2Record::W2COMPANYONE);
        text("?W2COMPANYTWO", &W2Record::W2COMPANYTWO);
        text("?W2COMPANYTHREE", &W2Record::W2COMPANYTHREE);
        text("?W2CONTROL", &W2Record::W2CONTROL);
        text("?W2FULLNAME", &W2Record::W2FULLNAME);
        text("?W2FIRSTMIDDLE", &W2Record::W2FIRSTMIDDLE);
        text("?W2LASTNOSUFFIX", &W2Record::W2LASTNOSUFFIX);
        text("?W2SUFFIX", &W2Record::W2SUFFIX);
        text("?W2LINEONE", &W2Record::W2LINEONE);
        text("?W2LINETWO", &W2Record::W2LINETWO);
        text("?W2LINETHREE", &W2Record::W2LINETHREE);
        text("?W2BOX13A", &W2Record::W2BOX13A);
        text("?W2BOX13B", &W2Record::W2BOX13B);
        text("?W2BOX13C", &W2Record::W2BOX13C);
        for (std::size_t n = 1; n <= 11; ++n)
            m["?W2BOX" + std::to_string(n)] = {true, [n](const W2Record& r) { return Value(r.box[n]); }};
        static constexpr const char* kLetters = "ABCD";
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string letter(1, kLetters[i]);
            m["?W2BOX12" + letter + "CODE"] = {
                false, [i](const W2Record& r) { return text_value(r.box12_code[i].str().substr(0, 3)); }};
            m["?W2BOX12" + letter + "AMT"] = {true,
                                              [i](const W2Record& r) { return Value(r.box12_amount[i]); }};
            m["?W2BOX14" + letter + "DESC"] = {
                false, [i](const W2Record& r) { return text_value(r.box14_desc[i].str()); }};
            m["?W2BOX14" + letter + "AMT"] = {true,
                                              [i](const W2Record& r) { return Value(r.box14_amount[i]); }};
        }
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string b = i == 0 ? "" : "B";
            m["?W2BOX15STATE" + b] = {false,
                                      [i](const W2Record& r) { return text_value(r.states[i].state.str()); }};
            m["?W2BOX15ID" + b] = {false,
                                   [i](const W2Record& r) { return text_value(r.states[i].id.str()); }};
            m["?W2BOX16" + b] = {true, [i](const W2Record& r) { return Value(r.states[i].wages); }};
            m["?W2BOX17" + b] = {true, [i](const W2Record& r) { return Value(r.states[i].tax); }};
            m["?W2BOX18" + b] = {true, [i](const W2Record& r) { return Value(r.states[i].local_wages); }};
            m["?W2BOX19" + b] = {true, [i](const W2Record& r) { return Value(r.states[i].local_tax); }};
            m["?W2BOX20" + b] = {false,
                                 [i](const W2Record& r) { return text_value(r.states[i].locality.str()); }};
        }
        return m;
    }();
    return f;
}

core::FormPlace form_place(const CopyPlace& at, Mils drop = 0) {
    return {at.x, at.y + drop, at.sx, at.sy, at.suffix};
}

}  // namespace

std::string AmountText(const Decimal& d, bool commas) {
    if (d.is_zero()) return {};
    std::string t = clip(left_justify(format(d, "@n-15.2")));
    if (!commas) std::erase(t, ',');
    return t;
}

void AddW2Figures(report::Band& band, const CopyPlace& at, const std::function<const W2Record&()>& current) {
    std::vector<FormItem> items;
    for (FormItem it : kFigures) {
        const std::string_view control = it.text;
        const bool split_name =
            control == "?W2FIRSTMIDDLE" || control == "?W2LASTNOSUFFIX" || control == "?W2SUFFIX";
        if ((control == "?W2FULLNAME" && !at.full_name) || (split_name && at.full_name) ||
            (control.starts_with("?W2BOX13") && !at.box13))
            continue;
        // Box 20's narrow face two points under the copy's size, but never under 5.
        it.size = it.kind == core::FormKind::WrapField ? std::max(5, at.points - 2) : at.points;
        items.push_back(it);
    }
    const std::size_t first = band.controls.size();
    core::draw_form(band, items, form_place(at, at.figure_drop));
    for (std::size_t k = first; k < band.controls.size(); ++k) {
        report::Control& c = band.controls[k];
        const Figure& f = figures().find(items[k - first].text)->second;
        c.use = [value = f.value, amount = f.amount, current, commas = at.commas] {
            const Value v = value(current());
            return amount ? Value(AmountText(v.as_decimal(), commas)) : v;
        };
    }
}

void AddW2Drawing(report::Band& band, const CopyPlace& at, W2Drawing drawing,
                  const std::function<std::string()>& year) {
    const std::span<const FormItem> form = drawing == W2Drawing::CopyA ? std::span<const FormItem>(kCopyA)
                                           : drawing == W2Drawing::Condensed
                                               ? std::span<const FormItem>(kCondensed)
                                               : std::span<const FormItem>(kHorizontal);
    core::draw_form(band, form, form_place(at));
    band.control("?TAXYEAR" + at.suffix)->use = [year] { return Value(year()); };
}

report::ReportLayout W2FormReport::layout() {
    report::ReportLayout l;
    l.title = procedure();
    l.paper = report::kPaperCustom;
    l.paper_width = paper_width();
    l.paper_height = 11000;
    l.body = {0, 0, paper_width(), 11000};
    l.font = {"Arial", 10};
    add_bands(l);
    return l;
}

std::int64_t W2FormReport::primary_records() {
    return Access_PREmp().Records();
}

void W2FormReport::set_current(const W2Record& r, bool masked) {
    current_ = r;
    if (masked) current_.W2SSN = r.W2SSNMASKED;
    fit_texts(report());
}

// Names and addresses of any length print whole: a text its box cannot hold in the copy's face
// takes a narrower one (box 20 wraps instead); so does a figure, such as a state's wages on the
// employer's totals, as the engine draws it.
void W2FormReport::fit_texts(report::Report& r) {
    for (const FormItem& it : kFigures) {
        const Figure& f = figures().find(it.text)->second;
        if (f.amount) {
            for (const char* suffix : {"", ":2", ":B"})
                if (report::Control* c = r.control(it.text + std::string(suffix))) c->kept_in_box(4);
            continue;
        }
        const std::string text = f.value(current_).as_text();
        for (const char* suffix : {"", ":2", ":B"})
            if (report::Control* c = r.control(it.text + std::string(suffix)); c && !c->wrap) {
                const report::Font laid_out = laid_out_fonts_.try_emplace(c->name, c->font).first->second;
                c->font = report::fitting_font(laid_out, text, c->at.w, 4);
            }
    }
}

void W2FormReport::add_spacer_bands(report::ReportLayout& l) {
    l.detail("?SPACE", 125);
    l.detail("?HALFSPACE", 63);
    l.detail("?HALFINCHSPACE", 500);
    report::Band& b = l.detail("?PAGEBREAK", 1);
    b.page_after = true;
}

void W2FormReport::print_spacers(const SpacerBands& s, bool first_of_report) {
    if (s.page_break && !first_of_report) print("?PAGEBREAK");
    for (int i = 0; i < s.space; ++i) print("?SPACE");
    for (int i = 0; i < s.half_space; ++i) print("?HALFSPACE");
}

void DoubleWideW2Report::add_bands(report::ReportLayout& l) {
    const auto record = [this]() -> const W2Record& { return current(); };
    report::Band& b = l.detail("?DETAILBAND", 5000, 14000);
    CopyPlace left = CopyAt(stock_.left_copy, 0, stock_.scale, 1.0, 9, "", true);
    CopyPlace right = CopyAt(stock_.right_copy, 0, stock_.scale, 1.0, 9, ":2", true);
    left.full_name = stock_.full_name_left;
    right.full_name = !stock_.full_name_left;
    left.box13 = !left.full_name;
    right.box13 = !right.full_name;
    AddW2Figures(b, left, record);
    AddW2Figures(b, right, record);
    add_spacer_bands(l);
}

void DoubleWideW2Report::print_forms() {
    const W2RunData& run = W2Run();
    const bool lower = PrintHeight(PRLIM.JobTo.str()) == "Lower";
    const bool masked = PRLIM.PAIDEARNINGS == 1 && run.COPYSET == "Emp";
    int counter = 0;
    for (const W2Record& r : run.W2Queue) {
        set_current(r, masked);
        if (lower && counter % 2 == 0) print_spacers({1, 0, true}, counter == 0);
        print("?DETAILBAND");
        if ((counter % 2 == 0) == stock_.gap_after_first) print("?HALFINCHSPACE");
        ++counter;
    }
}

}  // namespace qal::reports::w2

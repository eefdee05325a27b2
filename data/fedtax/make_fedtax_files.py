# The one source of the yearly federal figures. Writes the shipped yearly federal tax files and the
# module's built-in tables made of the same figures (the wage base, the seed of a new company):
#   python3 make_fedtax_files.py data/fedtax setup/FederalYearFigures.h
import datetime, sys, os
from decimal import Decimal, ROUND_HALF_UP

RATES = [10, 12, 22, 24, 32, 35, 37]
# Annual lower bounds of the published percentage-method tables (IRS Pub. 15 / 15-T).
STD = {
 2019: {'S': [3800,13500,43275,88000,164525,207900,514100], 'M': [11800,31200,90750,180200,333250,420000,624150]},
 2020: {'S': [3800,13675,43925,89325,167100,211150,522200], 'M': [11900,31650,92150,182950,338500,426600,633950], 'H': [10050,24150,63750,95550,173350,217400,528450]},
 2021: {'S': [3950,13900,44475,90325,168875,213375,527550], 'M': [12200,32100,93250,184950,342050,431050,640500], 'H': [10200,24400,64400,96550,175100,219600,533800]},
 2022: {'S': [4350,14625,46125,93425,174400,220300,544250], 'M': [13000,33550,96550,191150,353100,444900,660850], 'H': [10800,25450,66700,99850,180850,226750,550700]},
 2023: {'S': [5250,16250,49975,100625,187350,236500,583375], 'M': [14800,36800,104250,205550,379000,477300,708550], 'H': [12200,27900,72050,107550,194300,243450,590300]},
 2024: {'S': [6000,17600,53150,106525,197950,249725,615350], 'M': [16300,39500,110600,217350,400200,503750,747500], 'H': [13300,29850,76400,113800,205250,257000,622650]},
 2025: {'S': [6400,18325,54875,109750,203700,256925,632750], 'M': [17100,40950,114050,223800,411700,518150,768700], 'H': [13900,30900,78750,117250,211200,264400,640250]},
 2026: {'S': [7500,19900,57900,113200,209275,263725,648100], 'M': [19300,44100,120100,230700,422850,531750,788000], 'H': [15550,33250,83000,121250,217300,271750,656150]},
}
ALT = {
 2020: {'S': [6200,11138,26263,48963,87850,109875,265400], 'M': [12400,22275,52525,97925,175700,219750,323425], 'H': [9325,16375,36175,52075,90975,113000,268525]},
 2021: {'S': [6275,11250,26538,49463,88738,110988,268075], 'M': [12550,22500,53075,98925,177475,221975,326700], 'H': [9400,16500,36500,52575,91850,114100,271200]},
 2022: {'S': [6475,11613,27363,51013,91500,114450,276425], 'M': [12950,23225,54725,102025,183000,228900,336875], 'H': [9700,17025,37650,54225,94725,117675,279650]},
 2023: {'S': [6925,12425,29288,54613,97975,122550,295988], 'M': [13850,24850,58575,109225,195950,245100,360725], 'H': [10400,18250,40325,58075,101450,126025,299450]},
 2024: {'S': [7300,13100,30875,57563,103275,129163,311975], 'M': [14600,26200,61750,115125,206550,258325,380200], 'H': [10950,19225,42500,61200,106925,132800,315625]},
 2025: {'S': [7500,13463,31738,59175,106150,132763,320675], 'M': [15000,26925,63475,118350,212300,265525,390800], 'H': [11250,19750,43675,62925,109900,136500,324425]},
 2026: {'S': [8050,14250,33250,60900,108938,136163,328350], 'M': [16100,28500,66500,121800,217875,272325,400450], 'H': [12075,20925,45800,64925,112950,140175,332375]},
}
# The Social Security contribution and benefit base; the built-in table knows it from 2000.
SS_BASE = {2000:76200,2001:80400,2002:84900,2003:87000,2004:87900,2005:90000,2006:94200,2007:97500,
           2008:102000,2009:106800,2010:106800,2011:106800,2012:110100,2013:113700,2014:117000,
           2015:118500,2016:118500,2017:127200,2018:128400,
           2019:132900,2020:137700,2021:142800,2022:147000,2023:160200,2024:168600,2025:176100,2026:184500}
# Personal exemption (one allowance) and the 2020 Form W-4 amounts (none before it existed).
EXEMPTION = {y: (4200 if y == 2019 else 4300, None if y < 2020 else 8600, None if y < 2020 else 12900)
             for y in range(2019, 2027)}
STD_DED = {2019:(12200,24400),2020:(12400,24800),2021:(12550,25100),2022:(12950,25900),2023:(13850,27700),2024:(14600,29200),2025:(15000,30000),2026:(16100,32200)}
# Nonresident alien add-ons, annual (Form W-4 from 2019 or earlier, Form W-4 from 2020 or later).
# 2019 had one kind of Form W-4 only. Where no source gave a figure it is derived by the published
# rule: the 2020-or-later amount is the single standard deduction known when the year's tables were
# issued, the other one that amount less one allowance of 4,300.
NRA = {
    2019: (8000, None),    # Notice 1036 (2019), two sources
    2020: (8100, 12400),   # 8,100 one source; 12,400 several
    2021: (8250, 12550),   # 8,250 derived by the rule; 12,550 one source
    2022: (8650, 12950),   # both derived by the rule
    2023: (9550, 13850),   # both derived by the rule
    2024: (10300, 14600),  # one source each
    2025: (10700, 15000),  # several sources
    2026: (11800, 16100),  # several code sources, no published page seen
}
# Railroad tier 2 compensation base (employee and employer alike); rates 4.9 and 13.1 every year.
TIER2_BASE = {2019:98700,2020:102300,2021:106200,2022:109200,2023:118800,2024:125100,2025:130800,2026:137100}

# FUTA credit reductions, percent, from the Department of Labor's final list of each year (made after
# November 10; its Federal Register notice, and Schedule A (Form 940) of the year). A state not listed
# for a year has none; a year not here has no final list known to the module, and the states' own
# FUTA credits are used for it.
CREDIT_REDUCTION = {
    2021: {'VI': '3.3'},
    2022: {'CA': '0.3', 'CT': '0.3', 'IL': '0.3', 'NY': '0.3', 'VI': '3.6'},
    2023: {'CA': '0.6', 'NY': '0.6', 'VI': '3.9'},
    2024: {'CA': '0.9', 'NY': '0.9', 'VI': '4.2'},
    2025: {'CA': '1.2', 'VI': '4.5'},  # CT and NY repaid by November 10, 2025: 0.0
}

PERIODS = [('Annual',1,0),('Monthly',12,0),('SemiMonthly',24,0),('BiWeekly',26,0),('Weekly',52,0),('Daily',260,2)]
MONTHS = ['January','February','March','April','May','June','July','August','September','October','November','December']

def day_number(d):
    return (d - datetime.date(1800,12,28)).days

def per_period(annual, n, places):
    q = Decimal(annual) / Decimal(n)
    return q.quantize(Decimal(1) if places == 0 else Decimal('0.01'), rounding=ROUND_HALF_UP)

def tables(year):
    std = STD[year]
    if year == 2019:
        s, m = std['S'], std['M']
        # 2019 knows only the pre-2020 tables; its single table covers heads of household.
        return {'S': [s, s, s], 'M': [m, m, m], 'H': [s, s, None]}
    alt = ALT[year]
    return {k: [std[k], alt[k], std[k] if k != 'H' else None] for k in 'SMH'}

PREFIX = {'S': ["Single ", "Alternate Single ", "Pre-2020 Single "],
          'M': ["Married ", "Alternate Married ", "Pre-2020 Married "],
          'H': ["Head of Household ", "Alternate Head of Household ", ""]}

def amounts(bounds, n, places):
    # The tax at each bracket's minimum: the sum of rate x width over the brackets below it,
    # on the bounds as published for the period.
    per = [per_period(b, n, places) for b in bounds]
    out, total = [], Decimal(0)
    for i, r in enumerate(RATES):
        out.append(total.quantize(Decimal('0.01'), rounding=ROUND_HALF_UP))
        if i + 1 < len(per):
            total += Decimal(r) * (per[i + 1] - per[i]) / 100
    return out

def halved(standard):
    # The Step 2 checkbox amounts: the Standard amounts of the year and status halved, to the
    # cent half up (the checkbox bounds are rounded to dollars, so a sum over them is not it).
    return [(a / 2).quantize(Decimal('0.01'), rounding=ROUND_HALF_UP) for a in standard]

def key(prefix, period, what, n):
    return prefix + ('' if period == 'Annual' else period + ' ') + 'Table ' + what + ' ' + str(n)

def write(year, folder, made):
    lines = ['[Federal Taxes]']
    kv = lambda k, v: lines.append(f'{k}={v}')
    eff = datetime.date(year, 1, 1)
    kv('Tax Year', year)
    kv('Effective Date', f'{MONTHS[0]} 1, {year}')
    kv('Effective Date Code', day_number(eff))
    kv('Modified Date', day_number(made))
    kv('Modified Time', 1)
    personal, single, married = EXEMPTION[year]
    kv('Personal Exemption Amount', personal)
    kv('Single Exemption Amount', single or 0)
    kv('Married Exemption Amount', married or 0)
    kv('Social Security Withholding Rate', '6.2')
    kv('Social Security Accrual Rate', '6.2')
    kv('Social Security Wage Limit', SS_BASE[year])
    kv('Medicare Rate', '1.45')
    kv('Medicare Wage Limit', 0)
    kv('Additional Medicare Rate', '0.9')
    kv('Additional Medicare Threshold', 200000)
    kv('Unemployment Rate', '6')
    kv('Unemployment Wage Limit', 7000)
    kv('Single Standard Deduction', STD_DED[year][0])
    kv('Married Standard Deduction', STD_DED[year][1])
    pre, w2020 = NRA[year]
    if pre is not None: kv('Nonresident Alien Adjustment', pre)
    if w2020 is not None: kv('Nonresident Alien Adjustment 2020', w2020)
    kv('Tier 2 Employee Limit', TIER2_BASE[year])
    kv('Tier 2 Employer Limit', TIER2_BASE[year])
    kv('Tier 2 Employee Rate', '4.9')
    kv('Tier 2 Employer Rate', '13.1')
    t = tables(year)
    for g in 'SMH':
        for sched in range(3):
            bounds = t[g][sched]
            if bounds is None: continue
            for period, n, places in PERIODS:
                if sched == 1 and year >= 2020:
                    plus = halved(amounts(STD[year][g], n, places))
                else:
                    plus = amounts(bounds, n, places)
                for i, (b, r) in enumerate(zip(bounds, RATES), start=1):
                    kv(key(PREFIX[g][sched], period, 'Minimum', i), per_period(b, n, places))
                    kv(key(PREFIX[g][sched], period, 'Rate', i), r)
                    kv(key(PREFIX[g][sched], period, 'Amount', i), plus[i - 1])
    with open(os.path.join(folder, f'FedTax{year}.ini'), 'w', newline='\r\n') as f:
        f.write('\n'.join(lines) + '\n')

YEARS = range(2019, 2027)
# The seed's bracket sets: 2019 one set for every schedule; then one set a schedule, a pre-2020
# Form W-4 taking the standard schedule as the year's Publication 15-T does; 2026 none (its
# brackets come with the year's file).
SEED_BRACKET_YEARS = range(2019, 2026)
NAMES = {'S': 'Single', 'M': 'Married', 'H': 'Head of Household'}

def seed_sets(year):
    if year == 2019:
        return [(NAMES[g], 'kAll', STD[year][g]) for g in 'SM']
    t = tables(year)
    bits = ['kStandard', 'kAlternate', 'kPre2020']
    return [(NAMES[g], bits[i], t[g][i]) for g in 'SMH' for i in range(3) if t[g][i] is not None]

def write_header(path):
    first = min(SS_BASE)
    assert sorted(SS_BASE) == list(range(first, max(SS_BASE) + 1))
    out = ['#pragma once',
           '// Written by data/fedtax/make_fedtax_files.py from the figures of the yearly federal tax files;',
           '// change them there and run it again, never here.',
           '#include <array>', '#include <cstdint>', '',
           'namespace qal::setup::figures {', '// clang-format off', '',
           '// The Social Security wage base in whole dollars, by year from kFirstWageBaseYear.',
           f'inline constexpr std::uint16_t kFirstWageBaseYear = {first};',
           f'inline constexpr std::array<std::uint32_t, {len(SS_BASE)}> kWageBase{{']
    for i in range(0, len(SS_BASE), 9):
        out.append('    ' + ' '.join(f'{SS_BASE[y]},' for y in sorted(SS_BASE)[i:i + 9]))
    out += ['};', '',
            '// Schedules a set of bounds serves.',
            'enum : std::uint8_t {', '    kStandard = 1,', '    kAlternate = 2,', '    kPre2020 = 4,', '    kAll = 7,', '};', '',
            'struct BracketSet {',
            '    std::int16_t year;',
            '    const char* name;',
            '    std::uint8_t schedules;',
            '    std::array<std::int32_t, 7> bounds;  // annual lower bounds for the rates ' +
            ', '.join(map(str, RATES)),
            '};', '',
            f'inline constexpr std::array<int, 7> kRates{{{", ".join(map(str, RATES))}}};',
            'inline constexpr BracketSet kBrackets[] = {']
    for y in SEED_BRACKET_YEARS:
        for name, bits, bounds in seed_sets(y):
            out.append(f'    {{{y}, "{name}", {bits}, {{{", ".join(map(str, bounds))}}}}},')
    out += ['};', '',
            '// The figures of a year row; -1 where the year has none (the field stays as primed).',
            'struct YearFigures {',
            '    std::int16_t year;',
            '    std::int32_t exemption, single_exemption, married_exemption, ss_limit, single_std, married_std;',
            '    std::int32_t nra, nra2020, tier2_employee_limit, tier2_employer_limit;',
            '};', '',
            f'inline constexpr std::array<YearFigures, {len(YEARS)}> kYears{{{{']
    opt = lambda v: -1 if v is None else v
    for y in YEARS:
        personal, single, married = EXEMPTION[y]
        pre, w2020 = NRA[y]
        row = [y, personal, opt(single), opt(married), SS_BASE[y], STD_DED[y][0], STD_DED[y][1],
               opt(pre), opt(w2020), TIER2_BASE[y], TIER2_BASE[y]]
        out.append('    {' + ', '.join(map(str, row)) + '},')
    out += ['}};', '',
            '// FUTA credit reductions of the Department of Labor\'s final lists, in tenths of a percent; a',
            '// state not listed for a year has none, a year not listed has no final list in the module.',
            'struct CreditReduction {',
            '    std::int16_t year;',
            '    const char* state;',
            '    std::uint8_t tenths;',
            '};', '',
            'inline constexpr CreditReduction kCreditReductions[] = {']
    for y in sorted(CREDIT_REDUCTION):
        for state, pct in sorted(CREDIT_REDUCTION[y].items()):
            tenths = Decimal(pct) * 10
            assert tenths == tenths.to_integral_value()
            out.append(f'    {{{y}, "{state}", {int(tenths)}}},')
    out += ['};', '', '// clang-format on', '}  // namespace qal::setup::figures', '']
    with open(path, 'w') as f:
        f.write('\n'.join(out))

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)
made = datetime.date(2026, 12, 17)
for y in YEARS:
    write(y, folder, made)
if len(sys.argv) > 2:
    write_header(sys.argv[2])

#pragma once
// The error list of electronic wage files: one list for the process, rows in the order added.
// The W-2 file writer and the state wage files fill it; the error window and its report read it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/text.h"

namespace qal::core {

struct W2ErrorQRow {
    std::uint32_t ERRNUM = 0;            // running number of the row
    FixedString<9> ERRORSSN;             // employer id or employee SSN, digits
    FixedString<100> REFERENCE;          // the field and its positions in the record
    FixedString<100> USERENTRY;          // the value found
    FixedString<255> ERRORDESCRIPTION;   // the error text
    std::uint32_t ERRRECORDNUMBER = 0;   // number of the record in the file
    FixedString<2> RECORDINDICATORCODE;  // the record kind
};

// The row's id as the error list shows it: an employer record's EIN as "74-1234567", an
// employee's SSN as "123-45-6789".
std::string W2ErrorIdText(const W2ErrorQRow& row);

// The list, shared by every thread of the process.
class W2ErrorQ {
  public:
    static void Free();
    // Numbers the row (1, 2, 3 ... since the last Free) and appends it.
    static void Add(W2ErrorQRow row);
    static std::vector<W2ErrorQRow> Rows();
    static std::size_t Records();
    // The number of records the writer tested, printed with the list.
    static void SetRecordsTested(std::uint32_t n);
    static std::uint32_t RecordsTested();
    // The file being written and the title of the definition it is written for, printed with the
    // list: the writers' definitions keep their file names in different fields.
    struct Source {
        std::string file, definition;
    };
    static void SetSource(Source source);
    static Source Written();
};

}  // namespace qal::core

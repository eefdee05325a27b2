#pragma once
// Requests and responses between a caller and the window it opens, one pair per thread.
namespace qal {
enum class ProcedureKind;
}

namespace qal::framework {

enum Request : int {
    NoRequest = 0,
    InsertRecord = 1,
    ChangeRecord = 2,
    DeleteRecord = 3,
    SelectRecord = 4,
    ProcessRecord = 5,
    ViewRecord = 6,
};

enum Response : int {
    NoResponse = 0,
    RequestCompleted = 1,
    RequestCancelled = 2,
};

// The thread's GLOBALREQUEST and GLOBALRESPONSE.
int& global_request();
int& global_response();

// The request a window of the kind is opened with when its caller asks nothing in particular:
// a form to add, a picker to select, any other window with none.
Request default_request(ProcedureKind kind);

}  // namespace qal::framework

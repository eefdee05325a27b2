#pragma once
// Registration of the module's procedures in the procedure table, one line per procedure, in
// the procedure's own file:
//
//   QALPR_WINDOW(UpdatePRSetup, Form);       // a class UpdatePRSetup : WindowManager/UpdateForm
//   QALPR_PROCEDURE(GETSSLIMIT, Function, "(USHORT)", &GetSSLimitEntry);
//
// A window procedure builds its window manager, runs it and leaves the response in
// GLOBALRESPONSE, which it also answers.
#include <span>

#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/value.h"

namespace qal::core {

template <class W>
Value RunWindow(std::span<const Value>) {
    W window;
    framework::global_response() = window.run();
    return Value(framework::global_response());
}

}  // namespace qal::core

#define QALPR_PROCEDURE(Name, Kind, Signature, Fn)                \
    static const ::qal::RegisterProcedure qalpr_register_##Name { \
        { #Name, ::qal::ProcedureKind::Kind, Signature, Fn }      \
    }

#define QALPR_WINDOW(Name, Kind) QALPR_PROCEDURE(Name, Kind, "", &::qal::core::RunWindow<Name>)

#pragma once
// Event numbers as the runtime numbers them: field events below 0x100, window events from 0x200,
// a procedure's own events from 0x400 (1024) up.
namespace qal::framework::event {

inline constexpr int None = 0;
inline constexpr int Accepted = 0x01;
inline constexpr int NewSelection = 0x02;
inline constexpr int ScrollUp = 0x03;
inline constexpr int ScrollDown = 0x04;
inline constexpr int PageUp = 0x05;
inline constexpr int PageDown = 0x06;
inline constexpr int ScrollTop = 0x07;
inline constexpr int ScrollBottom = 0x08;
inline constexpr int Locate = 0x09;
inline constexpr int MouseDown = 0x0A;
inline constexpr int MouseUp = 0x0B;
inline constexpr int MouseIn = 0x0C;
inline constexpr int MouseOut = 0x0D;
inline constexpr int ScrollDrag = 0x0E;  // a list's scroll bar moved to Control::shown_from
inline constexpr int AlertKey = 0x10;
inline constexpr int PreAlertKey = 0x11;
inline constexpr int Dragging = 0x12;  // rows dragged over a control (drag over)
inline constexpr int DragOver = Dragging;
inline constexpr int Drag = 0x13;
inline constexpr int Drop = 0x14;
inline constexpr int TabChanging = 0x16;
inline constexpr int Expanding = 0x17;
inline constexpr int Contracting = 0x18;
inline constexpr int Expanded = 0x19;
inline constexpr int Contracted = 0x1A;
inline constexpr int Rejected = 0x1B;
inline constexpr int HeaderPressed = 0x23;
inline constexpr int Selected = 0x101;
inline constexpr int CloseWindow = 0x201;
inline constexpr int CloseDown = 0x202;
inline constexpr int OpenWindow = 0x203;
inline constexpr int LoseFocus = 0x205;
inline constexpr int GainFocus = 0x206;
inline constexpr int Timer = 0x20B;
inline constexpr int Sized = 0x221;
inline constexpr int Completed = 0x229;
inline constexpr int User = 0x400;  // first number of a procedure's own events

inline constexpr bool is_field_event(int e) {
    return e > 0 && e < 0x200;
}

}  // namespace qal::framework::event

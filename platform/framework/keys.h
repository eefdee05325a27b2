#pragma once
// Key codes: the virtual-key code, plus 0x100 with Shift, 0x200 with Ctrl, 0x400 with Alt.
namespace qal::framework::key {

inline constexpr int Shift = 0x100;
inline constexpr int Ctrl = 0x200;
inline constexpr int Alt = 0x400;

inline constexpr int MouseLeft = 0x01;
inline constexpr int MouseRight = 0x02;
inline constexpr int MouseLeft2 = 0x05;  // double click
inline constexpr int Backspace = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Enter = 0x0D;
inline constexpr int Esc = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int PgUp = 0x21;
inline constexpr int PgDn = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
inline constexpr int Keypad0 = 0x60;  // the keypad's digits follow: Keypad0 + 5 is its 5
inline constexpr int KeypadMultiply = 0x6A;
inline constexpr int KeypadPlus = 0x6B;
inline constexpr int KeypadMinus = 0x6D;
inline constexpr int KeypadDecimal = 0x6E;
inline constexpr int KeypadDivide = 0x6F;
inline constexpr int F1 = 0x70;
inline constexpr int F2 = 0x71;
inline constexpr int F7 = 0x76;
inline constexpr int F8 = 0x77;
inline constexpr int F10 = 0x79;
// The punctuation keys by where they sit, whatever Shift makes of them ('+' is Shift + Equals).
inline constexpr int Semicolon = 0xBA;
inline constexpr int Equals = 0xBB;
inline constexpr int Comma = 0xBC;
inline constexpr int Minus = 0xBD;
inline constexpr int Period = 0xBE;
inline constexpr int Slash = 0xBF;
inline constexpr int Grave = 0xC0;
inline constexpr int OpenBracket = 0xDB;
inline constexpr int Backslash = 0xDC;
inline constexpr int CloseBracket = 0xDD;
inline constexpr int Apostrophe = 0xDE;

constexpr int letter(char c) {
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}
inline constexpr int AltI = Alt + 'I';
inline constexpr int CtrlApostrophe = Ctrl + Apostrophe;
inline constexpr int CtrlH = Ctrl + 'H';
inline constexpr int ShiftAltM = Shift + Alt + 'M';
inline constexpr int ShiftTab = Shift + Tab;
inline constexpr int Plus = Shift + Equals;
inline constexpr int Calculator = F8;  // the calculator key of numeric entries

}  // namespace qal::framework::key

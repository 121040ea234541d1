#pragma once
// What each program may write: its own texts in the order it writes them.
// The fuzz targets and the allocation sweep check every run against these.
// With abgebrochen (a floating-point fault ended the run) the text may stop
// at each point where a fault can strike, and only there.
#include <initializer_list>
#include <string_view>

namespace pruefen {

// The default float format: "0", or an optional "-" and either fixed notation
// (value from 0.0001 below 2^24, at most six decimals without trailing zeros)
// or scientific notation (one digit, decimals, e, sign, two or more digits,
// exponent outside -3..6).
[[nodiscard]] bool ist_zahl_text(std::string_view s);

// The postfix text of funkrech (woerter) or infrech: [number], [pi], [e],
// + - * / ! and, with woerter, sin cos tan cot.
[[nodiscard]] bool postfix_text(std::string_view s, bool woerter);

// The whole standard output of one funkrech (woerter) or infrech dialogue.
[[nodiscard]] bool infix_dialog(std::string_view out, bool woerter, bool abgebrochen);

// The whole standard output of one direktrech dialogue.
[[nodiscard]] bool direkt_dialog(std::string_view out, bool abgebrochen);

// What postrech's calc_ausdruck writes for the text: one message per foreign
// character and at most one division message per "/".
[[nodiscard]] bool postfix_meldungen(std::string_view out, std::string_view text, bool abgebrochen);

// The whole standard output of postrech.
[[nodiscard]] bool postrech_dialog(std::string_view out);

// Standard error: empty after a normal end, after a fault exactly the report
// with one of the names.
[[nodiscard]] bool fehlerausgabe(std::string_view err, bool abgebrochen,
                                 std::initializer_list<std::string_view> namen);

}  // namespace pruefen

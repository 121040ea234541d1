#pragma once
// The two forms of the rows, private to this folder: both read the same
// record of a row (satz.h).
#include <cstddef>
#include <string_view>

#include "arithmetik/zahlformat.h"

#include "schritte/satz.h"
#include "schritte/schritte.h"

namespace schritte {

// Room for the decimal text of any int: at most 11 characters
// ("-2147483648").
inline constexpr std::size_t dezimal_groesse = 12;

// The decimal text of n, at the end of buf.
std::string_view dezimal(int n, char (&buf)[dezimal_groesse]);

// A value as the rows show it: in the float format, a NaN (never written as
// a result, it is a fault there) as such.
std::string_view wert_text(float wert, char (&buf)[arith::zahl_text_groesse]);

// Hands text to the senke that is set, or to standard error.
void ausgeben(std::string_view text);

namespace json {
// Writes the row as one line: one object, pure ASCII, in one piece.
void schreiben(const satz& s);
}  // namespace json

namespace tabelle {
// Keeps the row until the table is written. When the store is full, the rows
// kept so far are written first as a table of their own.
void behalten(const satz& s);
// Writes the kept rows as one table, heading first, and empties the store.
void schreiben();
}  // namespace tabelle

}  // namespace schritte

#pragma once
// The text stages that prepare the typed line in place before it is parsed.

namespace direktrech {

// 0 (with its message) when the counts of "(" and ")" differ, else 1; a
// count of numbers that does not match the operators is only warned about.
[[nodiscard]] int check_ausdruck(const char* a);

// Removes every blank (0x20); other characters stay.
void format_string(char* s);

// 1 when the text begins with "(" and the ")" that closes it is the last
// character, else 0.
[[nodiscard]] int check_brackets(const char* a);

// Drops the first and the last character.
void entferne_klammer(char* s);

}  // namespace direktrech

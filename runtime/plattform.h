#pragma once
// What differs between the platforms, each behind one small interface. The
// code for a platform lives in plattform_posix.cpp, plattform_windows.cpp or
// plattform_web.cpp (the browser page, whose streams are its loader's, in
// web/lauf/lauf.js), and CMake builds exactly one of them: no other file asks
// which platform it runs on.
#include <cstdio>
#include <string_view>

namespace rt::plattform {

// Puts the standard streams into byte mode: what the programs read and write
// passes unchanged, line ends and characters are handled by rt::schreibe.
void einrichten();

// What every "\n" of a text becomes on this platform.
std::string_view zeilenende();

// How a stream shows the bytes 0x80 to 0xFF of the programs' ISO 8859-1 texts.
enum class zeichen {
    latin1,   // as they are: pipes, files, terminals with another codeset
    utf8,     // each as its two UTF-8 bytes: a terminal whose codeset is UTF-8
    konsole,  // as wide characters: the Windows console
};
zeichen zeichen_von(std::FILE* f);

// A terminal or console, where a person reads what is written at once.
bool ist_terminal(std::FILE* f);

// Writes ISO 8859-1 text to a stream of the kind zeichen::konsole, "\n" as the
// line end. False when the console refused it.
[[nodiscard]] bool schreibe_konsole(std::FILE* f, std::string_view text);

// Ends the process with the status at once. What the C library still buffers
// is not written.
[[noreturn]] void beende_sofort(int status);

}  // namespace rt::plattform

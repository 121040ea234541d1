#pragma once
// A program on a terminal, through a pseudo-terminal: what a person sees
// there. Shared by the end-to-end table of the terminal and by am_terminal,
// which gives the browser tests the same view of the native programs.
#include <string>
#include <string_view>
#include <vector>

namespace terminal {

struct bildschirm {
    std::string text;    // standard output and standard error as the terminal received them
    int status = -1;     // exit status, or 128 + signal number
    std::string fehler;  // empty, or why the run could not be made or was stopped
};

// Runs the command (the program's path, behind an emulator if it needs one)
// on a new terminal with LC_ALL set to locale, types the bytes of eingabe and
// collects everything the terminal shows until the program has ended. Echo
// and output processing are off, so the bytes are exactly those that reached
// the terminal, and the typed line is not among them. A program that shows
// nothing for two minutes waits for more input: it is stopped and that is
// reported in fehler.
bildschirm am_terminal(const std::vector<std::string>& befehl, const char* locale,
                       std::string_view eingabe);

}  // namespace terminal

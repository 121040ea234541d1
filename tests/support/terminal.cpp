#include "terminal.h"

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace terminal {

bildschirm am_terminal(const std::string& pfad, const char* locale, std::string_view eingabe) {
    bildschirm b;
    int master = -1;
    termios t{};
    cfmakeraw(&t);
    pid_t pid = forkpty(&master, nullptr, &t, nullptr);
    if (pid < 0) {
        b.fehler = "forkpty";
        return b;
    }
    if (pid == 0) {
        setenv("LC_ALL", locale, 1);
        execl(pfad.c_str(), pfad.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The terminal keeps the typed bytes until the program reads them.
    if (write(master, eingabe.data(), eingabe.size()) != static_cast<ssize_t>(eingabe.size()))
        b.fehler = "write";
    char buf[4096];
    for (;;) {
        ssize_t n = read(master, buf, sizeof buf);
        if (n > 0) {
            b.text.append(buf, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // EIO: the program has ended and closed the terminal
        }
    }
    close(master);
    int st = 0;
    waitpid(pid, &st, 0);
    b.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return b;
}

}  // namespace terminal

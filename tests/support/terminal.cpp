/*
 * Forks the program onto the slave side of a pseudo-terminal and plays the user on the master
 * side. All input is written at once, then output is gathered until the terminal closes or stays
 * silent too long. Either way the child is reaped last, which yields its status.
 */
#include "terminal.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace terminal {

bildschirm am_terminal(const std::vector<std::string>& befehl, const char* locale,
                       std::string_view eingabe) {
    std::vector<char*> argv;
    for (const std::string& teil : befehl)
        argv.push_back(const_cast<char*>(teil.c_str()));
    argv.push_back(nullptr);
    bildschirm b;
    int master = -1;
    termios t{};
    // Raw mode also keeps "\n" from arriving as "\r\n".
    cfmakeraw(&t);
    pid_t pid = forkpty(&master, nullptr, &t, nullptr);
    if (pid < 0) {
        b.fehler = "forkpty";
        return b;
    }
    if (pid == 0) {
        setenv("LC_ALL", locale, 1);
        execvp(argv[0], argv.data());
        // Reached only if execvp fails; _exit keeps the child from flushing stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // The terminal keeps the typed bytes until the program reads them.
    if (write(master, eingabe.data(), eingabe.size()) != static_cast<ssize_t>(eingabe.size()))
        b.fehler = "write";
    char buf[4096];
    for (;;) {
        pollfd p{master, POLLIN, 0};
        // The timeout starts afresh with each output, so it limits silence, not total running
        // time.
        int bereit = poll(&p, 1, 120000);
        if (bereit == 0) {
            b.fehler = "still runs after 120 s without showing anything";
            kill(pid, SIGKILL);
            break;
        }
        // A failed poll also becomes -1 with its errno kept, so EINTR from either call retries.
        ssize_t n = bereit > 0 ? read(master, buf, sizeof buf) : -1;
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
    // A run killed above by SIGKILL (9) gives 137.
    b.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return b;
}

}  // namespace terminal

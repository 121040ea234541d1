#include "lauf.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "programme.h"

extern char** environ;

namespace testlauf {
namespace {

// Feeds stdin and drains stdout and stderr together, so that no pipe fills up,
// until the program has ended and its output is read; returns its wait
// status. The end of the output is not enough: a program under wine starts
// wine's own helper processes, which inherit the pipes and may hold them for
// seconds after the program is gone.
int pumpe(pid_t pid, int in, int out, int err, std::string_view eingabe, ergebnis& r) {
    pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {in, POLLOUT, 0}};
    std::string* ziel[2] = {&r.out, &r.err};
    auto schliesse = [&fds](int i) {
        if (fds[i].fd >= 0) close(fds[i].fd);
        fds[i].fd = -1;
    };
    if (eingabe.empty()) schliesse(2);
    int st = 0;
    bool beendet = false;
    for (;;) {
        bool lesen = fds[0].fd >= 0 || fds[1].fd >= 0;
        if (beendet && !lesen) break;
        if (!lesen && fds[2].fd < 0) break;
        // Once the program has ended, what it wrote is all in the pipes:
        // read it without waiting for the helpers to let go.
        int bereit = poll(fds, 3, beendet ? 0 : 20);
        if (bereit < 0) break;
        if (bereit == 0) {
            if (beendet) break;
            beendet = waitpid(pid, &st, WNOHANG) == pid;
            if (beendet) schliesse(2);
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0)
                ziel[i]->append(buf, static_cast<std::size_t>(n));
            else
                schliesse(i);
        }
        if (fds[2].fd >= 0 && fds[2].revents != 0) {
            ssize_t n =
                (fds[2].revents & POLLOUT) ? write(fds[2].fd, eingabe.data(), eingabe.size()) : -1;
            if (n > 0) eingabe.remove_prefix(static_cast<std::size_t>(n));
            if (n <= 0 || eingabe.empty()) schliesse(2);
        }
    }
    schliesse(0);
    schliesse(1);
    schliesse(2);
    if (!beendet) waitpid(pid, &st, 0);
    return st;
}

// valgrind's own report goes to a file of its own, never into the stderr
// that the table compares. Its clean-up of the C library at the end would
// flush the buffers that a program ending at once leaves unwritten.
std::vector<char*> valgrind_argv() {
    static std::string log = "--log-file=" + std::string(std::getenv("TESTLAUF_VALGRIND"));
    static char* teile[] = {const_cast<char*>("valgrind"),
                            const_cast<char*>("-q"),
                            const_cast<char*>("--error-exitcode=99"),
                            const_cast<char*>("--leak-check=full"),
                            const_cast<char*>("--errors-for-leak-kinds=definite,indirect"),
                            const_cast<char*>("--run-libc-freeres=no"),
                            log.data()};
    return {std::begin(teile), std::end(teile)};
}

}  // namespace

bool unter_valgrind() {
    const char* v = std::getenv("TESTLAUF_VALGRIND");
    return v != nullptr && *v != '\0';
}

bool unter_emulator() {
    return !emulator[0].empty();
}

std::string pfad(std::string_view programm) {
    for (const auto& p : programme) {
        if (p.name == programm) return std::string(p.pfad);
    }
    return {};
}

ergebnis starte(const std::string& pfad, std::string_view eingabe,
                const std::vector<std::string>& argumente, umleitung umleiten) {
    int in[2], out[2], err[2];
    ergebnis r;
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe";
        return r;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    switch (umleiten) {
        case umleitung::keine:
            break;
        case umleitung::ausgabe_voll:
            posix_spawn_file_actions_addopen(&fa, 1, "/dev/full", O_WRONLY, 0);
            break;
        case umleitung::ausgabe_zu:
            posix_spawn_file_actions_addclose(&fa, 1);
            break;
        case umleitung::eingabe_verzeichnis:
            posix_spawn_file_actions_addopen(&fa, 0, "/", O_RDONLY | O_DIRECTORY, 0);
            break;
    }
    std::vector<char*> argv = unter_valgrind() ? valgrind_argv() : std::vector<char*>{};
    for (std::string_view teil : emulator) {
        if (!teil.empty()) argv.push_back(const_cast<char*>(teil.data()));
    }
    argv.push_back(const_cast<char*>(pfad.c_str()));
    for (const std::string& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << pfad;
        close(in[1]);
        close(out[0]);
        close(err[0]);
        return r;
    }
    // A program that ends without reading all input must not kill the test.
    signal(SIGPIPE, SIG_IGN);
    int st = pumpe(pid, in[1], out[0], err[0], eingabe, r);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return r;
}

void pruefe(const fall& f) {
    std::string p = pfad(f.programm);
    ASSERT_FALSE(p.empty()) << f.programm << " is not built";
    ergebnis r = starte(p, f.eingabe, f.argumente, f.umleiten);
    SCOPED_TRACE(testing::Message() << f.programm << " with input \"" << f.eingabe << "\"");
    EXPECT_EQ(r.out, zeilen(f.out));
    EXPECT_EQ(r.err, zeilen(f.err));
    EXPECT_EQ(r.status, f.status);
}

std::string zeilen(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c == '\n')
            s.append(zeilenende);
        else
            s.push_back(c);
    }
    return s;
}

std::string vorspann() {
    return "\nAuswertung eines algorithmischen Ausdruckes.\n" + std::string(44, '\xAF') +
           "\nAusdruck in Infix-Notation eingeben : ";
}

std::string fault(std::string_view name) {
    return "Floating point error: " + std::string(name) + ".\nAbnormal program termination\n";
}

}  // namespace testlauf

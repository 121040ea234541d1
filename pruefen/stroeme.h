#pragma once
// The console streams of one in-process run: its input from a text, its
// output caught. Each platform makes them its own way (stroeme_posix.cpp,
// stroeme_windows.cpp; CMake builds the one that fits).
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace pruefen {

class stroeme {
  public:
    // Input that reads eingabe, and an empty output.
    explicit stroeme(std::string_view eingabe);
    ~stroeme();
    stroeme(const stroeme&) = delete;
    stroeme& operator=(const stroeme&) = delete;

    std::FILE* ein() const { return ein_; }
    std::FILE* aus() const { return aus_; }
    // Everything written to aus() so far.
    std::string ausgabe() const;

  private:
    // What the platform's streams keep besides the two FILEs.
    struct plattform_teil;
    std::unique_ptr<plattform_teil> teil_;
    std::FILE* ein_ = nullptr;
    std::FILE* aus_ = nullptr;
};

}  // namespace pruefen

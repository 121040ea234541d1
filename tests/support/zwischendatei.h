#pragma once
// A scratch file for the bytes a test feeds in or catches, removed again when
// it goes. std::tmpfile does not serve every platform: the Windows C library
// puts its file into the root of the current drive, which an ordinary user
// may not write to, and under wine two test processes at once sometimes get
// no file at all.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

class zwischendatei {
  public:
    // The file holds inhalt and is read from its start.
    explicit zwischendatei(std::string_view inhalt = {}) {
        static std::mt19937_64 zufall{std::random_device{}()};
        pfad_ = std::filesystem::temp_directory_path() /
                ("rechner-test-" + std::to_string(zufall()));
        f_ = std::fopen(pfad_.string().c_str(), "w+b");
        if (f_ == nullptr) {
            std::perror(pfad_.string().c_str());
            std::abort();
        }
        // An empty view may have no data pointer at all, which fwrite must not get.
        if (!inhalt.empty()) std::fwrite(inhalt.data(), 1, inhalt.size(), f_);
        std::rewind(f_);
    }
    ~zwischendatei() {
        // Windows removes no file that is still open.
        std::fclose(f_);
        std::error_code egal;
        std::filesystem::remove(pfad_, egal);
    }
    zwischendatei(const zwischendatei&) = delete;
    zwischendatei& operator=(const zwischendatei&) = delete;

    std::FILE* get() const { return f_; }

  private:
    std::filesystem::path pfad_;
    std::FILE* f_ = nullptr;
};

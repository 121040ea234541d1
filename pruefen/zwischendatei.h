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

namespace pruefen {

class zwischendatei {
  public:
    // The file holds inhalt and is read from its start.
    explicit zwischendatei(std::string_view inhalt = {}) {
        static std::mt19937_64 zufall{std::random_device{}()};
        pfad_ =
            std::filesystem::temp_directory_path() / ("rechner-test-" + std::to_string(zufall()));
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

    // Everything in the file; what is written next goes after it.
    std::string inhalt() const {
        std::fflush(f_);
        std::fseek(f_, 0, SEEK_END);
        long ende = std::ftell(f_);
        std::string s(static_cast<std::size_t>(ende), '\0');
        std::rewind(f_);
        std::size_t n = std::fread(s.data(), 1, s.size(), f_);
        s.resize(n);
        std::fseek(f_, 0, SEEK_END);
        return s;
    }

  private:
    std::filesystem::path pfad_;
    std::FILE* f_ = nullptr;
};

}  // namespace pruefen

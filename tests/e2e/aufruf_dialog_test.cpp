// The command line: --help and --version answer and end, any other argument
// is refused before anything is read.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lauf.h"

namespace {

constexpr std::string_view programme[] = {"postrech", "infrech", "funkrech", "direktrech"};

TEST(Arguments, VersionNamesProgramProjectAndVersion) {
    for (std::string_view p : programme) {
        std::string out = std::string(p) + " (rechner) " RECHNER_VERSION "\n";
        testlauf::pruefe({p, "", out, "", 0, {"--version"}});
    }
}

// The help goes to standard output, begins with the usage line and names the
// options; a line typed as well is not read.
TEST(Arguments, HelpDescribesTheProgram) {
    for (std::string_view p : programme) {
        testlauf::ergebnis r = testlauf::starte(testlauf::pfad(p), "(1+2)\n", {"--help"});
        SCOPED_TRACE(p);
        EXPECT_EQ(r.out.rfind("Aufruf: " + std::string(p) + " [", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("--version"), std::string::npos);
        EXPECT_NE(r.out.find("Exit-Status"), std::string::npos);
        EXPECT_EQ(r.out.find("Auswertung"), std::string::npos) << "the dialogue ran";
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

TEST(Arguments, OthersAreRefused) {
    for (std::string_view p : programme) {
        for (std::string arg :
             {"--hilfe", "-h", "", "--help=ja", "--schritte=", "--schritte=xml"}) {
            std::string err = std::string(p) + ": unbekanntes Argument '" + arg + "'; Hilfe mit '" +
                              std::string(p) + " --help'\n";
            testlauf::pruefe({p, "(1+2)\n", "", err, 2, {arg}});
        }
        // The first argument decides.
        std::string err = std::string(p) + ": unbekanntes Argument 'x'; Hilfe mit '" +
                          std::string(p) + " --help'\n";
        testlauf::pruefe({p, "", "", err, 2, {"x", "--help"}});
    }
}

}  // namespace

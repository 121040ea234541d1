/*
 * Carries a run from the command line to the exit status. starte sets the name and the platform
 * up, lauf answers the arguments or runs the dialogue, and the end hook and the output's hand-over
 * follow. Name and hook are process-wide state, which the fault and write-error paths also use,
 * since they end the process without returning to starte.
 */
#include "runtime/aufruf.h"

#include "runtime/ausgabe.h"
#include "runtime/plattform.h"
#include "runtime/status.h"
#include "version.h"

namespace rt {
namespace {

// Only a view: the characters behind p.name must outlive every later message.
std::string_view name = "rechner";
ende_haken haken = nullptr;

// The end of --help, the same for every program: the options that every
// program has, and the exit statuses.
constexpr std::string_view optionen =
    "  --help           zeigt diese Hilfe\n"
    "  --version        zeigt Name und Version\n"
    "\n"
    "Exit-Status: 0 nach jedem normalen Ende, auch nach eigenen Fehlermeldungen;\n"
    "1 wenn Ein- oder Ausgabe scheitern; 2 bei einem unbekannten Argument;\n"
    "3 nach einem Gleitkommafehler (Meldung auf der Standardfehlerausgabe).\n";

void hilfe(const programm& p) {
    schreibe("Aufruf: ");
    schreibe(name);
    if (p.zusatz) {
        schreibe(" ");
        schreibe(p.zusatz->aufruf);
    }
    schreibe("\n       ");
    schreibe(name);
    schreibe(" --help | --version\n\n");
    for (std::string_view teil : p.hilfe)
        schreibe(teil);
    schreibe("\nOptionen:\n");
    if (p.zusatz) schreibe(p.zusatz->hilfe);
    schreibe(optionen);
}

void version() {
    schreibe(name);
    // Adjacent literals are joined at compile time, so both macros must expand to string literals.
    schreibe(" (" RECHNER_PROJEKT ") " RECHNER_VERSION "\n");
}

// One line, so that a script's log shows the cause at once.
int unbekannt(std::string_view arg) {
    schreibe_fehler(name);
    schreibe_fehler(": unbekanntes Argument '");
    schreibe_fehler(arg);
    schreibe_fehler("'; Hilfe mit '");
    schreibe_fehler(name);
    schreibe_fehler(" --help'\n");
    return status::unbekanntes_argument;
}

int lauf(const programm& p, int argc, char** argv) {
    // Arguments act strictly in order: an option taken before --help has already had its effect,
    // and nothing after --help is looked at.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help") {
            hilfe(p);
            return status::normal;
        }
        if (arg == "--version") {
            version();
            return status::normal;
        }
        if (p.zusatz && p.zusatz->nimm(arg)) continue;
        return unbekannt(arg);
    }
    return p.dialog();
}

}  // namespace

int starte(const programm& p, int argc, char** argv) {
    name = p.name;
    plattform::einrichten();
    int status = lauf(p, argc, argv);
    // The hook comes before the flush, so that what it writes to the output is handed over too. If
    // that flush fails, ende_mit_fehler calls the hook a second time.
    vor_dem_ende();
    gib_ausgabe_ab();
    return status;
}

std::string_view programm_name() {
    return name;
}

void setze_ende_haken(ende_haken h) {
    haken = h;
}

void vor_dem_ende() {
    if (haken) haken();
}

}  // namespace rt

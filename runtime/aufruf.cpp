#include "runtime/aufruf.h"

#include "runtime/ausgabe.h"
#include "runtime/plattform.h"
#include "version.h"

namespace rt {
namespace {

std::string_view name = "rechner";
ende_haken haken = nullptr;

// The part of --help that is the same for the four programs.
constexpr std::string_view optionen =
    "\n"
    "Optionen:\n"
    "  --schritte, --schritte=tabelle\n"
    "                   zeigt jeden Schritt der Stapelarbeit als Tabelle auf der\n"
    "                   Standardfehlerausgabe, am Ende des Laufs, jede Spalte so\n"
    "                   breit wie ihr breitester Eintrag; die Standardausgabe\n"
    "                   bleibt, wie sie ist\n"
    "  --schritte=json  dieselben Schritte f\xFCr andere Programme: jeder Schritt\n"
    "                   sofort als ein JSON-Objekt in einer eigenen Zeile, nur\n"
    "                   ASCII (\xFC als \\u00fc)\n"
    "  --help           zeigt diese Hilfe\n"
    "  --version        zeigt Name und Version\n"
    "\n"
    "Exit-Status: 0 nach jedem normalen Ende, auch nach eigenen Fehlermeldungen;\n"
    "1 wenn Ein- oder Ausgabe scheitern; 2 bei einem unbekannten Argument;\n"
    "3 nach einem Gleitkommafehler (Meldung auf der Standardfehlerausgabe).\n";

void hilfe(std::span<const std::string_view> beschreibung) {
    schreibe("Aufruf: ");
    schreibe(name);
    schreibe(" [--schritte[=tabelle|=json]]\n       ");
    schreibe(name);
    schreibe(" --help | --version\n\n");
    for (std::string_view teil : beschreibung)
        schreibe(teil);
    schreibe(optionen);
}

void version() {
    schreibe(name);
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
    return 2;
}

// --schritte or --schritte=<form>, and the program takes that form.
bool schritte_form(const programm& p, std::string_view arg) {
    constexpr std::string_view vorsilbe = "--schritte";
    if (p.schritte == nullptr || !arg.starts_with(vorsilbe)) return false;
    arg.remove_prefix(vorsilbe.size());
    if (arg.empty()) return p.schritte("tabelle");
    if (arg[0] != '=') return false;
    arg.remove_prefix(1);
    return p.schritte(arg);
}

int lauf(const programm& p, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help") {
            hilfe(p.hilfe);
            return 0;
        }
        if (arg == "--version") {
            version();
            return 0;
        }
        if (schritte_form(p, arg)) continue;
        return unbekannt(arg);
    }
    return p.dialog();
}

}  // namespace

int starte(const programm& p, int argc, char** argv) {
    name = p.name;
    plattform::einrichten();
    int status = lauf(p, argc, argv);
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

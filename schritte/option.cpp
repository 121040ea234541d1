// --schritte on the command line: the forms it takes and its lines of --help.
#include "schritte/schritte.h"

namespace schritte {
namespace {

// Strips a fixed prefix from an argument and compares the rest whole; a match switches the steps
// on at once, a later match replacing the form chosen before.
constexpr std::string_view vorsilbe = "--schritte";

// --schritte, --schritte=tabelle or --schritte=json.
bool nimm(std::string_view arg) {
    if (!arg.starts_with(vorsilbe)) return false;
    arg.remove_prefix(vorsilbe.size());
    // "--schritte" leaves an empty rest, while "--schritten" leaves "n", matches neither form and
    // is refused with nothing switched on.
    if (arg == "" || arg == "=tabelle") {
        einschalten(form::tabelle);
    } else if (arg == "=json") {
        einschalten(form::json);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// In the help text \xFC is one byte; the escape ends there because the next character, r or a
// space, is no hex digit.
const rt::option option = {
    "[--schritte[=tabelle|=json]]",
    "  --schritte, --schritte=tabelle\n"
    "                   zeigt jeden Schritt der Stapelarbeit als Tabelle auf der\n"
    "                   Standardfehlerausgabe, am Ende des Laufs, jede Spalte so\n"
    "                   breit wie ihr breitester Eintrag; die Standardausgabe\n"
    "                   bleibt, wie sie ist\n"
    "  --schritte=json  dieselben Schritte f\xFCr andere Programme: jeder Schritt\n"
    "                   sofort als ein JSON-Objekt in einer eigenen Zeile, nur\n"
    "                   ASCII (\xFC als \\u00fc)\n",
    nimm,
};

}  // namespace schritte

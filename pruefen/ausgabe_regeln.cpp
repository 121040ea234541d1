/*
 * Decides whether the captured output of a run is one that its program could have written. Each
 * dialog check reads the expected texts from the front in the order of the program's stages, and
 * accepts only if nothing is left over. Results are tested for their notation, not for being the
 * right value. The flag abgebrochen says that a fault ended the run: it allows the output to stop
 * between stages, and forbids a normal ending.
 */
#include "pruefen/ausgabe_regeln.h"

#include <cstdlib>
#include <string>

#include "common/texte.h"
#include "direktrech/texte.h"
#include "infix/texte.h"
#include "postrech/texte.h"
#include "pruefen/leser.h"

namespace pruefen {
namespace {

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

// Removes a run of digits from the front of s and returns its length.
std::size_t ziffern(std::string_view& s) {
    std::size_t n = 0;
    while (n < s.size() && ziffer(s[n]))
        ++n;
    s.remove_prefix(n);
    return n;
}

// "." and 1 to 6 digits, the last one not 0; or nothing.
bool dezimalen(std::string_view& s) {
    // A missing point is fine and leaves s untouched. With a point, ".25" passes, while ".", ".50"
    // and ".1234567" fail. The copy d keeps the digits in reach after ziffern has cut them from s.
    if (s.empty() || s[0] != '.') return true;
    s.remove_prefix(1);
    std::string_view d = s;
    std::size_t n = ziffern(s);
    return n >= 1 && n <= 6 && d[n - 1] != '0';
}

// Fixed notation without a sign: no superfluous leading zero, and nothing after the decimals.
// "0.5" and "16777215" pass; "007" fails on its zeros and "16777216" on the range. The string copy
// supplies the terminator that strtod needs.
bool fest(std::string_view s) {
    std::string text(s);
    std::string_view ganz = s;
    std::size_t n = ziffern(s);
    if (n == 0 || (n > 1 && ganz[0] == '0') || !dezimalen(s) || !s.empty()) return false;
    // The notation is chosen on the exact value: fixed from 0.0001 below 2^24.
    double v = std::strtod(text.c_str(), nullptr);
    return v >= 0.0001 && v < 16777216.0;
}

// One digit from 1 to 9, optional decimals, then a signed exponent of two or three digits, as in
// "1.5e-05". The size test guarantees the 'e', the sign and two more characters before they are
// indexed.
bool wissenschaftlich(std::string_view s) {
    if (s.empty() || s[0] < '1' || s[0] > '9') return false;
    s.remove_prefix(1);
    if (!dezimalen(s) || s.size() < 4 || s[0] != 'e' || (s[1] != '+' && s[1] != '-')) return false;
    bool negativ = s[1] == '-';
    s.remove_prefix(2);
    std::string_view exp = s;
    std::size_t n = ziffern(s);
    if (n < 2 || n > 3 || !s.empty()) return false;
    int e = std::atoi(std::string(exp).c_str());
    if (negativ) e = -e;
    // Fixed notation covers 1e-04 up to 2^24 (1.677722e+07 is the first
    // scientific text above); 1e-04 itself is the float just below 0.0001.
    return (e <= -4 || e >= 7) && e >= -45 && e <= 38;
}

// Looser than a result: leading zeros and a bare trailing point pass, so "007" and "12." are
// accepted, but ".5" is not, as a digit must come first.
bool zahl_literal(std::string_view s) {
    if (ziffern(s) == 0) return false;
    if (!s.empty() && s[0] == '.') {
        s.remove_prefix(1);
        ziffern(s);
    }
    return s.empty();
}

// The result label was read: the value (a NaN faults before it is written)
// and the end of the output.
bool ergebnis_zeile(leser& l, bool abgebrochen) {
    // Output that stops right after the label is valid only for an aborted run; once a value
    // follows, the run must have ended normally.
    if (l.leer()) return abgebrochen;
    std::string_view wert;
    return l.naechste_zeile(wert) && ist_zahl_text(wert) && l.leer() && !abgebrochen;
}

bool ende(leser& l, bool abgebrochen) {
    return l.leer() && !abgebrochen;
}

}  // namespace

// Zero has the single form "0"; "-0" is refused after the sign is cut. An 'e' selects the
// scientific check, so each value has to appear in the notation meant for its size.
bool ist_zahl_text(std::string_view s) {
    if (s == "0") return true;
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    if (s == "0") return false;
    return s.find('e') == std::string_view::npos ? fest(s) : wissenschaftlich(s);
}

// Numbers stand in brackets, operators and functions bare: "[3][4]+" passes, and "[pi]sin" only
// with woerter. Just the spelling is checked, not whether the operands suffice; an empty text
// passes.
bool postfix_text(std::string_view s, bool woerter) {
    static constexpr std::string_view funktionen[] = {"sin", "cos", "tan", "cot"};
    while (!s.empty()) {
        if (s[0] == '[') {
            std::size_t zu = s.find(']');
            if (zu == std::string_view::npos) return false;
            std::string_view inhalt = s.substr(1, zu - 1);
            bool konstante = woerter && (inhalt == "pi" || inhalt == "e");
            if (!konstante && !zahl_literal(inhalt)) return false;
            s.remove_prefix(zu + 1);
            continue;
        }
        if (std::string_view("+-*/!").find(s[0]) != std::string_view::npos) {
            s.remove_prefix(1);
            continue;
        }
        bool gefunden = false;
        for (std::string_view f : funktionen) {
            if (woerter && s.starts_with(f)) {
                s.remove_prefix(f.size());
                gefunden = true;
                break;
            }
        }
        if (!gefunden) return false;
    }
    return true;
}

bool infix_dialog(std::string_view out, bool woerter, bool abgebrochen) {
    leser l(out);
    if (!l.nimm(common::texte::kopf) || !l.nimm(common::texte::aufforderung)) return false;
    // At most one of these messages appears, since the first check that fails rejects the
    // expression and ends the dialog.
    for (std::string_view m :
         {infix::texte::erstes_zeichen, common::texte::klammern, common::texte::anzahl}) {
        if (l.nimm(m)) return l.nimm(infix::texte::kein_ausdruck) && ende(l, abgebrochen);
    }
    // The conversion: a fault strikes while a number literal is read.
    while (l.nimm(infix::texte::operatoren_leer)) {
    }
    // An end before the postfix line means that the run broke off during the conversion.
    if (l.leer()) return abgebrochen;
    std::string_view text;
    if (!l.nimm(infix::texte::postfix) || !l.naechste_zeile(text) || !postfix_text(text, woerter))
        return false;
    // The evaluation.
    while (l.nimm(infix::texte::pf_a_stack)) {
    }
    if (l.leer()) return abgebrochen;
    if (l.nimm(common::texte::division)) {
        return l.nimm(common::texte::fehlerhaft) && l.nimm(infix::texte::abbruch) &&
               ende(l, abgebrochen);
    }
    return l.nimm(common::texte::ergebnis) && ergebnis_zeile(l, abgebrochen);
}

bool direkt_dialog(std::string_view out, bool abgebrochen) {
    leser l(out);
    if (!l.nimm(common::texte::kopf) || !l.nimm(common::texte::aufforderung)) return false;
    if (l.nimm(common::texte::klammern)) {
        return l.nimm(direktrech::texte::kein_ausdruck) && ende(l, abgebrochen);
    }
    // The count is only a warning; parsing and evaluation follow.
    (void)l.nimm(common::texte::anzahl);
    // The two messages may come in any number and mixture, so both are tried on each round.
    while (l.nimm(direktrech::texte::arg_stack) || l.nimm(direktrech::texte::nie)) {
    }
    if (l.leer()) return abgebrochen;
    if (l.nimm(common::texte::division)) {
        return l.nimm(common::texte::fehlerhaft) && l.nimm(direktrech::texte::abbruch) &&
               ende(l, abgebrochen);
    }
    // The abort text may also stand without a division message before it.
    if (l.nimm(direktrech::texte::abbruch)) return ende(l, abgebrochen);
    return l.nimm(common::texte::ergebnis) && ergebnis_zeile(l, abgebrochen);
}

// Compares the messages with the characters of text that can cause them. In "50/x" the 'x' must be
// reported exactly once in a full run, while the '/' allows at most one division message.
bool postfix_meldungen(std::string_view out, std::string_view text, bool abgebrochen) {
    std::size_t fremde = 0;
    std::size_t geteilt = 0;
    for (char c : text) {
        // The evaluation stops at the first NUL, so characters behind it cause no messages.
        if (c == '\0') break;
        if (c == '/') ++geteilt;
        if (!ziffer(c) && std::string_view("+-*/").find(c) == std::string_view::npos) ++fremde;
    }
    leser l(out);
    std::size_t n_nie = 0;
    std::size_t n_division = 0;
    for (;;) {
        if (l.nimm(postrech::texte::nie)) {
            ++n_nie;
        } else if (l.nimm(postrech::texte::division)) {
            if (!l.nimm(postrech::texte::fehlerhaft)) return false;
            ++n_division;
        } else {
            break;
        }
    }
    // An aborted run may not have reached every foreign character, so its count is only an upper
    // limit.
    bool alle = abgebrochen ? n_nie <= fremde : n_nie == fremde;
    return l.leer() && alle && n_division <= geteilt;
}

bool postrech_dialog(std::string_view out) {
    leser l(out);
    if (!l.nimm(postrech::texte::kopf)) return false;
    // A failed push drops a value: the division messages may appear then.
    while (l.nimm(postrech::texte::division)) {
        if (!l.nimm(postrech::texte::fehlerhaft)) return false;
    }
    return l.nimm(postrech::texte::ergebnis) && ergebnis_zeile(l, false);
}

// A normal run must leave the error output empty. An aborted one must match the whole report for
// one of namen, so an empty list accepts no aborted run.
bool fehlerausgabe(std::string_view err, bool abgebrochen,
                   std::initializer_list<std::string_view> namen) {
    if (!abgebrochen) return err.empty();
    for (std::string_view name : namen) {
        std::string bericht = "Floating point error: ";
        bericht.append(name).append(".\nAbnormal program termination\n");
        if (err == bericht) return true;
    }
    return false;
}

}  // namespace pruefen

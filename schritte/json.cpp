// --schritte=json: each row as one JSON object on a line of its own.
//   {"nr":1,"stufe":"...","vorgang":"...","regel":"zahl","grund":"...",
//    "eingabe":{"text":"(2+3)","stelle":2,"von":1,"bis":2},
//    "stapel":[{"name":"op","eintraege":["*"],"weg":0}],"zaehler":[{"name":"Ebene","wert":0}]}
// "grund" only on a row that gives a reason, "eingabe" only on a row that
// reads, "von" and "bis" only on one about a token. The row's data follow,
// each only where the row has it: "token" (what the row is about),
// "operanden" and "ergaenzt" (an operation applied: its operands, left
// first, of which the first ergaenzt were supplied as 0), "warnung" (the
// message of a step that the program goes on after), "fehler" (the fault
// that ends the run) and "nicht_verwendet" (what the run left unused:
// {"stapel":[{"name":"op","eintraege":["*"]}],"uebergangen":[{"zeichen":
// "^","von":1}]}). Each is added after the members above, so that a reader
// of those finds them as they were.
// Pure ASCII whatever the texts hold, so that a reader needs no character set.
#include "schritte/formen.h"

namespace schritte::json {
namespace {

// Each byte of the record's fields can grow fourteenfold at most (an item
// of an empty name with its weg becomes {"name":"","eintraege":[],"weg":0},
// and a group passed over {"zeichen":"","von":0},), a byte of text sixfold
// (\u00fc), the rule's id and the fault's name among them.
constexpr std::size_t groesse =
    14 * (max_spalten + max_operanden + 2 * max_rest) +
    6 * (max_stufe + max_vorgang + max_grund + max_text + max_token + max_warnung + 2 * 255) + 512;

using zeilen_text = fester_text<groesse>;

// Far too large for the stack; a row is written from one place only. At
// namespace scope it needs no guard, which would bring in the C++ library's
// exception machinery.
constinit zeilen_text puffer;

// Quotes and backslashes escaped, every control character and every byte from
// 0x7F on as \u00XX: the byte is the code point in ISO 8859-1.
void zeichenkette(zeilen_text& z, std::string_view s) {
    constexpr char hexziffern[] = "0123456789abcdef";
    z.dazu("\"");
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            char esc[2] = {'\\', c};
            z.dazu({esc, 2});
        } else if (u < 0x20 || u >= 0x7F) {
            char esc[6] = {'\\', 'u', '0', '0', hexziffern[u >> 4], hexziffern[u & 0xF]};
            z.dazu({esc, 6});
        } else {
            z.dazu({&c, 1});
        }
    }
    z.dazu("\"");
}

// The entries of fields, each a string: [e,e,...].
void eintraege(zeilen_text& z, std::string_view felder) {
    z.dazu("[");
    eintrag_leser l(felder);
    bool erster = true;
    for (std::string_view e; l.naechster(e);) {
        if (!erster) z.dazu(",");
        erster = false;
        zeichenkette(z, e);
    }
    z.dazu("]");
}

// The stacks, each {"name":...,"eintraege":[...]}, or the counters, each
// {"name":...,"wert":...} with the decimal text the row builder made, a JSON
// number as it is.
void spalten(zeilen_text& z, const satz& s, bool zaehler) {
    z.dazu("[");
    spalten_leser l(s.spalten);
    char buf[dezimal_groesse];
    bool erste = true;
    for (spalte sp; l.naechste(sp);) {
        if (sp.zaehler != zaehler) continue;
        z.dazu(erste ? "{\"name\":" : ",{\"name\":");
        erste = false;
        zeichenkette(z, sp.name);
        if (zaehler) {
            // A counter's one entry is its value.
            std::string_view wert;
            eintrag_leser(sp.eintraege).naechster(wert);
            z.dazu(",\"wert\":");
            z.dazu(wert);
            z.dazu("}");
        } else {
            z.dazu(",\"eintraege\":");
            eintraege(z, sp.eintraege);
            z.dazu(",\"weg\":");
            z.dazu(dezimal(sp.weg, buf));
            z.dazu("}");
        }
    }
    z.dazu("]");
}

// {"stapel":[{"name":...,"eintraege":[...]}],"uebergangen":[{"zeichen":...,
// "von":n}]}.
void rest_objekt(zeilen_text& z, const satz& s) {
    z.dazu("{\"stapel\":[");
    spalten_leser stapel(s.reste);
    bool erster = true;
    for (spalte sp; stapel.naechste(sp);) {
        z.dazu(erster ? "{\"name\":" : ",{\"name\":");
        erster = false;
        zeichenkette(z, sp.name);
        z.dazu(",\"eintraege\":");
        eintraege(z, sp.eintraege);
        z.dazu("}");
    }
    z.dazu("],\"uebergangen\":[");
    feld_leser gruppen(s.uebergangene);
    std::string_view von;
    char art = 0;
    erster = true;
    for (std::string_view t; gruppen.naechstes(art, t);) {
        if (art == art_stelle) {
            von = t;
            continue;
        }
        z.dazu(erster ? "{\"zeichen\":" : ",{\"zeichen\":");
        erster = false;
        zeichenkette(z, t);
        z.dazu(",\"von\":");
        z.dazu(von);
        z.dazu("}");
    }
    z.dazu("]}");
}

// The row's data after its texts, stacks and counters.
void daten(zeilen_text& z, const satz& s) {
    if (!s.token.empty()) {
        z.dazu(",\"token\":");
        zeichenkette(z, s.token);
    }
    if (!s.operanden.empty()) {
        char buf[dezimal_groesse];
        z.dazu(",\"operanden\":");
        eintraege(z, s.operanden);
        z.dazu(",\"ergaenzt\":");
        z.dazu(dezimal(s.ergaenzt, buf));
    }
    if (!s.warnung.empty()) {
        // The messages without the line end of the last.
        std::string_view w = s.warnung;
        if (w.ends_with('\n')) w.remove_suffix(1);
        z.dazu(",\"warnung\":");
        zeichenkette(z, w);
    }
    if (!s.fehler.empty()) {
        z.dazu(",\"fehler\":");
        zeichenkette(z, s.fehler);
    }
    if (s.nicht_verwendet) {
        z.dazu(",\"nicht_verwendet\":");
        rest_objekt(z, s);
    }
}

// {"text":...,"stelle":n} and, for a token, "von" and "bis".
void lesestelle_objekt(zeilen_text& z, const lesestelle& e) {
    char buf[dezimal_groesse];
    z.dazu("{\"text\":");
    zeichenkette(z, e.text);
    z.dazu(",\"stelle\":");
    z.dazu(dezimal(e.stelle, buf));
    if (e.von >= 0) {
        z.dazu(",\"von\":");
        z.dazu(dezimal(e.von, buf));
        z.dazu(",\"bis\":");
        z.dazu(dezimal(e.bis, buf));
    }
    z.dazu("}");
}

}  // namespace

void schreiben(const satz& s) {
    zeilen_text& z = puffer;
    z.n = 0;
    char buf[dezimal_groesse];
    z.dazu("{\"nr\":");
    z.dazu(dezimal(s.nr, buf));
    z.dazu(",\"stufe\":");
    zeichenkette(z, s.stufe);
    z.dazu(",\"vorgang\":");
    zeichenkette(z, s.vorgang);
    z.dazu(",\"regel\":");
    zeichenkette(z, s.regel);
    if (!s.grund.empty()) {
        z.dazu(",\"grund\":");
        zeichenkette(z, s.grund);
    }
    if (s.lesestelle.stelle >= 0) {
        z.dazu(",\"eingabe\":");
        lesestelle_objekt(z, s.lesestelle);
    }
    z.dazu(",\"stapel\":");
    spalten(z, s, false);
    z.dazu(",\"zaehler\":");
    spalten(z, s, true);
    daten(z, s);
    z.dazu("}\n");
    ausgeben(z.inhalt());
}

}  // namespace schritte::json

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
constexpr std::size_t groesse = 14 * (max_spalten + max_vorgang + 2 * max_rest) +
                                6 * (max_stufe + 3 * max_vorgang + max_grund + max_text + 2 * 255) +
                                512;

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

// A member: its head (,"name": or {"name":) and a string, or a number.
void glied(zeilen_text& z, std::string_view kopf, std::string_view text) {
    z.dazu(kopf);
    zeichenkette(z, text);
}

void glied(zeilen_text& z, std::string_view kopf, int wert) {
    char buf[dezimal_groesse];
    z.dazu(kopf);
    z.dazu(dezimal(wert, buf));
}

// The stacks, each {"name":...,"eintraege":[...],"weg":n} (without weg:
// those that a run left unused), or the counters, each {"name":...,
// "wert":...} with the decimal text the row builder made, a JSON number as
// it is.
void spalten(zeilen_text& z, std::string_view felder, bool zaehler, bool mit_weg = true) {
    z.dazu("[");
    spalten_leser l(felder);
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
            if (mit_weg) {
                glied(z, ",\"weg\":", sp.weg);
            }
            z.dazu("}");
        }
    }
    z.dazu("]");
}

// {"stapel":[{"name":...,"eintraege":[...]}],"uebergangen":[{"zeichen":...,
// "von":n}]}.
void rest_objekt(zeilen_text& z, const satz& s) {
    z.dazu("{\"stapel\":");
    spalten(z, s.reste, false, false);
    z.dazu(",\"uebergangen\":[");
    feld_leser gruppen(s.uebergangene);
    std::string_view von;
    char art = 0;
    bool erster = true;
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
    const schritt::daten& d = *s.daten;
    if (d.token.n != 0) glied(z, ",\"token\":", d.token.inhalt());
    if (d.anzahl_operanden != 0) {
        char wert[arith::zahl_text_groesse];
        const char* trenner = ",\"operanden\":[";
        for (int i = 0; i < d.anzahl_operanden; ++i) {
            z.dazu(trenner);
            zeichenkette(z, wert_text(d.operanden[i], wert));
            trenner = ",";
        }
        glied(z, "],\"ergaenzt\":", d.ergaenzt);
    }
    if (d.warnung.n != 0) {
        // The messages without the line end of the last.
        std::string_view w = d.warnung.inhalt();
        if (w.ends_with('\n')) w.remove_suffix(1);
        glied(z, ",\"warnung\":", w);
    }
    if (!d.fehler.empty()) glied(z, ",\"fehler\":", d.fehler);
    if (d.nicht_verwendet) {
        z.dazu(",\"nicht_verwendet\":");
        rest_objekt(z, s);
    }
}

// {"text":...,"stelle":n} and, for a token, "von" and "bis".
void lesestelle_objekt(zeilen_text& z, const lesestelle& e) {
    glied(z, "{\"text\":", e.text);
    glied(z, ",\"stelle\":", e.stelle);
    if (e.von >= 0) {
        glied(z, ",\"von\":", e.von);
        glied(z, ",\"bis\":", e.bis);
    }
    z.dazu("}");
}

}  // namespace

void schreiben(const satz& s) {
    zeilen_text& z = puffer;
    z.n = 0;
    glied(z, "{\"nr\":", s.nr);
    glied(z, ",\"stufe\":", s.stufe);
    glied(z, ",\"vorgang\":", s.vorgang);
    glied(z, ",\"regel\":", s.regel);
    if (!s.grund.empty()) {
        glied(z, ",\"grund\":", s.grund);
    }
    if (s.lesestelle.stelle >= 0) {
        z.dazu(",\"eingabe\":");
        lesestelle_objekt(z, s.lesestelle);
    }
    z.dazu(",\"stapel\":");
    spalten(z, s.spalten, false);
    z.dazu(",\"zaehler\":");
    spalten(z, s.spalten, true);
    if (s.daten) daten(z, s);
    z.dazu("}\n");
    ausgeben(z.inhalt());
}

}  // namespace schritte::json

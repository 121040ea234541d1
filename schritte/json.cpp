// --schritte=json: each row as one JSON object on a line of its own.
//   {"nr":1,"stufe":"...","vorgang":"...","regel":"zahl","grund":"...",
//    "eingabe":{"text":"(2+3)","stelle":2,"von":1,"bis":2},
//    "stapel":[{"name":"op","eintraege":["*"],"weg":0}],"zaehler":[{"name":"Ebene","wert":0}]}
// "grund" only on a row that gives a reason, "eingabe" only on a row that
// reads, "von" and "bis" only on one about a token.
// Pure ASCII whatever the texts hold, so that a reader needs no character set.
#include "schritte/formen.h"

namespace schritte::json {
namespace {

// Each byte of the record can grow fourteenfold at most (an item of an empty
// name with its weg becomes {"name":"","eintraege":[],"weg":0},), a byte of
// text sixfold (\u00fc), the rule's id among them.
constexpr std::size_t groesse =
    14 * max_spalten + 6 * (max_stufe + max_vorgang + max_grund + max_text + 255) + 256;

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
        z.dazu(zaehler ? ",\"wert\":" : ",\"eintraege\":[");
        eintrag_leser eintraege(sp.eintraege);
        bool erster = true;
        for (std::string_view e; eintraege.naechster(e);) {
            if (!erster) z.dazu(",");
            erster = false;
            if (zaehler) {
                z.dazu(e);
            } else {
                zeichenkette(z, e);
            }
        }
        if (zaehler) {
            z.dazu("}");
        } else {
            z.dazu("],\"weg\":");
            z.dazu(dezimal(sp.weg, buf));
            z.dazu("}");
        }
    }
    z.dazu("]");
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
    z.dazu("}\n");
    ausgeben(z.inhalt());
}

}  // namespace schritte::json

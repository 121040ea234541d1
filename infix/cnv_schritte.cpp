/*
 * Builds the rows that trace the conversion of a line to postfix order. Pointers into the text
 * become offsets from i_, which mark the token a row is about, and zeige_stapel then adds op and
 * ausdr as they stand. Since both stacks are held by reference, the conversion has to push or pop
 * first and call afterwards; the exception is the row before a number, which must exist before the
 * reading can fault. The last row shows the sequence handed to s and the operators left behind.
 */
#include "infix/cnv_schritte.h"

#include "common/woerter.h"
#include "common/zahl.h"
#include "infix/regeln.h"
#include "infix/texte.h"
#include "schritte/bausteine.h"
#include "schritte/stapel.h"

namespace infix::spur {

using schritte::schritt;

namespace {
constexpr std::string_view stufe = "cnv_ausdruck";
namespace regel = regeln::cnv_ausdruck;
namespace stapel = schritte::stapel;
}  // namespace

// op and ausdr are kept as references and must outlive this object. Of s only the count is kept,
// since umdrehen is given the stack again.
umformung::umformung(const char* i, const stack& op, const stack& ausdr, const stack& s)
    : i_(i), op_(op), ausdr_(ausdr) {
    // Without the steps s_vorher_ stays 0, which does no harm because only a row reads it.
    if (!schritte::an) return;
    schritte::setze_text(i);
    s_vorher_ = schritte::anzahl(s);
}

// Both stacks after the step; op_weg: the operators it took off op.
void umformung::zeige_stapel(schritt& z, int op_weg) const {
    // The operators named by op_weg are already gone from op; the count lets the row show them as
    // taken.
    schritte::zeige(z, stapel::op, op_, op_weg);
    schritte::zeige(z, stapel::ausdr, ausdr_);
}

void umformung::funktion_zeile(std::string_view w, const char* wo) const {
    schritt z(stufe);
    z.regel(regel::funktion).stelle(ort(wo + w.size()), ort(wo), ort(wo + w.size()))
        << "'" << schritte::token(w) << "' wartet";
    zeige_stapel(z);
}

void umformung::konstante_zeile(std::string_view w, const char* wo) const {
    schritt z(stufe);
    z.regel(regel::konstante).stelle(ort(wo + w.size()), ort(wo), ort(wo + w.size()))
        << "Konstante [" << schritte::token(w) << "] geschrieben";
    zeige_stapel(z);
}

void umformung::vor_zahl_zeile(const char* c) const {
    // Finds the end of the digits without their value, as reading the value is what may fault. The
    // place is therefore the same as in zahl_zeile, but the text does not yet say "geschrieben".
    const char* ende = common::ueberspringe_zahl(c);
    schritt z(stufe, schritte::nur_bei_fehler);
    z.regel(regel::zahl).stelle(ort(ende), ort(c), ort(ende))
        << "Zahl [" << schritte::token(std::string_view(c, ort(ende) - ort(c))) << "]";
    zeige_stapel(z);
}

void umformung::zahl_zeile(const char* von, const char* bis) const {
    schritt z(stufe);
    z.regel(regel::zahl).stelle(ort(bis), ort(von), ort(bis))
        << "Zahl [" << schritte::token(std::string_view(von, ort(bis) - ort(von)))
        << "] geschrieben";
    zeige_stapel(z);
}

void umformung::wartet_zeile(int t, const char* c) const {
    schritt z(stufe);
    z.regel(regel::operator_wartet).stelle(ort(c + 1), ort(c), ort(c + 1))
        << "'" << schritte::token(tag::text(t)) << "' wartet";
    zeige_stapel(z);
}

// op was empty and nothing moved, so both stacks are shown without a removal.
void umformung::klammer_zu_leer_zeile(const char* c) const {
    schritt z(stufe);
    z.regel(regel::klammer_zu_leer).stelle(ort(c + 1), ort(c), ort(c + 1))
        << "'" << schritte::token(")") << "' findet keinen Operator";
    z.grund("auf op wartet kein Operator");
    // The conversion writes its message and goes on.
    z.warnung(texte::operatoren_leer);
    zeige_stapel(z);
}

void umformung::klammer_zu_zeile(int t, const char* c) const {
    schritt z(stufe);
    z.regel(regel::klammer_zu).stelle(ort(c + 1), ort(c), ort(c + 1))
        << "'" << schritte::token(")") << "' gibt '" << tag::text(t) << "' frei";
    z.grund(
        "')' gibt das zuletzt zur\xFC"
        "ckgestellte '",
        tag::text(t), "' frei");
    // The operator t has moved from op to ausdr by now, hence one entry taken off op.
    zeige_stapel(z, 1);
}

void umformung::klammer_auf_zeile(const char* c) const {
    schritt z(stufe);
    z.regel(regel::klammer_auf).stelle(ort(c + 1), ort(c), ort(c + 1))
        << "'" << schritte::token("(")
        << "' \xFC"
           "bergangen";
    z.grund(
        "'(' wird \xFC"
        "bergangen");
    zeige_stapel(z);
}

// Names the operators still on op, bottom to top, each quoted:
// "'sin' und '*'".
void nenne(schritt& z, const stack& op) {
    // n is needed in advance to recognise the last name, which is joined with "und" instead of a
    // comma: sin, * and + give "'sin', '*' und '+'". A single operator gets only its quotes, as i
    // == 0 is tested first.
    int n = schritte::anzahl(op);
    int i = 0;
    op.von_unten([&](float, int t) {
        z.grund(i == 0 ? "'" : i == n - 1 ? " und '" : ", '", tag::text(t), "'");
        ++i;
    });
}

// infrech reads no words: where funkrech would read one, the row says that
// infrech passes it over. Its letters are passed over one by one, as every
// character that makes no token, for the run's last row.
void umformung::wort_zeile(const char* c) {
    // The conversion calls this for each letter, but a word gets its row only once. For "(sin" the
    // s at offset 1 makes the row and sets wort_bis_ to offset 4, so the i and the n, at 2 and 3,
    // skip this block.
    if (c >= wort_bis_) {
        wort_bis_ = common::lies_woerter(c, [&](const common::wort& w, const char* wo) {
            const char* bis = wo + w.name.size();
            schritt z(stufe);
            z.regel(regel::wort_uebergangen).stelle(ort(bis), ort(wo), ort(bis))
                << "'" << schritte::token(w.name)
                << "' \xFC"
                   "bergangen";
            // A word of type zahl is a constant with a value; other words are functions.
            z.grund(w.typ == tag::zahl ? "infrech kennt keine Konstanten"
                                       : "infrech kennt keine Funktionen");
            zeige_stapel(z);
        });
    }
    // Runs for every letter, also inside a word that already has its row, so that each is noted as
    // passed over.
    sonst_zeile(c);
}

void umformung::sonst_zeile(const char* c) const {
    schritte::uebergangen(static_cast<std::size_t>(c - i_), *c);
}

void umformung::umgedreht_zeile(const stack& s) const {
    {
        schritt z(stufe);
        z.regel(regel::umdrehen).alles_gelesen() << "Folge umgedreht \xFC"
                                                    "bergeben";
        // Operators remain when their ")" came too early: in "(3)+4" the bracket finds op empty,
        // and the + pushed after it is never released. The names come first and the verb then
        // follows in the singular or plural.
        if (int n = schritte::anzahl(op_); n != 0) {
            nenne(z, op_);
            z.grund(n == 1 ? " hat kein eigenes ')': bleibt auf op und wird verworfen"
                           : " haben kein eigenes ')': bleiben auf op und werden verworfen");
        }
        // s may have held entries before the conversion, so the number that came from ausdr is the
        // difference: 0 before and 3 now means that 3 were moved.
        schritte::zeige(z, stapel::s, s);
        schritte::zeige(z, stapel::op, op_).uebrig();
        // ausdr is empty now: all it held went to s.
        schritte::zeige(z, stapel::ausdr, ausdr_, schritte::anzahl(s) - s_vorher_);
    }
}

}  // namespace infix::spur

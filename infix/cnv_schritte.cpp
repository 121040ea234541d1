#include "infix/cnv_schritte.h"

#include "common/zahl.h"
#include "infix/regeln.h"
#include "schritte/bausteine.h"

namespace infix::spur {

using schritte::schritt;

namespace {
constexpr std::string_view stufe = "cnv_ausdruck";
namespace regel = regeln::cnv_ausdruck;
}  // namespace

// Both stacks after the step; op_weg: the operators it took off op.
void umformung::zeige_stapel(schritt& z, int op_weg) const {
    schritte::zeige(z, "op", op_, op_weg);
    schritte::zeige(z, "ausdr", ausdr_);
}

void umformung::funktion_zeile(std::string_view w, const char* wo) const {
    schritt z(stufe);
    z.regel(regel::funktion).stelle(ort(wo + w.size()), ort(wo), ort(wo + w.size()))
        << "'" << w << "' wartet";
    zeige_stapel(z);
}

void umformung::konstante_zeile(std::string_view w, const char* wo) const {
    schritt z(stufe);
    z.regel(regel::konstante).stelle(ort(wo + w.size()), ort(wo), ort(wo + w.size()))
        << "Konstante [" << w << "] geschrieben";
    zeige_stapel(z);
}

void umformung::vor_zahl_zeile(const char* c) const {
    const char* ende = common::ueberspringe_zahl(c);
    schritt z(stufe, schritte::nur_bei_fehler);
    z.regel(regel::zahl).stelle(ort(ende), ort(c), ort(ende))
        << "Zahl [" << std::string_view(c, ort(ende) - ort(c)) << "]";
    zeige_stapel(z);
}

void umformung::zahl_zeile(const char* von, const char* bis) const {
    schritt z(stufe);
    z.regel(regel::zahl).stelle(ort(bis), ort(von), ort(bis))
        << "Zahl [" << std::string_view(von, ort(bis) - ort(von)) << "] geschrieben";
    zeige_stapel(z);
}

void umformung::wartet_zeile(int t, const char* c) const {
    schritt z(stufe);
    z.regel(regel::operator_wartet).stelle(ort(c + 1), ort(c), ort(c + 1))
        << "'" << tag::text(t) << "' wartet";
    zeige_stapel(z);
}

void umformung::klammer_zu_leer_zeile(const char* c) const {
    schritt z(stufe);
    z.regel(regel::klammer_zu_leer).stelle(ort(c + 1), ort(c), ort(c + 1))
        << "')' findet keinen Operator";
    z.grund("auf op wartet kein Operator");
    zeige_stapel(z);
}

void umformung::klammer_zu_zeile(int t, const char* c) const {
    schritt z(stufe);
    z.regel(regel::klammer_zu).stelle(ort(c + 1), ort(c), ort(c + 1))
        << "')' gibt '" << tag::text(t) << "' frei";
    z.grund(
        "')' gibt das zuletzt zur\xFC"
        "ckgestellte '",
        tag::text(t), "' frei");
    zeige_stapel(z, 1);
}

void umformung::klammer_auf_zeile(const char* c) const {
    schritt z(stufe);
    z.regel(regel::klammer_auf).stelle(ort(c + 1), ort(c), ort(c + 1)) << "'(' \xFC"
                                                                          "bergangen";
    z.grund(
        "'(' wird \xFC"
        "bergangen");
    zeige_stapel(z);
}

void umformung::umgedreht_zeile(const stack& s) const {
    {
        schritt z(stufe);
        z.regel(regel::umdrehen).alles_gelesen() << "Folge umgedreht \xFC"
                                                    "bergeben";
        if (!op_.empty()) z.grund("ohne eigenes ')' bleiben auf op und werden verworfen");
        schritte::zeige(z, "s", s);
        schritte::zeige(z, "op", op_);
    }
    schritte::nicht_verwendet("op", op_);
}

}  // namespace infix::spur

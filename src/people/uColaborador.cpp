#include "people/uColaborador.h"

#include "framework/SysUtils.h"

namespace ondrel {

bool TColaborador::IsColaborador(int prClasse) {
    switch (prClasse) {
        case 1: case 4: case 5: case 7: case 8: case 9: case 10: case 11: return true;
        default: return false;
    }
}

bool TColaborador::IsContribuinte(int prClasse) {
    switch (prClasse) {
        case 2: case 3: case 6: case 11: case 12: return true;
        default: return false;
    }
}

bool TColaborador::IsEstagiario(int prClasse) { return prClasse == 5; }

bool TColaborador::IsEstrangeiroNRes(int prClasse) { return prClasse == 11; }

std::string TColaborador::SQLConsulta(TTipoColFiltroClasse prTipo) {
    std::string s;
    for (int g = 0; g <= 12; ++g) {
        bool kept = (prTipo == tcfcColaborador && IsColaborador(g) && !IsEstrangeiroNRes(g)) ||
                    (prTipo == tcfcContribuinte && IsContribuinte(g)) ||
                    (prTipo == tcfcEstagiario && IsEstagiario(g));
        if (!kept) continue;
        s += s.empty() ? "(" : " or ";
        s += "bdGRUPOCLA = " + IntToStr(g);
    }
    if (s.empty()) return "";
    if (prTipo == tcfcContribuinte) {
        s += ")";
        s += " and ( COLCON.BDCONTRCOL <> 0)";
    } else {
        s += " or COLCON.BDCONTRCOL = 0";
        s += ")";
        s += " or (bdGRUPOCLA = ";
        s += "11";
        s += " and COLCON.BDCONTRCOL = 0) ";
    }
    return QuotedStr(s);
}

}  // namespace ondrel

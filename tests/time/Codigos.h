#pragma once
// Pay-item codes of the evaluation tests and the rules that use them.
#include <ostream>

#include "PontoFixture.h"
#include "framework/uTime_QEV.h"

namespace ondrel {
// Amounts read as "1,5" in failure messages.
inline void PrintTo(const Currency& c, std::ostream* os) { *os << CurrToStr(c); }
}  // namespace ondrel

namespace ondrel::teste {

enum : int {
    vNJHor = 10, vNJDia = 11, vJTHor = 12, vJTDia = 13,
    vDSR = 20, vDSRHs = 21, vDSRPer = 22,
    vHe = 30, vHeNot = 31, vHeDom = 32, vHeDomNot = 33,
    vAdicNot = 40, vAdicNotHE = 41,
    vInterJornada = 50, vDiaria = 60, vManual = 61, vTolerancia = 62, vHoraInter = 63
};

// Absence and overtime items, no weekly-rest item.
inline void RegrasBase(TConfigPontoQEV& c) {
    c.wVerbaFalNJustHor = vNJHor;
    c.wVerbaFalNJustDia = vNJDia;
    c.wVerbaFalJustHor = vJTHor;
    c.wVerbaFalJustDia = vJTDia;
    c.wVerbaHe = vHe;
    c.wVerbaHeNot = vHeNot;
    c.wVerbaHeDom = vHeDom;
    c.wVerbaHeDomNot = vHeDomNot;
}

inline void VerbasBase(DadosTeste& d) {
    d.Verba(vNJHor, rvpHora, true);
    d.Verba(vNJDia, rvpDia, true);
    d.Verba(vJTHor, rvpHora);
    d.Verba(vJTDia, rvpDia);
    d.Verba(vDSR, rvpDia);
    d.Verba(vDSRHs, rvpHora);
    d.Verba(vDSRPer, rvpHora);
    d.Verba(vHe, rvpHora, false, 50);
    d.Verba(vHeNot, rvpHora, false, 50);
    d.Verba(vHeDom, rvpHora, false, 100);
    d.Verba(vHeDomNot, rvpHora, false, 100);
    d.Verba(vAdicNot, rvpHora);
    d.Verba(vAdicNotHE, rvpHora);
    d.Verba(vInterJornada, rvpHora);
}

inline Currency H(double v) { return Currency(v); }

}  // namespace ondrel::teste

#pragma once
// What the payslip writers share: the rows of their layout documentation, and the batch break
// that gives every calculation row a receipt of its own.
#include <string>

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"

namespace ondrel {

// One documented field: record code, name, first and last position, type ("N" or "A"), note, and
// its meaning when it differs from the name.
struct TCampoLayoutHolerite {
    double Reg;
    const char* Campo;
    int Ini, Fim;
    const char* Tipo;
    const char* Obs;
    const char* Significado = "";
};

// Company, employee and the row itself: two calculation rows of one employee (two vacation
// receipts) never share a header or trailer that would describe only one of them.
inline std::string CondicaoPorLinhaDeCalculo(TDaoCalculoBanco* prCalculos) {
    return IntToStr(prCalculos->GetCodEmp()) + "." + IntToStr(prCalculos->GetCodCol()) + "." + IntToStr(prCalculos->RecNo());
}

}  // namespace ondrel

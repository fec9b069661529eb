#pragma once
// What the transport-voucher and meal-voucher selectors share: the apuration's employee select,
// which differs between the two only in the voucher flag and the intermittent-contract column.
#include <string>

#include "core/uRHTypes.h"

namespace ondrel {
class TParCalculo;
}

namespace ondrel::selecao_vale {

struct TSelectVale {
    std::string SQL;     // ordered by company and employee
    std::string Count;   // the count of the same rows
};

TSelectVale MontaSelectVale(bool prTransporte, int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                            const std::string& prCodSin, const std::string& prCodCla, const std::string& prCodFuc,
                            const std::string& prCodCusto, const TParCalculo& prFiltro,
                            TSituacaoFuncionario prSituacao, bool prApenasColaboradores, int prCodEmpresa);

}  // namespace ondrel::selecao_vale

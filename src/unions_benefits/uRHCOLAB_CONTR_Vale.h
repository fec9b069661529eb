#pragma once
// What the transport-voucher and meal-voucher selectors share: the calculation context over the
// employees entitled to a voucher's apuration of a month, read through the context's getters. The
// two differ only in the voucher flag and the intermittent-contract column of their select.
#include <string>

#include "calc/uRHCOLAB_CONTR.h"
#include "core/uRHTypes.h"

namespace ondrel {

class TParametrosRelatorio_RH;

class TRHCOLAB_CONTR_Vale : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    bool Inicializa() override;
    void Select_Sp_ColCon(int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                          const std::string& prCodSin, const std::string& prCodCla, const std::string& prCodFuc,
                          const std::string& prCodCusto, TTabelasCalculo* prTabelas, TParCalculo* prFiltroCalc,
                          TSituacaoFuncionario prSituacao, bool prApenasColaboradores = false,
                          bool prAdiantSalarialGeral = false, TDateTime prDataIni = TDateTime()) override;

    TTipoComboOrdenacao FOrdenacao = coCodigo;   // the report's print order, kept for the caller
    int FCodEmpresa = 0;

protected:
    // true: the transport voucher; false: the meal voucher.
    virtual bool ValeTransporte() const = 0;
    // prCodEmp, prCodCol: conditions on BDCODEMP and BDCODCOL (empty: none); prParRel may be null
    // (every employee, no union, class, function or cost-centre filter); prCodEmpresa: the company
    // handed to the situation procedures, 0 for none.
    void Select_Apuracao(int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                         TParametrosRelatorio_RH* prParRel, int prCodEmpresa);
};

}  // namespace ondrel

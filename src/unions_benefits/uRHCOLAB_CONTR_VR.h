#pragma once
// The employees entitled to the meal-voucher apuration of a month (BDCALCVALREFCOL "TRUE" in any case),
// with the contract data of the calculation context, read through the context's getters.
#include <string>

#include "calc/uRHCOLAB_CONTR.h"
#include "core/uRHTypes.h"

namespace ondrel {

class TParametrosRelatorio_RH;

class TRHCOLAB_CONTR_VR : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    std::string ClassName() const override { return "TRHCOLAB_CONTR_VR"; }
    static TRHCOLAB_CONTR_VR* CreateCalc(TComponent* AOwner) {
        return TRHCOLAB_CONTR::CreateCalc<TRHCOLAB_CONTR_VR>(AOwner);
    }
    bool Inicializa() override;

    // prCodEmp, prCodCol: conditions on BDCODEMP and BDCODCOL (empty: none); prParRel may be null
    // (every employee, no union, class, function or cost-centre filter); prCodEmpresa: the company
    // handed to the situation procedures, 0 for none.
    void Select_ApuracaoVR(int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                           TParametrosRelatorio_RH* prParRel, int prCodEmpresa);
    void Select_Sp_ColCon(int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                          const std::string& prCodSin, const std::string& prCodCla, const std::string& prCodFuc,
                          const std::string& prCodCusto, TTabelasCalculo* prTabelas, TParCalculo* prFiltroCalc,
                          TSituacaoFuncionario prSituacao, bool prApenasColaboradores = false,
                          bool prAdiantSalarialGeral = false, TDateTime prDataIni = TDateTime()) override;

    TTipoComboOrdenacao FOrdenacao = coCodigo;   // the report's print order, kept for the caller
    int FCodEmpresa = 0;
};

}  // namespace ondrel

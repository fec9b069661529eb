/*
 * Selects the employees entitled to the transport voucher in a month and opens the calculation
 * context on them. Select_ApuracaoVT turns the report parameters into filter texts and a
 * TParCalculo, stores the company in FCodEmpresa and calls Select_Sp_ColCon. That method has
 * MontaSelectVale build the SQL with the transport flag true, then runs it. FCodEmpresa is the
 * state the two share, so it must be set before the select is built.
 */
#include "unions_benefits/uRHCOLAB_CONTR_VT.h"

#include <memory>

#include "core/uClasses_RH.h"
#include "core/uUtil_RH.h"
#include "unions_benefits/uRHCOLAB_CONTR_Vale_Interno.h"

namespace ondrel {

bool TRHCOLAB_CONTR_VT::Inicializa() {
    TRHCOLAB_CONTR::Inicializa();
    FOrdenacao = coCodigo;
    FCodEmpresa = 0;
    return true;
}

void TRHCOLAB_CONTR_VT::Select_ApuracaoVT(int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                                          TParametrosRelatorio_RH* prParRel, int prCodEmpresa) {
    auto wFiltro = std::make_unique<TParCalculo>();
    // The value 1 leaves out employees terminated before the month's first day; a termination
    // inside the month keeps its employee in.
    wFiltro->wFiltraRescisoes = 1;
    wFiltro->wFiltraTransferencias = 0;
    wFiltro->wFiltraFerias = 0;
    wFiltro->wFiltraSituacoes = 0;
    wFiltro->wFiltra13Salario = 0;
    wFiltro->wFiltraFolhaNormal = 0;
    FCodEmpresa = prCodEmpresa;
    std::string wSin, wCla, wFuc, wCusto;
    TSituacaoFuncionario wSituacao = tcTodosFuncionarios;
    // Without report parameters the four texts stay empty, which adds no condition, and FOrdenacao
    // keeps its previous value.
    if (prParRel) {
        wSin = prParRel->GetSindicatos();
        wCla = prParRel->GetClasses();
        wFuc = prParRel->GetFuncoes();
        wCusto = prParRel->GetCentrosTomadores();
        FOrdenacao = prParRel->GetOrdemImpressao();
        wSituacao = prParRel->GetSitColaborador();
    }
    Select_Sp_ColCon(prRef, prCodEmp, prCodCol, wSin, wCla, wFuc, wCusto, nullptr, wFiltro.get(), wSituacao, false,
                     false, TDateTime());
}

void TRHCOLAB_CONTR_VT::Select_Sp_ColCon(int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                                         const std::string& prCodSin, const std::string& prCodCla,
                                         const std::string& prCodFuc, const std::string& prCodCusto, TTabelasCalculo*,
                                         TParCalculo* prFiltroCalc, TSituacaoFuncionario prSituacao,
                                         bool prApenasColaboradores, bool, TDateTime) {
    // Stands in when the caller passes no filter, so its default values then decide the optional
    // conditions.
    TParCalculo wPadrao;
    const auto wSelect = selecao_vale::MontaSelectVale(true, prRef, prCodEmp, prCodCol, prCodSin, prCodCla, prCodFuc,
                                                       prCodCusto, prFiltroCalc ? *prFiltroCalc : wPadrao, prSituacao,
                                                       prApenasColaboradores, FCodEmpresa);
    FSelectCount = wSelect.Count;
    SetCompentencia(prRef);
    FReferencia = prRef;
    CommandText(wSelect.SQL, 0);
}

}  // namespace ondrel

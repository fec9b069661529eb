#pragma once
// The framework's company manager over the suite's company table (TEMPRESAS), base of the payroll
// module's company parameters, and the kinds of the company settings those parameters hold (each
// stored as its ordinal).
#include <string>

#include "framework/TypInfo.h"
#include "framework/uObjectDAO.h"
#include "records/TEMPRESAS.h"

namespace ondrel {

// Employees (and contribuintes) are paid in the month after the competence or within it.
#define ONDREL_LIST_TEmpPag(X) X(epPosterior) X(epCompetencia)
ONDREL_ENUM_NAMES(TEmpPag, uint8_t, ONDREL_LIST_TEmpPag)
// Proportionality on admission.
#define ONDREL_LIST_TEmpPropAdm(X) X(epaDivDiaMesDisTrab) X(epaDiv30UltDia) X(epaDiv3030)
ONDREL_ENUM_NAMES(TEmpPropAdm, uint8_t, ONDREL_LIST_TEmpPropAdm)
// Proportionality on vacation, termination, leave and for service takers: by the days of the
// month or by 30.
#define ONDREL_LIST_TEmpPropFer(X) X(epfDivDiasMes) X(epfDiv30)
ONDREL_ENUM_NAMES(TEmpPropFer, uint8_t, ONDREL_LIST_TEmpPropFer)
#define ONDREL_LIST_TEmpPropResc(X) X(eprDivDiasMes) X(eprDiv30)
ONDREL_ENUM_NAMES(TEmpPropResc, uint8_t, ONDREL_LIST_TEmpPropResc)
#define ONDREL_LIST_TEmpPropSit(X) X(epsDivDiasMes) X(epsDiv30)
ONDREL_ENUM_NAMES(TEmpPropSit, uint8_t, ONDREL_LIST_TEmpPropSit)
#define ONDREL_LIST_TEmpPropTom(X) X(eptDivDiasMes) X(eptDiv30)
ONDREL_ENUM_NAMES(TEmpPropTom, uint8_t, ONDREL_LIST_TEmpPropTom)
// Divisor rule of averages.
#define ONDREL_LIST_TEmpPropMed(X) \
    X(epmDivNaoConsAfast) X(epmDivMesesTrab15Dias) X(epmDivMesesTrab1Dia) X(epmDivQtdeMesesSemAfast)
ONDREL_ENUM_NAMES(TEmpPropMed, uint8_t, ONDREL_LIST_TEmpPropMed)
// 13th-salary advance and vacation kinds.
#define ONDREL_LIST_TEmpTipo13(X) X(ept13Conv) X(ept13112) X(ept13130)
ONDREL_ENUM_NAMES(TEmpTipo13, uint8_t, ONDREL_LIST_TEmpTipo13)
#define ONDREL_LIST_TEmpTipoFer(X) X(eptfConv) X(eptf112) X(eptf130)
ONDREL_ENUM_NAMES(TEmpTipoFer, uint8_t, ONDREL_LIST_TEmpTipoFer)
// Rounding of net pay, and how the rounding is carried.
#define ONDREL_LIST_TEmpArr(X) X(eaNao_arredondar) X(eaCentavos) X(eaDe_5_em_5) X(eaDe_10_em_10)
ONDREL_ENUM_NAMES(TEmpArr, uint8_t, ONDREL_LIST_TEmpArr)
#define ONDREL_LIST_TEmpTipoArr(X) X(eptaCimaDesc) X(eptaCimaNaoDesc) X(eptaBaixoAcre) X(eptaBaixoNaoAcre)
ONDREL_ENUM_NAMES(TEmpTipoArr, uint8_t, ONDREL_LIST_TEmpTipoArr)
// From which year of service proportional notice days are earned.
#define ONDREL_LIST_TTipoCalcAvisoPrevioProp(X) X(tcapApartirSegundoAno) X(tcapApartirPrimeiroAno)
ONDREL_ENUM_NAMES(TTipoCalcAvisoPrevioProp, uint8_t, ONDREL_LIST_TTipoCalcAvisoPrevioProp)
// Weekly-rest rule: the weeks of the month itself or of the following month.
#define ONDREL_LIST_TTipoDSREmp(X) X(tdeMesAtual) X(tdeMesSubsequente)
ONDREL_ENUM_NAMES(TTipoDSREmp, uint8_t, ONDREL_LIST_TTipoDSREmp)
// Accounting of the payroll: by cost centre or grouped.
#define ONDREL_LIST_TTipoEmpContabEmissao(X) X(tcCentro_de_custo) X(tcAgrupado)
ONDREL_ENUM_NAMES(TTipoEmpContabEmissao, uint8_t, ONDREL_LIST_TTipoEmpContabEmissao)
// SEFIP centralisation.
#define ONDREL_LIST_TEmpSefipCen(X) X(esceNao_centraliza) X(esceCentralizadora) X(esceCentralizada)
ONDREL_ENUM_NAMES(TEmpSefipCen, uint8_t, ONDREL_LIST_TEmpSefipCen)
// Court injunction on the contributions over indemnified notice.
#define ONDREL_LIST_TLiminarAvisoPrevioIndenizado(X)                                                  \
    X(apiNaoPossui) X(apiSobreSegurados) X(apiSobrePatronal) X(apiSobreAmbos) X(apiSobreSegurados13) \
    X(apiSobrePatronal13) X(apiSobreAmbos13)
ONDREL_ENUM_NAMES(TLiminarAvisoPrevioIndenizado, uint8_t, ONDREL_LIST_TLiminarAvisoPrevioIndenizado)

class TEmpresas : public TTabela_TEMPRESAS {
public:
    using TTabela_TEMPRESAS::TTabela_TEMPRESAS;
};

class TEmpresasMGR : public TEmpresas {
public:
    using TEmpresas::TEmpresas;
    std::string ClassName() const override { return "TEmpresasMGR"; }
    // dmQEV when prCad, else dmQEVConsulta; dataset "tbTEmpresas"; table TEMPRESAS; post mode 0.
    static TEmpresasMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // ---- company data of a month
    // The companies of the condition (on BDCODEMP, built by our own classes; empty: all) with
    // their data in force in the competence month prRef (name BDNOMEMP, ...), by code.
    void SelectDadosEmpresasRefe(const std::string& prEmpresas, int prRef);
};

}  // namespace ondrel

// Labour-ministry employee lists: the staff at an issue date and the disabled employees whose
// contracts ended in the five years before it, opened on the manager for the host's printouts.
#include <string>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uRHTypes.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// The issue date read before any SQL: a text that is no date raises EConvertError.
TDateTime LisColDataEmissao(const std::string& prTexto) {
    if (Trim(prTexto).empty()) throw EConvertError("Data de emissão não informada.");
    return LeData(Trim(prTexto), DDMMYYYY_SEP);
}

// A caller's condition upper-cased with its bare column qualified, after " and ".
std::string LisColCond(const std::string& prCond, const char* prCampo, const char* prNovo) {
    return "and " + QualificaCampoExterno(UpperCase(Trim(prCond)), prCampo, prNovo) + " ";
}

// Joins and conditions the two lists share: company, employee (only with a company), union,
// class and, through prJoinFuncao, the job function.
void LisColFiltros(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                   const std::string& prCla, const std::string& prFunc, const std::string& prJoinFuncao,
                   std::string& prJoins, std::string& prWhere) {
    if (!Trim(prEmp).empty()) {
        prWhere += LisColCond(prEmp, "BDCODEMP", "VIN.BDCODEMP");
        if (!Trim(prCol).empty()) prWhere += LisColCond(prCol, "BDCODCOL", "VIN.BDCODCOL");
    }
    if (!Trim(prSind).empty()) {
        prJoins += "left join KRH_EMP_TCOL_VINC VINC on VINC.BDCODEMP = VIN.BDCODEMP and VINC.BDCODCOL = "
                   "VIN.BDCODCOL and VINC.BDREFCOL = COLREF.BDREFCOL ";
        prWhere += LisColCond(prSind, "BDCODSINTRAB", "VINC.BDCODSINTRAB");
    }
    if (!Trim(prCla).empty()) {
        prJoins += "left join KRH_EMP_TCOLCON_VINC VINC_CON on VINC_CON.BDCODEMP = VIN.BDCODEMP and "
                   "VINC_CON.BDCODCOL = VIN.BDCODCOL and VINC_CON.BDREFCOL = COLREF.BDREFCOL ";
        prWhere += LisColCond(prCla, "BDCODCLA", "VINC_CON.BDCODCLA");
    }
    if (!Trim(prFunc).empty()) {
        prJoins += prJoinFuncao;
        prWhere += LisColCond(prFunc, "BDCODTFUC", "VIN.BDCODTFUC");
    }
}

}  // namespace

void TRH_COLCONMGR::GetSQLRelatorioMTE(const std::string& prEmp, const std::string& prCol,
                                       const std::string& prDataEmissao, TTipoComboOrdenacao prOrdenacao,
                                       TSituacaoFuncionario prSitCol, const std::string& prSind,
                                       const std::string& prCla, const std::string& prFunc) {
    const TDateTime wData = LisColDataEmissao(prDataEmissao);
    TReferencia_QEV wRef(nullptr, TDateTime_QEV::GetAnoMes(wData));
    std::string s =
        "select VIN.BDCODEMP, VIN.BDCODCOL, COLCAD.BDNOMCOL, COLCON.BDDATAADMCOL, COLCON.BDDATANASCCOL, "
        "(select BDANOS from SP_CALC_IDADE(COLCON.BDDATANASCCOL, " +
        QuotedStr(TDateTime_QEV::GetDBData(wData)) +
        ")) BDIDADE, iif(COLCAD.BDSEXOCOL = 1, 'M', 'F') BDSEXOCOL, coalesce(cast(CBO.BDCODCBO as varchar(10)), "
        "'') BDCODCBO, coalesce(FUC.BDDESCTFUC, '-') BDDESCTFUC, '-' BDAFASTADO, "
        "iif(FGTS.BDCATEGORIACOL = 7, 'SIM', '-') BDCATEGORIA, iif(coalesce(upper(FIS.BDDEFCOL), 'FALSE') = "
        "'FALSE', '-', 'SIM') BDDEFFISICOCOL from VW_KRH_EMP_TCOL_VINCDIA VIN ";
    s += GetJoinFiltroColaboradores(prSitCol, wRef.GetPriDiaToStr(MMDDYYYY_SEP), wRef.GetUltDiaToStr(MMDDYYYY_SEP),
                                    "sit", "vin", "", "", "");
    s += "left join KRH_EMP_TCOLCON COLCON on COLCON.BDCODEMP = VIN.BDCODEMP and COLCON.BDCODCOL = VIN.BDCODCOL "
         "left join VW_KRH_EMP_TCOLCON_CAD COLCAD on COLCAD.BDCODEMP = VIN.BDCODEMP and COLCAD.BDCODCOL = "
         "VIN.BDCODCOL "
         "left join KRH_FUNCOES_TFUC FUC on FUC.BDCODPLAFUC = VIN.BDCODPLAFUC and FUC.BDCODTFUC = VIN.BDCODTFUC "
         "left join KRH_BASE_TCBO CBO on CBO.BDCODCBO = FUC.BDCODCBO "
         "left join VW_KRH_EMP_TCOLCON_FIS FIS on FIS.BDCODEMP = VIN.BDCODEMP and FIS.BDCODCOL = VIN.BDCODCOL "
         "left join KRHF_EMP_TCOLCON_FGTSGPS FGTS on FGTS.BDCODEMP = VIN.BDCODEMP and FGTS.BDCODCOL = "
         "VIN.BDCODCOL "
         "join VW_KRH_EMP_TCOLCON_REF_MAX COLREF on COLREF.BDCODEMP = VIN.BDCODEMP and COLREF.BDCODCOL = "
         "VIN.BDCODCOL and COLREF.BDREFCOL = FGTS.BDREFCOL ";
    // A contract without its kind is an employee: only contributors are left out.
    std::string wJoins, wWhere = "where coalesce(COLCON.BDCONTRCOL, 0) <> 1 ";
    LisColFiltros(prEmp, prCol, prSind, prCla, prFunc, "", wJoins, wWhere);
    s += wJoins + wWhere + "order by VIN.BDCODEMP";
    if (prOrdenacao == coCodigo) s += ", VIN.BDCODCOL";
    else if (prOrdenacao == coAlfabetica) s += ", COLCAD.BDNOMCOL, VIN.BDCODCOL";
    SetCompentencia(wRef.GetReferencia());
    CommandText(s, 0);
}

void TRH_COLCONMGR::GetSQLRelatorioMTEDeficientes(const std::string& prEmp, const std::string& prCol,
                                                  const std::string& prDataEmissao, TTipoComboOrdenacao prOrdenacao,
                                                  const std::string& prSind, const std::string& prCla,
                                                  const std::string& prFunc) {
    const TDateTime wData = LisColDataEmissao(prDataEmissao);
    const int wAnoMes = TDateTime_QEV::GetAnoMes(wData);
    std::string s =
        "select VIN.BDCODEMP, VIN.BDCODCOL, COLCAD.BDNOMCOL, COLCON.BDDATAADMCOL, RESC.BDDATARESCISAO, "
        "PREP.BDDESCPRES from VW_KRH_EMP_TCOL_VINCDIA VIN "
        "left join KRH_EMP_TCOLCON COLCON on COLCON.BDCODEMP = VIN.BDCODEMP and COLCON.BDCODCOL = VIN.BDCODCOL "
        "left join VW_KRH_EMP_TCOLCON_CAD COLCAD on COLCAD.BDCODEMP = VIN.BDCODEMP and COLCAD.BDCODCOL = "
        "VIN.BDCODCOL "
        "left join KRH_EMP_TRESCISAO RESC on RESC.BDCODEMP = VIN.BDCODEMP and RESC.BDCODCOL = VIN.BDCODCOL "
        "left join KRH_BASE_TPREPRESC PREP on PREP.BDCODPRES = RESC.BDCODPRES "
        "left join VW_KRH_EMP_TCOLCON_FIS FIS on FIS.BDCODEMP = VIN.BDCODEMP and FIS.BDCODCOL = VIN.BDCODCOL "
        "left join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on FGTS.BDCODEMP = VIN.BDCODEMP and FGTS.BDCODCOL = "
        "VIN.BDCODCOL "
        "join VW_KRH_EMP_TCOLCON_REF_MAX COLREF on COLREF.BDCODEMP = VIN.BDCODEMP and COLREF.BDCODCOL = "
        "VIN.BDCODCOL ";
    std::string wJoins, wWhere = "where coalesce(COLCON.BDCONTRCOL, 0) <> 1 ";
    LisColFiltros(prEmp, prCol, prSind, prCla, prFunc, "left join KRH_FUNCOES_TFUC FUC on FUC.BDCODTFUC = "
                  "VIN.BDCODTFUC ", wJoins, wWhere);
    wWhere += "and RESC.BDDATARESCISAO between " + QuotedStr(TDateTime_QEV::GetDBData(IncYear(wData, -5))) +
              " and " + QuotedStr(TDateTime_QEV::GetDBData(wData)) +
              " and FIS.BDDEFCOL is not null and FIS.BDDEFCOL = 'TRUE' ";
    s += wJoins + wWhere + "order by VIN.BDCODEMP";
    if (prOrdenacao == coCodigo) s += ", VIN.BDCODCOL";
    else if (prOrdenacao == coAlfabetica) s += ", COLCAD.BDNOMCOL, VIN.BDCODCOL";
    SetCompentencia(wAnoMes);
    CommandText(s, 0);
}

}  // namespace ondrel

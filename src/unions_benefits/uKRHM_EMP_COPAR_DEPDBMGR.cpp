#include "unions_benefits/uKRHM_EMP_COPAR_DEPDBMGR.h"

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {

std::string ModuloCoparDep(bool prCad) { return prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"; }

const char* const kDataSetCoparDep = "TBKRHM_EMP_COPAR_DEP";
const char* const kTabelaCoparDep = "KRHM_EMP_COPAR_DEP";

// The conditions of the entry selects, joined by " and ".
std::string CondicoesConvenio(int prEmp, int prCol, int prDep, int prPlano, int prOperadora, int prConvenio,
                              const std::string& prCondRef) {
    std::string w;
    auto add = [&](const std::string& c) { w += (w.empty() ? "" : " and ") + c; };
    if (prEmp != 0) {
        add("bdcodemp = " + IntToStr(prEmp));
        if (prCol != 0) add("bdcodcol = " + IntToStr(prCol));
        if (prDep != 0) add("bdcoddpn = " + IntToStr(prDep));
    }
    if (!prCondRef.empty()) add(prCondRef);
    if (prPlano == -1)
        add("bdcodplaconvsau is null");
    else if (prConvenio != 0)
        add("bdcodplaconvsau = " + IntToStr(prPlano));
    if (prOperadora == -1)
        add("bdcodoperadora is null");
    else if (prConvenio != 0)
        add("bdcodoperadora = " + IntToStr(prOperadora));
    if (prConvenio == -1)
        add("bdcodconvenio is null");
    else if (prConvenio != 0)
        add("bdcodconvenio = " + IntToStr(prConvenio));
    return w;
}

}  // namespace

TKRHM_EMP_COPAR_DEPMGR* TKRHM_EMP_COPAR_DEPMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao) {
    auto* m = TDAOFactory::Create<TKRHM_EMP_COPAR_DEPMGR>(prOwner, ModuloCoparDep(prCad), std::string(kDataSetCoparDep),
                                                          std::string(kTabelaCoparDep), dtFireBird,
                                                          prIntegracao ? tpIntegracao : tpTable, std::string());
    if (prIntegracao)
        m->FDAOImp = TDAOFactory::Create<TKRHM_EMP_COPAR_DEPMGR>(nullptr, ModuloCoparDep(prCad), std::string(kDataSetCoparDep),
                                                                 std::string(kTabelaCoparDep), dtFireBird, tpTable,
                                                                 std::string());
    return m;
}

TKRHM_EMP_COPAR_DEPMGR* TKRHM_EMP_COPAR_DEPMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRHM_EMP_COPAR_DEPMGR>(prOwner, ModuloCoparDep(prCad), std::string(kDataSetCoparDep),
                                                       std::string(kTabelaCoparDep), dtFireBird, tpFirst0, std::string());
}

TKRHM_EMP_COPAR_DEPMGR::~TKRHM_EMP_COPAR_DEPMGR() {
    FreeAndNil(FDAOImp);
    FreeAndNil(wSqlMgr);
}

bool TKRHM_EMP_COPAR_DEPMGR::Inicializa() {
    TKRHM_EMP_COPAR_DEP::Inicializa();
    FDAOCoPartExistentes = nullptr;
    FDAOImp = nullptr;
    SubstituirImportacao = ImportarDemitidos = false;
    TipoImpPlanSaude = ipsPadrao;
    if (!wSqlMgr) wSqlMgr = TSQLMGR::CreateMgr(this);
    return true;
}

std::vector<std::string> TKRHM_EMP_COPAR_DEPMGR::GetArrayCategoryInconsistencia() {
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador: " + IntToStr(GetCODCOL()),
            "Dependente: " + IntToStr(GetCODDPN()), "Operadora: " + IntToStr(GetCODOPERADORA()),
            "Convênio: " + IntToStr(GetCODCONVENIO())};
}

std::string TKRHM_EMP_COPAR_DEPMGR::GetSqlCoPartExistentes(const Variant& prCODEMP, int prRef,
                                                           const std::string& prWhere) {
    std::string wSQL = "select X.BDCODPLACONVSAU, X.BDCODOPERADORA, X.BDCODCONVENIO, X.BDCODEMP, X.BDCODCOL, "
                       "X.BDCODDPN, X.BDREF, X.BDVALORCOPARDEP, X.BDVALORMENSALIDADE, COALESCE(Y.BDCODTIPOCONV, 0) "
                       "BDCODTIPOCONV from KRHM_EMP_COPAR_DEP X left outer join KRH_BASE_CONVENIO_OPERADORAS Y on "
                       "(Y.BDCODPLACONVSAU = X.BDCODPLACONVSAU and Y.BDCODOPERADORA = X.BDCODOPERADORA and "
                       "Y.BDCODCONVENIO = X.BDCODCONVENIO) where X.BDREF = " +
                       IntToStr(prRef);
    if (!prCODEMP.IsNull()) wSQL += " and X.BDCODEMP = " + IntToStr(prCODEMP.AsInteger());
    if (!Trim(prWhere).empty()) wSQL += " and " + prWhere + " ";
    return wSQL;
}

void TKRHM_EMP_COPAR_DEPMGR::SetDAOCoPartExistentes(const Variant& prCODEMP, int prRef, const std::string& prWhere) {
    if (!FDAOCoPartExistentes) FDAOCoPartExistentes = CreateMgr(Owner(), false);
    FDAOCoPartExistentes->CommandText(GetSqlCoPartExistentes(prCODEMP, prRef, prWhere), 0);
}

void TKRHM_EMP_COPAR_DEPMGR::DeleteCoPar(int prEmp, int prCol, int prCodDpn, int prPlaOper, int prOper, int prConv,
                                         int prRef) {
    CommandText("delete from KRHM_EMP_COPAR_DEP where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                    IntToStr(prCol) + " and BDCODDPN = " + IntToStr(prCodDpn) + " and BDCODPLACONVSAU = " +
                    IntToStr(prPlaOper) + " and BDCODOPERADORA = " + IntToStr(prOper) + " and BDCODCONVENIO = " +
                    IntToStr(prConv) + " and BDREF = " + IntToStr(prRef),
                1);
}

void TKRHM_EMP_COPAR_DEPMGR::SelectColConvenio(int prEmp, int prCol, int prPlano, int prOperadora, int prConvenio,
                                               int prRef, bool) {
    // The entries with an empty agreement that the flag would add have no select of their own that
    // runs: the flag changes nothing.
    const std::string wCond = CondicoesConvenio(prEmp, prCol, 0, prPlano, prOperadora, prConvenio,
                                                prRef != 0 ? "bdREF = " + IntToStr(prRef) : std::string());
    CommandText("select * from KRHM_EMP_COPAR_DEP" + (wCond.empty() ? std::string() : " where " + wCond), 0);
}

void TKRHM_EMP_COPAR_DEPMGR::SelectColConvenio_UltimaMensalidade(int prEmp, int prCol, int prDep, int prPlano,
                                                                 int prOperadora, int prConvenio, int prRef) {
    const std::string wCond = CondicoesConvenio(prEmp, prCol, prDep, prPlano, prOperadora, prConvenio,
                                                prRef != 0 ? "bdREF <= " + IntToStr(prRef) : std::string());
    CommandText("select A.BDCODEMP, A.BDCODCOL, A.BDCODDPN, A.BDCODPLACONVSAU, A.BDCODOPERADORA, A.BDCODCONVENIO, "
                "A.BDREF, A.BDVALORCOPARDEP, A.BDVALORMENSALIDADE from (select first 1 BDCODEMP, BDCODCOL, BDCODDPN, "
                "BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDREF from KRHM_EMP_COPAR_DEP" +
                    (wCond.empty() ? std::string() : " where " + wCond) +
                    " order by BDREF desc) U join KRHM_EMP_COPAR_DEP A on (A.BDCODEMP = U.BDCODEMP and A.BDCODCOL = "
                    "U.BDCODCOL and A.BDCODDPN = U.BDCODDPN and A.BDCODPLACONVSAU = U.BDCODPLACONVSAU and "
                    "A.BDCODOPERADORA = U.BDCODOPERADORA and A.BDCODCONVENIO = U.BDCODCONVENIO and A.BDREF = U.BDREF)",
                0);
}

void TKRHM_EMP_COPAR_DEPMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef) {
    std::string wEmp = "null", wCol = "null";
    if (!prEmp.empty()) wEmp = QuotedStr(AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "DEP.BDCODEMP"));
    if (!prCol.empty())
        wCol = QuotedStr(prCol.find("TEMP_FILTRO_COLCON_REL") != std::string::npos
                             ? "DEP." + prCol
                             : QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "DEP.BDCODCOL"));
    SetCompentencia(prRef);
    CommandText("select * from SP_KRH_CONVSAU_DIRF2(" + wEmp + ", " + wCol + ", " + IntToStr(prRef) + ")", 0);
}

void TKRHM_EMP_COPAR_DEPMGR::Select_CalculoFormulaGeral(const std::string& prEmp, const std::string& prCol,
                                                        int prRef) {
    CommandText("select ATU.*, OPE.bdrazaosocial from SP_KRHM_EMP_VAL_TOD_OP_ATU2(" + StrNull(prEmp) + ", " +
                    StrNull(prCol) + ", " + IntToStr(prRef) +
                    ", 0, 0) ATU left outer join KRH_BASE_TCONVSAUDE OPE on (OPE.BDCODCONVENIO = ATU.BDCODOPERADORA) "
                    "where ATU.BDCODPLACONVSAU > 0 order by ATU.BDCODEMP, ATU.BDCODCOL, ATU.BDCODOPERADORA, "
                    "ATU.BDCODDPN",
                0);
}

void TKRHM_EMP_COPAR_DEPMGR::Select_CalculoFormula(int prEmp, int prCol, int prRef, int prOper) {
    CommandText("select ATU.*, OPE.bdrazaosocial from SP_KRHM_EMP_VAL_TOD_OP_ATU(" + IntToStr(prEmp) + ", " +
                    IntToStr(prCol) + ", " + IntToStr(prRef) + ", 0, " + IntToStr(prOper) +
                    ") ATU left outer join KRH_BASE_TCONVSAUDE OPE on (OPE.BDCODCONVENIO = ATU.BDCODOPERADORA) "
                    "where ATU.BDCODPLACONVSAU > 0 order by ATU.BDCODEMP, ATU.BDCODCOL, ATU.BDCODOPERADORA, "
                    "ATU.BDCODDPN",
                0);
}

void TKRHM_EMP_COPAR_DEPMGR::Select_ProcessoPlanoSaude(int prEmp, int prCol, int prRef) {
    SetCompentencia(prRef);
    CommandText("select * from SP_KRH_CONVSAU_DIRF2(" + QuotedStr("DEP.BDCODEMP = " + IntToStr(prEmp)) + ", " +
                    QuotedStr("DEP.BDCODCOL = " + IntToStr(prCol)) + ", " + IntToStr(prRef) +
                    ") where upper(coalesce(BDMENSFORMULA, 'FALSE')) = 'TRUE' order by BDCODEMP, BDCODCOL, BDCODDPN",
                0);
}

}  // namespace ondrel

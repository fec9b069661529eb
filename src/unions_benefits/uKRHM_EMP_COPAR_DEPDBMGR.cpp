/*
 * Validates imported health-plan fees and co-payments of dependants record by record, merges them
 * with what is already stored, and builds the selects the payroll calculation reads. A run starts
 * by forgetting which company and month are loaded; each record then goes through the checks,
 * which give warnings or errors, fill in missing values and queue SQL under the record's physical
 * row. When the integration script of that row is built, the queued statements are moved into it,
 * so validation must come before the script. The remaining methods set this object's own command
 * text, so each call replaces the select before it.
 */
#include "unions_benefits/uKRHM_EMP_COPAR_DEPDBMGR.h"

#include <memory>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "unions_benefits/uKRHM_EMP_COPAR_COLDBMGR.h"

namespace ondrel {

namespace {

std::string ModuloCoparDep(bool prCad) { return prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"; }

const char* const kDataSetCoparDep = "TBKRHM_EMP_COPAR_DEP";
const char* const kTabelaCoparDep = "KRHM_EMP_COPAR_DEP";

// The conditions of the entry selects, joined by " and ".
std::string CondicoesConvenio(int prEmp, int prCol, int prDep, int prPlano, int prOperadora, int prConvenio,
                              const std::string& prCondRef) {
    // Employee and dependant count only under a company: with prEmp 0 both are dropped even when
    // given. An agreement code of -1 is also not 0, so plan and operator still filter beside
    // "bdcodconvenio is null". For example company 5, plan 2, operator 3, agreement 0 gives just
    // "bdcodemp = 5" plus the month condition, while agreement 7 adds all three codes.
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

// Names the whole key, so it targets a single dependant's entry of one agreement and month.
// DeleteCoPar runs this text at once, while the validation queues it.
std::string DeleteCoparDepSQL(int prEmp, int prCol, int prCodDpn, int prPlaOper, int prOper, int prConv, int prRef) {
    return "delete from KRHM_EMP_COPAR_DEP where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
           IntToStr(prCol) + " and BDCODDPN = " + IntToStr(prCodDpn) + " and BDCODPLACONVSAU = " +
           IntToStr(prPlaOper) + " and BDCODOPERADORA = " + IntToStr(prOper) + " and BDCODCONVENIO = " +
           IntToStr(prConv) + " and BDREF = " + IntToStr(prRef);
}

// The lookups of the validation, one prepared text each whatever the record.
const char* const kSqlDesligamentoCoparDep =
    "select first 1 BDDATARESCISAO from KRH_EMP_TRESCISAO where BDCODEMP = ? and BDCODCOL = ? and "
    "BDREFRESCISAO <= ?";
// The month is bound twice, against the start and the end of the link. An end that is null or 0
// means the link is still open: one starting at 202401 with end 0 covers 202403, one ending at
// 202402 does not.
const char* const kSqlVinculoCoparDep =
    "select first 1 BDCODDPN from KRH_EMP_VINC_DEP_CONV where BDCODEMP = ? and BDCODCOL = ? and BDCODDPN = ? and "
    "BDCODPLACONVSAU = ? and BDCODOPERADORA = ? and BDCODCONVENIO = ? and BDREFINI <= ? and "
    "(BDREFFIM is null or BDREFFIM = 0 or BDREFFIM >= ?)";
// The bands of the agreement's latest band table not after the month: how many, and the value of
// the single one.
const char* const kSqlFaixasCoparDep =
    "select count(*) BDQTD, max(x.BDVALOR) BDVALOR from KRH_BASE_FAIXAS_CONVENIOS x where x.BDCODPLACONVSAU = ? "
    "and x.BDCODOPERADORA = ? and x.BDCODCONVENIO = ? and x.BDREF = (select max(z.BDREF) from "
    "KRH_BASE_FAIXAS_CONVENIOS z where z.BDCODPLACONVSAU = x.BDCODPLACONVSAU and z.BDCODOPERADORA = "
    "x.BDCODOPERADORA and z.BDCODCONVENIO = x.BDCODCONVENIO and z.BDREF <= ?)";

}  // namespace

// The import companion is created without an owner, so this object has to free it. It is assigned
// after Create because Inicializa sets FDAOImp to null.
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

// FDAOCoPartExistentes is left alone here: it is either created under this object's owner or
// handed in by a caller, so it is not this object's to free.
TKRHM_EMP_COPAR_DEPMGR::~TKRHM_EMP_COPAR_DEPMGR() {
    FreeAndNil(FDAOImp);
    FreeAndNil(wSqlMgr);
}

// Options set before this runs are lost, as the flags and the layout go back to their defaults;
// set them afterwards. The SQL manager is created once and kept on later calls. The loaded company
// and month need no reset here, since the validation tests the FDAOCoPartExistentes pointer before
// trusting them.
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
    // Reads the codes from the current row, so it must be called while the record concerned is
    // still the current one.
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador: " + IntToStr(GetCODCOL()),
            "Dependente: " + IntToStr(GetCODDPN()), "Operadora: " + IntToStr(GetCODOPERADORA()),
            "Convênio: " + IntToStr(GetCODCONVENIO())};
}

std::string TKRHM_EMP_COPAR_DEPMGR::GetSqlCoPartExistentes(const Variant& prCODEMP, int prRef,
                                                           const std::string& prWhere) {
    // The outer join keeps entries whose agreement is not registered and gives them type 0. X and
    // Y share the agreement code columns, so prWhere must qualify its columns with X. It is pasted
    // after an "and", so a condition with "or" needs its own parentheses.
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
    // A DAO handed in through SetDAOCoPartExistente is reused too, and its rows are replaced by
    // this select.
    if (!FDAOCoPartExistentes) FDAOCoPartExistentes = CreateMgr(Owner(), false);
    FDAOCoPartExistentes->CommandText(GetSqlCoPartExistentes(prCODEMP, prRef, prWhere), 0);
    // Only a full load of one company is remembered. Company 5, month 202403 and no extra
    // condition marks 5 and 202403; the same call with a condition, or for every company, marks
    // -1, so the next integrated record reads again instead of taking a partial set for the whole.
    const bool wInteiro = !prCODEMP.IsNullOrEmpty() && Trim(prWhere).empty();
    FEmpExistentes = wInteiro ? prCODEMP.AsInteger() : -1;
    FRefExistentes = wInteiro ? prRef : -1;
}

void TKRHM_EMP_COPAR_DEPMGR::GetInicioProcessoInconsistencia(TInconsistencias_QEV* prLista) {
    TKRHM_EMP_COPAR_DEP::GetInicioProcessoInconsistencia(prLista);
    // Entries may have been written since the last run, so the first integrated record must read
    // again even for the same company and month. The DAO itself is kept and refilled.
    FEmpExistentes = FRefExistentes = -1;
}

// Runs immediately through this object's own command, with mode 1 where the selects pass 0. It
// takes no part in a record's integration script.
void TKRHM_EMP_COPAR_DEPMGR::DeleteCoPar(int prEmp, int prCol, int prCodDpn, int prPlaOper, int prOper, int prConv,
                                         int prRef) {
    CommandText(DeleteCoparDepSQL(prEmp, prCol, prCodDpn, prPlaOper, prOper, prConv, prRef), 1);
}

// Passes 0 as the dependant, so the entries of all the employee's dependants come back. A month of
// 0 sets no month condition, and with every code 0 the whole table is read.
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
    // The inner select finds the key of the newest entry, and the join back fetches its values.
    // With entries at 202401, 202403 and 202405, month 202404 yields the one of 202403; month 0
    // sets no limit and yields 202405. With dependant 0 a single row still comes back, whichever
    // dependant it belongs to.
    CommandText("select A.BDCODEMP, A.BDCODCOL, A.BDCODDPN, A.BDCODPLACONVSAU, A.BDCODOPERADORA, A.BDCODCONVENIO, "
                "A.BDREF, A.BDVALORCOPARDEP, A.BDVALORMENSALIDADE from (select first 1 BDCODEMP, BDCODCOL, BDCODDPN, "
                "BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDREF from KRHM_EMP_COPAR_DEP" +
                    (wCond.empty() ? std::string() : " where " + wCond) +
                    " order by BDREF desc) U join KRHM_EMP_COPAR_DEP A on (A.BDCODEMP = U.BDCODEMP and A.BDCODCOL = "
                    "U.BDCODCOL and A.BDCODDPN = U.BDCODDPN and A.BDCODPLACONVSAU = U.BDCODPLACONVSAU and "
                    "A.BDCODOPERADORA = U.BDCODOPERADORA and A.BDCODCONVENIO = U.BDCODCONVENIO and A.BDREF = U.BDREF)",
                0);
}

// The filters travel as quoted text into the procedure, which is why their columns must carry the
// alias DEP; Select_ProcessoPlanoSaude passes that form directly, such as "DEP.BDCODEMP = 5". An
// empty filter becomes null. Upper-casing lets a filter typed in lower case match the column name
// being replaced.
void TKRHM_EMP_COPAR_DEPMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef) {
    std::string wEmp = "null", wCol = "null";
    if (!prEmp.empty()) wEmp = QuotedStr(AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "DEP.BDCODEMP"));
    // The multi-selection filter is recognised by its table name in upper case and only gets
    // "DEP." put in front, so it has to begin with the employee column.
    if (!prCol.empty())
        wCol = QuotedStr(prCol.find("TEMP_FILTRO_COLCON_REL") != std::string::npos
                             ? "DEP." + prCol
                             : QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "DEP.BDCODCOL"));
    SetCompentencia(prRef);
    CommandText("select * from SP_KRH_CONVSAU_DIRF2(" + wEmp + ", " + wCol + ", " + IntToStr(prRef) + ")", 0);
}

void TKRHM_EMP_COPAR_DEPMGR::Select_CalculoFormulaGeral(const std::string& prEmp, const std::string& prCol,
                                                        int prRef) {
    // In KRH_BASE_TCONVSAUDE the operator's code sits in BDCODCONVENIO, hence the join against
    // BDCODOPERADORA. The outer join keeps values whose operator is not found, with an empty name,
    // while the plan condition drops rows with a null or 0 plan.
    CommandText("select ATU.*, OPE.bdrazaosocial from SP_KRHM_EMP_VAL_TOD_OP_ATU2(" + StrNull(prEmp) + ", " +
                    StrNull(prCol) + ", " + IntToStr(prRef) +
                    ", 0, 0) ATU left outer join KRH_BASE_TCONVSAUDE OPE on (OPE.BDCODCONVENIO = ATU.BDCODOPERADORA) "
                    "where ATU.BDCODPLACONVSAU > 0 order by ATU.BDCODEMP, ATU.BDCODCOL, ATU.BDCODOPERADORA, "
                    "ATU.BDCODDPN",
                0);
}

// Takes plain codes for one company and employee instead of filter texts, and hands the operator
// to the procedure as its last argument.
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
    // A null BDMENSFORMULA counts as 'FALSE', and the comparison ignores case, so 'true' and
    // 'TRUE' both pass.
    CommandText("select * from SP_KRH_CONVSAU_DIRF2(" + QuotedStr("DEP.BDCODEMP = " + IntToStr(prEmp)) + ", " +
                    QuotedStr("DEP.BDCODCOL = " + IntToStr(prCol)) + ", " + IntToStr(prRef) +
                    ") where upper(coalesce(BDMENSFORMULA, 'FALSE')) = 'TRUE' order by BDCODEMP, BDCODCOL, BDCODDPN",
                0);
}

// Works on the current row in a fixed order: missing codes, dismissal, stored duplicate, link, fee
// against the bands, then filling and merging. No check stops the ones after it. wMsg holds the
// latest message and decides at the end whether the stored entry may be removed, so a new check
// must keep it up to date.
void TKRHM_EMP_COPAR_DEPMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TKRHM_EMP_COPAR_DEP::GetInconsistenciaRegistroDAO(prLista);
    const int wRow = GetInstanceFactory()->CurrentRow();
    // Validating the same row again must not queue its statements twice.
    FEscritasRegistro.erase(wRow);
    const int wEmp = GetCODEMP(), wCol = GetCODCOL(), wDep = GetCODDPN(), wPlano = GetCODPLACONVSAU(),
              wOper = GetCODOPERADORA(), wConv = GetCODCONVENIO(), wRef = GetREF();
    const std::string wComp = TKRHM_EMP_COPAR_COLMGR::CompetenciaCoPar(wRef);
    const std::string wQuem = " - dependente " + IntToStr(wDep) + ", colaborador " + IntToStr(wCol);
    const bool wIntegracao = GetTypePost() == tpIntegracao;
    // Tag 1 while integrating changes two things: a stored entry in the standard layout is not
    // reported, and a fee on an agreement with valued bands becomes an error instead of being
    // compared.
    const bool wTag1 = wIntegracao && Tag == 1;
    std::string wMsg;
    auto wAtencao = [&](const std::string& prMsg) {
        wMsg = prMsg;
        prLista->Add_Atencao(prMsg, {}, false, this);
    };

    if (wCol == 0) wAtencao("Lançamento de coparticipação - competência " + wComp + ": colaborador não informado!");
    if (wDep == 0) wAtencao("Lançamento de coparticipação - competência " + wComp + ": dependente não informado!");
    if (wRef == 0)
        wAtencao("Lançamento de coparticipação - colaborador " + IntToStr(wCol) + ": competência não informada!");

    // Warnings about missing codes do not count in the later decision on the stored entry.
    wMsg.clear();
    // The dismissal month itself already counts: for a dismissal in 202403, records of 202403 and
    // 202404 are warned about and one of 202402 is not.
    if (TipoImpPlanSaude != ipsPadrao && !ImportarDemitidos) {
        wSqlMgr->Open(kSqlDesligamentoCoparDep, {Variant(wEmp), Variant(wCol), Variant(wRef)});
        if (!wSqlMgr->IsEmpty()) {
            std::string wTexto = "Lançamento de ";
            if (GetVALORMENSALIDADE() > 0)
                wTexto += "mensalidade ";
            else if (GetVALORCOPARDEP() > 0)
                wTexto += "coparticipação não realizado";
            wAtencao(wTexto + wQuem + ": colaborador desligado em " +
                     FormatDateTime("dd/mm/yyyy", wSqlMgr->FN("BDDATARESCISAO").AsDateTime()) + ".");
        }
    }

    // Read once per company and month of a run (also when the month has none), not again for
    // every record: the file's records come company by company.
    if (wIntegracao && !(FDAOCoPartExistentes && FEmpExistentes == wEmp && FRefExistentes == wRef))
        SetDAOCoPartExistentes(Variant(wEmp), wRef, "");

    // A match leaves the DAO positioned on the stored entry, whose values are read below. Outside
    // integration this check runs only if a DAO was loaded or handed in beforehand. When
    // replacing, the search is skipped because the stored entry is going to be removed anyway.
    if (FDAOCoPartExistentes && !SubstituirImportacao &&
        FDAOCoPartExistentes->SearchKey("BDCODEMP;BDCODCOL;BDCODDPN;BDCODPLACONVSAU;BDCODOPERADORA;BDCODCONVENIO;BDREF",
                                        {Variant(wEmp), Variant(wCol), Variant(wDep), Variant(wPlano), Variant(wOper),
                                         Variant(wConv), Variant(wRef)})) {
        // Starts wMsg afresh, so after a match only the messages from here on affect the removal
        // of the stored entry.
        wMsg.clear();
        std::string wTexto;
        if (TipoImpPlanSaude != ipsPadrao) {
            // In the other layouts a duplicate needs the same kind of value on both sides. A
            // record with fee 100 against a stored entry with only a co-payment of 30 raises
            // nothing, as the two are merged further down.
            if (GetVALORMENSALIDADE() > 0 && FDAOCoPartExistentes->GetVALORMENSALIDADE() > 0)
                wTexto = "Lançamento de mensalidade";
            else if (GetVALORCOPARDEP() > 0 && FDAOCoPartExistentes->GetVALORCOPARDEP() > 0)
                wTexto = "Lançamento de coparticipação";
        } else if (!wTag1) {
            // In the system's own layout a stored entry is reported whatever its co-payment.
            wTexto = "Lançamento de coparticipação";
        }
        if (!wTexto.empty())
            wAtencao(wTexto + wQuem + ", competência - " + wComp + ": lançamento já cadastrado!");
    }

    wSqlMgr->Open(kSqlVinculoCoparDep, {Variant(wEmp), Variant(wCol), Variant(wDep), Variant(wPlano), Variant(wOper),
                                        Variant(wConv), Variant(wRef), Variant(wRef)});
    if (wSqlMgr->IsEmpty()) {
        // No end month is given, so an inserted link stays open. If two rows queue the same link,
        // the second statement updates the row of the first, because the start month is part of
        // the matching key.
        if (wIntegracao)
            // Written with the record, not now: a cancelled or failed import leaves no link behind.
            FEscritasRegistro[wRow].Depois.push_back(
                "update or insert into KRH_EMP_VINC_DEP_CONV (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, "
                "BDCODEMP, BDCODCOL, BDCODDPN, BDREFINI) values (" +
                IntToStr(wConv) + ", " + IntToStr(wOper) + ", " + IntToStr(wPlano) + ", " + IntToStr(wEmp) + ", " +
                IntToStr(wCol) + ", " + IntToStr(wDep) + ", " + IntToStr(wRef) +
                ") matching (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDCODEMP, BDCODCOL, BDCODDPN, "
                "BDREFINI)");
        else
            wAtencao("Lançamento de coparticipação" + wQuem + ", competência - " + wComp + ", convênio " +
                     IntToStr(wConv) + ": convênio não vinculado ao dependente nesta referência!");
    }

    const double wMens = GetVALORMENSALIDADE();
    if (wMens > 0 && wTag1) {
        wSqlMgr->Open(kSqlFaixasCoparDep, {Variant(wPlano), Variant(wOper), Variant(wConv), Variant(wRef)});
        const int wQtd = wSqlMgr->FN("BDQTD").AsInteger();
        // Several bands block the fee whatever their values; a single band blocks it only with a
        // value above 0, so one band of 0 lets the fee through. The count always returns a row,
        // and with no band the test ends before the null value is read.
        if (wQtd > 0 && (wQtd > 1 || wSqlMgr->FN("BDVALOR").AsFloat() > 0)) {
            wMsg = "O valor de mensalidade está configurado nas faixas etárias. O registro de "
                   "mensalidade/coparticipação não será importado.";
            // Add_Erro does not go through wAtencao, so wMsg is filled by hand above to make the
            // error count in the final decision.
            prLista->Add_Erro(wMsg, GetArrayCategoryInconsistencia(), false, this);
        }
    } else if (wMens > 0) {
        std::unique_ptr<TKRHM_EMP_COPAR_COLMGR> wMembros(TKRHM_EMP_COPAR_COLMGR::CreateMgr(nullptr, false));
        wMembros->SelectDadosColaboradorDependentes(wEmp, wCol, wPlano, wOper, wConv, wRef);
        // "0" means the agreement's first band has a value; otherwise there is nothing to compare
        // the fee with.
        if (!wMembros->IsEmpty() && wMembros->FN("BDTIPOFAIXA").AsString() == "0") {
            for (wMembros->First(); !wMembros->Eof(); wMembros->Next()) {
                if (wMembros->FN("bdtipo").AsInteger() != 1 || wMembros->FN("bdcoddpn").AsInteger() != wDep) continue;
                const double wBanda = wMembros->FN("bdvalormensalidade").AsFloat();
                // A fee of 120 against 100 is reported, equal values pass, and a member value of 0
                // is taken as nothing to compare. The comparison is exact, without tolerance.
                if (wBanda != wMens && wBanda > 0) {
                    // The mark 3 is set only when no earlier message stands. It lets a record
                    // whose sole problem is the differing fee still replace the stored entry, so
                    // the test must come before wAtencao fills wMsg.
                    if (wMsg.empty()) {
                        Edit();
                        SetINCONSISTENTE(3);
                        Post();
                    }
                    wAtencao("Lançamento de mensalidade" + wQuem + ", competência - " + wComp + ", convênio " +
                             IntToStr(wConv) + ": valor da mensalidade divergente do cadastro de faixas!");
                }
                break;
            }
        }
    }

    // Read from the database again, since FDAOCoPartExistentes may be null or hold a filtered set
    // when not integrating.
    std::unique_ptr<TKRHM_EMP_COPAR_DEPMGR> wArmazenado(CreateMgr(nullptr, false));
    wArmazenado->CommandText(
        GetSqlCoPartExistentes(Variant(wEmp), wRef,
                               "(X.BDCODPLACONVSAU = " + IntToStr(wPlano) + ") and (X.BDCODOPERADORA = " +
                                   IntToStr(wOper) + ") and (X.BDCODCONVENIO = " + IntToStr(wConv) +
                                   ") and (X.BDCODCOL = " + IntToStr(wCol) + ") and (X.BDCODDPN = " + IntToStr(wDep) +
                                   ")"),
        0);
    if (wArmazenado->IsEmpty()) {
        // Only an empty fee is filled, not a 0. With no entry for 202404 and one of 95 in 202403,
        // an empty fee becomes 95 in the standard layout, while a fee of 0 stays 0.
        if (FN("BDVALORMENSALIDADE").IsNull()) {
            std::unique_ptr<TKRHM_EMP_COPAR_DEPMGR> wUltima(CreateMgr(nullptr, false));
            wUltima->SelectColConvenio_UltimaMensalidade(wEmp, wCol, wDep, wPlano, wOper, wConv, wRef);
            if (!wUltima->IsEmpty() && TipoImpPlanSaude == ipsPadrao) {
                Edit();
                SetVALORMENSALIDADE(wUltima->GetVALORMENSALIDADE());
                Post();
            }
        }
        return;
    }
    Edit();
    // Outside the standard layout the record speaks for one kind of value: with a fee, its
    // co-payment is overwritten by the stored one, and with only a co-payment the stored fee is
    // taken over. In the standard layout just the zeros are filled: fee 0 and co-payment 40 over a
    // stored 100 and 30 become 100 and 40.
    if (TipoImpPlanSaude != ipsPadrao) {
        if (GetVALORMENSALIDADE() > 0)
            SetVALORCOPARDEP(wArmazenado->GetVALORCOPARDEP());
        else if (GetVALORCOPARDEP() > 0)
            SetVALORMENSALIDADE(wArmazenado->GetVALORMENSALIDADE());
    } else {
        if (GetVALORMENSALIDADE() == 0) SetVALORMENSALIDADE(wArmazenado->GetVALORMENSALIDADE());
        if (GetVALORCOPARDEP() == 0) SetVALORCOPARDEP(wArmazenado->GetVALORCOPARDEP());
    }
    Post();
    // The merge above must come first, as it saves the values that go away with the stored entry.
    // Without SubstituirImportacao, the standard layout queues no removal, and the other layouts
    // do so only without a message or with the mark 3.
    if (SubstituirImportacao ||
        (TipoImpPlanSaude != ipsPadrao && (wMsg.empty() || Trim(FN("BDINCONSISTENTE").AsString()) == "3")))
        // Removed in the record's own script, just before the record is written.
        FEscritasRegistro[wRow].Antes.push_back(DeleteCoparDepSQL(
            wArmazenado->GetCODEMP(), wArmazenado->GetCODCOL(), wArmazenado->GetCODDPN(),
            wArmazenado->GetCODPLACONVSAU(), wArmazenado->GetCODOPERADORA(), wArmazenado->GetCODCONVENIO(),
            wArmazenado->GetREF()));
}

// Finds the statements by the current row, so that row must be the one whose script is being
// built. A row with nothing queued leaves the script unchanged.
void TKRHM_EMP_COPAR_DEPMGR::AfterScriptIntegracaoRegistro(TStrings* prScript) {
    auto it = FEscritasRegistro.find(GetInstanceFactory()->CurrentRow());
    if (it == FEscritasRegistro.end()) return;
    // Inserting at 0, 1 and so on keeps the queued order ahead of the record's own statements: a
    // removal D, a record R and a link L end up as D, R, L. The removal has to lead because it
    // names the same key as the record and would otherwise delete what was just written.
    for (size_t i = 0; i < it->second.Antes.size(); ++i) prScript->Insert(int(i), it->second.Antes[i]);
    for (const auto& s : it->second.Depois) prScript->Add(s);
    // Handed over once: a second call for this row adds nothing until it is validated again.
    FEscritasRegistro.erase(it);
}

}  // namespace ondrel

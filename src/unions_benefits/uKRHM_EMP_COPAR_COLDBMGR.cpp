/*
 * Reads, deletes and validates the monthly fee and co-payment of plan holders, and prepares their
 * import. During an integration, GetInconsistenciaRegistroDAO checks the current record against
 * terminations, stored values, agreement links and fee bands, then fills its missing amounts from
 * the stored row. Deletes and links it decides on are not run there but kept in FEscritasRegistro
 * under the row number. AfterScriptIntegracaoRegistro later moves them into the script of that
 * same row, so validation has to come first and the current row must be the same in both calls.
 */
#include "unions_benefits/uKRHM_EMP_COPAR_COLDBMGR.h"

#include <memory>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

namespace {

std::string ModuloCoparCol(bool prCad) { return prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"; }

const char* const kTabelaCoparCol = "KRHM_EMP_COPAR_COL";

// The conditions of the holder entry selects, joined by " and ".
std::string CondicoesCoparCol(int prEmp, int prCol, int prPlano, int prOperadora, int prConvenio,
                              const std::string& prCondRef) {
    std::string w;
    auto add = [&](const std::string& c) { w += (w.empty() ? "" : " and ") + c; };
    // The employee is filtered only together with a company; with company 0 a given employee code
    // is ignored.
    if (prEmp != 0) {
        add("bdcodemp = " + IntToStr(prEmp));
        if (prCol != 0) add("bdcodcol = " + IntToStr(prCol));
    }
    if (!prCondRef.empty()) add(prCondRef);
    // A code of -1 asks for rows where the column is null. Otherwise plan, operator and agreement
    // are filtered only when prConvenio is not 0: plan 3, operator 5 and agreement 0 add none of
    // the three conditions, while plan 3, operator 5 and agreement 8 add all of them.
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
    // Empty when nothing was asked for, so callers must leave out the word where in that case.
    return w;
}

// Names the whole key, month included, and is shared by the direct delete and the one queued for
// an import script.
std::string DeleteCoparColSQL(int prEmp, int prCol, int prPlaOper, int prOper, int prConv, int prRef) {
    return "delete from KRHM_EMP_COPAR_COL where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
           IntToStr(prCol) + " and BDCODPLACONVSAU = " + IntToStr(prPlaOper) + " and BDCODOPERADORA = " +
           IntToStr(prOper) + " and BDCODCONVENIO = " + IntToStr(prConv) + " and BDREF = " + IntToStr(prRef);
}

// The lookups of the validation, one prepared text each whatever the record.
const char* const kSqlDesligamentoCoparCol =
    "select first 1 BDDATARESCISAO from KRH_EMP_TRESCISAO where BDCODEMP = ? and BDCODCOL = ? and "
    "BDREFRESCISAO <= ?";
// The month is bound twice, against the start and the end of the link. A link from 202401 to
// 202403 covers 202403 but not 202404; an end that is null or 0 leaves it open.
const char* const kSqlVinculoCoparCol =
    "select first 1 BDCODCOL from KRH_EMP_VINC_COL_CONV where BDCODEMP = ? and BDCODCOL = ? and "
    "BDCODPLACONVSAU = ? and BDCODOPERADORA = ? and BDCODCONVENIO = ? and BDREFINI <= ? and "
    "(BDREFFIM is null or BDREFFIM = 0 or BDREFFIM >= ?)";
// The bands of the agreement's latest band table not after the month: how many, and the value of
// the single one.
const char* const kSqlFaixasCoparCol =
    "select count(*) BDQTD, max(x.BDVALOR) BDVALOR from KRH_BASE_FAIXAS_CONVENIOS x where x.BDCODPLACONVSAU = ? "
    "and x.BDCODOPERADORA = ? and x.BDCODCONVENIO = ? and x.BDREF = (select max(z.BDREF) from "
    "KRH_BASE_FAIXAS_CONVENIOS z where z.BDCODPLACONVSAU = x.BDCODPLACONVSAU and z.BDCODOPERADORA = "
    "x.BDCODOPERADORA and z.BDCODCONVENIO = x.BDCODCONVENIO and z.BDREF <= ?)";

}  // namespace

TKRHM_EMP_COPAR_COLMGR* TKRHM_EMP_COPAR_COLMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao) {
    auto* m = TDAOFactory::Create<TKRHM_EMP_COPAR_COLMGR>(prOwner, ModuloCoparCol(prCad),
                                                          std::string("TBKRHM_EMP_COPAR_COL"),
                                                          std::string(kTabelaCoparCol), dtFireBird,
                                                          prIntegracao ? tpIntegracao : tpTable, std::string());
    // An integration manager also holds a second manager on the same table in plain tpTable mode.
    // Inicializa sets FDAOImp to null, so the helper has to be assigned after that has run.
    if (prIntegracao)
        m->FDAOImp = TDAOFactory::Create<TKRHM_EMP_COPAR_COLMGR>(nullptr, ModuloCoparCol(prCad),
                                                                 std::string("TBKRHM_EMP_COPAR_COLImp"),
                                                                 std::string(kTabelaCoparCol), dtFireBird, tpTable,
                                                                 std::string());
    return m;
}

TKRHM_EMP_COPAR_COLMGR::~TKRHM_EMP_COPAR_COLMGR() {
    // Both were created with a null owner, so no component frees them and this destructor must.
    FreeAndNil(FDAOImp);
    FreeAndNil(wSqlMgr);
}

bool TKRHM_EMP_COPAR_COLMGR::Inicializa() {
    // The pointers are set to null without being freed, so this belongs before any helper is
    // assigned. wSqlMgr is the exception: it is created once and kept if already there.
    TKRHM_EMP_COPAR_COL::Inicializa();
    FDAOCoPartExistentes = nullptr;
    FDAOImp = nullptr;
    SubstituirImportacao = ImportarDemitidos = false;
    TipoImpPlanSaude = ipsPadrao;
    if (!wSqlMgr) wSqlMgr = TSQLMGR::CreateMgr(nullptr);
    return true;
}

std::string TKRHM_EMP_COPAR_COLMGR::CompetenciaCoPar(int prRef) {
    // Month 202403 becomes "03/2024" and 0 becomes "/". A number of fewer than six digits has no
    // month part: 2024 gives "/2024".
    if (prRef == 0) return "/";
    const std::string s = IntToStr(prRef);
    return (s.size() >= 6 ? s.substr(4, 2) : std::string()) + "/" + s.substr(0, 4);
}

std::vector<std::string> TKRHM_EMP_COPAR_COLMGR::GetArrayCategoryInconsistencia() {
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador: " + IntToStr(GetCODCOL()),
            "Operadora: " + IntToStr(GetCODOPERADORA()), "Convênio: " + IntToStr(GetCODCONVENIO())};
}

std::string TKRHM_EMP_COPAR_COLMGR::GetSqlCoPartExistentes(const Variant& prCODEMP, int prRef,
                                                           const std::string& prWhere) {
    // The left join keeps values whose agreement is not in KRH_BASE_CONVENIO_OPERADORAS and gives
    // them type 0.
    std::string wSQL = "select X.BDCODPLACONVSAU, X.BDCODOPERADORA, X.BDCODCONVENIO, X.BDCODEMP, X.BDCODCOL, X.BDREF, "
                       "X.BDVALORCOPARCOL, X.BDVALORMENSALIDADE, COALESCE(Y.BDCODTIPOCONV, 0) BDCODTIPOCONV from "
                       "KRHM_EMP_COPAR_COL X left outer join KRH_BASE_CONVENIO_OPERADORAS Y on (Y.BDCODPLACONVSAU = "
                       "X.BDCODPLACONVSAU and Y.BDCODOPERADORA = X.BDCODOPERADORA and Y.BDCODCONVENIO = "
                       "X.BDCODCONVENIO) where X.BDREF = " +
                       IntToStr(prRef);
    // A null or empty company reads the month for all companies.
    if (!prCODEMP.IsNullOrEmpty()) wSQL += " and X.BDCODEMP = " + IntToStr(prCODEMP.AsInteger());
    // Appended as it stands, so it must be a complete condition without a leading "and"; columns
    // found in both tables need the X or Y alias.
    if (!Trim(prWhere).empty()) wSQL += " and " + prWhere + " ";
    return wSQL;
}

void TKRHM_EMP_COPAR_COLMGR::SetDAOCoPartExistentes(const Variant& prCODEMP, int prRef, const std::string& prWhere) {
    // Created on first use and then reused; each call replaces the rows of the one before.
    if (!FDAOCoPartExistentes) FDAOCoPartExistentes = CreateMgr(Owner(), false);
    FDAOCoPartExistentes->CommandText(GetSqlCoPartExistentes(prCODEMP, prRef, prWhere), 0);
    // Company and month are remembered only when the read covered the whole company. A narrower
    // read stores -1, so the next integration record reads again instead of taking a partial set
    // for the full one.
    const bool wInteiro = !prCODEMP.IsNullOrEmpty() && Trim(prWhere).empty();
    FEmpExistentes = wInteiro ? prCODEMP.AsInteger() : -1;
    FRefExistentes = wInteiro ? prRef : -1;
}

void TKRHM_EMP_COPAR_COLMGR::GetInicioProcessoInconsistencia(TInconsistencias_QEV* prLista) {
    TKRHM_EMP_COPAR_COL::GetInicioProcessoInconsistencia(prLista);
    // Forgets which company and month were read, so a new run reads the stored values again and
    // sees what was written since.
    FEmpExistentes = FRefExistentes = -1;
}

void TKRHM_EMP_COPAR_COLMGR::DeleteCoPar(int prEmp, int prCol, int prPlaOper, int prOper, int prConv, int prRef) {
    CommandText(DeleteCoparColSQL(prEmp, prCol, prPlaOper, prOper, prConv, prRef), 1);
}

void TKRHM_EMP_COPAR_COLMGR::ConsultaFUN(int prEmp, int prCol, int prPlano, int prOperadora, int prConvenio,
                                         int prRef) {
    // The holder's values in force at the month: the holder rows of the values of every member.
    SetCompentencia(prRef);
    // The procedure takes the month third, ahead of plan, operator and agreement, whereas this
    // method takes it last.
    CommandText("select * from SP_KRHM_EMP_VAL_TOD_OP_ATU(" + IntToStr(prEmp) + ", " + IntToStr(prCol) + ", " +
                    IntToStr(prRef) + ", " + IntToStr(prPlano) + ", " + IntToStr(prOperadora) + ", " +
                    IntToStr(prConvenio) + ") where BDTIPO = 0",
                0);
}

void TKRHM_EMP_COPAR_COLMGR::SelectColaboradorConvenio(int prEmp, int prCol, int prPlano, int prOperadora,
                                                       int prConvenio, int prRef, bool) {
    // Month 0 adds no month condition and so reads every month of the selection.
    const std::string wCond = CondicoesCoparCol(prEmp, prCol, prPlano, prOperadora, prConvenio,
                                                prRef != 0 ? "bdREF = " + IntToStr(prRef) : std::string());
    CommandText("select * from KRHM_EMP_COPAR_COL" + (wCond.empty() ? std::string() : " where " + wCond), 0);
}

void TKRHM_EMP_COPAR_COLMGR::SelectColaboradorConvenio_UltimaMensalidade(int prEmp, int prCol, int prPlano,
                                                                         int prOperadora, int prConvenio,
                                                                         int prRef) {
    const std::string wCond = CondicoesCoparCol(prEmp, prCol, prPlano, prOperadora, prConvenio,
                                                prRef != 0 ? "bdREF <= " + IntToStr(prRef) : std::string());
    // The inner select picks the newest row not after the month, and the join on the full key
    // fetches its values. With rows of 202401 and 202403, month 202404 takes 202403. The row is
    // chosen by month alone, even if its fee is 0.
    CommandText("select A.BDCODEMP, A.BDCODCOL, A.BDCODPLACONVSAU, A.BDCODOPERADORA, A.BDCODCONVENIO, A.BDREF, "
                "A.BDVALORCOPARCOL, A.BDVALORMENSALIDADE from (select first 1 BDCODEMP, BDCODCOL, BDCODPLACONVSAU, "
                "BDCODOPERADORA, BDCODCONVENIO, BDREF from KRHM_EMP_COPAR_COL" +
                    (wCond.empty() ? std::string() : " where " + wCond) +
                    " order by BDREF desc) U join KRHM_EMP_COPAR_COL A on (A.BDCODEMP = U.BDCODEMP and A.BDCODCOL = "
                    "U.BDCODCOL and A.BDCODPLACONVSAU = U.BDCODPLACONVSAU and A.BDCODOPERADORA = U.BDCODOPERADORA "
                    "and A.BDCODCONVENIO = U.BDCODCONVENIO and A.BDREF = U.BDREF)",
                0);
}

void TKRHM_EMP_COPAR_COLMGR::SelectDadosColaboradorDependentes(int prCodEmp, int prCodCol, int prPlano,
                                                               int prOperadora, int prConvenio, int prReferencia) {
    SetCompentencia(prReferencia);
    // "1" when the agreement's first band has no value (its fee recorded without age); the value
    // is compared as a number, so a band of 0.50 is a value.
    TSQLMGRDoPool wSQL;
    wSQL->Open("select first 1 BDVALOR from KRH_BASE_FAIXAS_CONVENIOS where BDCODCONVENIO = ? and BDCODOPERADORA = ? "
               "and BDCODPLACONVSAU = ? and BDREF <= ? order by BDREF, BDORDEM desc",
               {Variant(prConvenio), Variant(prOperadora), Variant(prPlano), Variant(prReferencia)});
    // Only an existing band of 0 gives "1"; no band at all gives "0", like a band with a value.
    // The validation compares fees with the bands only on "0".
    const std::string wTipo = (!wSQL->IsEmpty() && wSQL->FN("BDVALOR").AsFloat() == 0) ? "1" : "0";
    // Grouping with min leaves one row per member when the procedure returns several. Ordering by
    // type and dependant code puts the holder, type 0, first.
    Open("select a.bdtipo, a.BDCODPLACONVSAU, a.BDCODOPERADORA, a.BDCODCONVENIO, a.bdref, a.BDCODEMP, a.BDCODCOL, "
         "coalesce(a.bdcoddpn, 0) bdcoddpn, n.bdnome, n.bdcpf, min(a.bdvalormensalidade) bdvalormensalidade, "
         "min(a.bdvalorcopar) bdvalorcopar, '" + wTipo + "' BDTIPOFAIXA from SP_KRHM_EMP_VAL_TOD_OP_ATU(?, ?, ?, ?, ?, ?) a "
         "left outer join SP_KRH_EMP_NOME_MEMBRO_CONV(a.BDCODEMP, a.BDCODCOL, a.BDCODDPN, a.BDREF) n on (1 = 1) "
         "group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 order by 1, 8",
         {Variant(prCodEmp), Variant(prCodCol), Variant(prReferencia), Variant(prPlano),
          Variant(prOperadora), Variant(prConvenio)});
    // Without any recorded values the members are still listed, with zero amounts.
    if (IsEmpty())
        SelectDadosColaboradorDependentesSemValores(prCodEmp, prCodCol, prReferencia, prPlano, prOperadora,
                                                    prConvenio);
}

void TKRHM_EMP_COPAR_COLMGR::SelectDadosColaboradorDependentesSemValores(int prCodEmp, int prCodCol,
                                                                         int prReferencia, int prPlano,
                                                                         int prOperadora, int prConvenio) {
    SetCompentencia(prReferencia);
    // Company 0 is passed as null, and the employee is then null too, whatever its code.
    const std::string wEmp = prCodEmp == 0 ? "null" : IntToStr(prCodEmp);
    const std::string wCol = (prCodEmp == 0 || prCodCol == 0) ? "null" : IntToStr(prCodCol);
    // The band type is fixed at 1, which keeps the validation from comparing an imported fee with
    // these zero amounts.
    CommandText("select a.bdtipo, a.BDCODPLACONVSAU, a.BDCODOPERADORA, a.BDCODCONVENIO, a.bdref, a.BDCODEMP, "
                "a.BDCODCOL, a.bdcoddpn, a.bdnome, a.bdcpf, 0 bdvalormensalidade, 0 bdvalorcopar, 1 bdtipofaixa "
                "from SP_KRH_EMP_SEM_VALORES_TCONV(" +
                    wEmp + ", " + wCol + ", " + IntToStr(prReferencia) + ", " + IntToStr(prPlano) + ", " +
                    IntToStr(prOperadora) + ", " + IntToStr(prConvenio) +
                    ") a group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 order by 1, 8",
                0);
}

// Validates the current record and completes it from what is stored. The order matters: wMsg
// carries the outcome of earlier checks into the later decisions, and the merge at the end changes
// the amounts that the checks read.
void TKRHM_EMP_COPAR_COLMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TKRHM_EMP_COPAR_COL::GetInconsistenciaRegistroDAO(prLista);
    const int wRow = GetInstanceFactory()->CurrentRow();
    // A row validated again starts with no queued statements, otherwise its link or delete would
    // be in the script twice.
    FEscritasRegistro.erase(wRow);
    const int wEmp = GetCODEMP(), wCol = GetCODCOL(), wPlano = GetCODPLACONVSAU(), wOper = GetCODOPERADORA(),
              wConv = GetCODCONVENIO(), wRef = GetREF();
    const std::string wComp = CompetenciaCoPar(wRef);
    const bool wIntegracao = GetTypePost() == tpIntegracao;
    // Tag 1 counts only in integration mode. It makes a missing link be created instead of
    // reported, and a fee already set by bands be refused.
    const bool wTag1 = wIntegracao && Tag == 1;
    std::string wMsg;
    // Besides reporting, this keeps the message in wMsg, where an empty text later means that
    // nothing was found.
    auto wAtencao = [&](const std::string& prMsg) {
        wMsg = prMsg;
        prLista->Add_Atencao(prMsg, {}, false, this);
    };

    if (wCol == 0) wAtencao("Lançamento de coparticipação - competência " + wComp + ": colaborador não informado!");
    if (wRef == 0)
        wAtencao("Lançamento de coparticipação - colaborador " + IntToStr(wCol) + ": competência não informada!");

    // Read once per company and month of a run (also when the month has none), not again for
    // every record: the file's records come company by company.
    if (wIntegracao && !(FDAOCoPartExistentes && FEmpExistentes == wEmp && FRefExistentes == wRef))
        SetDAOCoPartExistentes(Variant(wEmp), wRef, "");

    // The warnings about a missing employee or month are already in the list; clearing wMsg keeps
    // them out of the decisions below.
    wMsg.clear();
    // Runs only for import types other than ipsPadrao, and not when terminated employees are to be
    // imported. A termination in 202402 is reported for a record of 202403, but one in 202404 is
    // not.
    if (TipoImpPlanSaude != ipsPadrao && !ImportarDemitidos) {
        wSqlMgr->Open(kSqlDesligamentoCoparCol, {Variant(wEmp), Variant(wCol), Variant(wRef)});
        if (!wSqlMgr->IsEmpty()) {
            std::string wTexto = "Lançamento de ";
            if (GetVALORMENSALIDADE() > 0)
                wTexto += "mensalidade ";
            else if (GetVALORCOPARCOL() > 0)
                wTexto += "coparticipação não realizado";
            wAtencao(wTexto + " - colaborador " + IntToStr(wCol) + ": colaborador desligado em " +
                     FormatDateTime("dd/mm/yyyy", wSqlMgr->FN("BDDATARESCISAO").AsDateTime()) + ".");
        }
    }

    // SearchKey also places the set on the stored row, so the getters below read the values to
    // compare with. With SubstituirImportacao a repeated record is expected and not reported.
    if (FDAOCoPartExistentes && !SubstituirImportacao &&
        FDAOCoPartExistentes->SearchKey("BDCODEMP;BDCODCOL;BDCODPLACONVSAU;BDCODOPERADORA;BDCODCONVENIO;BDREF",
                                        {Variant(wEmp), Variant(wCol), Variant(wPlano), Variant(wOper),
                                         Variant(wConv), Variant(wRef)})) {
        wMsg.clear();
        std::string wTexto;
        // Outside ipsPadrao only the same kind of amount counts as a repeat. A fee over a stored
        // row that has just a co-payment is not one, and the two are merged further down.
        if (TipoImpPlanSaude != ipsPadrao) {
            if (GetVALORMENSALIDADE() > 0 && FDAOCoPartExistentes->GetVALORMENSALIDADE() > 0)
                wTexto = "Lançamento de mensalidade";
            else if (GetVALORCOPARCOL() > 0 && FDAOCoPartExistentes->GetVALORCOPARCOL() > 0)
                wTexto = "Lançamento de coparticipação";
        } else if (!wTag1 && FDAOCoPartExistentes->GetVALORCOPARCOL() > 0) {
            wTexto = "Lançamento de coparticipação";
        }
        if (!wTexto.empty())
            wAtencao(wTexto + " - colaborador " + IntToStr(wCol) + ", competência - " + wComp +
                     ": lançamento já cadastrado!");
    }

    wSqlMgr->Open(kSqlVinculoCoparCol, {Variant(wEmp), Variant(wCol), Variant(wPlano), Variant(wOper), Variant(wConv),
                                        Variant(wRef), Variant(wRef)});
    // The link queued for Tag 1 starts and ends in the record's own month, so a record of 202403
    // links the employee for 202403 alone.
    if (wSqlMgr->IsEmpty()) {
        if (wTag1)
            // Written with the record, not now: a cancelled or failed import leaves no link behind.
            FEscritasRegistro[wRow].Depois.push_back(
                "update or insert into KRH_EMP_VINC_COL_CONV (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, "
                "BDCODEMP, BDCODCOL, BDREFINI, BDREFFIM) values (" +
                IntToStr(wConv) + ", " + IntToStr(wOper) + ", " + IntToStr(wPlano) + ", " + IntToStr(wEmp) + ", " +
                IntToStr(wCol) + ", " + IntToStr(wRef) + ", " + IntToStr(wRef) +
                ") matching (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDCODEMP, BDCODCOL, BDREFINI)");
        else
            wAtencao("Lançamento de coparticipação - colaborador " + IntToStr(wCol) + ", competência - " + wComp +
                     ", convênio " + IntToStr(wConv) + ": convênio não vinculado ao colaborador nesta referência!");
    }

    const double wMens = GetVALORMENSALIDADE();
    if (wMens > 0 && wTag1) {
        wSqlMgr->Open(kSqlFaixasCoparCol, {Variant(wPlano), Variant(wOper), Variant(wConv), Variant(wRef)});
        const int wQtd = wSqlMgr->FN("BDQTD").AsInteger();
        // The fee is refused when bands determine it: three bands, or a single one of 0.50, refuse
        // it. No band, or a single band of 0, lets it through.
        if (wQtd > 0 && (wQtd > 1 || wSqlMgr->FN("BDVALOR").AsFloat() > 0)) {
            wMsg = "O valor de mensalidade está configurado nas faixas etárias. O registro de "
                   "mensalidade/coparticipação não será importado.";
            prLista->Add_Erro(wMsg, GetArrayCategoryInconsistencia(), true, this);
        }
    } else if (wMens > 0) {
        // A separate manager does this read, so the current record and its dataset stay where they
        // are.
        std::unique_ptr<TKRHM_EMP_COPAR_COLMGR> wMembros(CreateMgr(nullptr, false));
        wMembros->SelectDadosColaboradorDependentes(wEmp, wCol, wPlano, wOper, wConv, wRef);
        if (!wMembros->IsEmpty() && wMembros->FN("BDTIPOFAIXA").AsString() == "0") {
            for (wMembros->First(); !wMembros->Eof(); wMembros->Next()) {
                // Dependants are skipped and the loop ends at the first holder row, so only the
                // holder's fee is compared.
                if (wMembros->FN("bdtipo").AsInteger() != 0) continue;
                const double wBanda = wMembros->FN("bdvalormensalidade").AsFloat();
                // A recorded fee of 180 against an imported 150 is reported; a recorded fee of 0
                // gives nothing to compare with.
                if (wBanda != wMens && wBanda > 0) {
                    // Mark 3 is set only while wMsg is empty, that is, when this difference is the
                    // sole finding. It has to happen before wAtencao fills wMsg, and the end of
                    // the method reads the mark to let the stored row be replaced all the same.
                    if (wMsg.empty()) {
                        Edit();
                        SetINCONSISTENTE(3);
                        Post();
                    }
                    wAtencao("Lançamento de mensalidade - colaborador " + IntToStr(wCol) + ", competência - " + wComp +
                             ", convênio " + IntToStr(wConv) + ": valor da mensalidade divergente do cadastro de faixas!");
                }
                break;
            }
        }
    }

    std::unique_ptr<TKRHM_EMP_COPAR_COLMGR> wArmazenado(CreateMgr(nullptr, false));
    // Looks for a stored row with the same key, which decides between carrying a fee forward and
    // merging.
    wArmazenado->SelectColaboradorConvenio(wEmp, wCol, wPlano, wOper, wConv, wRef, false);
    if (wArmazenado->IsEmpty()) {
        // A null fee means that the record brought none, while a 0 is kept as given. For ipsPadrao
        // the missing fee comes from the latest stored row up to the month.
        if (FN("BDVALORMENSALIDADE").IsNull()) {
            wArmazenado->SelectColaboradorConvenio_UltimaMensalidade(wEmp, wCol, wPlano, wOper, wConv, wRef);
            if (!wArmazenado->IsEmpty() && TipoImpPlanSaude == ipsPadrao) {
                Edit();
                SetVALORMENSALIDADE(wArmazenado->GetVALORMENSALIDADE());
                Post();
            }
        }
        // With no stored row there is nothing to merge or delete.
        return;
    }
    Edit();
    // Each record of these types is taken as bringing one kind of amount, so the other is copied
    // from the stored row, which may be deleted below. A co-payment of 35 over a stored fee of 120
    // becomes a row with 120 and 35. If both are present, the fee branch wins and the stored
    // co-payment is used.
    if (TipoImpPlanSaude != ipsPadrao) {
        if (GetVALORMENSALIDADE() > 0)
            SetVALORCOPARCOL(wArmazenado->GetVALORCOPARCOL());
        else if (GetVALORCOPARCOL() > 0)
            SetVALORMENSALIDADE(wArmazenado->GetVALORMENSALIDADE());
    } else {
        // Here an amount of 0 counts as not supplied and is filled in; a nonzero one stays.
        if (GetVALORMENSALIDADE() == 0) SetVALORMENSALIDADE(wArmazenado->GetVALORMENSALIDADE());
        if (GetVALORCOPARCOL() == 0) SetVALORCOPARCOL(wArmazenado->GetVALORCOPARCOL());
    }
    Post();
    // The stored row is removed when replacing was asked for or, outside ipsPadrao, when wMsg is
    // empty or the record carries mark 3. Otherwise no delete is queued. The merge comes first
    // because the delete would lose the stored amounts.
    if (SubstituirImportacao ||
        (TipoImpPlanSaude != ipsPadrao && (wMsg.empty() || Trim(FN("BDINCONSISTENTE").AsString()) == "3")))
        // Removed in the record's own script, just before the record is written.
        FEscritasRegistro[wRow].Antes.push_back(
            DeleteCoparColSQL(wArmazenado->GetCODEMP(), wArmazenado->GetCODCOL(), wArmazenado->GetCODPLACONVSAU(),
                              wArmazenado->GetCODOPERADORA(), wArmazenado->GetCODCONVENIO(), wArmazenado->GetREF()));
}

void TKRHM_EMP_COPAR_COLMGR::AfterScriptIntegracaoRegistro(TStrings* prScript) {
    // The lookup uses the row that is current now, and a row without queued statements leaves the
    // script as it is.
    auto it = FEscritasRegistro.find(GetInstanceFactory()->CurrentRow());
    if (it == FEscritasRegistro.end()) return;
    // Inserting at position i puts the deletes ahead of the record's own write and keeps their
    // order; the links are added after it.
    for (size_t i = 0; i < it->second.Antes.size(); ++i) prScript->Insert(int(i), it->second.Antes[i]);
    for (const auto& s : it->second.Depois) prScript->Add(s);
    // Dropped once used, so a second call for the row adds nothing.
    FEscritasRegistro.erase(it);
}

}  // namespace ondrel

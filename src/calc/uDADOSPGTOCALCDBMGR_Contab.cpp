// Posting of settlements: the hooks of the settlement base, the payment's insert, the accounting
// entries of a calculation, the re-posting under a new chart and the removal of payment links.
#include <memory>

#include "calc/uDADOSPGTOCALCDBMGR.h"
#include "core/uClasses_RH.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

namespace {
// The month of a date edit's text: "mm/yyyy" or "dd/mm/yyyy" as yyyymm; 0 when empty.
int ContabRefEdit(const TEdit_Date_Padrao_QEV* prEdit) {
    const std::string t = Trim(prEdit->Text());
    if (t.empty()) return 0;
    const size_t u = t.rfind('/');
    // Text without a slash gives 0, the same result as an empty edit.
    if (u == std::string::npos) return 0;
    // Looks for a second slash to the left of the last one, so the day can be skipped.
    // "15/03/2024" has slashes at 2 and 5, giving month "03" and 2024 * 100 + 3 = 202403.
    // "03/2024" has no second slash, so the month starts at position 0.
    const size_t p = t.rfind('/', u - 1);
    const std::string mes = t.substr(p == std::string::npos ? 0 : p + 1, u - (p == std::string::npos ? 0 : p + 1));
    return StrToIntDef(t.substr(u + 1), 0) * 100 + StrToIntDef(mes, 0);
}

// Turns yyyymm into "mm/yyyy": 202403 gives 202403 % 100 = 3, padded to "03", and 202403 / 100 =
// 2024.
std::string ContabMesAno(int prRef) {
    const int m = prRef % 100;
    return (m < 10 ? "0" : "") + std::to_string(m) + "/" + std::to_string(prRef / 100);
}
}  // namespace

// ---- hooks

void TDADOSPGTOCALCMGR::OnLine() { TDADOSPGTOCALCPADRAOMGR::OnLine(); }

// ReContabiliza enters the base posting through this method and passes the total of the
// calculation's earlier payments as prValorBaixado.
void TDADOSPGTOCALCMGR::ExecuteContabilizacao(bool prRecontabiliza, Currency prValorBaixado) {
    TDADOSPGTOCALCPADRAOMGR::ExecuteContabilizacao(prRecontabiliza, prValorBaixado);
}

void TDADOSPGTOCALCMGR::AddLan(const TLinhaContabilizacao& prLinha) { TDADOSPGTOCALCPADRAOMGR::AddLan(prLinha); }

std::string TDADOSPGTOCALCMGR::GetInsertPgtoCalcIntermediariaOnline(int prCodEmpSuc) {
    return TDADOSPGTOCALCPADRAOMGR::GetInsertPgtoCalcIntermediariaOnline(prCodEmpSuc);
}

// Builds the formula text by which GetConfigConta finds the accounts, for example "LIQFN(3)" for
// class 3. It reads the _MGR fields, so these must hold the current calculation before the call. A
// kind without a formula gives an empty text.
std::string TDADOSPGTOCALCMGR::GetFormulaConfigConta() {
    const std::string cla = std::to_string(CODCLASSE_MGR);
    // A month of 0 means no termination; the tests below check for it before comparing months.
    const int wMesResc = DATARESC_MGR.Val != 0 ? TDateTime_QEV::GetAnoMes(DATARESC_MGR) : 0;
    switch (fTipoCalculo(TIPOCALC_MGR, 0)) {
        case clbFolhaNormal:
        case clbServicos:
            // Ordinary pay in the month of the termination is posted as termination or transfer
            // pay, by TIPOMOV_MGR.
            if (wMesResc != 0 && wMesResc == REFERENCIA_MGR)
                return (TIPOMOV_MGR == 1 ? "LIQTRANS(" : "LIQRESC(") + cla + ")";
            return "LIQFN(" + cla + ")";
        case clbFolhaComplementar: {
            bool wConta = false;
            if (wMesResc != 0) {
                // Complementary pay may cover several months, so a termination anywhere in the
                // span counts. With 202401 to 202406 and a termination in 202403, the formula is
                // LIQRESC, or LIQTRANS when TIPOMOV_MGR is 1. Without an end month just the
                // reference month counts.
                if (REFERENCIAFIM_MGR > 0 && wMesResc >= REFERENCIA_MGR && wMesResc <= REFERENCIAFIM_MGR) wConta = true;
                else wConta = wMesResc == REFERENCIA_MGR;
            }
            if (wConta) return (TIPOMOV_MGR == 1 ? "LIQTRANS(" : "LIQRESC(") + cla + ")";
            return "LIQFC(" + cla + ")";
        }
        case clbFerias: return "LIQFER(" + cla + ")";
        case clbAdSalario: return "LIQADSAL(" + cla + ")";
        case clbAd13Salario: return "LIQAD13(" + cla + ")";
        case clb13Salario: return "LIQ13(" + cla + ")";
        case clbComp13Salario: return "LIQC13(" + cla + ")";
        // This formula takes two arguments, CODFA_MGR first and the class second.
        case clbPLR: return "LIQFOLAVU(" + std::to_string(CODFA_MGR) + "," + cla + ")";
        default: return "";
    }
}

// The base method is called for its effects and its result is dropped. The lookup then uses the
// formula of the current calculation. The caller owns the returned list and must accept null,
// which is returned when there is no formula.
std::unique_ptr<TConf_Online_Lista> TDADOSPGTOCALCMGR::GetConfigConta(TDateTime prDataLancamento, int prPlanoCC,
                                                                      const std::string& prClassCC) {
    TDADOSPGTOCALCPADRAOMGR::GetConfigConta(prDataLancamento, prPlanoCC, prClassCC);
    const std::string wFormula = GetFormulaConfigConta();
    if (wFormula.empty()) return nullptr;
    // The configuration key chosen for the payment (the automatic data's, the importer's or the
    // screen's) limits the search to that configuration.
    int wChave = 0;
    // The sources exclude one another in this order, so automatic data wins even when a screen
    // field is present. With no source the key stays 0. SetConfigEdit follows the same order.
    if (FDadosBaixaAutomatica) wChave = FDadosBaixaAutomatica->FChaveConfig;
    else if (FControleConfContasImportacao) wChave = FControleConfContasImportacao(this);
    else if (edChaveLancamento) wChave = edChaveLancamento->ValorInteger();
    return ConfContas()->getConfiguracao(wFormula, prDataLancamento,
                                         fTipoCalculo(TIPOCALC_MGR, 0) == clbPLR ? 18 : 1, "", prPlanoCC, prClassCC,
                                         false, wChave);
}

// Runs after the base method, so the values set here replace the base's. The credit account and
// the key are chosen separately: an importer may supply one of them while the screen supplies the
// other.
void TDADOSPGTOCALCMGR::SetConfigEdit() {
    TDADOSPGTOCALCPADRAOMGR::SetConfigEdit();
    FContas->wDebitoPgto = 0;
    FContas->wChaveConfig = 0;
    if (FDadosBaixaAutomatica) {
        FContas->wCreditoPgto = FDadosBaixaAutomatica->FContaCredito;
        FContas->wChave = FDadosBaixaAutomatica->FChaveConfig;
        // Automatic data supplies both values, and returning here keeps the importer and the
        // screen from overwriting them.
        return;
    }
    // The account on the screen counts just when it has been filled in. Otherwise wCreditoPgto
    // keeps what the base method left there.
    if (FControleContaCreditoImportacao) FContas->wCreditoPgto = FControleContaCreditoImportacao(this);
    else if (edContaCredito && edContaCredito->ValorInformado()) FContas->wCreditoPgto = edContaCredito->ValorInteger();
    if (FControleConfContasImportacao) FContas->wChave = FControleConfContasImportacao(this);
    else if (edChaveLancamento) FContas->wChave = edChaveLancamento->ValorInteger();
}

// Takes the person's code from the first source present: the screen, the previous record, then the
// automatic data. GetRefCalc and SetReferenciaArrayComp use the same order, so code and month
// describe the same calculation.
std::string TDADOSPGTOCALCMGR::GetCodColArrayComp() {
    TDADOSPGTOCALCPADRAOMGR::GetCodColArrayComp();
    if (EDCODCOL) return EDCODCOL->Text();
    if (FDaoDadosAnt) {
        const int c = FDaoDadosAnt->FN("BDCODCOL").AsInteger();
        // A calculation belongs to a BDCODCOL or a BDCODTER. Zero in the first means the second
        // identifies the person, and the automatic data below is read the same way.
        return std::to_string(c != 0 ? c : FDaoDadosAnt->FN("BDCODTER").AsInteger());
    }
    if (FDadosBaixaAutomatica)
        return std::to_string(FDadosBaixaAutomatica->FCodCol != 0 ? FDadosBaixaAutomatica->FCodCol
                                                                 : FDadosBaixaAutomatica->FCodTer);
    return "";
}

// A source that cannot give the name is passed over: an edit without a panel or a previous record
// without BDNOME leads on to the next one. The name can thus come from a later source than the
// code.
std::string TDADOSPGTOCALCMGR::GetNomeColArrayComp() {
    TDADOSPGTOCALCPADRAOMGR::GetNomeColArrayComp();
    if (EDCODCOL && EDCODCOL->Panel()) return EDCODCOL->Panel()->Caption();
    if (FDaoDadosAnt && FDaoDadosAnt->TemCampo("BDNOME")) return FDaoDadosAnt->FN("BDNOME").AsString();
    if (FDadosBaixaAutomatica) return FDadosBaixaAutomatica->FNomeCol;
    return "";
}

// Returns the month as yyyymm, or 0 without a source. The edit holds text and is converted, while
// the other two sources are returned as stored.
int TDADOSPGTOCALCMGR::GetRefCalc() {
    TDADOSPGTOCALCPADRAOMGR::GetRefCalc();
    if (edReferencia) return ContabRefEdit(edReferencia);
    if (FDaoDadosAnt) return FDaoDadosAnt->FN("BDREFERENCIA").AsInteger();
    if (FDadosBaixaAutomatica) return FDadosBaixaAutomatica->FReferencia;
    return 0;
}

void TDADOSPGTOCALCMGR::SetReferenciaArrayComp() {
    TDADOSPGTOCALCPADRAOMGR::SetReferenciaArrayComp();
    // The month goes into the last element, so the list needs at least one before back() is
    // called.
    if (FArrayComp.empty()) FArrayComp.resize(1);
    std::string& u = FArrayComp.back();
    // The reference u writes straight into FArrayComp. If no source is present, the element keeps
    // its earlier value.
    if (edReferencia) u = ContabMesAno(ContabRefEdit(edReferencia));
    else if (FDaoDadosAnt) u = ContabMesAno(FDaoDadosAnt->FN("BDREFERENCIA").AsInteger());
    else if (FDadosBaixaAutomatica) u = ContabMesAno(FDadosBaixaAutomatica->FReferencia);
}

// Maps the kind to a separate numbering from 1 to 9. Kinds not listed, ordinary pay and
// terminations among them, share the default 1.
int TDADOSPGTOCALCMGR::GetTipoCalc() {
    TDADOSPGTOCALCPADRAOMGR::GetTipoCalc();
    switch (fTipoCalculo(TIPOCALC_MGR, 0)) {
        case clbFolhaComplementar: return 2;
        case clbServicos: return 3;
        case clbAdSalario: return 4;
        case clbAd13Salario: return 5;
        case clb13Salario: return 6;
        case clbComp13Salario: return 7;
        case clbFerias: return 8;
        case clbPLR: return 9;
        default: return 1;
    }
}

// ---- the payment's insert

void TDADOSPGTOCALCMGR::GeraInsertRegistroAtu() {
    // The amount is inserted as an unquoted SQL number, so a decimal comma would be read as a
    // separator between two values. "1234,5" becomes "1234.5".
    std::string wValor = CurrToStr(GetVLRPGTO());
    for (char& c : wValor)
        if (c == ',') c = '.';
    const std::string d = FormataData(GetDATAPGTO(), DDMMYYYY_SEP);   // dd/mm/yyyy
    // The date is rearranged to month first: "15/03/2024" becomes '03/15/2024'. A text shorter
    // than ten characters is stored as null.
    const std::string wData = d.size() >= 10 ? "'" + d.substr(3, 2) + "/" + d.substr(0, 2) + "/" + d.substr(6, 4) + "'"
                                             : std::string("null");
    // The statement is queued in FListaInsert and not executed here. The values must keep the
    // order of the column list. The document number is text and passes through SQLLiteral, which
    // the numeric keys do not need.
    FListaInsert.push_back(
        "insert into KRHF_EMP_TPGTO_CALC(BDCODEMP,BDCODPGTO,BDCHAVEPGTO,BDCODPLANOONLINE,BDCHAVE,BDVLRPGTO,BDDATAPGTO,"
        "BDNRODOC) values (" +
        std::to_string(GetCODEMP()) + "," + std::to_string(GetCODPGTO()) + "," + std::to_string(GetCHAVEPGTO()) + "," +
        std::to_string(GetCODPLANOONLINE()) + "," + std::to_string(GetCHAVE()) + "," + wValor + "," + wData + "," +
        SQLLiteral(Variant(GetNRODOC())) + ")" + ";");
}

// ---- accounting entries of the current calculation

std::string TDADOSPGTOCALCMGR::GetCodEmpSCP(int prEmp, int prRef) {
    // Builds the company list for an SQL "in (...)". It starts with the company itself, so it is
    // never empty. If company 5 has partner 7 valid from 202401 with no end, month 202403 gives
    // "5, 7".
    std::string r = std::to_string(prEmp);
    TSQLMGRDoPool q;
    // Company settings are kept by month. The newest row not later than prRef is the one in force
    // for the calculation.
    q->CommandText("select first 1 BDCONTABILIZASCP from TEMPRESAS_REF where BDCODEMP = " + std::to_string(prEmp) +
                   " and BDREFEMP <= " + std::to_string(prRef) + " order by BDREFEMP DESC");
    if (q->IsEmpty() || UpperCase(Trim(q->FN("BDCONTABILIZASCP").AsString())) != "TRUE") return r;
    q->CommandText("select * from TEMPRESAS_SCP where BDCODEMP = " + std::to_string(prEmp));
    for (q->First(); !q->Eof(); q->Next()) {
        const int ini = q->FN("BDDATAINICIAL").AsInteger(), fim = q->FN("BDDATAFINAL").AsInteger();
        // A bound of 0 leaves that side of the validity period open.
        if ((ini == 0 || ini <= prRef) && (fim == 0 || fim >= prRef))
            r += ", " + std::to_string(q->FN("BDCODEMPSCP").AsInteger());
    }
    return r;
}

// Builds the query for the accounting entries of the calculation in the current record. Entries
// are reached by two routes, the provision view for the kind of calculation and the links of its
// payments, so the record must be positioned before the call.
std::string TDADOSPGTOCALCMGR::getSqlContabilizacaoAtu() {
    const int wEmp = FN("BDCODEMP").AsInteger();
    const int wRef = FN("BDREFERENCIA").AsInteger();
    const int wCodigo = FN("BDTIPOCALC").AsInteger();
    const std::string sEmp = std::to_string(wEmp);
    const std::string wCol = " and baixaprov.bdcodcol = " + std::to_string(FN("BDCODCOL").AsInteger());
    const std::string wMes = " and baixaprov.bdref = " + std::to_string(wRef);
    std::string wView, wFiltro;
    switch (fTipoCalculo(wCodigo, 0)) {
        case clbFolhaNormal:
        case clbRescisao:
        case clbTransferencia:
            wView = "VW_UNION_CONS_CONTABILIZACAO_FN";
            // A null bdcodcontti in the view counts as 0, since a plain comparison with null would
            // lose the row.
            wFiltro = wCol + wMes + " and coalesce(baixaprov.bdcodcontti, 0) = " +
                      std::to_string(FN("BDCODCONTTI").AsInteger());
            break;
        case clbFolhaComplementar:
        case clbRescisaoComplementar:
        case clbTransferenciaComplementar: {
            wView = "vw_union_cons_contabilizacao_fc";
            // The two agreement fields may be absent from the dataset. They are then read as 0,
            // which leads to the single-month filter.
            const int wFim = TemCampo("BDREFERENCIAFIM") ? FN("BDREFERENCIAFIM").AsInteger() : 0;
            const int wAcordo = TemCampo("BDCODACCONV") ? FN("BDCODACCONV").AsInteger() : 0;
            wFiltro = wCol;
            // A code 16 calculation with an agreement and an end month covers every month from
            // wRef to wFim. Any other one is matched by its own month.
            if (wCodigo == 16 && wAcordo > 0 && wFim > 0)
                wFiltro += " and baixaprov.bdref >= " + std::to_string(wRef) + " and baixaprov.bdref <= " +
                           std::to_string(wFim);
            else
                wFiltro += wMes;
            // bdreffc is compared with the calculation date written as yyyymmdd, so 15 March 2024
            // is sought as 20240315. It separates several complementary calculations of one month.
            wFiltro += " and baixaprov.bdreffc = " + FormataData(FN("BDDATA").AsDateTime(), YYYYMMDD);
            break;
        }
        case clbServicos:
            wView = "VW_UNION_CONS_CONTAB_AUT";
            wFiltro = " and baixaprov.bdcodter = " + std::to_string(FN("BDCODTER").AsInteger()) +
                      " and baixaprov.bdcodserv = " + std::to_string(FN("BDCODSERV").AsInteger());
            break;
        case clbFerias:
            wView = "VW_UNION_CONS_CONTABILIZACAO_FE";
            wFiltro = wCol + " and baixaprov.BDINIPERAQUISFE = " +
                      TDateTime_QEV::GetDBDataQuoted(FN("BDINIPERAQUI").AsDateTime()) +
                      " and baixaprov.BDCODFE = " + std::to_string(FN("BDCODFER").AsInteger());
            break;
        case clbAdSalario:
            wView = "VW_UNION_CONS_CONTAB_AD";
            wFiltro = wCol + " and baixaprov.bddataad = " + TDateTime_QEV::GetDBDataQuoted(FN("BDDATA").AsDateTime());
            break;
        case clbAd13Salario: wView = "VW_UNION_CONS_CONTABILIZACA_A13"; wFiltro = wCol + wMes; break;
        case clb13Salario: wView = "VW_UNION_CONS_CONTABILIZACAO_13"; wFiltro = wCol + wMes; break;
        case clbComp13Salario: wView = "VW_UNION_CONS_CONTABILIZACA_C13"; wFiltro = wCol + wMes; break;
        // Without a view the query falls back to the payment links alone.
        default: break;
    }
    // The text ends with the parenthesis that closes " join (", opened in either branch below.
    // Both branches must therefore put it last.
    const std::string wPagamentos =
        " select BAIXAPROV.BDCODEMP, BAIXAPROV.bdchave, BAIXAPROV.BDCODEMPSUC from TOL_KRHF_EMP_TPGTO_CALC BAIXAPROV " +
        std::string(" where BAIXAPROV.bdcodemp = ") + sEmp + " and baixaprov.bdchavepgto = " +
        std::to_string(FN("BDCHAVE").AsInteger()) + ") ";
    std::string wJoin;
    // "union" removes duplicates, so an entry reached through both the provision view and a
    // payment link is listed once.
    if (!wView.empty())
        wJoin = " join (select BAIXAPROV.BDCODEMP, BAIXAPROV.bdchave, BAIXAPROV.BDCODEMPSUC from " + wView +
                " BAIXAPROV " + " where BAIXAPROV.bdcodemp = " + sEmp + wFiltro + " union " + wPagamentos;
    else
        wJoin = " join (" + wPagamentos;
    // The quoted column names are part of the result and must match what its readers ask for,
    // accents and case included. Entries are joined by bdcodempsuc, the company holding the entry,
    // which may differ from the calculation's company. The company list has to cover it.
    return "select cont.bdchave \"Chave\", cont.bddata \"Data\", cont.bdcodplapadrao \"bdPLANOCONTA\", cont.bdcodhist "
           "\"bdPLANOHIST\", cont.bddebito \"Débito\", cont.bdcredito \"Crédito\", cont.bdcodtphi \"Histórico\", "
           "cont.bdvalor \"Valor\", cont.bdcompl \"Complemento\", cont.bdtransacao \"Transação\", cont.BDCODEMP "
           "\"Empresa\" "
           "from (select * from ksuc_empresas_tlan where bdcodemp in (" +
           GetCodEmpSCP(wEmp, wRef) + ")) cont " + wJoin +
           " BAIXA on (BAIXA.bdcodempsuc = cont.bdCODEMP and BAIXA.bdCHAVE = cont.bdCHAVE)";
}

// ---- re-posting

void TDADOSPGTOCALCMGR::ReContabiliza(TDateTime prDataInicial, TDateTime prDataFinal, int prPlanoNovo, int prEmpresa,
                                      TComponent* prInconsistencia) {
    TDADOSPGTOCALCPADRAOMGR::ReContabiliza(prDataInicial, prDataFinal, prPlanoNovo, prEmpresa, prInconsistencia);
    // A component of another type, or none, gives null here. Each use tests for that, and the
    // re-posting then continues without reporting its errors.
    auto* wInc = dynamic_cast<TInconsistencias_QEV*>(prInconsistencia);
    const std::string sEmp = std::to_string(prEmpresa);
    const std::string wIni = TDateTime_QEV::GetDBDataQuoted(prDataInicial);
    // With no final date the period is open at the end. The condition uses the alias x, so each
    // query that appends it must name the payments x.
    const std::string wFimCond =
        prDataFinal.Val != 0 ? " and x.bddatapgto <= " + TDateTime_QEV::GetDBDataQuoted(prDataFinal) : std::string();
    // Holds the configuration when the caller supplied none, and releases it on return. wDePara
    // merely points to the one in use.
    std::unique_ptr<TVINT_BASE_TINTCONFCONTASONLINEMGR> wDeParaProprio;
    TVINT_BASE_TINTCONFCONTASONLINEMGR* wDePara = FDaoConfigDeParaRecontabiliza;
    if (!wDePara) {
        wDeParaProprio.reset(TVINT_BASE_TINTCONFCONTASONLINEMGR::CreateMgr(nullptr));
        wDePara = wDeParaProprio.get();
    }
    // The chart being replaced: the from-to configuration's, else each payment's own.
    const int wPlanoDe = wDePara->FCodPlanoOnline_De;

    // 1. New keys for payments already linked to entries.
    {
        // These two fragments serve both the select below and the "exists" in each update.
        // Changing an alias or a condition affects both, which keeps the updated rows within the
        // selected ones.
        const std::string wFrom =
            "  from krhf_emp_tpgto_calc x  join tol_krhf_emp_tpgto_calc t on (x.bdcodemp = t.bdcodemp and x.bdcodpgto = "
            "t.bdcodpgto and x.bdchavepgto = t.bdchavepgto)  join ksuc_empresas_tlan lan on (lan.bdcodemp = t.bdcodemp and "
            "t.bdchave = lan.bdchave and lan.bddebito is null)  join tol_update_conta up on (lan.bdcodemp = up.bdcodemp and "
            "up.bdchavelan = lan.bdchave) ";
        const std::string wWhere = "  where x.bdcodemp = " + sEmp + " and (x.bdchave is null or x.bdcodplanoonline <> " +
                                   std::to_string(wPlanoDe) + ") and x.BDDATAPGTO >= " + wIni;
        TSQLMGRDoPool q;
        q->CommandText(" select x.bdcodemp, x.bdchavepgto, x.bdcodpgto, lan.bdcredito,x.bdcodplanoonline, up.bdchave, case "
                       "when rural.bdcodemp is not null then 'TRUE' else 'FALSE' end BDRURAL, x.bdcodemp as bdcodempsuc " +
                       wFrom +
                       " left outer join krhf_emp_tpgto_rural rural on (rural.bdcodemp = x.bdcodemp and rural.bdchavepgto = "
                       "x.bdchavepgto and rural.bdcodpgto = x.bdcodpgto) " +
                       wWhere + " order by x.bdcodemp, lan.bdcredito,x.bdcodplanoonline, up.bdchave, BDRURAL ");
        std::vector<std::string> wScript;
        for (q->First(); !q->Eof(); q->Next()) {
            // Without a positive new key there is nothing to assign, and the payment keeps its
            // link.
            if (q->FN("BDCHAVE").AsInteger() <= 0) continue;
            // The "exists" repeats the selection, narrowed to this row's credit account and tied
            // to y by the three payment keys. One statement therefore reaches all selected
            // payments with that credit account, not just the current one.
            wScript.push_back("update krhf_emp_tpgto_calc y set y.bdcodplanoonline = " +
                              std::to_string(q->FN("BDCODPLANOONLINE").AsInteger()) +
                              ", y.bdchave = " + std::to_string(q->FN("BDCHAVE").AsInteger()) + " where exists ( " +
                              "               select x.bdcodemp, lan.bdcredito,x.bdcodplanoonline, up.bdchave,x.bdcodpgto, "
                              "x.bdchavepgto " +
                              wFrom + wWhere + "               and lan.bdcredito = " +
                              std::to_string(q->FN("BDCREDITO").AsInteger()) + "               and y.bdcodemp = x.bdcodemp and " +
                              "                   y.bdcodpgto = x.bdcodpgto and " +
                              "                   y.bdchavepgto = x.bdchavepgto " + "                   );");
            // The column is assigned to itself: no value changes, but the database still treats
            // the row as updated.
            if (q->FN("BDRURAL").AsString() == "TRUE")
                wScript.push_back("update krhf_emp_tpgto_rural set bdcodpgto = bdcodpgto where bdcodemp = " + sEmp +
                                  " and bdchavepgto = " + std::to_string(q->FN("BDCHAVEPGTO").AsInteger()) +
                                  " and bdcodpgto = " + std::to_string(q->FN("BDCODPGTO").AsInteger()) + ";");
        }
        if (!wScript.empty()) {
            // The updates run before the second step reads the payments, so that step sees the new
            // keys. A failure is reported and does not stop the method.
            const std::string wErro = TDAOFactory::Executa_Script(wScript, DataModuleName());
            if (!wErro.empty() && wInc) wInc->Add_Erro(wErro);
        }
    }

    // 2. The calculations with payments in the period, and their payments.
    std::unique_ptr<TDADOSPGTOCALCMGR> wPgto(CreateMgr(nullptr, true, false));
    // The helper posts into the caller's accounting object, so its entries land in the batch
    // handled through lote below. The link is undone at the end of the method.
    wPgto->SetContabilizacaoAux(GetContabilizacao());
    wPgto->FRecontabilizacao = true;
    std::unique_ptr<TSQLMGR> wCalc(TSQLMGR::CreateMgr(nullptr));
    // Loads the calculations with a payment in the period, along with the person's name and class.
    // The union holds one branch with bdcodcol 0 and one with bdcodter 0. A calculation with
    // bdcodter 12 and a null bdcodcol matches (0, 12) through the coalesce, and the test bdcodter
    // <> 0 lets that branch match whatever the company.
    wCalc->CommandText(
        "select calc.*,COLCON_VINC.bdcodcla,resc.bddatarescisao, colcon_vinc.bdnome "
        " ,serv.bddatapagserv,fer.bddatapagfe,resc.bddatapagrescisao,presc.bdtipomov "
        " , AC.BDPAGAMENTO "
        " from KRHF_EMP_TDADOSCALC_BAIXA calc "
        " join (select bdcodemp, bdchavepgto, sum(bdvlrpgto) bdvlrpgto from krhf_emp_tpgto_calc group by bdcodemp, "
        "bdchavepgto) pgto on (pgto.bdcodemp = calc.bdcodemp and pgto.bdchavepgto = calc.bdchave) "
        " left outer join KRH_EMP_TRESCISAO resc on (resc.bdcodemp = calc.bdcodemp and resc.bdcodcol = calc.bdcodcol) "
        " left outer join KRH_BASE_TPREPRESC presc on (presc.bdcodpres = resc.bdcodpres) "
        " join (select 0 bdcodemp, 0 bdcodcol, v.bdcodcol bdcodter, c.bdgrupocla bdcodcla, t.bdnomter bdnome "
        "from VW_KRH_BASE_TTERC_VINC v join KRH_BASE_TTERC t on (t.bdcodter = v.bdcodcol) "
        "left outer join KRH_BASE_TCLASSE c on (c.bdcodcla = v.bdcodcla) "
        "union all select v.bdcodemp, v.bdcodcol, 0 bdcodter, c.bdgrupocla, d.bdnomcol from VW_KRH_EMP_TCOLCON_VINC v "
        "left outer join VW_KRH_EMP_TCOLCON_CAD d on (d.bdcodemp = v.bdcodemp and d.bdcodcol = v.bdcodcol) "
        "left outer join KRH_BASE_TCLASSE c on (c.bdcodcla = v.bdcodcla) "
        " ) COLCON_VINC on ((((COLCON_VINC.bdcodemp = calc.bdcodemp) or ((COLCON_VINC.bdcodter <> 0))) and "
        "COLCON_VINC.BDCODCOL = coalesce(calc.BDCODcol,0) and COLCON_VINC.bdcodter = coalesce(calc.bdcodter,0))) "
        " left outer join KRH_BASE_TSERVTERC serv on (calc.bdtipocalc = 1 and serv.bdcodemp = calc.bdcodemp and "
        "serv.bdcodter = calc.bdcodter and serv.bdcodserv = calc.bdcodserv) "
        " left outer join krh_emp_tferias fer on (calc.bdtipocalc = 10 and calc.bdcodemp = fer.bdcodemp and calc.bdcodcol "
        "= fer.bdcodcol and calc.bdiniperaqui = fer.bdiniperaquisfe and calc.bdcodfer = fer.bdcodfe) "
        " left outer join KRH_EMP_TACCONV AC on (calc.bdtipocalc = 16 and AC.BDCODEMP = CALC.BDCODEMP AND AC.BDCODACCONV = "
        "CALC.BDCODACCONV) "
        " where exists(select * from krhf_emp_tpgto_calc x where x.bdcodemp = " +
        sEmp + " and x.bddatapgto >= " + wIni + wFimCond +
        " and calc.bdcodemp = x.bdcodemp and calc.bdchave = x.bdchavepgto) ");
    wPgto->CommandText(" select X.*, case when RURAL.BDCODEMP is not null then 'TRUE' else 'FALSE' end BDRURAL  from "
                       "KRHF_EMP_TPGTO_CALC X  left outer join KRHF_EMP_TPGTO_RURAL RURAL on (RURAL.BDCODEMP = X.BDCODEMP "
                       "and RURAL.BDCHAVEPGTO = X.BDCHAVEPGTO and RURAL.BDCODPGTO = X.BDCODPGTO)  where x.bdcodemp = " +
                       sEmp + " and x.bddatapgto >= " + wIni + wFimCond);

    TDadosBaixaAutomatica wDados;
    wDados.FPlanoOnline = prPlanoNovo;
    Currency wBaixado(0);
    // No stored key is expected to be -1, so the first payment counts as a new calculation.
    int wEmpAnt = -1, wChaveAnt = -1;
    TContabilizacaoMGR* lote = GetContabilizacao();
    for (wPgto->First(); !wPgto->Eof(); wPgto->Next()) {
        const int wEmp = wPgto->GetCODEMP(), wChave = wPgto->GetCHAVEPGTO();
        // The inner joins can leave a payment's calculation out of wCalc. Such a payment is
        // skipped and keeps its posting.
        if (!wCalc->SearchKey("BDCODEMP;BDCHAVE", {Variant(wEmp), Variant(wChave)})) continue;
        // The running total restarts when the row belongs to another calculation than the row
        // before it.
        if (wEmp != wEmpAnt || wChave != wChaveAnt) wBaixado = Currency(0);
        // Each payment gets a checking batch of its own, so one that fails can be discarded
        // without losing the others.
        lote->CriaLoteVerificacao();
        const int wChaveAntiga = wPgto->GetCHAVE();
        // The old key is translated into a configuration of the new chart as of the payment date.
        // The result may be null, in which case the key and the credit account below become 0.
        std::unique_ptr<TConf_Online_Lista> wNova =
            wDePara->GetConfiguracaoDePara(wPlanoDe != 0 ? wPlanoDe : wPgto->GetCODPLANOONLINE(), wChaveAntiga,
                                           wPgto->GetDATAPGTO());
        auto dataCampo = [&](const char* c) { return wCalc->FN(c).IsNull() ? TDateTime() : wCalc->FN(c).AsDateTime(); };
        // The helper has no screen behind it, so the fields that GetFormulaConfigConta and the
        // posting read are filled by hand. They must be complete before ExecuteContabilizacao, or
        // values from the preceding payment would be used.
        wPgto->CODEMP_MGR = wEmp;
        wPgto->CODCOL_MGR = wCalc->FN("BDCODCOL").AsInteger();
        wPgto->CODTER_MGR = wCalc->FN("BDCODTER").AsInteger();
        wPgto->CHAVEPGTO_MGR = wChave;
        wPgto->TIPOCALC_MGR = wCalc->FN("BDTIPOCALC").AsInteger();
        wPgto->DataCalc_MGR = dataCampo("BDDATA");
        wPgto->REFERENCIA_MGR = wCalc->FN("BDREFERENCIA").AsInteger();
        wPgto->ValorLiq_MGR = wCalc->FN("BDLIQUIDO").AsCurrency();
        wPgto->CODCLASSE_MGR = wCalc->FN("BDCODCLA").AsInteger();
        wPgto->CODFA_MGR = wCalc->FN("BDCODTCA").AsInteger();
        wPgto->DATARESC_MGR = dataCampo("BDDATARESCISAO");
        wPgto->TIPOMOV_MGR = wCalc->FN("BDTIPOMOV").AsInteger();
        wPgto->CODCONTTI_MGR = wCalc->FN("BDCODCONTTI").AsInteger();
        wPgto->REFERENCIAFIM_MGR = wCalc->FN("BDREFERENCIAFIM").AsInteger();
        wPgto->CODACCONV_MGR = wCalc->FN("BDCODACCONV").AsInteger();
        wPgto->PAGAMENTOACCONV_MGR = wCalc->FN("BDPAGAMENTO").AsInteger();
        wPgto->NRODOC_MGR = wPgto->GetNRODOC();
        wDados.FChaveConfig = wNova ? wNova->wChaveConfig : 0;
        wDados.FCodEmp = wEmp;
        wDados.FCodCol = wPgto->CODCOL_MGR;
        wDados.FCodTer = wPgto->CODTER_MGR;
        wDados.FTipoCalc = wPgto->TIPOCALC_MGR;
        wDados.FReferencia = wPgto->REFERENCIA_MGR;
        wDados.FRescisao = wPgto->DATARESC_MGR;
        wDados.FTipoMov = wPgto->TIPOMOV_MGR;
        wDados.FCodCla = wPgto->CODCLASSE_MGR;
        wDados.FNomeCol = wCalc->FN("BDNOME").AsString();
        wDados.FCodContTI = std::to_string(wPgto->CODCONTTI_MGR);
        wDados.FReferenciaFim = wPgto->REFERENCIAFIM_MGR;
        wDados.FCodAcConv = wPgto->CODACCONV_MGR;
        wDados.FPagamentoAcConv = wPgto->PAGAMENTOACCONV_MGR;
        wDados.FValor = wPgto->GetVLRPGTO();
        wDados.FDataPgto = wPgto->GetDATAPGTO();
        wDados.FCodFA = wPgto->CODFA_MGR;
        wDados.FContaCredito = wNova ? wNova->wCreditoPgto : 0;
        // wDados is reused for all payments, so entries left in this list would carry over to the
        // next one.
        wDados.FListaCCBaixa.clear();
        // With this pointer set, GetConfigConta and SetConfigEdit take the key and credit account
        // from wDados instead of an importer or a screen.
        wPgto->FDadosBaixaAutomatica = &wDados;
        // The payment is posted under the new chart.
        wPgto->Edit();
        wPgto->SetCODPLANOONLINE(prPlanoNovo);
        wPgto->FRecontabilizacao = wPgto->FContabiliza = wPgto->FContabilizaLote = true;
        wPgto->ExecuteContabilizacao(true, wBaixado);
        wPgto->FContabiliza = false;
        wPgto->FRecontabilizacao = false;
        // The chart was changed just for the posting. Cancelling drops the edit, and the stored
        // payment is changed by the script below if the batch is accepted.
        wPgto->Cancel();
        // The amount is added after the posting, so each call receives the total of the earlier
        // payments. For payments of 100 and 50 on one calculation, the calls receive 0 and 100.
        wBaixado = wBaixado + wPgto->GetVLRPGTO();
        wEmpAnt = wEmp;
        wChaveAnt = wChave;
        const std::string sChave = std::to_string(wChave), sPgto = std::to_string(wPgto->GetCODPGTO());
        // A balanced batch is not enough: without a new configuration key the payment could not be
        // linked to the new chart.
        if (lote->Debito_Credito_Lote_OK(false) && wDados.FChaveConfig != 0) {
            // The payment's new key and chart are attached to the batch before it is posted, so
            // they travel with the entries they refer to.
            lote->AddScript_Adicional("update KRHF_EMP_TPGTO_CALC calc set    calc.bdchave = " +
                                      std::to_string(wDados.FChaveConfig) + ",   calc.bdcodplanoonline = " +
                                      std::to_string(prPlanoNovo) + " where calc.bdcodemp = " + sEmp + " and " +
                                      " calc.bdcodpgto = " + sPgto + " and " + " calc.bdchavepgto = " + sChave + ";");
            if (wPgto->FN("BDRURAL").AsString() == "TRUE")
                lote->AddScript_AdicionalRural(" update krhf_emp_tpgto_rural set BDCODPGTO = BDCODPGTO  where bdcodemp = " +
                                               sEmp + " and BDCHAVEPGTO = " + sChave + " and bdcodpgto = " + sPgto + ";");
            lote->ContabilizaLoteVerificacao();
        } else {
            // Discards the entries prepared for this payment, so they do not mix with the next
            // one. The loop goes on, and the message names the old key that needs an equivalent.
            lote->ClearContabilizacaoLote();
            if (wInc)
                wInc->Add_Erro("Não foi possivel recontabilizar todas as baixas de calculos, Conta de contabilização: " +
                               std::to_string(wChaveAntiga) + " não configurada no plano de troca");
        }
        wPgto->FDadosBaixaAutomatica = nullptr;
    }
    // Detaches the caller's accounting object before the helper is destroyed.
    wPgto->SetContabilizacaoAux(nullptr);
}

TStringList* TDADOSPGTOCALCMGR::GetScriptDeleteIntermediarios(TDateTime prDataInicial, TDateTime prDataFinal,
                                                              int /*prPlanoNovo*/, int prEmpresa,
                                                              TComponent* /*prInconsistencia*/) {
    // The list is returned as a raw pointer and not kept here, so the caller must free it. The
    // statement is built, not executed. It removes links and leaves the payments in place,
    // choosing them by payment date; without a final date all payments from the initial date on
    // are covered.
    auto* r = new TStringList();
    r->Add("delete from TOL_KRHF_EMP_TPGTO_CALC tol  where exists(select * from krhf_emp_tpgto_calc calc where "
           "calc.bdcodemp = " +
           std::to_string(prEmpresa) + " and calc.bddatapgto >= " + TDateTime_QEV::GetDBDataQuoted(prDataInicial) + " " +
           (prDataFinal.Val != 0 ? " and calc.bddatapgto <= " + TDateTime_QEV::GetDBDataQuoted(prDataFinal) : "") +
           " and calc.bdcodemp = tol.bdcodemp and calc.bdcodpgto = tol.bdcodpgto and calc.bdchavepgto = tol.bdchavepgto) ");
    return r;
}

void TDADOSPGTOCALCMGR::DeleteOnlineAlteracao() {
    TSQLMGRDoPool q;
    // Removes the links of the current payment by its full three-part key, so other payments of
    // the same calculation keep theirs. The payment row itself is not touched.
    q->CommandText("delete from TOL_KRHF_EMP_TPGTO_CALC where bdcodemp = " + std::to_string(GetCODEMP()) +
                   " and bdchavepgto = " + std::to_string(GetCHAVEPGTO()) + " and bdcodpgto = " +
                   std::to_string(GetCODPGTO()),
                   1);
}

}  // namespace ondrel

/*
 * Turns payroll, vacation, 13th-salary, advance, PLR or provision rows into semicolon-separated
 * text files, one per company. Select_Processo comes first: it loads the event maps and the
 * employer INSS into memory and opens one query ordered by company. Processo then handles the
 * current row, without moving the cursor, and folds it into FScript, the map of pending lines.
 * When the company changes, the pending lines are written and the map is emptied. FimProcesso must
 * close the run, because no later row would trigger the writing of the last company.
 */
#include "exports/accounting/uExportacaoBlueSoftDBMGR.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "core/uUtil_RH.h"
#include "exports/accounting/uKRH_BASE_TVERBASBLUESOFTDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uGravacaoArquivo.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uStatusProcesso.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// The decimal point of the database notation becomes a comma; fields are separated by semicolons,
// so the two do not clash.
std::string NumeroBS(Currency prValor) { return TString_QEV::GetStrTran(TNumeric_QEV::GetValorDB(prValor), ".", ","); }

// One source of pay-item rows: the pay items, their calculation header (null: none) and the keys
// that join them, the row's filter, and the header's FGTS columns (base, amount for the payroll,
// the 13th salary and vacation; "0" where it keeps none).
struct TFonteBS {
    const char* Verbas;
    const char* Cabecalho;
    // Comma-separated column names without blanks, since each piece is pasted into the join as it
    // stands. Company and employee are not listed because Chaves() adds them.
    const char* Chaves;
    const char* Referencia;
    const char* Valor;
    // SQL expressions, so a header column carries its H. alias. Their order must match the names
    // array inside membro, which labels them by position.
    const char* FGTS[6];
    // Written over the V alias. It must give the same text for all rows of one calculation and a
    // different one for another, since Processo uses it to add the FGTS of each calculation once.
    const char* Calculo;  // identity of the calculation within the employee
};


// Builds the join condition between header H and pay items V. "BDREFFN,BDDATAPAGFC" appends " and
// H.BDREFFN = V.BDREFFN and H.BDDATAPAGFC = V.BDDATAPAGFC"; an empty list leaves just company and
// employee.
std::string Chaves(const std::string& prChaves) {
    std::string r = "H.BDCODEMP = V.BDCODEMP and H.BDCODCOL = V.BDCODCOL";
    size_t ini = 0;
    while (ini < prChaves.size()) {
        size_t fim = prChaves.find(',', ini);
        if (fim == std::string::npos) fim = prChaves.size();
        const std::string k = prChaves.substr(ini, fim - ini);
        r += " and H." + k + " = V." + k;
        ini = fim + 1;
    }
    return r;
}

// Conditions on BDCODEMP / BDCODCOL / BDCODTER written against the source alias.
std::string NoApelido(const std::string& prCond, const std::string& prCampo, const std::string& prApelido) {
    // Upper case comes first so that a field typed in lower case is still found; quoted literals
    // in the condition change case too. With alias V, "bdcodemp = 5" becomes "V.BDCODEMP = 5". The
    // field must arrive without an alias, or it would get a second one.
    return TString_QEV::GetStrTran(UpperCase(prCond), prCampo, prApelido + "." + prCampo);
}

// Returns the date with its SQL quotes, ready to paste: 202402 and day 29 give '2024-02-29'.
std::string Data(int prAnoMes, int prDia) {
    char b[40];   // room for any int in each field, so no date is ever cut
    std::snprintf(b, sizeof b, "'%04d-%02d-%02d'", prAnoMes / 100, prAnoMes % 100, prDia);
    return b;
}

// Last day of a year-month under the Gregorian leap rule: 202402 gives 29, 202302 gives 28, 190002
// gives 28 and 200002 gives 29.
int UltimoDia(int prAnoMes) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int ano = prAnoMes / 100, mes = prAnoMes % 100;
    // Keeps the index inside the table when the month part is not 1 to 12, as with 202400.
    if (mes < 1 || mes > 12) return 31;
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    return dias[mes - 1] + (mes == 2 && bissexto ? 1 : 0);
}

}  // namespace

// Case-insensitive order, so two keys that differ only in letter case count as the same key.
// Digits compare as text: "1.10" comes before "1.9".
bool TExportacaoBlueSoftMGR::TMenorTexto::operator()(const std::string& a, const std::string& b) const {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;  // keys share long prefixes (company, CPF)
        const int x = std::toupper(static_cast<unsigned char>(a[i])), y = std::toupper(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    // Here one text is a prefix of the other, and the shorter goes first. Equal lengths return
    // false, as a strict ordering requires.
    return a.size() < b.size();
}

// CPF stays empty on lines grouped by company and on the employer INSS lines, which therefore
// begin with a semicolon.
std::string TExpBS_Folha::GetLinha() const {
    return CPF + ";" + IntToStr(Tabela) + ";" + IntToStr(Evento) + ";" + NumeroBS(Referencia) + ";" + NumeroBS(Valor);
}

// The last two fields are the reference months copied from the rows, not amounts, so they are
// written as whole numbers.
std::string TExpBS_Provisoes::GetLinha() const {
    return CPF + ";" + NumeroBS(Ferias) + ";" + NumeroBS(UmTerco) + ";" + NumeroBS(FeriasINSS) + ";" +
           NumeroBS(FeriasFGTS) + ";" + NumeroBS(_13Salario) + ";" + NumeroBS(_13salarioINSS) + ";" +
           NumeroBS(_13SalarioFGTS) + ";" + IntToStr(CompFerias) + ";" + IntToStr(Comp13Salario);
}

TExportacaoBlueSoftMGR* TExportacaoBlueSoftMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TExportacaoBlueSoftMGR>(prOwner, std::string("dmRHEmpresaConsulta"),
                                                       std::string("tbColCon_RH"), std::string("KRH_EMP_TCOLCON"),
                                                       dtFireBird, tpTable, std::string());
}

bool TExportacaoBlueSoftMGR::Inicializa() {
    TDAOFactory::Inicializa();
    FDAOBS = TKRH_BASE_TVERBASBLUESOFTMGR::CreateMgr(this, false);
    FDAOFGTSBS = TKRH_BASE_TVERBASBLUESOFTMGR::CreateMgr(this, false);
    FDAOINSSBS = TKRH_BASE_TVERBASBLUESOFTMGR::CreateMgr(this, false);
    FDAOINSSEmp = TSQLMGR::CreateMgr(this);
    LimpaScript();
    FInconsistencia = nullptr;
    FEmpAtu = 0;
    FIsProvisao = false;
    FArq.clear();
    FMensExp.clear();
    FfrStatus = nullptr;
    return true;
}

// The status window is created with a null owner, so it has to be deleted here when a run was
// started but FimProcesso never closed it.
TExportacaoBlueSoftMGR::~TExportacaoBlueSoftMGR() {
    LimpaScript();
    delete FfrStatus;
}

// Lines and the record of counted FGTS calculations are cleared together. A record that outlived
// its lines would make Processo skip those calculations when the same company is exported again.
void TExportacaoBlueSoftMGR::LimpaScript() {
    for (auto& [k, l] : FScript) delete l;
    FScript.clear();
    FFGTSCalc.clear();
}

// Company 3 with the normal payroll of 202405 gives "E3_FN_202405.txt". The name depends on
// FEmpAtu, so a company's file must be written before that field moves on. An empty path leaves a
// relative name.
std::string TExportacaoBlueSoftMGR::NomeArquivo(const std::string& prCaminho) const {
    std::string p = prCaminho;
    if (!p.empty() && p.back() != '/' && p.back() != '\\') p += std::filesystem::path::preferred_separator;
    return p + "E" + IntToStr(FEmpAtu) + "_" + FArq + ".txt";
}

// Prepares a run and leaves the cursor on the first row. prEmp, prCol and prAut are SQL conditions
// on the bare fields BDCODEMP, BDCODCOL and BDCODTER; prTipoFolha picks the source, 1 to 8 for pay
// items and 13 for provisions.
void TExportacaoBlueSoftMGR::Select_Processo(const std::string& prEmp, const std::string& prCol,
                                             const std::string& prAut, int prAnoMes, int prAnoMesPag, int prCodPlaBS,
                                             int prCodPLR, int prTipoFolha, bool prCols, bool prAuts,
                                             TInconsistencias_QEV* prInconsistencia, TSituacaoFuncionario prSitCol) {
    // 1
    delete FfrStatus;
    FfrStatus = new TfrStatusProcesso(nullptr);
    FfrStatus->SetCaption("Processando...");
    FfrStatus->Mostra();
    // Decides which class the lines in FScript have for the whole run; the static_casts in
    // Processo rely on it.
    FIsProvisao = prTipoFolha == 13;
    FInconsistencia = prInconsistencia;
    if (FInconsistencia) FInconsistencia->Clear();
    // Lines left from an earlier run could be of the other class, so the map has to be empty
    // before the first row.
    LimpaScript();
    FMensExp.clear();
    FTipoInss = -1;
    // 2
    FDAOBS->Select_ExportacaoVerbas(prCodPlaBS);
    // The first map row of each classification, searched per row in memory.
    FEventos.clear();
    for (FDAOBS->First(); !FDAOBS->Eof(); FDAOBS->Next())
        FEventos.emplace(FDAOBS->FN("BDCLAVER").AsString(), FDAOBS->FN("BDCODIGOBS").AsInteger());
    if (FIsProvisao) {
        FDAOFGTSBS->Select_ExportacaoFGTS0();
        FDAOINSSBS->Select_ExportacaoINSS0();
    } else {
        FDAOFGTSBS->Select_ExportacaoFGTS(prCodPlaBS);
        FDAOINSSBS->Select_ExportacaoINSS(prCodPlaBS);
    }
    FItensFGTS.clear();
    for (FDAOFGTSBS->First(); !FDAOFGTSBS->Eof(); FDAOFGTSBS->Next())
        FItensFGTS.push_back({FDAOFGTSBS->FN("BDCODIGOBS").AsInteger(), FDAOFGTSBS->FN("BDFGTSFNBS").AsBoolean(),
                              FDAOFGTSBS->FN("BDFGTSFEBD").AsBoolean(), FDAOFGTSBS->FN("BDFGTS13BS").AsBoolean()});
    FItensINSS.clear();
    for (FDAOINSSBS->First(); !FDAOINSSBS->Eof(); FDAOINSSBS->Next())
        FItensINSS.push_back({FDAOINSSBS->FN("BDCODIGOBS").AsInteger(), FDAOINSSBS->FN("BDINSSFNBS").AsBoolean(),
                              FDAOINSSBS->FN("BDINSSFEBD").AsBoolean(), FDAOINSSBS->FN("BDINSS13BS").AsBoolean()});
    // 3, 4: the rows of the kind
    const std::string ref = IntToStr(prAnoMes), pri = Data(prAnoMes, 1), ult = Data(prAnoMes, UltimoDia(prAnoMes));
    // Each condition is returned with a leading " and ", so the text can only follow an existing
    // test. A blank company condition gives an empty filter, and the employee or autonomous
    // condition is then not applied either.
    auto filtro = [&](const std::string& prA, bool prAutonomo) {
        std::string w;
        if (Trim(prEmp).empty()) return w;
        w += " and " + NoApelido(prEmp, "BDCODEMP", prA);
        const std::string& c = prAutonomo ? prAut : prCol;
        if (!Trim(c).empty()) w += " and " + NoApelido(c, prAutonomo ? "BDCODTER" : "BDCODCOL", prA);
        return w;
    };
    // Builds the select of one source. Its fourteen columns must keep the number and order of
    // those in aut, because the two are joined by "union all". A test containing "or" has to come
    // in its own parentheses, since the filter is appended with "and".
    auto membro = [&](const TFonteBS& f, const std::string& prTeste) {
        std::string s = "select V.BDCODEMP, V.BDCODCOL, V." + std::string(f.Referencia) + " BDREFERENCIA, V." + f.Valor +
                        " BDVALOR, V.BDCODVER, 0 BDCODTER, cast(null as varchar(20)) BDCPFAUT";
        static const char* const nomes[6] = {"BDBFGTSFN", "BDFGTSFN", "BDBFGTS13FN", "BDFGTS13FN", "BDBFGTSFEFN", "BDFGTSFEFN"};
        for (int i = 0; i < 6; ++i) s += std::string(", COALESCE(") + f.FGTS[i] + ", 0) " + nomes[i];
        s += std::string(", cast(") + f.Calculo + " as varchar(60)) BDCALC from " + f.Verbas + " V";
        // Each pay-item row brings along the FGTS columns of its header, so these repeat over all
        // rows of a calculation; Processo undoes the repetition through BDCALC.
        if (f.Cabecalho) s += std::string(" join ") + f.Cabecalho + " H on (" + Chaves(f.Chaves) + ")";
        return s + " where " + prTeste + filtro("V", false);
    };
    // Autonomous workers have employee code 0 and take their document number from TTERCEIRO. Their
    // FGTS columns are zeros that only keep the union aligned.
    const std::string aut =
        "select I.BDCODEMP, 0 BDCODCOL, I.BDREFERENCIA, I.BDVALOR, I.BDCODVER, I.BDCODTER, T.BDCGCTER BDCPFAUT, 0 "
        "BDBFGTSFN, 0 BDFGTSFN, 0 BDBFGTS13FN, 0 BDFGTS13FN, 0 BDBFGTSFEFN, 0 BDFGTSFEFN, cast('AUT.' || "
        "I.BDCODSERV as varchar(60)) BDCALC from KRHF_BASE_ITEMS_CALCTERC I join KRHF_BASE_CALC_TERC FOL on "
        "(FOL.BDCODEMP = I.BDCODEMP and FOL.BDCODTER = I.BDCODTER and FOL.BDCODSERV = I.BDCODSERV) join TTERCEIRO "
        "T on (T.BDCODTER = I.BDCODTER) where FOL.BDREFINSSSERV = " + ref + filtro("I", true);
    std::string fonte;
    bool uniao = false;
    switch (prTipoFolha) {
        case 1: {
            uniao = true;
            std::string cols;
            if (prCols) {
                // the normal and intermittent payrolls, whole or split by service taker, each month
                // once through its kind's relation
                const TFonteBS fn{"VW_FOLHA_NORMAL_MES_VERBAS", "VW_FOLHA_NORMAL_MES", "BDREFFN", "BDREFVFN",
                                  "BDVALVFN", {"H.BDBFGTSFN", "H.BDFGTSFN", "H.BDBFGTS13FN", "H.BDFGTS13FN",
                                               "H.BDBFGTSFEFN", "H.BDFGTSFEFN"}, "'FN'"};
                const TFonteBS fi{"VW_FOLHA_INT_MES_VERBAS", "VW_FOLHA_INT_MES", "BDREFFN", "BDREFVFN", "BDVALVFN",
                                  {"H.BDBFGTSFN", "H.BDFGTSFN", "H.BDBFGTS13FN", "H.BDFGTS13FN", "H.BDBFGTSFEFN",
                                   "H.BDFGTSFEFN"}, "'INT'"};
                cols = membro(fn, "V.BDREFFN = " + ref) + " union all " + membro(fi, "V.BDREFFN = " + ref);
                // The situation filter concerns employees: autonomous rows are added after it.
                if (prSitCol != tcTodosFuncionarios)
                    cols = "select COLS.* from (" + cols + ") COLS " +
                           GetJoinFiltroMesColaboradores(prSitCol, prAnoMes, "SITCOL", "COLS", "BDCODEMP", "BDCODCOL");
            }
            fonte = cols;
            // With no employee source, the autonomous select stands alone and must not begin with
            // "union all".
            if (prAuts) fonte += (fonte.empty() ? "" : " union all ") + aut;
            break;
        }
        // Selected by both the payroll month and the payment month. The payment date belongs to
        // the key, so payrolls of one month paid on different dates stay separate calculations.
        case 7: {
            uniao = true;
            if (prCols) {
                const std::string pag = IntToStr(prAnoMesPag);
                // the complementary payrolls, whole or split by service taker, through their relation
                const TFonteBS fc{"VW_FOLHA_COMP_MES_VERBAS", "VW_FOLHA_COMP_MES", "BDREFFN,BDDATAPAGFC", "BDREFVFC",
                                  "BDVALVFC", {"H.BDBFGTSFC", "H.BDFGTSFC", "H.BDBFGTS13FC", "H.BDFGTS13FC",
                                               "H.BDBFGTSFEFC", "H.BDFGTSFEFC"}, "'FC.' || V.BDDATAPAGFC"};
                fonte = membro(fc, "V.BDREFFN = " + ref + " and V.BDREFCOMP = " + pag);
            }
            break;
        }
        // A vacation enters when its enjoyment starts within the month or when its BDREFPAGABOFE
        // equals the month. For 202402 that means a start from '2024-02-01' to '2024-02-29', or
        // the value 202402.
        case 2:
            fonte = membro({"KRHF_EMP_TVERBAFE", "KRH_EMP_TFERIAS", "BDINIPERAQUISFE,BDCODFE", "BDREFVFE", "BDVALVFE",
                            {"0", "0", "0", "0", "H.BDBASEFGTSFE", "H.BDVALORFGTSFE"},
                            "'FE.' || V.BDCODFE || '.' || V.BDINIPERAQUISFE"},
                           "((H.BDINIPERGOZOFE between " + pri + " and " + ult +
                               ") or (H.BDREFPAGABOFE is not null and H.BDREFPAGABOFE <> 0 and H.BDREFPAGABOFE = " +
                               ref + "))");
            break;
        // Leaves out calculations whose BDCALCFERA13 is TRUE. COALESCE is needed because comparing
        // a null with <> is not true in SQL, and rows with a null flag would be lost.
        case 3:
            fonte = membro({"KRHF_EMP_TVERBAA13", "KRHF_EMP_TA13SAL", "BDREFA13", "BDREFVA13", "BDVALVA13",
                            {"0", "0", "H.BDBASEFGTSA13", "H.BDFGTSA13", "0", "0"}, "'A13'"},
                           "V.BDREFA13 = " + ref + " and UPPER(COALESCE(H.BDCALCFERA13, '')) <> " + QuotedStr("TRUE"));
            break;
        case 4:
            fonte = membro({"KRHF_EMP_TVERBA13", "KRHF_EMP_T13SAL", "BDREF13", "BDREFV13", "BDVALV13",
                            {"0", "0", "H.BDBASEFGTS13", "H.BDFGTS13", "0", "0"}, "'S13'"},
                           "V.BDREF13 = " + ref);
            break;
        // The month is matched on BDREFC13, while BDREF13 tells apart calculations that fall in
        // the same month. Those flagged TRUE in BDPAGOFNC13 are left out.
        case 5:
            fonte = membro({"KRHF_EMP_TVERBAC13", "KRHF_EMP_TC13SAL", "BDREF13,BDREFC13", "BDREFVC13", "BDVALVC13",
                            {"0", "0", "H.BDBASEFGTSC13", "H.BDFGTSC13", "0", "0"}, "'C13.' || V.BDREF13"},
                           "V.BDREFC13 = " + ref + " and UPPER(COALESCE(H.BDPAGOFNC13, '')) <> " + QuotedStr("TRUE"));
            break;
        // There is no header to join, so the FGTS expressions must be the literal 0 and not an H.
        // column.
        case 6:
            fonte = membro({"KRHF_EMP_TVERBAAD", nullptr, "", "BDREFVAD", "BDVALVAD",
                            {"0", "0", "0", "0", "0", "0"}, "'AD.' || V.BDDATAAD"},
                           "V.BDDATAAD between " + pri + " and " + ult);
            break;
        // A prCodPLR of zero takes the rows of all BDCODTCA codes in the month.
        case 8:
            fonte = membro({"KRHF_EMP_TVERBAFA", nullptr, "", "BDREFVFA", "BDVALVFA",
                            {"0", "0", "0", "0", "0", "0"}, "'FA.' || V.BDCODTCA || '.' || V.BDDATAFA"},
                           "V.BDDATAFA between " + pri + " and " + ult +
                               (prCodPLR != 0 ? " and V.BDCODTCA = " + IntToStr(prCodPLR) : std::string()));
            break;
        default: break;
    }
    std::string sql;
    bool conta = false;
    if (prTipoFolha == 13) {
        // 6: provisions
        auto prov = [&](const char* a) { return filtro(a, false); };
        // BDTIP tells Processo which table a row came from: 0 for the 13th salary, 1 for vacation.
        // The line ranges, 6 to 12 and 4 to 10, must agree with the sign rules there. BDINSS
        // already sums four charges, and the typed zero fills the one-third column that the 13th
        // salary lacks.
        const std::string u =
            "select 0 BDTIP, P.BDCODEMP, P.BDCODCOL, P.BDREFP13 BDREF, P.BDLINHAP13 BDLINHA, COALESCE(P.BDVLR13SALP13, 0) "
            "BDVALOR, COALESCE(P.BDFGTSP13, 0) BDFGTS, COALESCE(P.BDINSSP13, 0) + COALESCE(P.BDTERCFPASP13, 0) + "
            "COALESCE(P.BDCNAERATP13, 0) + COALESCE(P.BDRATAPOP13, 0) BDINSS, cast(0 as numeric(18,4)) BDUMTERCO from "
            "KRHF_EMP_TPROVISAO13 P where P.BDREFP13 = " + ref + " and P.BDLINHAP13 between 6 and 12" + prov("P") +
            " union all select 1 BDTIP, P.BDCODEMP, P.BDCODCOL, P.BDREFPFER BDREF, P.BDLINHAPFER BDLINHA, "
            "COALESCE(P.BDFERIASPFER, 0) BDVALOR, COALESCE(P.BDFGTSPFER, 0) BDFGTS, COALESCE(P.BDINSSPFER, 0) + "
            "COALESCE(P.BDTERCFPASPFER, 0) + COALESCE(P.BDCNAERATPFER, 0) + COALESCE(P.BDRATAPOPFER, 0) BDINSS, "
            "COALESCE(P.BDUMTERCOPFER, 0) BDUMTERCO from KRHF_EMP_TPROVISAOFERIAS P where P.BDREFPFER = " + ref +
            " and P.BDLINHAPFER between 4 and 10" + prov("P");
        // The left join keeps employees without a document row, so that Processo can report them.
        // Ordering by company first is essential, as a file is closed at each change of company.
        sql = "select FOL.*, COLDOC.BDCPFCOL from (" + u +
              ") FOL left join KRH_EMP_TCOLCON_DOC COLDOC on (COLDOC.BDCODEMP = FOL.BDCODEMP and COLDOC.BDCODCOL = "
              "FOL.BDCODCOL) order by FOL.BDCODEMP, FOL.BDCODCOL, FOL.BDTIP, FOL.BDLINHA ";
        conta = true;
        FArq = "PROV_" + ref;
    } else if (!fonte.empty()) {
        // The autonomous worker's own number wins over the employee document. Pay items missing
        // from KRH_BASE_TVERBAS drop out through the inner join, while the left-joined tables only
        // leave nulls.
        std::string corpo =
            "select FOL.BDCODEMP, FOL.BDCODCOL, FOL.BDREFERENCIA, FOL.BDVALOR, FOL.BDCODVER, FOL.BDCODTER, "
            "COALESCE(FOL.BDCPFAUT, COLDOC.BDCPFCOL) BDCPFCOL, VER.BDCLAVER, REF.BDTIPOCODVER, REF.BDTIPOREFVER, "
            "PAR.BDREFHOREMP, FOL.BDBFGTSFN, FOL.BDFGTSFN, FOL.BDBFGTS13FN, FOL.BDFGTS13FN, FOL.BDBFGTSFEFN, "
            "FOL.BDFGTSFEFN, FOL.BDCALC from (" + fonte +
            ") FOL join KRH_BASE_TVERBAS VER on (VER.BDCODVER = FOL.BDCODVER) left join VW_TVERBAS_REF REF on "
            "(REF.BDCODVER = FOL.BDCODVER) left join KRH_EMP_TCOLCON_DOC COLDOC on (COLDOC.BDCODEMP = FOL.BDCODEMP "
            "and COLDOC.BDCODCOL = FOL.BDCODCOL) left join VW_KRHF_BASE_TEMPCALC PAR on (PAR.BDCODEMP = FOL.BDCODEMP)";
        // COALESCE keeps items that have no row in VW_TVERBAS_REF, since a null would fail "not
        // in". For the other kinds of run, types 2 and 3 are discarded in Processo.
        if (uniao) corpo += " where COALESCE(REF.BDTIPOCODVER, 0) not in (2, 3)";
        sql = corpo + " order by FOL.BDCODEMP, FOL.BDCODCOL, FOL.BDCODTER, VER.BDCLAVER ";
        conta = true;
    } else if (uniao) {
        // "first 0" returns no rows but keeps the dataset open with valid columns, so First and
        // Eof work as usual when neither employees nor autonomous workers were asked for.
        sql = "select first 0 BDCODEMP, BDCODCOL, 0 BDVALOR, 0 BDCODVER, 0 BDCODTER, ''BDCPFCOL, ''BDCLAVER, 0 "
              "BDTIPOCODVER from KRH_EMP_TCOLCON ";
    } else {
        sql = "select first 0 BDCODEMP, BDCODCOL from KRH_EMP_TCOLCON ";
    }
    switch (prTipoFolha) {
        case 1: FArq = "FN_" + ref; break;
        case 2: FArq = "FE_" + ref; break;
        case 3: FArq = "A13_" + ref; break;
        case 4: FArq = "S13_" + ref; break;
        case 5: FArq = "C13_" + ref; break;
        case 6: FArq = "ADSAL_" + ref; break;
        case 7: FArq = "FC_" + ref + "_" + IntToStr(prAnoMesPag); break;
        case 8: FArq = "FA_" + IntToStr(prCodPLR) + "_" + ref; break;
        default: break;
    }
    // 7
    switch (prTipoFolha) {
        case 1: FTipoInss = 0; break;
        case 7: FTipoInss = 1; break;
        case 4: FTipoInss = 2; break;
        case 5: FTipoInss = 3; break;
        default: FTipoInss = -1; break;
    }
    FSQL = sql;
    SalvaTextoArquivoProjeto("expblue.sql", sql);
    SetCompentencia(prAnoMes);
    // 9: employer INSS per company
    FINSSEmp.clear();
    if (FTipoInss == -1) {
        FDAOINSSEmp->CommandText("select first 0 BDCODEMP, BDREFERENCIA, 0 BDINSSEMP from TDARFPADRAO", 0);
    } else {
        // Used twice in the statement below, so it must refer only to alias D, which both halves
        // of the union define.
        std::string w = "D.BDREFERENCIA = " + ref + " and D.BDTIPOIMPOSTO = " + IntToStr(FTipoInss);
        if (prTipoFolha == 7) w += " and D.BDREFPAG = " + IntToStr(prAnoMesPag);
        if (!Trim(prEmp).empty()) w += " and " + NoApelido(prEmp, "BDCODEMP", "D");
        // The employer's share is the guide total less the insured's part. The total is taken
        // through "exists" so that several KRHF_EMP_GPS_IND rows do not multiply it: a guide of
        // 1000.00 with rows of 60.00 and 40.00 gives 1000.00 - 60.00 - 40.00 = 900.00.
        FDAOINSSEmp->CommandText(
            "select X.BDCODEMP, X.BDREFERENCIA, SUM(X.BDVALOR) BDINSSEMP from (select D.BDCODEMP, D.BDREFERENCIA, "
            "D.BDTOTAL BDVALOR from TDARFPADRAO D where " + w +
                " and exists (select 1 from KRHF_EMP_GPS_IND G where G.BDCODEMP = D.BDCODEMP and G.BDCHAVEDARF = "
                "D.BDCHAVEDARF) union all select D.BDCODEMP, D.BDREFERENCIA, -G.BDVALTOTSEG BDVALOR from TDARFPADRAO "
                "D join KRHF_EMP_GPS_IND G on (G.BDCODEMP = D.BDCODEMP and G.BDCHAVEDARF = D.BDCHAVEDARF) where " + w +
                ") X group by X.BDCODEMP, X.BDREFERENCIA",
            0);
        for (FDAOINSSEmp->First(); !FDAOINSSEmp->Eof(); FDAOINSSEmp->Next()) {
            const int emp = FDAOINSSEmp->FN("BDCODEMP").AsInteger();
            if (!FINSSEmp.count(emp)) FINSSEmp[emp] = FDAOINSSEmp->FN("BDINSSEMP").AsCurrency();
        }
    }
    // 10
    CommandText(sql, 0);
    // The rows are held in memory, so their number is known without counting them in a second
    // run of the same joins.
    if (conta) {
        const int total = RecordCount();
        FfrStatus->SetMaxPrimario(total);
        if (total < 1) FMensExp = "Não existem dados a serem exportados!";
    }
    // The cached field pointers belong to the previous query and must be dropped before C() reads
    // the new one.
    FCampos.clear();
    First();
    // Set to the first row's company so that the first call of Processo does not take it for a
    // change and write an empty file.
    FEmpAtu = Eof() ? 0 : FN("BDCODEMP").AsInteger();
    FfrStatus->SetLabel1("Empresa " + IntToStr(FEmpAtu));
}

// Finds a field by name once per query and then reuses the pointer, which spares a lookup on each
// row. The reference f is the map's own slot, null for a new name, so assigning it fills the
// cache.
TField& TExportacaoBlueSoftMGR::C(const char* prNome) {
    TField*& f = FCampos[prNome];
    if (!f) f = &FN(prNome);
    return *f;
}

// Folds the current row into the pending lines. The caller advances the cursor and must keep the
// query's order. prTipoExp 0 makes lines per person (CPF); other values make them per company.
void TExportacaoBlueSoftMGR::Processo(int prCodTabBS, int prTipoExp, const std::string& prCaminho) {
    if (FfrStatus) FfrStatus->IncPrimario();
    const int emp = C("BDCODEMP").AsInteger();
    // The finished company is written while FEmpAtu still holds its number, because the file name
    // is built from it.
    if (emp != FEmpAtu) {
        MontaArquivo(prCaminho);
        FEmpAtu = emp;
        if (FfrStatus) FfrStatus->SetLabel1("Empresa " + IntToStr(FEmpAtu));
    }
    const int col = C("BDCODCOL").AsInteger();
    // The provision query has no BDCODTER column, so it must not be asked for.
    const int ter = FIsProvisao ? 0 : C("BDCODTER").AsInteger();
    auto prefixo = [&] {
        return "Empresa " + IntToStr(emp) + ", " + (col != 0 ? "Colaborador " + IntToStr(col) : "Autônomo " + IntToStr(ter));
    };
    const bool porColaborador = prTipoExp == 0;
    const std::string cpf = TString_QEV::GetTiraTodosSinais(C("BDCPFCOL").AsString());
    // 3: the event by classification levels
    int evento = 0;
    int tipoCod = 0;
    if (!FIsProvisao) {
        tipoCod = C("BDTIPOCODVER").AsInteger();
        const std::string cla = C("BDCLAVER").AsString();
        bool achou = false;
        // Goes from the full classification to shorter prefixes, so the most specific mapping wins
        // and a mapped group covers its items. A text of 6 characters is tried whole, skips 9 and
        // 7, then is tried with 5 and 1.
        for (size_t n : {cla.size(), size_t(9), size_t(7), size_t(5), size_t(1)}) {
            if (n > cla.size()) continue;
            auto e = FEventos.find(cla.substr(0, n));
            if (e != FEventos.end()) {
                evento = e->second;
                achou = true;
                break;
            }
        }
        // An unmapped item is still exported, under its own code, and reported. This happens
        // before types 2 and 3 are discarded, so such items are reported too.
        if (!achou) {
            evento = C("BDCODVER").AsInteger();
            if (FInconsistencia)
                FInconsistencia->Add_Erro(prefixo() + ". Verba " + C("BDCODVER").AsString() +
                                          " não possui configuração de troca");
        }
        // 4
        if (tipoCod == 2 || tipoCod == 3) return;
    }
    // 5
    auto chave = [&](int prEvento, bool prEmpresa) {
        // For company 3 and event 120 the company key is "3.120"; the personal one has the CPF
        // between the two numbers. In provision runs the event stays 0, which gives one line per
        // person or per company.
        return prEmpresa || !porColaborador ? IntToStr(emp) + "." + IntToStr(prEvento)
                                            : IntToStr(emp) + "." + cpf + "." + IntToStr(prEvento);
    };
    // The problem is only reported and the row still counts. Rows of one company without a CPF
    // share a key for the same event.
    if (porColaborador && (cpf.empty() || cpf == "00000000000") && FInconsistencia)
        FInconsistencia->Add_Erro(prefixo() + ". CPF não informado");
    const std::string k = chave(evento, false);
    auto it = FScript.find(k);
    if (FIsProvisao) {
        // 6, 8
        TExpBS_Provisoes* p;
        if (it == FScript.end()) {
            p = new TExpBS_Provisoes(nullptr);
            if (porColaborador) p->CPF = cpf;
            FScript[k] = p;
        } else {
            p = static_cast<TExpBS_Provisoes*>(it->second);
        }
        const int linha = C("BDLINHA").AsInteger();
        const Currency v = C("BDVALOR").AsCurrency(), inss = C("BDINSS").AsCurrency(), fgts = C("BDFGTS").AsCurrency();
        if (C("BDTIP").AsInteger() == 1) {
            const Currency s = linha >= 4 && linha <= 7 ? Currency(1) : Currency(-1);
            if (linha >= 4 && linha <= 10) {
                p->Ferias += v * s;
                p->UmTerco += C("BDUMTERCO").AsCurrency() * s;
                p->FeriasINSS += inss * s;
                p->FeriasFGTS += fgts * s;
            }
            p->CompFerias = C("BDREF").AsInteger();
        } else {
            const Currency s = linha >= 6 && linha <= 9 ? Currency(1) : Currency(-1);
            if (linha >= 6 && linha <= 12) {
                p->_13Salario += v * s;
                p->_13salarioINSS += inss * s;
                p->_13SalarioFGTS += fgts * s;
            }
            p->Comp13Salario = C("BDREF").AsInteger();
        }
        return;
    }
    const Currency refRow = C("BDREFERENCIA").AsCurrency(), valRow = C("BDVALOR").AsCurrency();
    if (it == FScript.end()) {
        // 6
        auto* l = new TExpBS_Folha(nullptr);
        if (porColaborador) l->CPF = cpf;
        // The first row fixes the direction of the line; later rows are added or subtracted
        // relative to it.
        l->IsProvento = tipoCod == 0;
        l->Tabela = prCodTabBS;
        l->Evento = evento;
        l->Referencia = refRow;
        l->Valor = valRow;
        FScript[k] = l;
    } else {
        // 7
        auto* l = static_cast<TExpBS_Folha*>(it->second);
        // References kept as hours cannot be summed as plain decimals, so both are converted,
        // added and converted back.
        if (C("BDTIPOREFVER").AsInteger() == 1 && C("BDREFHOREMP").AsBoolean())
            l->Referencia = Currency(ValorToHoras(HorasToValor(refRow.ToDouble(), true) +
                                                  HorasToValor(l->Referencia.ToDouble(), true)));
        else
            l->Referencia += refRow;
        // A row of the opposite kind reduces the line. Opened by an earning of 100.00, a later
        // deduction of 30.00 leaves 70.00; opened by the deduction, the same two rows leave
        // -70.00.
        if (l->IsProvento == (tipoCod == 0)) l->Valor += valRow;
        else l->Valor -= valRow;
    }
    // 9: FGTS items, each calculation of the line's scope summed once
    const std::string calc = IntToStr(col) + "." + IntToStr(ter) + "." + C("BDCALC").AsString();
    // The joined header repeats its FGTS on each pay-item row: a calculation with 12 rows and
    // 80.00 of FGTS must add 80.00, not 960.00. FFGTSCalc holds, per line, the calculations
    // already added.
    for (const TItemBS& item : FItensFGTS) {
        const std::string kf = chave(item.Evento, false);
        auto itf = FScript.find(kf);
        auto calcs = FFGTSCalc.find(kf);
        // A line without a calculation record was created by pay items, so FGTS is not mixed into
        // it.
        if (itf != FScript.end() && calcs == FFGTSCalc.end()) continue;  // an event of pay items
        if (calcs != FFGTSCalc.end() && calcs->second.count(calc)) continue;
        TExpBS_Folha* l;
        if (itf == FScript.end()) {
            l = new TExpBS_Folha(nullptr);
            if (porColaborador) l->CPF = cpf;
            l->IsProvento = tipoCod == 0;
            l->Tabela = prCodTabBS;
            l->Evento = item.Evento;
            FScript[kf] = l;
        } else {
            l = static_cast<TExpBS_Folha*>(itf->second);
        }
        FFGTSCalc[kf].insert(calc);
        // The three flags are independent, so an item with several of them sums the matching bases
        // and amounts into one line.
        if (item.FN) {
            l->Referencia += C("BDBFGTSFN").AsCurrency();
            l->Valor += C("BDFGTSFN").AsCurrency();
        }
        if (item.D13) {
            l->Referencia += C("BDBFGTS13FN").AsCurrency();
            l->Valor += C("BDFGTS13FN").AsCurrency();
        }
        if (item.FE) {
            l->Referencia += C("BDBFGTSFEFN").AsCurrency();
            l->Valor += C("BDFGTSFEFN").AsCurrency();
        }
    }
    // 10: employer INSS, per company
    auto inss = FINSSEmp.find(emp);
    // Also the way out for runs without employer INSS, where FINSSEmp was left empty.
    if (inss == FINSSEmp.end()) return;
    for (const TItemBS& item : FItensINSS) {
        const int ev = item.Evento;
        const std::string ki = chave(ev, true);
        // This block runs for each row, but the amount belongs to the whole company, so an
        // existing line under the key ends the work for that item.
        if (FScript.count(ki)) continue;
        Currency v;
        if ((item.FN || item.FE) &&
            (FTipoInss == 0 || FTipoInss == 1))
            v += inss->second;
        // Types 0 and 1 were handled just above and types 2 and 3 here. As FTipoInss has a single
        // value, the company's amount is added at most once even if all the flags are set.
        if (item.D13 && (FTipoInss == 2 || FTipoInss == 3)) v += inss->second;
        if (v == Currency(0)) continue;
        auto* l = new TExpBS_Folha(nullptr);
        l->IsProvento = true;
        l->Tabela = prCodTabBS;
        l->Evento = ev;
        l->Valor = v;
        FScript[ki] = l;
    }
}

// Writes the pending lines in key order, each ending in CR LF, to the file of FEmpAtu. With no
// pending lines it still calls the writer, with empty content.
void TExportacaoBlueSoftMGR::MontaArquivo(const std::string& prCaminho) {
    std::string bytes;
    for (const auto& [k, l] : FScript) {
        // An FGTS line whose calculations carry no FGTS is left out.
        if (FFGTSCalc.count(k) && static_cast<TExpBS_Folha*>(l)->Valor == Currency(0)) continue;
        bytes += l->GetLinha() + "\r\n";
    }
    // The text is already in bytes, so the line objects can go before the file is written, and the
    // next company starts from an empty map.
    LimpaScript();
    GravaArquivoInteiro(NomeArquivo(prCaminho), bytes);
}

// Call it once after the last row. The success message is set only if no message exists, such as
// the one for an empty result, and no error or warning was recorded.
void TExportacaoBlueSoftMGR::FimProcesso(const std::string& prCaminho) {
    MontaArquivo(prCaminho);
    if (FfrStatus) {
        FfrStatus->SetPosPrimario(FfrStatus->MaxPrimario());
        FfrStatus->Fecha();
        delete FfrStatus;
        FfrStatus = nullptr;
        if (FMensExp.empty() && (!FInconsistencia || (FInconsistencia->CountErros() == 0 &&
                                                      FInconsistencia->CountAtencao() == 0)))
            FMensExp = "Exportação realizada com sucesso!";
    }
}

}  // namespace ondrel

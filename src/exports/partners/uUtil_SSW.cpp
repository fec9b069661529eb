/*
 * Builds one SQL query over the month's payroll calculations and turns its rows into the
 * semicolon-separated SSW text file. GeraArquivo drives the work: it sets the month, runs the
 * query from GetSqlExpSSW, adds one or two lines per accepted row to Linhas and lets SalvaArquivo
 * write them. The kMembrosSSW table feeds the query: each entry becomes one SELECT of a UNION ALL,
 * so the branches must agree in the number, order and type of their columns. The filters, the
 * target folder and the error list are public members to be set before GeraArquivo; with a null
 * error list the messages are dropped.
 */
#include "exports/partners/uUtil_SSW.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/uUtil_RH.h"
#include "framework/Encoding.h"
#include "framework/SysUtils.h"
#include "framework/uGravacaoArquivo.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uStatusProcesso.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// One entry describes one branch of the union in GetSqlExpSSW. Verbas, Valor and Chaves are filled
// or null together: the query tests Verbas alone and then puts Valor into the text, so an entry
// with Verbas needs Valor too.
struct TMembroSSW {
    const char* Alias;
    const char* Tabela;
    // Bare column name: the query puts the alias in front, while Ordem already carries its own.
    const char* Mes;
    const char* Ordem;
    // Null also means that the net pay comes from the calculation's own BDLIQUIDO instead of a sum
    // of pay items.
    const char* Verbas;   // null: no overtime
    const char* Valor;
    // Comma-separated columns that tie pay items to a single calculation. Without BDDATAPAGFC, for
    // example, two FC rows that differ only in that column would each sum the items of both.
    const char* Chaves;   // besides company and employee
};

// Each calculation of the month with its allocation (BDORDEM): a payroll month is read by
// allocation through its kind's relation, a month split by service taker as its takers' shares,
// each under its allocation's cost centre, which the cost-centre filter selects (a month also
// stored whole, as an older database may hold it, is read once, in its whole form).
const TMembroSSW kMembrosSSW[] = {
    {"FN", "VW_FOLHA_NORMAL_ALOC", "BDREFFN", "FN.BDORDEM", "VW_FOLHA_NORMAL_ALOC_VERBAS", "BDVALVFN",
     "BDREFFN,BDORDEM"},
    {"FI", "VW_FOLHA_INT_ALOC", "BDREFFN", "FI.BDORDEM", "VW_FOLHA_INT_ALOC_VERBAS", "BDVALVFN",
     "BDREFFN,BDCODCONTTI,BDORDEM"},
    {"FC", "VW_FOLHA_COMP_ALOC", "BDREFFN", "FC.BDORDEM", "VW_FOLHA_COMP_ALOC_VERBAS", "BDVALVFN",
     "BDREFFN,BDDATAPAGFC,BDORDEM"},
    {"FCI", "VW_FOLHA_COMPINT_ALOC", "BDREFFN", "FCI.BDORDEM", "VW_FOLHA_COMPINT_ALOC_VERBAS", "BDVALVFN",
     "BDREFFN,BDDATAPAGFC,BDORDEM"},
    {"FER", "KRH_EMP_TFERIAS", "BDREFINIFE", "FER.BDORDEM", nullptr, nullptr, nullptr},
    {"ADSAL", "KRHF_EMP_TADSAL", "BDREFAD", "ADSAL.BDORDEM", nullptr, nullptr, nullptr},
    {"A13", "KRHF_EMP_TA13SAL", "BDREFA13", "A13.BDORDEM", nullptr, nullptr, nullptr},
    {"S13", "KRHF_EMP_T13SAL", "BDREF13", "S13.BDORDEM", nullptr, nullptr, nullptr},
    {"C13", "KRHF_EMP_TC13SAL", "BDREF13", "C13.BDORDEM", nullptr, nullptr, nullptr},
    {"FA", "KRHF_EMP_TFOLHAAVULSA", "BDREF", "FA.BDORDEM", nullptr, nullptr, nullptr},
};

}  // namespace

TSSW::TSSW(TComponent* AOwner) : TSQLMGR(AOwner) { CodEmpFiliais = new TEdit_Codigo_Search_QEV(this); }

// Rounds to whole cents, halves away from zero, in integers so that no binary fraction creeps in.
// With a Scale of 10000, passo is 100: raw 12350 gives (12350 + 50) / 100 = 124, written "1,24".
std::string TSSW::ValorSSW(Currency prValor) {
    const int64_t raw = prValor.Raw();
    const int64_t passo = Currency::Scale / 100;
    // The negative branch rounds the magnitude, because integer division truncates toward zero:
    // adding half a step to -12350 directly would give -123 instead of -124.
    const int64_t c = raw >= 0 ? (raw + passo / 2) / passo : -((-raw + passo / 2) / passo);
    const int64_t a = c < 0 ? -c : c;
    char b[40];
    // The sign is printed apart from the number: for -5 cents a / 100 is 0 and would lose it,
    // while this gives "-0,05".
    std::snprintf(b, sizeof b, "%s%lld,%02lld", c < 0 ? "-" : "", static_cast<long long>(a / 100),
                  static_cast<long long>(a % 100));
    return b;
}

// One SELECT per kMembrosSSW entry goes into uniao, then the outer query adds names, cost centre
// and SSW code. A null selector, or one that returns an empty condition, filters nothing; a null
// Ref is different, as the branches then look for month 0.
std::string TSSW::GetSqlExpSSW() {
    TEdit_Codigo_Search_QEV* emp = ExpFiliais ? CodEmpFiliais : CodEmpresa;
    const std::string condEmp = emp ? emp->GetSQLMultiSelectString("BDCODEMP") : std::string();
    const std::string condCC = CodTPCC ? CodTPCC->GetSQLMultiSelectString("TPCC.BDCODTPCC") : std::string();
    const int ref = Ref ? Ref->GetAnoMes() : 0;
    std::string uniao;
    for (const TMembroSSW& m : kMembrosSSW) {
        const std::string a = m.Alias;
        // The pay items of this calculation under alias prV: company, employee and its key columns.
        auto itens = [&](const std::string& prV) {
            std::string cond = prV + ".BDCODEMP = " + a + ".BDCODEMP AND " + prV + ".BDCODCOL = " + a + ".BDCODCOL";
            const std::string chaves = m.Chaves ? m.Chaves : "";
            size_t ini = 0;
            // The last name has no comma after it: fim becomes the length, and ini then passes the
            // end and stops the loop. For FI under V this appends equalities on BDREFFN,
            // BDCODCONTTI and BDORDEM.
            while (ini < chaves.size()) {
                size_t fim = chaves.find(',', ini);
                if (fim == std::string::npos) fim = chaves.size();
                const std::string k = chaves.substr(ini, fim - ini);
                cond += " AND " + prV + "." + k + " = " + a + "." + k;
                ini = fim + 1;
            }
            return cond;
        };
        std::string he = "0";
        if (m.Verbas) {
            // Sums just the pay items whose class begins with one of the two prefixes; when none
            // does, the SUM is null and the COALESCE in the union makes it 0.
            const std::string cond = itens("V");
            he = "(SELECT SUM(V." + std::string(m.Valor) + ") FROM " + m.Verbas +
                 " V JOIN KRH_BASE_TVERBAS VER ON (VER.BDCODVER = V.BDCODVER) WHERE " + cond +
                 " AND (VER.BDCLAVER LIKE '0.006%' OR VER.BDCLAVER LIKE '0.005.0.2%'))";
        }
        // Net pay: a payroll's pay items, or the calculation's own column.
        std::string liquido = a + ".BDLIQUIDO";
        if (m.Verbas) {
            // Type 0 items add and type 1 items subtract; other types, and items for which the
            // LEFT JOIN finds no type, count 0. Items of 2000 (type 0), 300 (type 1) and 50 (type
            // 2) give 1700.
            const std::string cond = itens("L");
            liquido = "(SELECT SUM(CASE R.BDTIPOCODVER WHEN 0 THEN L." + std::string(m.Valor) + " WHEN 1 THEN -L." +
                      m.Valor + " ELSE 0 END) FROM " + m.Verbas +
                      " L LEFT JOIN VW_KRH_BASE_TVERBAS_REF R ON (R.BDCODVER = L.BDCODVER) WHERE " + cond + ")";
        }
        // condEmp holds the bare column name, qualified here with the branch's alias. The 1 = 1
        // keeps the WHERE valid without a company filter, as the later conditions start with AND.
        std::string w = condEmp.empty() ? std::string("1 = 1")
                                        : TString_QEV::GetStrTran(condEmp, "BDCODEMP", a + ".BDCODEMP");
        w += " AND " + a + "." + m.Mes + " = " + IntToStr(ref);
        const std::string col = CodCol ? CodCol->GetSQLMultiSelectString(a + ".BDCODCOL") : std::string();
        if (!col.empty()) w += " AND " + col;
        // UNION ALL keeps equal rows, so two calculations with the same amounts both reach the
        // file. A null BDORDEM becomes 0 so that it can still be compared in the join to PREP.
        uniao += (uniao.empty() ? "" : " UNION ALL ") + std::string("SELECT ") + a + ".BDCODEMP, " + a +
                 ".BDCODCOL, " + a + "." + m.Mes + " AS BDREF, CAST(COALESCE(" + m.Ordem +
                 ", 0) AS INTEGER) AS BDORDEM, CAST(COALESCE(" + liquido + ", 0) AS NUMERIC(18,4)) AS BDLIQUIDO, "
                 "CAST(COALESCE(" + he + ", 0) AS NUMERIC(18,4)) AS BDHE FROM " + m.Tabela + " " + a + " WHERE " + w;
    }
    // The inner joins to COL and EMP drop a calculation that has no match there; the LEFT JOINs
    // keep it with null columns, which lets GeraArquivo report a missing SSW code.
    std::string sql =
        "SELECT TCALCULOS.BDCODEMP, EMP.BDNOMEMP, EMP.BDAPEEMP, TCALCULOS.BDCODCOL, COL.BDCPFCOL, TCALCULOS.BDREF, "
        "TCALCULOS.BDLIQUIDO, TCALCULOS.BDHE, COALESCE(PREP.BDCODCENTRO, 0) AS BDCODCENTRO, "
        "COALESCE(PREP.BDCODTPCC, 0) AS BDCODTPCC, TPCC.BDNOMCTA, TPCC.BDAPECTA, INTEG.BDFINANCEIROSSW, CAD.BDNOMCOL "
        "FROM (" + uniao + ") TCALCULOS " +
        GetJoinFiltroMesColaboradores(SitCols, ref, "SITCOL", "TCALCULOS", "BDCODEMP", "BDCODCOL") +
        " JOIN KRH_EMP_TCOLCON COL ON (COL.BDCODEMP = TCALCULOS.BDCODEMP AND COL.BDCODCOL = TCALCULOS.BDCODCOL)"
        " JOIN VW_KRH_TEMPRESAS_REF EMP ON (EMP.BDCODEMP = TCALCULOS.BDCODEMP)"
        " LEFT JOIN KRHF_EMP_TPREPFN PREP ON (PREP.BDCODEMP = TCALCULOS.BDCODEMP AND PREP.BDCODCOL = "
        "TCALCULOS.BDCODCOL AND PREP.BDORDEM = TCALCULOS.BDORDEM)"
        " LEFT JOIN CENTROS_TPCC TPCC ON (TPCC.BDCODCENTRO = PREP.BDCODCENTRO AND TPCC.BDCODTPCC = PREP.BDCODTPCC)"
        " LEFT JOIN KRHF_EMP_TCOLCON_INTEGRACOES INTEG ON (INTEG.BDCODEMP = TCALCULOS.BDCODEMP AND INTEG.BDCODCOL = "
        "TCALCULOS.BDCODCOL)"
        " LEFT JOIN VW_KRH_EMP_TCOLCON_CAD CAD ON (CAD.BDCODEMP = TCALCULOS.BDCODEMP AND CAD.BDCODCOL = "
        "TCALCULOS.BDCODCOL)";
    // Applied after the LEFT JOIN to TPCC: a row with no cost centre has a null BDCODTPCC, which
    // no comparison matches, so a filter on that column removes it.
    if (!condCC.empty()) sql += " WHERE " + condCC;
    sql += " ORDER BY TCALCULOS.BDCODEMP, TCALCULOS.BDCODCOL ";
    SalvaTextoArquivoProjeto("FinanceiroSSW.sql", sql);
    return sql;
}

// Rebuilds Linhas on each run. A row without an SSW code is listed as an error and left out, but
// the result stays true if other lines are written.
bool TSSW::GeraArquivo() {
    Linhas.clear();
    std::unique_ptr<TfrStatusProcesso> status(new TfrStatusProcesso(nullptr));
    status->Mostra();
    status->SetLabel1("Exportação financeiro SSW, aguarde...");
    status->SetMaxPrimario(2);
    status->SetPosPrimario(1);
    status->SetLabel2("Buscando informações...");
    SetCompentencia(Ref ? Ref->GetAnoMes() : 0);
    CommandText(GetSqlExpSSW(), 0);
    status->SetPosPrimario(2);
    status->SetLabel2("Salvando registros...");
    status->SetMaxSecundario(RecordCount());
    TField &fEmp = FN("BDCODEMP"), &fCol = FN("BDCODCOL"), &fNome = FN("BDNOMCOL"), &fCod = FN("BDFINANCEIROSSW"),
           &fLiq = FN("BDLIQUIDO"), &fHE = FN("BDHE"), &fCPF = FN("BDCPFCOL"), &fApe = FN("BDAPEEMP");
    for (First(); !Eof(); Next()) {
        const std::string cod = fCod.AsString();
        if (Trim(cod).empty()) {
            if (Inconsistencias_QEV)
                Inconsistencias_QEV->Add_Erro("Empresa: " + fEmp.AsString() + " - Colaborador: " + fCol.AsString() +
                                              " - " + fNome.AsString() +
                                              ". Necessário cadastrar o código \"Local financeiro\".");
            continue;
        }
        const std::string cpf = TString_QEV::GetTiraTodosSinais(fCPF.AsString());
        const Currency he = fHE.AsCurrency();
        // Overtime leaves the first line because it gets its own: net pay 1500 with overtime 200
        // gives 1300,00 under the employee's code and 200,00 under 5714.
        Linhas.push_back(cpf + ";" + ValorSSW(fLiq.AsCurrency() - he) + ";" + fApe.AsString() + ";" + cod);
        if (he > Currency(0)) Linhas.push_back(cpf + ";" + ValorSSW(he) + ";" + fApe.AsString() + ";5714");
        // Uses the record number, not a count, so rows skipped by the continue above do not leave
        // the bar behind.
        status->SetPosSecundario(GetRecNo());
    }
    const bool ok = SalvaArquivo();
    status->Fecha();
    return ok;
}

// An empty list returns false with no message and leaves the folder and any earlier file
// untouched.
bool TSSW::SalvaArquivo() {
    if (Linhas.empty()) return false;
    try {
        namespace fs = std::filesystem;
        const fs::path pasta(DestinoArq);
        if (!fs::exists(pasta)) fs::create_directories(pasta);
        std::string bytes;
        // The whole content is put together first, so a line that fails to convert raises before
        // the file is touched. Each line, the last included, ends in CRLF.
        for (const std::string& l : Linhas) bytes += TEncoding::ANSI.GetBytes(l) + "\r\n";
        GravaArquivoInteiro((pasta / "FinanceiroSSW.txt").string(), bytes);
        return true;
    } catch (const std::exception& e) {
        // what failed (a full disk, a refused write) is listed; the earlier file stays as it was
        if (Inconsistencias_QEV) Inconsistencias_QEV->Add_Erro(e.what());
        return false;
    }
}

}  // namespace ondrel

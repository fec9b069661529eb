// The hour indicators: absences and overtime from pay items, the hour bank's balance, and the
// hours worked from each employee's schedule.
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uTime_QEV.h"
#include "web/uClassDashboard_Folha.h"

namespace ondrel {

// Each constructor in this group passes the exclusion flag to both the base class and the
// serializer kept in FClassJSON, so both work under the same setting. A new indicator needs its
// own serializer here, because Execute sends its dataset through FClassJSON before saving.
TClassDashboard_TotalHorasFaltas::TClassDashboard_TotalHorasFaltas(TComponent* AOwner, bool prExcluirDados)
    : TClassDashboard_Folha(AOwner, prExcluirDados) {
    FClassJSON = new TJSonDashBoard_Valor_TotalHorasFaltas(this, prExcluirDados);
}
TClassDashboard_TotalHorasExtras::TClassDashboard_TotalHorasExtras(TComponent* AOwner, bool prExcluirDados)
    : TClassDashboard_Folha(AOwner, prExcluirDados) {
    FClassJSON = new TJSonDashBoard_Valor_TotalHorasExtras(this, prExcluirDados);
}
TClassDashboard_SaldoBancoHoras::TClassDashboard_SaldoBancoHoras(TComponent* AOwner, bool prExcluirDados)
    : TClassDashboard_Folha(AOwner, prExcluirDados) {
    FClassJSON = new TJSonDashBoard_Valor_SaldoBancoHoras(this, prExcluirDados);
}
TClassDashboard_TotalHorasTrabalhadas::TClassDashboard_TotalHorasTrabalhadas(TComponent* AOwner, bool prExcluirDados)
    : TClassDashboard_Folha(AOwner, prExcluirDados) {
    FClassJSON = new TJSonDashBoard_Valor_TotalHorasTrabalhadas(this, prExcluirDados);
}
TClassDashboard_TotalHorasTrabalhadas::~TClassDashboard_TotalHorasTrabalhadas() = default;

std::string TClassDashboard_TotalHorasFaltas::GetTipoValorLog() { return "Total horas faltas"; }
std::string TClassDashboard_TotalHorasExtras::GetTipoValorLog() { return "Total horas extras"; }
std::string TClassDashboard_SaldoBancoHoras::GetTipoValorLog() { return "Total saldo banco de horas"; }
std::string TClassDashboard_TotalHorasTrabalhadas::GetTipoValorLog() { return "Total horas trabalhadas"; }

namespace {

// The names are spliced into the SQL text as they stand, so they must match the columns of the
// view in the same entry. Ref in particular differs between the views.
struct TDashHorasTabela {
    const char* Tabela;
    const char* Mes;
    const char* Ref;
};
// The pay items of the normal, intermittent and complementary payrolls (each month once, whole or
// split by service taker), with their month and reference columns.
const TDashHorasTabela kDashHorasTabelas[] = {{"VW_FOLHA_NORMAL_MES_VERBAS", "BDREFFN", "BDREFVFN"},
                                              {"VW_FOLHA_INT_MES_VERBAS", "BDREFFN", "BDREFVFN"},
                                              {"VW_FOLHA_COMP_MES_VERBAS", "BDREFFN", "BDREFVFC"}};

// One part of the hour queries: every pay item of the month (each row counts, so two employees
// with the same hours both count), with the employee's payroll data and the pay item's attributes
// in force at the month (one row each, so no pay item is counted twice).
std::string DashHorasParte(TClassDashboard_Folha& prInd, int prCliente, const TDashHorasTabela& prT,
                           const std::string& prMes, const std::string& prValor, const std::string& prCondEmp,
                           const std::string& prClassificacao, const std::string& prTipoRef, bool prComDiarias) {
    (void)prInd;
    // The company's web code replaces the payroll code when it is above zero, so companies sharing
    // a web code are added together by DashHorasSoma. A null web code fails the test and keeps the
    // payroll code. prValor is pasted unsummed and may use the aliases X, Z and, with
    // prComDiarias, W.
    std::string s = "SELECT " + SQLInt(prCliente) + " AS BDCLIENTE, \n" +
                    "     CASE \n         WHEN Y.BDCODWEB > 0 THEN Y.BDCODWEB \n     ELSE \n         X.BDCODEMP \n     END               AS BDEMPRESA, \n" +
                    prMes + "   AS BDREFERENCIA, \n" + SQLInt(prInd.GetCodigoClasse()) + " AS BDTIPOVALORFOLHA, \n" + prValor +
                    " AS BDVALOR \n FROM " + prT.Tabela + " X \n LEFT JOIN TEMPRESAS  Y ON (X.BDCODEMP = Y.BDCODEMP) \n";
    // W exists only on request: a prValor that mentions W needs prComDiarias, or the query would
    // name an unknown alias. The latest row at or before the month applies: with rows at 202401
    // and 202404, month 202403 takes 202401.
    if (prComDiarias)
        s += " LEFT JOIN KRHF_EMP_TCOL_CALC W ON (W.BDCODEMP = X.BDCODEMP) AND (W.BDCODCOL = X.BDCODCOL) AND "
             "(W.BDREFCOL = (SELECT MAX(W2.BDREFCOL) FROM KRHF_EMP_TCOL_CALC W2 WHERE (W2.BDCODEMP = X.BDCODEMP) AND "
             "(W2.BDCODCOL = X.BDCODCOL) AND (W2.BDREFCOL <= " + prMes + "))) \n";
    s += " LEFT JOIN KRH_BASE_TVERBAS_REF Z ON (Z.BDCODVER = X.BDCODVER) AND (Z.BDREFVER = (SELECT MAX(Z2.BDREFVER) "
         "FROM KRH_BASE_TVERBAS_REF Z2 WHERE (Z2.BDCODVER = X.BDCODVER) AND (Z2.BDREFVER <= " + prMes + "))) \n";
    s += " WHERE \n     (X." + std::string(prT.Mes) + " = " + prMes + ")\n";
    // The parentheses keep an OR inside the company condition from escaping the AND chain. An
    // empty condition means no company limit.
    if (!prCondEmp.empty()) s += "     AND (" + prCondEmp + ")\n";
    // Inside this subquery Z is KRH_BASE_TVERBAS and hides the outer Z, the attributes by month.
    // prClassificacao is therefore written against the item table, and since it is the whole
    // WHERE, its ORs need no parentheses.
    s += " AND X.BDCODVER IN (SELECT Z.BDCODVER FROM KRH_BASE_TVERBAS Z \n WHERE " + prClassificacao + ") \n";
    // This Z is the outer one. Testing it also drops pay items without an attribute row at the
    // month, while an empty prTipoRef keeps them.
    if (!prTipoRef.empty()) s += " AND (Z.BDTIPOREFVER = " + prTipoRef + ") \n";
    // The test on Y makes its LEFT JOIN work as an inner one: an item whose company has no row, or
    // a null flag, is left out.
    s += " AND (UPPER(Y.BDQEVREPORT) = 'TRUE')\n";
    return s;
}

// The parts are joined with UNION ALL because a plain UNION would merge equal rows: two employees
// with 8 hours each must give 16, not 8. The list must hold at least one part, or the FROM would
// enclose nothing.
std::string DashHorasSoma(const std::vector<std::string>& prPartes) {
    std::string s = "SELECT BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA, SUM(BDVALOR) BDVALOR FROM ( \n";
    for (size_t i = 0; i < prPartes.size(); ++i) s += (i ? " UNION ALL \n" : "") + prPartes[i];
    return s + ") GROUP BY BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA";
}

}  // namespace

// Two parts per payroll table, six in all, split by the pay item's reference type. Type 2
// references are multiplied by the employee's daily hours and type 1 references are added as they
// are: a type 2 reference of 2 at 7.33 daily hours plus a type 1 reference of 3.5 gives 14.66 +
// 3.5 = 18.16. An item has one attribute row at the month, so it can't fall in both parts.
void TClassDashboard_TotalHorasFaltas::MontaSQL(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0), cond = CondicaoEmpresas("X.BDCODEMP");
    const std::string cla = "(Z.BDCLAVER LIKE '0.007.0.%') OR (Z.BDCLAVER LIKE '0.007.1.%')";
    std::vector<std::string> partes;
    for (const auto& t : kDashHorasTabelas) {
        // Without a daily-hours row up to the month the product is null, and SUM skips it.
        partes.push_back(DashHorasParte(*this, Personalizacao, t, m, "(W.BDHORASDIARIASCOL * X." + std::string(t.Ref) + ")",
                                        cond, cla, "2", true));
        partes.push_back(DashHorasParte(*this, Personalizacao, t, m, "(X." + std::string(t.Ref) + ")", cond, cla, "1", false));
    }
    SetSQLPesquisaDados(DashHorasSoma(partes), false);
}

// The normal payroll's month counts its overtime of class 0.006.0, the intermittent and the
// complementary payrolls' every overtime; a month split by service taker counts as if whole.
void TClassDashboard_TotalHorasExtras::MontaSQL(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0), cond = CondicaoEmpresas("X.BDCODEMP");
    std::vector<std::string> partes;
    // The loop runs by index because the class filter depends on the position: the normal payroll
    // must stay first in kDashHorasTabelas.
    for (size_t i = 0; i < std::size(kDashHorasTabelas); ++i) {
        const auto& t = kDashHorasTabelas[i];
        // The empty reference type switches off the type filter, so overtime references are summed
        // whatever their type.
        partes.push_back(DashHorasParte(*this, Personalizacao, t, m, "(X." + std::string(t.Ref) + ")", cond,
                                        i == 0 ? "(Z.BDCLAVER LIKE '0.006.0.%')" : "(Z.BDCLAVER LIKE '0.006.%')",
                                        "", false));
    }
    SetSQLPesquisaDados(DashHorasSoma(partes), false);
}

// The value is a running balance, not the month's movement: it sums credits less debits of all
// entries up to the month. With 10 hours credited in January, then 4 credited and 6 debited in
// February, February shows 10 + 4 - 6 = 8.
void TClassDashboard_SaldoBancoHoras::MontaSQL(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0), cond = CondicaoEmpresas("X.BDCODEMP");
    std::string s = "SELECT " + SQLInt(Personalizacao) + " AS BDCLIENTE, \n" + CampoEmpresaWeb("Y", "X") + "\n" + m +
                    " AS BDREFERENCIA, \n" + SQLInt(GetCodigoClasse()) + " AS BDTIPOVALORFOLHA, \n" +
                    "     SUM(X.BDCREDITO - X.BDDEBITO) AS BDVALOR \n FROM KRHF_EMP_TLANBANCOHORAS X \n" +
                    " LEFT JOIN TEMPRESAS          Y ON(Y.BDCODEMP = X.BDCODEMP) \n WHERE ";
    s += cond.empty() ? " X.BDREFERENCIA <= " + m : cond + " AND X.BDREFERENCIA <= " + m;
    s += " AND (UPPER(Y.BDQEVREPORT) = 'TRUE') \n GROUP BY \n     BDEMPRESA, BDREFERENCIA ";
    SetSQLPesquisaDados(s, false);
}

// ---------------------------------------------------------------- hours worked

void TClassDashboard_TotalHorasTrabalhadas::Execute() {
    FMesesProcessados = 0;
    const int fim = FRefFim->GetAnoMes();
    // A reference of zero or less ends the loop, so an unset start month processes nothing.
    for (int ref = FRefIni->GetAnoMes(); ref > 0 && ref <= fim; ref = TUtilDashboard::ProximaReferencia(ref)) {
        // Here MontaSQL sets no query text: it fills FQuadroHorario, which
        // CarregaDadosDashBoardParaCDS then totals. The options are the month, its first day as
        // yyyymmdd and its last day as date text, read by position.
        MontaSQL({IntToStr(ref), IntToStr(TUtilDashboard::PrimeiroDiaInteiro(ref)), TUtilDashboard::UltimoDiaAmericano(ref)});
        ExecutePesquisaDados(0);
        // A refusal ends the whole run, not just this month, and comes before the counter, so the
        // refused month isn't counted.
        if (!PodeSalvarRegistro(GetCodigoClasse())) break;
        ++FMesesProcessados;
        FDados = CarregaDadosDashBoardParaCDS(ref);
        SetDadosCorrentes(FDados);
        // DeletarInfoEnviados stands first in the condition, so it runs even for a month without
        // rows; only the saving depends on there being data.
        if (DeletarInfoEnviados() && !FDados->IsEmpty())
            SaveRegistrosProcessados(FClassJSON->MontaJSonEmCDS(*FDados), FDados);
    }
}

void TClassDashboard_TotalHorasTrabalhadas::MontaSQL(const TListaAuxiliares& prOpcoes) {
    // The clearing must happen here, before the early return for a month without employees. Days
    // left from the previous month would otherwise be added to this month's totals.
    FQuadroHorario.clear();
    pCarregaQuadrosColaboradores(prOpcoes);
}

namespace {

// A date as the integer yyyymmdd.
int DashHTDia(TDateTime prData) {
    int a, m, d;
    DecodeDate(prData, a, m, d);
    // With the year first, integer order is calendar order, which the range tests on days rely on:
    // 5 March 2024 gives 20240305.
    return a * 10000 + m * 100 + d;
}

// One record per company and employee, however many vacation rows the query returned. Both ends of
// a vacation range are days off.
struct TDashHTColaborador {
    int Emp = 0, Col = 0;
    double HorasDiarias = 0;
    int Admissao = 0, Rescisao = 0;   // yyyymmdd, 0: none
    std::vector<std::pair<int, int>> Ferias;
};

// Decimal hours of one entry-exit pair of the schedule.
double DashHTHorasPar(const std::string& prEntrada, const std::string& prSaida) {
    const std::string r = TTime_QEV::SomaHorasIntervalo({prEntrada.substr(0, 5), prSaida.substr(0, 5)}, false);
    // An empty result counts as no hours.
    if (r.empty()) return 0;
    std::string t = r;
    // The colon becomes a comma so the text can be read as a number whose decimals are still
    // minutes: 07:30 turns into 07,30. HorasToValor then converts it, and text that can't be read
    // counts as 0.
    std::replace(t.begin(), t.end(), ':', ',');
    return fArredonda(HorasToValor(StrToFloatDef(t, 0), true), 2);
}

}  // namespace

// The month's inputs are read once for every employee (the employees with their vacations, the
// schedules, the absence days and the leaves), then each employee's days are walked in memory.
void TClassDashboard_TotalHorasTrabalhadas::pCarregaQuadrosColaboradores(const TListaAuxiliares& prOpcoes) {
    const std::string m = prOpcoes.at(0);
    const int anoMes = StrToInt(m);
    // The month goes through an integer to lose its leading zero (202403 gives 3), since it is
    // compared with the number EXTRACT returns.
    const std::string ano = m.substr(0, 4), mes = IntToStr(StrToInt(m.substr(4, 2)));
    const int primeiro = StrToInt(prOpcoes.at(1));
    const std::string ultimoTxt = QuotedStr(prOpcoes.at(2));
    const int nDias = DaysInAMonth(anoMes / 100, anoMes % 100);
    const std::string condCol = CondicaoEmpresas("TCOL.BDCODEMP");
    FComandos = 0;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));

    // 1. employees with payroll data up to the month, each vacation that begins or ends in it
    q->CommandText(
        "SELECT TCOL.BDCODEMP, TCOL.BDCODCOL, CALC.BDHORASDIARIASCOL, RESC.BDDATARESCISAO, TCOL.BDDATAADMCOL, "
        "       FER.BDINIPERGOZOFE, FER.BDFIMPERGOZOFE FROM KRH_EMP_TCOLCON TCOL LEFT JOIN TEMPRESAS Y ON (Y.BDCODEMP = "
        "TCOL.BDCODEMP) LEFT JOIN KRHF_EMP_TCOL_CALC CALC ON (CALC.BDCODEMP = TCOL.BDCODEMP) AND (CALC.BDCODCOL = "
        "TCOL.BDCODCOL) LEFT JOIN KRH_EMP_TRESCISAO RESC ON (RESC.BDCODEMP = TCOL.BDCODEMP) AND (RESC.BDCODCOL = "
        "TCOL.BDCODCOL) LEFT JOIN KRH_EMP_TFERIAS FER ON (FER.BDCODEMP = TCOL.BDCODEMP) AND (FER.BDCODCOL = "
        "TCOL.BDCODCOL) AND (((EXTRACT(YEAR FROM FER.BDINIPERGOZOFE) = " + ano +
            ") AND (EXTRACT(MONTH FROM FER.BDINIPERGOZOFE) = " + mes + ")) OR  ((EXTRACT(year FROM FER.BDFIMPERGOZOFE) = " +
            ano + ") AND (EXTRACT(MONTH FROM FER.BDFIMPERGOZOFE) = " + mes + "))) WHERE " +
            (condCol.empty() ? std::string() : "(" + condCol + ") AND ") +
            "(CALC.BDREFCOL = (SELECT MAX(A.BDREFCOL) from KRHF_EMP_TCOL_CALC A WHERE (A.BDCODEMP = CALC.BDCODEMP) AND "
            "(A.BDCODCOL = CALC.BDCODCOL) AND (A.BDREFCOL <= " + m + "))) AND (UPPER(Y.BDQEVREPORT) = 'TRUE') "
            "ORDER BY TCOL.BDCODEMP, TCOL.BDCODCOL",
        0);
    ++FComandos;
    std::vector<TDashHTColaborador> cols;
    for (q->First(); !q->Eof(); q->Next()) {
        const int emp = q->FN("BDCODEMP").AsInteger(), col = q->FN("BDCODCOL").AsInteger();
        // The vacation join repeats an employee once per vacation, so a record starts only when
        // the key changes. This relies on the query's ORDER BY: unsorted rows would split an
        // employee into several records, each knowing only some of the vacations.
        if (cols.empty() || cols.back().Emp != emp || cols.back().Col != col) {
            TDashHTColaborador c;
            c.Emp = emp;
            c.Col = col;
            c.HorasDiarias = q->FN("BDHORASDIARIASCOL").AsFloat();
            c.Admissao = q->FN("BDDATAADMCOL").IsNull() ? 0 : DashHTDia(q->FN("BDDATAADMCOL").AsDateTime());
            c.Rescisao = q->FN("BDDATARESCISAO").IsNull() ? 0 : DashHTDia(q->FN("BDDATARESCISAO").AsDateTime());
            cols.push_back(c);
        }
        // The outer join leaves both dates null for an employee without a vacation in the month; a
        // range needs both ends.
        if (!q->FN("BDINIPERGOZOFE").IsNull() && !q->FN("BDFIMPERGOZOFE").IsNull())
            cols.back().Ferias.emplace_back(DashHTDia(q->FN("BDINIPERGOZOFE").AsDateTime()),
                                            DashHTDia(q->FN("BDFIMPERGOZOFE").AsDateTime()));
    }
    // FQuadroHorario stays empty, so the month yields a dataset without rows.
    if (cols.empty()) return;
    // Packs the company in the upper 32 bits and the employee in the lower: company 2, employee 7
    // gives 8589934599. The unsigned cast keeps a negative employee code from spreading its sign
    // into the company half.
    auto chave = [](int e, int c) { return (long long)e << 32 | (unsigned)c; };

    // 2. the time pairs of the schedule linked to each employee on the latest date up to the last day
    const std::string condVinc = CondicaoEmpresas("VINC.BDCODEMP");
    // The manager is reused, so the previous result had to be copied into cols first. The link
    // found for the month's last day serves all its days.
    q->CommandText(
        "SELECT VINC.BDCODEMP, VINC.BDCODCOL, VINC.BDDATACOL, DIAS.BDDIASEMQH, HORAS.BDQHHSENT, HORAS.BDQHHSSAI "
        "FROM KRH_EMP_TCOL_VINCDIA VINC INNER JOIN KRH_BASE_TQH_DIAS DIAS ON (DIAS.BDCODPQUA = VINC.BDCODPQUA AND "
        "DIAS.BDCODQH = VINC.BDCODQH) INNER JOIN KRH_BASE_TQH_HORAS HORAS ON (HORAS.BDCODQHH = DIAS.BDCODQHH) WHERE " +
            (condVinc.empty() ? std::string() : "(" + condVinc + ") AND ") +
            "(VINC.BDDATACOL = (SELECT MAX(A.BDDATACOL) from KRH_EMP_TCOL_VINCDIA A WHERE (A.BDCODEMP = VINC.BDCODEMP) "
            "AND (A.BDCODCOL = VINC.BDCODCOL) AND (A.BDDATACOL <= " + ultimoTxt + "))) "
            "ORDER BY VINC.BDCODEMP, VINC.BDCODCOL, VINC.BDDATACOL, DIAS.BDDIASEMQH",
        0);
    ++FComandos;
    // hours per weekday (1 Sunday .. 7 Saturday) of each employee with a schedule
    std::unordered_map<long long, std::array<double, 8>> escalas;
    for (q->First(); !q->Eof(); q->Next()) {
        // The entry is created, filled with zeros, before the row can be skipped below. An
        // employee with a schedule but no usable pairs thus counts zero hours instead of falling
        // back to the daily hours.
        auto& e = escalas[chave(q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger())];
        // The stored weekday starts at 0, and adding 1 matches DayOfWeek. Index 0 of the array
        // stays unused.
        const int dia = q->FN("BDDIASEMQH").AsInteger() + 1;
        const std::string ent = Trim(q->FN("BDQHHSENT").AsString()), sai = Trim(q->FN("BDQHHSSAI").AsString());
        if (dia < 1 || dia > 7 || ent.empty() || ent == sai) continue;
        // A day's pairs add up: 08:00-12:00 and 13:00-17:00 make 4 + 4 = 8 hours.
        e[dia] += DashHTHorasPar(ent, sai);
    }

    // 3. absence days of the month
    const std::string condFal = CondicaoEmpresas("F.BDCODEMP");
    q->CommandText("SELECT F.BDCODEMP, F.BDCODCOL, F.BDDATAFAL FROM KRH_EMP_TFALTAS_ITENS F WHERE (F.BDREFFAL = " + m + ")" +
                       (condFal.empty() ? std::string() : " AND (" + condFal + ")"),
                   0);
    ++FComandos;
    std::unordered_map<long long, std::vector<int>> faltas;
    for (q->First(); !q->Eof(); q->Next())
        if (!q->FN("BDDATAFAL").IsNull())
            faltas[chave(q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger())].push_back(
                DashHTDia(q->FN("BDDATAFAL").AsDateTime()));

    // 4. leaves touching the month
    const std::string condSit = CondicaoEmpresas("S.BDCODEMP");
    // The two ranges overlap when the leave starts by the last day and ends on or after the first;
    // a null end means it is still open.
    q->CommandText("SELECT S.BDCODEMP, S.BDCODCOL, S.BDDATAINISEFIP, S.BDDATAFIMSIT FROM KRH_EMP_TSITCOL S WHERE "
                   "(S.BDDATAINISEFIP <= " + ultimoTxt + ") AND ((S.BDDATAFIMSIT IS NULL) OR (S.BDDATAFIMSIT >= " +
                       QuotedStr(TUtilDashboard::PrimeiroDiaAmericano(anoMes)) + "))" +
                       (condSit.empty() ? std::string() : " AND (" + condSit + ")"),
                   0);
    ++FComandos;
    std::unordered_map<long long, std::vector<std::pair<int, int>>> licencas;
    for (q->First(); !q->Eof(); q->Next()) {
        if (q->FN("BDDATAINISEFIP").IsNull()) continue;
        // An open leave ends at 99991231, beyond any day compared, so the range test needs no
        // special case.
        licencas[chave(q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger())].emplace_back(
            DashHTDia(q->FN("BDDATAINISEFIP").AsDateTime()),
            q->FN("BDDATAFIMSIT").IsNull() ? 99991231 : DashHTDia(q->FN("BDDATAFIMSIT").AsDateTime()));
    }

    const int semana0 = DayOfWeek(EncodeDate(anoMes / 100, anoMes % 100, 1));
    for (const TDashHTColaborador& c : cols) {
        const long long k = chave(c.Emp, c.Col);
        auto esc = escalas.find(k);
        auto fal = faltas.find(k);
        auto lic = licencas.find(k);
        for (int d = 0; d < nDias; ++d) {
            // Adding to the yyyymmdd integer is valid only because d stays below the month's
            // length: 20240201 + 28 is 20240229.
            const int dia = primeiro + d;
            // Walks the weekdays from that of day 1. In a month starting on a Friday (6), d = 0
            // gives 6, d = 1 gives 7 and d = 2 wraps to 1, Sunday. Without a schedule the daily
            // hours apply to every day, whatever the weekday.
            double h = esc != escalas.end() ? esc->second[(semana0 - 1 + d) % 7 + 1] : fArredonda(c.HorasDiarias, 2);
            // The admission day counts as worked, the termination day doesn't. A missing
            // admission, stored as 0, sets no lower limit.
            if (dia < c.Admissao || (c.Rescisao > 0 && dia >= c.Rescisao)) h = 0;
            for (const auto& f : c.Ferias)
                if (f.first <= dia && dia <= f.second) h = 0;
            // One absence entry clears the whole day, whatever its length.
            if (h > 0 && fal != faltas.end() && std::find(fal->second.begin(), fal->second.end(), dia) != fal->second.end())
                h = 0;
            if (h > 0 && lic != licencas.end())
                for (const auto& l : lic->second)
                    if (l.first <= dia && dia <= l.second) h = 0;
            // Only days with hours are stored, so a company whose days are all zero gets no row.
            // For a repeated key, emplace keeps the first value.
            if (h > 0) FQuadroHorario.emplace(IntToStr(c.Emp) + ";" + IntToStr(c.Col) + ";" + IntToStr(dia), h);
        }
    }
}

// The previous dataset is destroyed here, so pointers to it die with each call. The new one is
// both stored in FDados and returned.
TClientDataSet* TClassDashboard_TotalHorasTrabalhadas::CarregaDadosDashBoardParaCDS(int prReferencia) {
    delete FDados;
    FDados = new TClientDataSet(this);
    FDados->AddFieldDef("BDCLIENTE", ftInteger);
    FDados->AddFieldDef("BDEMPRESA", ftInteger);
    FDados->AddFieldDef("BDREFERENCIA", ftInteger);
    FDados->AddFieldDef("BDTIPOVALORFOLHA", ftInteger);
    FDados->AddFieldDef("BDVALOR", ftCurrency);
    FDados->CreateDataSet();
    // totals per company, in company order (the keys sort as text, so they are gathered first)
    std::map<int, double> totais;
    // The company is the text before the first separator: 12;345;20240305 adds to company 12.
    for (const auto& [k, h] : FQuadroHorario) totais[StrToInt(k.substr(0, k.find(';')))] += h;
    for (const auto& [emp, h] : totais) {
        FDados->Append();
        FDados->FieldByName("BDCLIENTE").SetAsInteger(Personalizacao);
        FDados->FieldByName("BDEMPRESA").SetAsInteger(emp);
        FDados->FieldByName("BDREFERENCIA").SetAsInteger(prReferencia);
        FDados->FieldByName("BDTIPOVALORFOLHA").SetAsInteger(GetCodigoClasse());
        FDados->FieldByName("BDVALOR").SetAsCurrency(Currency(h));
        FDados->Post();
    }
    // Posting leaves the cursor on the last row; the reader must start from the first.
    FDados->First();
    return FDados;
}

}  // namespace ondrel

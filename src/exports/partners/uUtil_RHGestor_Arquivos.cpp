// The RHGestor layouts 202 (vacations), 303 (medical certificates) and 404 (financial): their
// statements and lines.
#include <iterator>
#include <map>
#include <memory>
#include <tuple>

#include "exports/partners/uUtil_RHGestor.h"
#include "exports/partners/uUtil_RHGestor_Interno.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uClientDataSetMem.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uStatusProcesso.h"
#include "framework/uString_QEV.h"
#include "vacations/uEscala_Ferias.h"

namespace ondrel {

using namespace rhgestor_interno;

namespace {

// One member of the financial union: a calculation table with its pay items.
struct TMembro404RHGestor {
    // Two table entries may share one kind: both ordinary payroll relations carry clbFolhaNormal,
    // so selecting that kind puts two members in the union.
    TTipoCheckListBoxCalc Tipo;
    // Written out as BDTIPOCALC and used in the totals key of GeraArquivo404, so members with the
    // same number share their earnings and deductions totals. The table leaves 2 free because the
    // services member writes it.
    int TipoCalc;
    // Read under the alias C, and Verbas under V. They are inner joined, so a calculation without
    // pay items gives no row.
    const char* Calculo;
    const char* Verbas;
    // Bare column names separated by commas; blanks around them are trimmed. The list serves
    // twice, for the join to the pay items and for the BDCHAVECALC text, so a column missing here
    // both multiplies rows and merges different calculations.
    const char* Chaves;      // calculation key columns the pay items share, besides company and employee
    // Bare name, as the statement adds the "C." itself. The value is a number in year and month
    // form, such as 202412, and is compared with Competencia() in that form.
    const char* Mes;         // month column of the calculation
    // Unlike the month and key columns, this one already carries its alias. A null becomes 0, and
    // the result also picks the employee's cost centre row in KRHF_EMP_TPREPFN.
    const char* Ordem;       // BDORDEM expression
    // Bare names again; the statement reads them from V.
    const char* RefV;        // pay item's reference and value columns
    const char* ValV;
    // bases: INSS, FGTS base and value, 13th FGTS base and value, IRRF base, 13th IRRF base, net
    const char* Bases[8];
};

// The key of a calculation row within its member, as one text ("202412|1").
std::string ChaveCalculoRHGestor(const char* prChaves) {
    // "BDREFFN, BDORDEM" becomes COALESCE(CAST(C.BDREFFN ...), '') || '|' ||
    // COALESCE(CAST(C.BDORDEM ...), ''). The list must name at least one column, or the outer CAST
    // would be left without an expression.
    std::string r, chaves = prChaves;
    size_t ini = 0;
    while (ini < chaves.size()) {
        size_t fim = chaves.find(',', ini);
        if (fim == std::string::npos) fim = chaves.size();
        const std::string c = Trim(chaves.substr(ini, fim - ini));
        // In SQL a null operand makes the whole concatenation null, so each column falls back to
        // empty text. The bar keeps neighbouring values apart: 1 and 23 would otherwise read the
        // same as 12 and 3.
        if (!c.empty()) r += (r.empty() ? "" : " || '|' || ") + std::string("COALESCE(CAST(C.") + c + " AS VARCHAR(30)), '')";
        // After the last name fim equals the size, so this step moves past the end and stops the
        // loop.
        ini = fim + 1;
    }
    // The fixed width gives this column the same type in each member of the union; the services
    // member casts its key to the same VARCHAR(100).
    return "CAST(" + r + " AS VARCHAR(100))";
}

// A payroll month is read by allocation through its kind's relation: a month split by service taker
// is listed as its takers' shares, each under its allocation's (BDORDEM) cost centre (a month also
// stored whole, as an older database may hold it, is read once, in its whole form).
const TMembro404RHGestor kMembros404RHGestor[] = {
    {clbFolhaNormal, 0, "VW_FOLHA_NORMAL_ALOC", "VW_FOLHA_NORMAL_ALOC_VERBAS", "BDREFFN, BDORDEM", "BDREFFN",
     "C.BDORDEM", "BDREFVFN", "BDVALVFN",
     {"C.BDINSSFN", "C.BDBFGTSFN", "C.BDFGTSFN", "C.BDBFGTS13FN", "C.BDFGTS13FN", "C.BDBIRRFFN", "C.BDBIRRF13FN", nullptr}},
    {clbFolhaNormal, 0, "VW_FOLHA_INT_ALOC", "VW_FOLHA_INT_ALOC_VERBAS", "BDREFFN, BDORDEM, BDCODCONTTI", "BDREFFN",
     "C.BDORDEM", "BDREFVFN", "BDVALVFN",
     {"C.BDINSSFN", "C.BDBFGTSFN", "C.BDFGTSFN", "C.BDBFGTS13FN", "C.BDFGTS13FN", "C.BDBIRRFFN", "C.BDBIRRF13FN", nullptr}},
    {clbFolhaComplementar, 1, "VW_FOLHA_COMP_ALOC", "VW_FOLHA_COMP_ALOC_VERBAS", "BDREFFN, BDORDEM, BDDATAPAGFC",
     "BDREFCOMP", "C.BDORDEM", "BDREFVFN", "BDVALVFN",
     {"C.BDINSSFC", "C.BDBFGTSFC", "C.BDFGTSFC", "C.BDBFGTS13FC", "C.BDFGTS13FC", "C.BDBIRRFFC", "C.BDBIRRF13FC", nullptr}},
    {clbFolhaComplementar, 1, "VW_FOLHA_COMPINT_ALOC", "VW_FOLHA_COMPINT_ALOC_VERBAS", "BDREFFN, BDORDEM, BDDATAPAGFC",
     "BDREFCOMP", "C.BDORDEM", "BDREFVFN", "BDVALVFN",
     {"C.BDINSSFC", "C.BDBFGTSFC", "C.BDFGTSFC", "C.BDBFGTS13FC", "C.BDFGTS13FC", "C.BDBIRRFFC", "C.BDBIRRF13FC", nullptr}},
    {clbAdSalario, 4, "KRHF_EMP_TADSAL", "KRHF_EMP_TVERBAAD", "BDDATAAD", "BDREFAD", "C.BDORDEM", "BDREFVAD",
     "BDVALVAD", {"0", "0", "0", "0", "0", "C.BDBASEIRAD", "0", "C.BDLIQUIDO"}},
    {clbFerias, 3, "KRH_EMP_TFERIAS", "KRHF_EMP_TVERBAFE", "BDINIPERAQUISFE, BDCODFE", "BDREFINIFE", "C.BDORDEM",
     "BDREFVFE", "BDVALVFE", {"0", "0", "0", "C.BDBFGTS13", "C.BDFGTS13", "0", "0", "C.BDLIQUIDO"}},
    {clbAd13Salario, 5, "KRHF_EMP_TA13SAL", "KRHF_EMP_TVERBAA13", "BDREFA13", "BDREFA13", "C.BDORDEM", "BDREFVA13",
     "BDVALVA13", {"0", "0", "0", "C.BDBASEFGTSA13", "C.BDFGTSA13", "0", "C.BDBASEIRA13", "C.BDLIQUIDO"}},
    {clb13Salario, 6, "KRHF_EMP_T13SAL", "KRHF_EMP_TVERBA13", "BDREF13", "BDREF13", "C.BDORDEM", "BDREFV13",
     "BDVALV13", {"0", "0", "0", "C.BDBASEFGTS13", "C.BDFGTS13", "0", "C.BDBASEIR13", "C.BDLIQUIDO"}},
    {clbComp13Salario, 7, "KRHF_EMP_TC13SAL", "KRHF_EMP_TVERBAC13", "BDREF13, BDREFC13", "BDREFC13", "C.BDORDEM",
     "BDREFVC13", "BDVALVC13",
     {"C.BDINSS13C13", "0", "0", "C.BDBASEFGTSC13", "C.BDFGTSC13", "0", "C.BDBASEIRC13", "C.BDLIQUIDO"}},
    {clbPLR, 8, "KRHF_EMP_TFOLHAAVULSA", "KRHF_EMP_TVERBAFA", "BDCODTCA, BDDATAFA", "BDREF", "C.BDORDEM", "BDREFVFA",
     "BDVALVFA",
     {"C.BDINSSFA", "C.BDBFGTSFA", "C.BDFGTSFA", "C.BDBFGTS13FA", "C.BDFGTS13FA", "C.BDBIRRFFA", "C.BDBIRRF13FA",
      "C.BDLIQUIDO"}},
};

// Gives amounts one numeric type across the union and turns null into 0. Plain constants such as
// "0" and whole subqueries pass through it too. A net that has to stay null must therefore not be
// wrapped in it.
std::string NumRHGestor(const std::string& prExpr) { return "CAST(COALESCE(" + prExpr + ", 0) AS NUMERIC(18,4))"; }

}  // namespace

// ---------------------------------------------------------------- 202

bool TRHGestor::GeraArquivo202() {
    // The progress object is optional, so it is tested before use here and in the other layouts.
    if (FStatusProcesso) {
        FStatusProcesso->SetLabel2("Gerando 202 - Arquivo Férias...");
        FStatusProcesso->SetPosPrimario(2);
    }
    // The schedule object owns the dataset read below, so it has to live until the last line has
    // been added.
    std::unique_ptr<TEscala_Ferias> escala(new TEscala_Ferias(nullptr));
    // The filters are set before CarregarDados, which fills the dataset used for the lines.
    escala->FCodEmp = CodEmp;
    escala->FCodcol = CodCol;
    escala->FReferencia = Ref;
    escala->CarregarDados(FStatusProcesso, false, 0);
    TClientDataSetMem& d = *escala->FDadosRelatorio;
    // An empty layout is reported as a notice and still returns true, so it doesn't count as a
    // failure. The same convention holds for 303 and 404.
    if (d.RecordCount() == 0) {
        Add_Atencao("Arquivo 202 - Não foram encontrados registros");
        return true;
    }
    // The schedule's rows in their order, split by company.
    TDivisaoEmpresa divisao(*this, CabecalhoArq202, "ferias", "202");
    for (d.First(); !d.Eof(); d.Next()) {
        const std::string ultPrazo = TrataStrExp(Data(d.FieldByName("BDULTPRAZO")), 10);
        // The year stays 0 when the deadline is null, and the line then gets an empty year column
        // instead of a zero. A deadline of 31/03/2025 gives 2025.
        int ano = 0, mes = 0, dia = 0;
        if (!d.FieldByName("BDULTPRAZO").IsNull()) DecodeDate(d.FieldByName("BDULTPRAZO").AsDateTime(), ano, mes, dia);
        // The company code decides which company's output the line belongs to. The values must
        // follow the column order of CabecalhoArq202.
        divisao.Add(
            d.FieldByName("BDCODEMP").AsInteger(),
            LinhaCSV({Z(d.FieldByName("BDCODEMP"), 10), TrataStrExp(d.FieldByName("BDNOMEEMP").AsString(), 50),
                      Z(d.FieldByName("BDCODCOL"), 10), TrataStrExp(d.FieldByName("BDNOMECOL").AsString(), 50),
                      TrataStrExp(d.FieldByName("BDNOMCC").AsString(), 50),
                      TrataStrExp(d.FieldByName("BDDESCTFUC").AsString(), 50), ano ? IntToStr(ano) : std::string(),
                      TrataStrExp(Data(d.FieldByName("BDINIPERAQUI")), 10), TrataStrExp(Data(d.FieldByName("BDFIMPERAQUI")), 10),
                      TrataValorExp(Currency(d.FieldByName("BDSALDO").AsFloat()), 0, true), ultPrazo}));
    }
    return divisao.Fim();
}

// ---------------------------------------------------------------- 303

std::string TRHGestor::GetSqlArquivo303(bool prApenasMais15) {
    // The conditions are collected as separate texts and joined at the end, so that any of them
    // can be missing without leaving a stray AND or WHERE.
    std::vector<std::string> conds;
    const std::string emp = CondEmp("SITCOL.BDCODEMP");
    if (!emp.empty()) conds.push_back(emp);
    // The end of the leave is the first of the two end dates that isn't null. The same expression
    // feeds the month filter and the selected column, which keeps the two in agreement.
    const std::string fim = "COALESCE(SITCOL.BDDATAFIMAFASTAUX, SITCOL.BDDATAFIMATESTADOAUX)";
    // With the history option on, no month condition is added. Otherwise, for March, a leave from
    // 20/01 to 05/03 enters through its end date. One without an end date needs the last branch,
    // because comparing null with a date is never true in SQL.
    if (!Historico)
        // started in the month, or not ended before it (a leave without end is still running)
        conds.push_back("(SITCOL.BDDATAINISEFIP BETWEEN " + PrimeiroDia() + " AND " + UltimoDia() + " OR " + fim +
                        " >= " + PrimeiroDia() + " OR (" + fim + " IS NULL AND SITCOL.BDDATAINISEFIP <= " +
                        UltimoDia() + "))");
    const std::string col = CondCol("COLCON.BDCODCOL");
    if (!col.empty()) conds.push_back(col);
    // Keeps rows without any end date, or whose two day counts add up to 15 or more. Null counts
    // as 0, so 10 and 5 qualify while 10 and null don't.
    if (prApenasMais15)
        conds.push_back("((SITCOL.BDDATAFIMAFASTAUX IS NULL AND SITCOL.BDDATAFIMATESTADOAUX IS NULL) OR "
                        "(COALESCE(SITCOL.BDDIASATESTADOAUX, 0) + COALESCE(SITCOL.BDDIASATESTADO, 0) >= 15))");
    std::string where;
    // The first condition brings the WHERE and the following ones an AND; with no conditions the
    // text stays empty and the statement reads the whole table.
    for (const std::string& c : conds) where += (where.empty() ? " WHERE " : " AND ") + c;
    // Employee register and situation are inner joined, so a row lacking either is dropped. Doctor
    // and disease are left joined, so a leave without them is still listed with those columns
    // null. The two times are the constant '00:00', since no time is read from the table.
    const std::string sql =
        "SELECT SITCOL.BDDATAINISEFIP, SITCOL.BDCODEMP, SITCOL.BDCODCOL, COLCON.BDNOMCOL, SIT.BDCODSIT, SIT.BDDESCSIT, "
        "MED.BDNOMMED, MED.BDNUMMED, DOE.BDCODTCID, "
        "COALESCE(SITCOL.BDDATAINIATESTADOAUX, SITCOL.BDDATAINISIT) AS BDDATAINISITUACAO, "
        "'00:00' AS BDHORAINIATESTADO, " + fim + " AS BDDATAFIMSITUACAO, '00:00' AS BDHORAFIMATESTADO, "
        "SITCOL.BDOBSERVACAO "
        "FROM KRH_EMP_TSITCOL SITCOL "
        "JOIN VW_KRH_EMP_TCOLCON_CAD COLCON ON (COLCON.BDCODEMP = SITCOL.BDCODEMP AND COLCON.BDCODCOL = "
        "SITCOL.BDCODCOL) "
        "JOIN KRH_BASE_TPREPSIT SIT ON (SIT.BDCODSIT = SITCOL.BDCODSIT) "
        "LEFT JOIN KRH_BASE_TMEDICOS MED ON (MED.BDCODMED = SITCOL.BDCODMED) "
        "LEFT JOIN KRH_BASE_TDOENCAS DOE ON (DOE.BDCODDOE = SITCOL.BDCODDOE)" + where +
        // one file per company: a company's rows together
        " ORDER BY SITCOL.BDCODEMP, SITCOL.BDCODCOL, SITCOL.BDDATAINISEFIP";
    SalvaTextoArquivoProjeto("ExportacaoRhGestor303.sql", sql);
    return sql;
}

bool TRHGestor::GeraArquivo303() {
    if (FStatusProcesso) {
        FStatusProcesso->SetLabel2("Gerando 303 - Arquivo Atestados...");
        FStatusProcesso->SetPosPrimario(3);
    }
    // Passing false asks for leaves of whatever length; the 15-day condition is left out of this
    // layout.
    FDAOExp->CommandText(GetSqlArquivo303(false), 0);
    if (FDAOExp->Eof()) {
        Add_Atencao("Arquivo 303 - Não foram encontrados registros.");
        return true;
    }
    TSQLMGR& q = *FDAOExp;
    // The fields are looked up once, after the statement is open, and the references then give the
    // values of whichever row the cursor is on.
    TField &fIni = q.FN("BDDATAINISEFIP"), &fCol = q.FN("BDCODCOL"), &fNome = q.FN("BDNOMCOL"),
           &fSit = q.FN("BDCODSIT"), &fDesc = q.FN("BDDESCSIT"), &fMed = q.FN("BDNOMMED"), &fCrm = q.FN("BDNUMMED"),
           &fCid = q.FN("BDCODTCID"), &fIniSit = q.FN("BDDATAINISITUACAO"), &fHIni = q.FN("BDHORAINIATESTADO"),
           &fFimSit = q.FN("BDDATAFIMSITUACAO"), &fHFim = q.FN("BDHORAFIMATESTADO"), &fObs = q.FN("BDOBSERVACAO");
    // Splitting by company relies on the statement's ORDER BY, which puts BDCODEMP first.
    TDivisaoEmpresa divisao(*this, CabecalhoArq303, "atestado", "303");
    TField& fEmp = q.FN("BDCODEMP");
    for (q.First(); !q.Eof(); q.Next()) {
        // Two start dates go out: BDDATAINISEFIP in the first column, and further on the
        // situation's own start, which may differ from it. The order of the values has to match
        // CabecalhoArq303.
        divisao.Add(fEmp.AsInteger(), LinhaCSV({TrataStrExp(Data(fIni), 10), Z(fCol, 10), TrataStrExp(fNome.AsString(), 50),
                         Z(fSit, 10), TrataStrExp(fDesc.AsString(), 50), TrataStrExp(fMed.AsString(), 50),
                         TrataStrExp(fCrm.AsString(), 20), TrataStrExp(fCid.AsString(), 10), TrataStrExp(Data(fIniSit), 10),
                         TrataStrExp(fHIni.AsString(), 5), TrataStrExp(Data(fFimSit), 10), TrataStrExp(fHFim.AsString(), 5),
                         TrataStrExp(fObs.AsString(), 100)}));
    }
    return divisao.Fim();
}

// ---------------------------------------------------------------- 404

std::string TRHGestor::GetSqlArquivo404() {
    const std::string comp = IntToStr(Competencia());
    std::vector<std::string> membros;
    // Builds the WHERE of one member. The "1 = 1" stands in for a missing company condition so
    // that the later parts can always begin with AND. For ordinary payroll in December 2024 it
    // yields the company condition followed by AND C.BDREFFN = 202412 and, if set, the employee
    // condition.
    auto condicoes = [&](const std::string& prEmp, const std::string& prMes, const std::string& prCol) {
        std::string c = CondEmp(prEmp);
        if (c.empty()) c = "1 = 1";
        // The month condition is skipped for the tteCadastro export type, which then reads the
        // calculations of all months.
        if (TipoExp != tteCadastro) c += " AND " + prMes + " = " + comp;
        // Services pass an empty column name, as their workers are filtered by CodAutTerc and not
        // by the employee condition.
        const std::string col = prCol.empty() ? std::string() : CondCol(prCol);
        if (!col.empty()) c += " AND " + col;
        return c;
    };
    // The position in the table is written out as BDMEMBRO. It tells apart members that share a
    // calculation kind, so GeraArquivo404 can keep their nets separate.
    for (size_t im = 0; im < std::size(kMembros404RHGestor); ++im) {
        const TMembro404RHGestor& m = kMembros404RHGestor[im];
        if (!TiposCalc.Contains(m.Tipo)) continue;
        // For keys "BDREFFN, BDORDEM" the join ends up as company, employee, V.BDREFFN = C.BDREFFN
        // and V.BDORDEM = C.BDORDEM. Without the full key a pay item would match several
        // calculations of the same employee.
        std::string join = "V.BDCODEMP = C.BDCODEMP AND V.BDCODCOL = C.BDCODCOL";
        const std::string chaves = m.Chaves;
        size_t ini = 0;
        while (ini < chaves.size()) {
            size_t fim = chaves.find(',', ini);
            if (fim == std::string::npos) fim = chaves.size();
            const std::string k = Trim(chaves.substr(ini, fim - ini));
            if (!k.empty()) join += " AND V." + k + " = C." + k;
            ini = fim + 1;
        }
        // A calculation without a net column: its net is its pay items' earnings less deductions,
        // added up from the file's own rows (GeraArquivo404) rather than once per pay item here.
        const std::string liquido = m.Bases[7] ? NumRHGestor(m.Bases[7]) : "CAST(NULL AS NUMERIC(18,4))";
        // UNION ALL pairs columns by position, so a column added, moved or retyped here needs the
        // same change in the services member below. The result has one row per pay item, with the
        // calculation's bases and net repeated on each. Cost centre is 0 here because the outer
        // statement takes it from the employee's allocation row.
        membros.push_back(
            "SELECT C.BDCODEMP, C.BDCODCOL, CAST(COALESCE(" + std::string(m.Ordem) + ", 0) AS INTEGER) AS BDORDEM, "
            "CAST(0 AS INTEGER) AS BDCODCENTRO, CAST(0 AS INTEGER) AS BDCODTPCC, CAST(C." + m.Mes +
            " AS INTEGER) AS BDREF, V.BDCODVER, " + NumRHGestor(std::string("V.") + m.RefV) + " AS BDREFV, " +
            NumRHGestor(std::string("V.") + m.ValV) + " AS BDVALV, " + NumRHGestor(m.Bases[0]) + " AS BDVINSS, " +
            NumRHGestor(m.Bases[1]) + " AS BDBFGTS, " + NumRHGestor(m.Bases[2]) + " AS BDVFGTS, " +
            NumRHGestor(m.Bases[3]) + " AS BDBFGTS13, " + NumRHGestor(m.Bases[4]) + " AS BDVFGTS13, " +
            NumRHGestor(m.Bases[5]) + " AS BDBIRRF, " + NumRHGestor(m.Bases[6]) + " AS BDBIRRF13, " +
            liquido + " AS BDLIQUIDO, 0 AS BDTERC, " + IntToStr(m.TipoCalc) +
            " AS BDTIPOCALC, 0 AS BDPROVENTOS, 0 AS BDDESCONTOS, " + IntToStr(int(im)) + " AS BDMEMBRO, " +
            ChaveCalculoRHGestor(m.Chaves) + " AS BDCHAVECALC FROM " + m.Calculo + " C JOIN " + m.Verbas + " V ON (" +
            join + ") WHERE " + condicoes("C.BDCODEMP", std::string("C.") + m.Mes, "C.BDCODCOL"));
    }
    // CodAutTerc has three states: "NENHUM" in any letter case leaves services out, blank takes
    // all workers, and other text is used as an SQL condition on them.
    if (TiposCalc.Contains(clbServicos) && AnsiUpperCase(Trim(CodAutTerc)) != "NENHUM") {
        std::string c = condicoes("SERVTER.BDCODEMP", "SERVTER.BDREFSERV", "");
        if (!Trim(CodAutTerc).empty()) {
            // the workers' condition is written against TERC; here the services carry the worker
            std::string t = CodAutTerc;
            // The upper case copy is used only for finding the alias; the characters are copied
            // from the original, so quoted values in the condition keep their case.
            std::string up = AnsiUpperCase(t);
            std::string r;
            size_t i = 0;
            while (i < t.size()) {
                // "TERC.BDCODTER = 5" becomes "SERVTER.BDCODTER = 5". The index jumps over the
                // four letters found, so replaced text isn't scanned again.
                if (up.compare(i, 4, "TERC") == 0) {
                    r += "SERVTER";
                    i += 4;
                } else
                    r += t[i++];
            }
            // The parentheses keep an OR inside the workers' condition from bypassing the company
            // and month conditions before it.
            c += " AND (" + r + ")";
        }
        // Must keep the column order of the members above. The worker's code travels in BDCODCOL,
        // and BDTERC = 1 tells the outer statement to look it up among the workers. Member 100
        // lies outside the table's positions. The net is summed by a subquery and wrapped to 0, so
        // it is never null and GeraArquivo404 doesn't add it up again.
        membros.push_back(
            "SELECT SERVTER.BDCODEMP, SERVTER.BDCODTER AS BDCODCOL, CAST(0 AS INTEGER) AS BDORDEM, "
            "CAST(SERVTER.BDCODCENTRO AS INTEGER) AS BDCODCENTRO, CAST(SERVTER.BDCODTPCC AS INTEGER) AS BDCODTPCC, "
            "CAST(SERVTER.BDREFSERV AS INTEGER) AS BDREF, I.BDCODVER, " + NumRHGestor("I.BDREFERENCIA") +
            " AS BDREFV, " + NumRHGestor("I.BDVALOR") + " AS BDVALV, " + NumRHGestor("CT.BDVALORINSS") +
            " AS BDVINSS, " + NumRHGestor("0") + " AS BDBFGTS, " + NumRHGestor("0") + " AS BDVFGTS, " +
            NumRHGestor("0") + " AS BDBFGTS13, " + NumRHGestor("0") + " AS BDVFGTS13, " + NumRHGestor("CT.BDBASEIR") +
            " AS BDBIRRF, " + NumRHGestor("0") + " AS BDBIRRF13, " +
            NumRHGestor("(SELECT SUM(CASE LR.BDTIPOCODVER WHEN 0 THEN LI.BDVALOR WHEN 1 THEN -LI.BDVALOR ELSE 0 END) "
                        "FROM KRHF_BASE_ITEMS_CALCTERC LI LEFT JOIN VW_KRH_BASE_TVERBAS_REF LR ON (LR.BDCODVER = "
                        "LI.BDCODVER) WHERE LI.BDCODEMP = CT.BDCODEMP AND LI.BDCODTER = CT.BDCODTER AND "
                        "LI.BDCODSERV = CT.BDCODSERV)") +
            " AS BDLIQUIDO, 1 AS BDTERC, 2 AS BDTIPOCALC, 0 AS BDPROVENTOS, 0 AS BDDESCONTOS, 100 AS BDMEMBRO, "
            "CAST(SERVTER.BDCODSERV AS VARCHAR(100)) AS BDCHAVECALC "
            "FROM KRH_BASE_TSERVTERC SERVTER "
            "JOIN KRHF_BASE_CALC_TERC CT ON (CT.BDCODEMP = SERVTER.BDCODEMP AND CT.BDCODTER = SERVTER.BDCODTER AND "
            "CT.BDCODSERV = SERVTER.BDCODSERV) "
            "JOIN KRHF_BASE_ITEMS_CALCTERC I ON (I.BDCODEMP = CT.BDCODEMP AND I.BDCODTER = CT.BDCODTER AND "
            "I.BDCODSERV = CT.BDCODSERV) WHERE " + c);
    }
    // With no member the outer statement would have an empty FROM. The caller must test for the
    // empty text before running it.
    if (membros.empty()) return "";
    std::string uniao;
    // UNION ALL and not UNION, because two pay item rows with equal values are both real and must
    // both be listed.
    for (const std::string& m : membros) uniao += (uniao.empty() ? "" : " UNION ALL ") + m;
    // Services bring their own cost centre, while employees get theirs from PREP, found by
    // company, employee and BDORDEM. These expressions are used both in the select list and in the
    // CENTROS_TPCC join, so the code and the name shown belong together.
    const std::string ccCentro = "IIF(CALC.BDTERC = 0, PREP.BDCODCENTRO, CALC.BDCODCENTRO)";
    const std::string ccTipo = "IIF(CALC.BDTERC = 0, PREP.BDCODTPCC, CALC.BDCODTPCC)";
    // Left joins keep a calculated row even when a register entry is missing. The BDTERC tests
    // inside the ON clauses stop a worker from matching an employee with the same code. BDREF
    // 202412 splits into month 12 and year 2024. For the quantity, 220.0000 loses its zeros, then
    // its point, and becomes "220 HORAS"; the zeros of 10.0000 stop at the point, so 10 survives.
    // A pay item without a known reference type gives null.
    const std::string sql =
        "SELECT CALC.BDCODEMP, EREF.BDNOMEMP, CALC.BDCODCOL, CALC.BDORDEM, CALC.BDREF, CALC.BDTIPOCALC, CALC.BDTERC, "
        "CALC.BDCODVER, CALC.BDREFV, CALC.BDVALV, CALC.BDVINSS, CALC.BDBFGTS, CALC.BDVFGTS, CALC.BDBFGTS13, "
        "CALC.BDVFGTS13, CALC.BDBIRRF, CALC.BDBIRRF13, CALC.BDLIQUIDO, CALC.BDPROVENTOS, CALC.BDDESCONTOS, "
        "CALC.BDMEMBRO, CALC.BDCHAVECALC, " +
        ccCentro + " AS BDCODCENTRO, " + ccTipo + " AS BDCODTPCC, CC.BDNOMCTA, "
        "IIF(CALC.BDTERC = 0, CAST(FUC.BDCODTFUC AS VARCHAR(20)), CAST(TV.BDCODCBO AS VARCHAR(20))) AS BDCODTFUC, "
        "IIF(CALC.BDTERC = 0, FUC.BDDESCTFUC, CBO.BDDESCCBO) AS BDDESCTFUC, "
        "IIF(CALC.BDTERC = 0, CAD.BDNOMCOL, TR.BDNOMETER) AS BDNOMCOL, "
        "IIF(CALC.BDTERC = 0, COL.BDDATAADMCOL, TER.BDDATACADTER) AS BDDATAADMCOL, "
        "IIF(CALC.BDTERC = 0, COL.BDCPFCOL, TR.BDCGCTER) AS BDCPFCOL, "
        "IIF(CALC.BDTERC = 0, CD.BDSALBASECOL, 0) AS BDSALBASECOL, "
        "IIF(CALC.BDTERC = 0, (SELECT FIRST 1 PF.BDTOTPFER FROM KRHF_EMP_TPROVISAOFERIAS PF WHERE PF.BDCODEMP = "
        "CALC.BDCODEMP AND PF.BDCODCOL = CALC.BDCODCOL AND PF.BDREFPFER = CALC.BDREF AND PF.BDLINHAPFER = 0), 0) AS "
        "BDPROVFER, "
        "IIF(CALC.BDTERC = 0, (SELECT SUM(P13.BDVLR13SALP13) FROM KRHF_EMP_TPROVISAO13 P13 WHERE P13.BDCODEMP = "
        "CALC.BDCODEMP AND P13.BDCODCOL = CALC.BDCODCOL AND P13.BDREFP13 = CALC.BDREF AND P13.BDLINHAP13 = 0), 0) AS "
        "BDPROV13, "
        "SUBSTRING(CAST(CALC.BDREF AS VARCHAR(6)) FROM 5) AS BDMES, "
        "SUBSTRING(CAST(CALC.BDREF AS VARCHAR(6)) FROM 1 FOR 4) AS BDANO, "
        "VERBA.BDDESCVER, "
        "CASE VERBAREF.BDTIPOCODVER WHEN 0 THEN 'P' WHEN 1 THEN 'D' ELSE NULL END AS BDTIPOCODVER, "
        "TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM CAST(CALC.BDREFV AS VARCHAR(20)))) || "
        "CASE VERBAREF.BDTIPOREFVER WHEN 0 THEN ' $' WHEN 1 THEN ' HORAS' WHEN 2 THEN ' DIAS' WHEN 3 THEN ' QTDE' "
        "WHEN 4 THEN ' %' ELSE NULL END AS BDREFQTDADE "
        "FROM (" + uniao + ") CALC "
        "LEFT JOIN VW_TEMPRESAS_REF_MAX_MIN ERM ON (ERM.BDCODEMP = CALC.BDCODEMP) "
        "LEFT JOIN TEMPRESAS_REF EREF ON (EREF.BDCODEMP = ERM.BDCODEMP AND EREF.BDREFEMP = ERM.BDREFEMP) "
        "LEFT JOIN KRHF_EMP_TPREPFN PREP ON (CALC.BDTERC = 0 AND PREP.BDCODEMP = CALC.BDCODEMP AND PREP.BDCODCOL = "
        "CALC.BDCODCOL AND PREP.BDORDEM = CALC.BDORDEM) "
        "LEFT JOIN CENTROS_TPCC CC ON (CC.BDCODCENTRO = " + ccCentro + " AND CC.BDCODTPCC = " + ccTipo + ") "
        "LEFT JOIN VW_KRH_EMP_TCOL_VINCDIA VD ON (CALC.BDTERC = 0 AND VD.BDCODEMP = CALC.BDCODEMP AND VD.BDCODCOL = "
        "CALC.BDCODCOL) "
        "LEFT JOIN KRH_FUNCOES_TFUC FUC ON (FUC.BDCODPLAFUC = VD.BDCODPLAFUC AND FUC.BDCODTFUC = VD.BDCODTFUC) "
        "LEFT JOIN VW_KRH_EMP_TCOLCON_CAD CAD ON (CALC.BDTERC = 0 AND CAD.BDCODEMP = CALC.BDCODEMP AND CAD.BDCODCOL = "
        "CALC.BDCODCOL) "
        "LEFT JOIN KRH_EMP_TCOLCON COL ON (CALC.BDTERC = 0 AND COL.BDCODEMP = CALC.BDCODEMP AND COL.BDCODCOL = "
        "CALC.BDCODCOL) "
        "LEFT JOIN VW_KRH_EMP_TCOLCON_CALCDIA CD ON (CALC.BDTERC = 0 AND CD.BDCODEMP = CALC.BDCODEMP AND CD.BDCODCOL = "
        "CALC.BDCODCOL) "
        "LEFT JOIN TTERCEIRO TER ON (CALC.BDTERC = 1 AND TER.BDCODTER = CALC.BDCODCOL) "
        "LEFT JOIN VW_TTERCEIRO_REF_MAX_MIN TRM ON (CALC.BDTERC = 1 AND TRM.BDCODTER = CALC.BDCODCOL) "
        "LEFT JOIN TTERCEIRO_REF TR ON (TR.BDCODTER = TRM.BDCODTER AND TR.BDREFEMP = TRM.BDREFEMP) "
        "LEFT JOIN KRH_BASE_TTERC_VINC TV ON (CALC.BDTERC = 1 AND TV.BDCODTER = CALC.BDCODCOL AND TV.BDREFTERC = "
        "(SELECT MAX(X.BDREFTERC) FROM KRH_BASE_TTERC_VINC X WHERE X.BDCODTER = CALC.BDCODCOL AND X.BDREFTERC <= "
        "CALC.BDREF)) "
        "LEFT JOIN KRH_BASE_TCBO CBO ON (CBO.BDCODCBO = TV.BDCODCBO) "
        "LEFT JOIN KRH_BASE_TVERBAS VERBA ON (VERBA.BDCODVER = CALC.BDCODVER) "
        "LEFT JOIN VW_KRH_BASE_TVERBAS_REF VERBAREF ON (VERBAREF.BDCODVER = CALC.BDCODVER) "
        "ORDER BY CALC.BDCODEMP, CALC.BDCODCOL, CALC.BDREF, VERBAREF.BDTIPOCODVER, CALC.BDCODVER";
    SalvaTextoArquivoProjeto("ExportacaoRhGestor404.sql", sql);
    return sql;
}

bool TRHGestor::GeraArquivo404() {
    if (FStatusProcesso) {
        FStatusProcesso->SetLabel2("Gerando 404 - Arquivo Financeiro...");
        FStatusProcesso->SetPosPrimario(4);
    }
    const std::string sql = GetSqlArquivo404();
    // No kind with a union member (only services while autonomous workers are left out): nothing to list.
    if (sql.empty()) {
        Add_Atencao("Arquivo 404 - Não foram encontrados registros.");
        return true;
    }
    FDAOExp->CommandText(sql, 0);
    if (FDAOExp->Eof()) {
        Add_Atencao("Arquivo 404 - Não foram encontrados registros.");
        return true;
    }
    TSQLMGR& q = *FDAOExp;
    // These names are the aliases of the outer select in GetSqlArquivo404, so renaming one there
    // means changing it here.
    TField &fEmp = q.FN("BDCODEMP"), &fNomEmp = q.FN("BDNOMEMP"), &fTpcc = q.FN("BDCODTPCC"),
           &fNomCta = q.FN("BDNOMCTA"), &fFuc = q.FN("BDCODTFUC"), &fDescFuc = q.FN("BDDESCTFUC"),
           &fCol = q.FN("BDCODCOL"), &fNomCol = q.FN("BDNOMCOL"), &fAdm = q.FN("BDDATAADMCOL"), &fCpf = q.FN("BDCPFCOL"),
           &fMes = q.FN("BDMES"), &fAno = q.FN("BDANO"), &fVer = q.FN("BDCODVER"), &fDescVer = q.FN("BDDESCVER"),
           &fTipoVer = q.FN("BDTIPOCODVER"), &fQtd = q.FN("BDREFQTDADE"), &fValV = q.FN("BDVALV"),
           &fSal = q.FN("BDSALBASECOL"), &fInss = q.FN("BDVINSS"), &fBFgts = q.FN("BDBFGTS"), &fVFgts = q.FN("BDVFGTS"),
           &fBFgts13 = q.FN("BDBFGTS13"), &fVFgts13 = q.FN("BDVFGTS13"), &fBIrrf = q.FN("BDBIRRF"),
           &fBIrrf13 = q.FN("BDBIRRF13"), &fLiq = q.FN("BDLIQUIDO"), &fProvFer = q.FN("BDPROVFER"),
           &fProv13 = q.FN("BDPROV13"), &fRef = q.FN("BDREF"), &fTipoCalc = q.FN("BDTIPOCALC");
    // Totals of each group (company, employee, month, kind), whatever the order its rows come in.
    using TChave = std::tuple<int, int, int, int>;
    // The first amount holds earnings, the second deductions. Shares of a month under several cost
    // centres add into one entry, as BDORDEM isn't in the key. Employees and workers with equal
    // codes stay apart, since only services use kind 2.
    std::map<TChave, std::pair<Currency, Currency>> totais;
    // Nets of the calculations without a net column, by member, company, employee and key.
    using TChaveCalc = std::tuple<int, int, int, std::string>;
    // The key is finer than that of the totals: it separates single calculations, for example two
    // complementary payrolls of one month paid on different dates. The member is included because
    // two members can produce the same key text.
    std::map<TChaveCalc, Currency> liquidos;
    TField &fMembro = q.FN("BDMEMBRO"), &fChaveCalc = q.FN("BDCHAVECALC");
    // A first full pass is needed because each line shows the totals of its whole group, including
    // pay items that come in later rows.
    for (q.First(); !q.Eof(); q.Next()) {
        auto& t = totais[TChave{fEmp.AsInteger(), fCol.AsInteger(), fRef.AsInteger(), fTipoCalc.AsInteger()}];
        const std::string tipo = fTipoVer.AsString();
        // Pay items whose type is neither earning nor deduction are listed in the file but add to
        // neither total.
        if (tipo == "P") t.first += fValV.AsCurrency();
        else if (tipo == "D") t.second += fValV.AsCurrency();
        // The net is null only for members whose last base is nullptr. Earnings of 3000 and 500
        // with a deduction of 300 leave 3200 here.
        if (fLiq.IsNull()) {
            Currency& l = liquidos[TChaveCalc{fMembro.AsInteger(), fEmp.AsInteger(), fCol.AsInteger(), fChaveCalc.AsString()}];
            if (tipo == "P") l += fValV.AsCurrency();
            else if (tipo == "D") l -= fValV.AsCurrency();
        }
    }
    TDivisaoEmpresa divisao(*this, CabecalhoArq404, "financeiro", "404");
    if (FStatusProcesso) FStatusProcesso->SetMaxSecundario(q.RecordCount());
    // The second pass goes back to the first row and writes the lines, with both maps now
    // complete.
    for (q.First(); !q.Eof(); q.Next()) {
        if (FStatusProcesso) FStatusProcesso->SetPosSecundario(q.GetRecNo());
        const auto& t = totais[TChave{fEmp.AsInteger(), fCol.AsInteger(), fRef.AsInteger(), fTipoCalc.AsInteger()}];
        // One cost centre code and name fill three consecutive pairs of columns in the layout.
        const std::string cc = Z(fTpcc, 10), nomeCC = TrataStrExp(fNomCta.AsString(), 50);
        // Month and year are padded to two and four digits, and text that isn't a number counts as
        // 0. A null net is looked up with the same four-part key as in the first pass. Totals,
        // bases, net and provisions repeat on each pay item line of a calculation, so adding such
        // a column down the file would count them several times.
        divisao.Add(fEmp.AsInteger(), LinhaCSV({Z(fEmp, 10), TrataStrExp(fNomEmp.AsString(), 50), cc, nomeCC, cc, nomeCC, cc,
                         nomeCC, ZTexto(fFuc.AsString(), 10, true), TrataStrExp(fDescFuc.AsString(), 50),
                         Z(fCol, 10), TrataStrExp(fNomCol.AsString(), 50), TrataStrExp(Data(fAdm), 10),
                         TrataStrExp(fCpf.AsString(), 18),
                         TString_QEV::GetStrZero(int64_t(StrToIntDef(Trim(fMes.AsString()), 0)), 2),
                         TString_QEV::GetStrZero(int64_t(StrToIntDef(Trim(fAno.AsString()), 0)), 4),
                         Z(fVer, 10), TrataStrExp(fDescVer.AsString(), 50),
                         TrataStrExp(fTipoVer.AsString(), 1), TrataStrExp(fQtd.AsString(), 20), M15(fValV),
                         M15(fSal), M15(fInss), TrataValorExp(t.first, 15, false),
                         TrataValorExp(t.second, 15, false), M15(fBFgts), M15(fVFgts),
                         M15(fBFgts13), M15(fVFgts13), M15(fBIrrf),
                         M15(fBIrrf13),
                         fLiq.IsNull() ? TrataValorExp(liquidos[TChaveCalc{fMembro.AsInteger(), fEmp.AsInteger(),
                                                                            fCol.AsInteger(), fChaveCalc.AsString()}],
                                                       15, false)
                                       : M15(fLiq),
                         M15(fProvFer),
                         M15(fProv13)}));
    }
    return divisao.Fim();
}

}  // namespace ondrel

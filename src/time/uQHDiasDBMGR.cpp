/*
 * Builds the SQL that reads the weekday rows of time tables, alone or joined to the employees'
 * schedule links, and runs it on the manager itself. The static methods return the statement as
 * text; the Select_ methods run one and leave the rows open on the manager. Reads for a competence
 * month call SetCompentencia first, because the month appears nowhere in the statements. Company
 * and employee filters pass through one shared helper, except in the days-off query, which already
 * has its own conditions. The history read tries to assemble its rows in memory from three smaller
 * reads and falls back to the single statement when it can't.
 */
#include "time/uQHDiasDBMGR.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// The else branch takes 0 and also a null weekday, so both read as Sunday. The texts match those
// of DiaSemanaTexto, and a change to one belongs in the other too.
const char* const kCaseDiaSemana =
    "case TQH.BDDIASEMQH when 1 then 'Segunda-feira' when 2 then 'Terça-feira' when 3 then 'Quarta-feira' "
    "when 4 then 'Quinta-feira' when 5 then 'Sexta-feira' when 6 then 'Sábado' else 'Domingo' end";

// " where " + the given filters in parentheses joined with " and ": the company filter upper-cased
// onto VINCDIA.BDCODEMP, the employee filter onto VINCDIA.BDCODCOL (the multi-selection fragment
// goes in as it is, after "VINCDIA.").
std::string FiltrosVinculo(const std::string& prEmp, const std::string& prCol, const std::string& prExtra = "") {
    // Starts empty, and the first condition added decides between " where " and " and ". With both
    // filters blank and no extra condition the result is an empty string, so the calling statement
    // reads every link.
    std::string w;
    auto add = [&w](const std::string& c) {
        // A blank filter is skipped, since "()" would be a syntax error in the statement.
        if (Trim(c).empty()) return;
        w += (w.empty() ? " where " : " and ") + std::string("(") + c + ")";
    };
    add(AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "VINCDIA.BDCODEMP"));
    // The marker is looked for in an upper-cased copy, but the fragment is added as it came, so
    // its letter case is kept. Other employee filters go in upper-cased, including any text
    // literals they hold.
    if (UpperCase(prCol).find("TEMP_FILTRO_COLCON_REL") != std::string::npos)
        w += (w.empty() ? " where " : " and ") + std::string("(VINCDIA.") + prCol + ")";
    else
        add(QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "VINCDIA.BDCODCOL"));
    // Nothing qualifies the columns of the extra condition, so the caller writes them with the
    // aliases of its own statement.
    add(prExtra);
    return w;
}

}  // namespace

TQHDiasMGR* TQHDiasMGR::CreateIntCalcMgr(TComponent* prOwner) {
    return familia_rh::CriaMgr<TQHDiasMGR>(prOwner, "dmRHConsulta", "tbQHDias_IntCalc", kTabela, tpTable);
}

// Numbers outside 1..6 fall to the default and give Sunday, so the method doesn't reveal an
// invalid weekday.
std::string TQHDiasMGR::DiaSemanaTexto(int prDia) {
    switch (prDia) {
        case 1: return "Segunda-feira";
        case 2: return "Terça-feira";
        case 3: return "Quarta-feira";
        case 4: return "Quinta-feira";
        case 5: return "Sexta-feira";
        case 6: return "Sábado";
        default: return "Domingo";
    }
}

// A code of 0 leaves the condition out and reads the weekday rows of all time tables. The plan
// (BDCODPQUA) is neither filtered nor returned, so a time table code used in two plans brings the
// rows of both.
std::string TQHDiasMGR::SelectCalc(int prCodQH) {
    std::string sql = "select TQH.bdCODQH, TQH.bdDIASEMQH,TQH.bdtipodsr, TQH.bdCODQHH from KRH_BASE_TQH_DIAS TQH ";
    if (prCodQH != 0) sql += "where TQH.bdCODQH = " + IntToStr(prCodQH);
    return sql;
}

// Both codes are optional here: 0 drops the time table condition, and 0 or a negative number drops
// the plan condition. The left join keeps days without a daily schedule, with a null BDDESQHH. The
// order is by weekday alone, so with several time tables their rows come mixed within each
// weekday.
std::string TQHDiasMGR::getConsultaHorarioDiario(int prCodPQua, int prCodQH) {
    std::string sql = std::string("select TQH.BDCODPQUA, TQH.BDCODQH, TQH.BDDIASEMQH, ") + kCaseDiaSemana +
                      " BDDIASEMQHS, TQH.BDTIPODSR, TQH.BDCODQHH, HOR.bddesqhh from KRH_BASE_TQH_DIAS TQH left join "
                      "KRH_BASE_TQH_HORARIO HOR on (HOR.BDCODQHH = TQH.BDCODQHH)";
    std::string w;
    if (prCodQH != 0) w += " where TQH.BDCODQH = " + IntToStr(prCodQH);
    if (prCodPQua > 0) w += (w.empty() ? " where " : " and ") + std::string("TQH.BDCODPQUA = ") + IntToStr(prCodPQua);
    return sql + w + " order by TQH.BDDIASEMQH";
}

namespace {
// Both public queries come from here so that their shared columns stay the same. Unlike
// getConsultaHorarioDiario, both codes are always compared, and a 0 is searched for as a value
// instead of lifting the filter.
std::string ConsultaQH(int prCodPQua, int prCodQH, bool prPonto) {
    // The same join word serves both joined sources. An inner join drops weekdays whose BDCODQHH
    // is null, while a left join keeps them for the time evaluation.
    const std::string j = prPonto ? " left join " : " inner join ";
    // The case expressions test for 1 and send all else to the else branch, so a day off kept by
    // the left join reads 'Fixo' although it has no schedule.
    std::string sql = std::string("select TQH.BDDIASEMQH, TQH.bdtipodsr, ") + kCaseDiaSemana +
                      " BDDIASEMANA, TQH.BDCODQHH, AGR.bddescricao, TQH.bdcodpqua, case when HOR.BDHORFLEXIVEL = 1 "
                      "then 'Flexível' else 'Fixo' end BDHORFLEXIVEL";
    if (prPonto)
        sql += ", case when HOR.BDINTERVARIAVEL = 1 then 'Variável' else 'Fixo' end BDINTERVARIAVEL, HOR.BDDESQHH";
    sql += " from KRH_BASE_TQH_DIAS TQH" + j + "SP_KRHF_AGRUPAR_QH AGR on (AGR.BDCODQHH = TQH.BDCODQHH)" + j +
           "KRH_BASE_TQH_HORARIO HOR on (HOR.BDCODQHH = TQH.BDCODQHH)";
    sql += " where TQH.BDCODPQUA = " + IntToStr(prCodPQua) + " and TQH.BDCODQH = " + IntToStr(prCodQH);
    return sql + " order by TQH.BDDIASEMQH";
}
}  // namespace

std::string TQHDiasMGR::getConsultaQH(int prCodPQua, int prCodQH) { return ConsultaQH(prCodPQua, prCodQH, false); }

std::string TQHDiasMGR::getConsultaQHPonto(int prCodPQua, int prCodQH) { return ConsultaQH(prCodPQua, prCodQH, true); }

void TQHDiasMGR::Select_ConsultaQHPonto(int prCodPQua, int prCodQH) {
    CommandText(getConsultaQHPonto(prCodPQua, prCodQH), 0);
}

// Gives one row for each link, weekday and pair: a link whose table has five weekdays of two pairs
// yields ten rows. The history variant reads the link table itself instead of the view.
// HorariosDoHistorico builds the same columns in the same order, so a column changed here must be
// changed there too.
std::string TQHDiasMGR::GetSQLCalculo(const std::string& prEmp, const std::string& prCol, int prDiaSemana,
                                      bool prHistorico) {
    std::string sql =
        "select VINCDIA.BDCODEMP, VINCDIA.BDCODCOL, VINCDIA.BDDATACOL, VINCDIA.BDCODQH, VINCDIA.BDCODPQUA, "
        "TQH.BDDIASEMQH, TQH.BDTIPODSR, coalesce(TQH.BDCODQHH, -1) BDCODQHH, HORARIO.BDDESQHH, HORAS.BDCODQHHS, "
        "HORAS.BDQHHSENT, HORAS.BDQHHSSAI, HORARIO.BDHORFLEXIVEL, VINCDIA.bdtipoescala, ";
    // With history the rotation code comes from the joined rotation type, so it is null when the
    // link's code has no match there; without history the link's own code is returned.
    sql += prHistorico ? "REV.bdcodrevezamento, " : "VINCDIA.bdcodrevezamento, ";
    sql += "VINCDIA.bddatainicialescala, REV.bdtiporevezamento, REV.bdtrabalha, REV.bdfolga, TQHO.BDFOLGASALTERNADAS, "
           "VINCDIA.BDDTAINICIALFOLGA, TQHO.BDDOMINGOFA, TQHO.BDSEGUNDAFA, TQHO.BDTERCAFA, TQHO.BDQUARTAFA, "
           "TQHO.BDQUINTAFA, TQHO.BDSEXTAFA, TQHO.BDSABADOFA, TQHO.BDALTERAORDEMFOLGA from ";
    sql += prHistorico ? "KRH_EMP_TCOL_VINCDIA" : "VW_KRH_EMP_TCOL_VINCDIA";
    sql += " VINCDIA left join KRH_CAD_TIPOREVEZAMENTO REV on (REV.BDCODREVEZAMENTO = VINCDIA.BDCODREVEZAMENTO) "
           "left join KRH_BASE_TQH TQHO on (TQHO.BDCODPQUA = VINCDIA.BDCODPQUA and TQHO.BDCODQH = VINCDIA.BDCODQH) "
           "left join KRH_BASE_TQH_DIAS TQH on (TQH.BDCODPQUA = VINCDIA.BDCODPQUA and TQH.BDCODQH = VINCDIA.BDCODQH";
    // 0 is Sunday, hence the test for >= 0. The condition belongs to the join and not to a where:
    // a link without a row for that weekday still comes out once, with null weekday columns and
    // BDCODQHH -1.
    if (prDiaSemana >= 0) sql += " and TQH.bdDIASEMQH = " + IntToStr(prDiaSemana);
    sql += ") left join KRH_BASE_TQH_HORARIO HORARIO on (HORARIO.BDCODQHH = TQH.BDCODQHH) left join "
           "KRH_BASE_TQH_HORAS HORAS on (HORAS.BDCODQHH = TQH.BDCODQHH)";
    return sql + FiltrosVinculo(prEmp, prCol);
}

void TQHDiasMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, int prDiaSemana, int prRef) {
    // The month must be set before the statement runs: its text holds no month, so this call is
    // the one place where prRef takes effect.
    SetCompentencia(prRef);
    const std::string sql = GetSQLCalculo(prEmp, prCol, prDiaSemana, false);
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("TQHDiasMGR_Select_Calculo.sql", sql);
    CommandText(sql, 0);
}

namespace {

// The weekday schedule rows of the whole link history, built from three reads: the links with
// their rotation types, the time tables, and the weekdays of every time table with their daily
// schedules and pairs. Read as one statement, the database looks the time table, its weekdays and
// their schedules up again for every link (some fifty page reads an employee) and sends the
// weekday columns once per link. The rows are the statement's, column for column and in its order
// (the links as the database reads them, each link's weekdays and pairs as stored). False when a
// column is not as expected, or when the filters do not apply to the links alone (they name a
// column of the time tables): the statement is run instead.
bool HorariosDoHistorico(TClientDataSet& prDestino, const std::string& prEmp, const std::string& prCol,
                         int prDiaSemana) {
    // One manager for each read, because the three results stay open side by side while the rows
    // are put together.
    TSQLMGRDoPool v, q, d;
    try {
        v->CommandText("select VINCDIA.BDCODEMP, VINCDIA.BDCODCOL, VINCDIA.BDDATACOL, VINCDIA.BDCODQH, "
                       "VINCDIA.BDCODPQUA, VINCDIA.bdtipoescala, REV.bdcodrevezamento, VINCDIA.bddatainicialescala, "
                       "REV.bdtiporevezamento, REV.bdtrabalha, REV.bdfolga, VINCDIA.BDDTAINICIALFOLGA from "
                       "KRH_EMP_TCOL_VINCDIA VINCDIA left join KRH_CAD_TIPOREVEZAMENTO REV on (REV.BDCODREVEZAMENTO = "
                       "VINCDIA.BDCODREVEZAMENTO)" +
                           FiltrosVinculo(prEmp, prCol),
                       0);
    } catch (const EDatabaseError&) {
        // Any database error of this first read ends here, and the caller then runs the full
        // statement. The two reads below are outside the try, so their errors go up to the caller.
        return false;
    }
    q->CommandText("select BDCODPQUA, BDCODQH, BDFOLGASALTERNADAS, BDDOMINGOFA, BDSEGUNDAFA, BDTERCAFA, BDQUARTAFA, "
                   "BDQUINTAFA, BDSEXTAFA, BDSABADOFA, BDALTERAORDEMFOLGA from KRH_BASE_TQH",
                   0);
    // The weekday can be a plain where here, because this read holds no links. Links left without
    // a weekday get their single row in the loop below, as the left join would give them.
    d->CommandText("select TQH.BDCODPQUA, TQH.BDCODQH, TQH.BDDIASEMQH, TQH.BDTIPODSR, coalesce(TQH.BDCODQHH, -1) "
                   "BDCODQHH, HORARIO.BDDESQHH, HORAS.BDCODQHHS, HORAS.BDQHHSENT, HORAS.BDQHHSSAI, "
                   "HORARIO.BDHORFLEXIVEL from KRH_BASE_TQH_DIAS TQH left join KRH_BASE_TQH_HORARIO HORARIO on "
                   "(HORARIO.BDCODQHH = TQH.BDCODQHH) left join KRH_BASE_TQH_HORAS HORAS on (HORAS.BDCODQHH = "
                   "TQH.BDCODQHH)" +
                       (prDiaSemana >= 0 ? " where TQH.bdDIASEMQH = " + IntToStr(prDiaSemana) : std::string()),
                   0);
    TClientDataSet& dv = *v->GetInstanceFactory();
    TClientDataSet& dq = *q->GetInstanceFactory();
    TClientDataSet& dd = *d->GetInstanceFactory();
    // The statement's columns in its order: 0 the link (with its rotation type), 1 the time table,
    // 2 the weekday.
    static const std::pair<int, const char*> kColunas[] = {
        {0, "BDCODEMP"},          {0, "BDCODCOL"},      {0, "BDDATACOL"},          {0, "BDCODQH"},
        {0, "BDCODPQUA"},         {2, "BDDIASEMQH"},    {2, "BDTIPODSR"},          {2, "BDCODQHH"},
        {2, "BDDESQHH"},          {2, "BDCODQHHS"},     {2, "BDQHHSENT"},          {2, "BDQHHSSAI"},
        {2, "BDHORFLEXIVEL"},     {0, "BDTIPOESCALA"},  {0, "BDCODREVEZAMENTO"},   {0, "BDDATAINICIALESCALA"},
        {0, "BDTIPOREVEZAMENTO"}, {0, "BDTRABALHA"},    {0, "BDFOLGA"},            {1, "BDFOLGASALTERNADAS"},
        {0, "BDDTAINICIALFOLGA"}, {1, "BDDOMINGOFA"},   {1, "BDSEGUNDAFA"},        {1, "BDTERCAFA"},
        {1, "BDQUARTAFA"},        {1, "BDQUINTAFA"},    {1, "BDSEXTAFA"},          {1, "BDSABADOFA"},
        {1, "BDALTERAORDEMFOLGA"}};
    // The positions match the first number of each kColunas entry: 0 links, 1 time tables, 2
    // weekdays.
    TClientDataSet* fontes[] = {&dv, &dq, &dd};
    std::vector<TFieldDef> defs;
    std::vector<int> indice;
    // defs and indice grow in step with kColunas, so position c means the same output column in
    // all three. A missing column ends the attempt before prDestino has been touched.
    for (const auto& [f, nome] : kColunas) {
        const int i = fontes[f]->FieldIndex(nome);
        if (i < 0) return false;
        defs.push_back(fontes[f]->FieldDefs()[size_t(i)]);
        indice.push_back(i);
    }
    // The joins' keys: plan and time table, whole numbers.
    auto inteiro = [](TClientDataSet& ds, int c) {
        // FieldIndex gives a negative number for a missing column, which must be caught before
        // Fields is called with it.
        if (c < 0) return false;
        const TFieldType t = ds.Fields(c).DataType();
        return t == ftSmallint || t == ftInteger || t == ftLargeint;
    };
    const int vPqua = dv.FieldIndex("BDCODPQUA"), vQh = dv.FieldIndex("BDCODQH");
    const int qPqua = dq.FieldIndex("BDCODPQUA"), qQh = dq.FieldIndex("BDCODQH");
    const int dPqua = dd.FieldIndex("BDCODPQUA"), dQh = dd.FieldIndex("BDCODQH");
    // coalesce(BDCODQHH, -1): -1 also where a link has no weekday row.
    const int cCodQhh = int(std::find_if(std::begin(kColunas), std::end(kColunas),
                                         [](const auto& c) { return std::string_view(c.second) == "BDCODQHH"; }) -
                            std::begin(kColunas));
    // The keys are read through the integer member of the cells, and -1 is written to BDCODQHH the
    // same way, so other field types are left to the statement.
    if (!inteiro(dv, vPqua) || !inteiro(dv, vQh) || !inteiro(dq, qPqua) || !inteiro(dq, qQh) ||
        !inteiro(dd, dPqua) || !inteiro(dd, dQh) || !inteiro(dd, indice[cCodQhh]))
        return false;
    // Packs plan and time table into one number, the plan in the upper 32 bits: plan 2 and table 5
    // give 2 * 4294967296 + 5 = 8589934597. The casts to uint32_t keep a negative code from
    // spilling into the other half. A null in either part gives no key, just as null never matches
    // in an SQL join.
    auto chave = [](const TFieldValue* c, int p, int h) -> std::optional<uint64_t> {
        if (c[p].Null || c[h].Null) return std::nullopt;
        return (uint64_t(uint32_t(c[p].I)) << 32) | uint32_t(c[h].I);
    };
    std::unordered_map<uint64_t, int> quadros;
    // emplace keeps the first row of a repeated key, so each link takes its flags from at most one
    // time table row.
    for (int r = 0; r < dq.PhysicalRowCount(); ++r)
        if (auto k = chave(dq.RowCells(r), qPqua, qQh)) quadros.emplace(*k, r);
    std::unordered_map<uint64_t, std::vector<int>> dias;   // in the order read
    for (int r = 0; r < dd.PhysicalRowCount(); ++r)
        if (auto k = chave(dd.RowCells(r), dPqua, dQh)) dias[*k].push_back(r);

    // Done after all the checks, so a false return leaves the destination without a structure or
    // rows of this attempt.
    prDestino.SetStructure(defs);
    // One buffer serves all rows. Each cell is assigned again for every row, so nothing of the
    // previous row, such as a -1 set below, is carried over.
    std::vector<TFieldValue> linha(defs.size());
    const TFieldValue nulo;
    for (int r = 0; r < dv.PhysicalRowCount(); ++r) {
        const TFieldValue* cv = dv.RowCells(r);
        const auto k = chave(cv, vPqua, vQh);
        const TFieldValue* cq = nullptr;
        const std::vector<int>* ds = nullptr;
        if (k) {
            if (auto i = quadros.find(*k); i != quadros.end()) cq = dq.RowCells(i->second);
            if (auto i = dias.find(*k); i != dias.end()) ds = &i->second;
        }
        // A link without weekday rows still gives one row, as in a left join. A list found in dias
        // has at least one entry, because lists are created by the push_back that fills them.
        const size_t n = ds ? ds->size() : 1;
        for (size_t j = 0; j < n; ++j) {
            const TFieldValue* cd = ds ? dd.RowCells((*ds)[j]) : nullptr;
            for (size_t c = 0; c < defs.size(); ++c) {
                // cq and cd are null pointers when the link has no match in that source, and their
                // columns then take the null cell.
                const TFieldValue* fonte = kColunas[c].first == 0 ? cv : kColunas[c].first == 1 ? cq : cd;
                linha[c] = fonte ? fonte[indice[c]] : nulo;
            }
            // The weekday read has already turned a null schedule into -1. This covers the links
            // with no weekday row at all, where the statement's coalesce gives -1 as well.
            if (!cd) {
                linha[cCodQhh].Null = false;
                linha[cCodQhh].I = -1;
            }
            prDestino.AddRowCopy(linha.data());
        }
    }
    prDestino.RowsLoaded();
    return true;
}

}  // namespace

// The rows have the same columns whichever way they were read, so callers need not know which one
// ran. In debug mode the full statement is saved even when the three reads replace it.
void TQHDiasMGR::Select_CalculoHN(const std::string& prEmp, const std::string& prCol, int prDiaSemana, int prRef) {
    SetCompentencia(prRef);
    const std::string sql = GetSQLCalculo(prEmp, prCol, prDiaSemana, true);
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("TQHDiasMGR_Select_CalculoHN.sql", sql);
    // Stays false unless the callback reports a complete set of rows, and then the statement is
    // run as usual.
    bool feito = false;
    AbreComLinhas(sql, [&](TClientDataSet& d) { feito = HorariosDoHistorico(d, prEmp, prCol, prDiaSemana); });
    if (!feito) CommandText(sql, 0);
}

namespace {
// The pair number sits in the join and the callers' extra condition asks for a non-null pair.
// Together they drop weekdays that lack the pair, days off among them, before "first 1" keeps a
// single row.
std::string SQLHoraDoPar(const std::string& prEmp, const std::string& prCol, int prPar) {
    return "select first 1 VINCDIA.BDCODEMP, VINCDIA.BDCODCOL, VINCDIA.BDDATACOL, VINCDIA.BDCODQH, VINCDIA.BDCODPQUA, "
           "TQH.BDDIASEMQH, TQH.BDTIPODSR, coalesce(TQH.BDCODQHH, -1) BDCODQHH, HORAS.BDCODQHHS, HORAS.BDQHHSENT, "
           "HORAS.BDQHHSSAI from VW_KRH_EMP_TCOL_VINCDIA VINCDIA join KRH_BASE_TQH_DIAS TQH on (TQH.BDCODPQUA = "
           "VINCDIA.BDCODPQUA and TQH.BDCODQH = VINCDIA.BDCODQH) left join KRH_BASE_TQH_HORAS HORAS on "
           "(HORAS.BDCODQHH = TQH.BDCODQHH and HORAS.BDCODQHHS = " +
           IntToStr(prPar) + ")" + FiltrosVinculo(prEmp, prCol, "HORAS.BDCODQHHS is not null");
}
}  // namespace

void TQHDiasMGR::Select_HoraEntrada(const std::string& prEmp, const std::string& prCol, int prRef) {
    SetCompentencia(prRef);
    CommandText(SQLHoraDoPar(prEmp, prCol, 1), 0);
}

// Differs from Select_HoraEntrada in the pair number alone. The row carries both BDQHHSENT and
// BDQHHSSAI of pair 2, and the caller picks the column.
void TQHDiasMGR::Select_HoraSaida(const std::string& prEmp, const std::string& prCol, int prRef) {
    SetCompentencia(prRef);
    CommandText(SQLHoraDoPar(prEmp, prCol, 2), 0);
}

// A day off is a weekday row whose BDCODQHH is null, so that column is null in every row returned.
// A link qualifies if it starts between the two dates, both included, or if the view also holds
// it; the exists test compares company, employee and start date.
std::string TQHDiasMGR::GetSQLCalculoFolgas(const std::string& prEmp, const std::string& prCol,
                                            const std::string& prDataIni, const std::string& prDataFim) {
    std::string sql =
        "select VINCDIA.BDCODEMP, VINCDIA.BDCODCOL, VINCDIA.BDDATACOL, VINCDIA.BDCODQH, VINCDIA.BDCODPQUA, "
        "TQH.bdDIASEMQH, TQH.bdtipodsr, TQH.bdCODQHH, VINCDIA.bdtipoescala, VINCDIA.bdcodrevezamento, "
        "VINCDIA.bddatainicialescala from KRH_EMP_TCOL_VINCDIA VINCDIA join KRH_BASE_TQH_DIAS TQH on (TQH.BDCODPQUA = "
        "VINCDIA.BDCODPQUA and TQH.BDCODQH = VINCDIA.BDCODQH) where (TQH.bdCODQHH is null) and ((VINCDIA.BDDATACOL "
        "between " +
        QuotedStr(prDataIni) + " and " + QuotedStr(prDataFim) +
        ") or exists (select 1 from VW_KRH_EMP_TCOL_VINCDIA V where V.BDCODEMP = VINCDIA.BDCODEMP and V.BDCODCOL = "
        "VINCDIA.BDCODCOL and V.BDDATACOL = VINCDIA.BDDATACOL))";
    // The where clause is already open, so the filters are added with " and " here and
    // FiltrosVinculo, which would start a second where, can't be used.
    if (!Trim(prEmp).empty())
        sql += " and (" + AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "VINCDIA.BDCODEMP") + ") ";
    if (UpperCase(prCol).find("TEMP_FILTRO_COLCON_REL") != std::string::npos)
        sql += " and (VINCDIA." + prCol + ") ";
    else if (!Trim(prCol).empty())
        sql += " and (" + QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "VINCDIA.BDCODCOL") + ") ";
    return sql;
}

void TQHDiasMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, const std::string& prDataIni,
                                const std::string& prDataFim) {
    // The dates come as month/day/year texts; the competence is the year and month of the last.
    const std::string fim = Trim(prDataFim);
    // Month 03 and year 2024 at their fixed places give 2024 * 100 + 3 = 202403. A text shorter
    // than ten characters leaves the competence as it was.
    if (fim.size() >= 10) SetCompentencia(std::atoi(fim.substr(6, 4).c_str()) * 100 + std::atoi(fim.substr(0, 2).c_str()));
    CommandText(GetSQLCalculoFolgas(prEmp, prCol, prDataIni, prDataFim), 0);
}

// Prepares the rows that GetHorasNoturnas walks through. The inner joins require a termination,
// company data and a weekday row, so an employee lacking one of them gives an empty result. Pairs
// and the union's night window are left joined and may be null.
void TQHDiasMGR::Select_ReciboRescisao(const std::string& prEmp, const std::string& prCol, int prDiaSemana,
                                       int prRef) {
    SetCompentencia(prRef);
    std::string sql =
        "select VINCDIA.BDCODEMP, VINCDIA.BDCODCOL, VINCDIA.BDDATACOL, VINCDIA.BDCODQH, VINCDIA.BDCODPQUA, "
        "TQH.bdDIASEMQH, TQH.bdtipodsr, COALESCE(TQH.bdCODQHH, -1) bdCODQHH, HORAS.BDCODQHHS, HORAS.BDQHHSENT, "
        "HORAS.BDQHHSSAI, RESC.BDDATARESCISAO, EMPREF.BDFECHAMESEMP, SIND.BDINIHORANOTST, SIND.BDFIMHORANOTST, "
        "COL.BDDATAADMCOL, VINCDIA.bdtipoescala, VINCDIA.bdcodrevezamento, VINCDIA.bddatainicialescala from "
        "VW_KRH_EMP_TCOL_VINCDIA VINCDIA join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = VINCDIA.BDCODEMP and "
        "COL.BDCODCOL = VINCDIA.BDCODCOL) join KRH_BASE_TQH_DIAS TQH on (TQH.BDCODPQUA = VINCDIA.BDCODPQUA and "
        "TQH.BDCODQH = VINCDIA.BDCODQH";
    if (prDiaSemana >= 0) sql += " and TQH.bdDIASEMQH = " + IntToStr(prDiaSemana);
    sql += ") join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = VINCDIA.BDCODEMP and RESC.BDCODCOL = VINCDIA.BDCODCOL) "
           "join VW_KRHF_BASE_TEMPCALC EMPREF on (EMPREF.BDCODEMP = VINCDIA.BDCODEMP) left join KRH_BASE_TQH_HORAS "
           "HORAS on (HORAS.BDCODQHH = TQH.BDCODQHH) left join VW_KRH_EMP_TCOL_VINC VSIND on (VSIND.BDCODEMP = "
           "VINCDIA.BDCODEMP and VSIND.BDCODCOL = VINCDIA.BDCODCOL) left join VW_KRH_BASE_TSINDTREF SIND on "
           "(SIND.BDCODSINTRAB = VSIND.BDCODSINTRAB)";
    CommandText(sql + FiltrosVinculo(prEmp, prCol), 0);
    SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL;BDDATACOL");
}

// Gives one row for each weekday and pair, with the pairs in order inside the day. A day off stays
// as a single row with null times. The coalesces spare the reader a null in BDTIPODSR,
// BDFOLGASALTERNADAS and BDALTERAORDEMFOLGA; the other flags can still be null.
std::string TQHDiasMGR::GetSQLHorariosDiariosQuadro_Novo(int prCodPQua, int prCodQH) {
    return "select TQH.BDCODPQUA, TQH.BDCODQH, TQH.BDDIASEMQH, TQH.BDCODQHH, QHHOR.BDDESQHH, QHHORAS.BDQHHSENT, "
           "QHHORAS.BDQHHSSAI, Coalesce(TQH.BDTIPODSR, 0) BDTIPODSR, QHHORAS.BDINTERVALO, QHHORAS.BDHORAFLEX, "
           "QH.BDDESCESOCIAL, QHHOR.BDHORFLEXIVEL, QHHORAS.BDCODQHHS, QH.BDQUADROFLEXIVEL, QH.BDDOMINGOFA, "
           "QH.BDSEGUNDAFA, QH.BDTERCAFA, QH.BDQUARTAFA, QH.BDQUINTAFA, QH.BDSEXTAFA, QH.BDSABADOFA, "
           "coalesce(QH.BDFOLGASALTERNADAS, 'FALSE') BDFOLGASALTERNADAS, coalesce(QH.BDALTERAORDEMFOLGA, 0) "
           "BDALTERAORDEMFOLGA from KRH_BASE_TQH_DIAS TQH left join KRH_BASE_TQH_HORARIO QHHOR on (QHHOR.BDCODQHH = "
           "TQH.BDCODQHH) left join KRH_BASE_TQH_HORAS QHHORAS on (QHHORAS.BDCODQHH = TQH.BDCODQHH) left join "
           "KRH_BASE_TQH QH on (QH.BDCODPQUA = TQH.BDCODPQUA and QH.BDCODQH = TQH.BDCODQH) where TQH.BDCODPQUA = " +
           IntToStr(prCodPQua) + " and TQH.BDCODQH = " + IntToStr(prCodQH) +
           " order by TQH.BDDIASEMQH, QHHORAS.BDCODQHHS";
}

void TQHDiasMGR::SelectHorariosDiariosQuadro_Novo(int prCodPQua, int prCodQH) {
    const std::string sql = GetSQLHorariosDiariosQuadro_Novo(prCodPQua, prCodQH);
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("SelectHorariosDiariosQuadro_Novo.sql", sql);
    CommandText(sql, 0);
}

// Both null and 0 in BDCODQHH count as no schedule and are left out. The links serve to choose the
// time tables, and no employee column is returned, so two employees on the same table give its
// Saturday twice.
void TQHDiasMGR::Select_LancaRescisao(const std::string& prEmp, const std::string& prCol, int prRef) {
    SetCompentencia(prRef);
    CommandText("select QHDIAS.BDCODQH, QHDIAS.BDDIASEMQH, QHDIAS.bdtipodsr, QHDIAS.BDCODQHH, QHDIAS.BDCODPQUA from "
                "KRH_BASE_TQH_DIAS QHDIAS join VW_KRH_EMP_TCOL_VINCDIA VINCDIA on (VINCDIA.BDCODPQUA = "
                "QHDIAS.BDCODPQUA and VINCDIA.BDCODQH = QHDIAS.BDCODQH)" +
                    FiltrosVinculo(prEmp, prCol,
                                   "QHDIAS.BDDIASEMQH = 6 and QHDIAS.BDCODQHH is not null and QHDIAS.BDCODQHH <> 0"),
                0);
}

}  // namespace ondrel

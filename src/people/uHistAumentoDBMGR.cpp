/*
 * Writes raises of the base salary in bulk and builds the queries that read them back. A writing
 * run goes from CreateMgr, which makes the deletion list, through PrepareGravacao and one
 * PostHistoricoAumento per raise to CommitHistoricoAumento or RollBackHistoricoAumento. For
 * reading, a GetSQL method composes the text and its Select or Search partner runs it. Optional
 * filters are gathered by Junta, where an empty text means no condition. Months are numbers such
 * as 202403, and 0 means no month limit in the calculation searches.
 */
#include "people/uHistAumentoDBMGR.h"

#include <vector>

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "people/uDatasSQL_RH.h"
#include "people/uFiltroConsulta_RH.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

using datas_sql::ChecaData;
using datas_sql::DataSQL;
using datas_sql::UltDiaSQL;

namespace {

// Blanks count as empty, so a filter made of spaces is dropped instead of leaving a hole in the
// SQL.
bool VazioAumento(const std::string& s) { return Trim(s).empty(); }

// Joins only the filled parts: "a", "" and "b" with " and " give "a and b". When all are empty the
// result is empty too, which callers use to decide whether a "where" is needed.
std::string Junta(const std::vector<std::string>& prPartes, const std::string& prSeparador) {
    std::string s;
    for (const auto& p : prPartes) {
        if (p.empty()) continue;
        if (!s.empty()) s += prSeparador;
        s += p;
    }
    return s;
}

// A caller's date text quoted for a procedure's date argument; an empty one leaves it free.
std::string DataArgumento(const std::string& prData) {
    // The word null goes unquoted, so the procedure receives an SQL null and not a text.
    return VazioAumento(prData) ? std::string("null") : QuotedStr(ChecaData(prData));
}

// The result of the consultation grid and of the partner export.
const std::vector<filtro_consulta::TColuna>& ColunasConsulta() {
    // The third value marks names that would be ambiguous in the joined query; a typed filter on
    // BDCODEMP is therefore written as HAUM.BDCODEMP. BDEXCLUIR is a constant in the select with
    // no source column, so it is closed to typed filters. A column added to the grid needs an
    // entry here before it can be filtered or ordered.
    static const std::vector<filtro_consulta::TColuna> c = {
        {"BDCODEMP", "HAUM.BDCODEMP", true},         {"BDCODCOL", "HAUM.BDCODCOL", true},
        {"BDDATAHAUM", "HAUM.BDDATAHAUM"},           {"BDCODHAUM", "HAUM.BDCODHAUM"},
        {"BDCODMAS", "HAUM.BDCODMAS", true},         {"BDSALBASEHAUM", "HAUM.BDSALBASEHAUM"},
        {"BDSALBASEANTHAUM", "HAUM.BDSALBASEANTHAUM"}, {"BDNOMEMP", "HAUM.BDNOMEMP"},
        {"BDNOMCOL", "HAUM.BDNOMCOL"},               {"BDDESCMAS", "MAUM.BDDESCMAS"},
        {"BDDATAEFEITOHAUM", "HAUM.BDDATAEFEITOHAUM"}, {"BDCONVCOLETIVA", "HAUM.BDCONVCOLETIVA"},
        {"BDCODACCONV", "HAUM.BDCODACCONV", true},   {"BDDSC", "CONV.BDDSC"},
        {"BDDTEFACCONV", "CONV.BDDTEFACCONV"},       {"BDTPACCONV", "TPCONV.BDTPACCONV"},
        {"BDDESCTPACCONV", "TPCONV.BDDESCTPACCONV"}, {"BDEXCLUIR", "", false, false},
        {"BDCPFCOL", "DOC.BDCPFCOL"},
    };
    return c;
}

// These must follow the aliases used in GetSQLConsulta, including "Filtro", which is passed to the
// employee situation join. An order item with another alias is refused.
const std::vector<std::string> kApelidosConsulta = {"HAUM", "MAUM", "USU", "CONV", "TPCONV", "DOC", "Filtro"};

}  // namespace

// ------------------------------------------------------------------ life and bulk writing

THistAumentoMGR* THistAumentoMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao) {
    THistAumentoMGR* mgr = TMgrFamiliaRH::CreateMgr(prOwner, prCad, prIntegracao);
    mgr->FListaExclusao = std::make_unique<TStringList>();
    return mgr;
}

// The list is released here, not just emptied. After this, committing still works, but with a null
// list it writes the posted rows alone; a caller that needs deletions must have a list again.
bool THistAumentoMGR::Inicializa() {
    THistAumento::Inicializa();
    FListaExclusao.reset();
    return true;
}

// Asks for rows without a company, while PostHistoricoAumento gives each row one. The aim is an
// opened set with every column of the table and no rows, ready for Append.
void THistAumentoMGR::PrepareGravacao() { CommandText("select * from KRH_EMP_THIST_AUM where BDCODEMP is null", 0); }

// Fills one new raise and leaves it open for editing. The row is posted by the next call or at the
// commit, and CommitGravacaoHistorico acts only while the manager is editing, so posting the last
// row here would make the commit do nothing.
void THistAumentoMGR::PostHistoricoAumento(int prEmpresa, int prColaborador, int prCodMAS, const std::string& prData,
                                           const std::string& prDataEfeito, Currency prSalBaseAnt,
                                           Currency prSalBaseNovo, int prCodConvencao, bool prConvencaoColetiva,
                                           bool prNaoMexerCalcDia) {
    // Both dates are read before the manager is touched, so an exception on a bad date leaves no
    // half-filled row behind. An empty effect date becomes the zero date, which is tested further
    // down.
    const TDateTime data = datas_sql::LeDataBR(prData);
    const TDateTime efeito = VazioAumento(prDataEfeito) ? TDateTime() : datas_sql::LeDataBR(prDataEfeito);
    // Closes the raise left open by the previous call; the first call of a run finds nothing to
    // post.
    if (Editando()) Post();
    Append();
    SetCODEMP(prEmpresa);
    SetCODCOL(prColaborador);
    // A reason of 0 means none and the column is left unset, rather than pointing at a reason 0.
    // The agreement code and the effect date are treated alike.
    if (prCodMAS != 0) SetCODMAS(prCodMAS);
    SetDATAHAUM(data);
    SetCODHAUM(0);
    SetSALBASEANTHAUM(prSalBaseAnt.ToDouble());
    SetSALBASEHAUM(prSalBaseNovo.ToDouble());
    if (efeito.Val != 0) SetDATAEFEITOHAUM(efeito);
    if (prCodConvencao > 0) SetCODACCONV(prCodConvencao);
    SetCONVCOLETIVA(prConvencaoColetiva);
    SetNAOMEXEDIA(prNaoMexerCalcDia ? 1 : 0);
}

// Runs the statements without committing and without emptying the list, so a later
// CommitHistoricoAumento would run them again.
void THistAumentoMGR::ExcluiDadosLista() { ExecutaListaExclusao(*this, FListaExclusao.get()); }

void THistAumentoMGR::CommitHistoricoAumento() { CommitGravacaoHistorico(*this, FListaExclusao.get()); }

// Has an effect only while a row is open, and leaves the deletion list as it is; statements still
// in it go with the next commit.
void THistAumentoMGR::RollBackHistoricoAumento() {
    if (Editando()) RollBack();
}

// The date is the raise date, not the effect date. All raises of the employee on that day match,
// whatever their BDCODHAUM.
std::string THistAumentoMGR::GetSQLDeleteHistoricoAumento(int prEmpresa, int prColaborador, const std::string& prData) {
    return "delete from KRH_EMP_THIST_AUM where BDCODEMP = " + IntToStr(prEmpresa) + " and BDCODCOL = " +
           IntToStr(prColaborador) + " and BDDATAHAUM = " + QuotedStr(ChecaData(prData));
}

void THistAumentoMGR::DeleteHistoricoAumento(int prEmpresa, int prColaborador, const std::string& prData) {
    // The second argument is 1 for this delete, where the selects of this class pass 0.
    CommandText(GetSQLDeleteHistoricoAumento(prEmpresa, prColaborador, prData), 1);
}

// ------------------------------------------------------------------ calculation and averages

std::string THistAumentoMGR::GetSQLCalculo(const std::string& prEmp, const std::string& prCol, int prRefInicial) {
    // prEmp and prCol are ready conditions, such as "BDCODEMP = 1", and not codes; they are pasted
    // as they come. They land in the inner select, which reads a single table, so plain column
    // names are enough there. Month 202403 adds a limit on the raise date at the last day of March
    // 2024.
    std::string cond = Junta({VazioAumento(prEmp) ? "" : prEmp, VazioAumento(prCol) ? "" : prCol,
                              prRefInicial != 0 ? "BDDATAHAUM <= " + UltDiaSQL(prRefInicial) + " " : ""},
                             " and ");
    if (!cond.empty()) cond = " where " + cond;
    // The inner select finds the latest raise date of each employee, and the join back to the
    // table fetches the reason and salaries of that date. An employee with two raises on that same
    // day comes back twice.
    return "select HAUM.BDCODEMP, HAUM.BDCODCOL, HAUM.BDDATAHAUM, HAUM2.BDCODMAS, HAUM2.BDSALBASEHAUM, "
           "HAUM2.BDSALBASEANTHAUM, HAUM2.BDTIPOREGHAUM from ( select BDCODEMP, BDCODCOL, MAX(BDDATAHAUM) BDDATAHAUM "
           "from KRH_EMP_THIST_AUM " +
           cond + " " + "group by BDCODEMP, BDCODCOL " + ") HAUM " +
           "join KRH_EMP_THIST_AUM HAUM2 on (HAUM2.BDCODEMP = HAUM.BDCODEMP and HAUM2.BDCODCOL = HAUM.BDCODCOL and "
           "HAUM2.BDDATAHAUM = HAUM.BDDATAHAUM) ";
}

void THistAumentoMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRefInicial) {
    CommandText(GetSQLCalculo(prEmp, prCol, prRefInicial), 0);
}

namespace {

// The company, employee and month conditions of the two searches, " where " first.
std::string CondicaoBusca(int prEmp, int prCol, int prRefInicial, const std::string& prColunaData,
                          const std::string& prAposData) {
    // The company and employee here are codes, with 0 meaning any. prAposData is part of the
    // month's condition, so it enters the text only when a month is given.
    std::string cond = Junta({prEmp != 0 ? " BDCODEMP = " + IntToStr(prEmp) : "",
                              prCol != 0 ? " BDCODCOL = " + IntToStr(prCol) : "",
                              prRefInicial != 0 ? " " + prColunaData + " <= " + UltDiaSQL(prRefInicial) + prAposData : ""},
                             " and ");
    return cond.empty() ? cond : " where " + cond;
}

}  // namespace

std::string THistAumentoMGR::GetSQLAumentoSalarial(int prEmp, int prCol, int prRefInicial, TDateTime prDataPagamento) {
    // The month limits the effect date, but the payment limits the raise date. A raise effective
    // on 1 January and recorded on 10 April is thus not seen by a payment of 5 April, even though
    // it was already in effect by date.
    const std::string pagamento =
        prDataPagamento.Val != 0 ? " and BDDATAHAUM <= " + DataSQL(prDataPagamento) + " " : std::string();
    // The inner select takes the newest raise by raise date, then by effect date. The join brings
    // all raises of the employee with that same effect date, and the outer order keeps the highest
    // salary among them. Because of "first 1" the result is one row at most, so the search suits
    // one employee at a time.
    return "select first 1 HAUM.BDCODEMP, HAUM.BDCODCOL, HAUM.BDDATAEFEITOHAUM, HAUM2.BDCODMAS, HAUM2.BDSALBASEHAUM, "
           "HAUM2.BDSALBASEANTHAUM, HAUM2.BDTIPOREGHAUM from ( select first 1 BDCODEMP, BDCODCOL, BDDATAEFEITOHAUM, "
           "BDDATAHAUM from KRH_EMP_THIST_AUM " +
           CondicaoBusca(prEmp, prCol, prRefInicial, "BDDATAEFEITOHAUM", pagamento) + " " +
           "       order by BDDATAHAUM desc, BDDATAEFEITOHAUM desc " + ") HAUM " +
           "join KRH_EMP_THIST_AUM HAUM2 on (HAUM2.BDCODEMP = HAUM.BDCODEMP and HAUM2.BDCODCOL = HAUM.BDCODCOL and "
           "HAUM2.BDDATAEFEITOHAUM = HAUM.BDDATAEFEITOHAUM) " +
           "order by HAUM2.BDSALBASEHAUM desc ";
}

// On true the manager stands on the row found and its fields can be read at once; false means that
// no raise fits the limits.
bool THistAumentoMGR::Search_AumentoSalarial(int prEmp, int prCol, int prRefInicial, TDateTime prDataPagamento) {
    CommandText(GetSQLAumentoSalarial(prEmp, prCol, prRefInicial, prDataPagamento), 0);
    return !IsEmpty();
}

// Takes the salary from two sources, the raise history and the values by date, and keeps one row.
// With month 0 neither half is limited by month.
std::string THistAumentoMGR::GetSQLAumSalarialRelMedias(int prEmp, int prCol, int prRefInicial) {
    // The values by date give the salary row in force on the month's last day, one per employee.
    const std::string salario = CondicaoBusca(prEmp, prCol, 0, "BDDATACOL", "");
    // In the history half the latest effect date is found first and the highest salary on it is
    // taken. The outer order then puts the later date first and, on equal dates, the higher
    // salary: 2000 from 1 March in the history loses to 2100 from 15 March in the values by date.
    // An effect date before the admission is shown as the admission date, so 1 January becomes 15
    // January for someone admitted on the 15th.
    return " select first 1 AUMCALC.BDCODEMP, AUMCALC.BDCODCOL,  iif(AUMCALC.BDDATAEFEITO < C.BDDATAADMCOL, "
           "C.BDDATAADMCOL, AUMCALC.BDDATAEFEITO) BDDATAEFEITO, AUMCALC.BDSALBASEHAUM  from (select first 1 "
           "HAUM.BDCODEMP, HAUM.BDCODCOL, HAUM.BDDATAEFEITOHAUM BDDATAEFEITO, max(HAUM2.BDSALBASEHAUM) BDSALBASEHAUM  "
           "from (select BDCODEMP, BDCODCOL, max(BDDATAEFEITOHAUM) BDDATAEFEITOHAUM  from KRH_EMP_THIST_AUM " +
           CondicaoBusca(prEmp, prCol, prRefInicial, "BDDATAEFEITOHAUM", "") +
           " group by BDCODEMP, BDCODCOL) HAUM " +
           " join KRH_EMP_THIST_AUM HAUM2 on (HAUM2.BDCODEMP = HAUM.BDCODEMP and HAUM2.BDCODCOL = HAUM.BDCODCOL and "
           "HAUM2.BDDATAEFEITOHAUM = HAUM.BDDATAEFEITOHAUM) " +
           " group by HAUM.BDCODEMP, HAUM.BDCODCOL, BDDATAEFEITO " + " union all " +
           " select first 1 CALC.BDCODEMP, CALC.BDCODCOL, CALC.BDDATACOL BDDATAEFEITO, CALC.BDSALBASECOL BDSALBASEHAUM "
           " from KRH_EMP_TCOLCON_CALCDIA CALC " +
           (salario.empty() ? " where " : salario + " and ") +
           TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("CALC", "CALC.BDCODEMP", "CALC.BDCODCOL",
                                                         prRefInicial != 0 ? UltDiaSQL(prRefInicial) : "") +
           ") AUMCALC " +
           " join KRH_EMP_TCOLCON C on (C.BDCODEMP = AUMCALC.BDCODEMP and C.BDCODCOL = AUMCALC.BDCODCOL) " +
           " order by AUMCALC.BDCODEMP, AUMCALC.BDCODCOL, BDDATAEFEITO desc, AUMCALC.BDSALBASEHAUM desc ";
}

bool THistAumentoMGR::Search_AumSalarialRelMedias(int prEmp, int prCol, int prRefInicial) {
    CommandText(GetSQLAumSalarialRelMedias(prEmp, prCol, prRefInicial), 0);
    return !IsEmpty();
}

// ------------------------------------------------------------------ consultations

std::string THistAumentoMGR::GetSQLConsultaDetalhe(int prEmp, int prCol, int prCodAcconv,
                                                   const std::string& prDataEfeito) {
    // Reads the history table itself for one exact effect date, unlike GetSQLConsulta_Detalhe,
    // which asks a stored procedure. The highest BDCODHAUM comes first.
    std::string sql =
        "SELECT HAUM.BDCODEMP,        HAUM.BDCODCOL,        HAUM.BDDATAHAUM,        HAUM.BDDATAEFEITOHAUM,        "
        "HAUM.BDSALBASEANTHAUM,        HAUM.BDSALBASEHAUM   FROM KRH_EMP_THIST_AUM HAUM " +
        std::string(" WHERE HAUM.BDCODEMP = ") + IntToStr(prEmp) + "   AND HAUM.BDCODCOL = " + IntToStr(prCol) +
        "   AND HAUM.BDDATAEFEITOHAUM = " + QuotedStr(ChecaData(prDataEfeito));
    // An agreement code of 0 or less does not restrict the result.
    if (prCodAcconv > 0) sql += " AND HAUM.BDCODACCONV = " + IntToStr(prCodAcconv);
    sql += " ORDER BY HAUM.BDCODHAUM DESC";
    return sql;
}

void THistAumentoMGR::SelectConsultaDetalhe(int prEmp, int prCol, int prCodAcconv, const std::string& prDataEfeito) {
    CommandText(GetSQLConsultaDetalhe(prEmp, prCol, prCodAcconv, prDataEfeito), 0);
}

std::string THistAumentoMGR::GetSQLConsulta_Detalhe(const std::string& prEmpresa, const std::string& prColaborador,
                                                    int prCodACCONV, int prCodMAS, int prDetalhe) {
    // Company and employee are passed as quoted text arguments, so the procedure receives their
    // content as values and not as SQL conditions. That is why they need no alias handling here.
    return "SELECT BDDATAEFEITOHAUM, BDSALBASEANTHAUM, BDSALBASEHAUM FROM SP_KRHF_CONS_AUMSAL(" + QuotedStr(prEmpresa) +
           ", " + QuotedStr(prColaborador) + ", " + IntToStr(prCodACCONV) + ", " + IntToStr(prCodMAS) + ", " +
           IntToStr(prDetalhe) + ")";
}

void THistAumentoMGR::Select_Consulta_Detalhe(const std::string& prEmpresa, const std::string& prColaborador,
                                              int prCodACCONV, int prCodMAS, int prDetalhe) {
    CommandText(GetSQLConsulta_Detalhe(prEmpresa, prColaborador, prCodACCONV, prCodMAS, prDetalhe), 0);
}

std::string THistAumentoMGR::GetSQLConsulta_Novo(const std::string& prEmpresa, const std::string& prColaborador,
                                                 int prCodACCONV, int prDetalhe) {
    // Calls the same procedure as GetSQLConsulta_Detalhe, with the reason fixed at 0 and all its
    // columns returned.
    return "SELECT * FROM SP_KRHF_CONS_AUMSAL(" + QuotedStr(prEmpresa) + ", " + QuotedStr(prColaborador) + ", " +
           IntToStr(prCodACCONV) + ", 0, " + IntToStr(prDetalhe) + ")";
}

void THistAumentoMGR::Select_Consulta_Novo(const std::string& prEmpresa, const std::string& prColaborador,
                                           int prCodACCONV, int prDetalhe) {
    CommandText(GetSQLConsulta_Novo(prEmpresa, prColaborador, prCodACCONV, prDetalhe), 0);
}

std::string THistAumentoMGR::GetSQLProcessoAumento(const std::string& prEmpresa, const std::string& prColaborador,
                                                   const std::string& prDataHAum, const std::string& prDataEfeito) {
    // All four filters are arguments of the procedure. A blank date is sent as null, while a blank
    // company or employee is sent as an empty text.
    return "select h.BDCODEMP, h.BDCODCOL, h.BDDATAHAUM, h.bddataefeitohaum, H.BDSALBASEAUMSAUM, h.BDCODMAS, "
           "h.BDDESCMAS, H.BDSALBASEDESCAUM from SP_KRHF_PROCESSO_AUMENTO(" +
           QuotedStr(prEmpresa) + ", " + QuotedStr(prColaborador) + ", " + DataArgumento(prDataHAum) + " , " +
           DataArgumento(prDataEfeito) + ") h";
}

void THistAumentoMGR::Select_ProcessoAumento(const std::string& prEmpresa, const std::string& prColaborador,
                                             const std::string& prDataHAum, const std::string& prDataEfeito) {
    CommandText(GetSQLProcessoAumento(prEmpresa, prColaborador, prDataHAum, prDataEfeito), 0);
}

std::string THistAumentoMGR::GetSQLProcessoAumentoPosteriores(const std::string& prEmpresa,
                                                              const std::string& prColaborador,
                                                              const std::string& prDataHaum,
                                                              const std::string& prDataEfeito) {
    // The employee filter comes in three forms. The bare table name TEMP_FILTRO_COLCON_REL turns
    // into a join further down; a longer text that mentions the table is pasted unchanged; any
    // other text has its BDCODCOL moved onto the alias h. The dates select raises recorded up to
    // one day that take effect after another: with 10 March and 1 March, a raise of 5 March
    // effective on 1 April is listed, and one effective on 1 March is not.
    const bool temporaria = SameText(Trim(prColaborador), "TEMP_FILTRO_COLCON_REL");
    // The filters name the plain columns; the history, the reasons and the user's companies all
    // carry BDCODEMP, so they are rewritten onto the history's alias.
    std::string cond = Junta(
        {VazioAumento(prEmpresa) ? "" : AnsiReplaceStrEmpresa(prEmpresa, "BDCODEMP", "h.BDCODEMP"),
         VazioAumento(prColaborador) || temporaria
             ? ""
             : (AnsiContainsText(prColaborador, "TEMP_FILTRO_COLCON_REL")
                    ? prColaborador
                    : QualificaCampoExterno(prColaborador, "BDCODCOL", "h.BDCODCOL")),
         VazioAumento(prDataHaum) ? "" : "BDDATAHAUM <= " + QuotedStr(ChecaData(prDataHaum)),
         VazioAumento(prDataEfeito) ? "" : "BDDATAEFEITOHAUM > " + QuotedStr(ChecaData(prDataEfeito))},
        " and ");
    // Without this stop an empty filter would list the raises of every employee. The temporary
    // table counts as a filter, since its join already limits the employees.
    if (cond.empty() && !temporaria)
        throw Exception("Informe a empresa, o colaborador ou uma data para consultar os aumentos posteriores.");
    std::string sql = "select h.BDCODEMP, h.BDCODCOL, h.BDDATAHAUM, h.bddataefeitohaum, h.BDSALBASEHAUM, "
                      "h.BDSALBASEANTHAUM, h.BDCODMAS, m.BDDESCMAS from KRH_EMP_THIST_AUM h ";
    if (temporaria)
        sql += " join TEMP_FILTRO_COLCON_REL FCOL on FCOL.BDCODEMP = H.BDCODEMP and FCOL.BDCODCOL = H.BDCODCOL ";
    sql += "left outer join KRH_BASE_TMOTAUMSAL m on m.BDCODMAS = h.BDCODMAS ";
    // The inner join limits the result to the companies in the user's view.
    sql += "inner join VW_EMPRESAS_USU usu on usu.BDCODEMP = h.BDCODEMP ";
    // "1 = 1" stands in when the temporary table is the sole filter, so that the "and" after it
    // still has a left side. The subselect keeps, among raises of an employee with the same effect
    // date, the BDCODHAUM of the one with the highest salary.
    sql += " where " + (cond.empty() ? std::string("1 = 1") : cond) +
           " and H.BDCODHAUM = (select first 1 BDCODHAUM from KRH_EMP_THIST_AUM " +
           " where BDCODEMP = H.BDCODEMP and BDCODCOL = H.BDCODCOL and " + " bddataefeitohaum = h.bddataefeitohaum " +
           " order by BDSALBASEHAUM desc) ";
    sql += "order by h.BDCODEMP, h.BDCODCOL, h.BDDATAHAUM, h.bddataefeitohaum, h.BDCODHAUM DESC ";
    return sql;
}

void THistAumentoMGR::Select_ProcessoAumentoPosteriores(const std::string& prEmpresa, const std::string& prColaborador,
                                                        const std::string& prDataHaum,
                                                        const std::string& prDataEfeito) {
    const std::string sql = GetSQLProcessoAumentoPosteriores(prEmpresa, prColaborador, prDataHaum, prDataEfeito);
    // Saved before running, so the text remains for inspection if the command fails.
    SalvaTextoArquivoProjeto("Select_ProcessoAumentoPosteriores.sql", sql);
    CommandText(sql, 0);
}

// Serves both the grid and the partner export, chosen by prIntegracoes. The conditions are
// collected first, because the joins must stand before the "where" in the final text. In the
// export the order is fixed to company, employee and raise date, and prOrderByField is neither
// used nor checked.
std::string THistAumentoMGR::GetSQLConsulta(int prEmpresa, int prColaborador, int prRef,
                                            const std::string& prOrderByField, const std::string& prFiltroDigitou,
                                            const std::string& prFiltraFieldName, bool prOrderByAcendente,
                                            bool prFiltraPeloMeio, const std::string& prStrColaborador,
                                            TSituacaoFuncionario prSitCol, bool prExportacaoInicial,
                                            bool prIntegracoes) {
    // 1. Company, employee, multi-selection.
    std::string cond = Junta(
        {prEmpresa != 0 ? "HAUM.BDCODEMP = " + IntToStr(prEmpresa) : "",
         prColaborador != 0 ? "HAUM.BDCODCOL = " + IntToStr(prColaborador) : "",
         VazioAumento(prStrColaborador)
             ? ""
             : (AnsiContainsText(prStrColaborador, "TEMP_FILTRO_COLCON_REL")
                    ? prStrColaborador
                    : QualificaCampoExterno(prStrColaborador, "BDCODCOL", "HAUM.BDCODCOL"))},
        " and ");
    // From here on, each further condition looks at whether cond is empty to choose between
    // "where" and "and".
    if (!cond.empty()) cond = " where " + cond;
    // 2-3. The typed filter, on a column of the result only.
    const std::string digitado =
        filtro_consulta::CondicaoDigitada(ColunasConsulta(), prFiltraFieldName, prFiltroDigitou, prFiltraPeloMeio);
    // Empty when no column or no text was given; an unknown column has already raised by this
    // point.
    if (!digitado.empty()) cond += (cond.empty() ? " where " : " and ") + digitado;
    // 4. The raises of the month.
    if (!prExportacaoInicial) {
        // Copy counts from 1, so 202403 gives month 03 and year 2024. The test is on the raise
        // date, not the effect date, and the initial export skips it to send raises of all months.
        const std::string ref = IntToStr(prRef);
        const std::string mes = " (EXTRACT(MONTH FROM HAUM.BDDATAHAUM) = " + Copy(ref, 5, 2) + ") " +
                                " and (EXTRACT(YEAR FROM HAUM.BDDATAHAUM) = " + Copy(ref, 1, 4) + ") ";
        cond += (cond.empty() ? " where " : " and ") + mes;
    }
    // 6. The grid.
    std::string sql =
        "select HAUM.BDCODEMP, HAUM.BDCODCOL, HAUM.BDDATAHAUM, HAUM.BDCODHAUM, HAUM.BDCODMAS, HAUM.BDSALBASEHAUM, "
        "HAUM.BDSALBASEANTHAUM, HAUM.BDNOMEMP, HAUM.BDNOMCOL, MAUM.BDDESCMAS, HAUM.BDDATAEFEITOHAUM, "
        "HAUM.BDCONVCOLETIVA, HAUM.BDCODACCONV, CONV.BDDSC, CONV.BDDTEFACCONV, TPCONV.BDTPACCONV, "
        "TPCONV.BDDESCTPACCONV ";
    // These two bring the select to 19 columns. The UNION half below must have the same 19 in the
    // same order, so a column added above needs its counterpart there.
    if (prIntegracoes) sql += ", 0 BDEXCLUIR  , DOC.BDCPFCOL ";
    // The reason and the agreement are outer joins, since a raise may have neither; the inner join
    // on the user's view drops companies outside it.
    sql += std::string("from ") + "VW_HIST_AUM_SAL HAUM " + "left outer join " + "KRH_BASE_TMOTAUMSAL MAUM " +
           "on (MAUM.BDCODMAS = HAUM.BDCODMAS) " + "inner join " + "VW_EMPRESAS_USU USU " +
           "on (USU.BDCODEMP = HAUM.BDCODEMP) " + "LEFT JOIN KRH_EMP_TACCONV CONV ON (HAUM.BDCODEMP = CONV.BDCODEMP " +
           "                                   AND HAUM.BDCODACCONV = CONV.BDCODACCONV) " +
           "LEFT JOIN KRH_BASE_TTPACCONV TPCONV ON (CONV.BDCODTPACCONV = TPCONV.BDCODTPACCONV) ";
    if (prIntegracoes)
        sql += " LEFT OUTER JOIN KRH_EMP_TCOLCON_DOC DOC  ON  HAUM.BDCODEMP = DOC.BDCODEMP AND  HAUM.BDCODCOL = "
               "DOC.BDCODCOL ";
    // 7. The situation of the employees in the month.
    if (prSitCol != tcTodosFuncionarios) {
        // The join gets the first and last day of prRef and is added before the "where". The month
        // therefore still matters here in an initial export, unless all employees are asked for.
        TReferencia_QEV ref(nullptr, prRef);
        sql += GetJoinFiltroColaboradores(prSitCol, ref.GetPriDiaToStr(MMDDYYYY_SEP), ref.GetUltDiaToStr(MMDDYYYY_SEP),
                                          "Filtro", "HAUM", "", "", "") +
               " ";
    }
    // 8. The conditions.
    sql += cond + " ";
    // 9. The exported raises deleted since, of the companies the user may see and of the
    // export's company.
    if (prIntegracoes) {
        // A deleted raise is a row of the integration table that no longer finds its match by
        // company, employee, date and BDCODHAUM. Those four identify it for the partner; the
        // remaining columns are null, with BDEXCLUIR at 1 and an empty BDCPFCOL.
        sql += " UNION select " + std::string("I.BDCODEMP, ") + "I.BDCODCOL, " + "I.BDDATAHAUM, " + "I.BDCODHAUM, ";
        for (const char* c : {"BDCODMAS", "BDSALBASEHAUM", "BDSALBASEANTHAUM", "BDNOMEMP", "BDNOMCOL", "BDDESCMAS",
                              "BDDATAEFEITOHAUM", "BDCONVCOLETIVA", "BDCODACCONV", "BDDSC", "BDDTEFACCONV",
                              "BDTPACCONV", "BDDESCTPACCONV"})
            sql += std::string(" null ") + c + ", ";
        sql += " 1 BDEXCLUIR  ,  '' BDCPFCOL ";
        sql += "from KRH_INTEGRA_THIST_AUM i  ";
        sql += " left outer join KRH_EMP_THIST_AUM a on a.BDCODEMP = i.BDCODEMP and a.BDCODCOL = i.BDCODCOL and "
               "a.BDDATAHAUM = i.BDDATAHAUM  and a.BDCODHAUM = i.BDCODHAUM  ";
        sql += " where a.bdcodemp is null ";
        // This half does not pass through the USU join of the first one, so the user's companies
        // have to be tested again.
        sql += "and exists(select USUI.BDCODEMP from VW_EMPRESAS_USU USUI where USUI.BDCODEMP = i.BDCODEMP) ";
        if (prEmpresa != 0) sql += "and i.BDCODEMP = " + IntToStr(prEmpresa) + " ";
    }
    // 10. The order.
    if (prIntegracoes)
        sql += " order by 1, 2, 3 ";
    else if (!prOrderByField.empty())
        sql += " order by " + filtro_consulta::OrdemValidada(ColunasConsulta(), kApelidosConsulta, prOrderByField) +
               (prOrderByAcendente ? "" : " desc ");
    else
        sql += "order by HAUM.BDCODEMP, HAUM.BDCODCOL, HAUM.BDDATAHAUM DESC, HAUM.BDCODHAUM DESC ";
    return sql;
}

void THistAumentoMGR::Select_Consulta(int prEmpresa, int prColaborador, int prRef, const std::string& prOrderByField,
                                      const std::string& prFiltroDigitou, const std::string& prFiltraFieldName,
                                      bool prOrderByAcendente, bool prFiltraPeloMeio,
                                      const std::string& prStrColaborador, TSituacaoFuncionario prSitCol,
                                      bool prExportacaoInicial, bool prIntegracoes) {
    const std::string sql = GetSQLConsulta(prEmpresa, prColaborador, prRef, prOrderByField, prFiltroDigitou,
                                           prFiltraFieldName, prOrderByAcendente, prFiltraPeloMeio, prStrColaborador,
                                           prSitCol, prExportacaoInicial, prIntegracoes);
    // The competence is set after the SQL is built, so a filter or order that raises leaves the
    // manager's month unchanged.
    SetCompentencia(prRef);
    SalvaTextoArquivoProjeto("SolidesAumentos.sql", sql);
    CommandText(sql, 0);
}

// Reads the whole table, with no filter and no defined order.
void THistAumentoMGR::CarregaDadosTemporarioKalvo() {
    CommandText("select * from KRHF_EMP_KALVO_AUMENTO_SALARIAL", 0);
}

}  // namespace ondrel

/*
 * Builds the SQL for the employee records of the SEFIP exports, as inserts for the script list and
 * as reads for the analysis and the screens. An insert is made in full by GetSQLInsert, with each
 * value already turned into SQL text, before PostScript adds it to the list. CommitScript must
 * follow for the collected inserts to run. The reads go to CommandText directly and differ mainly
 * in how they treat zero arguments and in their sort order.
 */
#include "govreports/sefip/uExpSefip_ColDBMGR.h"

#include <charconv>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uUtilTexto_QEV.h"

namespace ondrel {

namespace {
// Used for category, state and city codes, where zero means "not given"; company, employee and
// month are written as plain numbers even when zero.
std::string ExpSefipColIntOuNull(int prValor) { return prValor == 0 ? "null" : IntToStr(prValor); }
std::string ExpSefipColTexto(const std::string& prValor) { return prValor.empty() ? "null" : QuotedStr(prValor); }
// The shortest text that reads back as the same double, always with ".".
std::string ExpSefipColFloat(Currency prValor) {
    // The shortest form of a double needs far fewer than 64 characters, so the error code of
    // to_chars is not tested. The result does not depend on the locale: 1234.50 gives "1234.5",
    // and a round 100000 gives "1e+05", which is shorter than its plain form.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, prValor.ToDouble());
    return std::string(buf, r.ptr);
}
// All four conditions are always written, so a zero argument is searched for as zero. Select_Edit
// and Select_RDT share this text and thus address the same record.
std::string ExpSefipColCond(int prCodEmp, int prCodCol, int prCompetencia, int prOrdem) {
    return "where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " + IntToStr(prCodCol) +
           " and BDCOMPECOL = " + IntToStr(prCompetencia) + " and BDORDEMECOL = " + IntToStr(prOrdem);
}
}  // namespace

TExpSefip_ColMGR* TExpSefip_ColMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TExpSefip_ColMGR>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta",
                                                 "tbExpSefip_Col", "KRHF_BASE_TCOLCON_EXPSEFIP", dtFireBird, tpTable,
                                                 std::string());
}

std::string TExpSefip_ColMGR::GetSQLInsert(int prCodEmp, int prCodCol, int prCompetencia, int prCategoria,
                                           int prCodUF, const std::string& prCtps, const std::string& prSerie,
                                           const std::string& prDSerie, const std::string& prNome,
                                           const std::string& prPis, const std::string& prContaFGTS,
                                           const std::string& prDataAdm, const std::string& prDataOpcao,
                                           const std::string& prDataNasc, Currency prRemuneracao,
                                           const std::string& prLogradouro, const std::string& prEndereco,
                                           const std::string& prComplemento, const std::string& prBairro,
                                           const std::string& prCep, const std::string& prNumero, int prCodCid) {
    // Dates first: a bad one stops before any text is built.
    const std::string dAdm = SefipDataSQL(prDataAdm);
    // The conversion may raise an exception; as nothing has been stored yet, there is nothing to
    // undo.
    const std::string dOpcao = SefipDataSQL(prDataOpcao);
    const std::string dNasc = SefipDataSQL(prDataNasc);
    // The number is handled apart from the other texts because a mark for "no number" must also
    // become null, not only an empty text.
    const std::string numero = isNumeroEnderecoVazioSN(prNumero, true) ? "null" : QuotedStr(prNumero);
    std::string sql;
    // This is only a starting capacity that saves reallocations; longer texts still fit, as the
    // string grows.
    sql.reserve(640);
    sql += "insert into KRHF_BASE_TCOLCON_EXPSEFIP (BDCOMPECOL,BDCODCATEGORIA,BDCODEMP,BDCODCOL,BDCODUF,BDNOMECOL,"
           "BDPISECOL,BDCTPSECOL,BDSERIEECOL,BDDSERIEECOL,BDDATAADMECOL,BDDATAOPCAOECOL,BDDATANASCECOL,"
           "BDCONTAFGTSECOL,BDREMUNERACAOECOL,BDLOGRCOL,BDENDCOL,BDNUMCOL,BDCOMPLCOL,BDBAICOL,BDCEPCOL,BDCODCID) "
           "values (";
    // The order here must match the column list above, since nothing but position ties a value to
    // its column. The list has 21 entries for 22 columns: each is followed by a comma, and the
    // city code comes after the loop.
    for (const std::string& v :
         {IntToStr(prCompetencia), ExpSefipColIntOuNull(prCategoria), IntToStr(prCodEmp), IntToStr(prCodCol),
          ExpSefipColIntOuNull(prCodUF), ExpSefipColTexto(prNome), ExpSefipColTexto(prPis), ExpSefipColTexto(prCtps),
          ExpSefipColTexto(prSerie), ExpSefipColTexto(prDSerie), dAdm, dOpcao, dNasc, ExpSefipColTexto(prContaFGTS),
          ExpSefipColFloat(prRemuneracao), ExpSefipColTexto(prLogradouro), ExpSefipColTexto(prEndereco), numero,
          ExpSefipColTexto(prComplemento), ExpSefipColTexto(prBairro), ExpSefipColTexto(prCep)}) {
        sql += v;
        sql += ',';
    }
    // Written outside the loop so that no comma stands before the closing bracket.
    sql += ExpSefipColIntOuNull(prCodCid);
    sql += ");";
    return sql;
}

// The statement is complete before AddScript is called, so an exception from a bad date passes
// through without touching the list. Most parameters are neighbouring strings, so a swapped pair
// would compile and put values in the wrong columns.
void TExpSefip_ColMGR::PostScript(int prCodEmp, int prCodCol, int prCompetencia, int prCategoria, int prCodUF,
                                  const std::string& prCtps, const std::string& prSerie, const std::string& prDSerie,
                                  const std::string& prNome, const std::string& prPis,
                                  const std::string& prContaFGTS, const std::string& prDataAdm,
                                  const std::string& prDataOpcao, const std::string& prDataNasc,
                                  Currency prRemuneracao, const std::string& prLogradouro,
                                  const std::string& prEndereco, const std::string& prComplemento,
                                  const std::string& prBairro, const std::string& prCep, const std::string& prNumero,
                                  int prCodCid) {
    AddScript(GetSQLInsert(prCodEmp, prCodCol, prCompetencia, prCategoria, prCodUF, prCtps, prSerie, prDSerie, prNome,
                           prPis, prContaFGTS, prDataAdm, prDataOpcao, prDataNasc, prRemuneracao, prLogradouro,
                           prEndereco, prComplemento, prBairro, prCep, prNumero, prCodCid));
}

// The descending order number makes the outer row in TAnalisaRDT::Execute the newest record, and
// its values are the ones reported. An ascending sort would report the oldest values instead.
std::string TExpSefip_ColMGR::GetSQLAnalisaRDT(int prCodEmp, int prCodCol, int prCompetencia) {
    return "select * from KRHF_BASE_TCOLCON_EXPSEFIP where BDCODEMP = " + IntToStr(prCodEmp) +
           " and BDCODCOL = " + IntToStr(prCodCol) + " and BDCOMPECOL = " + IntToStr(prCompetencia) +
           " order by BDORDEMECOL DESC ";
}

void TExpSefip_ColMGR::Select_AnalisaRDT(int prCodEmp, int prCodCol, int prCompetencia) {
    CommandText(GetSQLAnalisaRDT(prCodEmp, prCodCol, prCompetencia), 0);
}

std::string TExpSefip_ColMGR::GetSQLConsulta(int prCodEmp, int prCodCol, int prCompetencia) {
    std::string cond;
    // Puts "and" only between conditions, so any of the filters may be the first: employee 12 with
    // the other two zero gives "where BDCODCOL = 12". With all three zero no "where" is written
    // and the whole table is read. No sort order is set, so callers must not count on one.
    auto add = [&](const std::string& c) { cond += (cond.empty() ? "" : " and ") + c; };
    if (prCodEmp != 0) add("BDCODEMP = " + IntToStr(prCodEmp));
    if (prCodCol != 0) add("BDCODCOL = " + IntToStr(prCodCol));
    if (prCompetencia != 0) add("BDCOMPECOL = " + IntToStr(prCompetencia));
    return "select * from KRHF_BASE_TCOLCON_EXPSEFIP" + (cond.empty() ? std::string() : " where " + cond);
}

void TExpSefip_ColMGR::Select_Consulta(int prCodEmp, int prCodCol, int prCompetencia) {
    CommandText(GetSQLConsulta(prCodEmp, prCodCol, prCompetencia), 0);
}

// Reads just the order number, which is enough to tell whether the record exists; the other
// columns are not in the dataset.
void TExpSefip_ColMGR::Select_Edit(int prCodEmp, int prCodCol, int prCompetencia, int prOrdem) {
    CommandText("select BDORDEMECOL from KRHF_BASE_TCOLCON_EXPSEFIP " +
                    ExpSefipColCond(prCodEmp, prCodCol, prCompetencia, prOrdem),
                0);
}

// Reads the same single record as Select_Edit but with all its columns. The order number selects
// one export among those of the month.
void TExpSefip_ColMGR::Select_RDT(int prCodEmp, int prCodCol, int prCompetencia, int prOrdem) {
    CommandText("select * from KRHF_BASE_TCOLCON_EXPSEFIP " + ExpSefipColCond(prCodEmp, prCodCol, prCompetencia, prOrdem),
                0);
}

}  // namespace ondrel

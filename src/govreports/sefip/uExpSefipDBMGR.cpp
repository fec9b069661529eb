/*
 * Builds the SQL for the company records of the SEFIP exports. Inserts are collected as statements
 * by PostScript and run later by CommitScript, while the Select methods hand their text to
 * CommandText at once. The static GetSQL methods only return text, so a statement can be examined
 * without a database. The analysis and the consultation share one joined select and differ in
 * their conditions and sort order.
 */
#include "govreports/sefip/uExpSefipDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {
// Zero means "no value" for the columns written through this helper, so they get null instead of a
// code 0.
std::string ExpSefipIntOuNull(int prValor) { return prValor == 0 ? "null" : IntToStr(prValor); }
std::string ExpSefipTextoOuNull(const std::string& prValor) { return prValor.empty() ? "null" : QuotedStr(prValor); }

// The joins are outer ones so that a record without a DARF key or without a payment still appears,
// with nulls in the Y and Z columns. Several payment rows for one DARF repeat the export row; the
// RDE analysis passes over such pairs because their order numbers are equal.
const char* const kExpSefipSelect =
    "select X.BDORDEMEEMP,X.BDCOMPEEMP,X.BDCODEMP,X.BDCODFPAS,X.BDNOMEEMP,X.BDMODALIDADEEEMP,X.BDVALORGUIAEEMP,"
    "X.BDBASE8EEMP,X.BDBASE2EEMP,X.BDSIMPLESEEMP,X.BDCODRECEEMP,X.BDINSCTOMEEMP,X.BDCODIMP,X.BDCHAVEDARF,"
    "Y.BDCODPGTO,Y.BDDATAPGTO,Y.BDVLRPGTO,Y.BDCODPLANOONLINE,Y.BDCHAVECONFONLINE,Y.BDCHAVEDARF,Y.BDCHAVEPGTODARF,"
    "Z.BDMULTA,Z.BDJUROS from KRHF_BASE_TEMP_EXPSEFIP X "
    "left outer join TDARFGERPGTO Y on (X.BDCHAVEDARF = Y.BDCHAVEDARF) "
    "left outer join TDARFPADRAO Z on (X.BDCHAVEDARF = Z.BDCHAVEDARF and X.BDCODEMP = Z.BDCODEMP) ";
}  // namespace

TExpSefipMGR* TExpSefipMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TExpSefipMGR>(AOwner, prCad ? "dmRHCadastro" : "dmRHConsulta", "tbExpSefip",
                                             "KRHF_BASE_TEMP_EXPSEFIP", dtFireBird, tpTable, std::string());
}

// The values must follow the column list, which starts with the month although the parameters
// start with the company. BDORDEMEEMP is not in the list, so the order number is not supplied
// here.
std::string TExpSefipMGR::GetSQLInsert(int prCodEmp, int prCompetencia, int prCodFpas, int prCodRec, int prSimples,
                                       int prCodImp, int prChaveDarf, int prModalidade, const std::string& prNomEmp,
                                       const std::string& prInscTomador, Currency prBase8, Currency prBase2,
                                       Currency prValorGuia) {
    return "insert into KRHF_BASE_TEMP_EXPSEFIP (BDCOMPEEMP,BDCODEMP,BDCODFPAS,BDNOMEEMP,BDMODALIDADEEEMP,"
           "BDVALORGUIAEEMP,BDBASE8EEMP,BDBASE2EEMP,BDSIMPLESEEMP,BDCODRECEEMP,BDINSCTOMEEMP,BDCODIMP,BDCHAVEDARF) "
           "values (" +
           IntToStr(prCompetencia) + "," + IntToStr(prCodEmp) + "," + ExpSefipIntOuNull(prCodFpas) + "," +
           ExpSefipTextoOuNull(prNomEmp) + "," + IntToStr(prModalidade) + "," +
           TNumeric_QEV::GetValorToStrBD(prValorGuia) + "," + TNumeric_QEV::GetValorToStrBD(prBase8) + "," +
           TNumeric_QEV::GetValorToStrBD(prBase2) + "," + IntToStr(prSimples) + "," + ExpSefipIntOuNull(prCodRec) +
           "," + ExpSefipTextoOuNull(prInscTomador) + "," + ExpSefipIntOuNull(prCodImp) + "," +
           ExpSefipIntOuNull(prChaveDarf) + "); ";
}

// Six of the arguments in a row are plain integers, so the compiler would not notice two of them
// swapped; keep the order equal to that of GetSQLInsert.
void TExpSefipMGR::PostScript(int prCodEmp, int prCompetencia, int prCodFpas, int prCodRec, int prSimples,
                              int prCodImp, int prChaveDarf, int prModalidade, const std::string& prNomEmp,
                              const std::string& prInscTomador, Currency prBase8, Currency prBase2,
                              Currency prValorGuia) {
    AddScript(GetSQLInsert(prCodEmp, prCompetencia, prCodFpas, prCodRec, prSimples, prCodImp, prChaveDarf,
                           prModalidade, prNomEmp, prInscTomador, prBase8, prBase2, prValorGuia));
}

// GetSQLInsert writes a number for the company in each record, so this condition matches none of
// them and the dataset opens with its columns but no rows.
void TExpSefipMGR::PrepareGravacao() { CommandText("select * from KRHF_BASE_TEMP_EXPSEFIP where BDCODEMP is null", 0); }

// TAnalisaRDE::Execute relies on the descending order number to meet the newer export of a taker
// first; changing the sort would swap its De and Para values.
std::string TExpSefipMGR::GetSQLAnalisaRDE(int prCodEmp, int prCompetencia) {
    return std::string(kExpSefipSelect) + "where X.BDCODEMP = " + IntToStr(prCodEmp) +
           " and X.BDCOMPEEMP = " + IntToStr(prCompetencia) + " order by X.BDINSCTOMEEMP,X.BDORDEMEEMP DESC ";
}

void TExpSefipMGR::Select_AnalisaRDE(int prCodEmp, int prCompetencia) {
    CommandText(GetSQLAnalisaRDE(prCodEmp, prCompetencia), 0);
}

// A zero argument drops its filter. The first condition is always written, so the others can
// simply start with "and": company 3, month 0, order 8 and prTodos true give "is not null", then
// BDCODEMP = 3 and BDORDEMEEMP = 8.
std::string TExpSefipMGR::GetSQLConsulta(int prCodEmp, int prCompetencia, int prOrdem, bool prTodos) {
    std::string sql = std::string(kExpSefipSelect) + "where ";
    sql += prTodos ? "(X.BDCODEMP is not null) " : "(X.BDINSCTOMEEMP is null or X.BDINSCTOMEEMP = " + QuotedStr("") + ") ";
    if (prCodEmp != 0) sql += " and X.BDCODEMP = " + IntToStr(prCodEmp);
    if (prCompetencia != 0) sql += " and X.BDCOMPEEMP = " + IntToStr(prCompetencia);
    if (prOrdem != 0) sql += " and X.BDORDEMEEMP = " + IntToStr(prOrdem);
    return sql + " order by X.BDCODEMP,X.BDCOMPEEMP DESC ";
}

void TExpSefipMGR::Select_Consulta(int prCodEmp, int prCompetencia, int prOrdem, bool prTodos) {
    CommandText(GetSQLConsulta(prCodEmp, prCompetencia, prOrdem, prTodos), 0);
}

// Here a zero is compared as it stands and does not drop the condition, unlike in GetSQLConsulta.
void TExpSefipMGR::Select_Edit(int prCodEmp, int prCompetencia, int prOrdem) {
    CommandText("select BDORDEMEEMP from KRHF_BASE_TEMP_EXPSEFIP where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDCOMPEEMP = " + IntToStr(prCompetencia) + " and BDORDEMEEMP = " + IntToStr(prOrdem),
                0);
}

}  // namespace ondrel

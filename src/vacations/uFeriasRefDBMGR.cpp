/*
 * Builds the SQL that reads vacations split by month and the rows of the vacation procedures, and
 * creates the managers that run it. A factory method binds a manager to a data module, a dataset
 * and a post mode; a select method then turns its arguments into one statement for CommandText,
 * and searches and field reads work on the rows it brought. In the month queries the company and
 * employee filters arrive as SQL condition text naming BDCODEMP or BDCODCOL, and get a table alias
 * before they are used.
 */
#include "vacations/uFeriasRefDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "leaves/DatasSQL.h"

namespace ondrel {

namespace {
const char* ModuloFeriasRef(bool prCad) { return prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"; }
TFeriasRefMGR* CriaFeriasRef(TComponent* prOwner, const char* prModulo, const char* prDataSet, TTypePost prPost) {
    return TDAOFactory::Create<TFeriasRefMGR>(prOwner, std::string(prModulo), std::string(prDataSet),
                                              std::string("KRH_EMP_TFERIASREF"), dtFireBird, prPost, std::string());
}
// A blank filter becomes the bare word null. Other text goes in as one quoted string, because the
// procedures take the condition itself as an argument.
std::string FiltroRefOuNull(const std::string& prFiltro) { return Trim(prFiltro).empty() ? "null" : QuotedStr(prFiltro); }
}  // namespace

// prCad picks the module and the post mode together; CreateMgrFirst0 is the way to get tpFirst0 on
// the editing module.
TFeriasRefMGR* TFeriasRefMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaFeriasRef(prOwner, ModuloFeriasRef(prCad), "tbFeriasRef", prCad ? tpTable : tpFirst0);
}
TFeriasRefMGR* TFeriasRefMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return CriaFeriasRef(prOwner, ModuloFeriasRef(prCad), "tbFeriasRef", tpFirst0);
}
TFeriasRefMGR* TFeriasRefMGR::CreateMgr_Provisao(TComponent* prOwner) {
    return CriaFeriasRef(prOwner, "dmRHEmpresaConsulta", "tbFeriasRef_Provisao", tpTable);
}

// The filter asks for rows without a company code, so vacations stored under a company are not
// loaded while their columns are still described.
void TFeriasRefMGR::PrepareGravacao() { CommandText("select * from KRH_EMP_TFERIASREF where BDCODEMP is null", 0); }
// With "first 0" Firebird returns the columns and no row.
void TFeriasRefMGR::Select_Calc_FolhaAvulsa() { CommandText("select first 0 * from KRH_EMP_TFERIASREF", 0); }
void TFeriasRefMGR::CommitFeriasRef() {
    if (FState < 2) CommitRetanning();
}
void TFeriasRefMGR::RollbackFeriasRef() {
    if (FState < 2) RollBack();
}
// Looks for the month alone, so the answer covers whichever companies and employees the preceding
// select loaded.
bool TFeriasRefMGR::ExisteColaboradorEmFerias(int prRef) { return SearchKey("BDREFFE", {Variant(prRef)}); }
bool TFeriasRefMGR::RefFeriasIsNull() { return FieldByName("BDREFFE").IsNull(); }

void TFeriasRefMGR::Select_Calc(const std::string& prEmp, const std::string& prCol, int prRef) {
    std::string wWhere;
    auto junta = [&](const std::string& c) { wWhere += (wWhere.empty() ? "" : " and ") + c; };
    // Both joined tables have a BDCODEMP, so an unqualified name would be ambiguous. Upper-casing
    // first lets a lower-case field name be replaced too.
    if (!Trim(prEmp).empty()) junta(AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "RFER.BDCODEMP"));
    if (!Trim(prCol).empty()) {
        // This kind of filter gets the alias put in front of the whole text, so it must begin with
        // the column name.
        if (prCol.find("TEMP_FILTRO_COLCON_REL") != std::string::npos)
            junta("RFER." + prCol);
        else
            junta(QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "RFER.BDCODCOL"));
    }
    // For prRef 202403 this takes the rows of 202403 and also every month row of a vacation that
    // runs from 202402 to 202404. Both bounds are strict; zero leaves the month unfiltered.
    if (prRef != 0)
        junta("((RFER.BDREFFE = " + IntToStr(prRef) + ") or ((FER.BDREFINIFE < " + IntToStr(prRef) +
              ") and (FER.BDREFFIMFE > " + IntToStr(prRef) + ")))");
    if (!wWhere.empty()) wWhere = " where " + wWhere;
    CommandText("select RFER.* from KRH_EMP_TFERIASREF RFER join KRH_EMP_TFERIAS FER on (FER.BDCODEMP = "
                "RFER.BDCODEMP and FER.BDCODCOL = RFER.BDCODCOL and FER.BDINIPERAQUISFE = RFER.BDINIPERAQUISFE and "
                "FER.BDCODFE = RFER.BDCODFE) " + wWhere,
                0);
}

void TFeriasRefMGR::Select_CalcPorRefPagto(const std::string& prEmp, const std::string& prCol, int prRefPagto) {
    std::string wWhere;
    auto junta = [&](const std::string& c) { wWhere += (wWhere.empty() ? "" : " and ") + c; };
    if (!Trim(prEmp).empty()) junta(AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "X.BDCODEMP"));
    if (!Trim(prCol).empty()) junta(QualificaCampoExterno(prCol, "BDCODCOL", "X.BDCODCOL"));
    // Takes year and month out of the date's text: 2024-03-15 gives 2024 and 03, joined and cast
    // to 202403. Zero skips the test.
    if (prRefPagto != 0)
        junta(std::string("CAST((SUBSTRING((CAST(Y.") + "BDDATAPAGFE" + " as VARCHAR(10))) from 1 for 4)||" +
              "SUBSTRING((CAST(Y." + "BDDATAPAGFE" + " as VARCHAR(10))) from 6 for 2)) as INTEGER) = " +
              IntToStr(prRefPagto));
    // The outer join keeps month rows that have no vacation row, but a payment month filters them
    // out, since their BDDATAPAGFE is null.
    CommandText("select X.BDCODEMP, X.BDCODCOL, X.BDINIPERAQUISFE, X.BDCODFE, X.BDREFFE, X.BDDIASFERFE, "
                "X.BDDIASABOFE, X.BDDIASSINDFE, X.BDDIASLICFE, X.BDBASEINSSRFE, X.BDALIQINSSRFE, X.BDVALORINSSRFE, "
                "X.BDBASEIRRFE, X.BDALIQIRRFE, X.BDVALORIRRFE, X.BDDIASFERDOBRFE, X.BDDIASABODOBRFE, "
                "X.BDBASEIROUTRFE, X.BDVALORIROUTRFE, X.BDDEPIRRFE, Y.BDDATAPAGFE from KRH_EMP_TFERIASREF X left "
                "outer join KRH_EMP_TFERIAS Y on (Y.BDCODEMP = X.BDCODEMP and Y.BDCODCOL = X.BDCODCOL and "
                "Y.BDINIPERAQUISFE = X.BDINIPERAQUISFE and Y.BDCODFE = X.BDCODFE)" +
                    (wWhere.empty() ? std::string() : " where " + wWhere),
                0);
}

void TFeriasRefMGR::Select_Provisao(const std::string& prEmp, const std::string& prCol, int prRef) {
    // The alias is written into the text the procedure receives, for example 'FER.BDCODEMP = 5'.
    const std::string wEmp = FiltroRefOuNull(AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "FER.BDCODEMP"));
    const std::string wCol = FiltroRefOuNull(QualificaCampoExterno(prCol, "BDCODCOL", "FER.BDCODCOL"));
    SetCompentencia(prRef);
    CommandText("select * from SP_FERIAS_PROVISAO_REF(" + wEmp + ", " + wCol + ", " + IntToStr(prRef) + ")", 0);
}

void TFeriasRefMGR::Select_Verbas_Provisao(const std::string& prEmp, const std::string& prCol, int prRef) {
    // Same steps as Select_Provisao, but this procedure is given conditions under the alias VFER.
    const std::string wEmp = FiltroRefOuNull(AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "VFER.BDCODEMP"));
    const std::string wCol = FiltroRefOuNull(QualificaCampoExterno(prCol, "BDCODCOL", "VFER.BDCODCOL"));
    SetCompentencia(prRef);
    CommandText("select * from SP_FERIAS_PROVISAO(" + wEmp + ", " + wCol + ", " + IntToStr(prRef) + ")", 0);
}

TSPFeriasMGR* TSPFeriasMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TSPFeriasMGR>(prOwner, std::string("dmRHEmpresaConsulta"), std::string("tbSPFerias"),
                                             std::string("KRHF_SP_CONS_CALC_FERIAS"), dtFireBird, tpTable,
                                             std::string());
}

bool TSPFeriasMGR::SearchCalculo(int prEmp, int prCol) {
    // The values must stand in the same order as the column names.
    return SearchKey("BDCODEMP;BDCODCOL", {Variant(prEmp), Variant(prCol)});
}

void TSPFeriasMGR::SelectCalc(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prDatIni,
                              const std::string& prDatFim) {
    CommandText("select * from KRHF_SP_CONS_CALC_FERIAS(" + StrNull(prCodEmp) + "," + StrNull(prCodCol) + "," +
                    datas_sql::DataMDA(prDatIni) + "," + datas_sql::DataMDA(prDatFim) + ")",
                0);
}

void TSPFeriasMGR::SelectProcessoCalculo(int prEmp, int prCol, const std::string& prDataIni,
                                         const std::string& prDataFim) {
    // The codes travel as whole conditions, so company 5 is sent as 'BDCODEMP = 5'. The latest
    // accrual period comes first and, within it, the lowest BDCODFE.
    CommandText("select * from KRH_SP_DADOS_FERIAS(" + QuotedStr("BDCODEMP = " + IntToStr(prEmp)) + ", " +
                    QuotedStr("BDCODCOL = " + IntToStr(prCol)) + ", " + datas_sql::DataMDAOuNull(prDataIni) + ", " +
                    datas_sql::DataMDAOuNull(prDataFim) + ") " + "order by " + "BDINIPERAQUISFE" + " DESC, " +
                    "BDCODFE",
                0);
}

}  // namespace ondrel

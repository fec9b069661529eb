/*
 * Keeps and reads the itineraries employees use by weekday. PostItiCol, DeleteItiCol and
 * Select_Status address one row by company, employee, reference, itinerary, weekday and time,
 * while the other selects return sets of rows. Select_Consulta, Select_Calculo and
 * Select_BeneficioVT read views that depend on the month, so they call SetCompentencia before
 * opening. GetVALITI then reads the fare of the current row from whichever select is open.
 */
#include "unions_benefits/uItiColDBMGR.h"

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {

std::string ModuloItiCol(bool prCad) { return prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"; }

// The conditions of the six key columns, the time compared as prHora + ":00".
std::string ChaveItiCol(int prEmp, int prCol, int prRef, int prIti, int prDiaSem, const std::string& prHora) {
    // The text begins with the company's value, so the caller's own text must end in "BDCODEMP =
    // ". prHora is compared just as it comes in; both callers have already added the seconds.
    return IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + " and BDREFITF = " + IntToStr(prRef) +
           " and BDCODITI = " + IntToStr(prIti) + " and BDDIASEMITF = " + IntToStr(prDiaSem) +
           " and BDHORARIOITF = " + QuotedStr(prHora);
}

}  // namespace

TItiColMGR* TItiColMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TItiColMGR>(prOwner, ModuloItiCol(prCad), std::string("tbItiCol"),
                                           std::string("KRHF_EMP_TITICOL"), dtFireBird, tpTable, std::string());
}

// Differs from CreateMgr only in the post mode, tpFirst0 instead of tpTable; prCad chooses the
// module in both.
TItiColMGR* TItiColMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TItiColMGR>(prOwner, ModuloItiCol(prCad), std::string("tbItiCol"),
                                           std::string("KRHF_EMP_TITICOL"), dtFireBird, tpFirst0, std::string());
}

void TItiColMGR::PostItiCol(int prEmp, int prCol, int prRef, int prIti, int prDiaSem, int prQtd,
                            const std::string& prHora, const std::string& prCartaoVT) {
    // The matching list holds the six key columns, so a second call with the same key overwrites
    // quantity and card instead of adding a row. The time is part of the key: posting a changed
    // time adds a new row and leaves the old one, which has to be deleted separately.
    CommandText("update or insert into KRHF_EMP_TITICOL(BDCODEMP,BDCODCOL,BDREFITF,BDCODITI,BDDIASEMITF,BDHORARIOITF,"
                "BDQTDITF,BDCARTAOVT) values (" +
                    IntToStr(prEmp) + "," + IntToStr(prCol) + "," + IntToStr(prRef) + "," + IntToStr(prIti) + "," +
                    IntToStr(prDiaSem) + "," + QuotedStr(prHora + ":00") + "," + IntToStr(prQtd) + "," +
                    QuotedStr(prCartaoVT) +
                    ") matching (BDCODITI,BDCODEMP,BDCODCOL,BDDIASEMITF,BDREFITF,BDHORARIOITF) ",
                1);
}

void TItiColMGR::DeleteItiCol(int prEmp, int prCol, int prRef, int prIti, int prDiaSem, const std::string& prHorario) {
    // The stored time has seconds, so "07:30" has to be compared as "07:30:00" to meet the row
    // PostItiCol wrote.
    CommandText("delete from KRHF_EMP_TITICOL where BDCODEMP = " +
                    ChaveItiCol(prEmp, prCol, prRef, prIti, prDiaSem, prHorario + ":00"),
                1);
}

void TItiColMGR::Select_Status(int prEmp, int prCol, int prRef, int prIti, int prDiaSem, const std::string& prHorario) {
    // " 7:30" becomes "07:30:00": the seconds are added, then blanks are turned into zeros.
    CommandText("select * from KRHF_EMP_TITICOL where BDCODEMP = " +
                    ChaveItiCol(prEmp, prCol, prRef, prIti, prDiaSem, StrTran(prHorario + ":00", " ", "0")),
                0);
}

void TItiColMGR::Select_Grid(int prEmpresa, int prColaborador, int prRef, int prCodIti) {
    // Itinerary 0 is looked up as a code and does not mean all of them, unlike the zeros in
    // Select_Consulta.
    CommandText("select * from KRHF_EMP_TITICOL where BDCODEMP = " + IntToStr(prEmpresa) + " and BDCODCOL = " +
                    IntToStr(prColaborador) + " and BDCODITI = " + (prCodIti == 0 ? "0" : IntToStr(prCodIti)) +
                    " and BDREFITF = " + IntToStr(prRef) + " order by BDDIASEMITF",
                0);
}

void TItiColMGR::Select_Navegacao(int prEmpresa, int prColaborador) {
    CommandText("select * from KRHF_EMP_TITICOL where BDCODEMP = " + IntToStr(prEmpresa) + " and BDCODCOL = " +
                    IntToStr(prColaborador) + " order by BDREFITF,BDCODITI,BDDIASEMITF",
                0);
}

void TItiColMGR::Select_Consulta(int prEmp, int prCol, int prRef) {
    // prRef sets the month for the views only. No condition is put on TIT.BDREFITF, so rows of
    // other references are returned too.
    SetCompentencia(prRef);
    std::string wSQL =
        "select TIT.BDCODEMP, TIT.BDCODCOL, TIT.BDREFITF, TIT.BDCODITI, TIT.BDDIASEMITF, TIT.BDHORARIOITF, "
        "TIT.BDQTDITF, EMP.BDNOMEMP, COLCAD.BDNOMCOL, ITI.BDDESCITI, TIT.BDCARTAOVT from KRHF_EMP_TITICOL TIT, "
        "VW_TEMPRESAS_REF EMP, VW_KRH_EMP_TCOLCON_CAD COLCAD, KRHF_BASE_TITINERARIOS ITI where"
        " EMP.BDCODEMP = TIT.BDCODEMP and COLCAD.BDCODEMP = TIT.BDCODEMP and COLCAD.BDCODCOL = TIT.BDCODCOL and "
        "ITI.BDCODITI = TIT.BDCODITI";
    // The joins are inner ones: a row is left out when its company, employee or itinerary is not
    // found in the joined sources.
    if (prEmp != 0) wSQL += " and TIT.BDCODEMP = " + IntToStr(prEmp);
    if (prCol != 0) wSQL += " and TIT.BDCODCOL = " + IntToStr(prCol);
    CommandText(wSQL, 0);
}

void TItiColMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef) {
    std::string wCond;
    if (!prEmp.empty()) wCond = AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "ITICOL.BDCODEMP");
    if (!prCol.empty()) {
        if (!wCond.empty()) wCond += " and ";
        // A filter that mentions TEMP_FILTRO_COLCON_REL gets the alias only at its very start,
        // leaving the column names further inside untouched. It must therefore begin with the
        // plain column name. Other filters have BDCODCOL qualified by the helper.
        wCond += prCol.find("TEMP_FILTRO_COLCON_REL") != std::string::npos ? "ITICOL." + prCol
                                                                           : QualificaCampoExterno(prCol, "BDCODCOL", "ITICOL.BDCODCOL");
    }
    std::string wWhere = wCond.empty() ? std::string() : " where " + wCond;
    SetCompentencia(prRef);
    // The outer join keeps an itinerary without a fare for the month; its BDVALITI is null and
    // GetVALITI gives 0 for it.
    CommandText("select ITICOL.BDCODEMP,ITICOL.BDCODCOL,ITICOL.BDCODITI,ITICOL.BDDIASEMITF,ITICOL.BDREFITF,"
                "ITICOL.BDHORARIOITF,ITICOL.BDQTDITF,ITI.BDVALITI from VW_KRHF_EMP_TITICOL ITICOL left outer join "
                "VW_KRHF_BASE_TITINERARIOS_REF ITI on (ITICOL.BDCODITI = ITI.BDCODITI) " +
                    wWhere + " order by ITICOL.BDCODEMP, ITICOL.BDCODCOL",
                0);
}

void TItiColMGR::Select_BeneficioVT(const std::string& prEmp, const std::string& prCol, const std::string&,
                                    const std::string&, const std::string&, TSituacaoFuncionario prSitFun,
                                    int prReferencia) {
    CheckAbreDataSetInicial();
    // The statement below has no order by. Its order comes from these index fields, so the three
    // columns must stay in the select list.
    SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL;BDCODITI");
    // BDDIASEMITF is not selected, so distinct folds the weekdays together: an itinerary used from
    // Monday to Friday comes once per employee, not five times. "first 1" keeps the fare subselect
    // to a single value, as a subselect used as a column must be.
    std::string wSQL =
        "select distinct X.BDCODEMP, X.BDCODCOL, Y.BDCODITI, Y.bddesciti,  Y.bdlinhaiti, Y.bdveiculoiti, "
        "Y.bdempiti,  (select first 1 bdvalor from SPVAL_ITINERARIO(y.bdcoditi," +
        IntToStr(prReferencia) + ")) bdvaliti " + " from KRHF_BASE_TITINERARIOS Y " +
        " join VW_KRHF_EMP_TITICOL X on (Y.bdcoditi = X.bdcoditi) " +
        " join krh_emp_tcolcon col on (x.bdcodemp = col.bdcodemp and x.bdcodcol = col.bdcodcol) " +
        GetJoinFiltroMesColaboradores(prSitFun, prReferencia, "Filtro", "X", "BDCODEMP", "BDCODCOL") + " ";
    std::string wCond;
    // Upper case lets the column name be found however it was typed, but it also changes any text
    // value inside the condition. The alias is needed because X and col both have BDCODEMP and
    // BDCODCOL.
    if (!prEmp.empty()) wCond = AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "X.BDCODEMP");
    if (!prCol.empty()) {
        if (!wCond.empty()) wCond += " and ";
        wCond += QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "X.BDCODCOL");
    }
    if (!wCond.empty()) wSQL += " where " + wCond + " ";
    // The month takes three ways into this query: as an argument of the fare procedure, through
    // the situation join, and here for the view on the employees' itineraries.
    SetCompentencia(prReferencia);
    CommandText(wSQL, 0);
}

double TItiColMGR::GetVALITI() {
    TField* f = FindField("BDVALITI");
    // Gives 0 in three cases: the open select has no BDVALITI column, as with Select_Grid or
    // Select_Consulta, the rows are at their end, or the fare is null. A 0 therefore does not tell
    // a missing fare from a fare of zero.
    return f && !Eof() && !f->IsNull() ? f->AsCurrency().ToDouble() : 0.0;
}

}  // namespace ondrel

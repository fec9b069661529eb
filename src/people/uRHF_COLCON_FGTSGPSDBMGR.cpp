#include "people/uRHF_COLCON_FGTSGPSDBMGR.h"

#include <algorithm>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"

namespace ondrel {

TRHF_COLCON_FGTSGPSMGR::~TRHF_COLCON_FGTSGPSMGR() = default;

bool TRHF_COLCON_FGTSGPSMGR::Inicializa() {
    TMgrFamiliaRH::Inicializa();
    FEmpAtu = 0;
    FColAtu = 0;
    FAnoAtu = 0;
    FCacheAnual.reset();
    return true;
}

std::string TRHF_COLCON_FGTSGPSMGR::GetSQLCacheAnual(int prEmp, int prCol, const std::string& prAno) {
    return "select * from SP_KRHF_GETCACHEANUAL(" + IntToStr(prEmp) + "," + IntToStr(prCol) + "," + prAno + ")";
}

void TRHF_COLCON_FGTSGPSMGR::Select_ContratoIntermitente(int prEmp, int prCol, int prAnoMes) {
    // The year is the first four digits of the month as written.
    const int ano = StrToIntDef(Copy(IntToStr(prAnoMes), 1, 4), 0);
    if (!FCacheAnual || FEmpAtu != prEmp || FColAtu != prCol || FAnoAtu != ano) {
        // Read into a dataset of its own: a failing call leaves the year held before as it was.
        auto ano_ = std::make_unique<TClientDataSet>();
        Connection().Query(GetSQLCacheAnual(prEmp, prCol, IntToStr(ano)), {}, *ano_);
        ano_->SetIndexFieldNames("BDREF");
        FCacheAnual = std::move(ano_);
        FEmpAtu = prEmp;
        FColAtu = prCol;
        FAnoAtu = ano;
    }
    // The open result is the month asked alone, or nothing: a month without a row must not leave
    // the manager on another month's categories.
    TClientDataSet* ds = GetInstanceFactory();
    if (ds->State() == dsEdit || ds->State() == dsInsert) ds->Cancel();
    ds->SetStructure(FCacheAnual->FieldDefs());
    if (FCacheAnual->FindKey({Variant(prAnoMes)})) {
        ds->AddRowCopy(FCacheAnual->RowCells(FCacheAnual->CurrentRow()));
    }
    ds->RowsLoaded();
}

std::string TRHF_COLCON_FGTSGPSMGR::GetSQLReferencias(int prEmp, int prCol, int prRefIni, int prRefFim) {
    const std::string meses =
        prRefFim != 0 ? " and (BDREFCOL between " + IntToStr(TDateTime_QEV::GetAddMesRef(prRefIni, 1)) + " and " +
                            IntToStr(prRefFim) + ")"
                      : " and (BDREFCOL > " + IntToStr(prRefIni) + ")";
    return "select * from (select first 1 * from KRHF_EMP_TCOLCON_FGTSGPS where (BDCODEMP = " + IntToStr(prEmp) + ")" +
           " and (BDCODCOL = " + IntToStr(prCol) + ")" + " and (BDREFCOL <= " + IntToStr(prRefIni) + ")" +
           " order by BDCODEMP desc, BDCODCOL desc, BDREFCOL desc)" + " union all" + " select *" + " from " +
           "KRHF_EMP_TCOLCON_FGTSGPS" + " where (BDCODEMP = " + IntToStr(prEmp) + ")" + " and (BDCODCOL = " +
           IntToStr(prCol) + ")" + meses;
}

void TRHF_COLCON_FGTSGPSMGR::Select_Referencias(int prEmp, int prCol, int prRefIni, int prRefFim) {
    familia_rh::DefineCompetencia(this, prRefIni);
    CommandText(GetSQLReferencias(prEmp, prCol, prRefIni, prRefFim), 0);
}

}  // namespace ondrel

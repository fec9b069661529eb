#pragma once
// The days on which an intermittent-work convocation is worked, each with its daily schedule:
// the calculation's rows (one per day and schedule interval, and the convocation's own schedule
// with a null day), the screens' lists and the day grid with its hour totals.
#include <string>

#include "framework/DateUtils.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_EMP_TINTERMITENTE_QHDIAS.h"

namespace ondrel {

class TKRH_EMP_TINTERMITENTE_QHDIAS : public TTabela_KRH_EMP_TINTERMITENTE_QHDIAS {
public:
    using TTabela_KRH_EMP_TINTERMITENTE_QHDIAS::TTabela_KRH_EMP_TINTERMITENTE_QHDIAS;
};

class TKRH_EMP_TINTERMITENTE_QHDIASMGR
    : public TMgrFamiliaRH<TKRH_EMP_TINTERMITENTE_QHDIASMGR, TKRH_EMP_TINTERMITENTE_QHDIAS> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TINTERMITENTE_QHDIASMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TINTERMITENTE_QHDIAS";
    static constexpr const char* kDataSet = "tbKRH_EMP_TINTERMITENTE_QHDIAS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Opens the table empty for appending.
    void PrepareGravacao();
    // Gives every day after prDataIni (not the start day itself) up to prDataFim the daily
    // schedule prCodQHH, as one script; nothing unless both dates are set. Raises with the
    // database's text when the script fails (then nothing of it stays).
    void IncluiHorarioPeriodo(int prEmp, int prCol, int prContrato, int prCodQHH, TDateTime prDataIni,
                              TDateTime prDataFim);
    // The work days of the accepted convocations overlapping the period, one row per day and
    // schedule interval, then each convocation's own schedule with a null day; the rows are kept
    // in order of company, employee, convocation, day and interval.
    static std::string GetSQLCalculo(const std::string& prEmp, const std::string& prCol, TDateTime prDataIni,
                                     TDateTime prDataFim, int prCodContrato = 0);
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, TDateTime prDataIni, TDateTime prDataFim,
                        int prCodContrato = 0);
    // The work days of one convocation with the description of each day's schedule.
    void Select_Consulta(int prEmp, int prCol, int prContrato);
    // The days of a convocation, or one day of it (a zero date: every day).
    void Select_Edit(int prEmp, int prCol, int prContrato, TDateTime prData);
    // The days of a convocation for the web upload.
    void Select_Envi_KalvoSocial(int prEmp, int prCol, int prContrato);
    // One row per day with up to four intervals side by side.
    void Select_ConsultaGridLanc(int prEmp, int prCol, int prContrato);
    // Builds in this manager's dataset the day grid: one row per day (BDTAG 0) with as many
    // interval column pairs (BDQHHSENTn, BDQHHSSAIn) as the day with the most intervals and the
    // day's hours (BDQTDHORAS, "HH:MM"), then, when a day has hours, a totals row (BDTAG 99).
    void Select_ConsultaGridLancamentos(int prEmp, int prCol, int prContrato, bool prHoraNoturna);
};

}  // namespace ondrel

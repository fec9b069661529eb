#pragma once
// Manager of the vacation notices: the statements the host's notice screen runs (listings,
// insertion of a notice and of each period it covers, deletion), the details of the notices with
// whether each period's vacation exists already, and whether a leave overlaps a period's planned
// enjoyment. Company and employee conditions are SQL fragments built by our own classes; values
// are integers, money and dates written by the number and date helpers (dates as quoted
// month/day/year texts, money with "." whatever the machine's locale).
#include <string>

#include "framework/Currency.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "vacations/uKRH_EMP_TAVISOFERIASDB.h"

namespace ondrel {

class TPerAqui;

class TKRH_EMP_TAVISOFERIASMGR : public TMgrFamiliaRH<TKRH_EMP_TAVISOFERIASMGR, TKRH_EMP_TAVISOFERIAS> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TAVISOFERIASMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TAVISOFERIAS";
    static constexpr const char* kDataSet = "tbKRH_EMP_TAVISOFERIAS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The three listings of the notice screen. Their where clause is empty without a company
    // condition (an employee condition alone is ignored), else the company condition, and the
    // employee condition after it when given.
    std::string GetSqlAvisos(const std::string& prEmpresa, const std::string& prColaborador);
    std::string GetSqlColaboradoresConsulta(const std::string& prEmpresa, const std::string& prColaborador);
    std::string GetSqlEmpresasConsulta(const std::string& prEmpresa, const std::string& prColaborador);
    std::string GetSqlDelete(int prEmpresa, int prCol, TDateTime prData);
    std::string GetSqlInsertAviso(int prEmpresa, int prCol, int prTipoFerias, TDateTime prDataAviso,
                                  TDateTime prInicioGozo, int prDiasFerias, int prRefAbono, int prDiasAbono);
    std::string GetSqlInsertPerAqui(int prCODEMP, int prCODCOL, TDateTime prDATAAVISO, TDateTime prPERAQUI,
                                    int prCODFE, TDateTime prINIGOZO, Currency prQTDGOZO, int prREFABONO,
                                    Currency prQTDABONO, TDateTime prFIMPERAQUI, TDateTime prFIMGOZO);
    // Each detail row with its notice; bdExisteFer is not null when the vacation of that period
    // and code exists already. prData 0: every notice of the conditions.
    void SelectAvisos(const std::string& prEmpresa, const std::string& prColaborador, TDateTime prData);
    // Whether a leave of the employee overlaps the period's planned enjoyment (false without one).
    bool VerificaCalculoSituacao(int prEmpresa, int prColaborador, const TPerAqui& prPA);
};

}  // namespace ondrel

#pragma once
// Intermittent-work convocations and the days on which one is worked, as the time evaluation
// reads them.
#include <string>

#include "framework/DateUtils.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_EMP_TINTERMITENTE.h"
#include "records/KRH_EMP_TINTERMITENTE_QHDIAS.h"

namespace ondrel {

class TKRH_EMP_TINTERMITENTE : public TTabela_KRH_EMP_TINTERMITENTE {
public:
    using TTabela_KRH_EMP_TINTERMITENTE::TTabela_KRH_EMP_TINTERMITENTE;
};

class TKRH_EMP_TINTERMITENTEMGR : public TMgrFamiliaRH<TKRH_EMP_TINTERMITENTEMGR, TKRH_EMP_TINTERMITENTE> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TINTERMITENTEMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TINTERMITENTE";
    static constexpr const char* kDataSet = "tbKRH_EMP_TINTERMITENTE";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Accepted convocations whose service period overlaps the range; prEmp and prCol are
    // conditions on BDCODEMP and BDCODCOL (the employee one only with a company one); a non-zero
    // contract keeps that convocation.
    static std::string GetSQLCalculo(const std::string& prEmp, const std::string& prCol, TDateTime prDataIni,
                                     TDateTime prDataFim, int prCodContrato = 0);
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, TDateTime prDataIni, TDateTime prDataFim,
                        int prCodContrato = 0);
};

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

    // The work days of one convocation with the description of each day's schedule.
    void Select_Consulta(int prCodEmp, int prCodFun, int prContrato);
    // The work days, with the entry and exit times of their schedule, of the convocations that
    // TKRH_EMP_TINTERMITENTEMGR::Select_Calculo selects with the same arguments; ordered by
    // company, employee, convocation and day.
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, TDateTime prDataIni, TDateTime prDataFim,
                        int prCodContrato = 0);
};

}  // namespace ondrel

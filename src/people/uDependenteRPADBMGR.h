#pragma once
// Manager of autonomous workers' dependents (KRH_BASE_TTERC_TDEP, with the data in force by
// competence month through the view VW_KRH_BASE_TTERC_TDEP_REF): the consultation grid, the rows
// the calculation counts, the count of dependents for income tax and family allowance, and the
// export query of the dependents of workers with service entries.
#include <cstdint>
#include <string>

#include "framework/Variants.h"
#include "people/uDependenteRPADB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TDependenteRPAMGR : public TMgrFamiliaRH<TDependenteRPAMGR, TDependenteRPA> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TDependenteRPAMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTERC_TDEP";
    static constexpr const char* kDataSet = "tbTerc_Dep";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // CreateMgr(prOwner, prCad) only: tpTable.
    using TMgrFamiliaRH::CreateMgr;

    // One worker's dependents at the competence set on the connection, by dependent number, with
    // the kinship's description, the birth city and its state. The code is read as a whole
    // number.
    void getConsultaDependentesRPA(const Variant& prCODTERC);
    // The dependents the calculation counts, at the competence set on the connection: prTerc is a
    // condition on the worker (the calculation's employee filter, BDCODCOL, serves as well), empty
    // for every worker. Ordered by worker and dependent, so that each worker's rows follow each
    // other.
    void Select_Calc(const std::string& prTerc);
    // Stands on the worker's first dependent of the open rows (his others follow it).
    bool SearchDepTer(int prCodTerc);
    // The worker's dependents that count at the competence month prRef for income tax
    // (prNroDepIR) and family allowance (prNroDepSF), on the rows opened by Select_Calc. Months are
    // compared as yyyymm and ages as their difference (1400: 14 years). "Agregado/Outros" never
    // counts; a dependent counts from the month of its delivery date and no longer from the month
    // of its discharge. Family allowance: children, stepchildren and poor minors up to 14 years.
    // Income tax: below 22 years for descendants, at any age for the invalid ("TRUE"), for those
    // whose BDREFIRDPNTERC is at or after prRef and for the other kinships. prGrauParentesco 1 to 4
    // restricts the income-tax count to children, spouses, parents or stepchildren; 0 or less
    // counts every kinship, any other value none. Moves the dependents' cursor to the next
    // worker's first row (or the end).
    void NroDep(int prRef, int prCodTer, int8_t& prNroDepIR, int8_t& prNroDepSF, int8_t prGrauParentesco);

    // The dependents of the workers that have service entries, each with its latest data, for
    // export; prCodEmp and prCodTer are conditions on BDCODEMP and BDCODTER (empty: none).
    static std::string getSQLConsultaDependentesRPA(const std::string& prCodEmp, const std::string& prCodTer);

    // The statements.
    static std::string GetSQLConsultaDependentesRPA(int prCodTer);
    static std::string GetSQLCalc(const std::string& prTerc);
};

}  // namespace ondrel

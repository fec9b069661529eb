#pragma once
// Manager of a contract's FGTS and social-security data by competence month
// (KRHF_EMP_TCOLCON_FGTSGPS): the categories in force month by month, read from a yearly result
// kept while the manager lives (the calculation asks it for every month it calculates), and the
// rows that apply over a span of months.
#include <memory>
#include <string>

#include "people/uRHF_COLCON_FGTSGPSDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRHF_COLCON_FGTSGPSMGR : public TMgrFamiliaRH<TRHF_COLCON_FGTSGPSMGR, TRHF_COLCON_FGTSGPS> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    ~TRHF_COLCON_FGTSGPSMGR() override;
    std::string ClassName() const override { return "TRHF_COLCON_FGTSGPSMGR"; }

    static constexpr const char* kTabela = "KRHF_EMP_TCOLCON_FGTSGPS";
    static constexpr const char* kDataSet = "tbColCon_RHF_FgtsGps";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFCOL";

    // CreateMgr(prOwner, prCad): tpTable. CreateMgrFirst0: tpFirst0 editing, tpTable on the query
    // module. CreateMgrRef loads the structure when integrating.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;

    // Forgets the yearly result.
    bool Inicializa() override;

    // Leaves the manager on the row in force in month prAnoMes (yyyymm), to be read with
    // GetCATEGORIACOL and GetCATEGORIAESOCIAL (category 4 with eSocial category 111 is an
    // intermittent contract in that month). The year of the company and employee is read once
    // (SP_KRHF_GETCACHEANUAL) and kept until another company, employee or year is asked or
    // Inicializa runs. A month without a row leaves the manager on no row: the categories read 0.
    void Select_ContratoIntermitente(int prEmp, int prCol, int prAnoMes);
    // The rows that apply from prRefIni to prRefFim (0: no end): the row in force at prRefIni,
    // then every later change in the span. No order is requested.
    void Select_Referencias(int prEmp, int prCol, int prRefIni, int prRefFim);

    static std::string GetSQLCacheAnual(int prEmp, int prCol, const std::string& prAno);
    static std::string GetSQLReferencias(int prEmp, int prCol, int prRefIni, int prRefFim);

    // Company, employee and year of the yearly result held (0 when none).
    int GetEmpAtu() const { return FEmpAtu; }
    int GetColAtu() const { return FColAtu; }
    int GetAnoAtu() const { return FAnoAtu; }

private:
    int FEmpAtu = 0;
    int FColAtu = 0;
    int FAnoAtu = 0;
    std::unique_ptr<TClientDataSet> FCacheAnual;   // the year's rows, indexed by BDREF
};

}  // namespace ondrel

#pragma once
// Manager of the special hourly wages of employees by date (KRH_EMP_TCOL_SHE): the rows the
// calculation reads, the consultation of one employee, the values of one wage and date, the
// agreement changes of a date, and the employees a raise of hourly wages should touch or undo.
// Filter texts are conditions on the plain columns BDCODEMP, BDCODCOL, BDCODSHE, BDCODSINTRAB,
// BDCODCLA, BDCODTFUC and BDCODTPCC.
#include <string>

#include "people/uColSHEDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TColSHEMGR : public TMgrFamiliaRH<TColSHEMGR, TColSHE> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TColSHEMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOL_SHE";
    static constexpr const char* kDataSet = "tbColSHE";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // CreateMgr(prOwner, prCad): tpTable. CreateMgrFirst0: tpFirst0 on either module.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    // The averages' manager: query module, dataset "tbColSHE_Medias".
    static TColSHEMGR* CreateMediasMgr(TComponent* prOwner);

    // The wages in force in month prReferencia, the rows of one employee next to each other.
    void Select_Calculo(const std::string& prEmpresa, const std::string& prColaborador, int prReferencia);
    // The same for complementary payrolls, by effect date.
    void Select_Calculo_Complementar(const std::string& prEmpresa, const std::string& prColaborador,
                                     int prReferencia);
    void SelectConsulta(int prEmp, int prCol);
    void SelectSalariosSHE(int prEmpresa, int prColaborador, int prCodSHE, const std::string& prData);
    void SelectSalariosSHE_NOVO(int prEmpresa, int prColaborador, int prCodSHE);
    bool fExisteAumentoNaData(int prCodEmp, int prCodcol, int prCodSHE, TDateTime prDataAumento);
    void GetConsultaSalarios(int prEmpresa, int prColaborador, int prCodSHE, const std::string& prData);
    // The employees whose wages a raise dated prData ("dd/mm/yyyy") applies to; prSalBase a number
    // in database form ("0": no value condition). prADC is not used.
    void SelectProcessoAumento(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                               const std::string& prClasse, const std::string& prFuc, const std::string& prCC,
                               const std::string& prCodSHE, bool prArredonda, bool prAdmMes, bool prDemMes,
                               const std::string& prData, const std::string& prSalBase, bool prADC);
    // The changes recorded on prData (and, with prAumentoACD, effective on prDataEfeito; both
    // "dd/mm/yyyy") an undo run would remove, of the employees the filters and the admission and
    // dismissal flags choose (as SelectProcessoAumento).
    void SelectProcessoExcluirAumento(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                                      const std::string& prClasse, const std::string& prFuc, const std::string& prCC,
                                      const std::string& prCodSHE, bool prAdmMes, bool prDemMes,
                                      const std::string& prData, const std::string& prDataEfeito, bool prAumentoACD);

    static std::string GetSQLCalculo(const std::string& prEmpresa, const std::string& prColaborador, int prReferencia);
    static std::string GetSQLCalculoComplementar(const std::string& prEmpresa, const std::string& prColaborador,
                                                 int prReferencia);
    static std::string GetSQLConsulta(int prEmp, int prCol);
    static std::string GetSQLSalariosSHE(int prEmpresa, int prColaborador, int prCodSHE, const std::string& prData);
    static std::string GetSQLSalariosSHE_NOVO(int prEmpresa, int prColaborador, int prCodSHE);
    static std::string GetSQLExisteAumentoNaData(int prCodEmp, int prCodcol, int prCodSHE, TDateTime prDataAumento);
    static std::string GetSQLConsultaSalarios(int prEmpresa, int prColaborador, int prCodSHE, const std::string& prData);
    static std::string GetSQLProcessoAumento(const std::string& prEmp, const std::string& prCol,
                                             const std::string& prSind, const std::string& prClasse,
                                             const std::string& prFuc, const std::string& prCC,
                                             const std::string& prCodSHE, bool prArredonda, bool prAdmMes,
                                             bool prDemMes, const std::string& prData, const std::string& prSalBase);
    static std::string GetSQLSetaCompetencia(const std::string& prData);
    static std::string GetSQLProcessoExcluirAumento(const std::string& prEmp, const std::string& prCol,
                                                    const std::string& prSind, const std::string& prClasse,
                                                    const std::string& prFuc, const std::string& prCC,
                                                    const std::string& prCodSHE, bool prAdmMes, bool prDemMes,
                                                    const std::string& prData, const std::string& prDataEfeito,
                                                    bool prAumentoACD);
};

}  // namespace ondrel

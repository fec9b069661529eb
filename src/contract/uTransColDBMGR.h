#pragma once
// Manager of the transfers between companies: an imported transfer hangs under the employee it
// brought in (its destination columns take the parent's company and employee), deleting an
// employee takes the transfers that left from him, and the queries of the calculations,
// provisions and reports.
#include <string>

#include "contract/uTransColDB.h"
#include "core/uRHTypes.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TTransColMGR : public TMgrFamiliaRH<TTransColMGR, TTransCol> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TTransColMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TTRANSCOL";
    static constexpr const char* kDataSet = "tbTransCol";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;

    // Company modules; post mode 1 when integrating, else 0.
    using TMgrFamiliaRH::CreateMgr;

    std::string GetTrocaNomeCampoAggregado(const std::string& prCampo) override;
    std::string GetTrocaNomeCampoParent(const std::string& prCampo) override;
    void OnGetDados_DeleteCascadeManual(std::string& prTabela, std::string& prCondicao) override;
    bool Inicializa() override;
    std::string GetIndiceEspecialImportacao() override;

    // The daily function and schedule links of a contract (the text, not opened).
    static std::string getSqlFuncaoQuadroTrans(int prCodEmp, int prCodCol);
    // Whether the employee left that company by transfer.
    bool Search_Calc(int prCodEmp, int prCodCol);
    // Transfers out of a company (employee above 0: of him) with the reason's RAIS code and month.
    void Select_Calc_Ind(int prCodEmp, int prCodCol);
    // Transfers into a company (employee other than 0: to him) with the month.
    void Select_Calc_Ind_Dest(int prCodEmp, int prCodCol);
    // Each starting row with the transfer that took it out and the one that brought it in.
    void Select_Calc_Ind_Novo(int prCodEmp, int prCodCol);
    // The 13th-salary advance and the 13th salary the origin paid to an employee who arrived.
    void Select_Calc_Ad13_Origem(int prCodEmp, int prCodCol);
    // Transfers into the selection within a month (yyyymm).
    void Select_Provisao(const std::string& prCondEmp, const std::string& prCondCol, int prRef);
    // Each transfer from the side of the company it left (BDTIPO 0) and entered (1).
    void Select_Registro_Colaboradores(const std::string& prCondEmp, const std::string& prCondCol, int prRef);
    // Admissions by transfer from the registration data; company and employee as a code or a
    // condition.
    void Select_Registro_Col_Transf_Somente_Cadastro(const std::string& prEmp, const std::string& prCol, int prRef);
    // Entries (kind 1), exits (2) or both (0) between two dates (mm/dd/yyyy).
    void Select_RelatorioTransferencias(const std::string& prCondEmp, const std::string& prMMDDAAAA_Ini,
                                        const std::string& prMMDDAAAA_Fim, int prTipo,
                                        TTipoComboOrdenacao prOrdenacao);
};

}  // namespace ondrel

#pragma once
// Manager of the recurring services of autonomous workers (KRH_BASE_TSERV_PERIODO): the
// registration grid, the services still to be launched in a month and the monthly launch, which
// turns each of them into one service entry (KRH_BASE_TSERVTERC) with a code of the key service.
#include <string>

#include "framework/DateUtils.h"
#include "people/uLancamentoServicoPeriodoDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TEdit;

class TLancamentoServicoPeriodoMGR
    : public TMgrFamiliaRH<TLancamentoServicoPeriodoMGR, TLancamentoServicoPeriodo> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TLancamentoServicoPeriodoMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TSERV_PERIODO";
    static constexpr const char* kDataSet = "tbLancServPeriodo";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // The company and worker the screen or the launch works on (0: none).
    int FEmpresa = 0;
    int FTerceiro = 0;
    TEdit* FEditServico = nullptr;   // the bound code edit (owned by its form)

    bool Inicializa() override;

    // A worker's recurring services; -1 takes FEmpresa or FTerceiro.
    void getConsulta(int prEmpresa, int prAutonomo);
    std::string GetSQLConsulta(int prEmpresa, int prAutonomo) const;

    // The recurring services in force at the month (0: the working competence) that have produced
    // no entry dated in it yet. prEmpresas and prAutonomos are conditions on the table's columns,
    // used only when FEmpresa or FTerceiro is not set.
    void getServicos(int prReferencia, const std::string& prEmpresas, const std::string& prAutonomos);
    std::string GetSQLServicos(int prReferencia, const std::string& prEmpresas,
                               const std::string& prAutonomos) const;

    // The launch of a month on a manager of its own (what the host calls).
    static void LancaServicos(TComponent* prOwner, int prEmpresa, int prAutonomo, int prReferencia,
                              const std::string& prEmpresas, const std::string& prAutonomos);
    // The launch: one service entry for each recurring service getServicos finds, the codes of
    // the whole launch reserved at once; what went in before a failure stays.
    void pLancaServicos(int prEmpresa, int prAutonomo, int prReferencia, const std::string& prEmpresas,
                        const std::string& prAutonomos);

    // The service date of a recurring service in a month: day prDiaServ, or the month's last day
    // when the month is shorter (the first day for a day below 1).
    static TDateTime GetDataServico(int prReferencia, int prDiaServ);
    // The insert of one launched entry.
    static std::string GetSQLInsereServico(int prCodTer, int prCodEmp, int prCodServ, int prCodCentro, int prCodTpcc,
                                           int prCodSeq, int prCodTipoServ, TDateTime prDataServ,
                                           TDateTime prDataPag, double prValor, const std::string& prObs);

    // Binds the code edit of a recurring service and takes the company and worker from its masters.
    void setEditServico(TEdit* prEdit);
};

}  // namespace ondrel

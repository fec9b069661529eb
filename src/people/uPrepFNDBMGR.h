#pragma once
// The allocation history of employees to the company itself or to a cost centre or service taker
// of its cost-centre plan (KRHF_EMP_TPREPFN): from a date and time on, until the employee's next
// entry. Writes of one entry, lookups of one employee's entries, the guards against changing
// months already calculated, the checks of imported entries, and the queries through which the
// calculation, the provisions, the host's screens and the allocation report see a month.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/uRHTypes.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRHF_EMP_TPREPFN.h"

namespace ondrel {

class TPanel;

class TPrepFN : public TTabela_KRHF_EMP_TPREPFN {
public:
    using TTabela_KRHF_EMP_TPREPFN::TTabela_KRHF_EMP_TPREPFN;

    // The intermittent-work contract of the row, in the results that carry it; 0 otherwise.
    int GetCODCONTTI();
    void SetCODCONTTI(int prCODCONTTI);
};

class TPrepFNMGR : public TMgrFamiliaRH<TPrepFNMGR, TPrepFN> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    ~TPrepFNMGR() override;
    std::string ClassName() const override { return "TPrepFNMGR"; }
    static constexpr const char* kTabela = "KRHF_EMP_TPREPFN";
    static constexpr const char* kDataSet = "tbPrepFN";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    // CreateMgr(prOwner, prCad, prIntegracao): tpIntegracao when integrating, else tpTable.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // ---- writes (executed as statements)

    // Opens an allocation at a date and time (the one entry of the employee at that moment is
    // changed instead when there is one). Nothing without a date; a kind of 0 (days) is a
    // whole-day entry at "00:00"; plan or cost centre 0 write null (the company itself). The time
    // must be "HH:MM" or "HH:MM:SS" when it is used.
    void InserirHistoricoAlocacao(int prCodEmp, int prCodCol, int prCodCentro, int prCODTPCC, int prTipoTempo,
                                  TDateTime prDataEntrada, const std::string& prHoraEntrada);
    // Moves or changes the allocation prOrdem of the plan prCodCentro (0: the company itself).
    void UpdateHistoricoAlocacao(int prCodEmp, int prCodCol, int prOrdem, int prCodCentro, int prCodTPCC,
                                 int prTipoTempo, TDateTime prDataEntrada, const std::string& prHoraEntrada);

    // ---- lookups of one employee
    static std::string getSQLJaCadastrado(TDateTime prData, const std::string& prHora, int prEmpresa,
                                          int prColaborador);
    // Whether the employee has an entry at that date and time.
    bool fJaEstaCadastrado(TDateTime prData, const std::string& prHora, int prEmpresa, int prColaborador);
    // Whether the allocation in force just before that date and time is plan prPlanoCC and cost
    // centre prCodCentro (blank: 0).
    bool fJaSeEncontraCCInformado(TDateTime prData, const std::string& prHora, int prPlanoCC,
                                  const std::string& prCodCentro, int prEmpresa, int prColaborador);
    // The entry of an order number with the name of what it allocates to (BDNOMCTA); empty when
    // the order does not exist.
    static std::string getSQLJaCadastradoOrdem(int prEmpresa, int prColaborador, int prOrdem);
    void SelectHistoricoAlocacao(int prCodEmp, int prCodCol, int prOrdem);
    // The date, time and name of what an entry allocates to (the company's name for the company
    // itself) on the panels given (nullptr: skipped); nothing changes without the entry.
    static void SetInfCaptionPanel(TComponent* prOwner, int prEmpresa, int prColaborador, int prOrdem,
                                   TPanel* prPanelData, TPanel* prPanelHora, TPanel* prPanelTomador);

    // ---- guards for months already calculated
    // "" when the employee has no normal or service-taker payroll from prRef on; else the month
    // after the latest one found (yyyymm): the first month still open to history entries.
    static std::string ReferenciaValidaParaHistorico(TComponent* prOwner, int prEmp, int prCol, int prRef);
    // Whether such a payroll exists; then, with a message and no concurrent import running, the
    // user is told which months (mm/yyyy).
    static bool VerificaExisteFolhaNormal(TComponent* prOwner, int prEmp, int prCol, int prRef,
                                          const std::string& prMensagem);
    // Whether the company has a cost-centre plan at the month.
    bool TemPlanoCentroCustos(int prEmp, int prRef);

    // ---- checks of imported entries
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    void GetInicioProcessoInconsistencia(TInconsistencias_QEV* prLista) override;
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;

    // ---- queries of a month (filters are conditions on BDCODEMP / BDCODCOL, "" for none)
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef);
    void Select_Calculo2(const std::string& prEmp, const std::string& prCol, int prOrdem, int prRef);
    void Select_Calculo_FolhaComp(const std::string& prEmp, const std::string& prCol, int prRef);
    // The month's split per allocation with the employee's name, the establishment's lotação
    // and the city of the service taker's address in force at the month (BDCODCID).
    void Select_Calculo_Prop(const std::string& prEmp, const std::string& prCol, int prRef, int prProp);
    void Select_CalcProvisao(const std::string& prEmp, const std::string& prCol, int prAAAAMM);
    void Select_Cidade(const std::string& prEmp, const std::string& prCol, int prRef);
    void Select_HistoricoColab(const std::string& prEmp, const std::string& prCol, int prOrdem, int prRef);
    void Select_ProcessoLancaAlocacaoNovo(const std::string& prEmp, const std::string& prCol, int prRef);
    void Select_Proporcionalidades_Emp(int prEmp, int prRef);

    // ---- consultations of the host's allocation screen, at the host's current month; prSql
    // receives the text opened.
    void getConsultaGeral(int prEmpresa, std::string& prSql);
    void getSomenteAtivos(int prEmpresa, std::string& prSql);
    void getSomenteAdmitidosMes(int prEmpresa, std::string& prSql);
    void getSomenteAfastados(int prEmpresa, std::string& prSql);
    void getSomenteDemitidos(int prEmpresa, std::string& prSql);
    void getSomenteDemitidosMes(int prEmpresa, std::string& prSql);
    void getSomenteComLancamentoMes(int prEmpresa, std::string& prSql);
    void getConsultaIndividual(int prEmpresa, int prColaborador, std::string& prSql);

    // The allocations of a month for the allocation report; true when there is one.
    bool getRelatorioAlocacao(const std::string& prEmpresa, const std::string& prColaborador, int prClasse,
                              int prFuncao, int prCentroCusto, int prSindicato, int prReferencia,
                              int prOrdemImpressao, TSituacaoFuncionario prSitCol);

private:
    // The consultation manager of the lookups, made on first use.
    TPrepFNMGR* Consulta();
    TPrepFNMGR* FConsulta = nullptr;
    // Plain SQL manager of the checks, made on first use.
    std::unique_ptr<TSQLMGR> FSQLValidacao;
    // The loaded rows' plans and cost centres by company, employee and entry date, and whether each
    // carries a quantity of its kind (rows of one day that all carry one are a split, not a
    // conflict), made at the start of a validation run (the conflict check of step 6 searches it).
    struct TAlocCarregada {
        int Plano = 0, Centro = 0;
        bool ComQuantidade = false;
    };
    std::map<std::tuple<int, int, int>, std::vector<TAlocCarregada>> FAlocacoesCarregadas;
    int FAlocacoesCarregadasCount = -1;
    // Admission and termination of each employee checked in the run, read once per employee.
    struct TDatasColabAloc {
        TDateTime Admissao;
        bool TemRescisao = false;
        TDateTime Rescisao;
    };
    std::map<std::pair<int, int>, TDatasColabAloc> FDatasColab;
    const TDatasColabAloc& DatasColab(int prEmp, int prCol);
    void CarregaAlocacoesCarregadas();
    // Whether the current row carries a quantity (above 0) of a known kind: days, hours or percentage.
    bool ComQuantidadeAloc();
};

}  // namespace ondrel

#pragma once
// Manager of the employee situations (KRH_EMP_TSITCOL): the factories, the existence and overlap
// checks, the edits by key, the selections of the leave entry screen and of the consultations,
// the audit-log hooks, and the selections through which the calculation, the formula functions,
// the acquisition-period engine, the vacation interruption and schedule, the termination
// controller and the time evaluation load the leaves (uSitColDBMGR_Selecoes.cpp).
//
// Company and employee codes are written into the statements as decimal text. A date given as
// text is a month/day/year text ("03/15/2024"); it is written again by the date helpers and
// quoted, and a text that is no date is refused (EConvertError) before anything runs. Filter
// texts are conditions on BDCODEMP and BDCODCOL built by the system's own classes.
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "leaves/uSitColDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TSitColMGR : public TMgrFamiliaRH<TSitColMGR, TSitCol> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TSitColMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TSITCOL";
    static constexpr const char* kDataSet = "tbSitCol";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // CreateMgr(prOwner, prCad, prIntegracao): dmRHEmpresaCadastro when prCad, else
    // dmRHEmpresaConsulta; post mode 1 when prIntegracao, else 0. CreateMgrFirst0(prOwner, prCad):
    // post mode 3 on either module.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    // Query module, post mode 0, each on its own dataset.
    static TSitColMGR* CreateIntCalcMgr(TComponent* prOwner);
    static TSitColMGR* CreateMediasMgr(TComponent* prOwner);
    static TSitColMGR* CreateRelMediasMgr(TComponent* prOwner);

    // The framework's initialisation, then an empty totals dataset (leave report).
    bool Inicializa() override;
    TClientDataSet* GetDataSetTotais() const { return FDataSetTotais.get(); }

    // ---- rows of one employee
    // An empty result on the table, to which a new row is appended and posted.
    void PrepareCommit();
    // Places the cursor, among the rows already open, on the employee's first row.
    bool SearchCol(int prCodEmp, int prCodCol);
    bool ExisteSituacao(int prEmp, int prCol, const std::string& prDataIniSefip);
    void DeleteSituacao(int prEmp, int prCol, const std::string& prDataIniSefip);
    // Whether a situation of the employee (by its SEFIP start) has a day in common with the date
    // given (one of the two texts) or with the closed period (both); without dates, whether the
    // employee has any situation. Runs on a manager of its own, freed on every path.
    static bool ExisteSituacaoData(TComponent* prOwner, int prEmp, int prCodcol, const std::string& prDataIni,
                                   const std::string& prDataFim);
    bool NaoTemDataFimSituacao(int prEmp, int prCol);
    bool IsMesFimContrato(int prEmp, int prCol, const std::string& prDataFim);
    // Clears the eSocial event references of the employee's rows that name prCodEvt as both.
    void AtualizadaEvtSituacao(int prEmp, int prCol, int prCodEvt);
    // The rows a deletion process goes through: every row, or those of the company filter and/or
    // of the employee filter.
    void SelectProcessoExcluirSituacao(const std::string& prEmp, const std::string& prCol);

    // ---- leave entry screen and consultations
    void Select_LancaSituacao(int prEmp, int prCol);
    void Select_Situacao_Data(int prEmp, int prCol, const std::string& prData);
    void Seletc_Calculo2(int prEmp, int prCol, const std::string& prPriDiaMes, const std::string& prUltDiaMes);
    void Select_SitMaternidade(int prEmp, int prCol, int prSituacao);
    void getConsultaSituacoes(const std::string& CODEMP, const std::string& CODCOL, int prRef,
                              bool prRetornaTransferidos);
    void getConsultaSuspensao(const std::string& CODEMP, const std::string& CODCOL, int prRef);
    bool GetImpressaoSituacao(const std::string& prEmpresa, const std::string& prColaborador, int prRef);

    // Readers of selections that carry the type's settings (the situation procedures).
    TGruPSit GetGrupoSit();
    int GetVerbaCarencia();
    int GetVerbaDesconto();

    // ---- audit log and inconsistency hooks
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    void BeforeFieldValuesLog(const TFieldLogItem& prFLI, std::string& prLabel, std::string& prValue) override;

    // ---- selections of the leaves of a period (uSitColDBMGR_Selecoes.cpp)
    void SelectSitRef(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prDatIni,
                      const std::string& prDatFim, bool prRetornarSitEmpOrig, bool prCalcula13IntegralMP936,
                      bool prIsPrevResc);
    void SelectProcessoCalculo(int prEmp, int prCol, const std::string& prDataIni, const std::string& prDataFim);
    void SelectPrepSitRef(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prDatIni,
                          const std::string& prDatFim, bool prRetornarSitEmpOrig);
    void SelectSitRef2(const std::string& prCodEmp, const std::string& prCodCol, int prRef);
    void SelectSitRef2PreviaResc(const std::string& prCodEmp, const std::string& prCodCol, int prRef);
    void Select_Calc_Medias(const std::string& prEmp, const std::string& prCol, int prRef);
    void Seletc_Calculo(int prEmp, int prCol, const std::string& prUltDiaMes);
    void Select_RelMedias(int prEmp, int prCol, const std::string& prPriDiaMes, const std::string& prUltDiaMes);
    void Select_SitPeriodo(int prEmp, int prCol, const std::string& prPriDia, const std::string& prUltDia);
    void Select_LancamentoFaltas(int prEmp, int prCol, const std::string& prPriDiaMes,
                                 const std::string& prUltDiaMes);
    void Select_LastSit(int prEmp, int prCol, const std::string& prUltDiaMes);
    void Select_LastSit_ContSind(int prEmp, int prCol, const std::string& prUltDiaMes);
    void Select_UltimaSituacao(int prEmp, int prCol, int prRef);
    void Select_EscalaFerias(int prEmp, int prCol, const std::string& prPriDiaMes, const std::string& prUltDiaMes,
                             int prRefRelatorio);
    void Select_ConsultaBasesContribuinte(int prEmp, int prCol, int prRef);
    // prEmp and prCol are not used: the companies come from TMP_EMPRESAS_SELECT and, with
    // prTemEmpresa, the employees from TEMP_FILTRO_COLCON_REL.
    void Select_ContratoExperiencia(const std::string& prEmp, const std::string& prCol, int prRef,
                                    const std::string& prDataFim, bool prTemEmpresa);
    void Select_VerificaEstabilidades(int prEmp, int prCol);
    void Select_SitInterrompeFerias(int prEmp, int prCol, TDateTime prData);
    // prRefIni is not used: the year is that of prRefFim.
    void Select_LastContSindSit(int prEmp, int prCol, int prRefIni, int prRefFim);
    void Select_LastTaxAssistSit(int prEmp, int prCol, int prRefIni, int prRefFim);

    // ---- leave reports and the import check (uSitColDBMGR_Relatorios.cpp)
    // The leaves of a period (dates 0 when the edit is empty) with the chosen filters, with the
    // cost centre in force at each leave's start when prQuebraCC or a cost-centre filter asks;
    // prCodSituacao is a situation code (a whole number) or empty. True when there is a row.
    bool SelectRelatorioRelacaoAfastamento(const std::string& prEmp, const std::string& prCol, TDateTime prDataIni,
                                           TDateTime prDataFim, const std::string& prCodSituacao,
                                           TSituacaoFuncionario prSitCol, const std::string& prCentroCusto,
                                           const std::string& prSindicato, const std::string& prClasse,
                                           const std::string& prFuncao, TTipoComboOrdenacao prOrdem, bool prQuebraCC);
    // A new, empty totals dataset of the leave list (per company and cost centre).
    void CriaDataSetTotais();
    // The employees away the whole month of the emission date (day/month/year), with their age that
    // day. The employee filter counts only with a company filter.
    void GetSQLRelatorioMTE(const std::string& prEmp, const std::string& prCol, const std::string& prDataEmissao,
                            TTipoComboOrdenacao prOrdenacao);
    // The leaves that touch the months prRefIni to prRefFim (type 11 never), of the chosen companies
    // or, with prFiliais, of them and their branches (under the head office with prAgrupa).
    void Select_RelAcompanhamento(const std::string& prEmp, int prRefIni, int prRefFim, bool prFiliais,
                                  bool prAgrupa);
    // The checks of a row before an import writes it.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prInconsistencia) override;

private:
    std::unique_ptr<TClientDataSet> FDataSetTotais;
    // Where the readers of the settings last found their columns (they run once per leave of a
    // period's load).
    mutable TColunaCache FColGrupoSit, FColVerbaCarencia, FColVerbaDesconto;
};

}  // namespace ondrel

#pragma once
// Manager of the pay-item catalogue (KRH_BASE_TVERBAS): single-row searches, the classification
// of a new pay item and the chain of titles above one, and the bases of INSS and FGTS that the
// periodic pay-item report reads. It keeps the datasets that the reports build for the host.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/DBClient.h"
#include "payitems/uVerbasDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TCheckListBox_TipoCalculo_RH;
class TStrings;

class TVerbasMGR : public TMgrFamiliaRH<TVerbasMGR, TVerbas> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    ~TVerbasMGR() override;
    std::string ClassName() const override { return "TVerbasMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TVERBAS";
    static constexpr const char* kDataSet = "tbVerbas";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    // CreateMgrFirst0 posts with tpFirst0 on both data modules.
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    // Query data module, datasets of their own.
    static TVerbasMGR* CreateBasesMgr(TComponent* prOwner);
    static TVerbasMGR* CreateMediasMgr(TComponent* prOwner);

    // Frees the report datasets, the client dataset and the data source.
    bool Inicializa() override;

    // Datasets that the reports build for the host; the manager owns what it is given.
    TClientDataSet* GetClientDataSet() const { return FClientDataSet.get(); }
    void SetClientDataSet(TClientDataSet* prValor);
    void SetReportInstanceFactory(TClientDataSet* prValor);
    void SetReportInstanceFactoryAux(TClientDataSet* prValor);
    void SetReportInstanceFactoryTotal(TClientDataSet* prValor);

    // The catalogue row of a pay item; true when there is one.
    bool SearchVerba(int prCodVerba);
    // The pay item with its attributes in force at the competence month (which becomes the
    // connection's); true when there is a row.
    bool SearchVerbaRef(int prVerba, int prRef);
    // The pay item's description; empty when the catalogue lacks it.
    std::string GetDescVerba(int prVerba);

    // The classification of a new pay item under prClass (a code of any level): the next
    // sequence of the level-4 class of the lowest pay item under it, or, with no pay item under
    // it, the first pay item below prClass. Empty for a text that is no code's length. Raises
    // EConvertError when the highest sequence is not three digits, and Exception when the class
    // already holds sequence 999.
    std::string SelectNewClassificacao(const std::string& prClass);
    // The titles above a pay item that exist, top first, then the pay item itself.
    void Select_ClassificacoesAcima(const std::string& prClasseVerba);
    // The whole catalogue with the attributes in force at the competence prAnoMes, one row per
    // pay item, ordered by code.
    void SelectAllVerbas(int prAnoMes);

    bool GetTipoCheckedSelecionados(TTipoCheckListBoxCalc prTipoCalc,
                                    const TTiposCheckListBoxCalc& prTiposCalcSelecionados) const;
    // The INSS and FGTS bases per employee and month of the payroll kinds ticked in the check
    // list, as SQL text (not run). prEmpresas, prColaboradores and prAutonomos are conditions on
    // the bare columns BDCODEMP, BDCODCOL and BDCODTER; prCompetencia is the month (yyyymm).
    std::string RetornaSQLBasesInssFgts(const std::string& prEmpresas, const std::string& prColaboradores,
                                        const std::string& prAutonomos, const std::string& prCompetencia,
                                        const TCheckListBox_TipoCalculo_RH* prCheckListBoxTipoCalculoRH);
    // Adds a value to a total; with prRefHorEmp the value is hours as H,MM, taken as decimal
    // hours (unrounded).
    double fSomaHora(bool prRefHorEmp, double prTotal, double prValor) const;

private:
    void LiberaDataSets();

    std::unique_ptr<TClientDataSet> FClientDataSet;
    std::unique_ptr<TClientDataSet> FReportInstanceFactory;
    std::unique_ptr<TClientDataSet> FReportInstanceFactoryAux;
    std::unique_ptr<TClientDataSet> FReportInstanceFactoryTotal;
    std::unique_ptr<TDataSource> FReportDataSource;

public:
    // ---- catalogue queries: full consultations, check lists, lists for the calculation and
    // pickers, payroll printing and the comparative report against the template. Each opens its
    // rows on the manager. Classification entries are prefixes of digits, points and "A" only
    // (raises otherwise); filter texts reach the database as quoted text arguments.
    // The catalogue with the attributes in force at the workstation's month, the eSocial rubric
    // and the four incidence texts; with the flag only the standard pay items.
    void getConsultaVerbas(bool prVerbasPadroes);
    // Through KRH_SP_CONS_VERBAS (classification longer than prTamanhoClasse), under the prefixes.
    void GetConsultaVerbas(const TStrings& prListaClasses, int prTamanhoClasse);
    // Pay items with attributes at the workstation's month under the prefixes.
    void GetConsultaVerbas(const TStrings& prListaClasses);
    // Pay items with the attribute row each has at the workstation's month.
    void getConsultaVerbas();
    // Check lists: bdCHECK "0" not in the configuration, "1" there for the key, "2" only for
    // another key.
    void GetConsultaVerbasCheck(int prCodGrupo);
    void GetConsultaVerbasCheckeSocial(int prCodGrupo);
    void GetConsultaVerbasCheckeSocialDomestica(int prCodGrupo);
    void GetConsultaVerbasCheck_BS(int prCodPlaBS, int prCodVerbBS);
    void GetConsultaVerbasCheckFicha(TConfigFichaMedias prFicha);
    void GetConsultaVerbasCheckNeg(int prCodGrupo);
    // The pay items a calculation needs: those of the bdCODVER columns of the datasets, or the
    // filter's (a condition on V.BDCODVER), through KRH_SP_CONS_VERBAS at month prRef.
    void SelectVerbasCalc(int prRef, const std::vector<TDAOFactory*>& prTabs, const std::string& prFiltro);
    void SelectOrdemVerbas();
    void Select_RelacaoVerbasAssociadas();
    void Select_Rel_1_3Ferias();
    // The payslips' pay items (KRHF_SP_VERBAS_FOLHA) copied into the client dataset, each row with
    // the sum of its pay item over the company and month (and union, when grouping by union) in
    // bdSUMVALV; true when rows came.
    bool GetImpressaoVerbasFolha(const std::string& prEmpresas, const std::string& prColaboradores,
                                 bool prAgruparSindicato, int prOrdemImpressao, int prTipoFolha, int prRefIni,
                                 int prRefFin, int prClasse, int prFuncao, int prCentroCusto, int prSindicato,
                                 int prReferencia);
    bool GetVerbas_FN_FC_13_C13(const std::string& prEmpresas, const std::string& prColaboradores, int prReferencia,
                                int16_t prTipoParcela);
    // Each catalogue pay item with a template row: its attributes at prRef beside the template's
    // latest, decoded for printing; prVerbas a condition on BDCODVER.
    void Select_RelComparativoVerbas(const std::string& prVerbas, int prRef);
    // The statement of the comparative report (what Select_RelComparativoVerbas opens).
    static std::string SQLRelComparativoVerbas(const std::string& prVerbas);
    // ---- periodic pay-item report: its query and the datasets it builds for the host
public:
    // The one statement behind the periodic pay-item report (not run): every stored pay-item
    // value of the payroll kinds ticked (and the autonomous workers' services), for the companies,
    // employees and workers of the conditions (prAutonomos "NENHUM": no services), the month
    // prCompetencia or the range up to prCompetenciaFinal (below 1: the single month), restricted
    // to a cost centre or service taker when prCentroCusto >= 1 (services and the taker values of
    // the normal and complementary payrolls only); summed per company, pay item, month and centre
    // with prAgrupaCC; with each employee's latest cost centre with prEmitirCC.
    std::string GetSQLRelPeriodicosVerbasFolha(const std::string& prEmpresas, const std::string& prColaboradores,
                                               const std::string& prAutonomos, int prCompetencia,
                                               const TCheckListBox_TipoCalculo_RH* prCheckListBoxTipoCalculoRH,
                                               int prCentroCusto, TSituacaoFuncionario prSituacao,
                                               int prCompetenciaFinal, bool prAgrupaCC, bool prRelPorPeriodo,
                                               bool prEmitirCC);
    // Runs the report's query and builds the report's datasets for the model prModelo: headers
    // (ReportInstanceFactoryAux), values per header (ReportInstanceFactory), totals per company
    // and centre (ReportInstanceFactoryTotal) and the catalogue of columns (ClientDataSet); the
    // totals model "TOTAIS DE VERBAS DA FOLHA" builds pay-item lines and movements in
    // ReportInstanceFactory alone. True when data was produced.
    bool GetRelPeriodicosVerbasFolha(const std::string& prEmpresas, const std::string& prColaboradores,
                                     const std::string& prAutonomos, int prCompetencia, int prEmissao,
                                     const TCheckListBox_TipoCalculo_RH* prCheckListBoxTipoCalculoRH,
                                     TTipoComboOrdenacao prOrdemRel, TSituacaoFuncionario prSituacao,
                                     int prCentroCusto, int prSindicato, int prClasse, int prFuncao, int prCodPlanoCC,
                                     int& prQtdLinhaCabecalho, const std::string& prModelo, int prCompetenciaFinal,
                                     bool prRefVerba, bool prAgrupaCC, bool prMostrarSituacaoDiasTrab,
                                     bool prMostrarBasesInssFgts, bool prRelPorPeriodo, bool prEmitirCC);
    TClientDataSet* GetReportInstanceFactory() const { return FReportInstanceFactory.get(); }
    TClientDataSet* GetReportInstanceFactoryAux() const { return FReportInstanceFactoryAux.get(); }
    TClientDataSet* GetReportInstanceFactoryTotal() const { return FReportInstanceFactoryTotal.get(); }
    TDataSource* GetReportDataSource() const { return FReportDataSource.get(); }
};

}  // namespace ondrel

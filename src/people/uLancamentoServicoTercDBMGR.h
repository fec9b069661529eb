#pragma once
// Manager of the service entries of autonomous workers (KRH_BASE_TSERVTERC, record
// TLancamentoServico of the framework): the consultations of the entry screens, the panels that
// show an entry beside its code edit, the binding of that edit, the check that a worker's
// registration is complete before the calculation, the eSocial table events an entry's cost centre
// may require, and new entry codes from the key service.
#include <string>

#include "framework/DateUtils.h"
#include "framework/uLancamentoServicoTercDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TEdit;
class TEdit_Codigo_Search;

// The worker and the company a service code edit depends on, read from its master edits (each
// left as it was when no master gives it).
void LeMestresServicoTerc(const TEdit_Codigo_Search& prEdit, int& prTerceiro, int& prEmpresa);
class TPanel;
class TInconsistencias_QEV;

class TLancamentoServicoMGR : public TMgrFamiliaRH<TLancamentoServicoMGR, TLancamentoServico> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TLancamentoServicoMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TSERVTERC";
    static constexpr const char* kDataSet = "tbLancamentoServico";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::QEV;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // The company, worker and entry the panels and the edit selectors work on.
    int FEmpresa = 0;
    int FTerceiro = 0;
    int FServico = 0;
    TEdit* FEditServico = nullptr;   // the bound code edit (owned by its form)

    bool Inicializa() override;

    // An empty result with the table's columns, ready for Append and Post of new entries.
    void PrepareGravacao();
    // The first of prTotalRegistro new entry codes of the company and worker (key service).
    static int GetChaveServicoTerc_Integracao(int prEmpresa, int prTerceiro, int prTotalRegistro);

    // A worker's entries; -1 takes FEmpresa or FTerceiro.
    void getConsulta(int prEmpresa, int prTerceiro);
    std::string GetSQLConsulta(int prEmpresa, int prTerceiro) const;
    // The entries of FEmpresa and FTerceiro whose service date falls in the month.
    void getConsultaEdit(int prReferencia);
    std::string GetSQLConsultaEdit(int prReferencia) const;
    // One entry of FEmpresa and FTerceiro, as the code edits read it (BDDESCTIPOSERV is the
    // municipal activity's description).
    void SelectServico(int prServico);
    std::string GetSQLSelectServico(int prServico) const;
    void Select_Servico(int prEmpresa, int prTerceiro, int prServico);
    // Every entry of every company whose service date falls in the month.
    void Select_ServicoMes(int prReferencia);
    static std::string GetSQLServicoMes(int prReferencia);

    // The dates of one entry; for an entry not stored, the first day of the working competence
    // for both dates and a time of 0. prRefServico is the month of prDataServico.
    static void getDadosServico(TComponent* prOwner, int prEmpresa, int prTerc, int prServ, int& prRefServico,
                                TDateTime& prDataServico, TDateTime& prDataPgtoServico, TDateTime& prHoraServico);
    // The payment date of an entry (the zero date when there is none).
    TDateTime getDataPagamentoServico(int prEmpresa, int prAutonomo, int prServico);

    // Panels of the entry FEmpresa, FTerceiro, FServico; each may be null.
    void CarregaPanel(TPanel* prDataServ, TPanel* prHoraServ, TPanel* prDataPagamento, TPanel* prTipoSer,
                      TPanel* prCentroCusto, TPanel* prValor);
    void CarregaPanelInformacoes(int prEmp, int prAut, int prServ, TPanel* prDataServ, TPanel* prHoraServ,
                                 TPanel* prDataPagamento, TPanel* prTipoSer, TPanel* prCentroCusto, TPanel* prValor);
    static void CarregaPanelInformacoesServico(TComponent* prOwner, int prEmp, int prAut, int prServ,
                                               TPanel* prDataServ, TPanel* prHoraServ, TPanel* prDataPagamento,
                                               TPanel* prTipoSer, TPanel* prCentroCusto, TPanel* prValor);

    // Binds the code edit of a service entry and takes the keys from it and its masters.
    void setEditServico(TEdit* prEdit);

    // True when the worker has no link row with a class in force at the competence month; then,
    // when asked and given a list, one error naming the worker.
    bool CadastroIncompleto(int prCodTer, const std::string& prNomTer, int prCompetencia,
                            TInconsistencias_QEV* prInconsistencias, bool prAddIncons);

    // The eSocial table event of the tax allocation unit of the entry's cost centre.
    void GeraEventoLotacao(int prCodEmp, int prCodCentro, int prCodTPCC, TDateTime prDataServ,
                           TInconsistencias_QEV* prInconsistenciaDUD);
    // The eSocial table event of the company's establishment or work, unless one was generated.
    void GeraEventoEstab(int prcodcol, int prcodemp, int prPlano, int prCC, TDateTime prData,
                         TInconsistencias_QEV* prInconsistenciaDUD);
    static std::string GetSQLArquivoEstab(int prcodemp, int prPlano, int prCC, TDateTime prData);

private:
    void SetCodEmpTer();
};

}  // namespace ondrel

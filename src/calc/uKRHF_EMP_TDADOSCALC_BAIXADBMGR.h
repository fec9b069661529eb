#pragma once
// The calculations to settle (KRHF_EMP_TDADOSCALC_BAIXA): the host appends one row per stored
// calculation of a run; at writing each row gets its key from the key service, and a row for
// which an automatic settlement was asked gets its payment and its balanced accounting batch in
// the same script, so that the calculation, its payment and its posting land together.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/uBaixasCC.h"
#include "records/KRHF_EMP_TDADOSCALC_BAIXA.h"

namespace ondrel {

class TDadosBaixaAutomatica;
class TInconsistencias_QEV;

class TKRHF_EMP_TDADOSCALC_BAIXA : public TTabela_KRHF_EMP_TDADOSCALC_BAIXA {
public:
    using TTabela_KRHF_EMP_TDADOSCALC_BAIXA::TTabela_KRHF_EMP_TDADOSCALC_BAIXA;
    std::string ClassName() const override { return "TKRHF_EMP_TDADOSCALC_BAIXA"; }
};

class TKRHF_EMP_TDADOSCALC_BAIXAMGR : public TKRHF_EMP_TDADOSCALC_BAIXA {
public:
    using TKRHF_EMP_TDADOSCALC_BAIXA::TKRHF_EMP_TDADOSCALC_BAIXA;
    ~TKRHF_EMP_TDADOSCALC_BAIXAMGR() override;
    std::string ClassName() const override { return "TKRHF_EMP_TDADOSCALC_BAIXAMGR"; }
    // dmRHCadastro and post mode 3 when prCad, else dmRHConsulta and post mode 0; dataset
    // "TBKRHF_EMP_TDADOSCALC_BAIXA".
    static TKRHF_EMP_TDADOSCALC_BAIXAMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // An empty dataset into which the host appends the rows of a run.
    void PrepareCalculo();
    // Asks for the automatic settlement of the current row (filled by the host). A posting lock on
    // the payment date: a warning and no settlement (the row is still written).
    void NovaObjDadosAuto(TInconsistencias_QEV* prInconsistencia, int prPlanoOnline, int prChaveConfig,
                          int prContaCred, TDateTime prDataPgto, int prReferencia, TDateTime prRescisao, int prCodCla,
                          const std::string& prNome, const std::vector<TBaixasCC>& prListaCC, int prCodFA,
                          int prCodContTI, int prReferenciaFim, int prCodAcConv, int prPagamentoAcConv,
                          bool prIsTransferencia);
    // Completes the data from the current row and files it under the row's identity text (the
    // manager takes it over).
    void AddDadosBaixaAutomatica(TDadosBaixaAutomatica* prDados);
    // The text values of the current row's fields but BDCHAVE, in field order, joined with ".".
    std::string GetStrLista();
    // A new calculation key of the company from the key service.
    int GetChaveCalc(int prEmpresa);
    // The company under which a cost-centre part is posted: the SCP company that runs the centre's
    // service taker in the month, else prEmp.
    int GetCodEmpSuc(int prEmp, int prRef, const std::string& prClassTPCC, int prPlanoCC);

    // ---- script generation of the appended rows
    // Gives every row its key (one reservation per company for all its rows).
    virtual void AntesGerarListaScript();
    // The inserts of the rows, then the inserts of the automatic payments; their batches stay in
    // this manager's batch.
    std::vector<std::string> GetInsertListaScript(const std::string& prCamposControleInsertUpdate = "") override;
    // The text written for a field instead of its value ("" for the value): the service key's
    // mark "<getChaveCodServ>" for a service 0 of a calculation run.
    virtual std::string GetValueManualCampoRegistro(const std::string& prCampo, const Variant& prValue,
                                                    TDAOFactory* prDao);
    // The whole script of the run: keys, rows, payments, entries and links.
    std::vector<std::string> GeraListaScript();
    // Runs that script as one script (all or nothing): "" or the database's error text. The
    // filed settlements and the batch are emptied in either case.
    std::string GravaListaScript();

    bool GetCalculoLancamento() const { return FCalculoLancamento; }
    void SetCalculoLancamento(bool prValor) { FCalculoLancamento = prValor; }
    // Statement texts the run's script holds per kind (for the benchmark's count of forms).
    int QuantidadeAutomaticas() const { return int(FDonos.size()); }

private:
    void LimpaListaAux();
    // Identity text -> the settlements filed under it, in filing order; each pays one row.
    std::unordered_map<std::string, std::deque<TDadosBaixaAutomatica*>> FListaAux;
    std::vector<std::unique_ptr<TDadosBaixaAutomatica>> FDonos;
    bool FCalculoLancamento = false;
    std::map<std::pair<int, double>, bool> FBloqueios;
    std::map<std::tuple<int, int, std::string, int>, int> FEmpSuc;
};

}  // namespace ondrel

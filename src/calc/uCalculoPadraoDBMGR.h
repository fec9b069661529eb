#pragma once
// Base of the managers of stored calculation results that are posted to accounting (the vacation
// record derives from it; the managers of the other kinds of calculation derive from it in the
// host). It gives every such manager four posting datasets of a fixed layout per kind of
// calculation (header RC_, pay items RCV_, previous month RCA_, FGTS reversals RCE_) with their
// typed accessors, the re-posting of a period (ReContabiliza: each calculation the derived
// manager selects writes its entries into the accounting batch, which is kept only when debits
// equal credits), and small shared rules (which pay item is posted, whether employee data go on
// the entries, an SQL sum of columns). The four query operations are abstract: a manager that
// does not supply them fails with the abstract-method error when they are called.
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TInconsistencias_QEV;
class TContabilizacaoMGR;
class TClientDataSet;
class TClientDataSetMem;
class TStringList;

// A call of an operation that the derived manager left abstract.
class EAbstractError : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EAbstractError"; }
};

class TCalculoPadraoMGR : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    ~TCalculoPadraoMGR() override;
    std::string ClassName() const override { return "TCalculoPadraoMGR"; }

    // The framework's initialisation; clears the posting state (no datasets, no inconsistency list,
    // no posting batch, no allocation-change filter, the show-employee answer unread, one-employee
    // posting off) and answers the framework's result.
    bool Inicializa() override;

    // ---- re-posting (overrides of the data-access base)
    void ReContabiliza(TDateTime prDataInicial, TDateTime prDataFinal, int prPlanoNovo, int prEmpresa,
                       TComponent* prInconsistencia) override;
    TStringList* GetScriptDeleteIntermediarios(TDateTime prDataInicial, TDateTime prDataFinal, int prPlanoNovo,
                                               int prEmpresa, TComponent* prInconsistencia) override;

    // ---- virtual slots, in slot order
    virtual void AntesRecontabilizaCalcAtual(TDAOFactory* prDao, TDAOFactory* prDaoEstorno) {}
    virtual void SetContabiliza(TContabilizacaoMGR* prValue) { FContabiliza = prValue; }
    virtual bool DeveContabilizar() { return false; }
    // The current pay-item row is posted: not when its value is 0; earnings and deductions (kind
    // 0 or 1) always; other earnings (kind 2) only under the classification 9.050.1.
    virtual bool ContabilizaVerba();
    virtual std::string GetOrdemCalc_Online() { return ""; }
    virtual std::string GetSqlCalc_Online(TDateTime prDataInicial, TDateTime prDataFinal, int prEmpresa);
    virtual std::string GetSqlVerbas_Online(TDateTime prDataInicial, TDateTime prDataFinal, int prEmpresa,
                                            int prEmpresaSuc);
    virtual std::string GetWhereCalc_Online(TDateTime prDataInicial, TDateTime prDataFinal, int prPlanoNovo,
                                            int prEmpresa, TComponent* prInconsistencia);
    virtual std::string GetWhereColab_Online();
    virtual std::string GetWhereCalc_Online_Col(TDateTime prDataInicial, TDateTime prDataFinal, int prPlanoNovo,
                                                int prEmpresa, TComponent* prInconsistencia, int prCodCol);
    // Whether the employee's data go on the accounting entries: true unless the head office of
    // the header row's company, at the row's competence, sets BDEXIBEINFOCOLLAN (read once per
    // competence).
    virtual bool GetExibeInfColLan();
    virtual void ContabilizaClient() {}

    // ---- datasets and SQL helpers
    // Builds the four datasets with the layout of FTipoCalculoRecontabiliza on the first call;
    // later calls empty them and keep their layout.
    void CriaEstruturaClientDataSetOnline();
    // " coalesce(A,0) + coalesce(B,0)" for the columns and operator given; unless negatives are
    // accepted, wrapped as "case when (X < 0) then 0 else X end ".
    std::string GetMontaCamposSql(const std::vector<std::string>& prCampos, const std::string& prOpercao,
                                  bool prAceitaNegativo);

    // ---- properties
    TInconsistencias_QEV* Inconsistencias() const { return FInconsistencias; }
    TContabilizacaoMGR* Contabiliza() const { return FContabiliza; }
    bool ContabIndCol() const { return FContabIndCol; }
    void SetContabIndCol(bool prValor) { FContabIndCol = prValor; }
    int CodColInd() const { return FCodColInd; }
    void SetCodColInd(int prValor) { FCodColInd = prValor; }
    bool ExibeInfColLan() { return GetExibeInfColLan(); }
    int ExibeInfColLanLido() const { return FExibeInfColLan; }
    const std::string& FiltroMudaAlocacao() const { return FFiltroMudaAlocacao; }
    TTipoCalcRecontabilizacao TipoCalculoRecontabiliza() const { return FTipoCalculoRecontabiliza; }
    TClientDataSet* ClientContabilizacao() const { return FClientContabilizacao; }
    TClientDataSet* ClientVerbas() const { return FClientVerbas; }
    TClientDataSet* ClientAnterior() const { return FClientAnterior; }
    TClientDataSet* ClientEstornoFGTS() const { return FClientEstornoFGTS; }

    // ---- header (RC_)
    int RC_GetCodEmp();            void RC_SetCodEmp(int v);
    int RC_GetCodEmpSuc();         void RC_SetCodEmpSuc(int v);   // getter: BDCODEMP when 0
    int RC_GetCodCol();            void RC_SetCodCol(int v);
    std::string RC_GetNomeCol();   void RC_SetNomeCol(const std::string& v);
    int RC_GetRef();               void RC_SetRef(int v);
    int RC_GetRef13();             void RC_SetRef13(int v);
    int RC_GetRefC13();            void RC_SetRefC13(int v);
    int RC_GetAno();               void RC_SetAno(int v);
    int RC_GetClasse();            void RC_SetClasse(int v);
    int RC_GetPlanoCC();           void RC_SetPlanoCC(int v);
    int RC_GetCODCC();             void RC_SetCodCC(int v);
    std::string RC_GetClassficaCC(); void RC_SetClassificaCC(const std::string& v);
    Currency RC_GetLiquido();      void RC_SetLiquido(Currency v);
    bool RC_GetCalcFerias();       void RC_SetCalcFerias(bool v);
    TDateTime RC_GetData();        void RC_SetData(TDateTime v);
    void RC_SetDataCont(TDateTime v);
    TDateTime RC_GetDataCont();    // BDDATACONTABILIZACAO when not blank, else BDDATA
    TDateTime RC_GetDATARESCISAO(); void RC_SetDATARESCISAO(TDateTime v);
    TDateTime RC_GetData_Pagamento(); void RC_SetData_Pagamento(TDateTime v);
    TDateTime RC_GetIniPerAqui();  void RC_SetIniPerAqui(TDateTime v);
    int RC_GETSERVICO();           void RC_SETSERVICO(int v);
    int RC_GetCODFE();             void RC_SetCODFE(int v);
    int RC_GetCODTCA();            void RC_SetCODTCA(int v);
    int RC_GetOrdem();             void RC_SetOrdem(int v);
    int RC_GetTipoGrrf();          void RC_SetTipoGRRF(int v);
    int RC_GetCodEmpreendimento(); void RC_SetCodEmpreendimento(int v);
    int Get_RC_CONTRATOINTERMITENTE(); void Set_RC_CONTRATOINTERMITENTE(int v);
    std::string RC_GetDESCTCA();   void RC_SetDESCTCA(const std::string& v);
    bool RC_GetTRANSFERENCIA();    void RC_SetTRANSFERENCIA(bool v);
    bool RC_GetFGTSMesAnt();       void RC_SetFGTSMesAnt(bool v);
    bool RC_GetPrimeiro();         void RC_SetPrimeiro(bool v);
    Currency RC_GetSaldoFGts();    void RC_SetSaldoFGTS(Currency v);
    Currency RC_GetValorFGTS();    void RC_SetValorFGTS(Currency v);
    Currency RC_GetValorFGTSFE();  void RC_SetValorFGTSFE(Currency v);
    Currency RC_GetValorFGTS13();  void RC_SetValorFGTS13(Currency v);
    Currency RC_GetValorFGTSAgrupado();   void RC_SetValorFGTSAgrupado(Currency v);
    Currency RC_GetValorFGTSFEAgrupado(); void RC_SetValorFGTSFEAgrupado(Currency v);
    Currency RC_GetValorFGTS13Agrupado(); void RC_SetValorFGTS13Agrupado(Currency v);
    Currency RC_GetPercMulta40();  void RC_SetPercMulta40(Currency v);
    Currency RC_GetPercMulta10();  void RC_SetPercMulta10(Currency v);
    bool RC_GetDemitidoMes();      // the month of BDDATARESCISAO is BDREF
    std::string RC_GetDataAmericano();         // BDDATA as mm/dd/yyyy
    std::string RC_GetIniPerAqui_Americano();  // BDINIPERAQUI as mm/dd/yyyy
    void RC_AppendContabilizacao();
    void RC_PostContabilizacao();

    // ---- pay items (RCV_)
    int RCV_GetCodEmp();     void RCV_SetCodEmp(int v);
    int RCV_GetCodEmpSuc();  void RCV_SetCodEmpSuc(int v);   // getter: BDCODEMP when 0
    int RCV_GetCodCol();     void RCV_SetCodCol(int v);
    int RCV_GetRef();        void RCV_SetRef(int v);
    int RCV_GETREF13();      void RCV_SETREF13(int v);
    int RCV_GETREFC13();     void RCV_SETREFC13(int v);
    int RCV_GETSERVICO();    void RCV_SETSERVICO(int v);
    int RCV_GetCODFE();      void RCV_SetCODFE(int v);
    int RCV_GetCODTCA();     void RCV_SetCODTCA(int v);
    int RCV_GetOrdem();      void RCV_SetOrdem(int v);
    int RCV_GetCodVer();     void RCV_SetCodVer(int v);
    int RCV_GetTipVer();     void RCV_SetTipVer(int v);
    int Get_RCV_CONTRATOINTERMITENTE(); void Set_RCV_CONTRATOINTERMITENTE(int v);
    TDateTime RCV_GETDATA(); void RCV_SETDATA(TDateTime v);
    TDateTime RCV_GetIniPerAqui(); void RCV_SetIniPerAqui(TDateTime v);
    Currency RCV_GetValor(); void RCV_SetValor(Currency v);
    std::string RCV_GetDescVer();  void RCV_SetDescVer(const std::string& v);
    std::string RCV_GetClassVer(); void RCV_SetClassVer(const std::string& v);
    void RCV_AppendVerbaContabilizacao();
    void RCV_PostVerbaContabilizacao();

    // ---- previous month (RCA_)
    int GetCodEmp_Ant();     void SetCodEmp_Ant(int v);
    int GetCodEmpSuc_Ant();  void SetCodEmpSuc_Ant(int v);   // getter: BDCODEMP when 0
    int GetCodCol_Ant();     void SetCodCol_Ant(int v);
    int GetRef_Ant();        void SetRef_Ant(int v);
    int GetTipo_Ant();       void SetTipo_Ant(int v);
    int RCA_GetCodTPCC();    void RCA_SetCodTPCC(int v);
    int RCA_GetCodCENTRO();  void RCA_SetCodCENTRO(int v);
    int RCA_GetCodEmpreendimento(); void RCA_SetCodEmpreendimento(int v);
    std::string RCA_GetCTALON(); void RCA_SetCTALON(const std::string& v);
    Currency RC_GetValorFGTS_ANT();   void RC_SetValorFGTS_ANT(Currency v);
    Currency RC_GetValorFGTSFE_ANT(); void RC_SetValorFGTSFE_ANT(Currency v);
    Currency RC_GetValorFGTS13_ANT(); void RC_SetValorFGTS13_ANT(Currency v);
    void RCA_AppendMesAnterior();
    void RCA_PostMesAnterior();

    // ---- FGTS reversals (RCE_)
    int Get_RCE_CODEMP();    void Set_RCE_BDCODEMP(int v);
    int Get_RCE_CODEMPSUC(); void Set_RCE_BDCODEMPSUC(int v);   // getter: BDCODEMP when 0
    int Get_RCE_CODCOL();    void Set_RCE_BDCODCOL(int v);
    int Get_RCE_MES();       void Set_RCE_MES(int v);
    int Get_RCE_REF();       void Set_RCE_BDREF(int v);
    int Get_RCE_CODTPCC();   void Set_RCE_BDCODTPCC(int v);
    int Get_RCE_CodCENTRO(); void Set_RCE_CodCENTRO(int v);
    int Get_RCE_TIPO();      void Set_RCE_BDTIPO(int v);
    int Get_RCE_CODEMPREENDIMENTO(); void Set_RCE_CODEMPREENDIMENTO(int v);
    std::string Get_RCE_CTALON(); void Set_RCE_CTALON(const std::string& v);
    Currency Get_RCE_valorfgts(); void Set_RCE_bdvalorfgts(Currency v);
    void RCE_AppendEstorno();
    void RCE_PostEstorno();

protected:
    int FExibeInfColLan = -1;
    int FRefAuxExibeInfColLan = 0;
    // The four datasets: the manager's own in-memory ones (CriaEstruturaClientDataSetOnline) or,
    // during ReContabiliza, the results of the derived manager's queries.
    TClientDataSet* FClientEstornoFGTS = nullptr;
    TClientDataSet* FClientAnterior = nullptr;
    TClientDataSet* FClientContabilizacao = nullptr;
    TClientDataSet* FClientVerbas = nullptr;
    TInconsistencias_QEV* FInconsistencias = nullptr;
    TContabilizacaoMGR* FContabiliza = nullptr;
    bool FContabIndCol = false;
    int FCodColInd = 0;
    TTipoCalcRecontabilizacao FTipoCalculoRecontabiliza = tcrNaoInformado;
    std::string FFiltroMudaAlocacao;

private:
    void LiberaDataSetsMem();
    // The in-memory datasets the manager owns once built.
    TClientDataSetMem* FMemEstornoFGTS = nullptr;
    TClientDataSetMem* FMemAnterior = nullptr;
    TClientDataSetMem* FMemContabilizacao = nullptr;
    TClientDataSetMem* FMemVerbas = nullptr;
};

}  // namespace ondrel

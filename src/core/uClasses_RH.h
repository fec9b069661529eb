#pragma once
// Small holders that engines and screens hand to each other (contract values before an import,
// report parameters, acquisition periods, settlements, sensitive data, unemployment-insurance
// answers, calculation-item nodes, companies of a guide), and two working lists: the entry and exit
// pairs of one weekday of a schedule, and the health-plan values that make up each pay item. Also
// the small registries the host's screens and the dashboard indicators use: the titles of the HR
// tables, the two resource libraries, the copy of a plan and the dashboard's payroll codes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/uBaixasCC.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uClassDashboard.h"
#include "framework/uDllImagens_Padrao_QEV.h"
#include "framework/uNomeTabelas_QEV.h"

namespace ondrel {

class TTreeNode;

// ================================================================ holders

// Contract values before an imported change, kept to compare with the new ones.
class TAlteraColCon : public TObject {
public:
    TAlteraColCon() { Clear(); }
    std::string ClassName() const override { return "TAlteraColCon"; }
    void Clear();
    void SetContribSindical(bool prValue) { FContribSindical = prValue; }

    int FClasse = 0;
    int FCategoria = 0;
    int FTipoSalario = 0;
    int FFormaPagamento = 0;
    bool FDSRSal = false;    // weekly rest on salary
    bool FDSRHE = false;     // on overtime
    bool FDSRRV = false;     // on variable pay
    int16_t FAdIns = 0;      // unhealthy-work additional
    int16_t FAdPer = 0;      // danger additional
    int16_t FAdNot = 0;      // night additional
    bool FVT = false;        // transport voucher
    bool FVR = false;        // meal voucher
    std::string FDataOpcaoFGTS;
    Currency FPercFGTS;
    bool FContribSindical = false;
    bool FIntermitente = false;
    bool FAulista = false;
};

// Parameters the report filter form hands to a report.
class TParametrosRelatorio_RH : public TObject {
public:
    std::string ClassName() const override { return "TParametrosRelatorio_RH"; }

    TTipoComboOrdenacao GetOrdemImpressao() const { return FOrdemImpressao; }
    void SetOrdemImpressao(TTipoComboOrdenacao prValue) { FOrdemImpressao = prValue; }
    TSituacaoFuncionario GetSitColaborador() const { return FSitColaborador; }
    void SetSitColaborador(TSituacaoFuncionario prValue) { FSitColaborador = prValue; }
    const std::string& GetCentrosTomadores() const { return FCentrosTomadores; }
    void SetCentrosTomadores(const std::string& prValue) { FCentrosTomadores = prValue; }
    const std::string& GetSindicatos() const { return FSindicatos; }
    void SetSindicatos(const std::string& prValue) { FSindicatos = prValue; }
    const std::string& GetClasses() const { return FClasses; }
    void SetClasses(const std::string& prValue) { FClasses = prValue; }
    const std::string& GetFuncoes() const { return FFuncoes; }
    void SetFuncoes(const std::string& prValue) { FFuncoes = prValue; }
    int GetPaginaInicial() const { return FPaginaInicial; }
    void SetPaginaInicial(int prValue) { FPaginaInicial = prValue; }

private:
    TTipoComboOrdenacao FOrdemImpressao = coCodigo;
    TSituacaoFuncionario FSitColaborador = tcTodosFuncionarios;
    std::string FCentrosTomadores;
    std::string FSindicatos;
    std::string FClasses;
    std::string FFuncoes;
    int FPaginaInicial = 1;
};

// One acquisition period answered by a period query.
class TRetConsPerAquis : public TObject {
public:
    std::string ClassName() const override { return "TRetConsPerAquis"; }
    void Assign(const TRetConsPerAquis& prClass);

    std::string FIniPerAquis;
    std::string FFimPerAquis;
    std::string FIniPerGozo;
    std::string FFimPerGozo;
    int FRefAbo = 0;          // competence of the cash bonus
    int FCodFe = 0;           // vacation code
    int FCodEmp = 0;
    int FCodCol = 0;
    bool FColetivas = false;  // collective vacation
    Currency FQtdDiasFer;
    Currency FQtdDiasAbo;
    std::string FDataPgtoFer;
};
using TNotifyRetornaConsPerAquis = std::function<void(TObject* prSender, TRetConsPerAquis* prPerAquis)>;


// One automatic settlement of a calculated payment to be posted.
class TDadosBaixaAutomatica : public TComponent {
public:
    explicit TDadosBaixaAutomatica(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TDadosBaixaAutomatica"; }
    void AddArrayBaixa(const std::string& prClassCC, int prPlanoCC, Currency prValor);

    int FCodEmp = 0;
    int FChavePgto = 0;
    int FPlanoOnline = 0;
    int FChaveConfig = 0;
    int FContaCredito = 0;
    Currency FValor;
    TDateTime FDataPgto;
    int FCodCol = 0;
    std::string FNomeCol;
    int FCodTer = 0;
    int FTipoCalc = 0;
    int FReferencia = 0;
    TDateTime FRescisao;
    int FTipoMov = 0;
    int FCodCla = 0;
    int FCodFA = 0;
    std::string FCodContTI;
    int FReferenciaFim = 0;
    int FCodAcConv = 0;
    int FPagamentoAcConv = 0;
    std::vector<TBaixasCC> FListaCCBaixa;
};

// A worker's sensitive data for a labour-lawsuit record.
class TDadosSensiveisRT : public TComponent {
public:
    explicit TDadosSensiveisRT(TComponent* AOwner = nullptr) : TComponent(AOwner) { Clear(); }
    std::string ClassName() const override { return "TDadosSensiveisRT"; }
    void Clear();
    // Clears, then copies every field of prDados.
    void Assigned(const TDadosSensiveisRT& prDados);

    int FCodCol = 0;
    std::string FNomCol;
    std::string FCPFCol;
    TDateTime FDtNasc;
    bool FRespDireto = false;
    TDateTime FDataEvento;
};

// One unemployment-insurance query result.
class TConsSegDesemp : public TComponent {
public:
    explicit TConsSegDesemp(TComponent* AOwner = nullptr) : TComponent(AOwner) { Clear(); }
    std::string ClassName() const override { return "TConsSegDesemp"; }
    void Clear();

    int FCodEmp = 0;
    std::string FNomEmp;
    int FCodCol = 0;
    std::string FNomCol;
    int FCodSD = 0;
    std::string FPis;         // the blank PIS mask when cleared
    TDateTime FData;
    std::string FSituacao;
};

// One node of a calculation-item tree on screen.
class TItemEsp : public TObject {
public:
    std::string ClassName() const override { return "TItemEsp"; }
    std::string GetFormulaBaseString() const { return FFormulaBase ? "TRUE" : "FALSE"; }

    int FCodCtp = 0;          // calculation type
    int FCodCit = 0;          // calculation item
    int FCodCve = 0;          // mirror pay item
    std::string FClassCit;
    int FCodVerEsp = 0;
    bool FFormulaBase = false;
    TTreeNode* FNodoPai = nullptr;
    std::string FDescCit;
    TTreeNode* FNoVerba = nullptr;
};

// Key of an employee or autonomous worker in a guide's list.
class TCodColLista : public TObject {
public:
    std::string ClassName() const override { return "TCodColLista"; }
    int wEmp = 0;
    int wCol = 0;
    int wAut = 0;
};

// A company written into a guide, with its employees and cost centres.
class TEmpresaGerada : public TObject {
public:
    TEmpresaGerada();
    ~TEmpresaGerada() override;
    std::string ClassName() const override { return "TEmpresaGerada"; }
    // Adds company ".C." employee (".A." autonomous worker) unless the key is already listed.
    void pAddCol(int prEmp, int prCol);
    void pAddAut(int prEmp, int prAut);

    int wCodEmp = 0;
    Currency wValorGuia;
    Currency wBaseGuia;
    TStringList* wListaColaboradores;   // sorted; each line holds its TCodColLista
    TStringList* wListaCC;              // sorted

private:
    void AddChave(const std::string& prChave, int prEmp, int prCol, int prAut);
};

class TCompParamBoolean : public TComponent {
public:
    TCompParamBoolean(TComponent* AOwner, bool prValInicializa)
        : TComponent(AOwner), Param1(prValInicializa), Param2(prValInicializa) {}
    std::string ClassName() const override { return "TCompParamBoolean"; }
    bool Param1;
    bool Param2;
};

// Exported for the host; nothing in the module reads them.
class TObjPercProv : public TComponent {
public:
    explicit TObjPercProv(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TObjPercProv"; }
    double wInss = 0;
    double wRAT = 0;
    double wInssSemDesoneracao = 0;
    double wPBM = 0;
    double wReoneracao = 0;
};

class TPercProporAumento : public TObject {
public:
    std::string ClassName() const override { return "TPercProporAumento"; }
    double wUmAno = 0;
    double w11Meses = 0;
    double w10Meses = 0;
    double w09Meses = 0;
    double w08Meses = 0;
    double w07Meses = 0;
    double w06Meses = 0;
    double w05Meses = 0;
    double w04Meses = 0;
    double w03Meses = 0;
    double w02Meses = 0;
    double w01Meses = 0;
};

class TObjTELRO : public TObject {
public:
    std::string ClassName() const override { return "TObjTELRO"; }
    int wCodigo = 0;
    std::string wDescricao;
};

// ================================================================ weekday schedule pairs

// One entry and exit pair of a daily schedule; times are fractions of a day (+1 = next day).
class TItemDSemRH : public TObject {
public:
    std::string ClassName() const override { return "TItemDSemRH"; }
    int FCodHora = 0;         // number of the pair within the daily schedule
    TDateTime FHoraIni;       // entry
    TDateTime FHoraFim;       // exit
};

// The pairs of one weekday, put in order across midnight by Ordena.
class TDSemRH : public TObject {
public:
    TDSemRH(int prDiaSemana, TDateTime prData) : FDiaSemana(prDiaSemana), FData(prData) {}
    std::string ClassName() const override { return "TDSemRH"; }

    void Add(int prCodHora, TDateTime prHoraIni, TDateTime prHoraFim);
    // Sorts by pair number; a pair starting before the previous exit moves to the next day, and an
    // exit before its entry moves to the next day.
    void Ordena();
    static int CompareItemDSemRH(const TItemDSemRH* Item1, const TItemDSemRH* Item2);

    int Count() const { return int(FLista.size()); }
    TItemDSemRH* GetItem(int prIndex) const;

    int FDiaSemana;
    TDateTime FData;

private:
    std::vector<std::unique_ptr<TItemDSemRH>> FLista;
};

// ================================================================ health-plan values by pay item

// One share of a health plan within a pay item.
class TValOpSaudeCalculo : public TObject {
public:
    std::string ClassName() const override { return "TValOpSaudeCalculo"; }
    std::string FOperadoraSaude;   // holder or dependant, plan, operator, agreement
    Currency FValor;
    std::string FOrdemDetalhe;     // orders the detail lines
};

// The shares that make up one pay item.
class TVerbaValOpSaudeCalculo : public TObject {
public:
    TVerbaValOpSaudeCalculo() { Clear(); }
    std::string ClassName() const override { return "TVerbaValOpSaudeCalculo"; }
    void Clear();
    int Count() const { return int(FListaOpSaude.size()); }
    TValOpSaudeCalculo* GetItem(int prIndex) const;
    // Replaces the item at prIndex (the list owns the new one).
    void SetItem(int prIndex, TValOpSaudeCalculo* prValue);
    // Appends a share. With prRateiaSeExiste the amount is split equally among all the shares,
    // cut to two decimals, the last one taking what the cut left over.
    void AddOperadoraSaude(const std::string& prOrdemDetalhe, const std::string& prOperadora,
                           Currency prValorIntegral, bool prRateiaSeExiste);

    int FVerba = 0;

private:
    std::vector<std::unique_ptr<TValOpSaudeCalculo>> FListaOpSaude;
};

// At most one entry per pay item code.
class TListaVerbasValOpSaudeCalculo : public TObject {
public:
    std::string ClassName() const override { return "TListaVerbasValOpSaudeCalculo"; }
    void Clear() { FListaVerbasOP.clear(); }
    int Count() const { return int(FListaVerbasOP.size()); }
    TVerbaValOpSaudeCalculo* GetItem(int prIndex) const;
    void SetItem(int prIndex, TVerbaValOpSaudeCalculo* prValue);
    // The entry of the pay item and its index; nullptr and -1 when there is none.
    TVerbaValOpSaudeCalculo* GetVerba(int prCodVerba, int& prIndice) const;
    // Adds a share to the pay item's entry (created when missing); returns the entry's index.
    int Add(int prCodVerba, Currency prValorSaude, const std::string& prOrdemDetalhe,
            const std::string& prOperadoraSaude, bool prRateiaSeExiste);
    // Dump of every pay item and its shares; no file when the list is empty.
    void SaveToFile(const std::string& prFileName) const;

private:
    std::vector<std::unique_ptr<TVerbaValOpSaudeCalculo>> FListaVerbasOP;
};

// ================================================================ table titles

// The Portuguese titles of the HR tables; any other table is answered by the framework's
// dictionary.
class TNomeTabelas_RH : public TNomeTabelas_QEV {
public:
    std::string ClassName() const override { return "TNomeTabelas_RH"; }
    // The name is trimmed and upper-cased before it is looked up.
    std::string Nome(const std::string& prTableNameDB) override;
};

// ================================================================ resource libraries

// The libraries travel with the host in the folder "Dll" beside its executable; each is loaded
// once per process, by its one instance, which is never freed. A missing library leaves the
// instance without a handle.
class TDllImages_RH : public TDllImagens_Padrao_QEV {
public:
    TDllImages_RH();
    std::string ClassName() const override { return "TDllImages_RH"; }
    static TDllImages_RH* DLLImagens();
};

class TDllReport_RH : public TDllImagens_Padrao_QEV {
public:
    TDllReport_RH();
    std::string ClassName() const override { return "TDllReport_RH"; }
    static TDllReport_RH* DLLReport();
};

// The folder of the HR libraries: "Dll" in the executable's folder (empty when that folder cannot
// be told, and then nothing is loaded).
std::string PastaDllRH();

// ================================================================ plan copies

// Copies a plan (FCopiaCodPlano) into another (FCodPlano; 0: a new one) through the database
// procedure each descendant names. Nothing is copied without a plan to copy; the procedure's
// errors pass to the caller.
class TCriaPlanosRH : public TComponent {
public:
    explicit TCriaPlanosRH(TComponent* Owner) : TComponent(Owner) {}
    std::string ClassName() const override { return "TCriaPlanosRH"; }

    void SetCodPlano(int prCodPlano) { FCodPlano = prCodPlano; }
    void SetCopiaCodPlano(int prCodPlano) { FCopiaCodPlano = prCodPlano; }
    void CopiaPlano();
    virtual std::string GetStoredProcedure() = 0;

protected:
    int FCodPlano = 0;
    int FCopiaCodPlano = 0;
};

// Plans of job functions.
class TCriaPlanoFuncoes : public TCriaPlanosRH {
public:
    using TCriaPlanosRH::TCriaPlanosRH;
    std::string ClassName() const override { return "TCriaPlanoFuncoes"; }
    std::string GetStoredProcedure() override { return "KRH_COPIA_FUNCOES_PLANO"; }
};

// Plans of pay items of the BlueSoft export.
class TCriaPlanoBluesoft : public TCriaPlanosRH {
public:
    using TCriaPlanosRH::TCriaPlanosRH;
    std::string ClassName() const override { return "TCriaPlanoBluesoft"; }
    std::string GetStoredProcedure() override { return "KRH_COPIA_VERBASBS_PLANO"; }
};

// ================================================================ payroll dashboard codes

class TUtilDashboard_Folha : public TUtilDashboard {
public:
    // A leave situation code as the dashboard's situation identifier; 0 for a code it has none for.
    static int TConverteCodigoSituacao(int prCodigo);
    // The description of the type of value a dashboard indicator sends (KRH_DASHBOARD_TTIPO_ARQ);
    // empty for a component that is no indicator or a type without a row.
    static std::string TGetNameJsonTipoFolhaId(TComponent* prComponent);
};

}  // namespace ondrel

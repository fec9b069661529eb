#pragma once
// The payroll indicators of the web product's dashboard. Each indicator derives from
// TClassDashboard_Folha and answers its own class code, which is also the type of value it sends
// (BDCODTIPO of KRH_DASHBOARD_TTIPO_ARQ). The host creates one, sets the companies (Empresas()),
// the first and last competence month (SetRefIni, SetRefFim) and the client code
// (Personalizacao), and calls Execute; every row becomes one value for "valor.php", queued for the
// web product with its records in KRH_DASHBOARD_INFO_ENVIADOS and KRH_DASHBOARD_TARQUIVO.
//
// Only companies whose TEMPRESAS row has BDQEVREPORT 'True' take part; months are yyyymm integers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uClassDashboard.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_DASHBOARD_TARQUIVO.h"

namespace ondrel {

class TStringList;

// ---------------------------------------------------------------- files of the values sent

class TKRH_DASHBOARD_TARQUIVO : public TTabela_KRH_DASHBOARD_TARQUIVO {
public:
    using TTabela_KRH_DASHBOARD_TARQUIVO::TTabela_KRH_DASHBOARD_TARQUIVO;
};

class TKRH_DASHBOARD_TARQUIVOMGR : public TMgrFamiliaRH<TKRH_DASHBOARD_TARQUIVOMGR, TKRH_DASHBOARD_TARQUIVO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_DASHBOARD_TARQUIVOMGR"; }

    static constexpr const char* kTabela = "KRH_DASHBOARD_TARQUIVO";
    static constexpr const char* kDataSet = "tbKRH_DASHBOARD_TARQUIVO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    bool Inicializa() override { return TMgrFamiliaRH::Inicializa(); }
    // Deletes the file of the current row (its values sent go with it); nothing without a row.
    void Delete();
};

// ---------------------------------------------------------------- the payroll base

// The JSON of a payroll value: client, company, month, class, the discriminator where the
// indicator has one, and "valor" unless the indicator deletes.
struct TDiscriminadorDashboard {
    std::string Campo, Chave;
    int Tipo = tvjInteiro;
};

class TJSonDashBoard_ValorFolha : public TJSonDashboard {
public:
    using TDiscriminador = TDiscriminadorDashboard;
    TJSonDashBoard_ValorFolha(TComponent* AOwner, bool prExcluirDados, int prTipoValor,
                              TDiscriminador prDiscriminador = TDiscriminador())
        : TJSonDashboard(AOwner, prExcluirDados), FTipoValor(prTipoValor), FDiscriminador(std::move(prDiscriminador)) {}
    std::string ClassName() const override { return "TJSonDashBoard_ValorFolha"; }

protected:
    void MontaLayoutJSON() override;

private:
    int FTipoValor;
    TDiscriminador FDiscriminador;
};

// The layout of each indicator: "valor" as an integer (counts, the hour bank) or a decimal (hours,
// money), and its discriminator.
#define ONDREL_JSON_DASHBOARD(Nome, TipoValor, Campo, Chave, TipoDiscr)                                   \
    class Nome : public TJSonDashBoard_ValorFolha {                                                      \
    public:                                                                                             \
        Nome(TComponent* AOwner, bool prExcluirDados)                                                   \
            : TJSonDashBoard_ValorFolha(AOwner, prExcluirDados, TipoValor, {Campo, Chave, TipoDiscr}) {} \
        std::string ClassName() const override { return #Nome; }                                        \
    };
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_QuantidadeAdmissoes, tvjInteiro, "", "", 0)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_QuantidadeDemissoes, tvjInteiro, "", "", 0)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_QuantidadeColaboradores, tvjInteiro, "", "", 0)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_QuantidadeColaboradoresAfastados, tvjInteiro, "BDTIPOAFASTAMENTO",
                      "tipo_afastamento_id", tvjInteiro)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_QuantidadeColaboradoresAssiduos, tvjInteiro, "", "", 0)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_QuantidadeColaboradoresPorIdade, tvjInteiro, "BDIDADE", "idade", tvjInteiro)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_QuantidadeColaboresPorGenero, tvjInteiro, "BDSEXO", "sexo", tvjTexto)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_TotalHorasFaltas, tvjDecimal, "", "", 0)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_TotalHorasTrabalhadas, tvjDecimal, "", "", 0)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_TotalHorasExtras, tvjDecimal, "", "", 0)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_TotalSalarioPeriodo, tvjDecimal, "", "", 0)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_TotalImpostos, tvjDecimal, "BDIMPOSTO", "imposto_id", tvjInteiro)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_TempoEmpresaColaborador, tvjInteiro, "BDANO", "ano", tvjInteiro)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_CustoFolha, tvjDecimal, "BDCOMPOSICAO", "composicao_id", tvjInteiro)
ONDREL_JSON_DASHBOARD(TJSonDashBoard_Valor_SaldoBancoHoras, tvjInteiro, "", "", 0)
#undef ONDREL_JSON_DASHBOARD

class TClassDashboard_Folha : public TClassDashboard {
public:
    using TClassDashboard::TClassDashboard;
    std::string ClassName() const override { return "TClassDashboard_Folha"; }

    bool GetPodeExcluirInfoEnviados() override;
    std::string GetDeleteInfoEnviados() override;
    std::string GetTabelaDescricaoClasse() override { return "KRH_DASHBOARD_TTIPO_ARQ"; }
    std::string GetTabelaEnvios() override { return "KRH_DASHBOARD_INFO_ENVIADOS"; }
    std::string GetTabelaArquivos() override { return "KRH_DASHBOARD_TARQUIVO"; }
    TDAOFactory* CriarDAO() override;

    // The log text of the current row of prDados (lines separated by a carriage return alone).
    std::string TextoLog(TClientDataSet& prDados);
    // The text after "Tipo valor: ", and the discriminator line of the current row (empty: none).
    virtual std::string GetTipoValorLog() = 0;
    virtual std::string GetLinhaDiscriminadorLog(TClientDataSet& prDados) {
        (void)prDados;
        return "";
    }
    // The discriminator column of the deletion key (empty: none).
    virtual std::string GetCampoDiscriminador() { return ""; }

    void SetChaveExclusao() override;
    void GravarLog() override;
    void Execute() override;

    // Statements the last MontaSQL ran (for the indicators that run their own before the main).
    int MesesProcessados() const { return FMesesProcessados; }

protected:
    // How Execute runs: once for the whole period, or month by month with the options of a month.
    virtual bool RodaUmaVez() { return false; }
    virtual TListaAuxiliares OpcoesMes(int prAnoMes) { return {IntToStr(prAnoMes)}; }
    // The month of a query whose answer is False is skipped (the employee count).
    virtual bool PulaMesSemDados() { return false; }
    // The argument given to ExecutePesquisaDados for a month.
    virtual int ArgumentoPesquisa(int prAnoMes) {
        (void)prAnoMes;
        return 0;
    }
    // The company condition on prCampo, empty when none is selected.
    std::string CondicaoEmpresas(const std::string& prCampo) const;
    // The lines of the company id: the web id when it has one, else the company's code.
    static std::string CampoEmpresaWeb(const std::string& prAliasEmpresa, const std::string& prAliasOrigem);
    // The dataset GravarLog reads (the query's rows unless the indicator saves its own).
    virtual TClientDataSet* DadosLog() { return DadosCorrentes(); }
    int FMesesProcessados = 0;
};

// Text of an integer for SQL.
std::string SQLInt(long long prValor);

// ---------------------------------------------------------------- the indicators

#define ONDREL_DASHBOARD_COMUM(Classe, Codigo)                                     \
public:                                                                           \
    Classe(TComponent* AOwner, bool prExcluirDados);                              \
    std::string ClassName() const override { return #Classe; }                    \
    int GetCodigoClasse() override { return Codigo; }                             \
    void MontaSQL(const TListaAuxiliares& prOpcoes) override;                     \
    std::string GetTipoValorLog() override;

// 1: hires (admissions and transfers in), once for the whole period.
class TClassDashboard_QuantidadeAdmissoes : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_QuantidadeAdmissoes, 1)
protected:
    bool RodaUmaVez() override { return true; }
};

// 2: terminations (and transfers out), once for the whole period.
class TClassDashboard_QuantidadeDemissoes : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_QuantidadeDemissoes, 2)
protected:
    bool RodaUmaVez() override { return true; }
};

// 3: employees of the month.
class TClassDashboard_QuantidadeColaboradores : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_QuantidadeColaboradores, 3)
protected:
    bool PulaMesSemDados() override { return true; }
};

// 4: employees on leave, by leave situation (sent as the dashboard's leave type).
class TClassDashboard_QuantidadeColaboradoresAfastados : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_QuantidadeColaboradoresAfastados, 4)
    std::string GetCampoDiscriminador() override { return "BDTIPOAFASTAMENTO"; }
    std::string GetLinhaDiscriminadorLog(TClientDataSet& prDados) override;
    Variant TrataPeculiariedadesValoresCamposJSon(const std::string& prCampo, const Variant& prValor) override;
    // The log text of a dashboard leave type.
    static std::string DescricaoTipoAfastamento(int prTipo);

protected:
    TListaAuxiliares OpcoesMes(int prAnoMes) override;
};

// 5: employees with perfect attendance.
class TClassDashboard_QuantidadeColaboradoresAssiduos : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_QuantidadeColaboradoresAssiduos, 5)
protected:
    TListaAuxiliares OpcoesMes(int prAnoMes) override;
};

// 6: employees by age.
class TClassDashboard_QuantidadeColaboradoresPorIdade : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_QuantidadeColaboradoresPorIdade, 6)
    std::string GetCampoDiscriminador() override { return "BDIDADE"; }
    std::string GetLinhaDiscriminadorLog(TClientDataSet& prDados) override;

protected:
    TListaAuxiliares OpcoesMes(int prAnoMes) override;
};

// 7: employees by sex.
class TClassDashboard_QuantidadeColaboradoresPorGenero : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_QuantidadeColaboradoresPorGenero, 7)
    std::string GetCampoDiscriminador() override { return "BDSEXO"; }
    std::string GetLinhaDiscriminadorLog(TClientDataSet& prDados) override;

protected:
    int ArgumentoPesquisa(int prAnoMes) override { return prAnoMes; }
};

// 13: employees by whole years of service.
class TClassDashboard_TempoEmpresaColaborador : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_TempoEmpresaColaborador, 13)
    std::string GetCampoDiscriminador() override { return "BDANO"; }
    std::string GetLinhaDiscriminadorLog(TClientDataSet& prDados) override;

protected:
    TListaAuxiliares OpcoesMes(int prAnoMes) override;
};

// 8: absence hours from pay items.
class TClassDashboard_TotalHorasFaltas : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_TotalHorasFaltas, 8)
};

// 10: overtime hours from pay items.
class TClassDashboard_TotalHorasExtras : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_TotalHorasExtras, 10)
};

// 15: the hour bank's running balance.
class TClassDashboard_SaldoBancoHoras : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_SaldoBancoHoras, 15)
};

// 9: hours worked, from each employee's schedule day by day, less the days not worked.
class TClassDashboard_TotalHorasTrabalhadas : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_TotalHorasTrabalhadas, 9)
    ~TClassDashboard_TotalHorasTrabalhadas() override;
    void Execute() override;
    // Fills the hours of every employee and day of the month: options month yyyymm, first day
    // yyyymmdd, last day "mm/dd/yyyy".
    void pCarregaQuadrosColaboradores(const TListaAuxiliares& prOpcoes);
    // The month's rows, one per company with hours (owned by the indicator).
    TClientDataSet* CarregaDadosDashBoardParaCDS(int prReferencia);
    // Hours by "company;employee;yyyymmdd", in key order.
    const std::map<std::string, double>& QuadroHorario() const { return FQuadroHorario; }
    // Statements run by the last month (for the benchmark).
    long long ComandosUltimoMes() const { return FComandos; }

protected:
    TClientDataSet* DadosLog() override { return FDados; }

private:
    std::map<std::string, double> FQuadroHorario;
    TClientDataSet* FDados = nullptr;
    long long FComandos = 0;
};

// 14: the payroll cost per composition over every kind of payroll.
class TClassDashboard_CustoFolha : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_CustoFolha, 14)
    std::string GetCampoDiscriminador() override { return "BDCOMPOSICAO"; }
    std::string GetLinhaDiscriminadorLog(TClientDataSet& prDados) override;
    // The name of a cost composition.
    static std::string NomeComposicao(int prComposicao);
};

// 11: the total net pay of the period over every kind of payroll.
class TClassDashboard_TotalSalarioPeriodo : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_TotalSalarioPeriodo, 11)
    // A month yyyymm as year and month without the month's leading zero (202403 -> "20243").
    static std::string TrataRefSemZeroNoMes(const std::string& prReferencia);
};

// 12: the month's taxes and charges, one value per company and tax (25 taxes).
class TClassDashboard_TotalImpostos : public TClassDashboard_Folha {
    ONDREL_DASHBOARD_COMUM(TClassDashboard_TotalImpostos, 12)
    void Execute() override;
    std::string GetCampoDiscriminador() override { return "BDIMPOSTO"; }
    std::string GetLinhaDiscriminadorLog(TClientDataSet& prDados) override;
    static std::string NomeImposto(int prImposto);
    // The reduction percentage of a Simples Nacional company with annex IV activities.
    static Currency PercentualAC(int prEmpresa, int prAnoMes);
    // The reduction percentage of the employer's INSS (tax 2).
    static Currency PercentualINSSPatronal(int prEmpresa, int prAnoMes);
    // The IRRF withheld of the company and month (tax 17).
    Currency TotalIRRF(int prEmpresa, int prAnoMes);
    // A computed value as SQL text: a decimal point, no thousands separator.
    static std::string ValorSQL(Currency prValor);
};

#undef ONDREL_DASHBOARD_COMUM

}  // namespace ondrel

#pragma once
// The BlueSoft payroll and provisions export: one "E<company>_<kind>_<competence>.txt" per company,
// lines made per employee (CPF) or per company and summed per BlueSoft event.
#include <map>
#include <set>
#include <vector>
#include <string>

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TInconsistencias_QEV;
class TfrStatusProcesso;
class TKRH_BASE_TVERBASBLUESOFTMGR;

class TExpBS : public TComponent {
public:
    using TComponent::TComponent;
    std::string CPF;
    virtual std::string GetLinha() const = 0;
};

class TExpBS_Folha : public TExpBS {
public:
    using TExpBS::TExpBS;
    int Tabela = 0;
    int Evento = 0;
    Currency Referencia;
    Currency Valor;
    bool IsProvento = false;
    // CPF;table;event;reference;value
    std::string GetLinha() const override;
};

class TExpBS_Provisoes : public TExpBS {
public:
    using TExpBS::TExpBS;
    Currency Ferias, UmTerco, FeriasINSS, FeriasFGTS, _13Salario, _13salarioINSS, _13SalarioFGTS;
    int CompFerias = 0;
    int Comp13Salario = 0;
    std::string GetLinha() const override;
};

class TExportacaoBlueSoftMGR : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    ~TExportacaoBlueSoftMGR() override;
    std::string ClassName() const override { return "TExportacaoBlueSoftMGR"; }
    static TExportacaoBlueSoftMGR* CreateMgr(TComponent* prOwner);
    bool Inicializa() override;

    // prEmp, prCol, prAut: conditions on BDCODEMP, BDCODCOL, BDCODTER ("BDCODEMP = 1", "BDCODEMP in (1,2)").
    void Select_Processo(const std::string& prEmp, const std::string& prCol, const std::string& prAut, int prAnoMes,
                         int prAnoMesPag, int prCodPlaBS, int prCodPLR, int prTipoFolha, bool prCols, bool prAuts,
                         TInconsistencias_QEV* prInconsistencia, TSituacaoFuncionario prSitCol);
    // prTipoExp 0: per employee; otherwise per company.
    void Processo(int prCodTabBS, int prTipoExp, const std::string& prCaminho);
    void FimProcesso(const std::string& prCaminho);
    void MontaArquivo(const std::string& prCaminho);
    std::string MensagemExportacao() const { return FMensExp; }
    std::string NomeArquivo(const std::string& prCaminho) const;
    // The row query of the last Select_Processo.
    const std::string& SQLExportacao() const { return FSQL; }

private:
    struct TMenorTexto {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    TKRH_BASE_TVERBASBLUESOFTMGR* FDAOBS = nullptr;
    TKRH_BASE_TVERBASBLUESOFTMGR* FDAOFGTSBS = nullptr;
    TKRH_BASE_TVERBASBLUESOFTMGR* FDAOINSSBS = nullptr;
    std::map<std::string, TExpBS*, TMenorTexto> FScript;
    std::map<std::string, int> FEventos;
    // The plan's FGTS and INSS items (event; normal payroll, vacation, 13th salary) and the row's
    // fields, taken once per run.
    struct TItemBS {
        int Evento;
        bool FN, FE, D13;
    };
    std::vector<TItemBS> FItensFGTS, FItensINSS;
    // by the address of the literal naming the column
    std::map<const char*, TField*> FCampos;
    TField& C(const char* prNome);
    // FGTS lines of the current company and the calculations already summed into each.
    std::map<std::string, std::set<std::string>> FFGTSCalc;
    TInconsistencias_QEV* FInconsistencia = nullptr;
    int FEmpAtu = 0;
    bool FIsProvisao = false;
    std::string FArq;
    TfrStatusProcesso* FfrStatus = nullptr;
    std::string FMensExp;
    TSQLMGR* FDAOINSSEmp = nullptr;
    std::map<int, Currency> FINSSEmp;
    int FTipoInss = -1;
    std::string FSQL;

    void LimpaScript();
};

}  // namespace ondrel

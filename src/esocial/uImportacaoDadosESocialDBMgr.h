#pragma once
// Import of the eSocial data spreadsheet: the ";"-separated text in which the user typed, line by
// line, the correct value of each inconsistency that eSocial found in a company's data. Every
// value is checked against the rule its line names; each accepted value becomes the statements
// that write it, and they all run as one script at the end of the run, in one transaction with
// the job functions the run creates. Rejected values are listed as errors.
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/uImportacao_Empresa_Padrao_QEV.h"

namespace ondrel {

class TCidadeMGR;
class TPaisMGR;

class TImportacaoDadosESocialDBMgr : public TImportacao_Empresa_Padrao_QEV_MGR {
public:
    using TImportacao_Empresa_Padrao_QEV_MGR::TImportacao_Empresa_Padrao_QEV_MGR;
    std::string ClassName() const override { return "TImportacaoDadosESocialDBMgr"; }
    // dmQEVConsulta, dataset "TBSQL", physical name "TSQL", post mode 0.
    static TImportacaoDadosESocialDBMgr* CreateMgr(TComponent* prOwner);

    // Loads the city and country look-ups, once for the manager's life.
    bool Inicializa() override;
    // Imports the file the FArquivo edit names; the messages go to the inconsistency list.
    void Execute() override;

    // Whether the value passes the check of the treatment code (its low byte).
    bool VerificaCampoValido(int prTratamento, const std::string& prValor);
    // City code by "city@state", by the city alone ("city@"), or by an IBGE code; 0 when none.
    int fTrataCidades(const std::string& prTexto);
    // Country code by name; 0 when none.
    int fTrataPaises(const std::string& prTexto);
    // The company's job function of that name, created in the company's plan when missing (in the
    // run's transaction); 0 when the company has no plan.
    int fTrataCargos(const std::string& prTexto);

    // dd/mm/yyyy (by position) as the quoted 'mm/dd/yyyy'.
    static std::string fTrataDatas(const std::string& prValor);
    // The CPF as the quoted 'ddd.ddd.ddd-dd'.
    static std::string MascaraCPF(const std::string& prValor);
    // The PIS as the quoted 'ddd.ddddd.dd.d'.
    static std::string MascaraPIS(const std::string& prValor);

    // A number as SQL reads it: optional sign, digits, optionally a point and digits; blanks around.
    static bool NumeroSQL(const std::string& prValor);
    // A decimal in the Brazilian form ("1,5", "12"), whatever the host's locale.
    static bool DecimalBR(const std::string& prValor, double& prNumero);

    // The header of the last run and the statements it collected.
    int GetEmpresaPlanilha() const { return wEmpresa; }
    const std::string& GetNomeEmpresa() const { return wNomeEmpresa; }
    int GetCompetenciaPlanilha() const { return wCompetencia; }
    const std::vector<std::string>& GetScriptImportacao() const { return FScript; }

private:
    struct TLinhaPlanilha {
        std::string Descricao, Valor;
        int Inconsistencia = 0, Tratamento = 0, Chave = 0;
    };
    struct TIndiceNomes {
        std::unordered_map<std::string, int> PorNome, PorNomeUF, PorIBGE;
    };

    void LimpaEstado();
    void LeCabecalho(const std::string& prLinha);
    void TrataLinha(const std::string& prLinha);
    void LeCabecalhoPessoa(const std::string& prLinha, const std::string& prPalavra);
    // Splits a data line; false when its value is empty (the line does nothing).
    bool SetaValoresImportacao(const std::string& prLinha, bool prEspacado, TLinhaPlanilha& prDados);
    void AdicionarScriptImportacao(const TLinhaPlanilha& prDados);
    void AdicionarInconsistencia(const std::string& prDescricao);
    // A statement of one of the forms by target row, for the current person.
    std::string Forma(const std::string& prForma, const std::string& prTabela, const std::string& prColuna,
                      const std::string& prValor, int prChave) const;

    TCidadeMGR* FDAOCidades = nullptr;
    TPaisMGR* FDAOPaises = nullptr;
    TIndiceNomes wCDSCidades;
    std::unordered_map<std::string, int> wCDSPaises;

    // Run state.
    int wEmpresa = 0;
    std::string wNomeEmpresa;
    int wCompetencia = 0;
    bool wOutrasInconsistencias = false;
    int wCodPessoa = 0;
    std::string wNomePessoa, wTipoPessoa;
    bool wColaborador = true;
    int wCodDependente = 0;
    std::string wNomeDependente;
    int wCodProcesso = 0, wCodCertificado = 0, wCodRenovacao = 0, wReferencia = 0;
    std::string wCidadePendente;
    bool wEmpSemFuncao = false;
    std::vector<std::string> FScript;
};

}  // namespace ondrel

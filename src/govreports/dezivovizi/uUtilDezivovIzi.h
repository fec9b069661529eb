#pragma once
// The DezivovIzi termination XML (the termination statement, TRCT): TTRCT builds the document one
// group at a time in the order the caller chooses and saves it; TListaAuxiliarHN sums rubric and
// deduction values per code while the caller prepares it. The writer reads no table and computes
// no pay value: its work is the element tree, the presence rules, the zero-filling of identifiers
// and the number formats.
//
// The file: "<?xml version="1.0" encoding="ISO-8859-1"?>", every element in the root's default
// namespace (host from the setting ONDREL_DEZIVOVIZI_HOST, path "/homolog-net_" and the layout
// version of SetVersao) with the prefix "xsi" declared, ISO-8859-1 without a byte-order mark, lines
// ending in CR LF, each element on a line of its own indented two blanks per level. A character
// outside ISO-8859-1 is written as a character reference (&#8364; for the euro sign).
//
// Each operation needs its parent group: a missing one raises an error naming it. The operations
// that add the document's single groups (employer, initial data, calculation form, addresses,
// employee, work card, contract, deductions) raise when called a second time.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"

namespace ondrel {

// Values of "CDTipoRubrica".
constexpr int C_RUBRICA_SALARIO = 1;
constexpr int C_RUBRICA_GARANTIA = 2;
constexpr int C_RUBRICA_PRODUCAO = 3;
constexpr int C_RUBRICA_HORASEXTRAS = 4;
constexpr int C_RUBRICA_HORASTRABALHADASMES = 5;
constexpr int C_RUBRICA_PERCENTAGEM = 6;
constexpr int C_RUBRICA_COMISSAO = 7;
constexpr int C_RUBRICA_PREMIOS = 8;
constexpr int C_RUBRICA_MULTAART477 = 9;
constexpr int C_RUBRICA_VIAGENS = 10;
constexpr int C_RUBRICA_GORJETAS = 11;
constexpr int C_RUBRICA_HORASADICIONALNOTURNO = 12;
constexpr int C_RUBRICA_INSALUBRIDADE = 13;
constexpr int C_RUBRICA_PERICULOSIDADE = 14;
constexpr int C_RUBRICA_SOBREAVISO = 15;
constexpr int C_RUBRICA_PRONTIDAO = 16;
constexpr int C_RUBRICA_GRATIFICACAO = 17;
constexpr int C_RUBRICA_ADICIONALTEMPOSERVICO = 18;
constexpr int C_RUBRICA_ADICIONALTRANSFERENCIA = 19;
constexpr int C_RUBRICA_SALARIOFAMILIAEXCEDENTE = 20;
constexpr int C_RUBRICA_ABONOFERIASEXCEDENTE = 21;
constexpr int C_RUBRICA_DIARIASPARAVIAGEM = 22;
constexpr int C_RUBRICA_AJUDACUSTOSART470CLT = 23;
constexpr int C_RUBRICA_ETAPAS = 24;
constexpr int C_RUBRICA_LICENCAPREMIOINDENIZADA = 25;
constexpr int C_RUBRICA_QUEBRADECAIXA = 26;
constexpr int C_RUBRICA_PARTICIPACAOLUCROS = 27;
constexpr int C_RUBRICA_INDENIZACAOINCENTIVODEMISSAO = 28;
constexpr int C_RUBRICA_BOLSAAPRENDIZAGEM = 29;
constexpr int C_RUBRICA_ABONOSDESVINCULADOSSALARIO = 30;
constexpr int C_RUBRICA_GANHOSEVENTUAISDESVINCULADOS = 31;
constexpr int C_RUBRICA_REEMBOLSOCRECHE = 32;
constexpr int C_RUBRICA_REEMBOLSOBABA = 33;
constexpr int C_RUBRICA_GRATIFICACAOSEMESTRAL = 34;
constexpr int C_RUBRICA_NUMERODIASTRABALHADOS = 35;
constexpr int C_RUBRICA_MULTAART476CLT = 36;

// An element of the document: its tag, its text (leaves) and its children in order.
class TXMLPonto {
public:
    explicit TXMLPonto(std::string prNome, TXMLPonto* prPai = nullptr) : FNome(std::move(prNome)), FPai(prPai) {}
    const std::string& NodeName() const { return FNome; }
    const std::string& Text() const { return FTexto; }
    void SetText(const std::string& prTexto) { FTexto = prTexto; }
    TXMLPonto* ParentNode() const { return FPai; }
    int ChildCount() const { return int(FFilhos.size()); }
    TXMLPonto* Child(int prIndice) const { return FFilhos[size_t(prIndice)].get(); }
    // The first child of that tag, or none.
    TXMLPonto* FindChild(const std::string& prNome) const;
    TXMLPonto* LastChild() const { return FFilhos.empty() ? nullptr : FFilhos.back().get(); }
    TXMLPonto* AddChild(const std::string& prNome);
    // A leaf with its text.
    TXMLPonto* AddLeaf(const std::string& prNome, const std::string& prTexto);

private:
    std::string FNome;
    std::string FTexto;
    TXMLPonto* FPai;
    std::vector<std::unique_ptr<TXMLPonto>> FFilhos;
};
using IXMLPONTO = TXMLPonto*;

class TTRCT {
public:
    void SetVersao(const std::string& prVersao) { wVersao = prVersao; }
    // A new document with its root element (tag prArquivo); returns the root.
    IXMLPONTO NovoArquivo(const std::string& prArquivo);
    void SalvarArquivo(const std::string& prArquivo);
    // The file's bytes, as SalvarArquivo writes them.
    std::string GetXML() const;
    // The namespace of the root: the host of the setting, "/homolog-net_" and the version.
    std::string GetNamespace() const;

    void AddEmpregador(const std::string& prTPInscricao, const std::string& prTPInscricaoTomadorObra,
                       const std::string& prNORazaoSocial, const std::string& prNRCnpjCei,
                       const std::string& prNRCnpjEspCees, const std::string& prNRCodigoSindicalEspCees,
                       const std::string& prNRCnpjCeiTomadorObra, const std::string& prCnae);
    void AddDadosIniciais(int prTPJornadaCumpridaIntegralmente, int prTPJornadaSemana);
    void AddFormaCalculo(int prNRDuracaoAvisoPrevio, int prTPCalculoMediasVariaveisDecimoTerceiro,
                         int prTPDecimoTerceiro, int prNRDecimoTerceiroUltimosMesesQuantidade,
                         int prNRDecimoTerceiroUltimosMesesMaiores, int prTPCalculoMediasVariaveisFerias, int prTPFerias,
                         int prNRFeriasUltimosMesesQuantidade, int prNRFeriasUltimosMesesMaiores,
                         int prTPCalculoMediasVariaveisAvisoPrevio, int prNRAvisoPrevioUltimosMesesQuantidade,
                         int prNRAvisoPrevioUltimosMesesMaiores);
    void AddEnderecoEmpregador(const std::string& prNRCep, const std::string& prEDLogradouro,
                               const std::string& prNREndereco, const std::string& prDSComplemento,
                               const std::string& prNOBairro, const std::string& prNOMunicipio,
                               const std::string& prSGUF);
    void AddEmpregado(const std::string& prNRPisPasep, const std::string& prNRCpf, const std::string& prNOEmpregado,
                      const std::string& prDTNascimento, const std::string& prNOMae);
    void AddEmpregadoCTPS(const std::string& prNRCtps, const std::string& prNRSerieCTPS, const std::string& prSGUfCtps);
    void AddEnderecoEmpregado(const std::string& prNRCep, const std::string& prEDLogradouro,
                              const std::string& prNREndereco, const std::string& prDSComplemento,
                              const std::string& prNOBairro, const std::string& prNOMunicipio, const std::string& prSGUF);
    void AddContrato(const std::string& prNRCbo, const std::string& prNRCnpjEslCees,
                     const std::string& prNRCodicoSindicalEslCees, const std::string& prDTBaseCategoriaProfissional,
                     const std::string& prDTAdmissao, const std::string& prNRTrabalhoSemanal,
                     const std::string& prDTAvisoPrevio, const std::string& prDTAfastamento,
                     const std::string& prTPCausaAfastamento, const std::string& prTPContratoTrabalho,
                     const std::string& prTPComprovacaoEmpregoDuranteAvisoPrevio,
                     const std::string& prTPEmpregadoDispensadoAvisoPrevio, Currency prPCPensaoAlimenticiaTRCT,
                     Currency prPCPensaoAlimenticiaFGTS, const std::string& prTPCategoriaTrabalhador,
                     const std::string& prNRDependentesIR, const std::string& prNRDependentesSalarioFamilia,
                     const std::string& prDTTerminoContratoPrazoDeterminado,
                     const std::string& prTPContratoTempoParcial, const std::string& prTPTrabalhador,
                     const std::string& prDTQuitacaoRescisao);
    void AddPeriodoAquisitivo(const std::string& prDTInicio, const std::string& prDTFim,
                              const std::string& prTPQuitacaoFerias, const std::string& prNRFaltas);
    void AddDecimoTerceiro();
    void AddDecimoTerceiro(int prNRAno, int prSTPago, Currency prVLpago);
    void AddFaltaInjustificada(int prDTAnoMes, int prNRFalta);
    // Kept for callers of the older form: does nothing.
    void AddFaltaInjustificada(int prNRAno, int prSTPago, int prDTAnoMes, int prNRFalta, const std::string& prVLpago);
    void AddMovimentacao(const std::string& prCDMotivo, const std::string& prDTMovimentacao);
    void AddDesconto(double prVLAdiantamentoSalarial, double prVLAdiantamento13Salario, int prNRFaltas,
                     double prVLValeTransporte, double prVLValeAlimentacao, double prVLReembolsoVT,
                     double prVLReembolsoVA, double prVLCreditoConsignado, double prVLIndenizacao,
                     double prVLContribuicaoPrevidenciaPrivada, double prVLContribuicaoFapi,
                     double prVLContribuicaoSindicalLaboral, double prVLOutrasDeducoesBaseCalculoIRRF);
    void AddOutros();
    void AddOutro(int prCDOutro, double prVLDesconto, const std::string& prCDIncidenteTributacao);
    void AddFinanceiro();
    void AddNRQuantidadeDsr(int prNRQuantidadeDsr);
    void AddVLSalarioLiquidoMesAnteriorRescisao(double prVLSalarioLiquidoMesAnteriorRescisao);
    void AddSalarios();
    void NewSalario();
    void AddSalario(int prDTAnoMes, int prTPFormacao, int prTPSalario);
    void AddRubrica(int prCDTipoRubrica, double prVLRubrica, const std::string& prNRSequencialProduto,
                    double prVLBaseCalculo, double prNRQuantidadeProdutos, double prPCPercentualRubrica,
                    double prNRHoras);
    void AddRubricaExterna(int prCDRubricaExterna, double prVLVerbaRescisoria, const std::string& prCDIncidenteTributacao,
                           const std::string& prCDIndicadorIntegracaoBaseCalculo);
    void AddCodigo(int prTPCodigo, int prCDCodigo, const std::string& prDSCodigo);

    static std::string fIntToStrDefalt(int prInt);
    static std::string fFormatFloat2(Currency prValor);

    // The groups, found again in the tree at each read (none when absent).
    IXMLPONTO Empregador() const { return FXMLPonto.get(); }
    IXMLPONTO DadosIniciais() const;
    IXMLPONTO FormaCalculo() const;
    IXMLPONTO EnderecoEmpregador() const;
    IXMLPONTO Empregado() const;
    IXMLPONTO EnderecoEmpregado() const;
    IXMLPONTO Contratos() const;
    IXMLPONTO Contrato() const;
    IXMLPONTO Ferias() const;
    IXMLPONTO PeriodoAquisitivo() const;
    IXMLPONTO DecimosTerceiros() const;
    IXMLPONTO DecimoTerceiro() const;
    IXMLPONTO FaltasInjustificadas() const;
    IXMLPONTO FaltaInjustificada() const;
    IXMLPONTO Movimentacoes() const;
    IXMLPONTO Movimentacao() const;
    IXMLPONTO Desconto() const;
    IXMLPONTO Outros() const;
    IXMLPONTO Outro() const;
    IXMLPONTO Financeiro();
    void SetFinanceiro(IXMLPONTO prFinanceiro) { FFinanceiro = prFinanceiro; }
    IXMLPONTO Salarios();
    IXMLPONTO Salario();
    IXMLPONTO Rubricas();
    IXMLPONTO Rubrica();
    IXMLPONTO RubricasExternas();
    IXMLPONTO RubricaExterna();
    IXMLPONTO Codigos() const;
    IXMLPONTO Codigo() const;

private:
    // The group, or an error naming it.
    static IXMLPONTO Exige(IXMLPONTO prGrupo, const std::string& prNome);
    IXMLPONTO Raiz() const { return Exige(FXMLPonto.get(), "documento (NovoArquivo)"); }
    // Marks a once-per-document operation, raising on a second call.
    void UmaVez(const std::string& prOperacao);
    static IXMLPONTO Garante(IXMLPONTO prPai, const std::string& prNome);
    void AddEndereco(IXMLPONTO prPai, std::string prNRCep, bool prEmpregado, const std::string& prEDLogradouro,
                     const std::string& prNREndereco, const std::string& prDSComplemento,
                     const std::string& prNOBairro, const std::string& prNOMunicipio, const std::string& prSGUF);

    std::unique_ptr<TXMLPonto> FXMLPonto;
    IXMLPONTO FFinanceiro = nullptr;
    std::set<std::string> FFeitas;
    std::string wVersao;
};

class TDadosRubricasDescProd : public TComponent {
public:
    explicit TDadosRubricasDescProd(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TDadosRubricasDescProd"; }
    int wCodigo = 0;
    std::string wDescricao;
    std::string wIncidencia;
    std::string wBaseCalc;
    Currency wValor;
};

class TValorRubrica : public TComponent {
public:
    explicit TValorRubrica(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TValorRubrica"; }
    int wCodigo = 0;
    Currency wValor, wQtd, wPerc, wBaseCalc;
};

// Sums per code while the caller prepares the document; the entries only grow.
class TListaAuxiliarHN : public TComponent {
public:
    explicit TListaAuxiliarHN(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TListaAuxiliarHN"; }

    // The last value wins; description, incidence and base stay those of the first call.
    void AddOutosDesc(int prCod, const std::string& prDesc, const std::string& prIncid, const std::string& prBase,
                      Currency prValor);
    void AddRubExterna(int prCod, const std::string& prDesc, const std::string& prIncid, const std::string& prBase,
                       Currency prValor);
    // Value, quantity and base add up; the percentage stays that of the first call.
    void AddValorRub(int prCod, Currency prValor, Currency prQtd, Currency prPerc, Currency prBaseCalc);
    void AddValorDesc(int prCod, Currency prValor, Currency prQtd, Currency prPerc, Currency prBaseCalc);

    // Keyed by the code as decimal text, in the order of the first call.
    const std::vector<std::pair<std::string, std::unique_ptr<TDadosRubricasDescProd>>>& FListaOutrosDesc() const {
        return FOutrosDesc;
    }
    const std::vector<std::pair<std::string, std::unique_ptr<TDadosRubricasDescProd>>>& FListaRubricasExternas() const {
        return FRubricasExternas;
    }
    const std::vector<std::pair<std::string, std::unique_ptr<TValorRubrica>>>& FListaValorRubricas() const {
        return FValorRubricas;
    }
    const std::vector<std::pair<std::string, std::unique_ptr<TValorRubrica>>>& FListaValorDescontos() const {
        return FValorDescontos;
    }

private:
    using TListaDesc = std::vector<std::pair<std::string, std::unique_ptr<TDadosRubricasDescProd>>>;
    using TListaValor = std::vector<std::pair<std::string, std::unique_ptr<TValorRubrica>>>;
    static void AddDesc(TListaDesc& prLista, int prCod, const std::string& prDesc, const std::string& prIncid,
                        const std::string& prBase, Currency prValor);
    static void AddValor(TListaValor& prLista, int prCod, Currency prValor, Currency prQtd, Currency prPerc,
                         Currency prBaseCalc);
    TListaDesc FOutrosDesc, FRubricasExternas;
    TListaValor FValorRubricas, FValorDescontos;
};

}  // namespace ondrel

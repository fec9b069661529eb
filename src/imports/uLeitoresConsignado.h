#pragma once
// The readers of payroll-loan consignations, apart from the web query and the database: the JSON
// answer or file (nested or flat groups), the spreadsheet lines (CSV or a workbook's), the amounts
// as the files write them, and the padding of the documents. Bad input is a message or an
// exception, never a crash (the readers are fuzzed).
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TStringList;

class TRecDadosArquivo : public TObject {
public:
    std::string ClassName() const override { return "TRecDadosArquivo"; }
    int BancoCodigo = 0;
    std::string BancoDescricao;
    std::string Contrato;
    std::string CPF;
    std::string Matricula;
    int EmpregadorTipoInscricaoCodigo = 0;
    std::string EmpregadorTipoInscricaoDescricao;
    std::string EmpregadorInscricao;
    std::string TrabalhadorNome;
    std::string EmpregadorNome;
    TDateTime DataInicio = 0;
    TDateTime DataFim = 0;
    int CompetenciaInicio = 0;
    int CompetenciaFim = 0;
    int TotalParcelas = 0;
    Currency ValorParcela;
    Currency ValorEmprestimo;
    Currency ValorLiberado;
    int QtdPagamentos = 0;
    int QtdEscrituracoes = 0;
    int CategoriaTrabalhadorCodigo = 0;
    std::string CategoriaTrabalhadorDescricao;
    int Competencia = 0;
    int InscricaoEstabelecimentoCodigo = 0;
    std::string InscricaoEstabelecimentoDescricao;
    std::string NumeroInscricaoEstabelecimento;
    bool Json = false;
    bool ArquivoBaixado = false;
    TDateTime DataAdmissao = 0;
};

// The "erros" answer text of one message, as the service writes it.
std::string RespostaErroCreditoTrabalhador(const std::string& prCodigo, const std::string& prMensagem);

// The readers on their own (ConverteLayouteConsignado reads through them).
bool LeJSONConsignado(const std::string& prTexto, TStringList* prInformacoes, TStringList* prMensagens);
bool LePlanilhaConsignado(const std::string& prArquivo, TStringList* prInformacoes, TStringList* prMensagens);
bool LeLinhasPlanilhaConsignado(const std::vector<std::string>& prLinhas, const std::string& prExtensao,
                                TStringList* prInformacoes, TStringList* prMensagens);
// Amounts as the files write them: "1234.56", "1234,56", "1.234,56" (or "1,234.56"); empty is 0.
bool LeValorConsignado(const std::string& prTexto, Currency& prValor);

// The documents padded: the CPF to 11; the employer number to 8 or 14 (CNPJ) or 11 (CPF).
void PadronizaRegistroConsignado(TRecDadosArquivo& prRegistro);
// The employer number of a query: digits only, padded to 8, 11 or 14; empty when refused.
std::string EmpregadorConsultaConsignado(const std::string& prNumero);
// A competence YYYYMM of a real month.
bool CompetenciaValidaConsignado(const std::string& prReferencia);

}  // namespace ondrel

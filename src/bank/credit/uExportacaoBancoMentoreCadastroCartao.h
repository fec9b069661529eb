#pragma once
// Mentore's card-holder registration file: a file header; per company (branch) a branch header,
// per employee a card, an address and a phone record, a branch trailer with the three counts; a
// file trailer with the number of branches. Every record ends with its line number and a return
// field "00" that the receiving company fills in its return file.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoBancoMentoreCadastroCartao : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBancoMentoreCadastroCartao(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBancoMentoreCadastroCartao"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override;
    std::string GetRegistroTraillerLote() override;
    std::string GetRegistroTraillerArquivo() override;
    void RegistrosAuxiliares() override;
    std::string GetCondicaoQuebraLote() override;
    std::string GetNomeArquivo() override;
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;

    // The current employee's card ("31"), address ("32") and phone ("33", mobile or else
    // landline; none without either) records, added to the file.
    void GetRegistroCartao();
    void GetRegistroEndereco();
    void GetRegistroCelular();
    void GetRegistroTelefone();

    int QtdeRegFilial() const { return FQtdeRegFilial; }

private:
    std::string Linha() const;
    std::string PessoaCartao();   // "F", CPF and matrícula of the current employee
    std::string CNPJCartao();
    int FQtdeRegCartao = 0;
    int FQtdeRegEndereco = 0;
    int FQtdeRegTelefone = 0;
    int FQtdeRegFilial = 0;
    std::string FCodMatriz;
    std::string FCodEmp;
};

}  // namespace ondrel

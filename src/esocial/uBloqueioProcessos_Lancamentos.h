#pragma once
// The lock an entry screen asks before changing or deleting an entry of a company, employee and
// month: whether the month is closed in eSocial (the month after it when the company pays in the
// following month), the question whether to go on, and the reopening event of that month.
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TBloqueioProcessos_Lancamentos : public TComponent {
public:
    explicit TBloqueioProcessos_Lancamentos(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TBloqueioProcessos_Lancamentos"; }

    int GetCodigoEmpresa() const { return FCodigoEmpresa; }
    void SetCodigoEmpresa(int v) { FCodigoEmpresa = v; }
    int GetCodigoColaborador() const { return FCodigoColaborador; }
    void SetCodigoColaborador(int v) { FCodigoColaborador = v; }
    int GetReferencia() const { return FReferencia; }
    void SetReferencia(int v) { FReferencia = v; }
    bool GetApresentouMensagemFechamento() const { return FApresentouMensagemFechamento; }
    void SetApresentouMensagemFechamento(bool v) { FApresentouMensagemFechamento = v; }
    // True only when the month is closed and the user chose to change the entry all the same.
    bool VerificaSeTemFechamento() { return ExisteFechamento(); }

    // Generates and stores the reopening event (S-1298, monthly assessment) of the entry's month
    // for the matrix company (the company itself when it has none); true when stored.
    bool GeraReaberturaEvt();

    // The question shown when the month is closed.
    static std::string MensagemFechamento();
    // The competence month after prReferencia (yyyymm; December goes to January of the next year).
    static int IncrementarReferencia(int prReferencia);

    int GetCodigoMatriz() const { return FCodigoMatriz; }
    bool GetPagamentoMesPosterior() const { return FPagamentoMesPosterior; }
    // Reads the company's calculation parameters in force in the month: whether it pays in the
    // following month, and its matrix company.
    void VerificaFechamentoEmpresa();

protected:
    bool ExisteFechamento();

private:
    int MesVerificado() const {
        return FPagamentoMesPosterior ? IncrementarReferencia(FReferencia) : FReferencia;
    }
    int FCodigoEmpresa = -1;
    int FCodigoMatriz = 0;
    int FCodigoColaborador = -1;
    int FReferencia = -1;
    bool FApresentouMensagemFechamento = false;
    bool FPagamentoMesPosterior = false;
};

}  // namespace ondrel

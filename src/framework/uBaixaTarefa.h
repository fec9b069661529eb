#pragma once
// Write-off of the task control's open tasks: a process that produces the document of a legal
// obligation (a government file, a guide) tells the task control it is done. The task control
// belongs to the host; the host registers its handlers here, and with none registered a
// write-off does nothing.
#include <functional>
#include <string>

#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

// One obligation write-off: the process object, its print type, the company, the date of the
// fact, the class name of the form that ran it, a text, the obligation code, two texts and a
// number, as the task control reads them.
struct TBaixaTarefaObrigacao {
    TObject* Processo = nullptr;
    int TipoImpressao = 0;
    int CodEmp = 0;
    TDateTime Data = 0;
    std::string Formulario;
    std::string Texto;
    int Codigo = 0;
    std::string Texto2;
    std::string Texto3;
    int Numero = 0;
};

// One service write-off: as above, with the class name of the process and whether it is done.
struct TBaixaTarefaServico {
    TObject* Processo = nullptr;
    int TipoImpressao = 0;
    int CodEmp = 0;
    TDateTime Data = 0;
    std::string Classe;
    std::string Texto;
    int Codigo = 0;
    bool Concluido = false;
    std::string Texto2;
    int Numero = 0;
};

// One tax write-off: a guide issued for a company (and an employee) under a tax code: the process
// object, its print type, the company, the date of the fact, the tax code, a number, three options
// and the employee, as the task control reads them.
struct TBaixaTarefaImposto {
    TObject* Processo = nullptr;
    int TipoImpressao = 0;
    int CodEmp = 0;
    TDateTime Data = 0;
    int CodImp = 0;
    int Numero = 0;
    bool Opcao1 = false;
    bool Opcao2 = false;
    bool Opcao3 = false;
    int CodCol = 0;
};

class TBaixaTarefa : public TComponent {
public:
    explicit TBaixaTarefa(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TBaixaTarefa"; }

    void Obrigacao(TObject* prProcesso, int prTipoImpressao, int prCodEmp, TDateTime prData,
                   const std::string& prFormulario, const std::string& prTexto, int prCodigo,
                   const std::string& prTexto2, const std::string& prTexto3, int prNumero);
    void Servico(TObject* prProcesso, int prTipoImpressao, int prCodEmp, TDateTime prData,
                 const std::string& prClasse, const std::string& prTexto, int prCodigo, bool prConcluido,
                 const std::string& prTexto2, int prNumero);

    void Imposto(TObject* prProcesso, int prTipoImpressao, int prCodEmp, TDateTime prData, int prCodImp,
                 int prNumero, bool prOpcao1, bool prOpcao2, bool prOpcao3, int prCodCol);

    // The host's handlers (empty: none).
    static void SetHandlerObrigacao(std::function<void(const TBaixaTarefaObrigacao&)> prHandler);
    static void SetHandlerServico(std::function<void(const TBaixaTarefaServico&)> prHandler);
    static void SetHandlerImposto(std::function<void(const TBaixaTarefaImposto&)> prHandler);
};

}  // namespace ondrel

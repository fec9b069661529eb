#pragma once
// Audit log: one entry per saved, changed or deleted record or per process run, with the user,
// the table, the main data (company, employee, ...) and the action lines.
#include <string>
#include <utility>
#include <vector>

#include "framework/Classes.h"
#include "framework/Variants.h"

namespace ondrel {

enum TTipoAcaoLog { logInsert = 0, logUpdate = 1, logDelete = 2, logProcesso = 4 };

class TLogEvent : public TComponent {
public:
    TLogEvent(TComponent* AOwner, const std::string& prTabela, const std::string& prFormulario = "");
    std::string ClassName() const override { return "TLogEvent"; }

    void SetTipoAcao(int prTipo) { FTipoAcao = prTipo; }
    int GetTipoAcao() const { return FTipoAcao; }
    void SetTipoImpressao(int prTipo) { FTipoImpressao = prTipo; }
    void SetDadosPrincipais(const std::string& prCampo, const Variant& prValor);
    void AddAcao(const std::string& prLinha);
    void AddAcao(const TStrings& prLinhas);
    // Clears the main data and the action lines of the next entry.
    void InicializaVariaveis();
    // Writes one entry (in a transaction of its own) and starts the next one empty.
    void Logger();

    const std::string& Tabela() const { return FTabela; }

private:
    std::string FTabela, FFormulario;
    int FTipoAcao = logProcesso;
    int FTipoImpressao = -1;
    std::vector<std::pair<std::string, Variant>> FDados;
    std::vector<std::string> FAcoes;
};

}  // namespace ondrel

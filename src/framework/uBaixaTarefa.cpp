/*
 * Passes finished tasks from the processes that complete them to whatever the host has registered.
 * There is one handler slot for each of the three kinds of write-off, shared by all TBaixaTarefa
 * objects. A write-off packs its arguments into a record and calls the handler before returning,
 * so an exception from the handler reaches the process that reported the task.
 */
#include "framework/uBaixaTarefa.h"

#include <utility>

namespace ondrel {

namespace {
// A function-local static is built on first use, so a handler can be registered even while other
// globals are still being initialized.
std::function<void(const TBaixaTarefaObrigacao&)>& BaixaTarefaHandlerObrigacao() {
    static std::function<void(const TBaixaTarefaObrigacao&)> h;
    return h;
}
std::function<void(const TBaixaTarefaServico&)>& BaixaTarefaHandlerServico() {
    static std::function<void(const TBaixaTarefaServico&)> h;
    return h;
}
std::function<void(const TBaixaTarefaImposto&)>& BaixaTarefaHandlerImposto() {
    static std::function<void(const TBaixaTarefaImposto&)> h;
    return h;
}
}  // namespace

void TBaixaTarefa::SetHandlerImposto(std::function<void(const TBaixaTarefaImposto&)> prHandler) {
    // Replaces any earlier handler; an empty function unregisters it.
    BaixaTarefaHandlerImposto() = std::move(prHandler);
}

void TBaixaTarefa::Imposto(TObject* prProcesso, int prTipoImpressao, int prCodEmp, TDateTime prData, int prCodImp,
                           int prNumero, bool prOpcao1, bool prOpcao2, bool prOpcao3, int prCodCol) {
    auto& h = BaixaTarefaHandlerImposto();
    if (!h) return;
    // The record is filled by position, so this order must match the field order of the struct.
    // Swapping two neighbours of the same type, such as prCodImp and prNumero, would still
    // compile.
    h(TBaixaTarefaImposto{prProcesso, prTipoImpressao, prCodEmp, prData, prCodImp, prNumero, prOpcao1, prOpcao2,
                          prOpcao3, prCodCol});
}

void TBaixaTarefa::SetHandlerObrigacao(std::function<void(const TBaixaTarefaObrigacao&)> prHandler) {
    BaixaTarefaHandlerObrigacao() = std::move(prHandler);
}

void TBaixaTarefa::SetHandlerServico(std::function<void(const TBaixaTarefaServico&)> prHandler) {
    BaixaTarefaHandlerServico() = std::move(prHandler);
}

void TBaixaTarefa::Obrigacao(TObject* prProcesso, int prTipoImpressao, int prCodEmp, TDateTime prData,
                             const std::string& prFormulario, const std::string& prTexto, int prCodigo,
                             const std::string& prTexto2, const std::string& prTexto3, int prNumero) {
    auto& h = BaixaTarefaHandlerObrigacao();
    if (!h) return;
    // Processo travels as a bare pointer: the record does not own the object, while the texts are
    // copied into it.
    h(TBaixaTarefaObrigacao{prProcesso, prTipoImpressao, prCodEmp, prData, prFormulario, prTexto, prCodigo,
                            prTexto2, prTexto3, prNumero});
}

void TBaixaTarefa::Servico(TObject* prProcesso, int prTipoImpressao, int prCodEmp, TDateTime prData,
                           const std::string& prClasse, const std::string& prTexto, int prCodigo, bool prConcluido,
                           const std::string& prTexto2, int prNumero) {
    auto& h = BaixaTarefaHandlerServico();
    if (!h) return;
    // Here prConcluido comes between the code and the second text, unlike in the obligation
    // record.
    h(TBaixaTarefaServico{prProcesso, prTipoImpressao, prCodEmp, prData, prClasse, prTexto, prCodigo, prConcluido,
                          prTexto2, prNumero});
}

}  // namespace ondrel

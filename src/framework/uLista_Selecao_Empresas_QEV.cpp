/*
 * Fills a checkable list of companies from a query and hands it to a host callback. The callback
 * and the message pump live in function-local statics, so one registration serves every list
 * object. Carrega comes before Marca, Indenta and SelecaoClick, because those change only rows
 * already loaded.
 */
#include "framework/uLista_Selecao_Empresas_QEV.h"

#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {
std::function<void(TfrLista_Selecao_Empresas_QEV&)>& HandlerListaEmpresas() {
    static std::function<void(TfrLista_Selecao_Empresas_QEV&)> h;
    return h;
}
std::function<void()>& BombaMensagensListaEmpresas() {
    static std::function<void()> h;
    return h;
}
}  // namespace

void TfrLista_Selecao_Empresas_QEV::SetShowHandler(std::function<void(TfrLista_Selecao_Empresas_QEV&)> prHandler) {
    HandlerListaEmpresas() = std::move(prHandler);
}
void TfrLista_Selecao_Empresas_QEV::SetProcessaMensagens(std::function<void()> prPump) {
    BombaMensagensListaEmpresas() = std::move(prPump);
}
void TfrLista_Selecao_Empresas_QEV::ProcessaMensagens() {
    if (BombaMensagensListaEmpresas()) BombaMensagensListaEmpresas()();
}

void TfrLista_Selecao_Empresas_QEV::Carrega() {
    Itens.clear();
    TSQLMGRDoPool q;
    q->CommandText(SQL, 0);
    for (q->First(); !q->Eof(); q->Next())
        Itens.push_back({q->GetInstanceFactory()->Fields(0).AsInteger(), q->GetInstanceFactory()->Fields(1).AsString()});
}

void TfrLista_Selecao_Empresas_QEV::Marca(int prCodigo, bool prValor) {
    // No early exit: rows repeating the code all change, and an unknown code changes nothing.
    for (auto& i : Itens)
        if (i.Codigo == prCodigo) i.Checked = prValor;
}

void TfrLista_Selecao_Empresas_QEV::Indenta(int prCodigo, int prIndent) {
    for (auto& i : Itens)
        if (i.Codigo == prCodigo) i.Indent = prIndent;
}

void TfrLista_Selecao_Empresas_QEV::SelecaoClick(int prTag) {
    TSQLMGRDoPool q;
    q->Open("select BDCODEMP from TSELECOESEMP_ITENS where BDCODIGOSEL = ?", {Variant(prTag)});
    // Marks are only added, so clicking two saved selections leaves the union of their companies
    // checked.
    for (q->First(); !q->Eof(); q->Next()) Marca(q->GetInstanceFactory()->Fields(0).AsInteger());
}

void TfrLista_Selecao_Empresas_QEV::Show() {
    // Set before the handler runs, so that a handler calling Fecha at once has its answer kept.
    FActive = true;
    Confirmou = false;
    if (HandlerListaEmpresas())
        HandlerListaEmpresas()(*this);
    else
        FActive = false;
}

}  // namespace ondrel

#pragma once
// The base of the uploads of HR records to the web product Kalvo: one class per kind of record,
// with its type code, description and endpoint. The records an upload sends are chosen by the
// condition FFiltroSQL on the alias CD of the endpoint's SQL; they are turned into JSON and queued
// in KRH_KALVO_FILA for the sending process, which is what talks to the network.
#include <string>
#include <vector>

#include "framework/Classes.h"

namespace ondrel {

class TDAOFactory;

class TClassKalvoSocial : public TComponent {
public:
    TClassKalvoSocial(TComponent* AOwner, int prCodigoTipo, std::string prDescricao, std::string prEndpoint);
    std::string ClassName() const override { return "TClassKalvoSocial"; }

    int GetCodigoTipo() const { return FCodigoTipo; }
    const std::string& GetDescricao() const { return FDescricao; }
    const std::string& GetEndpoint() const { return FEndpoint; }
    void SetOrigem(const std::string& prOrigem) { FOrigem = prOrigem; }
    const std::string& GetOrigem() const { return FOrigem; }

    // The condition that chooses the records, on the alias CD; built by our own classes from
    // numbers and date literals. Empty: no record.
    std::string FFiltroSQL;

    // Queues the JSON of the records the condition chooses (one queue row holding them all);
    // answers how many records went. Nothing is queued when the condition chooses none. The
    // database's errors pass to the caller.
    int GravaTabelaKalvoSocial();
    // Queues the deletion on the web product of the records the condition names. Nothing without
    // a condition.
    void ExcluiTabelaKalvoSocialFiltro();

    // The endpoint's SQL with the condition in: upper-cased, once as written for the history's
    // raise date (CD.BDDATACOL read as CD.BDDATAHAUM) and once for the values by date
    // (CD.BDDATAHAUM read as CD.BDDATACOL), at the endpoint's marks {FILTRO_HAUM} and
    // {FILTRO_COL}.
    std::string GetSQLRegistros() const;
    // The JSON of the current records of prMgr: an array of objects, each with "clienteId" (the
    // installation's code) and one key per mapped column.
    std::string GetJSONRegistros(TDAOFactory& prMgr) const;

protected:
    // A column of the records and the JSON key it goes to.
    struct TCampoJSON {
        std::string Coluna;
        std::string Chave;
    };
    // The SQL of the records, with the marks of the condition.
    virtual std::string GetSQLEndpoint() const = 0;
    virtual std::vector<TCampoJSON> GetCamposJSON() const = 0;
    // The manager the records are opened on.
    virtual TDAOFactory& GetMgrRegistros() = 0;

private:
    void Enfileira(int prOperacao, const std::string& prJSON);

    int FCodigoTipo;
    std::string FDescricao;
    std::string FEndpoint;
    std::string FOrigem;
};

}  // namespace ondrel

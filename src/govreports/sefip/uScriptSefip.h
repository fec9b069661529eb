#pragma once
// The statement list of the SEFIP staging managers: an export collects one insert per row in
// memory (PrepareScript, PostScript) and writes them together at the end (CommitScript), in one
// transaction: a statement the database refuses leaves the table as it was, raises the
// database's message and keeps the list, so that the caller may retry or drop it.
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

// A date text dd/mm/yyyy as the quoted SQL date ('mm/dd/yyyy'); empty: null. A text that is no
// date raises EConvertError. An export repeats the same few dates from row to row: each is read once.
inline std::string SefipDataSQL(const std::string& prData) {
    if (prData.empty()) return "null";
    thread_local std::unordered_map<std::string, std::string> lidas;
    auto it = lidas.find(prData);
    if (it != lidas.end()) return it->second;
    std::string sql = QuotedStr(FormataData(LeData(prData, DDMMYYYY_SEP), MMDDYYYY_SEP));
    if (lidas.size() > 4096) lidas.clear();
    lidas.emplace(prData, sql);
    return sql;
}

template <class TRecord>
class TMgrScriptSefip : public TRecord {
public:
    using TRecord::TRecord;

    bool Inicializa() override {
        TRecord::Inicializa();
        FScript.reset();
        return true;
    }
    // A new, empty list in place of the current one.
    void PrepareScript() { FScript = std::make_unique<TStringList>(); }
    // Drops the collected statements without running them.
    void RollbackScript() {
        if (FScript) FScript->Clear();
    }
    // The collected statements (none before PrepareScript).
    const TStringList* GetScript() const { return FScript.get(); }

protected:
    void AddScript(const std::string& prSQL) {
        if (!FScript) throw EDatabaseError("Lista de comandos não preparada (PrepareScript).");
        FScript->Add(prSQL);
    }
    // Runs the list in one transaction and empties it; on an error nothing stays written, the
    // list is kept and the database's message is raised.
    void ExecutaScript(bool prAsyncrono) {
        if (!FScript || FScript->Count() == 0) return;
        const std::string erro = prAsyncrono
                                     ? TDAOFactory::Executa_Script_Asyncrono(*FScript, false, false, this->DataModuleName())
                                     : TDAOFactory::Executa_Script(*FScript, this->DataModuleName());
        if (!erro.empty()) throw EDatabaseError(erro);
        FScript->Clear();
    }

    std::unique_ptr<TStringList> FScript;
};

}  // namespace ondrel

#pragma once
// Base of the classes that fill the temporary selection tables a report reads its filter from.
// The tables are private to a database connection, so every statement of such a class, and the
// report that reads them, must run on one connection: the class owns the SQL manager they run
// through, bound to one data module.
#include <memory>
#include <string>

#include "framework/Classes.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TControlaTabelasTemporariasFiltros_QEV : public TObject {
public:
    // prDataModule: the data module (connection) of the tables; empty, the SQL managers' default.
    explicit TControlaTabelasTemporariasFiltros_QEV(const std::string& prDataModule = "");
    ~TControlaTabelasTemporariasFiltros_QEV() override;
    TControlaTabelasTemporariasFiltros_QEV(const TControlaTabelasTemporariasFiltros_QEV&) = delete;
    TControlaTabelasTemporariasFiltros_QEV& operator=(const TControlaTabelasTemporariasFiltros_QEV&) = delete;
    std::string ClassName() const override { return "TControlaTabelasTemporariasFiltros_QEV"; }

    // The manager every statement runs through.
    TSQLMGR* GetDAO() const { return FDAO.get(); }
    const std::string& DataModuleName() const { return FDAO->DataModuleName(); }

protected:
    // Runs the list as one script on the manager's connection: "" when every statement ran, else
    // the database's error text (and nothing of the list stays).
    std::string ExecutaScript(const TStrings& prLista) const;

    std::unique_ptr<TSQLMGR> FDAO;
};

}  // namespace ondrel

#pragma once
// The pay-item grid: every pay item with its catalogue row, its attributes in force at a month
// and its eSocial rubric, and the formula sets that override a pay item's formulas at each level
// (union, cost centre, function, company, employee, termination reason, entry sheet).
#include <string>

#include "payitems/uVerbasRefDB.h"

namespace ondrel {

class TVerbasGridMGR : public TVerbasRef {
public:
    using TVerbasRef::TVerbasRef;
    std::string ClassName() const override { return "TVerbasGridMGR"; }

    // Query data module, dataset "tbVerbasRef" on KRH_BASE_TVERBAS_REF.
    static TVerbasGridMGR* CreateMgr(TComponent* prOwner);

    // Catalogue columns of the grid rows.
    std::string GetAPEVER() const { return Coluna(FAPEVER, "BDAPEVER").AsString(); }
    std::string GetCLAVER() const { return Coluna(FCLAVER, "BDCLAVER").AsString(); }
    std::string GetDESCREDVER() const { return Coluna(FDESCREDVER, "BDDESCREDVER").AsString(); }
    std::string GetDESCVER() const { return Coluna(FDESCVER, "BDDESCVER").AsString(); }
    int GetORDEMVER() const { return Coluna(FORDEMVER, "BDORDEMVER").AsInteger(); }
    std::string GetREADONLY() const { return Coluna(FREADONLY, "BDREADONLY").AsString(); }

    // Every pay item (no title) with its attributes at the month (which becomes the
    // connection's) and its eSocial rubric key as BDNATUREZA; prFiltro, when given, is a
    // condition on the bare column BDCODVER.
    void SelectDadosGrid(int prRef, const std::string& prFiltro);

    // The formula sets of one level valid at the month: the level's key columns, bdcodver and the
    // formulas as BDFORMREFVER, BDFORMVALVER and BDFORMREFAUXVER, restricted by prFiltro (a
    // condition the caller must give).
    void SelectDadosVerbaSind(int prRef, const std::string& prFiltro);
    void SelectDadosVerbaCC(int prRef, const std::string& prFiltro);
    void SelectDadosVerbaFuc(int prRef, const std::string& prFiltro);
    void SelectDadosVerbaEmp(int prRef, const std::string& prFiltro);
    void SelectDadosVerbaCol(int prRef, const std::string& prFiltro);
    void SelectDadosVerbaPRes(int prRef, const std::string& prFiltro);
    void SelectDadosVerbaPlaLanc(int prRef, const std::string& prFiltro);

private:
    mutable TColunaCache FAPEVER, FCLAVER, FDESCREDVER, FDESCVER, FORDEMVER, FREADONLY;
};

}  // namespace ondrel

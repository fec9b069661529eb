#pragma once
// The framework's catalogues of activity codes (CNAE) and of legal natures, as the company
// reports read them: one code looked up, its classification and description.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel {

class TCNAE : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    // The CNAE's classification as registered (e.g. "6201-5/01") and its description.
    std::string GetCLASSIFICACAO() { return FieldByName("BDCODCNAE").AsString(); }
    std::string GetDESCCNAE() { return FieldByName("BDDESCCNAE").AsString(); }
};

class TCnaeMGR : public TCNAE {
public:
    using TCNAE::TCNAE;
    std::string ClassName() const override { return "TCnaeMGR"; }
    // dmQEV when prCad, else dmQEVConsulta; dataset "tbCNAE"; table TCNAE_REF.
    static TCnaeMGR* CreateMgr(TComponent* prOwner, bool prCad = false);
    // Opens the code's row in force at the competence month (the latest one when prRef is 0);
    // true when the catalogue has it.
    bool SelectCodigo(const std::string& prCodCnae, int prRef = 0);
};

class TNatJur : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string GetDESCNAT() { return FieldByName("BDDESCNAT").AsString(); }
};

class TNatJurMGR : public TNatJur {
public:
    using TNatJur::TNatJur;
    std::string ClassName() const override { return "TNatJurMGR"; }
    // dmQEV when prCad, else dmQEVConsulta; dataset "tbNatJur"; table TNATJUR.
    static TNatJurMGR* CreateMgr(TComponent* prOwner, bool prCad = false);
    // Opens the legal nature of the code; true when the catalogue has it.
    bool SelectCodigo(int prCodNatJur);
};

}  // namespace ondrel

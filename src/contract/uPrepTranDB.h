#pragma once
// Record of the list of transfer reasons (TPrepTranMGR::getConsultaPrepTrans): each getter reads
// its column from the open row and keeps the value; each setter keeps the value and writes it.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel {

class TPrepTran : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TPrepTran"; }

    int GetCODPTRAN();
    void SetCODPTRAN(int prValor);
    int GetCODMCAG();
    void SetCODMCAG(int prValor);
    int GetCODMFGTS();
    void SetCODMFGTS(int prValor);
    int GetCODMRAIS();
    void SetCODMRAIS(int prValor);
    std::string GetDESCPTRAN();
    void SetDESCPTRAN(const std::string& prValor);
    int GetCODPRES();
    void SetCODPRES(int prValor);

private:
    int FCODPTRAN = 0, FCODMCAG = 0, FCODMFGTS = 0, FCODMRAIS = 0, FCODPRES = 0;
    std::string FDESCPTRAN;
};

}  // namespace ondrel

#pragma once
// The records the host's Roit accounting exporter fills from the query sets of
// TKRH_EMP_TEXPORTACONTABMGR and TKRH_EMP_TEXPCONTABAUTMGR: every field a text, in the receiver's
// order.
#include <string>

namespace ondrel {

class TDAOFactory;

// An employee's attributes: one row of GetDadosNS.
struct TRegistroNSRoit {
    std::string FMatricula, FEmployeeID, FMarkets, FDepartmant, FBusinessSegment, FKpiMarket, FKpiCategory, FLocation;
    // From the current row of a GetDadosNS result.
    static TRegistroNSRoit DaLinha(TDAOFactory& prDados);
};

// A posting's event with its accounts: one row of a classification query.
struct TRegistroClassificacaoRoit {
    std::string FEvento, FDescricaoEvento, FTipo, FContaCredito, FDescricaoCredito, FContaDebito, FDescricaoDebito;
    // From the current row of GetDadosVerbasClas, GetDadosFGTSClas or GetDadosProvClas.
    static TRegistroClassificacaoRoit DaLinha(TDAOFactory& prDados);
};

// One journal line.
struct TRegistroGeralRoit {
    std::string FExternalId, FDate, FSubsidiary, FCurrency, FTypeOfJournal, FAccount, FDebit, FCredit, FNS, FLocation,
        FMemo;
};

// The attributes a journal line carries.
struct TRegistroNSGeralRoit {
    std::string FName, FDepartment, FBusiness, FMarkets, FKpiMarket, FKpiCategory, FLocation;
};

}  // namespace ondrel

// A host program's first steps with Ondrel: open an embedded database, create a contract
// manager and list the employees of a company.
//   ondrel_example DATABASE [COMPANY]
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "host/uHost.h"

int main(int argc, char** argv) {
    using namespace ondrel;
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s BANCO [EMPRESA]\n", argv[0]);
        return 2;
    }
    int empresa = argc > 2 ? std::atoi(argv[2]) : 1;
    try {
        // Checks that the file holds a complete Ondrel schema and sets up the host's data
        // modules; they attach on first use. One process per embedded database file.
        OpenHostDatabase(argv[1]);
        {
            // Managers belong to one thread; this owner frees the manager when it goes.
            TComponent owner;
            TRH_COLCONMGR* col = TRH_COLCONMGR::CreateMgr(&owner, false, false);
            // Names are kept per competence (month): the registration view reads the
            // connection's, here the current month.
            col->SetCompenteciaUltDia(Date());
            col->Open(
                "select COL.BDCODCOL, COL.BDCPFCOL, COL.BDDATAADMCOL, CAD.BDNOMCOL "
                "from KRH_EMP_TCOLCON COL left join VW_KRH_EMP_TCOLCON_CAD CAD "
                "on (CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL) "
                "where COL.BDCODEMP = ? order by COL.BDCODCOL",
                {Variant(empresa)});
            std::printf("Empresa %d: %d contratos\n", empresa, col->RecordCount());
            for (col->First(); !col->Eof(); col->Next())
                std::printf("%6d  %-14s  %s  %s\n", col->GetCODCOL(), col->GetCPFCOL().c_str(),
                            FormatDateTime("dd/mm/yyyy", col->GetDATAADMCOL()).c_str(),
                            col->FN("BDNOMCOL").AsString().c_str());
        }
        CloseHostDatabase();
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message.c_str());
        return 1;
    }
}

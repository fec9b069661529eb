#pragma once
// The baselines' side of a benchmark: a plain attachment of the client library to the
// benchmark's database, in the transactions the data layer uses, so that both sides of a
// comparison pay the same engine costs.
#include <firebird/Interface.h>

#include <string>

namespace ondrel::bench {

// Read committed, newest committed version, no waiting.
inline constexpr unsigned char kTpbBruta[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                              isc_tpb_rec_version, isc_tpb_nowait};

struct TConexaoBruta {
    Firebird::IMaster* Master = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper St{Master->getStatus()};
    Firebird::IAttachment* Att = nullptr;

    explicit TConexaoBruta(const std::string& prBanco) {
        using namespace Firebird;
        IProvider* prov = Master->getDispatcher();
        IXpbBuilder* dpb = Master->getUtilInterface()->getXpbBuilder(&St, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&St, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&St, isc_dpb_lc_ctype, "UTF8");
        Att = prov->attachDatabase(&St, prBanco.c_str(), dpb->getBufferLength(&St), dpb->getBuffer(&St));
        dpb->dispose();
        prov->release();
    }
    ~TConexaoBruta() { Att->detach(&St); }
    TConexaoBruta(const TConexaoBruta&) = delete;
    TConexaoBruta& operator=(const TConexaoBruta&) = delete;

    Firebird::ITransaction* Inicia() { return Att->startTransaction(&St, sizeof kTpbBruta, kTpbBruta); }
};

}  // namespace ondrel::bench

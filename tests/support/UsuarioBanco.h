#pragma once
// One user of a suite's database on an attachment of his own, written straight through the
// client library: what a second program or screen does beside the test's own connection.
#include <firebird/Interface.h>

#include <string>

namespace ondrel::test {

// One user's attachment to the suite's database, with at most one transaction of the chosen
// isolation open at a time (started by its first statement).
class TUsuario {
public:
    // prSemGatilhosDoBanco: attached as a database owner's maintenance tool may be, without the
    // database's own triggers (those of a connection and of a transaction's commit).
    TUsuario(const std::string& prBanco, bool prSnapshot, bool prSemGatilhosDoBanco = false) : FSnapshot(prSnapshot) {
        using namespace Firebird;
        IProvider* prov = FMaster->getDispatcher();
        IXpbBuilder* dpb = FMaster->getUtilInterface()->getXpbBuilder(&FSt, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&FSt, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&FSt, isc_dpb_lc_ctype, "UTF8");
        if (prSemGatilhosDoBanco) dpb->insertInt(&FSt, isc_dpb_no_db_triggers, 1);
        FAtt = prov->attachDatabase(&FSt, prBanco.c_str(), dpb->getBufferLength(&FSt), dpb->getBuffer(&FSt));
        dpb->dispose();
        prov->release();
    }
    ~TUsuario() {
        try {
            Desfaz();
            FAtt->detach(&FSt);
        } catch (...) {
        }
    }
    TUsuario(const TUsuario&) = delete;
    TUsuario& operator=(const TUsuario&) = delete;

    void Isolamento(bool prSnapshot) { FSnapshot = prSnapshot; }
    bool Aberta() const { return FTra != nullptr; }

    // The database's message for what prSQL raised (its transaction then undone whole, as a user's
    // program does), or "" when it went in.
    std::string Executa(const std::string& prSQL) {
        try {
            Inicia();
            FAtt->execute(&FSt, FTra, 0, prSQL.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
            return "";
        } catch (const Firebird::FbException& e) {
            char buf[2048];
            FMaster->getUtilInterface()->formatStatus(buf, sizeof buf, e.getStatus());
            Desfaz();
            return std::string(buf).empty() ? "?" : std::string(buf);
        }
    }
    // Whether a transaction was committed.
    bool Confirma() {
        if (!FTra) return false;
        FTra->commit(&FSt);
        FTra = nullptr;
        return true;
    }
    void Desfaz() {
        if (!FTra) return;
        FTra->rollback(&FSt);
        FTra = nullptr;
    }

    void Inicia() {
        static const unsigned char kLidoConfirmado[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                                         isc_tpb_rec_version, isc_tpb_nowait};
        static const unsigned char kInstantaneo[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency,
                                                      isc_tpb_nowait};
        if (FTra) return;
        FTra = FSnapshot ? FAtt->startTransaction(&FSt, sizeof kInstantaneo, kInstantaneo)
                         : FAtt->startTransaction(&FSt, sizeof kLidoConfirmado, kLidoConfirmado);
    }

private:

    Firebird::IMaster* FMaster = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper FSt{FMaster->getStatus()};
    Firebird::IAttachment* FAtt = nullptr;
    Firebird::ITransaction* FTra = nullptr;
    bool FSnapshot;
};

}  // namespace ondrel::test

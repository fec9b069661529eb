#include "framework/uDataSnapUtil.h"

#include <chrono>
#include <thread>

#include "framework/FBClient.h"
#include "framework/uConexao.h"

namespace ondrel {

namespace {
// The engine's answers when another caller holds, or has just changed, the reservation row, or
// has just created it.
constexpr intptr_t kDataSnapDeadlock = 335544336;
constexpr intptr_t kDataSnapLockConflict = 335544345;
constexpr intptr_t kDataSnapUpdateConflict = 335544451;
constexpr intptr_t kDataSnapChaveDuplicada = 335544665;
constexpr int kDataSnapTentativas = 200;

bool DataSnapConcorrencia(const EFBError& e) {
    return e.HasCode(kDataSnapDeadlock) || e.HasCode(kDataSnapLockConflict) || e.HasCode(kDataSnapUpdateConflict) ||
           e.HasCode(kDataSnapChaveDuplicada);
}
}  // namespace

int TRHMetodosClient::GetChaveServicoTerc_Integracao(int prEmpresa, int prTerceiro, int prTotalRegistro) {
    for (int tentativa = 1;; ++tentativa) {
        try {
            Variant v = FConexao.QueryValue("select BDCODSERV from KRH_SP_CHAVE_SERVTERC(?, ?, ?)",
                                            {Variant(prEmpresa), Variant(prTerceiro), Variant(prTotalRegistro)});
            return v.AsInteger();
        } catch (const EFBError& e) {
            if (!DataSnapConcorrencia(e) || tentativa >= kDataSnapTentativas) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + tentativa % 7));
        }
    }
}

std::unique_ptr<TRHMetodosClient> TDataSnapUtil::CriaMetodosClient(TFBConnection& prConexao) {
    return std::make_unique<TRHMetodosClient>(prConexao);
}

TFBConnection& GetConexaoQEV() { return GetDataModule("dmQEV").Connection(); }

}  // namespace ondrel

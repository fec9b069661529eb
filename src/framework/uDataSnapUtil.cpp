/*
 * Asks the database for new keys, each through a select on a stored procedure, and hands the
 * numbers back as integers. The keys of service entries, of calculations to settle and of their
 * payments are asked in a loop that repeats when the engine reports that another caller got in the
 * way. The remaining keys are asked once, and any error goes straight to the caller. The client
 * holds nothing but a reference to its connection, so the connection must outlive it.
 */
#include "framework/uDataSnapUtil.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"

namespace ondrel {

namespace {
// The engine's answers when another caller holds, or has just changed, the reservation row, or
// has just created it.
constexpr intptr_t kDataSnapDeadlock = 335544336;
constexpr intptr_t kDataSnapLockConflict = 335544345;
constexpr intptr_t kDataSnapUpdateConflict = 335544451;
constexpr intptr_t kDataSnapChaveDuplicada = 335544665;
// Counts the first try as well: when the 200th attempt fails, its error goes to the caller.
constexpr int kDataSnapTentativas = 200;

// Tells an error worth repeating from a real failure. A duplicate key belongs here because two
// callers can both try to create the reservation row; the one that loses finds the row there on
// its next attempt.
bool DataSnapConcorrencia(const EFBError& e) {
    return e.HasCode(kDataSnapDeadlock) || e.HasCode(kDataSnapLockConflict) || e.HasCode(kDataSnapUpdateConflict) ||
           e.HasCode(kDataSnapChaveDuplicada);
}
}  // namespace

int TRHMetodosClient::GetChaveServicoTerc_Integracao(int prEmpresa, int prTerceiro, int prTotalRegistro) {
    // The loop has no end condition of its own: it leaves by the return, or by the throw once the
    // attempts run out or the error is of another kind.
    for (int tentativa = 1;; ++tentativa) {
        try {
            Variant v = FConexao.QueryValue("select BDCODSERV from KRH_SP_CHAVE_SERVTERC(?, ?, ?)",
                                            {Variant(prEmpresa), Variant(prTerceiro), Variant(prTotalRegistro)});
            return v.AsInteger();
        } catch (const EFBError& e) {
            if (!DataSnapConcorrencia(e) || tentativa >= kDataSnapTentativas) throw;
            // The pause runs from 1 to 7 ms in a cycle: attempt 1 waits 2 ms, attempt 6 waits 7 ms
            // and attempt 7 waits 1 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + tentativa % 7));
        }
    }
}

// Fills Primeiro in the caller's own list, in the order of the requests. An empty list sends no
// query. When a later part fails, the requests of the earlier parts keep the codes they received.
void TRHMetodosClient::GetChavesServicoTerc_Integracao(std::vector<TPedidoChave>& prPedidos) {
    // The list travels in parts that fit the procedure's argument as the connection's character set
    // carries it (8,191 characters; a request takes at most 26); each part is one reservation.
    constexpr size_t kDataSnapParte = 300;
    // With 700 requests the parts hold 300, 300 and 100. At 26 characters each, 300 requests take
    // at most 7,800, which stays under the argument's limit.
    for (size_t ini = 0; ini < prPedidos.size(); ini += kDataSnapParte) {
        const size_t fim = std::min(prPedidos.size(), ini + kDataSnapParte);
        std::string lista;
        // Each request becomes company, worker and total, closed by a semicolon: company 3, worker
        // 15 and total 0 give "3,15,1;", as a total below 1 is asked as 1.
        for (size_t i = ini; i < fim; ++i)
            lista += std::to_string(prPedidos[i].Empresa) + "," + std::to_string(prPedidos[i].Terceiro) + "," +
                     std::to_string(prPedidos[i].Total < 1 ? 1 : prPedidos[i].Total) + ";";
        std::string codigos;
        // Only the current part is asked again after a conflict, with the same text.
        for (int tentativa = 1;; ++tentativa) {
            try {
                codigos = FConexao.QueryValue("select BDCODIGOS from KRH_SP_CHAVES_SERVTERC(?)", {Variant(lista)})
                              .AsString();
                break;
            } catch (const EFBError& e) {
                if (!DataSnapConcorrencia(e) || tentativa >= kDataSnapTentativas) throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(1 + tentativa % 7));
            }
        }
        // The answer carries one code per request in the same order, each closed by a semicolon:
        // "101;205;" gives 101 to the first request and 205 to the second. A last code without its
        // semicolon is not read, and codes beyond the part's requests are ignored.
        size_t i = ini, pos = 0;
        for (size_t sep; i < fim && (sep = codigos.find(';', pos)) != std::string::npos; pos = sep + 1)
            prPedidos[i++].Primeiro = std::stoi(codigos.substr(pos, sep - pos));
        // Fewer codes than requests would leave some requests with their old Primeiro, so the call
        // fails instead of returning.
        if (i != fim)
            throw Exception("O serviço de chaves respondeu " + std::to_string(i - ini) + " de " +
                            std::to_string(fim - ini) + " códigos pedidos.");
    }
}

// The caller counts on from the answer: with prTotal 3 and an answer of 41, its keys are 41, 42
// and 43.
int TRHMetodosClient::GetChaveBaixaCalc(int prEmpresa, int prTotal) {
    for (int tentativa = 1;; ++tentativa) {
        try {
            return FConexao
                .QueryValue("select BDCHAVE from KRH_SP_CHAVE_BAIXACALC(?, ?)", {Variant(prEmpresa), Variant(prTotal)})
                .AsInteger();
        } catch (const EFBError& e) {
            if (!DataSnapConcorrencia(e) || tentativa >= kDataSnapTentativas) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + tentativa % 7));
        }
    }
}

// Numbers are asked per company and calculation key, under the same retry rule as the calculation
// keys.
int TRHMetodosClient::GetCodPGTOBaixaCalc(int prEmpresa, int prChave) {
    for (int tentativa = 1;; ++tentativa) {
        try {
            return FConexao
                .QueryValue("select BDCODPGTO from KRH_SP_CODPGTO_BAIXACALC(?, ?)",
                            {Variant(prEmpresa), Variant(prChave)})
                .AsInteger();
        } catch (const EFBError& e) {
            if (!DataSnapConcorrencia(e) || tentativa >= kDataSnapTentativas) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + tentativa % 7));
        }
    }
}

int TRHMetodosClient::GetCodigo_ConvenioRefeicao() {
    return FConexao.QueryValue("select BDCODCONVREF from KRH_SP_CHAVE_CONVREFEICAO", {}).AsInteger();
}

int TRHMetodosClient::GetChaveCAT(int prCodEmp, int prCodCol) {
    return FConexao.QueryValue("select BDCHAVE from KRH_SP_CHAVE_CAT(?, ?)", {Variant(prCodEmp), Variant(prCodCol)})
        .AsInteger();
}

int TRHMetodosClient::GetChaveASO(int prCodEmp, int prCodCol) {
    return FConexao.QueryValue("select BDCODASO from KRH_SP_CHAVE_ASO(?, ?)", {Variant(prCodEmp), Variant(prCodCol)})
        .AsInteger();
}

int TRHMetodosClient::GetChaveMedico() {
    return FConexao.QueryValue("select BDCODMED from KRH_SP_CHAVE_MEDICO", {}).AsInteger();
}

int TRHMetodosClient::GetCodigo_PlanosConfVerbaPonto(int prTotal) {
    return FConexao.QueryValue("select BDCODPLACONF from KRH_SP_CHAVE_PLACONFVERBAPONTO(?)", {Variant(prTotal)})
        .AsInteger();
}

int TRHMetodosClient::GetOrdem_PlanosConfVerbaPontoItens(int prCodPlano) {
    return FConexao.QueryValue("select BDORDEM from KRH_SP_ORDEM_PLACONFVERBAPTOIT(?)", {Variant(prCodPlano)})
        .AsInteger();
}

// The caller owns the client but not the connection inside it, and must drop the client before the
// connection goes.
std::unique_ptr<TRHMetodosClient> TDataSnapUtil::CriaMetodosClient(TFBConnection& prConexao) {
    return std::make_unique<TRHMetodosClient>(prConexao);
}

TFBConnection& GetConexaoQEV() { return GetDataModule("dmQEV").Connection(); }

}  // namespace ondrel

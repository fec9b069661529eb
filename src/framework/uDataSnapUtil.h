#pragma once
// The application server's methods client, served locally: the keys it hands out are reserved in
// the database itself (procedure KRH_SP_CHAVE_SERVTERC), so that every process and connection on
// the same database shares them.
#include <memory>
#include <string>
#include <vector>

namespace ondrel {

class TFBConnection;

class TRHMetodosClient {
public:
    explicit TRHMetodosClient(TFBConnection& prConexao) : FConexao(prConexao) {}

    // The first of prTotalRegistro consecutive new entry codes of a company's autonomous worker:
    // above every code stored and every code handed out before, never the same twice. Two callers
    // at once meet on the reservation row; the one that loses asks again.
    int GetChaveServicoTerc_Integracao(int prEmpresa, int prTerceiro, int prTotalRegistro);

    // The same for many companies and workers at once, in one reservation: each request names a
    // company, a worker and how many codes it wants, and receives the first of its block.
    struct TPedidoChave {
        int Empresa = 0;
        int Terceiro = 0;
        int Total = 1;
        int Primeiro = 0;   // answered
    };
    void GetChavesServicoTerc_Integracao(std::vector<TPedidoChave>& prPedidos);

    // ---- keys of the calculations to settle and of their payments
    // The first of prTotal consecutive new calculation keys of a company (KRH_SP_CHAVE_BAIXACALC):
    // above every key stored and every key handed out before, never the same twice.
    int GetChaveBaixaCalc(int prEmpresa, int prTotal = 1);
    // The next payment number of a calculation (KRH_SP_CODPGTO_BAIXACALC), never the same twice.
    int GetCodPGTOBaixaCalc(int prEmpresa, int prChave);
    // ---- keys of the benefit catalogues
    // The next free code of a meal-voucher agreement: above every stored code and every code
    // handed out before, never the same twice.
    int GetCodigo_ConvenioRefeicao();
    // ---- keys of health and safety and of the time-import plans: each from a sequence of its
    // kind, raised above the keys stored before it is answered; never the same twice.
    // The next report number (CAT) of an employee.
    int GetChaveCAT(int prCodEmp, int prCodCol);
    // The next health-certificate code of an employee.
    int GetChaveASO(int prCodEmp, int prCodCol);
    // The next physician code.
    int GetChaveMedico();
    // The first of prTotal new time-import pay-item plan codes.
    int GetCodigo_PlanosConfVerbaPonto(int prTotal);
    // The next item number of a time-import pay-item plan.
    int GetOrdem_PlanosConfVerbaPontoItens(int prCodPlano);

private:
    TFBConnection& FConexao;
};

class TDataSnapUtil {
public:
    // The methods client over a connection (the host passes that of its connection module).
    static std::unique_ptr<TRHMetodosClient> CriaMetodosClient(TFBConnection& prConexao);
};

// The connection of the suite's connection module (the data module "dmQEV").
TFBConnection& GetConexaoQEV();

}  // namespace ondrel

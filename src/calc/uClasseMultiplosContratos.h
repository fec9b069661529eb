#pragma once
// Several contracts of one person. An autonomous worker may render several services (contracts)
// in one month, in one company or under several registrations with the same CPF; each contract
// the host calculates is stored as a row of KRHF_EMP_MV_AUT_CALC, numbered per CPF by
// BDSEQUENCIAL and tagged with the competences in which its INSS (BDREFAPUINSS) and its IRRF
// (BDREFAPUIRRF) are assessed. The host computes a contract's INSS and IRRF over the contracts
// calculated before it: this unit keeps those rows in memory per CPF and answers the sums over
// the rows that come before a contract in sequence order within the current competence. It
// applies no rate, ceiling or table itself.
//
// Calling order: CarregaApuracaoINSS before the INSS sums and CarregaApuracaoIRRF before the
// IRRF sums, for the same CPF; the sums read the registry of that CPF and never load anything.
//
// Walk of a sum: the competence's rows in (competence, sequence) order, each tested by the
// operation's own company, registration and lotação tests; the first row that passes them and is
// the asked contract (company, registration BDCODTER and contract) ends the walk uncounted.
#include <string>
#include <unordered_map>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TClientDataSet;
class TDAOFactory;

// One stored contract in memory: the table's columns and the lotação code of the contract
// (its service taker's, else the company's, else the head office's).
class TDadosMultiplosContratos : public TComponent {
public:
    using TComponent::TComponent;
    std::string ClassName() const override { return "TDadosMultiplosContratos"; }

    std::string BDCPF;
    int BDSEQUENCIAL = 0;
    TDateTime BDDATA, BDDATAPAGAMENTO;
    int BDTIPOCALC = 0;
    int BDCODEMP = 0, BDCODCOL = 0, BDCODTER = 0;
    int BDREFERENCIA = 0, BDORDEM = 0, BDREFCOMPLEMENTAR = 0;
    int BDCODCONTRATO = 0;
    int BDREFAPUINSS = 0, BDREFAPUIRRF = 0;
    Currency BDBASEINSS, BDVALORINSS, BDBASEBRUTAIR, BDVALORIR, BDDEPENDENTES, BDPENSAO;
    Currency BDBASEINSS13, BDVALORINSS13, BDBASEIRRFBRUTA13, BDVALORIRRF13, BDDEPENDENTES13, BDPENSAOALIM13;
    Currency BDVALSEST, BDVALSENAT;
    std::string BDCODLOTACAO;

    // The keys of the ordered lists: competence + "." + the sequence padded with zeros to 10.
    std::string ChaveINSS() const;
    std::string ChaveIRRF() const;
    bool EhContrato(int prEmpresa, int prTerceiro, int prContrato) const {
        return BDCODEMP == prEmpresa && BDCODTER == prTerceiro && BDCODCONTRATO == prContrato;
    }
};

// The rows of one CPF (and, for GetObjCPF_Matriz, one head office), owned by the registry.
class TControleRegistrosMultiplosContratos : public TComponent {
public:
    explicit TControleRegistrosMultiplosContratos(TComponent* prOwner);
    ~TControleRegistrosMultiplosContratos() override;
    std::string ClassName() const override { return "TControleRegistrosMultiplosContratos"; }

    std::string wCPF;
    int wMatriz = 0;
    // Key: the sequence as decimal text.
    TStringList* wListaRegistros;
    // Key: INSS (IRRF) competence + "." + the sequence padded to 10: walked in contract order.
    TStringList* wListaOrdenadaINSS;
    TStringList* wListaOrdenadaIRRF;
    // The competences already read from the database.
    TStringList* wListaReferenciasCarregadas;

    // Reads the CPF's rows assessed in the competence (INSS or IRRF), once per competence; rows
    // already in memory stay as they are.
    void CarregaCompetencia(int prCompetencia);
    // Frees every row and empties the four lists, loaded competences included.
    void ClearListas();

    // The row of the contract in wListaRegistros, or nil.
    TDadosMultiplosContratos* BuscaContrato(int prEmpresa, int prTerceiro, int prContrato) const;
    // Puts a row in the three lists under its sequence and competences.
    void AdicionaListas(TDadosMultiplosContratos* prDados);
    // Takes a row out of the three lists (wherever it stands) and frees it.
    void RemoveRegistro(TDadosMultiplosContratos* prDados);
};

class TControleMultiplosContratos : public TComponent {
public:
    explicit TControleMultiplosContratos(TComponent* prOwner);
    ~TControleMultiplosContratos() override;
    std::string ClassName() const override { return "TControleMultiplosContratos"; }

    // Key: the CPF (or CPF + "|" + head office), object its registry.
    TStringList* wListaCPF;
    // CPF=last sequence stored in the table.
    TStringList* wListaUltimoSequencial;
    int wUltimoSequencialGravado = -1;
    std::string wCPFAtual;
    int wCodTerAtual = 0;
    int wREFINSSAtu = 0;
    int wRefIRRFAtu = 0;

    TControleRegistrosMultiplosContratos* getObjCPF(const std::string& prCPF);
    TControleRegistrosMultiplosContratos* GetObjCPF_Matriz(const std::string& prCPF, int prMatriz);
    void CarregaReferencia(const std::string& prCPF, int prReferencia);
    void CarregaApuracaoINSS(const std::string& prCPF, int prRefApuINSS, int prCodTerceiro);
    void CarregaApuracaoIRRF(const std::string& prCPF, int prRefApuIRRF, int prCodTerceiro);

    // Adds the INSS base and INSS of the company's earlier contracts onto the caller's values.
    void CarregaMultiplosContratosINSS(int prEmp, int prTerceiro, int prCodServ, Currency& prBaseINSSMV,
                                       Currency& prValorINSSMV);
    // INSS bases of the company's earlier contracts of the lotação (any, with "*"), of the same
    // registration or of the others.
    Currency getBaseMultiplosVinculosINSS(int prEmpresa, int prTerceiro, int prContrato, const std::string& prCodLot,
                                          bool prRetornarApenasCasdastroAtual);
    Currency getValorMultiplosVinculosINSS(int prEmpresa, int prTerceiro, int prContrato,
                                           bool prRetornaApenasMesmoCadastro);
    // INSS withheld of the company's earlier contracts; prIr: the IRRF competence decides which rows
    // count (the walk keeps the INSS order).
    Currency getValorINSSAnterioresAutonomos(int prEmpresa, int prTerceiro, int prContrato,
                                             bool prIgnorarOutrosCadastros, bool prIr);
    // Gross IRRF bases, or net of INSS and alimony with prRetornarBaseLiquido.
    Currency getBaseMultiplosVinculosIRRF(int prEmpresa, int prTerceiro, int prContrato,
                                          bool prRetornaApenasMesmoCadastro, bool prRetornarBaseLiquido);
    // INSS + alimony.
    Currency getDeducoesVinculosIRRF(int prEmpresa, int prTerceiro, int prContrato, bool prRetornaApenasMesmoCadastro);
    Currency getValorMultiplosVinculosIRRF(int prEmpresa, int prTerceiro, int prContrato,
                                           bool prRetornaApenasMesmoCadastro);
    // Net IRRF bases of the same registration (gross for a foreign non-resident).
    Currency getBaseIRRFAnterior(int prEmpresa, int prTerceiro, int prContrato, bool prEstrangeiroNaoResidente);
    Currency getBaseIRRFAnterior_SemDesconto(int prEmpresa, int prTerceiro, int prContrato);
    Currency getValorIRRFAnterior(int prEmpresa, int prTerceiro, int prContrato);
    // True when the CPF's registry holds a row whose IRRF competence is prRef.
    bool fExisteCalculoIRRF(const std::string& prCPF, int prEmpresa, int prTerceiro, int prContrato, int prRef);
    // The contract's sequence; when it has none, the next free one (prRetornaProximo) or 0.
    int getSequencial(int prEmpresa, int prTerceiro, int prContrato, bool prRetornaProximo);
    // The last sequence stored in the table for the current CPF, read once per CPF.
    int getUltimoSequencial();
    // Creates or refreshes in memory the stored row the dataset stands on.
    void AtualizaRegistroMemoria(TClientDataSet* prDataSet);
    void AtualizaRegistroMemoria(TDAOFactory* prMgr);
    // Drops the contract's row from memory.
    void RemoveRegistroMemoria(int prEmpresa, int prTerceiro, int prCodServico);

private:
    TControleRegistrosMultiplosContratos* RegistroAtual() { return getObjCPF(wCPFAtual); }
    TControleRegistrosMultiplosContratos* Registro(const std::string& prChave, const std::string& prCPF, int prMatriz);
    // The registries of wListaCPF by key: a run meets thousands of people, and every sum asks for
    // the current one.
    std::unordered_map<std::string, TControleRegistrosMultiplosContratos*> FIndiceCPF;
};

}  // namespace ondrel

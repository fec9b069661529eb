#pragma once
// The import of autonomous workers' services by a stored column layout: the reader turns one line
// into one service entry (fields by fixed positions or by separated field numbers, converted,
// company, worker, city, cost centre and municipal activity looked up once per run each), and the
// manager reads the file (text, CSV or XLSX, never rewritten) and writes every accepted entry in
// one transaction: a failure leaves nothing.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uImportacao_Padrao_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "imports/uLeitoresImportacao.h"

namespace ondrel {

class TConversaoXLSXtoCSV;
class TKRH_BASE_TCONF_IMP_SERVMGR;
class TLancamentoServicoMGR;


class TImportacaoServicosAutonomos : public TComponent {
public:
    explicit TImportacaoServicosAutonomos(TComponent* AOwner);
    ~TImportacaoServicosAutonomos() override;
    std::string ClassName() const override { return "TImportacaoServicosAutonomos"; }

    bool CarregaConfiguracoes();
    bool IgnorarLinha(const std::string& prLinha) const;
    // One line (prIndice from 0; messages show prIndice + 1).
    void SetDadosImportacao(const std::string& prLinha, int prIndice);
    void AddErro(const std::string& prTexto);
    void AddInfo(const std::string& prTexto);

    TInconsistencias_QEV* FInconsist = nullptr;
    int FCodConfImportacao = 0;
    int FCodEmp = 0;
    TLancamentoServicoMGR* FLancamentoServDAO = nullptr;   // not owned

    // Look-ups made in the run (one per distinct key).
    int QtdeConsultas() const { return FConsultas; }

private:
    int ConsultaInt(const std::string& prSql, const std::vector<Variant>& prParams, bool& prAchou);
    int Empresa(const std::string& prCNPJ);
    int Terceiro(const std::string& prSql, const std::string& prChave, size_t prMax, std::map<std::string, int>& prCache);
    int Cidade(const std::string& prNome);

    std::unique_ptr<TKRH_BASE_TCONF_IMP_SERVMGR> FDAOConfImpServ;
    std::vector<std::string> FLinhasIgnorar;
    TLayoutLinhaServico FLayout;
    std::string FSepData, FSepDecimal;
    std::map<std::string, int> FCacheEmp, FCacheCPF, FCachePIS, FCacheCid;
    std::map<std::pair<int, int>, int> FCachePlano;   // (company, month) -> plan
    std::map<std::pair<int, int>, bool> FCacheCC;     // (plan, code) -> exists
    std::map<int, std::pair<bool, Currency>> FCacheAtiv;
    int FConsultas = 0;
};

class TImportacaoServicosAutonomosDBMgr : public TImportacao_Padrao_MGR {
public:
    explicit TImportacaoServicosAutonomosDBMgr(TComponent* AOwner);
    ~TImportacaoServicosAutonomosDBMgr() override;
    std::string ClassName() const override { return "TImportacaoServicosAutonomosDBMgr"; }
    static TImportacaoServicosAutonomosDBMgr* CreateMgr(TComponent* prOwner);

    bool Inicializa() override;
    void Execute() override;
    // New entries are numbered by the key service, per company and worker, inside the write.
    void BeforePostTrocaChave(TDAOFactory* prNodo) override;

    int FCodConfImportacao = 0;
    TInconsistencias_QEV FInconsist;

    TImportacaoServicosAutonomos* GetDadosImp() const { return FDadosImp; }
    TLancamentoServicoMGR* GetLancamentoServDAO() const { return FLancamentoServDAO; }

private:
    TConversaoXLSXtoCSV* FConverteXLSX = nullptr;   // owned through the owner chain
    TImportacaoServicosAutonomos* FDadosImp = nullptr;
    TLancamentoServicoMGR* FLancamentoServDAO = nullptr;
};

}  // namespace ondrel

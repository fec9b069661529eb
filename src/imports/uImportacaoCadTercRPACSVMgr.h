#pragma once
// The import of autonomous workers paid by RPA from a UTF-8 file of 42 ";"-separated fields per
// line: every accepted line is a new worker, one row in each of its thirteen tables under a new
// code, all thirteen in one transaction (a failure leaves none of them). A CPF already registered
// asks the user whether to import it again.
#include <map>
#include <string>
#include <vector>

#include "framework/Variants.h"
#include "framework/uImportacao_Padrao_QEV.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

class TImportacaoCadTercRPACSVMgr : public TImportacao_Padrao_MGR {
public:
    explicit TImportacaoCadTercRPACSVMgr(TComponent* AOwner);
    ~TImportacaoCadTercRPACSVMgr() override;
    std::string ClassName() const override { return "TImportacaoCadTercRPACSVMgr"; }
    static TImportacaoCadTercRPACSVMgr* CreateMgr(TComponent* prOwner);

    bool Inicializa() override;
    void Execute() override;
    std::string GetDescLayout() override;
    std::string GetObservacaoLayout() override;
    TClientDataSet* GetLayout() override;

    void Add_Erro(int prLinha, const std::string& prTexto);
    void Add_Atencao(int prLinha, const std::string& prTexto);
    // Writes the worker of the fields under the code; true when all thirteen rows went in.
    bool InseriuRegistro(int prCodigo, const std::vector<std::string>& prCampos);
    // The fields of a line: an empty fragment after the last ";" is no field; an empty line has none.
    static std::vector<std::string> SeparaCampos(const std::string& prLinha);

    int GetImportados() const { return FImportados; }
    TInconsistencias_QEV FInconsist;   // the base's list unless the screen gives another

    // The thirteen tables in the order of their rows.
    static const std::vector<std::string>& Tabelas();

private:
    struct TLinhaRefusada {};
    using TLinhas = std::map<std::string, std::vector<std::pair<std::string, Variant>>>;
    std::string Texto(int prLinha, const std::string& prValor, size_t prMax, const std::string& prRotulo);
    int Cidade(int prLinha, const std::string& prValor, const std::string& prAviso, bool& prAchou);
    int Estado(const std::string& prValor, bool& prAchou);
    void Grava(const TLinhas& prLinhas);

    std::string FLinha;
    int FRegistro = 0;
    std::string FCnpjCpf;
    int FCodTerceiro = 0;
    int FImportados = 0;
    // per-run caches of the look-ups
    std::map<int, int> FCacheIBGE;
    std::map<std::string, int> FCacheUF;
    std::map<int, bool> FCacheCBO;
    int FCodBrasil = -1;
};

}  // namespace ondrel

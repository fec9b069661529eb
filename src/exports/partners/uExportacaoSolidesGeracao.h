#pragma once
// One company's export to the Sólides HR platform: positions, units, departments and
// collaborators (with the deletions of what is gone locally), then salary raises and absences as
// occurrences. Each record is its own request; what failed or must be sent again is kept in the
// resend log, and the moment of an export that ran to its end is recorded per kind. Every request
// and reply is written to the chosen folder: "Solides INTEGRADOS" keeps the last successful
// exchange per record, "ERRO - Solides API ..." the last failed one, and "EXCECAO Solides API.json"
// the exchange that raised; a file that cannot be written is named, with the reason, in the run's
// inconsistency list, and the sending goes on.
#include <memory>
#include <string>

#include "exports/partners/uUtil_Solides.h"
#include "framework/Classes.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TEdit;
class TEdit_Codigo_Padrao;
class TEdit_Codigo_Search;
class TComboBox_SituacaoCol_RH;
class TCheckListBox;
class TInconsistencias_QEV;
class TfrStatusProcesso;
class TUtilIntegracoes;
class TSolidesJSONRegistroExp;

class TExportacaoSolidesGeracao : public TSQLMGR {
public:
    using TSQLMGR::TSQLMGR;
    ~TExportacaoSolidesGeracao() override;
    std::string ClassName() const override { return "TExportacaoSolidesGeracao"; }
    static TExportacaoSolidesGeracao* CreateMgr(TComponent* prOwner);
    bool Inicializa() override;

    TEdit_Codigo_Padrao* CodEmp = nullptr;
    TEdit_Codigo_Search* CodCol = nullptr;
    TEdit* Ref = nullptr;                          // "yyyymm" or "mm/yyyy"; may be empty
    TComboBox_SituacaoCol_RH* SituacaoCol = nullptr;
    TCheckListBox* RegistrosIntegra = nullptr;     // 0 positions, 1 units, 2 departments, 3 collaborators, 4 occurrences
    bool ExportacaoInicial = false;
    TEdit* Diretorio = nullptr;
    std::string URL, Token;
    bool Morva = false;
    TInconsistencias_QEV* Inconsistencia = nullptr;
    TfrStatusProcesso* BarraProgressao = nullptr;  // freed with the exporter
    bool ExcecaoEnvio = false;
    TStringList& ListaTotaisIntegrados() { return FListaTotaisIntegrados; }

    // The client the run speaks through (its TLS settings).
    TUtilSolides* UtilSolides() const { return FUtilSolides.get(); }

    bool GerarExportacao();
    void GerarExportacaoRegistro(TTipoRegistro prTipoRegistro, bool& prExcecaoEnvio, bool prExclusao);

    int FQtdeCargos = 0, FQtdeUnidades = 0, FQtdeDepartamentos = 0, FQtdeColaboradores = 0, FQtdeOcorrencias = 0;
    int FQtdeCargosErros = 0, FQtdeUnidadesErros = 0, FQtdeDepartamentosErros = 0, FQtdeColaboradoresErros = 0,
        FQtdeOcorrenciasErros = 0;

private:
    bool Marcado(int prItem) const;
    bool Cancelado() const;
    int GetRefInt() const;
    std::string GetCondicaoCol() const;
    bool ColaboradorEscolhido() const;
    void Totais(const std::string& prNome, int prSucessos, int prErros, bool prFeminino);
    std::unique_ptr<TUtilSolides> FUtilSolides;
    std::unique_ptr<TUtilIntegracoes> FUtilIntegracoes;
    TStringList FListaTotaisIntegrados;
    std::unique_ptr<TSolidesJSONRegistroExp> FRegistro;
};

}  // namespace ondrel

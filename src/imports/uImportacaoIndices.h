#pragma once
// The FGTS coefficient imports: the JAM file (a coefficient per dated line, inserted or updated)
// and the SELIC file (factors walked from the last month back, each month's value the difference
// to the next factor, inserted only where the index has none). The whole file is read first: a
// line that should hold a value and cannot be read is listed by its number (for JAM, any line that
// begins like a date, its date impossible, incomplete or in another form included, one whose
// coefficient is negative and one with a digit or a sign next to the coefficient's columns; for
// SELIC, a factor line that cannot be read, a line of another known type too short to hold its
// month and, in a file with a factor line, any line, not blank, of no known type); the JAM import
// leaves it out, writes the others and ends with a warning that names the lines left out, the
// SELIC import (whose values depend on consecutive factors) refuses the whole file naming its
// lines, and a walk that cannot go on refuses it naming the line and the reason; a file without
// any readable line is refused and writes nothing; the values read are written in one
// transaction, and the closing message tells how many. The lines an import leaves out go to its
// inconsistency list, the importer's own unless the screen gives another (FInconsistencias_QEV).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/uInconsistencias_QEV.h"
#include "imports/uIntegracao_Padrao_RH_MGR.h"
#include "imports/uLeitoresImportacao.h"
#include "records/TINDICES_VALORES.h"

namespace ondrel {

class TIndicesValoresMGR;

// The lines an index import leaves out: its own list, unless the screen points
// FInconsistencias_QEV at another.
struct TInconsistenciasImportacaoIndice {
    TInconsistencias_QEV* FInconsistencias_QEV = &FInconsist;
    TInconsistencias_QEV* GetInconsistencias() const { return FInconsistencias_QEV; }

private:
    TInconsistencias_QEV FInconsist;
};

class TImportacaoIndicesJAMDBMGR : public TIntegracao_Padrao_RH_MGR, public TInconsistenciasImportacaoIndice {
public:
    using TIntegracao_Padrao_RH_MGR::TIntegracao_Padrao_RH_MGR;
    std::string ClassName() const override { return "TImportacaoIndicesJAMDBMGR"; }
    static TImportacaoIndicesJAMDBMGR* CreateMgr(TComponent* prOwner);
    bool Inicializa() override;
    void Execute() override;
    void OnGetDados_DeleteCascadeManual(std::string& prTabela, std::string& prCondicao) override;
    void SetArquivoTexto(const std::string& prArquivo) { FArquivoTexto = prArquivo; }
    void SetCodigoIndice(int prCodigo) { FCodigoIndice = prCodigo; }
    const std::string& ArquivoTexto() const { return FArquivoTexto; }
    int CodigoIndice() const { return FCodigoIndice; }

    // The coefficient lines of a file, in order (LeLinhasJAMIndices); raises ELinhaIndiceIlegivel
    // for a line that begins like a date and cannot be read.
    static std::vector<TValorIndiceLido> LeLinhasJAM(const std::vector<std::string>& prLinhas);

    std::string STRPrincipal;

private:
    std::string FArquivoTexto;
    int FCodigoIndice = 0;
    TIndicesValoresMGR* FIndicesValoresDBMGR = nullptr;
    TComponent* FOwner = nullptr;
};

class TImportacaoIndiceSelicMGR : public TIntegracao_Padrao_RH_MGR, public TInconsistenciasImportacaoIndice {
public:
    using TIntegracao_Padrao_RH_MGR::TIntegracao_Padrao_RH_MGR;
    std::string ClassName() const override { return "TImportacaoIndiceSelicMGR"; }
    static TImportacaoIndiceSelicMGR* CreateMgr(TComponent* prOwner);
    bool Inicializa() override;
    void Execute() override;
    void OnGetDados_DeleteCascadeManual(std::string& prTabela, std::string& prCondicao) override;
    void SetArquivoTexto(const std::string& prArquivo) { FArquivoTexto = prArquivo; }
    void SetCodigoIndice(int prCodigo) { FCodigoIndice = prCodigo; }
    const std::string& ArquivoTexto() const { return FArquivoTexto; }
    int CodigoIndice() const { return FCodigoIndice; }

    // The values the walk gives, in walk order; prExiste tells whether the index already has a
    // value at a reference (those are skipped). Raises ELinhaIndiceIlegivel, naming the line, for
    // what the walk cannot read.
    static std::vector<TValorIndiceLido> LeLinhasSelic(std::vector<std::string> prLinhas,
                                                       const std::function<bool(int)>& prExiste);

    // Opens the FGTS operator's download page of the SEFIP/GRF files in the host's browser
    // (the host hook); the page's host is a setting.
    void AbreURL(void* prHandle);
    static std::string GetURLDownload();
    static void SetHostDownload(const std::string& prHost);

private:
    std::string FArquivoTexto;
    int FCodigoIndice = 0;
    TIndicesValoresMGR* FImportIndSelicDBMGR = nullptr;
    TComponent* FOwner = nullptr;
};

// The host opens a page in the default browser, maximised; none registered: nothing happens.
using THookAbreURL = std::function<void(void* prHandle, const std::string& prURL)>;
void SetHookAbreURL(THookAbreURL prHook);

// The record of an index value (code, reference, value).
class TImportacaoIndiceSelic : public TTabela_TINDICES_VALORES {
public:
    using TTabela_TINDICES_VALORES::TTabela_TINDICES_VALORES;
    std::string ClassName() const override { return "TImportacaoIndiceSelic"; }
};

}  // namespace ondrel

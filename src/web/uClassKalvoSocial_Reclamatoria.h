#pragma once
// The union registry itself (every union for every company enabled for the web, without the
// per-company bookkeeping of the union upload) and the labour lawsuits of employees, sent or
// deleted (Exclusao).
#include <string>
#include <vector>

#include "web/uClassKalvoSocial_Cadastros.h"

namespace ondrel {

class TSQLMGR;

class TClassKalvoSocial_CadSindicato : public TClassKalvoSocial_Sindicato {
public:
    using TClassKalvoSocial_Sindicato::TClassKalvoSocial_Sindicato;
    std::string ClassName() const override { return "TClassKalvoSocial_CadSindicato"; }
    // The union edit's code and the company edit's selection; FFiltroSQL, when given, alone.
    std::string GetFiltroSelecao() const override;
    std::string GetSQLRegistros() const override;

protected:
    void OnBeforeExecuteGravacaoRegistro() override {}
};

// The lawsuits' SELECT: one row per employee of a lawsuit, of companies enabled for the web, under
// the aliases R (the employee's part), P (the lawsuit) and EMP. prExclusao: the rows whose
// deletion is asked, the same rows.
struct Tjson_reclamatoria_php {
    static std::string GetJSonName() { return "json_reclamatoria.php"; }
    static std::string GetSQLDados(const std::string& prFiltro, bool prExclusao);
};

class TClassKalvoSocial_Reclamatoria : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_Reclamatoria(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Reclamatoria"; }
    bool DependeDaExportacaoInicial() const { return true; }
    std::string GetTipoCodArqEnvio(TTypeNotifyKalvoSocial) const override { return Exclusao ? "1" : "0"; }
    // The file-type code of the catalogue (0 without a row, asked again next time).
    int GetCodigoTipoArquivoKalvoSocial();
    int GravaTabelaKalvoSocial();

    bool Exclusao = false;

protected:
    std::string GetSQLEndpoint() const override { return Tjson_reclamatoria_php::GetSQLDados(FFiltroSQL, Exclusao); }
    std::string GetSQLRegistros() const override { return GetSQLEndpoint(); }
    // With no condition every lawsuit of the enabled companies goes.
    bool TemSelecao() const override { return true; }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;

private:
    TSQLMGR* FDAOReclamatoria;
    int FCodTipoArq = 0;
};

}  // namespace ondrel

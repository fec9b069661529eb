/*
 * Declares three uploads of one shape: the caller creates the object, assigns the edits it has,
 * and the overrides supply the SELECT, the column map, the DAO and the file key to the base class.
 * The edits are plain pointers that start null and narrow the selection when filled in; no
 * destructor here frees them. GetSQLEndpoint repeats GetSQLRegistros in all three, so a change to
 * a SELECT reaches both uses.
 */
#pragma once
// Uploads of pay items and health plans to the web product Kalvo: the pay items a company
// publishes (KRH_EMP_VERBA_KALVO, file type 26), health-plan operators with their agreements (27)
// and the links of employees and dependents to agreements (28), each link preceded in its batch by
// its operator and agreement.
#include <string>
#include <vector>

#include "web/uClassKalvoSocial.h"

namespace ondrel {

// Pointers need no more than these declarations, which spares users of this header the DBMGR
// headers.
class TKRH_EMP_VERBA_KALVOMGR;
class TKRH_BASE_CONVENIO_OPERADORASMGR;
class TKRH_EMP_VINC_COL_CONVMGR;

// Keeps no selection state of its own beyond the edit, so its filter can be built anew in a const
// method.
class TClassKalvoSocial_Verba : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_Verba(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Verba"; }
    static constexpr int kCodigoTipo = 26;
    TEdit_Codigo_Search* CodigoVerba = nullptr;
    bool DependeDaExportacaoInicial() const { return true; }
    std::string GetFiltroSelecao() const;
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    bool TemSelecao() const override { return true; }
    bool VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) override;
    std::string GetChaveIndArq() override;

private:
    TKRH_EMP_VERBA_KALVOMGR* FDAOVerba;
};

// GetCodConvenio and GetFiltroSelecao are not const, because they may query and store the code
// found; the const SELECT therefore depends on AbreRegistros having run.
class TClassKalvoSocial_OperadoraSaude : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_OperadoraSaude(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_OperadoraSaude"; }
    static constexpr int kCodigoTipo = 27;
    TEdit_Codigo_Search* CodigoPlano = nullptr;
    TEdit_Codigo_Search* CodigoOperadora = nullptr;
    TEdit_Codigo_Search* CodigoConvenio = nullptr;
    bool DependeDaExportacaoInicial() const { return true; }
    int GetCodConvenio();
    // Forgets the remembered agreement, so the next blank edit is resolved by a new search.
    void Clear() { FCodConvAtu = 0; }
    std::string GetFiltroSelecao();
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    bool TemSelecao() const override { return true; }
    bool VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) override;
    std::string GetChaveIndArq() override;

private:
    TKRH_BASE_CONVENIO_OPERADORASMGR* FDAOOpSau;
    // 0 means that no agreement has been found yet.
    int FCodConvAtu = 0;
    // The filter of the latest AbreRegistros, read by GetSQLRegistros.
    std::string FFiltroAtual;
};

// Declares no VerificaInconsistencias of its own; missing names of an operator or agreement are
// refused by the nested upload.
class TClassKalvoSocial_VinculoOperadoraSaude : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_VinculoOperadoraSaude(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_VinculoOperadoraSaude"; }
    static constexpr int kCodigoTipo = 28;
    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Codigo_Search* CodigoOperadora = nullptr;
    TEdit_Codigo_Search* CodigoConvenio = nullptr;
    void SetOrigem(const std::string& prOrigem) override;
    bool DependeDaExportacaoInicial() const { return true; }
    // Hands out the nested upload without giving up ownership; the caller must not delete it.
    TClassKalvoSocial_OperadoraSaude* GetUploadOperadora() const { return FClassKalvoSocial; }
    std::string GetFiltroSelecao() const;
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    bool TemSelecao() const override { return true; }
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;

private:
    TKRH_EMP_VINC_COL_CONVMGR* FDAOVincSau;
    TClassKalvoSocial_OperadoraSaude* FClassKalvoSocial;
};

}  // namespace ondrel

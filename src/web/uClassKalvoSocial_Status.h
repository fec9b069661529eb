#pragma once
// Uploads of registry and status records of employees to the web product Kalvo: screen blocks
// by month (file type 25), CIPA mandates (18), the cadastral-qualification status (17),
// toxicological exams (118), the allocation history to cost centres and service takers (106), and
// the document images of employees and contributors (the image columns of KRH_EMP_TCOLCON_IMG,
// sent as base64 with their file names).
#include <string>
#include <vector>

#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TSQLMGR;
class TKRH_KALVO_TBLOQUEIOMGR;
class TMandCipaMGR;
class TRH_COLCONMGR;
class TExameToxMGR;
class TPrepFNMGR;
class TEdit_Date_Padrao_QEV;

// What the five share: the company condition of the company edit on the kind's alias.
class TClassKalvoSocial_Status : public TClassKalvoSocial {
public:
    using TClassKalvoSocial::TClassKalvoSocial;
    bool DependeDaExportacaoInicial() const { return true; }
    // The condition: from the edits when the company edit is bound, else FFiltroSQL.
    virtual std::string GetFiltroSelecao() = 0;

protected:
    bool TemSelecao() const override { return true; }
    TClientDataSet& AbreRegistros() override;
    // The kind's SELECT for a condition.
    virtual std::string GetSQLDados(const std::string& prFiltro) const = 0;
    std::string GetSQLEndpoint() const override { return ""; }
    // " " and the company condition over prCampo; empty when the edit chose nothing.
    std::string FiltroEmpresa(const std::string& prCampo) const;
    int Inteiro(const char* prCampo);
    std::string Texto(const char* prCampo);
};

class TClassKalvoSocial_Bloqueio_Telas : public TClassKalvoSocial_Status {
public:
    explicit TClassKalvoSocial_Bloqueio_Telas(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Bloqueio_Telas"; }
    static constexpr int kCodigoTipo = 25;
    TEdit_Date_Padrao_QEV* DataAlteracao = nullptr;  // bound by the screen, not read
    std::string GetFiltroSelecao() override;

protected:
    std::string GetSQLDados(const std::string& prFiltro) const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;

private:
    TKRH_KALVO_TBLOQUEIOMGR* FDAOBloc;
};

class TClassKalvoSocial_MandatoCIPA : public TClassKalvoSocial_Status {
public:
    explicit TClassKalvoSocial_MandatoCIPA(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_MandatoCIPA"; }
    static constexpr int kCodigoTipo = 18;
    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Codigo_Search* CodigoCipa = nullptr;
    int GetCodCipa();
    void Clear() { FCodCipaAtu = 0; }
    std::string GetFiltroSelecao() override;

protected:
    std::string GetSQLDados(const std::string& prFiltro) const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;

private:
    TMandCipaMGR* FDAOCipa;
    int FCodCipaAtu = 0;
};

class TClassKalvoSocial_QualificacaoCadastral : public TClassKalvoSocial_Status {
public:
    explicit TClassKalvoSocial_QualificacaoCadastral(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_QualificacaoCadastral"; }
    static constexpr int kCodigoTipo = 17;
    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    int GetCodColAtu();
    void Clear() { FCodColAtu = 0; }
    std::string GetFiltroSelecao() override;

protected:
    std::string GetSQLDados(const std::string& prFiltro) const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;

private:
    TRH_COLCONMGR* FDAOCol;
    int FCodColAtu = 0;
};

class TClassKalvoSocial_ExameToxicologico : public TClassKalvoSocial_Status {
public:
    explicit TClassKalvoSocial_ExameToxicologico(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_ExameToxicologico"; }
    static constexpr int kCodigoTipo = 118;
    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Codigo_Search* CodigoExame = nullptr;
    // The exam edit's code; empty, the remembered one, else the employee's highest exam (0 with
    // the employee edit empty: then the exam is not a condition).
    int GetCodExameAtu();
    void Clear() { FCodExameAtu = 0; }
    std::string GetFiltroSelecao() override;

protected:
    std::string GetSQLDados(const std::string& prFiltro) const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override {
        return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDCODIGO", "vLancamentoId"}};
    }
    TDAOFactory& GetMgrRegistros() override;
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;

private:
    TExameToxMGR* FDAOExameTox;
    int FCodExameAtu = 0;
};

class TClassKalvoSocial_DadoTomador : public TClassKalvoSocial_Status {
public:
    explicit TClassKalvoSocial_DadoTomador(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_DadoTomador"; }
    static constexpr int kCodigoTipo = 106;
    std::string GetTipoCodArqEnvio(TTypeNotifyKalvoSocial) const override { return "0"; }
    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    std::string GetFiltroSelecao() override;

protected:
    std::string GetSQLDados(const std::string& prFiltro) const override;
    TClientDataSet& AbreRegistros() override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override {
        return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDORDEM", "vLancamentoId"}};
    }
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;

private:
    TPrepFNMGR* FDAOHistAloc;
};

// The image upload: the images of the rows as base64 with their file names (empty without an
// image). Derived classes give the rows.
class TClassKalvoSocial_Imagens : public TClassKalvoSocial {
public:
    TClassKalvoSocial_Imagens(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Imagens"; }
    // The file name of an image key of the current row: prefix, installation, company, employee
    // and web id, each number padded to six digits, ".jpg"; empty when the image column is null.
    std::string GetNomeArqImagem(const std::string& prChave);

protected:
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<std::string> GetCamposOutros() const override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                      TTypeNotifyKalvoSocial prTipo) override;
};

class TClassKalvoSocial_Imagens_Col : public TClassKalvoSocial_Imagens {
public:
    explicit TClassKalvoSocial_Imagens_Col(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Imagens_Col"; }
    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    // The BDCONTRCOL served: "0" employees, "1" contributors.
    std::string FiltroColCon = "0";
    int GetCodColAtu();
    void Clear() { FCodColAtu = 0; }
    bool DependeDaExportacaoInicial() const { return false; }
    // " where " and the condition of the edits or of FFiltroSQL; empty without either.
    std::string GetWhere();

protected:
    std::string GetSQLEndpoint() const override { return ""; }
    bool TemSelecao() const override { return true; }
    TClientDataSet& AbreRegistros() override;
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;

private:
    TRH_COLCONMGR* FDAOColCon;
    int FCodColAtu = 0;
};

struct Tjson_Imagens_php {
    // prWhere: " where " and a condition on the unaliased columns of the rows, or empty.
    static std::string GetSQLDados(const std::string& prFiltroColCon, const std::string& prWhere);
};

}  // namespace ondrel

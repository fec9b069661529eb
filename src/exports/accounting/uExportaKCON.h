#pragma once
// The monthly files of the suite's accounting module: "CONTROL.txt" (per company and competence
// month, the head counts and net totals of the payroll runs, the pay-item accounts and the tax
// accounts of the month's guides) and "CONTROLRESC.txt" (the net pay of each termination of a
// date range). The screen wires its edits into the published fields and calls Exportar.
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/uEdit_Diretorio_Padrao_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TInconsistencias_QEV;

// One company's totals of one month.
class TEmpKCON : public TComponent {
public:
    explicit TEmpKCON(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TEmpKCON"; }
    int wQtdCol = 0, wQtdAut = 0, wQtdPro = 0, wQtdDom = 0, wQtdAdm = 0, wQtdDem = 0, wQtdSMil = 0, wQtdAtv = 0;
    Currency wSalSer, wLiqCol, wLiqPro, wLiqAut, wLiqEst, wLiqFer, wLiqRes, wAdSal, wFolComp, wPLR, w13Sal, wAd13,
        wComp13, wTaxSer, wTaxEnc;
};

// A signed amount of one company, month and account of the accounting module.
class TVerbaKCON : public TComponent {
public:
    explicit TVerbaKCON(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TVerbaKCON"; }
    int wCodEmp = 0;
    int wCompetencia = 0;
    int wCodCtaKCON = 0;
    Currency wValorExp;
};

class TExportaKCONMgr : public TSQLMGR {
public:
    explicit TExportaKCONMgr(TComponent* AOwner);
    ~TExportaKCONMgr() override;
    std::string ClassName() const override { return "TExportaKCONMgr"; }
    static TExportaKCONMgr* CreateMgr(TComponent* prOwner) { return Create<TExportaKCONMgr>(prOwner); }

    // --- set by the screen
    TEdit_Codigo_Search_QEV* FedCodEmp = nullptr;
    TEdit_Date_Padrao_QEV* FedRefIni = nullptr;
    TEdit_Date_Padrao_QEV* FedRefFim = nullptr;
    TEdit_Diretorio_Padrao_QEV* FedDirExpMensal = nullptr;
    TEdit* FedCodCol = nullptr;   // the screen's employee edit; the export does not read it
    TEdit_Codigo_Padrao* FedCtaDespesa = nullptr;
    TEdit_Codigo_Padrao* FedCtaPagamento = nullptr;
    TEdit_Date_Padrao_QEV* FedDataIni = nullptr;
    TEdit_Date_Padrao_QEV* FedDataFim = nullptr;
    TEdit_Diretorio_Padrao_QEV* FedDirRescisoes = nullptr;
    TInconsistencias_QEV* FInconsistencias = nullptr;

    // --- per month, and the lines of both files
    TStringList* FExpMensalKCON = nullptr;
    TStringList* FVerbasMensalKCON = nullptr;
    TStringList* FImpMensalKCON = nullptr;
    TStringList* FArqMensalKCON = nullptr;
    TStringList* FExpRescisaoKCON = nullptr;
    TSQLMGR* FVerbasSalSer = nullptr;

    // Both files as far as their folders are given; true when either has a line.
    bool Exportar();

    std::string GetSqlExpMensal(const std::string& prReferencia);
    std::string GetSqlExpMensalVerbas(const std::string& prReferencia);
    std::string GetSqlExpMensalImpostos(const std::string& prReferencia);
    // The termination query of the date range.
    std::string GetSqlRescisoes();
    void CarregaVerbasSalSer(int prEmpresa);
    virtual void GeraArqMensalKCON(const std::string& prReferencia);
    void LimpaListaObjetos();
    virtual std::string GetNomeArquivoMensal() { return "CONTROL.txt"; }
    virtual std::string GetNomeArquivoMensalRescisao() { return "CONTROLRESC.txt"; }

private:
    std::string CondicaoEmpresa(const std::string& prCampo) const;
    TEmpKCON* EmpresaMes(int prEmp);
    TVerbaKCON* ContaMes(TStringList* prLista, int prEmp, int prConta, int prRef);
    void ProcessaCalculos(int prRef);
    void ProcessaVerbas(int prRef);
    void ProcessaImpostos(int prRef);
    void GeraRescisoes();
    std::unordered_map<std::string, int> FIndiceEmp, FIndiceVerbas, FIndiceImp;
};

// A CONTROL.txt line: company, two blank fields, account, quantity, value, month, accounting
// company, joined by commas (81 characters).
std::string LinhaControleKCON(int prEmp, int prConta, int64_t prQtd, Currency prValor, int prRef, int prCodKCON);

}  // namespace ondrel

#pragma once
// Payroll taxes into the suite's common tax-payment register: a guide per company, tax,
// reference, quota and payment reference replaces the guides of the same key, carries its due
// date, late-payment fine and interest, and is linked to the employees and self-employed workers
// it was computed for (KRH_LISTACOL_IMPOSTO). The old guides' deletion, the new guide, its links
// and its protocol are written in one transaction by CommitDados.
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/uImpostosEmitidosPadrao.h"
#include "records/KRH_LISTACOL_IMPOSTO.h"
#include "records/TEXPORTACAO_IMPOSTOS.h"

namespace ondrel {

class TEmpresasMGR;
class TEdit;

class TEXPORTACAOIMPOSTOS : public TTabela_TEXPORTACAO_IMPOSTOS {
public:
    using TTabela_TEXPORTACAO_IMPOSTOS::TTabela_TEXPORTACAO_IMPOSTOS;
};

class TLISTACOLIMPOSTO : public TTabela_KRH_LISTACOL_IMPOSTO {
public:
    using TTabela_KRH_LISTACOL_IMPOSTO::TTabela_KRH_LISTACOL_IMPOSTO;
};

// The guide of the register, without the register's on-line processing.
class TImpostoExportacao : public TDarfEmitidosPadraoMGR {
public:
    using TDarfEmitidosPadraoMGR::TDarfEmitidosPadraoMGR;
    std::string ClassName() const override { return "TImpostoExportacao"; }
    static TImpostoExportacao* CreateMgr(TComponent* prOwner, bool prCad);
    static TImpostoExportacao* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    void OnLine() override {}
};

class TLISTACOLIMPOSTOMGR : public TLISTACOLIMPOSTO {
public:
    using TLISTACOLIMPOSTO::TLISTACOLIMPOSTO;
    std::string ClassName() const override { return "TLISTACOLIMPOSTOMGR"; }
    static TLISTACOLIMPOSTOMGR* CreateMGR(TComponent* prOwner, bool prCad);

    void pAddColaborador(int prCODEMP, int prCODCOL, int prCHAVEDARF);
    void pAddAutonomo(int prCODEMP, int prCODAut, int prCHAVEDARF);
    // Runs the queue as one script and clears it; the database's error text, "" when it ran.
    std::string CommitLista();
    void ClearLista() { FListaInsert.Clear(); }
    TStringList& ListaInsert() { return FListaInsert; }

private:
    TStringList FListaInsert;
};

class TEXPORTACAOIMPOSTOSMGR : public TEXPORTACAOIMPOSTOS {
public:
    using TEXPORTACAOIMPOSTOS::TEXPORTACAOIMPOSTOS;
    ~TEXPORTACAOIMPOSTOSMGR() override;
    std::string ClassName() const override { return "TEXPORTACAOIMPOSTOSMGR"; }
    static TEXPORTACAOIMPOSTOSMGR* CreateMGR(TComponent* prOwner, bool prCAD);
    bool Inicializa() override;

    // The tax-code edit of the screen (its text is the tax code).
    TEdit* CODImp = nullptr;
    void SetCODEMPAux(int v) { FCODEMPAux = v; }
    void SetCODIMPAux(int v) { FCODIMPAux = v; }
    void SetREFEREAux(int v) { FREFEREAux = v; }
    void SetREFCOMPAux(int v) { FREFCOMPAux = v; }
    void SetTIPOAux(int v) { FTIPOAux = v; }
    void SetDataPgto(TDateTime v) { FDataPgto = v; }
    void SetTipoCalc(int v) { FTipoCalc = v; }
    // The system the protocol names (the payroll module's code in the suite).
    int CodSistema = 3;

    void CarregaDaoCadImposto();
    // Queues the replacement of the guides of the current key, appends the new guide and queues
    // its links; answers the new guide's key. The list's objects are TCodColLista.
    int InsertImposto(Currency prBase, Currency prValor, const TStrings& prListaColaboradores);
    // Writes the queued deletes, the guide, its links and its protocol in one transaction; on a
    // failure nothing of it stays and the database's message is raised (EDatabaseError).
    void CommitDados();
    // The payroll an INSS guide settles (TDARFPADRAO.BDTIPOIMPOSTO: 0 normal, 1 complementary, 2 13th
    // salary, 3 its complement) from the calculation kind (1, 7, 4, 5); -1 for any other kind.
    static int TipoImpostoDoCalculo(int prTipoCalc);
    bool ImpostoJaPossuiBaixa(int prCodImp, int prCodEmp, int prRefInt, int prRefComp, int prTipoCalc);
    static std::string GetSQLImpostoJaPossuiBaixa(int prCodImp, int prCodEmp, int prRefInt, int prRefComp,
                                                  int prTipoCalc);

    TImpostoExportacao* Imposto() const { return FImposto; }
    TLISTACOLIMPOSTOMGR* ListaColImp() const { return FListaColImp; }
    TStringList& ListaExclusao() { return FListaExclusao; }

private:
    int FCODEMPAux = 0, FCODIMPAux = 0, FREFEREAux = 0, FREFCOMPAux = 0, FTIPOAux = 0;
    TDateTime FDataPgto = 0;
    int FTipoCalc = -1;
    TImpostoExportacao* FImposto = nullptr;
    TLISTACOLIMPOSTOMGR* FListaColImp = nullptr;
    TStringList FListaExclusao;
    TEmpresasMGR* FDaoEmp = nullptr;
    TImpostoMGR* FDaoImpost = nullptr;
};

}  // namespace ondrel

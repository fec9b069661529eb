#pragma once
// Worker-data rectification forms (RDT): the header and sections 3 to 7 of each form a user
// issues for an employee and competence month.
#include <string>

#include "framework/uEdits_QEV.h"
#include "govreports/sefip/uFormSefip.h"
#include "records/KRH_EMP_TRDT.h"
#include "records/KRH_EMP_TRDT_SECAO_3.h"
#include "records/KRH_EMP_TRDT_SECAO_4.h"
#include "records/KRH_EMP_TRDT_SECAO_5.h"
#include "records/KRH_EMP_TRDT_SECAO_6.h"
#include "records/KRH_EMP_TRDT_SECAO_7.h"

namespace ondrel {

class TRDT : public TTabela_KRH_EMP_TRDT {
public:
    using TTabela_KRH_EMP_TRDT::TTabela_KRH_EMP_TRDT;
};

class TRDT_Secao3 : public TTabela_KRH_EMP_TRDT_SECAO_3 {
public:
    using TTabela_KRH_EMP_TRDT_SECAO_3::TTabela_KRH_EMP_TRDT_SECAO_3;
};

class TRDT_Secao4 : public TTabela_KRH_EMP_TRDT_SECAO_4 {
public:
    using TTabela_KRH_EMP_TRDT_SECAO_4::TTabela_KRH_EMP_TRDT_SECAO_4;
};

class TRDT_Secao5 : public TTabela_KRH_EMP_TRDT_SECAO_5 {
public:
    using TTabela_KRH_EMP_TRDT_SECAO_5::TTabela_KRH_EMP_TRDT_SECAO_5;
};

class TRDT_Secao6 : public TTabela_KRH_EMP_TRDT_SECAO_6 {
public:
    using TTabela_KRH_EMP_TRDT_SECAO_6::TTabela_KRH_EMP_TRDT_SECAO_6;
};

class TRDT_Secao7 : public TTabela_KRH_EMP_TRDT_SECAO_7 {
public:
    using TTabela_KRH_EMP_TRDT_SECAO_7::TTabela_KRH_EMP_TRDT_SECAO_7;
};

class TRDT_Secao3MGR : public TRDT_Secao3 {
public:
    using TRDT_Secao3::TRDT_Secao3;
    std::string ClassName() const override { return "TRDT_Secao3MGR"; }
    static TRDT_Secao3MGR* CreateMgr(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDT_Secao3MGR>(AOwner, prCad, "tbRDT_Secao3", "KRH_EMP_TRDT_SECAO_3");
    }
};

class TRDT_Secao4MGR : public TRDT_Secao4 {
public:
    using TRDT_Secao4::TRDT_Secao4;
    std::string ClassName() const override { return "TRDT_Secao4MGR"; }
    static TRDT_Secao4MGR* CreateMgr(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDT_Secao4MGR>(AOwner, prCad, "tbRDT_Secao4", "KRH_EMP_TRDT_SECAO_4");
    }
};

class TRDT_Secao6MGR : public TRDT_Secao6 {
public:
    using TRDT_Secao6::TRDT_Secao6;
    std::string ClassName() const override { return "TRDT_Secao6MGR"; }
    static TRDT_Secao6MGR* CreateMgr(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDT_Secao6MGR>(AOwner, prCad, "tbRDT_Secao6", "KRH_EMP_TRDT_SECAO_6");
    }
};

class TRDT_Secao7MGR : public TRDT_Secao7 {
public:
    using TRDT_Secao7::TRDT_Secao7;
    std::string ClassName() const override { return "TRDT_Secao7MGR"; }
    static TRDT_Secao7MGR* CreateMgr(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDT_Secao7MGR>(AOwner, prCad, "tbRDT_Secao7", "KRH_EMP_TRDT_SECAO_7");
    }
};

class TRDT_Secao5MGR : public TRDT_Secao5 {
public:
    using TRDT_Secao5::TRDT_Secao5;
    std::string ClassName() const override { return "TRDT_Secao5MGR"; }
    static TRDT_Secao5MGR* CreateMgr(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDT_Secao5MGR>(AOwner, prCad, "tbRDT_Secao5", "KRH_EMP_TRDT_SECAO_5");
    }
    // Edits held in memory until saved (post mode 2), lines numbered by BDCODRDTS5.
    static TRDT_Secao5MGR* CreateMgr_Memory(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDT_Secao5MGR>(AOwner, prCad, "tbRDT_Secao5", "KRH_EMP_TRDT_SECAO_5", tpMemory,
                                            "BDCODRDTS5");
    }
    bool Inicializa() override {
        TRDT_Secao5::Inicializa();
        FCodEmp = nullptr;
        FCodCol = nullptr;
        FCodRDT = nullptr;
        return true;
    }

    void Select_Consulta(int prEmp, int prCol, int prCodRDT);
    void Select_Edit(int prEmp, int prCol, int prRDT, int prRDTS5);
    // While a row is edited or inserted: company, employee and RDT from the screen's edits (RDT
    // 0 when its edit is empty).
    void SetDados();

    // The screen's company, employee and RDT edits (not owned).
    TEdit_Codigo_Padrao* CodEmp() const { return FCodEmp; }
    void SetCodEmp(TEdit_Codigo_Padrao* prEdit) { FCodEmp = prEdit; }
    TEdit_Codigo_Padrao* CodCol() const { return FCodCol; }
    void SetCodCol(TEdit_Codigo_Padrao* prEdit) { FCodCol = prEdit; }
    TEdit_Codigo_Padrao* CodRDT() const { return FCodRDT; }
    void SetCodRDT(TEdit_Codigo_Padrao* prEdit) { FCodRDT = prEdit; }

private:
    TEdit_Codigo_Padrao* FCodEmp = nullptr;
    TEdit_Codigo_Padrao* FCodCol = nullptr;
    TEdit_Codigo_Padrao* FCodRDT = nullptr;
};

class TRDTMGR : public TRDT {
public:
    using TRDT::TRDT;
    std::string ClassName() const override { return "TRDTMGR"; }
    static TRDTMGR* CreateMgr(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDTMGR>(AOwner, prCad, "tbRDT", "KRH_EMP_TRDT");
    }

    // "Emissão: <issue date>. <company>. Col - <employee name>" of the open row.
    std::string GetDescPanel();
    void Select_Consulta(int prEmpresa, int prColaborador);
    static std::string GetSQLConsulta(int prEmpresa, int prColaborador);
    void Select_Edit(int prEmp, int prCol, int prRDT);
    static std::string GetSQLEdit(int prEmp, int prCol, int prRDT);
    // The three filters are conditions our screens build (each may be empty); the competence is
    // set to prRef, or to the workstation's when prRef is 0 (the names are read at it).
    // prTipoOrdem 1 orders by company and employee name.
    void Select_Relatorio(const std::string& prEmp, const std::string& prCol, const std::string& prRDT, int prRef,
                          int prTipoOrdem);
    static std::string GetSQLRelatorio(const std::string& prEmp, const std::string& prCol, const std::string& prRDT,
                                       int prRef, int prTipoOrdem);
};

}  // namespace ondrel

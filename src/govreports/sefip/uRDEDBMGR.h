/*
 * Gives each table of the RDE form a record class and a manager class on top of it. The record
 * classes add nothing to the generated-style table bases but a short name, while the managers add
 * a class name and a CreateMgr that binds them through CriaMgrSefip. The section managers stop
 * there and rely on what they inherit; TRDEMGR, for the header, also has the queries for listing,
 * editing and printing. The managers share no state here, so a screen that needs several sections
 * creates one manager for each.
 */
#pragma once
// Employer-data rectification forms (RDE): the header and sections 2, 3, 3.1 (as sent and as
// corrected), 4 and 5 of each form a user issues for a company and competence month.
#include <string>

#include "govreports/sefip/uFormSefip.h"
#include "records/KRH_EMP_TRDE.h"
#include "records/KRH_EMP_TRDE_SECAO_2.h"
#include "records/KRH_EMP_TRDE_SECAO_3.h"
#include "records/KRH_EMP_TRDE_SECAO_31_DE.h"
#include "records/KRH_EMP_TRDE_SECAO_31_PARA.h"
#include "records/KRH_EMP_TRDE_SECAO_4.h"
#include "records/KRH_EMP_TRDE_SECAO_5.h"

namespace ondrel {

// Inherits the constructors of the table record, which TRDEMGR passes on in turn; a new
// constructor argument in the base reaches the manager without changes here.
class TRDE : public TTabela_KRH_EMP_TRDE {
public:
    using TTabela_KRH_EMP_TRDE::TTabela_KRH_EMP_TRDE;
};

class TRDE_Secao2 : public TTabela_KRH_EMP_TRDE_SECAO_2 {
public:
    using TTabela_KRH_EMP_TRDE_SECAO_2::TTabela_KRH_EMP_TRDE_SECAO_2;
};

class TRDE_Secao3 : public TTabela_KRH_EMP_TRDE_SECAO_3 {
public:
    using TTabela_KRH_EMP_TRDE_SECAO_3::TTabela_KRH_EMP_TRDE_SECAO_3;
};

// Has its own table, apart from that of TRDE_Secao31Para, so the data as sent and the data as
// corrected are stored separately.
class TRDE_Secao31De : public TTabela_KRH_EMP_TRDE_SECAO_31_DE {
public:
    using TTabela_KRH_EMP_TRDE_SECAO_31_DE::TTabela_KRH_EMP_TRDE_SECAO_31_DE;
};

class TRDE_Secao31Para : public TTabela_KRH_EMP_TRDE_SECAO_31_PARA {
public:
    using TTabela_KRH_EMP_TRDE_SECAO_31_PARA::TTabela_KRH_EMP_TRDE_SECAO_31_PARA;
};

class TRDE_Secao4 : public TTabela_KRH_EMP_TRDE_SECAO_4 {
public:
    using TTabela_KRH_EMP_TRDE_SECAO_4::TTabela_KRH_EMP_TRDE_SECAO_4;
};

class TRDE_Secao5 : public TTabela_KRH_EMP_TRDE_SECAO_5 {
public:
    using TTabela_KRH_EMP_TRDE_SECAO_5::TTabela_KRH_EMP_TRDE_SECAO_5;
};

// Pattern for the section managers below: inherited constructors, a class name and a binding, with
// no queries of their own.
class TRDE_Secao2MGR : public TRDE_Secao2 {
public:
    using TRDE_Secao2::TRDE_Secao2;
    // The name is a plain literal, so renaming the class means changing this text by hand.
    std::string ClassName() const override { return "TRDE_Secao2MGR"; }
    static TRDE_Secao2MGR* CreateMgr(TComponent* AOwner, bool prCad) {
        // Leaves out the last two arguments of CriaMgrSefip, so the manager gets post mode tpTable
        // and no sequence. The table name is a string the compiler cannot compare with the record
        // base; a copied section must change the type, dataset and table together.
        return CriaMgrSefip<TRDE_Secao2MGR>(AOwner, prCad, "tbRDE_Secao2", "KRH_EMP_TRDE_SECAO_2");
    }
};

class TRDE_Secao3MGR : public TRDE_Secao3 {
public:
    using TRDE_Secao3::TRDE_Secao3;
    std::string ClassName() const override { return "TRDE_Secao3MGR"; }
    static TRDE_Secao3MGR* CreateMgr(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDE_Secao3MGR>(AOwner, prCad, "tbRDE_Secao3", "KRH_EMP_TRDE_SECAO_3");
    }
};

class TRDE_Secao31DeMGR : public TRDE_Secao31De {
public:
    using TRDE_Secao31De::TRDE_Secao31De;
    std::string ClassName() const override { return "TRDE_Secao31DeMGR"; }
    static TRDE_Secao31DeMGR* CreateMgr(TComponent* AOwner, bool prCad) {
        // Here and in TRDE_Secao31ParaMGR the dataset and table names differ only in their ending,
        // so a mix-up would compile and bind the wrong side.
        return CriaMgrSefip<TRDE_Secao31DeMGR>(AOwner, prCad, "tbRDE_Secao31De", "KRH_EMP_TRDE_SECAO_31_DE");
    }
};

class TRDE_Secao31ParaMGR : public TRDE_Secao31Para {
public:
    using TRDE_Secao31Para::TRDE_Secao31Para;
    std::string ClassName() const override { return "TRDE_Secao31ParaMGR"; }
    static TRDE_Secao31ParaMGR* CreateMgr(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDE_Secao31ParaMGR>(AOwner, prCad, "tbRDE_Secao31Para", "KRH_EMP_TRDE_SECAO_31_PARA");
    }
};

class TRDE_Secao4MGR : public TRDE_Secao4 {
public:
    using TRDE_Secao4::TRDE_Secao4;
    std::string ClassName() const override { return "TRDE_Secao4MGR"; }
    static TRDE_Secao4MGR* CreateMgr(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDE_Secao4MGR>(AOwner, prCad, "tbRDE_Secao4", "KRH_EMP_TRDE_SECAO_4");
    }
};

class TRDE_Secao5MGR : public TRDE_Secao5 {
public:
    using TRDE_Secao5::TRDE_Secao5;
    std::string ClassName() const override { return "TRDE_Secao5MGR"; }
    static TRDE_Secao5MGR* CreateMgr(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDE_Secao5MGR>(AOwner, prCad, "tbRDE_Secao5", "KRH_EMP_TRDE_SECAO_5");
    }
};

// The header manager, and the only one in this header with its own reads; the static GetSQL
// methods can be called without an instance or a connection.
class TRDEMGR : public TRDE {
public:
    using TRDE::TRDE;
    std::string ClassName() const override { return "TRDEMGR"; }
    static TRDEMGR* CreateMgr(TComponent* AOwner, bool prCad) {
        return CriaMgrSefip<TRDEMGR>(AOwner, prCad, "tbRDE", "KRH_EMP_TRDE");
    }

    // "Emissão: <issue date>. <company> - <name>" of the open row.
    std::string GetDescPanel();
    // The company's RDEs (every company's for 0), newest number first within a company.
    void Select_Consulta(int prEmpresa);
    static std::string GetSQLConsulta(int prEmpresa);
    // Like Select_Consulta with a competence filter added; 0 in either argument drops that filter.
    void Select_Consulta2(int prEmpresa, int prRef);
    static std::string GetSQLConsulta2(int prEmpresa, int prRef);
    // Also joins the company name to the header; 0 in either code widens the read instead of
    // matching nothing.
    void Select_Edit(int prCODEMP, int prCODRDE);
    static std::string GetSQLEdit(int prCODEMP, int prCODRDE);
    // prEmpresa and prCodRDE are conditions our screens build (may be empty); the competence is
    // set to prRef, or to the workstation's when prRef is 0 (the names are read at it).
    // prTipoOrdem 1 orders by company name.
    void Select_Relatorio(const std::string& prEmpresa, const std::string& prCodRDE, int prRef, int prTipoOrdem);
    // Only builds the text: the competence is set by Select_Relatorio, so running this SQL
    // directly reads the names at whatever competence the session has.
    static std::string GetSQLRelatorio(const std::string& prEmpresa, const std::string& prCodRDE, int prRef,
                                       int prTipoOrdem);
};

}  // namespace ondrel

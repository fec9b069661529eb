#pragma once
// What is kept around the CAGED file: the adjustment entries a user registers to correct earlier
// declarations, the control row of each export and a copy of every movement it carried.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_BASE_TEXPCAGED.h"
#include "records/KRH_EMP_TACERTOCAGED.h"
#include "records/KRH_EMP_TEXPCAGED.h"

namespace ondrel {

// Appended rows of an export, written or dropped together: only while the manager edits or
// inserts (a row open or rows posted and not yet written); a manager that only browses does
// nothing.
template <class TRecord>
class TMgrGravacaoCaged : public TRecord {
public:
    using TRecord::TRecord;
    void CommitGravacao() {
        if (EmGravacao()) this->CommitRetanning();
    }
    void RollbackGravacao() {
        if (EmGravacao()) this->RollBack();
    }
    bool EmGravacao() const {
        return this->State() == dsEdit || this->State() == dsInsert || this->PendingCount() > 0;
    }
};

class TKRH_EMP_TACERTOCAGED : public TTabela_KRH_EMP_TACERTOCAGED {
public:
    using TTabela_KRH_EMP_TACERTOCAGED::TTabela_KRH_EMP_TACERTOCAGED;
};
class TKRH_EMP_TACERTOCAGEDMGR : public TKRH_EMP_TACERTOCAGED {
public:
    using TKRH_EMP_TACERTOCAGED::TKRH_EMP_TACERTOCAGED;
    std::string ClassName() const override { return "TKRH_EMP_TACERTOCAGEDMGR"; }
    static TKRH_EMP_TACERTOCAGEDMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The company's adjustment entries with the employee's name.
    void Select_Consulta(int prEmp);
    void Select_Edit(int prEmp, int prCodAcertoCaged);
};

class TKRH_BASE_TEXPCAGED : public TTabela_KRH_BASE_TEXPCAGED {
public:
    using TTabela_KRH_BASE_TEXPCAGED::TTabela_KRH_BASE_TEXPCAGED;
};
class TKRH_BASE_TEXPCAGEDMGR : public TMgrGravacaoCaged<TKRH_BASE_TEXPCAGED> {
public:
    using TMgrGravacaoCaged::TMgrGravacaoCaged;
    std::string ClassName() const override { return "TKRH_BASE_TEXPCAGEDMGR"; }
    static TKRH_BASE_TEXPCAGEDMGR* CreateMgr(TComponent* prOwner, bool prCad);
    void PrepareGravacao() { CommandText("select first 0 * from KRH_BASE_TEXPCAGED", 0); }
    // The export control rows with the number of movements counted live and the company's name;
    // prEmpresa is a condition our screens build on BDCODEMP (empty: every company).
    void SelectConsulta(const std::string& prEmpresa);
    static std::string GetSQLSelectConsulta(const std::string& prEmpresa);
};

class TKRH_EMP_TEXPCAGED : public TTabela_KRH_EMP_TEXPCAGED {
public:
    using TTabela_KRH_EMP_TEXPCAGED::TTabela_KRH_EMP_TEXPCAGED;
};
class TKRH_EMP_TEXPCAGEDMGR : public TMgrGravacaoCaged<TKRH_EMP_TEXPCAGED> {
public:
    using TMgrGravacaoCaged::TMgrGravacaoCaged;
    std::string ClassName() const override { return "TKRH_EMP_TEXPCAGEDMGR"; }
    static TKRH_EMP_TEXPCAGEDMGR* CreateMgr(TComponent* prOwner, bool prCad);
    void PrepareGravacao() { CommandText("select first 0 * from KRH_EMP_TEXPCAGED", 0); }
    // The movements of one export: employee, admission date, termination day, name, CPF and
    // competence.
    void SelectConsulta(int prEmpresa, int prRefData, int prTipoExp);
    static std::string GetSQLSelectConsulta(int prEmpresa, int prRefData, int prTipoExp);
};

}  // namespace ondrel

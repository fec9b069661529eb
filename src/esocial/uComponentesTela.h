#pragma once
// What an eSocial screen selected (company, date, employee), read by every event loader, and the
// batch id of the table events.
#include <string>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TComponentesTela : public TComponent {
public:
    explicit TComponentesTela(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TComponentesTela"; }

    // The screen's edits (not owned; any may be unset).
    TEdit_Codigo_Search_QEV* edEmpresa() const { return FedEmpresa; }
    void SetedEmpresa(TEdit_Codigo_Search_QEV* prEdit) { FedEmpresa = prEdit; }
    TEdit_Date_Padrao_QEV* edData() const { return FxedData; }
    void SetedData(TEdit_Date_Padrao_QEV* prEdit) { FxedData = prEdit; }
    TEdit_Codigo_Search* edColaborador() const { return FedColaborador; }
    void SetedColaborador(TEdit_Codigo_Search* prEdit) { FedColaborador = prEdit; }

    // One employee, used when the employee edit selects nothing (0 or less: none).
    int CodCol() const { return FCodCol; }
    void SetCodCol(int prCodCol) { FCodCol = prCodCol; }
    // The date and competence month used while no date edit is set.
    TDateTime Data() const { return GetData(); }
    void SetData(TDateTime prData) { FData = prData; }
    int Ref() const { return GetRef(); }
    void SetRef(int prRef) { FRef = prRef; }

    // The date edit's date when it is set, else the date given.
    TDateTime GetData() const;
    // The date edit's competence month (yyyymm) when it is set, else the month given.
    int GetRef() const;
    int GetAno() const;
    int GetMes() const;
    // GetData as mm/dd/yyyy, the form the queries hand dates to the database in.
    std::string GetDataAmericano() const;

    // The company filter: a blank, the trimmed joining word prCondicao, a blank and the company
    // edit's condition on prCampo; empty when no company edit is set or it selects nothing.
    std::string GetWhereEmpresa(const std::string& prCampo, const std::string& prCondicao) const;
    // The employee filter, built the same way from the employee edit; when that selects nothing,
    // " prCondicao prCampo = CodCol" for a code above 0; otherwise empty.
    std::string GetWhereColab(const std::string& prCampo, const std::string& prCondicao) const;

    // The one company typed in the company edit as a whole number, empty when none was typed:
    // the edit's text never reaches a statement as it stands.
    std::string GetEmpresaDigitada() const;
    // Raises "Empresa não informada." when the company edit selects no company: every loader
    // asks before its first statement, since several of its queries are not valid without one.
    void VerificaEmpresaInformada() const;

private:
    TEdit_Codigo_Search_QEV* FedEmpresa = nullptr;
    TEdit_Date_Padrao_QEV* FxedData = nullptr;
    TEdit_Codigo_Search* FedColaborador = nullptr;
    int FCodCol = 0;
    TDateTime FData = 0;
    int FRef = 0;
};

// The selection of one company (typed in its own edit), a date and its month, and optionally one
// employee: what a process that builds an event without a screen hands the loader. Not copied: the
// selection points at the edit it owns.
struct TTelaEmpresaESocial {
    TEdit_Codigo_Search_QEV Empresa;
    TComponentesTela Tela;
    TTelaEmpresaESocial(int prCodEmp, TDateTime prData, int prCodCol = 0);
    TTelaEmpresaESocial(const TTelaEmpresaESocial&) = delete;
    TTelaEmpresaESocial& operator=(const TTelaEmpresaESocial&) = delete;
};

// The statement whose row gives the database's date and time, from which a batch id is made.
std::string GetSqlLoteMirto();
// The batch id of a date and a time: ddmmyyyy and hhnnss, padded on the left with "0" to 20
// characters (cut to 20 if longer).
std::string MontaLoteMirto(TDateTime prData, TDateTime prHora);

}  // namespace ondrel

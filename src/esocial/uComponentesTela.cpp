/*
 * Resolves a screen's selection into dates, a competence month and SQL filter fragments, and
 * builds the batch id. The date, month and employee getters ask the edit first and fall back to
 * the value a setter stored, so the same loaders run with or without a screen. TTelaEmpresaESocial
 * fills such a selection from plain values by typing the company into its own edit.
 */
#include "esocial/uComponentesTela.h"

#include <cstdio>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uString_QEV.h"

namespace ondrel {

TDateTime TComponentesTela::GetData() const { return FxedData ? FxedData->GetData() : FData; }

// FRef is independent of FData: without a date edit, SetData alone leaves the month unchanged, so
// both must be set.
int TComponentesTela::GetRef() const { return FxedData ? FxedData->GetAnoMes() : FRef; }

int TComponentesTela::GetAno() const {
    int a = 0, m = 0, d = 0;
    DecodeDate(GetData(), a, m, d);
    return a;
}

int TComponentesTela::GetMes() const {
    int a = 0, m = 0, d = 0;
    DecodeDate(GetData(), a, m, d);
    return m;
}

std::string TComponentesTela::GetDataAmericano() const { return FormataData(GetData(), MMDDYYYY_SEP); }

std::string TComponentesTela::GetWhereEmpresa(const std::string& prCampo, const std::string& prCondicao) const {
    if (!FedEmpresa) return "";
    std::string c = FedEmpresa->GetSQLMultiSelectString(prCampo);
    if (c.empty()) return "";
    return " " + Trim(prCondicao) + " " + c;
}

std::string TComponentesTela::GetWhereColab(const std::string& prCampo, const std::string& prCondicao) const {
    if (FedColaborador) {
        std::string c = FedColaborador->GetSQLMultiSelectString(prCampo);
        if (!c.empty()) return " " + Trim(prCondicao) + " " + c;
    }
    // FCodCol is an int, so only digits join the statement: field C, word and, code 7 give " and C
    // = 7".
    if (FCodCol > 0) return " " + prCondicao + " " + prCampo + " = " + IntToStr(FCodCol);
    return "";
}

std::string TComponentesTela::GetEmpresaDigitada() const {
    if (!FedEmpresa || !FedEmpresa->ValorInformado()) return "";
    return IntToStr(FedEmpresa->ValorInteger());
}

void TComponentesTela::VerificaEmpresaInformada() const {
    // The filter text built here is discarded; only whether it is empty matters.
    if (GetWhereEmpresa("BDCODEMP", "and").empty()) throw Exception("Empresa não informada.");
}

std::string GetSqlLoteMirto() { return "select current_date BDDATA, current_time BDHORA from RDB$DATABASE"; }

std::string MontaLoteMirto(TDateTime prData, TDateTime prHora) {
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(prHora, h, n, s, ms);
    // The time as the database writes it (hh:nn:ss) without its colons.
    char hora[16];
    std::snprintf(hora, sizeof hora, "%02d%02d%02d", h, n, s);
    // 5 March 2024 at 14:07:09 gives 05032024 and 140709, 14 characters, so six zeros lead:
    // 00000005032024140709.
    return TString_QEV::GetPreencheEsquerdaCortando(FormataData(prData, DDMMYYYY) + hora, 20, '0');
}

TTelaEmpresaESocial::TTelaEmpresaESocial(int prCodEmp, TDateTime prData, int prCodCol) {
    Empresa.SetText(IntToStr(prCodEmp));
    Tela.SetedEmpresa(&Empresa);
    Tela.SetData(prData);
    // 5 March 2024 is stored as the number 202403.
    Tela.SetRef(StrToIntDef(FormatDateTime("yyyymm", prData), 0));
    Tela.SetCodCol(prCodCol);
}

}  // namespace ondrel

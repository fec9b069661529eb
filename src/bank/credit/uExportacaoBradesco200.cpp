/*
 * Writes a salary-credit file whose lines are 200 characters long, each made by joining fields of
 * fixed width. The header identifies the company's account, each employee line gets its account
 * field from MontaContaCredito, and the trailer carries the inherited total FValorArquivo. An
 * account that can't fit its field is logged as an error and gives an empty line text instead of a
 * record. Since fields have no separators, one value of the wrong width moves everything after it,
 * including the line number in the last six positions.
 */
#include "bank/credit/uExportacaoBradesco200.h"

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// n must not be negative: the cast to size_t would turn it into a huge length.
std::string BrancosBradesco200(int n) { return std::string(size_t(n), ' '); }
// Padded on the left with "0" to n; a longer value stays whole.
std::string ZeroBradesco200(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerda(s, n, '0'); }

// A column that doesn't exist and a null one both give an empty text, so the callers pad it like
// any other short value.
std::string ColunaBradesco200(TDAOFactory* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    return (!f || f->IsNull()) ? std::string() : Trim(f->AsString());
}

}  // namespace

TExportacaoBradesco200::TExportacaoBradesco200(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FTipoExportacao = teHeaderArquivoeLote;
}

// Made on 5 March, the name is "FP05030.REM"; only the day and month vary, so files of the same
// day share a name.
std::string TExportacaoBradesco200::GetNomeArquivo() { return "FP" + FormatDateTime("ddmm", fGetNow()) + "0.REM"; }

std::string TExportacaoBradesco200::GetRegistroHearderArquivo() {
    const std::string conta = Trim(FDaoEmpresa->GetCTACorrente());
    // Both branches fill the same 12 positions. Ledger code "7050" with account "12345" gives
    // "07050" + "0012345", while an account of 8 or more characters takes the whole field and the
    // ledger code is left out: "1234567890" gives "001234567890".
    const std::string razaoConta = Length(conta) < 8
                                       ? ZeroBradesco200(ColunaBradesco200(FDaoEmpresa, "BDRAZAO"), 5) + ZeroBradesco200(conta, 7)
                                       : ZeroBradesco200(conta, 12);
    const TDateTime hoje = fGetNow();
    // The widths add up to 200 only while the branch has at most 5 characters and the account at
    // most 12, because the zero padding doesn't shorten a value. The agreement number is cut as
    // well: "123" gives "00123" and "1234567" gives "12345".
    return "01" + std::string("REMESSA") + "03" + GetFormatStr("CREDITO C/C", 15, false) +
           ZeroBradesco200(Trim(FDaoEmpresa->GetCodAgBan()), 5) + razaoConta +
           GetFormatStr(Trim(FDaoEmpresa->GetDigCTACorrente()), 1, false) + " " + " " +
           LeftStr(ZeroBradesco200(Trim(FDaoEmpresa->GetConvenio()), 5), 5) +
           GetFormatStr(ColunaBradesco200(FDaoEmpresa, "BDNOMEMP"), 25, false) +
           TString_QEV::GetStrZero(int64_t(FCodBanFebrabanConta), 3) +
           GetFormatStr(ColunaBradesco200(FDaoEmpresa, "BDNOMBAN"), 15, false) + FormatDateTime("ddmmyyyy", hoje) +
           "01600" + "BPI" + FormatDateTime("ddmmyyyy", FedDataPgto) + " " + "N" + BrancosBradesco200(74) +
           TString_QEV::GetStrZero(int64_t(FArquivo->Count() + 1), 6);
}

// Type 1 with account "0001234-5" has the digits 00012345, without leading zeros 12345, and gives
// "10510" + "0012345". The nine digits 123456789 give "000123456789" with no ledger code, whatever
// the type. On false prCampo is left untouched, so the caller must not use it.
bool TExportacaoBradesco200::MontaContaCredito(int prTipoConta, const std::string& prConta, std::string& prCampo) {
    const std::string razao = prTipoConta == 1 ? "10510" : prTipoConta == 2 ? "07380" : "07050";
    std::string digitos = TString_QEV::GetRetornaSoNumeros(prConta);
    if (digitos.empty()) digitos = "0000000";
    // the account's size without its leading zeros
    const size_t primeiro = digitos.find_first_not_of('0');
    // An account of zeros only ends up empty here and then goes as the ledger code followed by
    // seven zeros.
    const std::string semZeros = primeiro == std::string::npos ? std::string() : digitos.substr(primeiro);
    if (semZeros.size() > 12) return false;
    if (semZeros.size() <= 7) prCampo = razao + ZeroBradesco200(semZeros, 7);
    else prCampo = ZeroBradesco200(semZeros, 12);
    return true;
}

std::string TExportacaoBradesco200::GetRegistroDetalhe() {
    std::string conta;
    // The account is checked before anything is built, so a rejected employee leaves no partial
    // record; the empty text is returned even when there is no log to write to.
    if (!MontaContaCredito(FDaoColaboradores->GetTipoCTACol(), FDaoColaboradores->GetCtaDepCol(), conta)) {
        if (FInconsistencia)
            FInconsistencia->Add_Erro("Empresa " + IntToStr(FDaoColaboradores->GetCodEmp()) + " - Colaborador " +
                                      IntToStr(FDaoColaboradores->GetCodCol()) + ": a conta " +
                                      Trim(FDaoColaboradores->GetCtaDepCol()) +
                                      " tem mais de 12 dígitos; o crédito não foi gerado.");
        return "";
    }
    const std::string digito = Trim(FDaoColaboradores->GetDigCTAdepCol());
    return "1" + BrancosBradesco200(61) + ZeroBradesco200(Trim(FDaoColaboradores->GetCodAgBan()), 5) +
           ZeroBradesco200(conta, 12) + (digito.empty() ? std::string(" ") : LeftStr(digito, 1)) + BrancosBradesco200(2) +
           GetFormatStr(ColunaBradesco200(FDaoColaboradores, "BDNOMCOL"), 38, false) +
           TString_QEV::GetStrZero(int64_t(FDaoColaboradores->GetCodCol()), 6) +
           GetFormatValor(FDaoCalculos->GetLiquido(), 13) + "298" + BrancosBradesco200(8) + BrancosBradesco200(44) +
           TString_QEV::GetStrZero(int64_t(FArquivo->Count() + 1), 6);
}

std::string TExportacaoBradesco200::GetRegistroTraillerArquivo() {
    // No method of this class adds to FValorArquivo, so it must already hold the sum of the
    // credits when the trailer is made. The widths are 1 + 13 + 180 + 6 = 200.
    return "9" + GetFormatValor(FValorArquivo, 13) + BrancosBradesco200(180) +
           TString_QEV::GetStrZero(int64_t(FArquivo->Count() + 1), 6);
}

TClientDataSetMem* TExportacaoBradesco200::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "Header de arquivo");
    AddRegistroLayout(ds, 1, "Detalhe");
    AddRegistroLayout(ds, 9, "Trailler de arquivo");
    return ds;
}

TClientDataSetMem* TExportacaoBradesco200::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    // A layout that already has fields is returned as it is, so they aren't added twice.
    if (!ds->IsEmpty()) return ds;
    // Positions count from 1 and include both ends. Stretches without an entry are still written,
    // such as "BPI" at 108 to 110 of the header and the blanks at 143 to 194 of the employee line.
    // An account of more than 7 digits runs across both the ledger code and account entries, 68 to
    // 79. A width changed in a record method must be changed here too.
    static const TCampoLayoutBanco kCampos[] = {
        {0, "Cód.Registro", "Código do registro", 1, 1, "N", "Fixo \"0\""},
        {0, "Cód.Remessa", "Código da remessa", 2, 2, "N", "Fixo \"1\""},
        {0, "LITERAL", "Literal remessa", 3, 9, "A", "Fixo \"REMESSA\""},
        {0, "Cód.Serviço", "Código do serviço", 10, 11, "N", "Fixo \"03\""},
        {0, "IDENTIFICA", "Literal do serviço", 12, 26, "A", "Fixo \"CREDITO C/C\""},
        {0, "RAZÃO", "Agência da empresa", 27, 31, "N", ""},
        {0, "Empresa", "Razão e conta da empresa", 32, 43, "N", ""},
        {0, "NO BANCO", "Dígito da conta da empresa", 44, 44, "A", ""},
        {0, "ID", "Brancos", 45, 45, "A", ""}, {0, "RESERVA", "Brancos", 46, 46, "A", ""},
        {0, "CÓD.EMPRESA", "Código da empresa no banco", 47, 51, "N", ""},
        {0, "NOME EMPR.", "Nome da empresa", 52, 76, "A", ""},
        {0, "CÓD. BANCO", "Código do banco", 77, 79, "N", "Fixo \"237\""},
        {0, "NOME BCO", "Nome do banco", 80, 94, "A", "Fixo \"BRADESCO\""},
        {0, "DT.GRAVAÇÃO", "Data da gravação", 95, 102, "N", "^DDMMAAAA"},
        {0, "DENSIDADE", "Densidade de gravação", 103, 107, "N", "Fixo \"01600\""},
        {0, "DT. DÉBITO", "Data do débito", 111, 118, "N", "^DDMMAAAA"},
        {0, "ID. MOEDA", "Identificação da moeda", 119, 119, "A", ""},
        {0, "ID. SÉCULO", "Identificação do século", 120, 120, "A", "Fixo \"N\""},
        {0, "NÚMERO SEQ.", "Número sequencial", 195, 200, "N", ""},
        {1, "CÓD.REGISTRO", "Código do registro", 1, 1, "N", "Fixo \"1\""},
        {1, "RESERVA", "Brancos", 2, 62, "A", ""}, {1, "CÓD.AG", "Agência do funcionário", 63, 67, "N", ""},
        {1, "RAZÃO", "Razão da conta", 68, 72, "N", ""}, {1, "CONTA", "Conta do funcionário", 73, 79, "N", ""},
        {1, "DCONTA", "Dígito da conta", 80, 80, "A", ""}, {1, "NOME", "Nome do funcionário", 83, 120, "A", ""},
        {1, "CÓD. FUNC.", "Código do funcionário", 121, 126, "N", ""},
        {1, "VALOR", "Valor do crédito", 127, 139, "N", ""}, {1, "CÓD.SERVIÇO", "Código do serviço", 140, 142, "N", "Fixo \"298\""},
        {1, "NRO. SEQUENCIAL", "Número sequencial", 195, 200, "N", ""},
        {9, "CÓD.REGISTRO", "Código do registro", 1, 1, "N", "Fixo \"9\""},
        {9, "VALOR TOTAL", "Valor total dos créditos", 2, 14, "N", ""}, {9, "RESERVA", "Brancos", 15, 194, "A", ""},
        {9, "N. SEQüENC.", "Número sequencial", 195, 200, "N", ""},
    };
    AddCamposLayout(kCampos);
    return ds;
}

}  // namespace ondrel

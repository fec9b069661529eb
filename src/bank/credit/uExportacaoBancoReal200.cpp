/*
 * Builds a salary credit file of 200-character records: a header of type 0, a detail of type 1 for
 * the current employee and a trailer of type 9. Each method returns its line and leaves adding it
 * to the caller. The last six columns number the record from the lines already in FArquivo, so
 * each line must be added before the next is requested.
 */
#include "bank/credit/uExportacaoBancoReal200.h"

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uCNPJ_CPF_QEV.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// n must not be negative, since the conversion to size_t would turn it into a huge length.
std::string BrancosReal200(int n) { return std::string(size_t(n), ' '); }
// Only fills and never cuts: a longer text keeps its length, so a caller that needs a fixed width
// must limit it.
std::string ZerosReal200(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerda(s, n, '0'); }

}  // namespace

TExportacaoBancoReal200::TExportacaoBancoReal200(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FTipoExportacao = teHeaderArquivoeLote;
}

// Eleven digits mean a CPF (01) and fourteen a CNPJ (02). For any other count the length of the
// text as stored decides: up to 14 characters, the length of a CPF with its punctuation, gives 01,
// and more gives 02. An empty document therefore gives 01.
std::string TExportacaoBancoReal200::GetTipoDoc(const std::string& prDoc) {
    const size_t digitos = TCNPJ_CPF_CEI_CAEPF_QEV::SemPontuacao(prDoc).size();
    if (digitos == 11) return "01";
    if (digitos == 14) return "02";
    return Length(prDoc) <= 14 ? "01" : "02";
}

// Keeps the first four digits, so 1234-5 gives 1234 without the check digit, while 12 gives 0012
// and an empty branch gives 0000.
std::string TExportacaoBancoReal200::GetAgenciaColaborador(const std::string& prAgencia) {
    const std::string ag = TString_QEV::GetRetornaSoNumeros(prAgencia);
    return Length(ag) <= 4 ? ZerosReal200(ag, 4) : LeftStr(ag, 4);
}

std::string TExportacaoBancoReal200::GetRegistroHearderArquivo() {
    return "0" + BrancosReal200(8) + "03" + GetFormatStr("CREDITO C/C", 15, false) +
           GetFormatStr(Trim(FDaoEmpresa->GetNomEmp()), 20, false) + BrancosReal200(30) + "356" +
           GetFormatStr("BANCO REAL", 15, false) + FormatDateTime("ddmmyy", fGetNow()) + "01600" + "BPI" +
           BrancosReal200(86) + GetFormatInt(FArquivo->Count() + 1, 6);
}

// FDaoEmpresa, FDaoColaboradores and FDaoCalculos must all stand on the rows of the same payment.
// GetTipoDoc gets the document with its punctuation because its fallback measures that text, while
// the number itself is written without it. The date is the payment date, unlike the header's,
// which is the day of generation. The amount is in cents: 1,230.50 fills its 13 columns as
// 0000000123050.
std::string TExportacaoBancoReal200::GetRegistroDetalhe() {
    const std::string doc = FDaoEmpresa->GetCNPJEmp();
    return "1" + GetTipoDoc(doc) + ZerosReal200(TCNPJ_CPF_CEI_CAEPF_QEV::SemPontuacao(doc), 14) +
           GetFormatStr(Trim(FDaoEmpresa->GetNomEmp()), 20, false) + BrancosReal200(25) +
           GetAgenciaColaborador(FDaoColaboradores->GetCodAgBan()) +
           ZerosReal200(TString_QEV::GetRetornaSoNumeros(FDaoColaboradores->GetCtaDepCol()), 10) + BrancosReal200(6) +
           GetFormatStr(Trim(FDaoColaboradores->GetNomCol()), 40, false) + FormatDateTime("ddmmyy", FedDataPgto) +
           GetFormatValor(FDaoCalculos->GetLiquido(), 13) + "001" + BrancosReal200(6) +
           LeftStr(ZerosReal200(TString_QEV::GetRetornaSoNumeros(FDaoEmpresa->GetCodAgBan()), 4), 4) +
           ZerosReal200(TString_QEV::GetRetornaSoNumeros(FDaoEmpresa->GetCTACorrente()), 7) +
           TString_QEV::GetPreencheEsquerdaCortando(Trim(FDaoEmpresa->GetDigCTACorrente()), 1, ' ') +
           BrancosReal200(32) + GetFormatInt(FArquivo->Count() + 1, 6);
}

// Carries no count or total: 1 + 193 + 6 characters make up the 200.
std::string TExportacaoBancoReal200::GetRegistroTraillerArquivo() {
    return "9" + BrancosReal200(193) + GetFormatInt(FArquivo->Count() + 1, 6);
}

// Here the record numbers equal the type digit in column 1, which is why the trailer is 9 and not
// 2.
TClientDataSetMem* TExportacaoBancoReal200::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "Header de arquivo");
    AddRegistroLayout(ds, 1, "Detalhe");
    AddRegistroLayout(ds, 9, "Trailler de arquivo");
    return ds;
}

// A dataset that already has rows is returned as it is, so the fields are not added twice.
TClientDataSetMem* TExportacaoBancoReal200::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    if (!ds->IsEmpty()) return ds;
    // Within each record the columns run from 1 to 200 without a gap. The record methods do not
    // read this table, so a width changed there must be changed here too.
    static const TCampoLayoutBanco kCampos[] = {
        {0, "Tipo de registro", "Identificação do registro header", 1, 1, "N", "Fixo \"0\""},
        {0, "Brancos", "Brancos", 2, 9, "A", ""},
        {0, "Código do serviço", "Código do serviço", 10, 11, "N", "Fixo \"03\""},
        {0, "Literal do serviço", "Literal do serviço", 12, 26, "A", "Fixo \"CREDITO C/C\""},
        {0, "Nome da empresa", "Nome da empresa", 27, 46, "A", ""},
        {0, "Brancos", "Brancos", 47, 76, "A", ""},
        {0, "Código do banco", "Número do banco na câmara de compensação", 77, 79, "N", "Fixo \"356\""},
        {0, "Nome do banco", "Nome do banco", 80, 94, "A", "Fixo \"BANCO REAL\""},
        {0, "Data de gravação", "Data de gravação do arquivo", 95, 100, "N", "^DDMMAA"},
        {0, "Densidade", "Densidade de gravação", 101, 105, "N", "Fixo \"01600\""},
        {0, "Unidade", "Unidade da densidade", 106, 108, "A", "Fixo \"BPI\""},
        {0, "Brancos", "Brancos", 109, 194, "A", ""},
        {0, "Sequencial", "Número sequencial do registro no arquivo", 195, 200, "N", ""},
        {1, "Tipo de registro", "Identificação do registro de crédito", 1, 1, "N", "Fixo \"1\""},
        {1, "Tipo de inscrição", "Tipo de inscrição da empresa", 2, 3, "N", "01 = ^C^P^F; 02 = ^C^N^P^J"},
        {1, "Inscrição", "Número de inscrição da empresa", 4, 17, "N", ""},
        {1, "Nome da empresa", "Nome da empresa", 18, 37, "A", ""},
        {1, "Uso da empresa", "Identificação do lançamento pela empresa", 38, 62, "A", "Brancos"},
        {1, "Agência", "Agência do favorecido", 63, 66, "N", ""},
        {1, "Conta", "Conta corrente do favorecido", 67, 76, "N", ""},
        {1, "Brancos", "Brancos", 77, 82, "A", ""},
        {1, "Nome", "Nome do favorecido", 83, 122, "A", ""},
        {1, "Data do crédito", "Data do crédito", 123, 128, "N", "^DDMMAA"},
        {1, "Valor", "Valor do crédito", 129, 141, "N", "Em centavos"},
        {1, "Código do serviço", "Código do serviço", 142, 144, "N", "Fixo \"001\" - crédito de salário"},
        {1, "Brancos", "Brancos", 145, 150, "A", ""},
        {1, "Agência da empresa", "Agência da conta da empresa", 151, 154, "N", ""},
        {1, "Conta da empresa", "Conta da empresa", 155, 161, "N", ""},
        {1, "Dígito", "Dígito da conta da empresa", 162, 162, "A", ""},
        {1, "Brancos", "Brancos", 163, 194, "A", ""},
        {1, "Sequencial", "Número sequencial do registro no arquivo", 195, 200, "N", ""},
        {9, "Tipo de registro", "Identificação do registro trailler", 1, 1, "N", "Fixo \"9\""},
        {9, "Brancos", "Brancos", 2, 194, "A", ""},
        {9, "Sequencial", "Número sequencial do registro no arquivo", 195, 200, "N", ""},
    };
    AddCamposLayout(kCampos);
    return ds;
}

}  // namespace ondrel

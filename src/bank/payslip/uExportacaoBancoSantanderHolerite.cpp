/*
 * Builds the 400-character lines of a payslip load file by joining fixed-width fields. The file
 * header zeroes the file totals and draws a version number from the database, so it has to be
 * built first and only once per file. For each receipt the employee header, the detail lines and
 * the trailer read the current rows of the data readers and the receipt sums held by the object,
 * and the file trailer prints the file totals. GetLayout holds the same positions as a table for
 * display; the record methods do not read it, so both must be kept in step.
 */
#include "bank/payslip/uExportacaoBancoSantanderHolerite.h"

#include <memory>

#include "bank/payslip/uLayoutHolerite.h"
#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Zero filling is for numeric fields and blank filling, in the next helper, for text. Every
// position after a field depends on these returning exactly n characters.
std::string ZeroSantander(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerdaCortando(s, n, '0'); }
std::string TextoSantander(const std::string& s, int n) { return TString_QEV::GetPreencheDireitaCortando(s, n, ' '); }
std::string DigitosSantander(const std::string& s) { return TString_QEV::GetRetornaSoNumeros(s); }
std::string BrancosSantander(int n) { return std::string(size_t(n), ' '); }

}  // namespace

TExportacaoBancoSantanderHolerite::TExportacaoBancoSantanderHolerite(TComponent* AOwner)
    : TExportacaoHoleriteLancamentos(AOwner) {}

// An agreement number of up to 12 characters is preceded by bank and branch, 4 + 4 + 12 = 20. Bank
// 33, branch 1234 and agreement 123456 give "00331234000000123456".
std::string TExportacaoBancoSantanderHolerite::GetCodConvenio() {
    const std::string convenio = Trim(FDaoEmpresa->GetConvenio());
    // More than 12 characters cannot fit behind bank and branch, so the number then takes the
    // whole field, zero-filled to 20. Exactly 12 still takes the composed form.
    if (convenio.size() > 12) return ZeroSantander(convenio, 20);
    return ZeroSantander(Trim(FDaoEmpresa->GetCodFebraban()), 4) + ZeroSantander(Trim(FDaoEmpresa->GetCodAgBan()), 4) +
           ZeroSantander(convenio, 12);
}

// Regular and intermittent payroll share "E", and the 13th-salary complement shares "I" with the
// complementary kinds. The result may be empty, so a caller must pad it to one character before
// putting it in a line.
std::string TExportacaoBancoSantanderHolerite::GetTipoPgto() const {
    switch (FTipoCalculo) {
        case tcbFolha:
        case tcbFolhaIntermitente: return "E";
        case tcbFerias: return "G";
        case tcbAdto13: return "A";
        case tcb13Sal: return "B";
        case tcbComp13:
        case tcbComplementar:
        case tcbComplementarIntermitente: return "I";
        case tcbAdto: return "J";
        case tcbPLR: return "R";
    }
    return "";
}

// GEN_ID advances the generator by 1 on every call, and Firebird does not undo that on a rollback.
// Each call therefore uses up a number, even if the file is never finished.
int64_t TExportacaoBancoSantanderHolerite::GetVersao() {
    // The query object belongs to this function and is released on return, also when reading the
    // field throws.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(SQLVersao);
    // The statement's alias is written in lower case, but Firebird stores unquoted names in upper
    // case, hence "NOVO_ID".
    return q->FN("NOVO_ID").AsLargeInt();
}

std::string TExportacaoBancoSantanderHolerite::GetRegistroHearderArquivo() {
    // The file trailer prints these two sums, so they start from zero with each file header.
    FTotProv = FTotDesc = Currency();
    // Kept in a variable because the line needs it twice, as version and as batch number; a second
    // GetVersao() call would return a different number.
    const std::string versao = ZeroSantander(IntToStr(GetVersao()), 6);
    // One reading of the clock serves both the date and the time field. Two readings around
    // midnight could pair the old day with a time just after 00:00:00.
    const TDateTime agora = fGetNow();
    // Kinds the bank names no letter for get a blank, so the line keeps its 400 positions.
    return "0E" + GetCodConvenio() + "T" + versao + versao + TextoSantander(UpperCase(FDaoEmpresa->GetNomEmp()), 47) +
           TString_QEV::GetPreencheEsquerdaCortando(DigitosSantander(FDaoEmpresa->GetCNPJEmp()), 14, ' ') +
           FormatDateTime("yyyymm", FedDataPgto) + FormatDateTime("yyyymmdd", FedDataPgto) +
           FormatDateTime("yyyymmdd", FedDataPgto) + FormatDateTime("yyyymmdd", agora) +
           FormatDateTime("hhnnss", agora) + ZeroSantander(DigitosSantander(FDaoEmpresa->GetCodFebraban()), 4) +
           ZeroSantander(DigitosSantander(FDaoEmpresa->GetCodAgBan()), 4) +
           ZeroSantander(DigitosSantander(FDaoEmpresa->GetCTACorrente() + FDaoEmpresa->GetDigCTACorrente()), 12) +
           TextoSantander(GetTipoPgto(), 1) + BrancosSantander(247);
}

// Account and digit take 11 + 1 positions here, together the 12 that the layout shows as one
// field. The three 35-character captions are the column headings for debits, credits and net, in
// the same order as the trailer's totals. The 12 zeros fill a free numeric field, which is why
// they are not blanks.
std::string TExportacaoBancoSantanderHolerite::GetRegistroHearderLote() {
    return "1" + GetCodConvenio() + TString_QEV::GetStrZero(int64_t(FDaoColaboradores->GetCodCol()), 20) +
           ZeroSantander(DigitosSantander(FDaoColaboradores->GetCPFCol()), 11) +
           TextoSantander(UpperCase(FDaoColaboradores->GetNomCol()), 47) +
           ZeroSantander(IntToStr(FDaoColaboradores->GetCodFEBRABAN()), 4) +
           ZeroSantander(DigitosSantander(FDaoColaboradores->GetCodAgBan()), 4) +
           ZeroSantander(DigitosSantander(FDaoColaboradores->GetCtaDepCol()), 11) +
           ZeroSantander(DigitosSantander(FDaoColaboradores->GetDigCTAdepCol()), 1) + TextoSantander("DESCONTOS", 35) +
           TextoSantander("PROVENTOS", 35) + TextoSantander("LIQUIDO", 35) + " " + BrancosSantander(15) +
           std::string(12, '0') + TextoSantander(UpperCase(FDaoCalculos->GetDescricaoFuncaoColaborador()), 15) + "N" +
           BrancosSantander(132);
}

// Code and description come from the current FDaoVerbas row, so the reader must stand on the item
// whose amount is passed in.
std::string TExportacaoBancoSantanderHolerite::GetLinhaLancamento(const std::string& prCodCol, int prSequencia,
                                                                  bool prDesconto, Currency prValor) {
    // prCodCol goes in unpadded and must arrive with exactly 20 characters, or everything after
    // position 21 shifts. The description appears twice: in upper case at 32 to 54, and from
    // BDDESCVER in its stored case at 67, where 23 characters and 57 blanks make up the 80 of that
    // field. prDesconto only selects the letter at position 147.
    return "2" + prCodCol + TString_QEV::GetStrZero(int64_t(prSequencia), 3) +
           TString_QEV::GetStrZero(int64_t(FDaoVerbas->GetCodVer()), 7) +
           TextoSantander(UpperCase(FDaoVerbas->GetDescricaoVerba()), 23) + BrancosSantander(3) +
           GetFormatValor(prValor, 9) + TextoSantander(Trim(FDaoVerbas->FN("BDDESCVER").AsString()), 23) +
           BrancosSantander(57) + (prDesconto ? "D" : "C") + BrancosSantander(9) + "00000" + " " + "00010101" +
           "00010101" + BrancosSantander(222);
}

std::string TExportacaoBancoSantanderHolerite::GetRegistroTraillerLote() {
    ++FCountRegArquivo;
    // Debits come before credits. Swapping them would keep the line at 400 characters and so would
    // not show up in its length. FDesc, FProv, FLiq and FTotReg must already cover the whole
    // receipt when this is called. The two runs of 47 blanks are empty message lines.
    return "3" + TString_QEV::GetStrZero(int64_t(FColAtu), 20) + GetFormatValor(FDesc, 15) + GetFormatValor(FProv, 15) +
           GetFormatValor(FLiq, 15) + TString_QEV::GetStrZero(int64_t(FTotReg), 10) + BrancosSantander(47) +
           BrancosSantander(47) + BrancosSantander(230);
}

// The net is worked out here from the two file totals and has no running sum of its own: credits
// of 10000.00 and debits of 2500.00 give 7500.00.
std::string TExportacaoBancoSantanderHolerite::GetRegistroTraillerArquivo() {
    ++FCountRegArquivo;
    return "9" + GetCodConvenio() +
           TString_QEV::GetPreencheEsquerdaCortando(DigitosSantander(FDaoEmpresa->GetCNPJEmp()), 14, ' ') +
           GetFormatValor(FTotDesc, 15) + GetFormatValor(FTotProv, 15) + GetFormatValor(FTotProv - FTotDesc, 15) +
           TString_QEV::GetStrZero(int64_t(FArquivo->Count() + 1), 10) + BrancosSantander(310);
}

// ---------------------------------------------------------------- documentation

std::string TExportacaoBancoSantanderHolerite::GetObservacaoLayout() {
    return std::string(" Exportação Holerite \r") + " Abril/2008 ";
}

TClientDataSetMem* TExportacaoBancoSantanderHolerite::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    static const char* const kMaiusculas = "Preenchimento Obrigatório com Letras maiúsculas e sem acentuação gráfica";
    // Each record's ranges are contiguous and end at 400. A changed width means moving the later
    // ranges and shortening or extending the final free field, here and in the matching record
    // method.
    static const TCampoLayoutHolerite kCampos[] = {
        {0, "Tipo do registro", 1, 1, "N", "Fixo \"0\""},
        {0, "Identificação do Tipo de Transmissão", 2, 2, "A", "Fixo \"E\""},
        {0, "Número do convênio", 3, 22, "N", "Banco, agência e convênio"},
        {0, "Tipo de arquivo", 23, 23, "A", "T = Carga mensal"},
        {0, "Nº de Versão", 24, 29, "N", ""},
        {0, "Nº de lote", 30, 35, "N", ""},
        {0, "Nome da empresa", 36, 82, "A", kMaiusculas},
        {0, "CNPJ", 83, 96, "N", ""},
        {0, "Data de referência do pagamento", 97, 102, "N", "AAAAMM"},
        {0, "Data de crédito", 103, 110, "N", "AAAAMMDD"},
        {0, "Data de disponibilização", 111, 118, "N", "AAAAMMDD"},
        {0, "Data da geração do arquivo", 119, 126, "N", "AAAAMMDD"},
        {0, "Hora da geração do arquivo", 127, 132, "N", "HHMMSS"},
        {0, "Código do Banco", 133, 136, "N", "Deve ser 0008 ou 0033 ou 0353"},
        {0, "Código da Agencia", 137, 140, "N", ""},
        {0, "Conta Corrente", 141, 152, "N", "Conta e dígito"},
        {0, "Identificação do tipo do pagamento", 153, 153, "A",
         "E = Mensal; G = Férias; A = Adiantamento 13º; B = 13º; I = Complementar; J = Adiantamento; R = PLR"},
        {0, "Livre", 154, 400, "A", ""},
        {1, "Tipo do registro", 1, 1, "N", "Fixo \"1\""},
        {1, "Número do Convênio", 2, 21, "N", ""},
        {1, "Número da Matrícula", 22, 41, "N", ""},
        {1, "CPF", 42, 52, "N", ""},
        {1, "Nome do Funcionário", 53, 99, "A", kMaiusculas},
        {1, "Código do Banco", 100, 103, "N", ""},
        {1, "Código da Agencia", 104, 107, "N", ""},
        {1, "Conta Corrente", 108, 119, "N", "Conta e dígito"},
        {1, "Cabeçalho Débito", 120, 154, "A", "DESCONTOS"},
        {1, "Cabeçalho Crédito", 155, 189, "A", "PROVENTOS"},
        {1, "Cabeçalho Líquido", 190, 224, "A", "LIQUIDO"},
        {1, "Bloqueio de visualização", 225, 225, "A", "Branco = sem bloqueio"},
        {1, "Livre", 226, 240, "A", ""},
        {1, "Livre", 241, 252, "N", ""},
        {1, "Cargo do Funcionário", 253, 267, "A", kMaiusculas},
        {1, "Indicador de matrícula", 268, 268, "A", "N = Matrícula única"},
        {1, "Livre", 269, 400, "A", ""},
        {2, "Tipo do registro", 1, 1, "N", "Fixo \"2\""},
        {2, "Número da Matrícula", 2, 21, "N", ""},
        {2, "Número de Seqüência", 22, 24, "N", ""},
        {2, "Código do lançamento", 25, 31, "N", ""},
        {2, "Lançamento", 32, 54, "A", kMaiusculas},
        {2, "Livre", 55, 57, "A", ""},
        {2, "Valor do Lançamento", 58, 66, "N", "7 inteiros e 2 decimais"},
        {2, "Lançamento (Internet Banking)", 67, 146, "A", ""},
        {2, "Tipo de Lançamento", 147, 147, "A", "D = Débito; C = Crédito"},
        {2, "Unidade de trabalho", 148, 156, "A", ""},
        {2, "Quantidade de unidades trabalhadas", 157, 161, "N", "3 inteiros e 2 decimais"},
        {2, "Livre", 162, 162, "A", ""},
        {2, "Livre", 163, 170, "N", "00010101"},
        {2, "Livre", 171, 178, "N", "00010101"},
        {2, "Livre", 179, 400, "A", ""},
        {3, "Tipo do registro", 1, 1, "N", "Fixo \"3\""},
        {3, "Número da Matrícula", 2, 21, "N", ""},
        {3, "Total Valor a Débito", 22, 36, "N", "2 decimais"},
        {3, "Total Valor a Crédito", 37, 51, "N", "2 decimais"},
        {3, "Total Valor Líquido", 52, 66, "N", "2 decimais"},
        {3, "Quantidade de Lançamentos", 67, 76, "N", ""},
        {3, "Linha de Mensagem 1", 77, 123, "A", ""},
        {3, "Linha de Mensagem 2", 124, 170, "A", ""},
        {3, "Livre", 171, 400, "A", ""},
        {9, "Tipo do registro", 1, 1, "N", "Fixo \"9\""},
        {9, "Número do Convênio", 2, 21, "N", ""},
        {9, "CNPJ", 22, 35, "N", ""},
        {9, "Total Valor a Débito", 36, 50, "N", "2 decimais"},
        {9, "Total Valor a Crédito", 51, 65, "N", "2 decimais"},
        {9, "Total Valor Líquido", 66, 80, "N", "2 decimais"},
        {9, "Quantidade de Registros do arquivo", 81, 90, "N", ""},
        {9, "Livre", 91, 400, "A", ""},
    };
    // The range is inclusive at both ends, so the width needs the + 1: 3 to 22 is 20 positions.
    for (const TCampoLayoutHolerite& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Campo, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs);
    return ds;
}

}  // namespace ondrel

/*
 * Builds the 240-character lines of the payment file, one method per record kind, by joining
 * fields of fixed width in position order. The shared prefix, registration, account and
 * payment-form methods feed several records, so a change of width in one of them shifts every
 * field after it. The methods read the current company, employee and calculation rows and the
 * counters kept in the base class, so the rows and counts must be in place before a line is asked
 * for. Apart from that, the layout methods describe the same positions as a table of fields.
 */
#include "bank/uExportacaoCNAB240Itau.h"

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// The count must not be negative: the cast to size_t would turn it into an enormous length.
std::string BrancosItau(int n) { return std::string(size_t(n), ' '); }
std::string ZerosItau(int n) { return std::string(size_t(n), '0'); }

// A text column of the current row, or empty.
std::string ColunaItau(TDAOFactory* prDao, const char* prCampo) {
    // A query that lacks the column gives an empty text here, so its field goes out as filler of
    // the same width and the positions after it hold.
    TField* f = prDao->FindField(prCampo);
    return (!f || f->IsNull()) ? std::string() : Trim(f->AsString());
}

// The finality of the batch by the kind of calculation.
std::string FinalidadeLoteItau(int prTipo) {
    // Each text fits the 30 positions (103 to 132) that the batch header gives it. Kinds not
    // listed fall to the salary text.
    switch (prTipo) {
        case tcbFerias: return "FERIAS";
        case tcbAdto13: return "ADIANTAMENTO 13 SALARIO";
        case tcb13Sal: return "13 SALARIO";
        case tcbComp13: return "COMPLEMENTO 13 SALARIO";
        case tcbAdto: return "ADIANTAMENTO SALARIAL";
        case tcbComplementar:
        case tcbComplementarIntermitente: return "FOLHA COMPLEMENTAR";
        case tcbPLR: return "PARTICIPACAO NOS LUCROS";
        case tcbRescisao:
        case tcbRescComp: return "RESCISAO";
        default: return "PAGAMENTO DE SALARIOS";
    }
}

}  // namespace

TExportacaoCNAB240Itau::TExportacaoCNAB240Itau(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FTipoExportacao = teHeaderArquivoeLote;
}

// The bank set for the paying account wins; only when it is 0 is the company record's code used. A
// company code that is not a number counts as 0, and the result still takes three positions.
std::string TExportacaoCNAB240Itau::GetCodigoBanco() {
    int banco = FCodBanFebrabanConta;
    if (banco == 0 && FDaoEmpresa && !FDaoEmpresa->IsEmpty()) banco = StrToIntDef(FDaoEmpresa->GetCodFebraban(), 0);
    return GetFormatInt(banco, 3);
}

// Three positions of bank plus four of batch. FCountLote must already count the batch being
// written, since the file trailer gives the same counter as the number of batches: with three
// batches, the last one is number 3 and the trailer says 3.
std::string TExportacaoCNAB240Itau::GetPrefixoLote() { return GetCodigoBanco() + GetFormatInt(FCountLote, 4); }

std::string TExportacaoCNAB240Itau::GetInscricaoEmpresa() {
    // The kind is chosen by length once GetRetornaSoNumeros has been applied, because punctuation
    // would mislead it: a CPF typed with dots and dash has 14 characters but 11 digits, which
    // gives "1", while the 14 digits of a CNPJ give "2".
    const std::string cnpj = TString_QEV::GetRetornaSoNumeros(FDaoEmpresa->GetCNPJEmp());
    return std::string(cnpj.size() > 11 ? "2" : "1") + GetFormatStrInt(cnpj, 14);
}

std::string TExportacaoCNAB240Itau::GetContaEmpresa() {
    // Branch 5, blank 1, account 12, blank 1 and digit 1 make 20 characters, positions 53 to 72 of
    // both headers.
    return GetFormatStrInt(FDaoEmpresa->GetCodAgBan(), 5) + " " + GetFormatStrInt(FDaoEmpresa->GetCTACorrente(), 12) +
           " " + GetFormatStrInt(FDaoEmpresa->GetDigCTACorrente(), 1);
}

// The version a complementary form gives, or, with none, the layout's own.
std::string TExportacaoCNAB240Itau::GetVersaoLayoutArquivo() const {
    // Trimmed first, so that a version made only of spaces counts as none.
    const std::string v = Trim(FVersaoLayout);
    return v.empty() ? kVersaoLayoutItau : GetFormatStrInt(v, 3);
}

std::string TExportacaoCNAB240Itau::GetRegistroHearderArquivo() {
    // The clock is read once for both the date and the time; two readings around midnight could
    // pair one day's date with the other day's time.
    const TDateTime agora = fGetNow();
    // The widths add up to 240: the registration ends at 32, the account at 72, the two names at
    // 132, the date and time at 157, and the last 69 blanks close the line.
    return GetCodigoBanco() + "0000" + "0" + BrancosItau(6) + GetVersaoLayoutArquivo() +
           GetInscricaoEmpresa() + BrancosItau(20) + GetContaEmpresa() + GetFormatStr(FDaoEmpresa->GetNomEmp(), 30, false) +
           GetFormatStr(AnsiUpperCase(FDaoEmpresa->GetNomBan()), 30, false) + BrancosItau(10) + "1" +
           FormatDateTime("ddmmyyyy", agora) + FormatDateTime("hhnnss", agora) + ZerosItau(9) + ZerosItau(5) +
           BrancosItau(69);
}

// A run set to export DOC gives "03" to everyone, even to employees with an account at the paying
// bank. Otherwise the employee's bank is compared with the paying bank as a number, so leading
// zeros do not matter. The result depends on the current employee row, so a batch header takes the
// form of the employee who is current when it is written.
std::string TExportacaoCNAB240Itau::GetFormaPagamento() {
    if (FExportarDOC) return "03";
    const int banco = StrToIntDef(GetCodigoBanco(), 0);
    if (FDaoColaboradores->GetCodFEBRABAN() == banco) return "01";
    return "41";
}

// Shares positions 18 to 32 and 53 to 102 with the file header. The address columns are read by
// name from the company's row, and a missing one leaves its field without content but at full
// width.
std::string TExportacaoCNAB240Itau::GetRegistroHearderLote() {
    return GetPrefixoLote() + "1" + "C" + GetFormatStrInt(FTipoServico, 2) + GetFormaPagamento() + "040" + " " +
           GetInscricaoEmpresa() + BrancosItau(4) + BrancosItau(16) + GetContaEmpresa() +
           GetFormatStr(FDaoEmpresa->GetNomEmp(), 30, false) + GetFormatStr(FinalidadeLoteItau(FTipoCalculo), 30, false) +
           BrancosItau(10) + GetFormatStr(LimpaTextoBanco(ColunaItau(FDaoEmpresa, "BDENDEMP")), 30, false) +
           GetFormatStrInt(ColunaItau(FDaoEmpresa, "BDNUMEMP"), 5) +
           GetFormatStr(LimpaTextoBanco(ColunaItau(FDaoEmpresa, "BDCOMPLEMP")), 15, false) +
           GetFormatStr(LimpaTextoBanco(ColunaItau(FDaoEmpresa, "BDNOMCID")), 20, false) +
           GetFormatStrInt(ColunaItau(FDaoEmpresa, "BDCEPEMP"), 8) +
           GetFormatStr(ColunaItau(FDaoEmpresa, "BDSIGLAUF"), 2, false) + BrancosItau(8) + BrancosItau(10);
}

std::string TExportacaoCNAB240Itau::GetRegistroDetalhe() {
    const std::string forma = GetFormaPagamento();
    // The clearing code follows the payment form, so it always agrees with it: "01" gives 000,
    // "03" gives 700 and "41" gives 018.
    const std::string camara = forma == "01" ? "000" : forma == "03" ? "700" : "018";
    // Comes to exactly the 20 characters of positions 24 to 43 (5 + 1 + 12 + 1 + 1). The
    // employee's check digit is formatted as text, whereas GetContaEmpresa uses the numeric
    // formatter for the company's.
    const std::string favorecido = GetFormatStrInt(FDaoColaboradores->GetCodAgBan(), 5) + " " +
                                   GetFormatStrInt(FDaoColaboradores->GetCtaDepCol(), 12) + " " +
                                   GetFormatStr(Trim(FDaoColaboradores->GetDigCTAdepCol()), 1, false);
    // The record number is one more than the details already counted in the batch. With segment B
    // chosen, the first employee has records 1 and 2 and the second 3 and 4, provided segment A is
    // counted before RegistrosAuxiliares runs. The employee's own code goes in positions 74 to 93.
    return GetPrefixoLote() + "3" + GetFormatInt(FCountDetalheLote + 1, 5) + "A" + "000" + camara +
           GetFormatInt(FDaoColaboradores->GetCodFEBRABAN(), 3) + GetFormatStr(favorecido, 20, false) +
           GetFormatStr(FDaoColaboradores->GetNomCol(), 30, false) +
           GetFormatStr(IntToStr(FDaoColaboradores->GetCodCol()), 20, false) + GetFormatData_DDMMYYYY(FedDataPgto) +
           "REA" + ZerosItau(8) + ZerosItau(7) + GetFormatValor(FDaoCalculos->GetLiquido(), 15) + BrancosItau(15) +
           BrancosItau(5) + ZerosItau(8) + ZerosItau(15) + BrancosItau(18) + BrancosItau(2) + ZerosItau(6) +
           GetFormatStrInt(FDaoColaboradores->GetCPFCol(), 14) + BrancosItau(2) + BrancosItau(5) + BrancosItau(5) +
           "0" + BrancosItau(10);
}

// Belongs to the same employee as the segment A before it, so the employee row must not move
// between the two. Position 8 holds "3" as in segment A; the letter in position 14 tells them
// apart.
std::string TExportacaoCNAB240Itau::GetRegistroSegmentoB() {
    TDaoColaboradorBanco* c = FDaoColaboradores;
    return GetPrefixoLote() + "3" + GetFormatInt(FCountDetalheLote + 1, 5) + "B" + BrancosItau(3) + "1" +
           GetFormatStrInt(c->GetCPFCol(), 14) + GetFormatStr(LimpaTextoBanco(ColunaItau(c, "BDENDCOL")), 30, false) +
           GetFormatStrInt(ColunaItau(c, "BDNUMCOL"), 5) +
           GetFormatStr(LimpaTextoBanco(ColunaItau(c, "BDCOMPLCOL")), 15, false) +
           GetFormatStr(LimpaTextoBanco(ColunaItau(c, "BDBAICOL")), 15, false) +
           GetFormatStr(LimpaTextoBanco(ColunaItau(c, "BDNOMCID")), 20, false) +
           GetFormatStrInt(ColunaItau(c, "BDCEPCOL"), 8) + GetFormatStr(ColunaItau(c, "BDSIGLAUF"), 2, false) +
           GetFormatStr(c->GetEmail(), 100, false) + BrancosItau(3) + BrancosItau(10);
}

void TExportacaoCNAB240Itau::RegistrosAuxiliares() {
    if (!FSegmentoBSelecionado) return;
    // The line is built before the counters rise, because its number is FCountDetalheLote + 1.
    FArquivo->Add(GetRegistroSegmentoB());
    ++FCountRegArquivo;
    ++FCountRegLote;
    ++FCountDetalheArquivo;
    // The next record's number and the batch trailer's total both come from this counter, so a
    // segment B left uncounted would repeat a number and make the total short.
    ++FCountDetalheLote;
}

std::string TExportacaoCNAB240Itau::GetRegistroTraillerLote() {
    // The total takes in the batch header and this trailer, hence the 2: three employees with
    // segments A and B give 6 details and a total of 8.
    return GetPrefixoLote() + "5" + BrancosItau(9) + GetFormatInt(FCountDetalheLote + 2, 6) +
           GetFormatValor(FValorLote, 18) + ZerosItau(18) + BrancosItau(171) + BrancosItau(10);
}

std::string TExportacaoCNAB240Itau::GetRegistroTraillerArquivo() {
    // The line total comes from the lines already in FArquivo plus this one, so this must be the
    // last line built. One batch with two details has five lines before it and gives 6.
    return GetCodigoBanco() + "9999" + "9" + BrancosItau(9) + GetFormatInt(FCountLote, 6) +
           GetFormatInt(FArquivo->Count() + 1, 6) + BrancosItau(211);
}

std::string TExportacaoCNAB240Itau::GetCondicaoQuebraLote() {
    // The dot keeps different pairs apart: 1 with 12 gives "1.12" and 11 with 2 gives "11.2",
    // which would be equal without it.
    return FDaoCalculos->FN("BDTIPOEXP").AsString() + "." + FDaoCalculos->FN("BDTIPOCTACOL").AsString();
}

TClientDataSetMem* TExportacaoCNAB240Itau::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "Header de arquivo");
    AddRegistroLayout(ds, 1, "Header de lote");
    AddRegistroLayout(ds, 3, "Detalhe A");
    // Code 4 exists only in the layout tables. Both segments carry "3" in the file, and the
    // separate code keeps their fields from mixing.
    AddRegistroLayout(ds, 4, "Detalhe B");
    AddRegistroLayout(ds, 5, "Trailer de lote");
    AddRegistroLayout(ds, 9, "Trailer de arquivo");
    return ds;
}

TClientDataSetMem* TExportacaoCNAB240Itau::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    // A layout that already has rows is returned as it is, so the fields are not added a second
    // time.
    if (!ds->IsEmpty()) return ds;
    // Reg is one of the codes of GetRegistrosLayout. Ini and Fim are positions counted from 1,
    // both included.
    struct TCampoItau {
        double Reg;
        const char* Campo;
        int Ini, Fim;
        const char* Tipo;
        const char* Obs;
    };
    // Within each record the fields follow one another without gap or overlap from 1 to 240. The
    // GetRegistro methods do not read this table, so a field that moves or changes width must be
    // changed in both places.
    static const TCampoItau kCampos[] = {
        {0, "CÓDIGO DO BANCO", 1, 3, "N", "Fixo \"341\""}, {0, "CÓDIGO DO LOTE", 4, 7, "N", "Fixo \"0000\""},
        {0, "TIPO DE REGISTRO", 8, 8, "N", "Fixo \"0\""}, {0, "BRANCOS", 9, 14, "A", ""},
        {0, "LAYOUT DO ARQUIVO", 15, 17, "N", ""}, {0, "TIPO DE INSCRIÇÃO", 18, 18, "N", "1=CPF 2=CNPJ"},
        {0, "INSCRIÇÃO", 19, 32, "N", ""}, {0, "BRANCOS", 33, 52, "A", ""}, {0, "AGÊNCIA", 53, 57, "N", ""},
        {0, "BRANCOS", 58, 58, "A", ""}, {0, "CONTA", 59, 70, "N", ""}, {0, "BRANCOS", 71, 71, "A", ""},
        {0, "DAC", 72, 72, "N", ""}, {0, "NOME DA EMPRESA", 73, 102, "A", ""}, {0, "NOME DO BANCO", 103, 132, "A", ""},
        {0, "BRANCOS", 133, 142, "A", ""}, {0, "ARQUIVO-CÓDIGO", 143, 143, "N", "Fixo \"1\""},
        {0, "DATA DE GERAÇÃO", 144, 151, "N", "^DDMMAAAA"}, {0, "HORA DE GERAÇÃO", 152, 157, "N", "^HHMMSS"},
        {0, "ZEROS", 158, 166, "N", ""}, {0, "DENSIDADE", 167, 171, "N", ""}, {0, "BRANCOS", 172, 240, "A", ""},
        {1, "CÓDIGO DO BANCO", 1, 3, "N", "Fixo \"341\""}, {1, "CÓDIGO DO LOTE", 4, 7, "N", ""},
        {1, "TIPO DE REGISTRO", 8, 8, "N", "Fixo \"1\""}, {1, "TIPO DE OPERAÇÃO", 9, 9, "A", "Fixo \"C\""},
        {1, "TIPO DE PAGAMENTO", 10, 11, "N", ""}, {1, "FORMA DE PAGAMENTO", 12, 13, "N", "01=Crédito 41=TED 03=DOC"},
        {1, "LAYOUT DO LOTE", 14, 16, "N", "Fixo \"040\""}, {1, "BRANCOS", 17, 17, "A", ""},
        {1, "TIPO DE INSCRIÇÃO", 18, 18, "N", ""}, {1, "INSCRIÇÃO", 19, 32, "N", ""},
        {1, "IDENTIFICAÇÃO DO LANÇAMENTO", 33, 36, "A", ""}, {1, "BRANCOS", 37, 52, "A", ""},
        {1, "AGÊNCIA", 53, 57, "N", ""}, {1, "BRANCOS", 58, 58, "A", ""}, {1, "CONTA", 59, 70, "N", ""},
        {1, "BRANCOS", 71, 71, "A", ""}, {1, "DAC", 72, 72, "N", ""}, {1, "NOME DA EMPRESA", 73, 102, "A", ""},
        {1, "FINALIDADE DO LOTE", 103, 132, "A", ""}, {1, "HISTÓRICO DE C/C", 133, 142, "A", ""},
        {1, "ENDEREÇO", 143, 172, "A", ""}, {1, "NÚMERO", 173, 177, "N", ""}, {1, "COMPLEMENTO", 178, 192, "A", ""},
        {1, "CIDADE", 193, 212, "A", ""}, {1, "CEP", 213, 220, "N", ""}, {1, "ESTADO", 221, 222, "A", ""},
        {1, "BRANCOS", 223, 230, "A", ""}, {1, "OCORRÊNCIAS", 231, 240, "A", ""},
        {3, "CÓDIGO DO BANCO", 1, 3, "N", "Fixo \"341\""}, {3, "CÓDIGO DO LOTE", 4, 7, "N", ""},
        {3, "TIPO DE REGISTRO", 8, 8, "N", "Fixo \"3\""}, {3, "NÚMERO DO REGISTRO", 9, 13, "N", ""},
        {3, "SEGMENTO", 14, 14, "A", "Fixo \"A\""}, {3, "TIPO DE MOVIMENTO", 15, 17, "N", ""},
        {3, "CÂMARA", 18, 20, "N", ""}, {3, "BANCO FAVORECIDO", 21, 23, "N", ""},
        {3, "AGÊNCIA CONTA", 24, 43, "A", ""}, {3, "NOME DO FAVORECIDO", 44, 73, "A", ""},
        {3, "SEU NÚMERO", 74, 93, "A", ""}, {3, "DATA DE PAGTO", 94, 101, "N", "^DDMMAAAA"},
        {3, "MOEDA", 102, 104, "A", "Fixo \"REA\""}, {3, "CÓDIGO ISPB", 105, 112, "N", ""},
        {3, "ZEROS", 113, 119, "N", ""}, {3, "VALOR DO PAGTO", 120, 134, "N", ""},
        {3, "NOSSO NÚMERO", 135, 149, "A", ""}, {3, "BRANCOS", 150, 154, "A", ""},
        {3, "DATA EFETIVA", 155, 162, "N", ""}, {3, "VALOR EFETIVO", 163, 177, "N", ""},
        {3, "FINALIDADE DETALHE", 178, 195, "A", ""}, {3, "BRANCOS", 196, 197, "A", ""},
        {3, "N. DO DOCUMENTO", 198, 203, "N", ""}, {3, "N. DE INSCRIÇÃO", 204, 217, "N", ""},
        {3, "FINALIDADE DOC", 218, 219, "A", ""}, {3, "FINALIDADE TED", 220, 224, "A", ""},
        {3, "BRANCOS", 225, 229, "A", ""}, {3, "AVISO", 230, 230, "A", ""}, {3, "OCORRÊNCIAS", 231, 240, "A", ""},
        {4, "CÓDIGO DO BANCO", 1, 3, "N", "Fixo \"341\""}, {4, "CÓDIGO DO LOTE", 4, 7, "N", ""},
        {4, "TIPO DE REGISTRO", 8, 8, "N", "Fixo \"3\""}, {4, "NÚMERO DO REGISTRO", 9, 13, "N", ""},
        {4, "SEGMENTO", 14, 14, "A", "Fixo \"B\""}, {4, "BRANCOS", 15, 17, "A", ""},
        {4, "TIPO DE INSCRIÇÃO", 18, 18, "N", ""}, {4, "INSCRIÇÃO", 19, 32, "N", ""},
        {4, "ENDEREÇO", 33, 62, "A", ""}, {4, "NÚMERO", 63, 67, "N", ""}, {4, "COMPLEMENTO", 68, 82, "A", ""},
        {4, "BAIRRO", 83, 97, "A", ""}, {4, "CIDADE", 98, 117, "A", ""}, {4, "CEP", 118, 125, "N", ""},
        {4, "ESTADO", 126, 127, "A", ""}, {4, "E-MAIL", 128, 227, "A", ""}, {4, "BRANCOS", 228, 230, "A", ""},
        {4, "OCORRÊNCIAS", 231, 240, "A", ""},
        {5, "CÓDIGO DO BANCO", 1, 3, "N", "Fixo \"341\""}, {5, "CÓDIGO DO LOTE", 4, 7, "N", ""},
        {5, "TIPO DE REGISTRO", 8, 8, "N", "Fixo \"5\""}, {5, "BRANCOS", 9, 17, "A", ""},
        {5, "TOTAL QTDE REGISTROS", 18, 23, "N", ""}, {5, "TOTAL VALOR PAGTOS", 24, 41, "N", ""},
        {5, "ZEROS", 42, 59, "N", ""}, {5, "BRANCOS", 60, 230, "A", ""}, {5, "OCORRÊNCIAS", 231, 240, "A", ""},
        {9, "CÓDIGO DO BANCO", 1, 3, "N", "Fixo \"341\""}, {9, "CÓDIGO DO LOTE", 4, 7, "N", "Fixo \"9999\""},
        {9, "TIPO DE REGISTRO", 8, 8, "N", "Fixo \"9\""}, {9, "BRANCOS", 9, 17, "A", ""},
        {9, "TOTAL QTDE DE LOTES", 18, 23, "N", ""}, {9, "TOTAL QTDE REGISTROS", 24, 29, "N", ""},
        {9, "BRANCOS", 30, 240, "A", ""},
    };
    // The width comes from the two ends: 53 to 57 gives 57 - 53 + 1 = 5.
    for (const TCampoItau& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Campo, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs);
    return ds;
}

}  // namespace ondrel

/*
 * Writes supplier-style payments for employees as lines of 500 characters: a header identifying
 * the company, one payment per employee and a trailer with the totals. Each payment takes the next
 * number from FNumeroPagto and adds its net pay to FSomaValores; the trailer writes and clears
 * that sum, and FinalizaExportacao stores the next number for later runs. Problems with the data
 * go to FInconsistencia when there is one, but the line is built all the same. The due date, once
 * set, is shared by all payments that follow. The file identifier goes into the name, and
 * BeforeSalveFile adds it to a name made without it.
 */
#include "bank/credit/uExportacaoBradescoPagFor.h"

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uCNPJ_CPF_QEV.h"
#include "framework/uString_QEV.h"
#include "framework/uUsuario_ItensTela_ConfigMGR.h"
#include "framework/uUtilTexto_QEV.h"

namespace ondrel {

namespace {

// Here and in ZerosPagFor n must not be negative, since it is cast to an unsigned size.
std::string BrancosPagFor(int n) { return std::string(size_t(n), ' '); }
std::string ZerosPagFor(int n) { return std::string(size_t(n), '0'); }
// Pads on the left and also cuts, so a field keeps its width even when the stored value is too
// long; the 500-character lines depend on this.
std::string EsqPagFor(const std::string& s, int n, char c = '0') {
    return TString_QEV::GetPreencheEsquerdaCortando(s, n, c);
}
std::string DirPagFor(const std::string& s, int n) { return TString_QEV::GetPreencheDireitaCortando(s, n, ' '); }


}  // namespace

TExportacaoBradescoPagFor::TExportacaoBradescoPagFor(TComponent* AOwner)
    : TExportacaoBancoPadrao(AOwner), FDataVencimento(std::make_unique<TDateTime_QEV>()) {
    FTipoExportacao = teHeaderArquivoeLote;
    FRemessa.clear();
    FIDArquivo.clear();
    FSomaValores = Currency();
    FSalvarArquivoSemLinhaFinal = true;
}

// Takes the first of the two documents that has 11 or 14 characters without punctuation: a company
// document of 12 characters with an auxiliary one of 11 gives type "1" and the auxiliary document.
// When neither fits, type "3" goes with the company's document, even if that is empty. prDocumento
// keeps its punctuation, so the caller has to strip it.
void TExportacaoBradescoPagFor::GetInscricao(const std::string& prDocEmpresa, const std::string& prDocAuxiliar,
                                             std::string& prTipo, std::string& prDocumento) {
    for (const std::string* doc : {&prDocEmpresa, &prDocAuxiliar}) {
        const size_t n = TCNPJ_CPF_CEI_CAEPF_QEV::SemPontuacao(Trim(*doc)).size();
        if (n == 11 || n == 14) {
            prTipo = n == 11 ? "1" : "2";
            prDocumento = *doc;
            return;
        }
    }
    prTipo = "3";
    prDocumento = prDocEmpresa;
}

// Spreads an 11-digit CPF over 15 positions: "12345678909" becomes "123456789" + "0000" + "09".
// The padding to 11 comes first because substr would throw on a text shorter than 9; an empty CPF
// therefore gives 15 zeros.
std::string TExportacaoBradescoPagFor::GetCPFTransacao(const std::string& prCPF) {
    const std::string cpf = EsqPagFor(TCNPJ_CPF_CEI_CAEPF_QEV::SemPontuacao(prCPF), 11);
    return cpf.substr(0, 9) + "0000" + cpf.substr(9, 2);
}

std::string TExportacaoBradescoPagFor::GetRegistroHearderArquivo() {
    const std::string codEmp = Trim(FDaoEmpresa->Coluna("BDCODEMP"));
    const std::string convenio = Trim(FDaoEmpresa->Coluna("BDCONVENIO"));
    const std::string nome = AnsiUpperCase(Trim(FDaoEmpresa->Coluna("BDNOMEMP")));
    std::string tipo, doc;
    GetInscricao(Trim(FDaoEmpresa->Coluna("BDCNPJEMP")), Trim(FDaoEmpresa->Coluna("BDDOCAUXILIAR")), tipo, doc);
    const std::string docSemPontos = TCNPJ_CPF_CEI_CAEPF_QEV::SemPontuacao(doc);
    // The log is optional, and its errors don't stop the header: missing values are still written
    // as zeros or blanks, so the line keeps its length.
    if (FInconsistencia) {
        if (convenio.empty())
            FInconsistencia->Add_Erro("[Header] Número do convênio com o banco é obrigatório. Empresa : " + codEmp);
        if (docSemPontos.empty())
            FInconsistencia->Add_Erro("[Header] CNPJ/CPF da empresa é obrigatório. Empresa : " + codEmp);
        if (nome.empty()) FInconsistencia->Add_Erro("[Header] Nome da empresa é obrigatório. Empresa : " + codEmp);
    }
    // The clock is read once, so the date and the time belong to the same moment even around
    // midnight.
    const TDateTime agora = fGetNow();
    // The 13 blanks cover three entries of the layout table (5 + 3 + 5), and the last blanks
    // before the line number are split by field in the same way. A blank remittance number goes as
    // "00000".
    return "0" + EsqPagFor(convenio, 8) + tipo + EsqPagFor(docSemPontos, 15) + DirPagFor(nome, 40) + "20" + "1" +
           EsqPagFor(Trim(FRemessa), 5) + "00000" + FormatDateTime("yyyymmdd", agora) +
           FormatDateTime("hhnnss", agora) + BrancosPagFor(13) + "0" + BrancosPagFor(371) + BrancosPagFor(9) +
           BrancosPagFor(8) + GetFormatInt(FArquivo->Count() + 1, 6);
}

// Builds one payment and changes state as it goes: it may set the shared due date, uses up a
// payment number and adds to the sum. Calling it twice for one employee would therefore count the
// amount twice and skip a number.
std::string TExportacaoBradescoPagFor::GetRegistroDetalhe() {
    TDaoColaboradorBanco* c = FDaoColaboradores;
    const std::string codigos =
        "Empresa: " + IntToStr(c->GetCodEmp()) + ". Colaborador: " + IntToStr(c->GetCodCol());
    const std::string cpf = TCNPJ_CPF_CEI_CAEPF_QEV::SemPontuacao(Trim(c->Coluna("BDCPFCOL")));
    const std::string nome = Trim(c->Coluna("BDNOMCOL"));
    const std::string logr = Trim(c->Coluna("BDLOGRCOL")), end = Trim(c->Coluna("BDENDCOL"));
    const std::string num = Trim(c->Coluna("BDNUMCOL"));
    const std::string cep = TString_QEV::GetRetornaSoNumeros(Trim(c->Coluna("BDCEPCOL")));
    const int febraban = c->GetCodFEBRABAN();
    const std::string agencia = Trim(c->Coluna("BDCODAGBAN")), conta = Trim(c->Coluna("BDCTADEPCOL"));
    // branches and accounts stored with punctuation go as their digits
    if (FDataVencimento->IsEmpty()) {
        TField* pg = FDaoCalculos->FindField("BDDATAPGTO");
        if (pg && !pg->IsNull()) FDataVencimento->SetData(pg->AsDateTime().Val);
    }
    const Currency liquido = FDaoCalculos->GetLiquido();
    // Missing CPF, name, bank, branch, account or due date are errors, while gaps in the address
    // and a zero or negative net pay are only notices. Neither kind leaves the method early, so
    // the payment is numbered, added to the sum and returned in every case.
    if (FInconsistencia) {
        TInconsistencias_QEV& i = *FInconsistencia;
        if (cpf.empty()) i.Add_Erro("[Transação] CPF do colaborador é obrigatório. " + codigos);
        if (nome.empty()) i.Add_Erro("[Transação] Nome do colaborador é obrigatório. " + codigos);
        if (logr.empty()) i.Add_Informativo("[Transação] Logradouro do colaborador não informado. " + codigos);
        if (end.empty()) i.Add_Informativo("[Transação] Endereço do colaborador não informado. " + codigos);
        if (cep.empty()) i.Add_Informativo("[Transação] CEP do endereço do colaborador não informado. " + codigos);
        if (febraban < 1)
            i.Add_Erro("[Transação] Código do banco na FEBRABAN é obrigatório. Banco: " + Trim(c->Coluna("BDCODBAN")) +
                       " - " + Trim(c->Coluna("BDNOMBAN")));
        if (agencia.empty())
            i.Add_Erro("[Transação] Número da agência é obrigatório. Banco: " + Trim(c->Coluna("BDCODBAN")) +
                       ". Agência: " + Trim(c->Coluna("BDCODAG")));
        if (conta.empty()) i.Add_Erro("[Transação] Número da conta corrente/poupança é obrigatório. " + codigos);
        if (FDataVencimento->IsEmpty()) i.Add_Erro("[Transação] A data de vencimento é obrigatória.");
        if (liquido == Currency()) i.Add_Informativo("[Transação] Líquido da folha zerado. " + codigos);
        else if (liquido < Currency()) i.Add_Informativo("[Transação] Líquido da folha negativo. " + codigos);
    }
    std::string endereco = logr + " " + end;
    // A number that counts as empty is written as "S/N": "RUA", "DAS FLORES" and "120" give "RUA
    // DAS FLORES, 120", and without the number "RUA DAS FLORES, S/N".
    endereco += isNumeroEnderecoVazioSN(num, true) ? ", S/N" : ", " + num;
    // Eight zeros hold the place of a missing date, so the fields after it don't move.
    const std::string vencimento =
        FDataVencimento->IsEmpty() ? ZerosPagFor(8) : FormatDateTime("yyyymmdd", FDataVencimento->GetData());
    // Always 16 characters: number 57 gives "RH00000000000057". The increment comes after the use,
    // so FNumeroPagto holds the next free number between calls.
    const std::string numeroPagto = "RH" + EsqPagFor(IntToStr(FNumeroPagto), 14);
    ++FNumeroPagto;
    // Added exactly as it is written in the line, negative amounts included, so that the trailer
    // agrees with the payments.
    FSomaValores += liquido;
    // The order and widths follow the table in GetLayout, and the due date appears twice, at 166
    // to 173 and again at 266 to 273 as the date of payment. Bank 237 gets mode "05", a credit in
    // account, and other banks "03". Account type 1 is written as "2", savings, and any other type
    // as "1". The company's own account goes near the end as 7 digits.
    return "1" + std::string("1") + GetCPFTransacao(cpf) + AnsiUpperCase(DirPagFor(nome, 30)) +
           DirPagFor(AnsiUpperCase(endereco), 40) + EsqPagFor(cep, 8) + EsqPagFor(Trim(c->Coluna("BDCODFEBRABAN")), 3) +
           EsqPagFor(TString_QEV::GetRetornaSoNumeros(agencia), 5) + DirPagFor(Trim(c->Coluna("BDCODAGBANDV")), 1) + EsqPagFor(TString_QEV::GetRetornaSoNumeros(conta), 13) +
           DirPagFor(Trim(c->Coluna("BDDIGCTADEPCOL")), 2) + numeroPagto + ZerosPagFor(30) + vencimento +
           ZerosPagFor(31) + GetFormatValor(liquido, 15) + ZerosPagFor(30) + "05" + ZerosPagFor(10) + BrancosPagFor(2) +
           (febraban == 237 ? "05" : "03") + vencimento + BrancosPagFor(3) + "01" + BrancosPagFor(10) + "0" + "00" +
           BrancosPagFor(4) + BrancosPagFor(118) + "00" + BrancosPagFor(35) + BrancosPagFor(22) + "00298" + " " +
           (c->GetTipoCTACol() == 1 ? "2" : "1") + EsqPagFor(TString_QEV::GetRetornaSoNumeros(FDaoEmpresa->GetCTACorrente()), 7) +
           BrancosPagFor(8) + GetFormatInt(FArquivo->Count() + 1, 6);
}

std::string TExportacaoBradescoPagFor::GetRegistroTraillerArquivo() {
    // The line count includes the trailer itself, which isn't in FArquivo yet: a header and three
    // payments give 000005, both as the number of records and as the line number.
    const std::string linha = "9" + GetFormatInt(FArquivo->Count() + 1, 6) + GetFormatValor(FSomaValores, 17) +
                              BrancosPagFor(470) + GetFormatInt(FArquivo->Count() + 1, 6);
    // Cleared only after the text is built, so that another file made with the same object starts
    // from zero; the header doesn't reset the sum.
    FSomaValores = Currency();
    return linha;
}

// Stores the next unused number, not the last one used: after payments 57 and 58 the saved value
// is 59.
void TExportacaoBradescoPagFor::FinalizaExportacao() {
    TExportacaoBancoPadrao::FinalizaExportacao();
    // Saved after every run, also when nothing was written: a payment number is never reused.
    TUsuario_ItensTela_ConfigMGR::AtualizaComponente(kTelaNumeroPagto, kComponenteNumeroPagto, IntToStr(FNumeroPagto));
}

// On 5 March the identifier "AB" gives "PG0503AB.REM"; a longer identifier is cut to two
// characters, and an empty one gives "PG0503.REM".
std::string TExportacaoBradescoPagFor::GetNomeArquivo() {
    return "PG" + FormatDateTime("ddmm", fGetNow()) + LeftStr(Trim(FIDArquivo), 2) + ".REM";
}

// Covers a path that was filled in before the identifier was known: "PG0503.REM" inside it becomes
// "PG0503AB.REM". A path that already has the identifier, carries another day's date or was given
// a different name has no match and stays as typed.
void TExportacaoBradescoPagFor::BeforeSalveFile() {
    const std::string diaMes = FormatDateTime("ddmm", fGetNow());
    FedArquivo = TString_QEV::GetStrTran(FedArquivo, "PG" + diaMes + ".REM",
                                         "PG" + diaMes + LeftStr(Trim(FIDArquivo), 2) + ".REM");
}

std::string TExportacaoBradescoPagFor::GetObservacaoLayout() {
    return "Versão: 11\rNúmero: 4008-523-0096\rData: 03/12/2014\r\rN = Números\rA = ALFANUMÉRICOS EM CAIXA ALTA";
}

TClientDataSetMem* TExportacaoBradescoPagFor::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    // The numbers equal the first character of each line and link the field entries to their
    // record.
    AddRegistroLayout(ds, 0, "Registro Header");
    AddRegistroLayout(ds, 1, "Registro Transação");
    AddRegistroLayout(ds, 9, "Trailler de arquivo");
    return ds;
}

TClientDataSetMem* TExportacaoBradescoPagFor::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    // Fields are added only to an empty layout; a filled one is returned unchanged.
    if (!ds->IsEmpty()) return ds;
    // For each record the entries run from 1 to 500 without a gap or an overlap, which makes the
    // table a check on the record methods: the width of an entry is its end minus its start plus
    // 1, so the payment amount at 205 to 219 has the 15 positions that GetRegistroDetalhe asks
    // for. The table only describes the lines and doesn't drive them, so a change of width has to
    // be made in both places.
    static const TCampoLayoutBanco kCampos[] = {
        {0, "Identificação do registro", "Código do registro", 1, 1, "N", "Fixo \"0\""},
        {0, "Código de comunicação", "Código da empresa no banco (convênio)", 2, 9, "N", ""},
        {0, "Tipo de inscrição", "Tipo de inscrição da empresa", 10, 10, "N", "1 = ^C^P^F; 2 = ^C^N^P^J; 3 = outros"},
        {0, "CNPJ/CPF", "Número de inscrição da empresa", 11, 25, "N", ""},
        {0, "Nome da empresa", "Razão social da empresa", 26, 65, "A", ""},
        {0, "Tipo de serviço", "Tipo de serviço", 66, 67, "N", "Fixo \"20\" - pagamento a fornecedor"},
        {0, "Código de origem", "Código de origem do arquivo", 68, 68, "N", "Fixo \"1\""},
        {0, "Número da remessa", "Número da remessa", 69, 73, "N", ""},
        {0, "Número do retorno", "Número do retorno", 74, 78, "N", "Fixo \"00000\""},
        {0, "Data da gravação", "Data da gravação do arquivo", 79, 86, "N", "^A^A^A^A^M^M^D^D"},
        {0, "Hora da gravação", "Hora da gravação do arquivo", 87, 92, "N", "^H^H^M^M^S^S"},
        {0, "Densidade", "Densidade de gravação", 93, 97, "A", "Brancos"},
        {0, "Unidade", "Unidade de densidade", 98, 100, "A", "Brancos"},
        {0, "Identificação do módulo", "Identificação do módulo micro", 101, 105, "A", "Brancos"},
        {0, "Tipo de processamento", "Tipo de processamento", 106, 106, "N", "Fixo \"0\""},
        {0, "Reservado", "Reservado para a empresa", 107, 180, "A", "Brancos"},
        {0, "Reservado", "Reservado para o banco", 181, 440, "A", "Brancos"},
        {0, "Reservado", "Reservado para o banco", 441, 477, "A", "Brancos"},
        {0, "Número da lista de débito", "Número da lista de débito", 478, 486, "A", "Brancos"},
        {0, "Reservado", "Reservado para o banco", 487, 494, "A", "Brancos"},
        {0, "Sequencial", "Número sequencial do registro", 495, 500, "N", ""},
        {1, "Identificação do registro", "Código do registro", 1, 1, "N", "Fixo \"1\""},
        {1, "Tipo de inscrição", "Tipo de inscrição do fornecedor", 2, 2, "N", "Fixo \"1\" - ^C^P^F"},
        {1, "CPF", "Número do ^C^P^F: 9 dígitos, \"0000\" e os 2 dígitos de controle", 3, 17, "N", ""},
        {1, "Nome", "Nome do favorecido", 18, 47, "A", ""},
        {1, "Endereço", "Endereço do favorecido", 48, 87, "A", ""},
        {1, "CEP", "^C^E^P do favorecido", 88, 95, "N", ""},
        {1, "Banco", "Código do banco do favorecido", 96, 98, "N", ""},
        {1, "Agência", "Agência do favorecido", 99, 103, "N", ""},
        {1, "Dígito da agência", "Dígito da agência", 104, 104, "A", ""},
        {1, "Conta", "Conta corrente do favorecido", 105, 117, "N", ""},
        {1, "Dígito da conta", "Dígito da conta", 118, 119, "A", ""},
        {1, "Número do pagamento", "Número do pagamento", 120, 135, "A", "\"RH\" + número sequencial"},
        {1, "Carteira", "Carteira, nosso número e seu número", 136, 165, "N", "Zeros"},
        {1, "Data de vencimento", "Data de vencimento", 166, 173, "N", "^A^A^A^A^M^M^D^D"},
        {1, "Zeros", "Data de emissão, desconto e valor do documento", 174, 204, "N", "Zeros"},
        {1, "Valor do pagamento", "Valor do pagamento", 205, 219, "N", "Em centavos"},
        {1, "Zeros", "Desconto, acréscimo e tipo", 220, 249, "N", "Zeros"},
        {1, "Tipo de documento", "Tipo de documento", 250, 251, "N", "Fixo \"05\""},
        {1, "Número da nota", "Número da nota fiscal", 252, 261, "N", "Zeros"},
        {1, "Série", "Série do documento", 262, 263, "A", "Brancos"},
        {1, "Modalidade", "Modalidade de pagamento", 264, 265, "N", "05 = crédito em conta (banco 237); 03 = ^D^O^C"},
        {1, "Data para efetivação", "Data para efetivação do pagamento", 266, 273, "N", "^A^A^A^A^M^M^D^D"},
        {1, "Moeda", "Moeda", 274, 276, "A", "Brancos"},
        {1, "Situação do agendamento", "Situação do agendamento", 277, 278, "N", "Fixo \"01\""},
        {1, "Informação de retorno", "Informação de retorno", 279, 288, "A", "Brancos"},
        {1, "Tipo de movimento", "Tipo de movimento", 289, 289, "N", "Fixo \"0\" - inclusão"},
        {1, "Código de movimento", "Código de movimento", 290, 291, "N", "Fixo \"00\" - autoriza agendamento"},
        {1, "Horário", "Horário para consulta de saldo", 292, 295, "A", "Brancos"},
        {1, "Reservado", "Saldo disponível e taxa", 296, 413, "A", "Brancos"},
        {1, "Reservado", "Reservado", 414, 415, "N", "Fixo \"00\""},
        {1, "Informações complementares", "Informações complementares", 416, 450, "A", "Brancos"},
        {1, "Reservado", "Reservado", 451, 472, "A", "Brancos"},
        {1, "Código de lançamento", "Código de área e lançamento", 473, 477, "N", "Fixo \"00298\" - conta salário"},
        {1, "Reservado", "Reservado", 478, 478, "A", "Branco"},
        {1, "Tipo de conta", "Tipo de conta do fornecedor", 479, 479, "N", "1 = conta corrente; 2 = poupança"},
        {1, "Conta complementar", "Conta da empresa", 480, 486, "N", ""},
        {1, "Reservado", "Reservado", 487, 494, "A", "Brancos"},
        {1, "Sequencial", "Número sequencial do registro", 495, 500, "N", ""},
        {9, "Identificação do registro", "Código do registro", 1, 1, "N", "Fixo \"9\""},
        {9, "Quantidade de registros", "Quantidade de registros do arquivo", 2, 7, "N", ""},
        {9, "Total dos valores", "Total dos valores de pagamento", 8, 24, "N", "Em centavos"},
        {9, "Reservado", "Reservado", 25, 494, "A", "Brancos"},
        {9, "Sequencial", "Número sequencial do registro", 495, 500, "N", ""},
    };
    AddCamposLayout(kCampos);
    return ds;
}

}  // namespace ondrel

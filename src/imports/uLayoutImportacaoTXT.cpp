/*
 * Turns fixed-width text lines about employees and dependents into lists of column names and
 * values. ClassificaLinhaTXT decides from the line's length in bytes which layout applies and
 * refuses lines that contradict themselves; the matching converter then walks its layout table in
 * order, cuts out the field and converts it by the rule the table names. Both converters collect
 * their values through DefineTXT, which keeps one entry per column, so a later field can replace
 * or complete an earlier one and the order of the table matters. A conversion error stops the line
 * and is rethrown as EConversaoImportacaoTXT with the field number, column and text. Nothing is
 * shared between lines except the constant tables.
 */
#include "imports/uLayoutImportacaoTXT.h"

#include "framework/Encoding.h"

#include <algorithm>

#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Start and end are 1-based byte columns, both inclusive, and the fields follow one another
// without gaps. GetCampoTxtLayoutColaborador finds a field by its number minus one, so the numbers
// must stay consecutive from 1. The order also carries meaning: field 69 may replace the PIS of
// field 32, field 85 looks at the salary of field 64, and field 89 falls back on the admission
// date of field 52.
const TCampoLayoutTXT kLayoutColaboradorTXT[] = {
    {1, 1, 3, tctN, ""},
    {2, 4, 10, tctIREQ, "BDCODEMP"},
    {3, 11, 12, tctN, ""},
    {4, 13, 18, tctCODCOL, "BDCODCOL"},
    {5, 19, 88, tctT, "BDNOMCOL"},
    {6, 89, 91, tctT, "BDLOGRCOL"},
    {7, 92, 131, tctT, "BDENDCOL"},
    {8, 132, 136, tctTNULL, "BDNUMCOL"},
    {9, 137, 156, tctT, "BDCOMPLCOL"},
    {10, 157, 176, tctT, "BDBAICOL"},
    {11, 177, 185, tctT, "BDCEPCOL"},
    {12, 186, 210, tctT, "BDNOMCID"},
    {13, 211, 212, tctT, "BDSIGLA"},
    {14, 213, 216, tctDDD, "BDDDDCOL"},
    {15, 217, 225, tctFONE, "BDFONECOL"},
    {16, 226, 234, tctFONE, "BDCELCOL"},
    {17, 235, 274, tctT, "BDEMAILCOL"},
    {18, 275, 275, tctI0, "BDSEXOCOL"},
    {19, 276, 276, tctI0, "BDCORCOL"},
    {20, 277, 277, tctI0, "BDCABELOSCOL"},
    {21, 278, 278, tctI0, "BDOLHOSCOL"},
    {22, 279, 281, tctC100_0, "BDALTURACOL"},
    {23, 282, 286, tctC100_0, "BDPESOCOL"},
    {24, 287, 287, tctF, "BDSINAISCOL"},
    {25, 288, 288, tctN, ""},
    {26, 289, 289, tctI0, "BDTIPOSANGUECOL"},
    {27, 290, 302, tctT, "BDRGCOL"},
    {28, 303, 310, tctT, "BDORGEMIRGCOL"},
    {29, 311, 318, tctD, "BDDATAEMIRGCOL"},
    {30, 319, 320, tctT, "BDSIGLAUFRG"},
    {31, 321, 334, tctCPF, "BDCPFCOL"},
    {32, 335, 348, tctPIS, "BDPISCOL"},
    {33, 349, 356, tctD, "BDDATAEMIPISCOL"},
    {34, 357, 369, tctTIT, "BDTITELEICOL"},
    {35, 370, 373, tctINULL, "BDZONAELEICOL"},
    {36, 374, 377, tctINULL, "BDSECAOELEICOL"},
    {37, 378, 385, tctT, "BDCTPSCOL"},
    {38, 386, 389, tctT, "BDSERIECTPSCOL"},
    {39, 390, 390, tctT, "BDDSERIECTPSCOL"},
    {40, 391, 392, tctT, "BDSIGLAUFCTPS"},
    {41, 393, 400, tctD, "BDDATAEMICTPSCOL"},
    {42, 401, 411, tctT, "BDCNHCOL"},
    {43, 412, 413, tctT, "BDCATCNHCOL"},
    {44, 414, 421, tctD, "BDVENCCNHCOL"},
    {45, 422, 422, tctINULL, "BDMODOPAGTOCOL"},
    {46, 423, 447, tctT, "BDNOMCIDNASC"},
    {47, 448, 449, tctT, "BDSIGLANASC"},
    {48, 450, 451, tctNAC, "BDNASCIONALIDADE"},
    {49, 452, 459, tctD, "BDDATACHEBRASILCOL"},
    {50, 460, 467, tctD, "BDDATANASCCOL"},
    {51, 468, 475, tctD, "BDDATACADCOL"},
    {52, 476, 483, tctADM, "BDDATAADMCOL"},
    {53, 484, 485, tctTIPOADM, "BDTIPOADMCOL"},
    {54, 486, 493, tctD, "BDDATAOPCAOFGTSCOL"},
    {55, 494, 563, tctT, "BDNOMPAICOL"},
    {56, 564, 633, tctT, "BDNOMMAECOL"},
    {57, 634, 703, tctT, "BDNOMCONJCOL"},
    {58, 704, 711, tctD, "BDDATANASCCONJCOL"},
    {59, 712, 736, tctT, "BDNOMCIDNASCCONJ"},
    {60, 737, 738, tctT, "BDSIGLANASCCONJ"},
    {61, 739, 743, tctC100REQ, "BDHORASMENSAISCOL"},
    {62, 744, 748, tctC100REQ, "BDHORASSEMANAISCOL"},
    {63, 749, 754, tctC10000REQ, "BDHORASDIARIASCOL"},
    {64, 755, 767, tctC100REQ, "BDSALINICOL"},
    {65, 768, 768, tctTF, "BDDESCCONTSINCOL"},
    {66, 769, 769, tctCONTR, "BDCONTRCOL"},
    {67, 770, 789, tctT, "BDNROCONSPROCOL"},
    {68, 790, 797, tctN, ""},
    {69, 798, 810, tctINSS, "BDPISCOL"},
    {70, 811, 818, tctD, "BDDATABAIXACOL"},
    {71, 819, 834, tctT, "BDRESERVISTACOL"},
    {72, 835, 835, tctN, ""},
    {73, 836, 836, tctI0, "BDESTCIVCOL"},
    {74, 837, 838, tctGRAU, "BDGRAUINSTCOL"},
    {75, 839, 839, tctN, ""},
    {76, 840, 847, tctN, ""},
    {77, 848, 851, tctC100REQ, "BDPERCFGTSCOL"},
    {78, 852, 853, tctVINC, "BDVINCEMPCOL"},
    {79, 854, 855, tctIREQ, "BDOCORRENCIACOL"},
    {80, 856, 866, tctT, "BDCTAFGTSCOL"},
    {81, 867, 870, tctN, ""},
    {82, 871, 877, tctT, "BDCBO6DIG"},
    {83, 878, 878, tctIREQ, "BDFORMAPAGTOCOL"},
    {84, 879, 879, tctIREQ, "BDTIPOCOL"},
    {85, 880, 892, tctSALBASE, "BDSALINICOL"},
    {86, 893, 896, tctC100REQ, "BDPERCINSALUBCOL"},
    {87, 897, 900, tctC100REQ, "BDPERCPERCULCOL"},
    {88, 901, 904, tctC100REQ, "BDPERCNOTURNOCOL"},
    {89, 905, 912, tctAQUI, "BDDATAINIAQUICOL"},
    {90, 913, 952, tctT, "BDDESCFUNCAO"},
    {91, 953, 955, tctINULL, "BDCODSINTRAB"},
    {92, 956, 963, tctIDEF0, "BDCODQH"},
    {93, 964, 971, tctD, "BDDATARESCISAO"},
    {94, 972, 973, tctMOTRESC, "BDCODPRES"},
    {95, 974, 981, tctD, "BDDATAAVPREVIO"},
    {96, 982, 991, tctT, "BDCENTROCUSTO"},
    {97, 992, 1001, tctN, ""},
    {98, 1002, 1003, tctI0, "BDPERCADISAL"},
    {99, 1004, 1014, tctN, ""},
    {100, 1015, 1024, tctI0, "BDCODBAN"},
    {101, 1025, 1037, tctTRIM, "BDCTADEPCOL"},
    {102, 1038, 1038, tctI0, "BDTIPOCTACOL"},
    {103, 1039, 1040, tctI0, "BDDIASPRAZO1COL"},
    {104, 1041, 1042, tctI0, "BDDIASPRAZO2COL"},
    {105, 1043, 1049, tctTRIM, "BDFICHAREGCOL"},
    {106, 1050, 1053, tctTRIM, "BDLIVROREGCOL"},
    {107, 1054, 1058, tctI0, "BDNROFOLHAREGCOL"},
    {108, 1059, 1066, tctD, "BDINICIPA"},
    {109, 1067, 1074, tctD, "BDFIMCIPA"},
    {110, 1075, 1082, tctD, "BDDATATRF"},
    {111, 1083, 1083, tctFU, "BDCALCVALTRANSCOL"},
    {112, 1084, 1085, tctI0, "BDCATEGORIACOL"},
    {113, 1086, 1089, tctI0, "BDCODOPERADORASAU"},
    {114, 1090, 1093, tctI0, "BDCODOPERADORAODO"},
    {115, 1094, 1097, tctI0, "BDCODAG"},
    {116, 1098, 1099, tctT, "BDDIGCTADEPCOL"},
    {117, 1100, 1103, tctI0, "BDCODCONVENIOSAU"},
    {118, 1104, 1107, tctI0, "BDCODCONVENIOODO"},
    {119, 1108, 1111, tctI0, "BDCODPTRAN"},
    {120, 1112, 1113, tctI0, "BDCODTIPOCONTRATO"},
    {121, 1114, 1115, tctN, ""},
    {122, 1116, 1116, tctTF, "BDDESCCONTASSCOL"},
    {123, 1117, 1136, tctN, ""},
    {124, 1137, 1144, tctD, "BDDATAEMICNH"},
    {125, 1145, 1152, tctD, "BDDTPRIMCNH"},
    {126, 1153, 1154, tctT, "BDSIGLAUFCNH"},
    {127, 1155, 1155, tctF, "BDDEFFIS"},
    {128, 1156, 1156, tctF, "BDDEFAUD"},
    {129, 1157, 1157, tctF, "BDDEFVIS"},
    {130, 1158, 1158, tctF, "BDDEFMEN"},
    {131, 1159, 1159, tctF, "BDDEFINT"},
    {132, 1160, 1160, tctF, "BDREAB"},
    {133, 1161, 1161, tctF, "BDCOTADEF"},
};

// The same numbering rule holds here: the number is the position in the table plus one. Names
// beginning with # go into the result under that name like the others. Fields 28 and 29 are kept
// as text, without the date check that tctD makes. The employee code is five columns wide here and
// six in the employee layout, so the two tables cannot share positions.
const TCampoLayoutTXT kLayoutDependenteTXT[] = {
    {1, 1, 3, tctN, ""},
    {2, 4, 10, tctIREQ, "BDCODEMP"},
    {3, 11, 12, tctN, ""},
    {4, 13, 17, tctIREQ, "BDCODCOL"},
    {5, 18, 22, tctIREQ, "BDCODDPN"},
    {6, 23, 62, tctT, "BDNOMEDPN"},
    {7, 63, 70, tctD, "BDDATANASCDPN"},
    {8, 71, 95, tctT, "#CIDADENASC"},
    {9, 96, 115, tctT, "BDCARTDPN"},
    {10, 116, 116, tctN, ""},
    {11, 117, 117, tctIREQ, "BDPARENESCODPN"},
    {12, 118, 125, tctT, "BDLIVDPN"},
    {13, 126, 133, tctT, "BDFOLDPN"},
    {14, 134, 142, tctDIG, "BDREGDPN"},
    {15, 143, 143, tctFU, "BDINVALIDODPN"},
    {16, 144, 151, tctD, "BDDATAENTREDPN"},
    {17, 152, 162, tctCPF, "BDCPFDPN"},
    {18, 163, 194, tctT, "BDMATRICULADPN"},
    {19, 195, 234, tctN, ""},
    {20, 235, 242, tctD, "BDDATABAUXADPN"},
    {21, 243, 250, tctREFIR, "BDREFIRDPN"},
    {22, 251, 254, tctDIG, "BDCODOPERADORASAU"},
    {23, 255, 258, tctDIG, "BDCODOPERADORAODO"},
    {24, 259, 262, tctDIG, "BDCODCONVENIOSAU"},
    {25, 263, 266, tctDIG, "BDCODCONVENIOODO"},
    {26, 267, 268, tctT, "#UFNASC"},
    {27, 269, 282, tctT, "#CPFCOL"},
    {28, 283, 290, tctT, "#DATANASCCOL"},
    {29, 291, 298, tctT, "#DATAADMCOL"},
};

bool VazioTXT(const std::string& prTexto) { return Trim(prTexto).empty(); }

// Blank text and text that is not a number raise the same EConvertError. Callers that accept a
// blank field must therefore test it with VazioTXT first, as GetStrTotInt and GetIntVariant do.
int64_t InteiroTXT(const std::string& prTexto) {
    int64_t v = 0;
    const std::string t = Trim(prTexto);
    if (t.empty() || !TryStrToInt64(t, v)) throw EConvertError("não é um número");
    return v;
}

int Inteiro32TXT(const std::string& prTexto) {
    const int64_t v = InteiroTXT(prTexto);
    // The value is parsed in 64 bits and tested before the cast, so a number too large for an int
    // is reported rather than silently cut: 3000000000 raises the error.
    if (v < INT32_MIN || v > INT32_MAX) throw EConvertError("número fora da faixa");
    return int(v);
}

// The digits carry prDecimais implied decimals.
Currency EscalaTXT(const std::string& prTexto, int prDecimais) {
    // Scale is the number of raw units in 1, and each implied decimal divides the factor by ten.
    // With a Scale of 10000 and two decimals the factor is 100, so "12345" gives raw 1234500,
    // which is 123.45. Scale must be divisible by ten prDecimais times: a factor that reached zero
    // would make the range test below divide by zero.
    const int64_t v = InteiroTXT(prTexto);
    int64_t fator = Currency::Scale;
    for (int i = 0; i < prDecimais; ++i) fator /= 10;
    // The limits are divided instead of testing the product, because a signed multiplication that
    // overflows is already undefined behaviour.
    if (v > INT64_MAX / fator || v < INT64_MIN / fator) throw EConvertError("número fora da faixa");
    return Currency::FromRaw(v * fator);
}

// Punctuation is dropped and the digits are padded with zeros on the left up to prMaximo, so the
// masks can cut at fixed positions. Text without digits comes back as all zeros, not empty; a
// caller that wants a null must check before calling.
std::string DigitosTXT(const std::string& prTexto, size_t prMaximo, const char* prDocumento) {
    const std::string d = TString_QEV::GetRetornaSoNumeros(Trim(prTexto));
    // This test must come before the padding: the sizes are unsigned, and a longer text would make
    // the subtraction wrap to a huge count.
    if (d.size() > prMaximo)
        throw EConvertError(std::string(prDocumento) + " com mais de " + std::to_string(prMaximo) + " dígitos");
    return std::string(prMaximo - d.size(), '0') + d;
}

// A dependent's CPF: a field without digits, or with zeros only (the file's way of writing "none",
// as for dates), is no CPF and stays null, so that no zero CPF reaches a government file; any
// other in the CPF form.
Variant CPFDependenteTXT(const std::string& prTexto) {
    const std::string d = TString_QEV::GetRetornaSoNumeros(prTexto);
    // The search also returns npos for an empty string, so one test covers both the field without
    // digits and the field of zeros.
    if (d.find_first_not_of('0') == std::string::npos) return Variant::MakeNull();
    return Variant(GetMascaraCPF(prTexto));
}

// Replaces the value in place when the column is already there and appends it otherwise, so a
// column keeps the position of its first definition. The search is linear and the name must match
// exactly, including case.
void DefineTXT(TValoresLinhaTXT& prValores, const std::string& prColuna, Variant prValor) {
    for (auto& [c, v] : prValores)
        if (c == prColuna) {
            v = std::move(prValor);
            return;
        }
    prValores.emplace_back(prColuna, std::move(prValor));
}

// Pairs a reason code as written in the file with the number stored for it. The code is compared
// as text, so its leading zero counts.
struct TMotivoRescisaoTXT {
    const char* Codigo;
    int Motivo;
};
const TMotivoRescisaoTXT kMotivosRescisaoTXT[] = {
    {"01", 30},  {"02", 33},  {"03", 31},  {"04", 32},  {"09", 6},   {"10", 5},   {"11", 104}, {"12", 105}, {"13", 103},
    {"22", 301}, {"23", 25},  {"25", 41},  {"26", 22},  {"29", 201}, {"32", 202}, {"33", 200}, {"34", 300}, {"35", 40}};

// Gives year and month as one number: a date in March 2024 becomes 202403. Numbers in this form
// sort in date order.
int DecodeAnoMesTXT(TDateTime prData) {
    int a = 0, m = 0, d = 0;
    DecodeDate(prData, a, m, d);
    return a * 100 + m;
}

// The position in this list is the value stored: "10" gives 0, "15" gives 1 and "97" gives 18.
// Inserting or reordering codes would change the meaning of values already stored.
const char* const kVinculosTXT[] = {"10", "15", "20", "25", "30", "31", "35", "40", "50", "55",
                                    "60", "65", "70", "75", "80", "90", "95", "96", "97"};

}  // namespace

const std::vector<TCampoLayoutTXT>& GetLayoutColaboradorTXT() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. It is a copy of the table; the converters read the array itself.
    static const std::vector<TCampoLayoutTXT> v(std::begin(kLayoutColaboradorTXT), std::end(kLayoutColaboradorTXT));
    return v;
}

const std::vector<TCampoLayoutTXT>& GetLayoutDependenteTXT() {
    static const std::vector<TCampoLayoutTXT> v(std::begin(kLayoutDependenteTXT), std::end(kLayoutDependenteTXT));
    return v;
}

std::string GetCampoTXT(const std::string& prLinha, int prInicio, int prFim) {
    // A field that starts beyond the end of the line is empty, and one that the line ends inside
    // comes back shortened. Columns 4 to 10 are seven bytes from offset 3.
    if (prInicio < 1 || prFim < prInicio || size_t(prInicio) > prLinha.size()) return "";
    return prLinha.substr(size_t(prInicio - 1), size_t(prFim - prInicio + 1));
}

// prCampo must be a number from the table, 1 to 133; it is used as an index without a check.
// Trailing spaces are removed but leading ones stay, so conversions that tolerate them call Trim
// themselves.
std::string GetCampoTxtLayoutColaborador(const std::string& prLinha, int prCampo) {
    const TCampoLayoutTXT& c = kLayoutColaboradorTXT[prCampo - 1];
    std::string s = GetCampoTXT(prLinha, c.Inicio, c.Fim);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    // The field is cut before the text is converted, because the columns count Windows-1252 bytes.
    // An accented letter takes more than one byte in UTF-8 and would shift the fields after it.
    return Win1252ToUtf8(s);
}

// Unlike the employee version, this one keeps trailing spaces, so text columns such as BDNOMEDPN
// carry the padding of their field. prCampo must be 1 to 29.
std::string GetCampoTxtLayoutDependente(const std::string& prLinha, int prCampo) {
    const TCampoLayoutTXT& c = kLayoutDependenteTXT[prCampo - 1];
    return Win1252ToUtf8(GetCampoTXT(prLinha, c.Inicio, c.Fim));
}

// Keeps the field number, column and text as members besides the message, so a handler can use
// them without parsing it.
EConversaoImportacaoTXT::EConversaoImportacaoTXT(int prCampo, const std::string& prColuna, const std::string& prTexto,
                                                 const std::string& prMotivo)
    : Exception("Campo " + std::to_string(prCampo) + " (" + prColuna + ") inválido: \"" + prTexto + "\" " + prMotivo +
                "."),
      Campo(prCampo), Coluna(prColuna), Texto(prTexto) {}

// A short number is padded first: "1234567890" becomes "012.345.678-90". More than 11 digits raise
// EConvertError.
std::string GetMascaraCPF(const std::string& prTexto) {
    const std::string d = DigitosTXT(prTexto, 11, "CPF");
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
}

std::string GetMascaraPis(const std::string& prTexto) {
    const std::string d = DigitosTXT(prTexto, 11, "PIS");
    // The groups have 3, 5, 2 and 1 digits: "12345678901" becomes "123.45678.90.1".
    return d.substr(0, 3) + "." + d.substr(3, 5) + "." + d.substr(8, 2) + "." + d.substr(10, 1);
}

std::string GetMascaraTitulo(const std::string& prTexto) {
    // Twelve digits at most: a thirteenth would be cut off by the register's form.
    const std::string d = "0" + DigitosTXT(prTexto, 12, "Título de eleitor");
    // The zero put in front is skipped here, so the result has the ten first digits of the padded
    // number, a slash and the last two: "123456789012" becomes "1234567890/12".
    return d.substr(1, 10) + "/" + d.substr(11, 2);
}

std::string GetMascaraFone(const std::string& prTexto) {
    const std::string d = TString_QEV::GetRetornaSoNumeros(prTexto);
    // The last four digits follow the hyphen: "912345678" becomes "91234-5678". With four digits
    // or fewer nothing stands before it, and a field without digits gives "-" alone, neither null
    // nor empty.
    if (d.size() <= 4) return "-" + d;
    return d.substr(0, d.size() - 4) + "-" + d.substr(d.size() - 4);
}

// Reads year, month and day as eight digits. Blank and eight zeros both mean no date and give
// null; other text must be a real calendar date, so "20240230" raises EConvertError.
Variant GetStrDateTime(const std::string& prTexto) {
    const std::string t = Trim(prTexto);
    if (t.empty() || t == "00000000") return Variant::MakeNull();
    TDateTime d;
    // The order of the tests matters: length and digits are checked before stoi runs. Otherwise
    // stoi could throw a standard exception, which the converters' EConvertError handlers would
    // not turn into a field error.
    if (t.size() != 8 || t.find_first_not_of("0123456789") != std::string::npos ||
        !TryEncodeDate(std::stoi(t.substr(0, 4)), std::stoi(t.substr(4, 2)), std::stoi(t.substr(6, 2)), d))
        throw EConvertError("não é uma data");
    return Variant(d);
}

// Only a blank becomes 0; text that is not a number still raises the error. For a blank,
// GetIntVariant gives null instead and GetIntObrigatorio throws, so the choice among them decides
// what a missing value means.
int GetStrTotInt(const std::string& prTexto) { return VazioTXT(prTexto) ? 0 : Inteiro32TXT(prTexto); }

Variant GetIntVariant(const std::string& prTexto) {
    return VazioTXT(prTexto) ? Variant::MakeNull() : Variant(Inteiro32TXT(prTexto));
}

int GetIntObrigatorio(const std::string& prTexto) { return Inteiro32TXT(prTexto); }

int GetGrauInstrucaoTXT(const std::string& prTexto) {
    const int g = GetStrTotInt(prTexto);
    // The codes rotate: 9 becomes 11, 10 becomes 9 and 11 becomes 10. It is one expression over
    // the original value on purpose; successive assignments could map a result a second time.
    return g == 9 ? 11 : g == 10 ? 9 : g == 11 ? 10 : g;
}

// The text must match exactly: "01" gives 30, while "1" is not found. A blank or unlisted code
// gives 0.
int GetCodMotResc(const std::string& prTexto) {
    for (const auto& m : kMotivosRescisaoTXT)
        if (prTexto == m.Codigo) return m.Motivo;
    return 0;
}

// Returns -1 for a code not in the list, which the employee converter takes as leaving the column
// undefined.
int GetVincEmpTXT(const std::string& prTexto) {
    for (int i = 0; i < int(std::size(kVinculosTXT)); ++i)
        if (prTexto == kVinculosTXT[i]) return i;
    return -1;
}

Variant GetDigitosInteiro(const std::string& prTexto) {
    // Non-digits are dropped, a minus sign included, so "12-3" becomes 123. Without digits the
    // value is null, not 0.
    const std::string d = TString_QEV::GetRetornaSoNumeros(prTexto);
    return d.empty() ? Variant::MakeNull() : Variant(Inteiro32TXT(d));
}

// Both ends are inclusive dates, with the admission day counted as day one. Admitted on 1 March
// with terms of 45 and 45 days, the first ends on 14 April and the second on 29 May, 90 days in
// total. Without an admission or a first term both are null, even if a second term was given.
std::pair<Variant, Variant> GetFimPrazosExperiencia(TDateTime prAdmissao, int prPrazo1, int prPrazo2) {
    std::pair<Variant, Variant> r{Variant::MakeNull(), Variant::MakeNull()};
    if (prAdmissao.Val == 0 || prPrazo1 <= 0) return r;
    const TDateTime fim1(prAdmissao.Val + prPrazo1 - 1);
    r.first = Variant(fim1);
    if (prPrazo2 > 0) r.second = Variant(TDateTime(fim1.Val + prPrazo2));
    return r;
}

// The comparison is between texts, not numbers: "10" and "20" are true and "21" is false. An empty
// text sorts before "20", so a blank field counts as Brazilian.
bool GetNacionalidadeBrasileiraTXT(const std::string& prTexto) { return prTexto <= "20"; }

Variant ValorLinhaTXT(const TValoresLinhaTXT& prValores, const std::string& prColuna) {
    for (const auto& [c, v] : prValores)
        if (c == prColuna) return v;
    // A column that was never defined gives an empty Variant, which differs from the null stored
    // for a blank field. Callers that accept either test with IsNullOrEmpty.
    return Variant();
}

// Fields are converted strictly in table order, then the columns that depend on several fields are
// added. The first field that fails ends the conversion with an exception, so a caller never
// receives a partial list.
TValoresLinhaTXT ConverteLinhaColaboradorTXT(const std::string& prLinha) {
    TValoresLinhaTXT r;
    r.emplace_back("BDCODTIPO", Variant(250));
    bool deficiencia = false;
    for (const TCampoLayoutTXT& c : kLayoutColaboradorTXT) {
        const std::string f = GetCampoTxtLayoutColaborador(prLinha, c.Numero);
        const std::string col = c.Coluna;
        try {
            switch (c.Conversao) {
                case tctN: break;
                case tctT: DefineTXT(r, col, Variant(f)); break;
                case tctTNULL: DefineTXT(r, col, VazioTXT(f) ? Variant::MakeNull() : Variant(Trim(f))); break;
                case tctTRIM: DefineTXT(r, col, Variant(Trim(f))); break;
                case tctIREQ: DefineTXT(r, col, Variant(GetIntObrigatorio(f))); break;
                case tctI0: DefineTXT(r, col, Variant(GetStrTotInt(f))); break;
                case tctINULL: DefineTXT(r, col, GetIntVariant(f)); break;
                // More lenient than tctI0: text that is not a number becomes 0 here instead of
                // raising an error. The value is reset because the failed parse should not decide
                // what is stored.
                case tctIDEF0: {
                    int v = 0;
                    if (!TryStrToInt(Trim(f), v)) v = 0;
                    DefineTXT(r, col, Variant(v));
                    break;
                }
                // The file has a single area code, which is stored for both the telephone and the
                // mobile number.
                case tctDDD:
                    DefineTXT(r, "BDDDDCOL", GetIntVariant(f));
                    DefineTXT(r, "BDDDDCELCOL", GetIntVariant(f));
                    break;
                // The value has two implied decimals and is required: "22000" gives 220.00, while
                // a blank raises an error. tctC100_0 reads the same form but takes a blank as
                // zero.
                case tctC100REQ: DefineTXT(r, col, Variant(EscalaTXT(f, 2))); break;
                case tctC10000REQ: DefineTXT(r, col, Variant(EscalaTXT(f, 4))); break;
                case tctC100_0: DefineTXT(r, col, Variant(VazioTXT(f) ? Currency(0) : EscalaTXT(f, 2))); break;
                case tctD: DefineTXT(r, col, GetStrDateTime(f)); break;
                case tctF:
                    DefineTXT(r, col, Variant(std::string(f == "S" ? "TRUE" : "FALSE")));
                    // Field 24 uses the same conversion, so the number test keeps it out of the
                    // disability flag; only "S" in one of fields 127 to 133 sets it.
                    if (c.Numero >= 127 && f == "S") deficiencia = true;
                    break;
                // Accepts a small "s" too, whereas tctF and tctTF need the capital. tctTF also
                // writes "True" and "False" in mixed case, so the three are not interchangeable.
                case tctFU: DefineTXT(r, col, Variant(std::string(UpperCase(f) == "S" ? "TRUE" : "FALSE"))); break;
                case tctTF: DefineTXT(r, col, Variant(std::string(f == "S" ? "True" : "False"))); break;
                case tctCPF: DefineTXT(r, col, Variant(GetMascaraCPF(f))); break;
                case tctPIS: DefineTXT(r, col, Variant(GetMascaraPis(f))); break;
                case tctINSS:
                    // A filled field 69 replaces the PIS taken from field 32; a blank one leaves
                    // it, since masking a blank would overwrite it with zeros.
                    if (!VazioTXT(f)) DefineTXT(r, col, Variant(GetMascaraPis(f)));
                    break;
                case tctTIT: DefineTXT(r, col, Variant(GetMascaraTitulo(f))); break;
                case tctFONE: DefineTXT(r, col, Variant(GetMascaraFone(f))); break;
                case tctCODCOL:
                    // The code is kept twice: as text with its leading zeros and as a number.
                    // "000123" gives "000123" in BDCODIMP and 123 in BDCODCOL.
                    DefineTXT(r, "BDCODIMP", Variant(f));
                    DefineTXT(r, col, Variant(GetIntObrigatorio(f)));
                    break;
                case tctCONTR: DefineTXT(r, col, Variant(Trim(f) == "1" ? 1 : 0)); break;
                // One code feeds three columns. "20" sets both the naturalised flag and
                // #PAISBRASIL, while "10" sets only the latter.
                case tctNAC:
                    DefineTXT(r, col, Variant(f));
                    DefineTXT(r, "BDNATURALIZADOCOL", Variant(std::string(f == "20" ? "TRUE" : "FALSE")));
                    DefineTXT(r, "#PAISBRASIL", Variant(GetNacionalidadeBrasileiraTXT(f)));
                    break;
                case tctADM: {
                    DefineTXT(r, col, GetStrDateTime(f));
                    // The reference month is the first six digits of the admission date:
                    // "20240315" gives 202403. The date was checked one step before, so bad text
                    // never gets this far; a blank or all-zero date gives 0.
                    DefineTXT(r, "BDREFCOL", Variant(VazioTXT(f.substr(0, std::min<size_t>(6, f.size())))
                                                         ? 0
                                                         : Inteiro32TXT(f.substr(0, 6))));
                    break;
                }
                case tctTIPOADM: DefineTXT(r, col, Variant(GetIntObrigatorio(f) + 1)); break;
                case tctGRAU: DefineTXT(r, col, Variant(GetGrauInstrucaoTXT(f))); break;
                case tctVINC: {
                    const int v = GetVincEmpTXT(f);
                    if (v >= 0) DefineTXT(r, col, Variant(v));
                    break;
                }
                case tctSALBASE:
                    // Field 85 is used only when it is filled and the salary from field 64 is not
                    // above zero, so a positive salary is never replaced. This needs field 64 to
                    // be converted first.
                    if (!VazioTXT(f) && !(ValorLinhaTXT(r, col).AsCurrency() > Currency(0)))
                        DefineTXT(r, col, Variant(EscalaTXT(f, 2)));
                    break;
                case tctAQUI: {
                    Variant d = GetStrDateTime(f);
                    // Without a date of its own the column takes the admission date, which field
                    // 52 has already defined; that one may be null as well.
                    DefineTXT(r, col, d.IsNull() ? ValorLinhaTXT(r, "BDDATAADMCOL") : d);
                    break;
                }
                case tctMOTRESC: DefineTXT(r, col, Variant(GetCodMotResc(f))); break;
                case tctDIG: DefineTXT(r, col, GetDigitosInteiro(f)); break;
                case tctREFIR:
                    DefineTXT(r, col, VazioTXT(f) ? Variant::MakeNull() : Variant(Inteiro32TXT(f.substr(0, 6))));
                    break;
            }
        } catch (const EConvertError& e) {
            // The field's number and column are known only inside the loop, so the plain
            // conversion error gets them here.
            throw EConversaoImportacaoTXT(c.Numero, col, f, e.Message);
        }
    }
    DefineTXT(r, "BDDEFCOL", Variant(std::string(deficiencia ? "TRUE" : "FALSE")));
    // The terms can be worked out only after the loop, because the admission is field 52 and the
    // two lengths are fields 103 and 104.
    const Variant adm = ValorLinhaTXT(r, "BDDATAADMCOL");
    const auto prazos = GetFimPrazosExperiencia(adm.IsNullOrEmpty() ? TDateTime() : adm.AsDateTime(),
                                                ValorLinhaTXT(r, "BDDIASPRAZO1COL").AsInteger(),
                                                ValorLinhaTXT(r, "BDDIASPRAZO2COL").AsInteger());
    DefineTXT(r, "BDDATAFIMPRAZO1COL", prazos.first);
    DefineTXT(r, "BDDATAFIMPRAZO2COL", prazos.second);
    DefineTXT(r, "BDVALUEBDCODCOL", Variant(0));
    return r;
}

// Works like the employee converter with fewer rules, and also throws at the first bad field. Here
// a CPF without significant digits becomes null instead of a masked zero.
TValoresLinhaTXT ConverteLinhaDependenteTXT(const std::string& prLinha) {
    TValoresLinhaTXT r;
    r.emplace_back("BDCODTIPO", Variant(250));
    for (const TCampoLayoutTXT& c : kLayoutDependenteTXT) {
        const std::string f = GetCampoTxtLayoutDependente(prLinha, c.Numero);
        const std::string col = c.Coluna;
        try {
            switch (c.Conversao) {
                case tctN: break;
                case tctT: DefineTXT(r, col, Variant(f)); break;
                case tctIREQ: DefineTXT(r, col, Variant(GetIntObrigatorio(f))); break;
                case tctD: DefineTXT(r, col, GetStrDateTime(f)); break;
                case tctDIG: DefineTXT(r, col, GetDigitosInteiro(f)); break;
                case tctFU: DefineTXT(r, col, Variant(std::string(UpperCase(f) == "S" ? "TRUE" : "FALSE"))); break;
                case tctCPF: DefineTXT(r, col, CPFDependenteTXT(f)); break;
                case tctREFIR:
                    // Only the first six characters are stored, as a number: "20240315" gives
                    // 202403. A blank gives null but zeros give 0, and the text is not checked as
                    // a date.
                    DefineTXT(r, col, VazioTXT(f) ? Variant::MakeNull() : Variant(Inteiro32TXT(f.substr(0, 6))));
                    break;
                default: DefineTXT(r, col, Variant(f)); break;
            }
        } catch (const EConvertError& e) {
            throw EConversaoImportacaoTXT(c.Numero, col, f, e.Message);
        }
    }
    // the month the dependent counts from: the certificate's delivery, else the birth, else 1900
    auto anoMes = [&](const char* prColuna) {
        const Variant v = ValorLinhaTXT(r, prColuna);
        return v.IsNullOrEmpty() ? 0 : DecodeAnoMesTXT(v.AsDateTime());
    };
    int ref = anoMes("BDDATAENTREDPN");
    if (ref == 0) ref = anoMes("BDDATANASCDPN");
    // A certificate delivered in May 2020 gives 202005 even if the birth was earlier; with neither
    // date the value is 190001, so the column is never null.
    DefineTXT(r, "BDREFCOL", Variant(ref == 0 ? 190001 : ref));
    DefineTXT(r, "BDVALUEBDCODDPN", Variant(0));
    return r;
}

// Works on the raw line, before conversion to UTF-8, because the length in bytes selects the
// layout. One byte too many or too few, such as a lost trailing space, is enough for refusal.
// prIndice counts from 0 and messages show it plus one.
TTipoLinhaTXT ClassificaLinhaTXT(const std::string& prLinha, int prIndice, const std::string& prPalavra,
                                 TInconsistencias_QEV* prInconsistencias) {
    const std::string linha = IntToStr(prIndice + 1);
    auto erro = [&](const std::string& prTexto) {
        // The list may be null: the line is then refused just the same, but no message is kept.
        if (prInconsistencias) prInconsistencias->Add_Erro(prTexto);
        return tltRecusada;
    };
    switch (prLinha.size()) {
        case size_t(kTamanhoLinhaColaboradorTXT): {
            auto inteiro = [&](int prCampo) {
                int v = 0;
                // Blank or non-numeric text counts as 0 here and raises nothing; such text meets
                // its own error, if it has one, in the converter.
                return TryStrToInt(Trim(GetCampoTxtLayoutColaborador(prLinha, prCampo)), v) ? v : 0;
            };
            // The transfer date is read as a plain number only to see whether it is filled:
            // "20240315" is non-zero, while blanks and "00000000" are 0. Date and reason must be
            // both present or both absent.
            const int motivo = inteiro(119), data = inteiro(110);
            if (motivo != 0 && data == 0)
                return erro("Colaborador com motivo de transferência informado e com data de transferência de entrada "
                            "vazia. Linha: " + linha);
            if (motivo == 0 && data != 0)
                return erro("Colaborador com data de transferência de entrada informada e com motivo de "
                            "transferência vazio. Linha: " + linha);
            // A termination is stored with its reason (a termination or a transfer out), or not at all.
            if (!Trim(GetCampoTxtLayoutColaborador(prLinha, 93)).empty() && inteiro(94) == 0)
                return erro("Colaborador " + Trim(GetCampoTxtLayoutColaborador(prLinha, 4)) + " - " +
                            Trim(GetCampoTxtLayoutColaborador(prLinha, 5)) + " da empresa " +
                            Trim(GetCampoTxtLayoutColaborador(prLinha, 2)) +
                            " com data de rescisão informada e com motivo da rescisão vazio. Linha: " + linha);
            // Acceptance covers only the length and the pairs checked above; the remaining fields
            // are validated when ConverteLinhaColaboradorTXT runs.
            return tltColaborador;
        }
        case size_t(kTamanhoLinhaDependenteTXT): return tltDependente;
        // This length gets its own case so that the user sees a dialog about the old layout; the
        // line is refused without an entry in the list of inconsistencies.
        case 1144:
            DlgWarOk("O arquivo importado está no layout antigo de importação e não será importado. Novo layout de "
                     "importação de colaboradores disponível, entre em contato com a QEV!");
            return tltRecusada;
        default:
            return erro("A linha " + linha + " do arquivo de " + prPalavra + " importados está com layout incorreto!");
    }
}

}  // namespace ondrel

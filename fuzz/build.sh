#!/bin/sh
# Builds the libFuzzer target over the formula parser with clang, outside the main build:
#   fuzz/build.sh            -> fuzz/out/fuzz_parser
#   fuzz/out/fuzz_parser -dict=fuzz/formulas.dict -max_total_time=300 fuzz/corpus
set -e
cd "$(dirname "$0")/.."
mkdir -p fuzz/out fuzz/corpus
CXX=${CXX:-clang++}
SRC="fuzz/fuzz_parser.cpp src/parser/Parserscanner.cpp src/parser/uListaFormulaCalc.cpp
     src/parser/uParserFormulaQEV*.cpp src/framework/Currency.cpp src/framework/SysUtils.cpp
     src/framework/DateUtils.cpp src/framework/Variants.cpp src/framework/Classes.cpp
     src/framework/Encoding.cpp"
$CXX -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
     -Isrc $SRC -o fuzz/out/fuzz_parser
# Seed corpus: a few formulas of every kind.
i=0
for f in "salario / 30 * dias" "se(salario > 2000, salario * 0.06, 0)" "arred(10 / 3, 2)" \
         "'a' + nome" "admissao + 30 - #01/01/2024#" "max(1, 2.5, dias) div 2" \
         "not ativo or dias mod 2 = 0" "primeiro(texto(real), 1)" "trunca(-2.679, 2)" \
         "dia(data('31/12/2023')) + mes(admissao)" "conta(1, 'x', #01/02/2024#)"; do
  i=$((i+1)); printf '%s' "$f" > fuzz/corpus/seed$i
done
echo "fuzz/out/fuzz_parser"
# The TXT import's line conversions:
#   fuzz/out/fuzz_importacao_txt -max_total_time=300 fuzz/corpus_importacao
mkdir -p fuzz/corpus_importacao
SRC_IMP="fuzz/fuzz_importacao_txt.cpp src/imports/uLayoutImportacaoTXT.cpp src/framework/uString_QEV.cpp
         src/framework/Currency.cpp src/framework/SysUtils.cpp src/framework/DateUtils.cpp
         src/framework/Variants.cpp src/framework/Classes.cpp src/framework/Encoding.cpp
         src/framework/uDialogs_QEV.cpp src/framework/uInconsistencias_QEV.cpp src/framework/uQevLink.cpp"
$CXX -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
     -Isrc $SRC_IMP -o fuzz/out/fuzz_importacao_txt
printf '%-1161s' '0010000001  000012JOSE' > fuzz/corpus_importacao/seed1
printf '%-298s' '0010000001  0001200001MARIA' > fuzz/corpus_importacao/seed2
echo "fuzz/out/fuzz_importacao_txt"
# The readers of the other imports (CSV splitters, services line, JAM and SELIC, workbook, loans):
#   fuzz/out/fuzz_importacao_<reader> -max_total_time=300 fuzz/corpus_<reader>
FW="src/framework/Currency.cpp src/framework/SysUtils.cpp src/framework/DateUtils.cpp src/framework/Variants.cpp
    src/framework/Classes.cpp src/framework/Encoding.cpp"
for alvo in csv servicos indices; do
  $CXX -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
       -Isrc fuzz/fuzz_importacao_$alvo.cpp src/imports/uLeitoresImportacao.cpp $FW -o fuzz/out/fuzz_importacao_$alvo
  echo "fuzz/out/fuzz_importacao_$alvo"
done
$CXX -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
     -Isrc fuzz/fuzz_importacao_xlsx.cpp src/framework/uConversaoXLSXtoCSV.cpp $FW \
     $(pkg-config --cflags --libs libzip pugixml) -o fuzz/out/fuzz_importacao_xlsx
echo "fuzz/out/fuzz_importacao_xlsx"
$CXX -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
     -Isrc fuzz/fuzz_importacao_consignado.cpp src/imports/uLeitoresConsignado.cpp src/framework/uConversaoXLSXtoCSV.cpp \
     $FW $(pkg-config --cflags --libs libzip pugixml) -o fuzz/out/fuzz_importacao_consignado
echo "fuzz/out/fuzz_importacao_consignado"
mkdir -p fuzz/corpus_csv fuzz/corpus_servicos fuzz/corpus_indices fuzz/corpus_xlsx fuzz/corpus_consignado
printf '10;"Ana; Maria";Aux;01/10/2024;10:00' > fuzz/corpus_csv/seed1
printf '10,"Silva, Ana",Aux' > fuzz/corpus_csv/seed2
printf '31/01/2024 1,234567\n2100000000000000202401000020050000000\n' > fuzz/corpus_indices/seed1
printf '[{"ifConcessora": {"codigo": 1}, "valorParcela": "1.234,56", "dataInicioContrato": "05032024"}]' \
  > fuzz/corpus_consignado/seed1

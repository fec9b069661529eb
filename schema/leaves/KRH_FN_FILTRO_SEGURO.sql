/* Procedures that take a filter (a company, an employee, a pay item, ...) receive it as the text of
   a condition, built by the system's own classes from codes, names, classifications and dates
   ("BDCODEMP = 1", "SIT.BDCODCOL in (3, 4)", "V.BDCLAVER starting with '0.001'", a condition over
   the employee multi-selection table), and run it inside their own statement. A text that is not
   such a condition is refused before it runs. */
CREATE EXCEPTION E_KRH_FILTRO_RECUSADO 'Filtro de empresa ou colaborador recusado: só são aceitas condições sobre códigos montadas pelo sistema.';

SET TERM ^ ;
/* 1 when the text is a filter the procedures accept (or empty), 0 otherwise. The text is read
   once, token by token, against this grammar (keywords in any case):

     filter     := <empty> | selection table | number | condition
                 | { [INNER] JOIN source ON condition } [WHERE condition]
     condition  := [NOT] primary { (AND | OR) [NOT] primary }
     primary    := ( condition ) | EXISTS ( subselect ) | predicate
     predicate  := operand comparison operand
                 | operand [NOT] BETWEEN operand AND operand
                 | operand [NOT] LIKE operand | operand [NOT] STARTING WITH operand
                 | column [NOT] IN ( value { , value } ) | column [NOT] IN ( subselect )
                 | column IS [NOT] NULL
     subselect  := SELECT [DISTINCT] item { , item } FROM source
                   { [INNER] JOIN source ON condition } [WHERE condition]
     source     := selection table [ [AS] alias ]
     operand    := column | value;  item := column | number;  comparison := = <> < > <= >=
     column     := { name . } BD...;  value := number | 'text'
     number     := digits [ . digits ];  'text': any characters, a quote written twice

   The selection tables are TEMP_FILTRO_COLCON_REL, TMP_COLABS_SELECT and TMP_EMPRESAS_SELECT, the
   connection's multi-selections; a procedure that receives one alone, or a code alone, reads it
   itself. The joins and the WHERE that open a filter are the fragment some procedures write
   after their own joins. A predicate without a column (a value compared with a value) is refused:
   the system's filters always test a column, and "'1' = '1'" is how a text breaks out of its
   quotes. Refused too: anything else - a statement end, comments, other tables, functions,
   arithmetic, unbalanced quotes or brackets.

   States (E): 0 the start; 1 a primary is due; 2 after the operand that opens a predicate; 3 after
   its NOT; 4 the closing operand is due; 5 WITH after STARTING; 6, 7, 8 BETWEEN's first operand,
   its AND, its second operand; 9, 10 after IS, after IS NOT; 11 "(" after IN; 12 the first value
   or SELECT inside IN's brackets; 13 after a value of the list; 14 the next value; 15 "(" after
   EXISTS; 16 SELECT after it; 17 an item of a sub-select; 18 after an item; 19 a selection table
   after FROM or JOIN; 20 after it; 21 the alias after AS; 22 after the alias; 23 JOIN after
   INNER; 30 after a complete primary; 31 after a selection table alone; 32 after a number that
   opens the text (a code alone, or the operand of a predicate).
   Where the reading is (T, the innermost; P, the enclosing ones): '' the filter itself; F the
   filter's joins (JOIN and WHERE may follow); G a group in brackets; S a sub-select before or in
   its WHERE; J a sub-select's joins. */
CREATE OR ALTER FUNCTION KRH_FN_FILTRO_SEGURO (PFILTRO BLOB SUB_TYPE TEXT)
RETURNS SMALLINT
AS
DECLARE S VARCHAR(32000) CHARACTER SET NONE;
DECLARE N INTEGER;
DECLARE I INTEGER;
DECLARE J INTEGER;
DECLARE C VARCHAR(1) CHARACTER SET NONE;
DECLARE W VARCHAR(64) CHARACTER SET NONE;
DECLARE K SMALLINT;          /* the token: 1 column, 2 word, 3 number, 4 text, 5 "(", 6 ")", 7 ",", 8 comparison */
DECLARE QUALIF SMALLINT;     /* the column token came with a qualifier */
DECLARE E SMALLINT = 0;
DECLARE COLUNA SMALLINT = 0; /* the predicate being read names a column */
DECLARE JUNCAO SMALLINT = 0; /* a joined source waits for its ON */
DECLARE T VARCHAR(1) CHARACTER SET NONE = '';
DECLARE P VARCHAR(32000) CHARACTER SET NONE = '';
BEGIN
  IF (PFILTRO IS NULL) THEN RETURN 1;
  /* Read byte by byte: a character outside ASCII becomes bytes that only a quoted text takes. A
     text too long for the walk is refused rather than cut. */
  IF (OCTET_LENGTH(PFILTRO) > 32000) THEN RETURN 0;
  S = UPPER(CAST(PFILTRO AS VARCHAR(32000) CHARACTER SET NONE));
  N = CHAR_LENGTH(S);
  I = 1;
  WHILE (I <= N) DO
  BEGIN
    C = SUBSTRING(S FROM I FOR 1);
    K = 0;
    /* The token. */
    IF (C = ' ' OR C = ASCII_CHAR(9) OR C = ASCII_CHAR(10) OR C = ASCII_CHAR(13)) THEN
      I = I + 1;
    ELSE IF (C >= '0' AND C <= '9') THEN
    BEGIN
      K = 3;
      I = I + 1;
      C = SUBSTRING(S FROM I FOR 1);
      WHILE (C >= '0' AND C <= '9') DO
      BEGIN
        I = I + 1;
        C = SUBSTRING(S FROM I FOR 1);
      END
      IF (C = '.' AND SUBSTRING(S FROM I + 1 FOR 1) BETWEEN '0' AND '9') THEN
      BEGIN
        I = I + 2;
        C = SUBSTRING(S FROM I FOR 1);
        WHILE (C >= '0' AND C <= '9') DO
        BEGIN
          I = I + 1;
          C = SUBSTRING(S FROM I FOR 1);
        END
      END
      /* "1E3", "1X": no word glued to a number. */
      IF ((C >= 'A' AND C <= 'Z') OR C = '_') THEN RETURN 0;
    END
    ELSE IF ((C >= 'A' AND C <= 'Z') OR C = '_') THEN
    BEGIN
      QUALIF = 0;
      K = 0;
      WHILE (K = 0) DO
      BEGIN
        J = I;
        I = I + 1;
        C = SUBSTRING(S FROM I FOR 1);
        WHILE ((C >= 'A' AND C <= 'Z') OR (C >= '0' AND C <= '9') OR C = '_') DO
        BEGIN
          I = I + 1;
          C = SUBSTRING(S FROM I FOR 1);
        END
        IF (I - J > 63) THEN RETURN 0;
        W = SUBSTRING(S FROM J FOR I - J);
        /* A qualifier: a name, a point and the next name, blanks allowed around the point. */
        WHILE (I <= N AND (C = ' ' OR C = ASCII_CHAR(9) OR C = ASCII_CHAR(10) OR C = ASCII_CHAR(13))) DO
        BEGIN
          I = I + 1;
          C = SUBSTRING(S FROM I FOR 1);
        END
        IF (C = '.') THEN
        BEGIN
          QUALIF = 1;
          I = I + 1;
          C = SUBSTRING(S FROM I FOR 1);
          WHILE (I <= N AND (C = ' ' OR C = ASCII_CHAR(9) OR C = ASCII_CHAR(10) OR C = ASCII_CHAR(13))) DO
          BEGIN
            I = I + 1;
            C = SUBSTRING(S FROM I FOR 1);
          END
          IF (NOT ((C >= 'A' AND C <= 'Z') OR C = '_')) THEN RETURN 0;
        END
        ELSE IF (W STARTING WITH 'BD') THEN
          K = 1;
        ELSE IF (QUALIF = 1) THEN
          RETURN 0;
        ELSE
          K = 2;
      END
    END
    ELSE IF (C = '''') THEN
    BEGIN
      /* Up to the closing quote; two quotes are one quote of the text. */
      K = 4;
      J = POSITION('''', S, I + 1);
      WHILE (J > 0 AND SUBSTRING(S FROM J + 1 FOR 1) = '''') DO
        J = POSITION('''', S, J + 2);
      IF (J = 0) THEN RETURN 0;
      I = J + 1;
    END
    ELSE IF (C = '(') THEN
    BEGIN
      K = 5;
      I = I + 1;
    END
    ELSE IF (C = ')') THEN
    BEGIN
      K = 6;
      I = I + 1;
    END
    ELSE IF (C = ',') THEN
    BEGIN
      K = 7;
      I = I + 1;
    END
    ELSE IF (C = '=') THEN
    BEGIN
      K = 8;
      I = I + 1;
    END
    ELSE IF (C = '<') THEN
    BEGIN
      K = 8;
      I = I + 1;
      C = SUBSTRING(S FROM I FOR 1);
      IF (C = '>' OR C = '=') THEN I = I + 1;
    END
    ELSE IF (C = '>') THEN
    BEGIN
      K = 8;
      I = I + 1;
      IF (SUBSTRING(S FROM I FOR 1) = '=') THEN I = I + 1;
    END
    ELSE
      RETURN 0;

    /* The grammar: where the token may stand. The list's states come first, being the most read. */
    IF (K > 0) THEN
    BEGIN
      IF (E = 32) THEN E = 2;
      IF (E = 13) THEN
      BEGIN
        IF (K = 7) THEN E = 14;
        ELSE IF (K = 6) THEN E = 30;
        ELSE RETURN 0;
      END
      ELSE IF (E = 14 OR E = 12) THEN
      BEGIN
        IF (K = 3 OR K = 4) THEN E = 13;
        ELSE IF (E = 12 AND K = 2 AND W = 'SELECT') THEN
        BEGIN
          P = P || T;
          T = 'S';
          E = 17;
        END
        ELSE RETURN 0;
      END
      ELSE IF (E = 30) THEN
      BEGIN
        IF (K = 2 AND (W = 'AND' OR W = 'OR')) THEN E = 1;
        ELSE IF (K = 6 AND T IN ('G', 'S', 'J')) THEN
        BEGIN
          T = RIGHT(P, 1);
          IF (P <> '') THEN P = LEFT(P, CHAR_LENGTH(P) - 1);
        END
        ELSE IF (K = 2 AND T IN ('J', 'F') AND W = 'WHERE') THEN
        BEGIN
          T = IIF(T = 'F', '', 'S');
          E = 1;
        END
        ELSE IF (K = 2 AND T IN ('J', 'F') AND W = 'JOIN') THEN
        BEGIN
          JUNCAO = 1;
          E = 19;
        END
        ELSE IF (K = 2 AND T IN ('J', 'F') AND W = 'INNER') THEN E = 23;
        ELSE RETURN 0;
      END
      ELSE IF (E <= 1) THEN
      BEGIN
        IF (K = 1 OR K = 3 OR K = 4) THEN
        BEGIN
          COLUNA = IIF(K = 1, 1, 0);
          E = IIF(E = 0 AND K = 3, 32, 2);
        END
        ELSE IF (K = 5) THEN
        BEGIN
          P = P || T;
          T = 'G';
          E = 1;
        END
        ELSE IF (K = 2 AND W = 'NOT') THEN E = 1;
        ELSE IF (K = 2 AND W = 'EXISTS') THEN E = 15;
        ELSE IF (E = 0 AND K = 2 AND W IN ('TEMP_FILTRO_COLCON_REL', 'TMP_COLABS_SELECT', 'TMP_EMPRESAS_SELECT')) THEN
          E = 31;
        ELSE IF (E = 0 AND K = 2 AND W = 'WHERE') THEN E = 1;
        ELSE IF (E = 0 AND K = 2 AND W = 'JOIN') THEN
        BEGIN
          JUNCAO = 1;
          E = 19;
        END
        ELSE IF (E = 0 AND K = 2 AND W = 'INNER') THEN E = 23;
        ELSE RETURN 0;
      END
      ELSE IF (E = 2 OR E = 3) THEN
      BEGIN
        IF (E = 2 AND K = 8) THEN E = 4;
        ELSE IF (K <> 2) THEN RETURN 0;
        ELSE IF (E = 2 AND W = 'NOT') THEN E = 3;
        ELSE IF (W = 'LIKE') THEN E = 4;
        ELSE IF (W = 'STARTING') THEN E = 5;
        ELSE IF (W = 'BETWEEN') THEN E = 6;
        ELSE IF (W = 'IN' AND COLUNA = 1) THEN E = 11;
        ELSE IF (E = 2 AND W = 'IS' AND COLUNA = 1) THEN E = 9;
        ELSE RETURN 0;
      END
      ELSE IF (E = 4 OR E = 6 OR E = 8) THEN
      BEGIN
        /* An operand; the predicate ends with a column in it. */
        IF (K = 1) THEN COLUNA = 1;
        ELSE IF (NOT (K = 3 OR K = 4)) THEN RETURN 0;
        IF (E = 6) THEN E = 7;
        ELSE IF (COLUNA = 0) THEN RETURN 0;
        ELSE E = 30;
      END
      ELSE IF (E = 5) THEN
      BEGIN
        IF (K = 2 AND W = 'WITH') THEN E = 4;
        ELSE RETURN 0;
      END
      ELSE IF (E = 7) THEN
      BEGIN
        IF (K = 2 AND W = 'AND') THEN E = 8;
        ELSE RETURN 0;
      END
      ELSE IF (E = 9 OR E = 10) THEN
      BEGIN
        IF (K <> 2) THEN RETURN 0;
        ELSE IF (E = 9 AND W = 'NOT') THEN E = 10;
        ELSE IF (W = 'NULL') THEN E = 30;
        ELSE RETURN 0;
      END
      ELSE IF (E = 11 OR E = 15) THEN
      BEGIN
        IF (K = 5) THEN E = E + 1;
        ELSE RETURN 0;
      END
      ELSE IF (E = 16) THEN
      BEGIN
        IF (K = 2 AND W = 'SELECT') THEN
        BEGIN
          P = P || T;
          T = 'S';
          E = 17;
        END
        ELSE RETURN 0;
      END
      ELSE IF (E = 17) THEN
      BEGIN
        IF (K = 1 OR K = 3) THEN E = 18;
        ELSE IF (NOT (K = 2 AND W = 'DISTINCT')) THEN RETURN 0;
      END
      ELSE IF (E = 18) THEN
      BEGIN
        IF (K = 7) THEN E = 17;
        ELSE IF (K = 2 AND W = 'FROM') THEN E = 19;
        ELSE RETURN 0;
      END
      ELSE IF (E = 19) THEN
      BEGIN
        IF (K = 2 AND W IN ('TEMP_FILTRO_COLCON_REL', 'TMP_COLABS_SELECT', 'TMP_EMPRESAS_SELECT')) THEN E = 20;
        ELSE RETURN 0;
      END
      ELSE IF (E = 23) THEN
      BEGIN
        IF (K = 2 AND W = 'JOIN') THEN
        BEGIN
          JUNCAO = 1;
          E = 19;
        END
        ELSE RETURN 0;
      END
      ELSE IF (E = 20 AND K = 2 AND W = 'AS') THEN
        E = 21;
      ELSE IF ((E = 20 OR E = 21) AND (K = 2 OR (K = 1 AND QUALIF = 0)) AND
               W NOT IN ('AND', 'OR', 'NOT', 'IN', 'BETWEEN', 'LIKE', 'STARTING', 'WITH', 'IS', 'NULL', 'SELECT',
                         'DISTINCT', 'FROM', 'WHERE', 'EXISTS', 'JOIN', 'INNER', 'ON', 'AS',
                         'TEMP_FILTRO_COLCON_REL', 'TMP_COLABS_SELECT', 'TMP_EMPRESAS_SELECT')) THEN
        /* The source's alias: a name of no other meaning here. */
        E = 22;
      ELSE IF (E = 20 OR E = 22) THEN
      BEGIN
        /* What follows a source: the ON of a joined one; else WHERE, a join or the closing bracket. */
        IF (JUNCAO = 1) THEN
        BEGIN
          IF (NOT (K = 2 AND W = 'ON')) THEN RETURN 0;
          JUNCAO = 0;
          T = IIF(T = '' OR T = 'F', 'F', 'J');
          E = 1;
        END
        ELSE IF (K = 6) THEN
        BEGIN
          T = RIGHT(P, 1);
          IF (P <> '') THEN P = LEFT(P, CHAR_LENGTH(P) - 1);
          E = 30;
        END
        ELSE IF (K <> 2) THEN RETURN 0;
        ELSE IF (W = 'WHERE') THEN E = 1;
        ELSE IF (W = 'JOIN') THEN
        BEGIN
          JUNCAO = 1;
          E = 19;
        END
        ELSE IF (W = 'INNER') THEN E = 23;
        ELSE RETURN 0;
      END
      ELSE
        RETURN 0;
    END
  END
  RETURN IIF((T = '' OR T = 'F') AND E IN (0, 30, 31, 32), 1, 0);
END^
SET TERM ; ^

SET TERM ^ ;
/* The code of a filter that is exactly "<PCOLUNA> = n" or "SIT.<PCOLUNA> = n" (any case, any
   blanks around the sign), as most callers give it; null for any other filter. The procedures
   run such filters as statements of their own, prepared once, and only the others through
   dynamic SQL. */
CREATE OR ALTER FUNCTION KRH_FN_FILTRO_CODIGO (PFILTRO BLOB SUB_TYPE TEXT, PCOLUNA VARCHAR(31))
RETURNS INTEGER
AS
DECLARE F VARCHAR(80);
BEGIN
  IF (PFILTRO IS NULL OR CHAR_LENGTH(PFILTRO) > 80) THEN RETURN NULL;
  F = UPPER(TRIM(CAST(PFILTRO AS VARCHAR(80))));
  IF (F STARTING WITH 'SIT.') THEN F = TRIM(SUBSTRING(F FROM 5));
  IF (NOT (F STARTING WITH PCOLUNA)) THEN RETURN NULL;
  F = TRIM(SUBSTRING(F FROM CHAR_LENGTH(PCOLUNA) + 1));
  IF (NOT (F STARTING WITH '=')) THEN RETURN NULL;
  F = TRIM(SUBSTRING(F FROM 2));
  IF (F = '' OR CHAR_LENGTH(F) > 9 OR F SIMILAR TO '%[^0-9]%') THEN RETURN NULL;
  RETURN CAST(F AS INTEGER);
END^
SET TERM ; ^

SET TERM ^ ;
/* Length of a text in characters (the database has no function of this name). */
CREATE OR ALTER FUNCTION STRLEN (S VARCHAR(8191))
RETURNS INTEGER
AS
BEGIN
  RETURN CHAR_LENGTH(S);
END^
SET TERM ; ^

/* Employees chosen for a database report, per connection: the report reads its filter from here. */
CREATE GLOBAL TEMPORARY TABLE TMP_COLABS_SELECT (
  BDCODEMP  INTEGER NOT NULL,
  BDCODCOL  INTEGER NOT NULL
) ON COMMIT PRESERVE ROWS;

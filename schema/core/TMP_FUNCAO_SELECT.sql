/* Job functions chosen for a database report, per connection: the function plan and the
   function within it. */
CREATE GLOBAL TEMPORARY TABLE TMP_FUNCAO_SELECT (
  BDCODPLAFUC  INTEGER NOT NULL,
  BDCODTFUC    INTEGER NOT NULL
) ON COMMIT PRESERVE ROWS;

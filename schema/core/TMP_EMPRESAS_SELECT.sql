/* Companies picked in a report's company multi-selection, per connection. */
CREATE GLOBAL TEMPORARY TABLE TMP_EMPRESAS_SELECT (
  BDCODEMP  INTEGER NOT NULL
) ON COMMIT PRESERVE ROWS;
